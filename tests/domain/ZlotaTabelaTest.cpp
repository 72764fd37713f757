// The golden payments (ZloteWyplaty.h, one data row each) computed and
// checked to the grosz, and details of some rows the table does not show.
#include "domain/NazwyList.h"
#include "domain/RekordPlac.h"
#include "PlaceTestowe.h"
#include "ZestawTestowy.h"
#include "ZloteWyplaty.h"

#include <gtest/gtest.h>

namespace {

struct ZlotaTabela : UstawieniaPlacTest {};

TrekordPlac Wyplata(TtypPlacy typ, double kwota, int rok, int msc, const TschematPlacowy& schemat)
{
    TrekordPlac r;
    r.Czysc();
    r.NazwaListy = TnazwyList::UtworzNazwe(rok, msc, QStringLiteral("Płace"));
    r.TypPlacy = typ;
    r.WarPlacyStaw = kwota;
    r.WstawSchematPlacy13(schemat, 1.67);
    return r;
}

// The payment of a row: the person's exemptions are known before the scheme
// is applied, the clerk's values are typed after it.
TrekordPlac ZlotaWyplata(const TzlotaWyplata& w)
{
    TrekordPlac r;
    r.Czysc();
    r.NazwaListy = TnazwyList::UtworzNazwe(w.rok, w.msc, QStringLiteral("Płace"));
    r.NformatWyp = w.formatWyplaty;
    r.TypPlacy = w.typ;
    r.WarPlacyStaw = w.kwota;
    r.DniRobocze = w.dni;
    r.GodzRobocze = w.godziny;
    r.ToUlgaXX = w.do26;
    r.RodzUlgiIn = w.ulgaInna;
    TschematPlacowy s = w.zlecenie ? SchematZlecenie() : SchematEtat();
    s.spProcKuzysk = w.schematProcentKosztow.value_or(s.spProcKuzysk);
    s.spPrcPodatku = w.schematStawka.value_or(s.spPrcPodatku);
    s.spOdliPodatk = w.schematOdliczenie.value_or(s.spOdliPodatk);
    s.spFunduPracy = w.schematFunduszPracy.value_or(s.spFunduPracy);
    r.WstawSchematPlacy13(s, 1.67);
    r.DoRyczaltu = w.ryczalt;
    r.BezOgranNFZ = w.bezLimitu;
    r.ZaniechAll = w.zaniechanie;
    r.PrcPodatku = w.stawka.value_or(r.PrcPodatku);
    r.Odliczenia = w.odliczenie.value_or(r.Odliczenia);
    r.WarUzysk = w.koszty.value_or(r.WarUzysk);
    if (w.zaliczka) {
        r.WpisZalTak = true;
        r.ZalPodatku = *w.zaliczka;
    }
    if (w.podstawaSpoleczna) {
        r.InnePodsUb = true;
        for (TrodzajUbezp ru : {ru_Emeryt, ru_Rentow}) {
            r.Ubezpiecze[ru].InnaPods = true;
            r.Ubezpiecze[ru].podstawa = *w.podstawaSpoleczna;
        }
    }
    if (w.skladkaChorobowa) {
        r.InneSklaUb = true;
        r.Ubezpiecze[ru_Chorob].PrcOsoby = 0;
        r.Ubezpiecze[ru_Chorob].WarOsoby = *w.skladkaChorobowa;
    }
    for (const TskladnikZloty& k : w.skladniki)
        r.DopisanoSkladnik(Skladnik(k.symbol, k.minus, k.metoda, k.wartosc, k.flagi));
    if (w.swiadczenie) {
        TdefiAbsSwiadcz d;
        d.NumerSw = w.swiadczenie->numer;
        d.Od_Dnia = QString::fromLatin1(w.swiadczenie->odDnia);
        d.Do_Dnia = QString::fromLatin1(w.swiadczenie->doDnia);
        d.Dni_Wyp = w.swiadczenie->dni;
        r.DopisanoSwiadcz(d);
    }
    return r;
}

void PorownajOpcjonalna(const char* pole, double wynik, const std::optional<double>& oczekiwana)
{
    if (oczekiwana) {
        EXPECT_DOUBLE_EQ(wynik, *oczekiwana) << pole;
    }
}

TEST_F(ZlotaTabela, KazdaWyplataDoGrosza)
{
    for (const TzlotaWyplata& w : kZloteWyplaty) {
        SCOPED_TRACE(w.nazwa);
        TrekordPlac r = ZlotaWyplata(w);
        r.WYLICZ_REKORD(UstawFmwAktual, P, w.ppk);
        const TwynikZloty& o = w.wynik;
        EXPECT_EQ(r.NformatWyp, o.format);
        EXPECT_DOUBLE_EQ(r.UbOsobyERC, o.erc);
        EXPECT_DOUBLE_EQ(r.WartoscKCh, o.zdrowie);
        EXPECT_DOUBLE_EQ(r.DochodRound, o.dochodRound);
        EXPECT_DOUBLE_EQ(r.ZalPodatku, o.zaliczka);
        EXPECT_DOUBLE_EQ(r.DoUrzedu, o.doUrzedu);
        EXPECT_DOUBLE_EQ(r.DoWyplaty, o.netto);
        EXPECT_GE(r.USplusKCh, 0);
        PorownajOpcjonalna("przychód", r.Przychod, o.przychod);
        PorownajOpcjonalna("składki firmy", r.UbezpFirmy, o.firma);
        PorownajOpcjonalna("zdrowotna z podatku", r.RstarePP.KchZpodatku, o.kchZpodatku);
        PorownajOpcjonalna("stawka", r.PrcPodatku, o.stawka);
        PorownajOpcjonalna("odliczenie", r.Odliczenia, o.odliczenie);
    }
}

// Details of golden rows that the table does not show.
TEST_F(ZlotaTabela, SzczegolyWierszy)
{
    // PPK: the employer's part is income but no contribution base.
    firmaPPK = true;
    TrekordPlac p = Wyplata(tp_Pensja, 7300, 2022, 7, SchematEtat());
    p.WarUzysk = 300;
    p.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    EXPECT_DOUBLE_EQ(p.WarPPKSumFir, 109.50);
    EXPECT_DOUBLE_EQ(p.WarPPKSumPan, 146.00);
    EXPECT_DOUBLE_EQ(p.PodsTeoret, 7409.50);
    EXPECT_DOUBLE_EQ(p.Ubezpiecze[ru_Zdrowo].podstawa, 6299.17);
    EXPECT_DOUBLE_EQ(p.WarUzysk, 300); // the 2021 check works on its own copy

    // Sick pay: the benefit entry is information only; the absence deduction
    // and the sick pay reach their bases.
    firmaPPK = false;
    TrekordPlac c = Wyplata(tp_Pensja, 6000, 2026, 3, SchematEtat());
    c.DopisanoSkladnik(Skladnik("Nieob", true, me_DniWyn30, 5, {0, 1, 2, 3, 4, 5}));
    c.DopisanoSkladnik(Skladnik("Chor8", false, me_KwotaKlw, 690.30, {0, 1, 3}));
    c.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    EXPECT_DOUBLE_EQ(c.Skladniki[1].SKzloty, 1000.00);
    EXPECT_DOUBLE_EQ(c.PodSpolecz, 5000.00);
    EXPECT_DOUBLE_EQ(c.Brutto, 5690.30);
    EXPECT_DOUBLE_EQ(c.Ubezpiecze[ru_FunPra].podstawa, 5000.00);

    // The flat-rate contract at exactly the threshold is the small-contract kind.
    TschematPlacowy s = SchematZlecenie();
    s.spProcKuzysk = 0;
    TrekordPlac f = Wyplata(tp_Umowna, 200, 2026, 5, s);
    f.DoRyczaltu = true;
    f.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    EXPECT_EQ(f.NumerRyczalt(false, P), 2);
    f.WarPlacyStaw = 200.01;
    f.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    EXPECT_EQ(f.NumerRyczalt(false, P), 0);
}

// A typed abandoned part below zero never raises the amount due to the tax
// office above the advance.
TEST_F(ZlotaTabela, UjemneZaniechanieNieZwiekszaPodatku)
{
    TrekordPlac r = Wyplata(tp_Pensja, 5000, 2026, 2, SchematEtat());
    r.ZalZaniech = -50;
    r.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    // 4314.50 - 250 -> 4065 x 12 % = 487.80 - 300 = 187.80 -> 188.
    EXPECT_DOUBLE_EQ(r.ZalPodatku, 187.80);
    EXPECT_DOUBLE_EQ(r.ZalZaniech, 0);
    EXPECT_DOUBLE_EQ(r.DoUrzedu, 188);
    EXPECT_DOUBLE_EQ(r.DoWyplaty, 3738.19);
    // A positive one is kept: 187.80 - 87.80 = 100.
    r.ZalZaniech = 87.80;
    r.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
    EXPECT_DOUBLE_EQ(r.DoUrzedu, 100);
}

} // namespace
