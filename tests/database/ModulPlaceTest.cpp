// The payments module on a real firm file: a list opened as a dataset, each
// edit recalculated before the post (figures worked by hand: 5 000,00 on the
// employment scheme gives contributions 685,50, health 388,31, advance 188 and
// net 3 738,19; 1 000,00 gives net 802,45 with the health limit), the column
// rules of a write, old-format payments, numbers, sets and the XML dump.
#include "../domain/PlaceTestowe.h"
#include "FirmaTestowa.h"

#include "database/ModulPlace.h"
#include "database/ModulSkladn.h"
#include "database/OpisyWyplat.h"
#include "database/Schematy.h"
#include "database/WierszWyplaty.h"
#include "database/dostep/RowsetXml.h"
#include "database/dostep/TabelaPamieci.h"
#include "domain/ParametryPlac.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/PorzadekPL.h"

#include <QFile>

#include <memory>
#include <sqlite3.h>

namespace {

// Fixture for the payments module. It records the firm's components flag when the fixture is
// built, forces that flag on and sets the test salary parameters in SetUp, and restores both
// before the base TearDown.
class ModulPlace : public FirmaTestowa {
protected:
    ParametryPlacTestu parametry;
    // This is read when the fixture object is built, before SetUp sets the flag to true, so
    // TearDown can put back whatever the firm had.
    bool zapisOpisow = FirmaTestu().Skladniki().Kompletne;

    void SetUp() override
    {
        FirmaTestowa::SetUp();
        parametry.Ustaw();
        FirmaTestu().Skladniki().Kompletne = true;
    }
    void TearDown() override
    {
        FirmaTestu().Skladniki().Kompletne = zapisOpisow;
        parametry.Przywroc();
        FirmaTestowa::TearDown();
    }

    // Builds a cleared salary record with the given rate, a "Płace" list name for that month and
    // the employment scheme without PPK.
    static TrekordPlac Pensja(double kwota, int rok, int msc)
    {
        TrekordPlac r;
        r.Czysc();
        r.NazwaListy = TnazwyList::UtworzNazwe(rok, msc, QStringLiteral("Płace"));
        r.TypPlacy = tp_Pensja;
        r.WarPlacyStaw = kwota;
        r.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
        return r;
    }
    // A list of that month with one payment of R for a new person.
    int ListaZWyplata(int rok, int msc, TrekordPlac R, const QString& nazwisko = QStringLiteral("Kowalski"))
    {
        idListy = Lista(TnazwyList::UtworzNazwe(rok, msc, QStringLiteral("Płace")), rok * 12 + msc);
        R.Godnosc.IDosoby = Osoba(nazwisko, QStringLiteral("Jan"));
        return static_cast<int>(DopiszWyplate(*FirmaTestu().Baza(), idListy, R));
    }
    std::unique_ptr<TModulPlace> Modul(TModPlacePrv::Tcel cel)
    {
        // The module gets the firm's parameters, values and component descriptions; the second
        // test shows that a null for any of these is refused.
        return std::unique_ptr<TModulPlace>(new TModulPlace(nullptr, cel, FirmaTestu().Baza(), &FirmaTestu().Parametry(), &FirmaTestu().Wartosci(), &FirmaTestu().Skladniki()));
    }
    static double Kwota(TModulPlace& m, const char* kolumna) { return m.PoleP(QString::fromLatin1(kolumna))->Liczba(); }
    static QString Tekst(TModulPlace& m, const char* kolumna) { return m.PoleP(QString::fromLatin1(kolumna))->Tekst(); }
    // Reads the stored column straight from TBL_WYPLATY, bypassing the module's dataset.
    static double Zapisana(int id, const char* kolumna)
    {
        return Wartosc(TtekstSQL(QStringLiteral("SELECT %1 FROM TBL_WYPLATY WHERE IDWYPLATY = ").arg(QLatin1String(kolumna)))
                       + TtekstSQL::Wartosc(id))
            .toDouble();
    }
    int idListy = 0;
};

TEST_F(ModulPlace, EdycjaWierszaListyPrzeliczaPrzedZapisem)
{
    TrekordPlac pusta;
    pusta.Czysc();
    pusta.TypPlacy = tp_Pensja;
    // The stored payment is an empty salary record, so every figure starts at zero.
    const int id = ListaZWyplata(2025, 3, pusta);
    auto m = Modul(TModPlacePrv::cel_Lista);
    m->OtworzListePlac(idListy, true);
    TrekordPlac R = Pensja(0, 2025, 3);
    // Writing the complete record into the current row puts the dataset in edit mode.
    m->RnotujKomplet(R);
    // Each change of the rate recalculates the row before any post: 5 000 - 685,50 - 388,31 - 188
    // = 3 738,19.
    m->PoleP(QStringLiteral("WarPlacyStaw"))->UstawLiczbe(5000);
    ASSERT_TRUE(m->Place->JestEdycja());
    EXPECT_DOUBLE_EQ(Kwota(*m, "DoWyplaty"), 3738.19);
    EXPECT_DOUBLE_EQ(Kwota(*m, "DoUrzedu"), 188);
    EXPECT_DOUBLE_EQ(Kwota(*m, "WartZdrowo"), 388.31);
    m->PoleP(QStringLiteral("WarPlacyStaw"))->UstawLiczbe(1000);
    EXPECT_DOUBLE_EQ(Kwota(*m, "DoWyplaty"), 802.45);
    // The quiet post succeeds, clears FCICHY_POST and stores the net of the last recalculation.
    ASSERT_TRUE(m->PlacePost_NiePytaj());
    EXPECT_FALSE(m->FCICHY_POST);
    EXPECT_DOUBLE_EQ(Zapisana(id, "DoWyplaty"), 802.45);

    // A comment recalculates nothing; the force flag does.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_WYPLATY SET DoWyplaty = 1 WHERE IDWYPLATY = ") + TtekstSQL::Wartosc(id));
    m->OdswiezDane();
    m->Place->Edytuj();
    m->PoleP(QStringLiteral("Komentarz"))->UstawTekst(QStringLiteral("uwaga"));
    // The comment edit left the stale 1 in place.
    EXPECT_DOUBLE_EQ(Kwota(*m, "DoWyplaty"), 1);
    m->PoleP(QStringLiteral("ForsujEdit"))->UstawTekst(QStringLiteral("1"));
    // Setting ForsujEdit to "1" recalculates the row from its rate of 1 000,00.
    EXPECT_DOUBLE_EQ(Kwota(*m, "DoWyplaty"), 802.45);
    m->Place->Anuluj();

    // A set-mode module never recalculates, yet computes a record for display.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_WYPLATY SET WarPlacyStaw = 5000 WHERE IDWYPLATY = ")
                             + TtekstSQL::Wartosc(id));
    // The stored rate is 5 000 while the stored net is still 1.
    auto z = Modul(TModPlacePrv::cel_Zestaw);
    z->OtworzListePlac(idListy, true);
    z->Place->Edytuj();
    z->PoleP(QStringLiteral("Komentarz"))->UstawTekst(QStringLiteral("x"));
    z->PoleP(QStringLiteral("WarPlacyStaw"))->UstawLiczbe(5000);
    // In set mode neither edit recalculates, so the net stays at the stored 1.
    EXPECT_DOUBLE_EQ(Kwota(*z, "DoWyplaty"), 1);
    TrekordPlac P;
    // WydajPrzeliczony works a record out from the row's values without writing it back, which
    // gives the 5 000 net.
    z->WydajPrzeliczony(UstawFmwAktual, P);
    EXPECT_DOUBLE_EQ(P.DoWyplaty, 3738.19);
    z->Place->Anuluj();

    // Blocked: nothing recalculates and the list module gives an empty record.
    m->BlokujAutoLicz();
    // While auto-calculation is blocked, the list-mode module returns a record with ZNALEZIONO
    // false.
    m->WydajPrzeliczony(UstawFmwAktual, P);
    EXPECT_FALSE(P.ZNALEZIONO);
    m->OdblokujAutoLicz();
}

// The module calculates by the parameters of the firm it was given: without
// the health limit the 1 000,00 salary bears its whole health contribution
// (9 % of 862,90 = 77,66; net 862,90 - 77,66 = 785,24, no tax after relief);
// with it the contribution taken is limited to 60,45 (net 802,45). A module
// made without parameters is refused at once.
TEST_F(ModulPlace, LiczyWedlugParametrowSwojejFirmy)
{
    const int id = ListaZWyplata(2025, 3, Pensja(0, 2025, 3));
    // Opens the single payment, sets the rate to 1 000, checks the health contribution, cancels
    // the edit and returns the net. Both modules work out the same 77,66 and differ only in the
    // net.
    const auto netto = [&](TModulPlace& m) {
        m.OtworzListePlac(idListy, true);
        EXPECT_EQ(m.PlaceIDWYPLATY->Calkowita(), id);
        m.Place->Edytuj();
        m.PoleP(QStringLiteral("WarPlacyStaw"))->UstawLiczbe(1000);
        EXPECT_DOUBLE_EQ(Kwota(m, "WartZdrowo"), 77.66);
        const double w = Kwota(m, "DoWyplaty");
        m.Place->Anuluj();
        return w;
    };
    // A copy of the default parameters with KCHdoPodatku turned off is the parameter set without
    // the health limit.
    TparametryPlac bezLimitu = DomyslneParametryPlac();
    bezLimitu.KCHdoPodatku = false;
    TModulPlace inny(nullptr, TModPlacePrv::cel_Lista, FirmaTestu().Baza(), &bezLimitu, &FirmaTestu().Wartosci(), &FirmaTestu().Skladniki());
    EXPECT_DOUBLE_EQ(netto(inny), 785.24);
    EXPECT_DOUBLE_EQ(netto(*Modul(TModPlacePrv::cel_Lista)), 802.45);

    // KomunikatBledu returns the text of the error raised by the lambda; each construction with
    // one null pointer is refused with a message naming the module and what is missing.
    const QString blad = KomunikatBledu(
        [] { TModulPlace bez(nullptr, TModPlacePrv::cel_Zestaw, FirmaTestu().Baza(), nullptr, &FirmaTestu().Wartosci(), &FirmaTestu().Skladniki()); });
    EXPECT_TRUE(blad.contains(QStringLiteral("Płace")) && blad.contains(QStringLiteral("bez parametrów")))
        << blad.toStdString();
    const QString bezDanych = KomunikatBledu(
        [] { TModulPlace bez(nullptr, TModPlacePrv::cel_Zestaw, FirmaTestu().Baza(), &FirmaTestu().Parametry(), nullptr, &FirmaTestu().Skladniki()); });
    EXPECT_TRUE(bezDanych.contains(QStringLiteral("Płace")) && bezDanych.contains(QStringLiteral("bez danych firmy")))
        << bezDanych.toStdString();
    const QString bezOpisow = KomunikatBledu([] {
        TModulPlace bez(nullptr, TModPlacePrv::cel_Lista, FirmaTestu().Baza(), &FirmaTestu().Parametry(),
                        &FirmaTestu().Wartosci(), nullptr);
    });
    EXPECT_TRUE(bezOpisow.contains(QStringLiteral("Płace")) && bezOpisow.contains(QStringLiteral("bez opisów składników")))
        << bezOpisow.toStdString();
}

TEST_F(ModulPlace, WyplataGrudnia2021ZachowujeSwojeZasady)
{
    TrekordPlac R = Pensja(5000, 2021, 12);
    // Format 0 with a 17 % tax and 43,76 deductions, worked out before it is stored, keeps the
    // rules of December 2021.
    R.NformatWyp = 0;
    R.PrcPodatku = 17;
    R.Odliczenia = 43.76;
    R.WYLICZ_REKORD(UstawFmwAktual, FirmaTestu().Parametry(), FirmaTestu().Wartosci().JestPPK);
    const int id = ListaZWyplata(2021, 12, R);
    {
        auto m = Modul(TModPlacePrv::cel_Lista);
        m->OtworzListePlac(idListy, true);
        m->Place->Edytuj();
        m->PoleP(QStringLiteral("WarPlacyStaw"))->UstawLiczbe(5000);
        // With the same contributions and health as the current-rules case, only the advance
        // changes: 313 instead of 188, so the net is 3 738,19 - 125 = 3 613,19.
        EXPECT_DOUBLE_EQ(Kwota(*m, "DoUrzedu"), 313);
        EXPECT_DOUBLE_EQ(Kwota(*m, "DoWyplaty"), 3613.19);
        ASSERT_TRUE(m->PlacePost_NiePytaj());
    }
    // Reopened: the payment keeps its old rules.
    auto m = Modul(TModPlacePrv::cel_Lista);
    m->OtworzListePlac(idListy, true);
    m->Place->Edytuj();
    // A forced recalculation after reopening follows the payment's stored format, not the current
    // rules.
    m->PoleP(QStringLiteral("ForsujEdit"))->UstawTekst(QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(Kwota(*m, "DoUrzedu"), 313);
    EXPECT_DOUBLE_EQ(Kwota(*m, "DoWyplaty"), 3613.19);
    EXPECT_DOUBLE_EQ(Zapisana(id, "DoWyplaty"), 3613.19);
}

TEST_F(ModulPlace, WyplataFormatu1ZostajeJakZapisana)
{
    TrekordPlac R = Pensja(5000, 2022, 3);
    // A format 1 payment with a fixed net of 3 500 and one benefit in slot 1.
    R.NformatWyp = 1;
    R.DoWyplaty = 3500;
    TdefiAbsSwiadcz d;
    ASSERT_TRUE(d.InicKod(313));
    d.Od_Dnia = QStringLiteral("0303");
    d.Do_Dnia = QStringLiteral("0703");
    d.Dni_Wyp = 5;
    R.Absencje[1] = d;
    R.ileAbsenc = 1;
    const int id = ListaZWyplata(2022, 3, R);
    auto m = Modul(TModPlacePrv::cel_Lista);
    m->OtworzListePlac(idListy, true);
    // The benefit's stored text is kept for the comparisons after the refused changes.
    const QString swiadczenie = Tekst(*m, "Absencja1");
    Skrypt().Wyczysc();
    m->Place->Edytuj();
    // The edit of a format 1 row is refused with one message and cancelled, so both the shown and
    // the stored rate stay at 5 000.
    m->PoleP(QStringLiteral("WarPlacyStaw"))->UstawLiczbe(6000);
    EXPECT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_FALSE(m->Place->JestEdycja());
    EXPECT_DOUBLE_EQ(Kwota(*m, "WarPlacyStaw"), 5000);
    EXPECT_DOUBLE_EQ(Kwota(*m, "DoWyplaty"), 3500);
    EXPECT_DOUBLE_EQ(Zapisana(id, "WarPlacyStaw"), 5000);
    // The refusal also releases the auto-calculation block.
    EXPECT_FALSE(m->FblokadaAK);

    // The quiet form skips it without a message.
    Skrypt().Wyczysc();
    int pominiete = 0;
    for (m->Place->Pierwszy(); !m->Place->Eof(); m->Place->Nastepny())
        pominiete += m->PrzeliczWierszCicho() ? 0 : 1;
    EXPECT_EQ(pominiete, 1);
    EXPECT_TRUE(Skrypt().pokazane.empty());

    // A benefit of 100 days is refused and the row keeps its benefits.
    m->Place->Pierwszy();
    TswiadczeListy AL = m->WydajSwiadczeKomplet();
    // A copy of the first benefit is put into slot 2 with 100 days.
    AL[2] = AL[1];
    AL[2].Dni_Wyp = 100;
    // NotujSwiadczeKomplet refuses the whole set, so slot 1 keeps its text and slot 2 stays empty.
    EXPECT_THROW(m->NotujSwiadczeKomplet(AL), EPrzerwanie);
    EXPECT_EQ(Tekst(*m, "Absencja1"), swiadczenie);
    EXPECT_TRUE(Tekst(*m, "Absencja2").isEmpty());
    TrekordPlac zSwiadczeniem = m->RplacyExKomplet();
    zSwiadczeniem.Absencje = AL;
    zSwiadczeniem.Absencje[1].NumerSw = 0; // the first slot would change, yet nothing may be written
    // Even though slot 1 would change too, RnotujSwiadcz refuses the record, leaves no edit open,
    // clears the block and writes no slot.
    EXPECT_THROW(m->RnotujSwiadcz(zSwiadczeniem), EPrzerwanie);
    EXPECT_FALSE(m->Place->JestEdycja());
    EXPECT_FALSE(m->FblokadaAK);
    EXPECT_EQ(Tekst(*m, "Absencja1"), swiadczenie);
    EXPECT_TRUE(Tekst(*m, "Absencja2").isEmpty());
}

TEST_F(ModulPlace, RegulyKolumnZapisuIOdczytu)
{
    TrekordPlac R = Pensja(5000, 2025, 3);
    R.WYLICZ_REKORD(UstawFmwAktual, FirmaTestu().Parametry(), FirmaTestu().Wartosci().JestPPK);
    const int id = ListaZWyplata(2025, 3, R);
    // Writes the SET clause straight into the stored payment, bypassing the module.
    auto Sql = [&](const char* set) {
        FirmaTestu().Baza()->Wykonaj(TtekstSQL(QStringLiteral("UPDATE TBL_WYPLATY SET %1 WHERE IDWYPLATY = ").arg(QLatin1String(set)))
                                 + TtekstSQL::Wartosc(id));
    };
    // The free mode is used, so no recalculation interferes with the rules on reading and writing
    // columns.
    auto m = Modul(TModPlacePrv::cel_Wolny);

    // Fvvv by format: the relief of format 2, the old-rule income of format 0.
    Sql("Fvvv = 120, N111 = 2");
    m->OtworzListePlac(idListy, true);
    TrekordPlac r2 = m->RplacyExKomplet();
    EXPECT_DOUBLE_EQ(r2.UlgaEkstra, 120.00);
    EXPECT_DOUBLE_EQ(r2.RstarePP.PrzychUKS, 0);
    Sql("N111 = 0");
    m->OtworzListePlac(idListy, true);
    TrekordPlac r0 = m->RplacyExKomplet();
    // The same Fvvv of 120 is read in format 0 as the old-rule PrzychUKS and no longer as the
    // relief.
    EXPECT_DOUBLE_EQ(r0.RstarePP.PrzychUKS, 120.00);
    EXPECT_DOUBLE_EQ(r0.UlgaEkstra, 0);

    // A format-2 write clears the old-rule columns whatever the record holds.
    Sql("N111 = 2, Xeee = '1', Xfff = '1', BezRefundKch = '1', Fuuu = 9, Fwww = 7");
    m->OtworzListePlac(idListy, true);
    TrekordPlac w = m->RplacyExKomplet();
    // The record asks for the old-rule flags and amounts, yet the format 2 write stores "0" and 0
    // for them.
    w.RstarePP.ToUlgDlaKS = w.RstarePP.WpisUksTAK = w.RstarePP.BezRefundNFZ = true;
    w.RstarePP.UlgaDlaKS = 50;
    w.RstarePP.RoznZalPL2 = 5;
    m->RnotujKomplet(w);
    for (const char* k : {"Xeee", "Xfff", "BezRefundKch"})
        EXPECT_EQ(Tekst(*m, k), QStringLiteral("0")) << k;
    EXPECT_DOUBLE_EQ(Kwota(*m, "Fuuu"), 0);
    EXPECT_DOUBLE_EQ(Kwota(*m, "Fwww"), 0);
    m->Place->Anuluj();

    // Benefits only by a user write; sums of components only by a calculation write.
    w = m->RplacyExKomplet();
    TdefiAbsSwiadcz d;
    ASSERT_TRUE(d.InicKod(313));
    d.Od_Dnia = QStringLiteral("0303");
    d.Do_Dnia = QStringLiteral("0703");
    d.Dni_Wyp = 5;
    w.Absencje[1] = d;
    w.SumaSKplus = 77;
    m->Place->Edytuj();
    // A calculation write skips the benefits, leaving Absencja1 empty, but stores the component
    // sum of 77.
    ZapiszWierszWyplaty(w, m->PolaWyplaty(), cw_Piec, TrodzajZapisu::Kalkulacja);
    EXPECT_TRUE(Tekst(*m, "Absencja1").isEmpty());
    EXPECT_DOUBLE_EQ(Kwota(*m, "SumaSKplus"), 77);
    m->Place->Anuluj();
    m->Place->Edytuj();
    // A user write stores the benefit but not the sum, so the field shows 0 instead of the
    // record's 77.
    ZapiszWierszWyplaty(w, m->PolaWyplaty(), cw_Piec, TrodzajZapisu::Uzytkownik);
    EXPECT_EQ(Tekst(*m, "Absencja1").trimmed(), d.WydajString().trimmed());
    EXPECT_DOUBLE_EQ(Kwota(*m, "SumaSKplus"), 0);
    m->Place->Anuluj();

    // The same format writes nothing.
    EXPECT_FALSE(m->PlacePiszFormat(2));
    EXPECT_FALSE(m->Place->JestEdycja());
    // A different format is written, which opens an edit; the edit is then cancelled.
    EXPECT_TRUE(m->PlacePiszFormat(0));
    m->Place->Anuluj();
}

TEST_F(ModulPlace, NiezmienionyWierszPrzeliczonyNieJestZapisywany)
{
    TrekordPlac R = Pensja(5000, 2025, 3);
    R.WYLICZ_REKORD(UstawFmwAktual, FirmaTestu().Parametry(), FirmaTestu().Wartosci().JestPPK);
    ListaZWyplata(2025, 3, R);
    auto m = Modul(TModPlacePrv::cel_Lista);
    m->OtworzListePlac(idListy, true);
    int zmian = 0;
    // Each data field's change handler is wrapped to count calls and then pass on to the previous
    // handler, so the module's own reactions still run.
    for (Pole* p : m->Place->Pola())
        if (p->Rodzaj() == TrodzajPola::Dane) {
            auto dalej = p->PoZmianie;
            p->PoZmianie = [&zmian, dalej](Pole& f) {
                ++zmian;
                dalej(f);
            };
        }
    // Recalculating a row that was already worked out produces equal values, so no field is set
    // and no edit starts.
    m->PrzeliczWiersz();
    EXPECT_EQ(zmian, 0);
    EXPECT_FALSE(m->Place->JestEdycja());
}

TEST_F(ModulPlace, BezOpisowSkladnikowNieMaPrzeliczenia)
{
    TrekordPlac pusta;
    pusta.Czysc();
    ListaZWyplata(2025, 3, pusta);
    auto m = Modul(TModPlacePrv::cel_Lista);
    m->OtworzListePlac(idListy, true);
    // The components flag is switched off after the list opens; the fixture's TearDown turns it
    // back on.
    FirmaTestu().Skladniki().Kompletne = false;
    Skrypt().Wyczysc();
    m->Place->Edytuj();
    // Without a complete set of descriptions the rate change shows one warning and leaves the net
    // at 0.
    m->PoleP(QStringLiteral("WarPlacyStaw"))->UstawLiczbe(5000);
    EXPECT_DOUBLE_EQ(Kwota(*m, "DoWyplaty"), 0);
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("NIE WCZYTANO KOMPLETU OPISÓW")));
    m->Place->Anuluj();
}

TEST_F(ModulPlace, NieudanyCichyZapisJestPokazanyIWierszZostajeWEdycji)
{
    TrekordPlac pusta;
    pusta.Czysc();
    ListaZWyplata(2025, 3, pusta);
    auto m = Modul(TModPlacePrv::cel_Lista);
    m->OtworzListePlac(idListy, true);
    // Auto-calculation is blocked so that only the post can fail.
    m->BlokujAutoLicz();
    m->Place->Edytuj();
    m->PlaceIDOSOBY->UstawCalkowita(99999); // no such person
    Skrypt().Wyczysc();
    // The failed quiet post returns false and shows the error, either as a message or in the error
    // list.
    EXPECT_FALSE(m->PlacePost_NiePytaj());
    EXPECT_FALSE(Skrypt().pokazane.empty() && Skrypt().bledy.isEmpty());
    // The row stays in edit and the quiet flag is reset.
    EXPECT_TRUE(m->Place->JestEdycja());
    EXPECT_FALSE(m->FCICHY_POST);
    m->Place->Anuluj();
}

TEST_F(ModulPlace, NowaOsobaJestPrzeliczonaPoZapisieMatki)
{
    TrekordPlac R = Pensja(5000, 2025, 3);
    ListaZWyplata(2025, 3, R);
    auto m = Modul(TModPlacePrv::cel_Lista);
    m->OtworzListePlac(idListy, true);
    // While a person is being inserted, edits are not recalculated, so the net stays 0.
    m->TrybWstawianiaOsoby(true);
    m->Place->Edytuj();
    m->PoleP(QStringLiteral("Komentarz"))->UstawTekst(QStringLiteral("nowa"));
    m->PoleP(QStringLiteral("WarPlacyStaw"))->UstawLiczbe(5000);
    EXPECT_DOUBLE_EQ(Kwota(*m, "DoWyplaty"), 0);
    // Leaving insert mode recalculates the edited row once and resets ForsujEdit to "0".
    m->TrybWstawianiaOsoby(false);
    EXPECT_DOUBLE_EQ(Kwota(*m, "DoWyplaty"), 3738.19);
    EXPECT_EQ(Tekst(*m, "ForsujEdit"), QStringLiteral("0"));
    m->Place->Anuluj();
}

// A list opens in the order its statement gives (Polish letters, case-blind
// surnames, namesakes by person, a person's payments as stored), sorted on the
// read payments and not by the engine; so it stays in the module's own order,
// in the plain stored order and when read again.
TEST_F(ModulPlace, ListaWPorzadkuSwojegoZapytania)
{
    idListy = Lista(TnazwyList::UtworzNazwe(2025, 3, QStringLiteral("Płace")), 2025 * 12 + 3);
    // The names hold case-blind namesakes, two identical Nowak/Jan people, and Polish first
    // letters.
    const QString nazwiska[][2] = {{QStringLiteral("Żak"), QStringLiteral("Ola")},      {QStringLiteral("Nowak"), QStringLiteral("Jan")},
                                   {QStringLiteral("Łoś"), QStringLiteral("Ewa")},      {QStringLiteral("zając"), QStringLiteral("Ewa")},
                                   {QStringLiteral("NOWAK"), QStringLiteral("jan")},    {QStringLiteral("Lis"), QStringLiteral("Adam")},
                                   {QStringLiteral("Nowak"), QStringLiteral("Jan")},    {QStringLiteral("Śliwa"), QStringLiteral("Piotr")},
                                   {QStringLiteral("Sowa"), QStringLiteral("Ćma")}};
    std::vector<int> osoby;
    for (const auto& n : nazwiska)
        osoby.push_back(Osoba(n[0], n[1]));
    // Twelve payments are added in a shuffled order, with a person used more than once; each
    // amount is 1000 plus the person's index.
    for (int i : {4, 1, 8, 1, 0, 6, 3, 1, 2, 5, 7, 6})
        Wyplata(idListy, osoby[static_cast<size_t>(i)], 1000 + i);

    // The module's own statement is run directly to get the expected order of payment ids.
    const TtekstSQL sql = ZapytanieWyplatListy(idListy);
    std::vector<int> zapytania;
    {
        Wyrazenie w(FirmaTestu().Baza(), sql);
        w.WiazWszystkie(sql.Wartosci());
        while (w.Krok())
            zapytania.push_back(sqlite3_column_int(w.Uchwyt(), 0));
    }
    ASSERT_EQ(zapytania.size(), 12u);
    // The first column of the statement is IDWYPLATY, which the loop above read.
    ASSERT_EQ(QString::fromUtf8(sqlite3_column_name(Wyrazenie(FirmaTestu().Baza(), sql).Uchwyt(), 0)), "IDWYPLATY");

    // The engine's comparisons in the Polish order, counted while the list opens.
    static int porownan = 0;
    // ZNAKIPL is replaced with a collation that counts its calls. The lengths are UTF-16 bytes, so
    // they are halved into characters.
    sqlite3_create_collation_v2(
        FirmaTestu().Baza()->Uchwyt(), "ZNAKIPL", SQLITE_UTF16_ALIGNED, nullptr,
        [](void*, int n1, const void* p1, int n2, const void* p2) {
            ++porownan;
            return PorownajPL(QString::fromRawData(static_cast<const QChar*>(p1), n1 / 2),
                              QString::fromRawData(static_cast<const QChar*>(p2), n2 / 2), true);
        },
        nullptr);
    auto m = Modul(TModPlacePrv::cel_Lista);
    m->OtworzListePlac(idListy, true);
    // No collation call during the open shows that the rows were sorted after reading and not by
    // the engine.
    EXPECT_EQ(porownan, 0);
    // The library's Polish functions are registered on the connection again for the reads that
    // follow.
    ZarejestrujFunkcjePL(FirmaTestu().Baza()->Uchwyt());
    const auto kolejne = [&] {
        std::vector<int> w;
        for (m->Place->Pierwszy(); !m->Place->Eof(); m->Place->Nastepny())
            w.push_back(static_cast<int>(m->PoleP(QStringLiteral("IDWYPLATY"))->Calkowita()));
        return w;
    };
    EXPECT_EQ(kolejne(), zapytania);
    m->SortujPoKolejno();
    // Sorting by SortujPoKolejno and reading again keep the statement's order.
    EXPECT_EQ(kolejne(), zapytania);
    m->OdswiezDane();
    EXPECT_EQ(kolejne(), zapytania);
}

TEST_F(ModulPlace, NumeracjaZnacznikiIStatusZestawu)
{
    const int marzec = Lista(TnazwyList::UtworzNazwe(2025, 3, QStringLiteral("Płace")), 2025 * 12 + 3);
    const int maj = Lista(TnazwyList::UtworzNazwe(2025, 5, QStringLiteral("Płace")), 2025 * 12 + 5);
    const int anna1 = Osoba(QStringLiteral("Nowak"), QStringLiteral("Anna"));
    const int kow = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    // Two people share the name Anna Nowak but have separate ids.
    const int anna2 = Osoba(QStringLiteral("Nowak"), QStringLiteral("Anna"));
    for (int lista : {marzec, maj})
        for (int osoba : {anna1, kow, anna2})
            Wyplata(lista, osoba, 1000);
    // The set spans all of 2025 and has both complete flags set.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("INSERT INTO TBL_ZESTAWY (Nazwa, Tytul, KompletList, KompletWypl, RMpocz, RMkonc) VALUES ('Z', 'T', '1', '1', ")
                             + TtekstSQL::Wartosc(2025 * 12 + 1) + "," + TtekstSQL::Wartosc(2025 * 12 + 12) + ")");
    const int idZ = static_cast<int>(FirmaTestu().Baza()->OstatniKlucz());

    auto z = Modul(TModPlacePrv::cel_Zestaw);
    // Opening the set gives six payments from the two lists.
    z->OtworzZestawList(idZ);
    EXPECT_EQ(z->IleRekordow(), 6);
    EXPECT_FALSE(z->FMPstatus.ToLista);
    EXPECT_EQ(z->FMPstatus.WykazList, TnazwyList::UtworzNazwe(2025, 3, QStringLiteral("Płace")) + QLatin1Char('\n')
                                          + TnazwyList::UtworzNazwe(2025, 5, QStringLiteral("Płace")));
    // The dates come from the lists found, March 1 to May 31, and not from the set's January to
    // December span.
    EXPECT_EQ(z->FMPstatus.DataPoczZes, KodujDate(2025, 3, 1));
    EXPECT_EQ(z->FMPstatus.DataKoncZes, KodujDate(2025, 5, 31));
    // Namesakes stay apart: each person's payments come in one run.
    std::vector<Tgodnosc> osoby;
    // There are three people, with Kowalski ahead of the two Nowak entries, and the namesakes are
    // not merged.
    z->WydajSpisGodnosci(osoby);
    ASSERT_EQ(osoby.size(), 3u);
    EXPECT_EQ(osoby[0].IDosoby, kow);
    EXPECT_NE(osoby[1].IDosoby, osoby[2].IDosoby);
    Tgodnosc kto;
    kto.nazwisko = QStringLiteral("KOW");
    // The partial surname "KOW" is enough to place the cursor on Kowalski.
    z->FindKeyDaneNiepelne(kto);
    EXPECT_EQ(z->PlaceNazwisko->Tekst(), QStringLiteral("Kowalski"));
    TpaczkaPlacowa zestaw;
    // Packing all six records does not move the cursor from where it was.
    z->PaczkaKompletNaWynos(zestaw);
    ASSERT_EQ(zestaw.IleRek(), 6);
    EXPECT_EQ(z->PlaceNazwisko->Tekst(), QStringLiteral("Kowalski")); // back where it was
    const TrekordPlac pierwsza = z->RplacyKompletny();
    EXPECT_EQ(pierwsza.Godnosc.nazwisko, QStringLiteral("Kowalski"));
    EXPECT_EQ(pierwsza.Godnosc.IDosoby, kow);
    EXPECT_EQ(pierwsza.NazwaListy, TnazwyList::UtworzNazwe(2025, 3, QStringLiteral("Płace")));
    // Component 3 stays in its slot unless the read merges.
    EXPECT_FALSE(z->RplacyExSkladn().Skladniki[3].TekstZapisu().isEmpty());
    EXPECT_TRUE(z->RplacyExSkladn().Skladniki[1].TekstZapisu().isEmpty());
    // The read that merges components moves component 3 into slot 1.
    EXPECT_EQ(z->RplacySklaSwiad().Skladniki[1].TekstZapisu(), z->RplacyExSkladn().Skladniki[3].TekstZapisu());
    EXPECT_EQ(z->RplacyBezTresci().NazwaListy, QString());
    // Reopened only when needed.
    z->Place->Ostatni();
    // A set that is already open in its order is not reopened, so the cursor stays on record 6.
    z->OtworzZestawWarunkowo(idZ);
    EXPECT_EQ(z->Place->NrRekordu(), 6);
    z->SortujPoKolejno();
    // After SortujPoKolejno the conditional open reopens the set, and the cursor is back on record
    // 1.
    z->OtworzZestawWarunkowo(idZ);
    EXPECT_EQ(z->Place->NrRekordu(), 1);

    // A list: numbers follow the person order; a filter leaves them stale.
    auto m = Modul(TModPlacePrv::cel_Lista);
    m->OtworzListePlac(marzec, true);
    QString t;
    std::vector<int> lp;
    for (m->Place->Pierwszy(); !m->Place->Eof(); m->Place->Nastepny())
        lp.push_back(static_cast<int>(m->PlaceLPOSOBY->Calkowita()));
    // The person numbers follow the person order: 1, 2 and 3.
    EXPECT_EQ(lp, (std::vector<int>{1, 2, 3}));
    m->Place->Ostatni();
    const int ostatni = static_cast<int>(m->PlaceIDWYPLATY->Calkowita());
    // WydajTekstKolumny reads one column of the row whose key column holds the given value.
    EXPECT_TRUE(m->WydajTekstKolumny(QStringLiteral("LPOSOBY"), QStringLiteral("IDWYPLATY"), ostatni, t));
    EXPECT_EQ(t, QStringLiteral("3"));
    // Flipping the selection sets CalcFiltr to "1" on the row looked up.
    m->OdwrocZaznaczenie();
    EXPECT_TRUE(m->WydajTekstKolumny(QStringLiteral("CalcFiltr"), QStringLiteral("IDWYPLATY"), ostatni, t));
    EXPECT_EQ(t, QStringLiteral("1"));
    m->Place->UstawFiltr(TtekstSQL(QStringLiteral("IMIE = 'Anna'")));
    m->Place->UstawFiltrowany(true);
    m->Place->Pierwszy();
    // Deleting a row inside a filter cannot renumber the rows, so FdefektLP is set and the other
    // Anna keeps the stale number 3.
    m->Place->Usun();
    m->NumerujPoUsunieciu();
    EXPECT_TRUE(m->FdefektLP);
    m->Place->Pierwszy();
    EXPECT_EQ(m->PlaceLPOSOBY->Calkowita(), 3);
    m->Place->UstawFiltrowany(false);
    // Without the filter, a refresh numbers the two remaining rows 1 and 2.
    m->OdswiezDane();
    lp.clear();
    for (m->Place->Pierwszy(); !m->Place->Eof(); m->Place->Nastepny())
        lp.push_back(static_cast<int>(m->PlaceLPOSOBY->Calkowita()));
    EXPECT_EQ(lp, (std::vector<int>{1, 2}));
    // A new row shows LP 0 and stays uncalculated until it is edited.
    m->Place->Dopisz();
    EXPECT_EQ(m->PlaceLPOSOBY->Calkowita(), 0);
    EXPECT_EQ(m->PlaceN111->Calkowita(), 2);
    EXPECT_TRUE(m->PoleP(QStringLiteral("DoWyplaty"))->JestNull());
    EXPECT_TRUE(m->FdefektLP);
    m->Place->Anuluj();
    // A free-mode module numbers nothing.
    auto w = Modul(TModPlacePrv::cel_Wolny);
    // A free-mode module neither numbers rows nor answers lookups of LPOSOBY.
    w->OtworzListePlac(marzec, false);
    EXPECT_FALSE(w->WydajTekstKolumny(QStringLiteral("LPOSOBY"), QStringLiteral("IDWYPLATY"), ostatni, t));
    EXPECT_EQ(w->PlaceLPOSOBY->Calkowita(), 0);

    // The XML dump reads back equal.
    const QString plik = SciezkiTestu().KatalogDanych + QStringLiteral("/lista.xml");
    // The dump can be read back into an in-memory table, and the file gets no group or other read
    // permission.
    m->ZapiszListePlacDoXML(plik);
    TabelaPamieci tab;
    WczytajRowsetXml(tab, plik);
    tab.Otworz();
    ASSERT_EQ(tab.LiczbaRekordow(), m->IleRekordow());
    EXPECT_EQ(QFile(plik).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    m->Place->Pierwszy();
    // The rows are compared in order on the key, a component text and a number.
    for (tab.Pierwszy(); !tab.Eof(); tab.Nastepny(), m->Place->Nastepny()) {
        EXPECT_EQ(tab.PoleONazwie(QStringLiteral("IDWYPLATY"))->Calkowita(), m->PlaceIDWYPLATY->Calkowita());
        EXPECT_EQ(tab.PoleONazwie(QStringLiteral("Skladnik3"))->Tekst(), m->PlaceSkladnik[2]->Tekst());
        EXPECT_EQ(tab.PoleONazwie(QStringLiteral("Wynagrodz"))->Liczba(), m->PoleP(QStringLiteral("Wynagrodz"))->Liczba());
    }

    // The package of a list, numbered in the query's own order.
    TpaczkaPlacowa paczka;
    TMPstatus status;
    // The package of the May list has three records and reports a list of month 5.
    WydajPaczkeListy(maj, paczka, status, FirmaTestu().Baza(), FirmaTestu().Parametry(), FirmaTestu().Wartosci(),
                     FirmaTestu().Skladniki());
    EXPECT_EQ(paczka.IleRek(), 3);
    EXPECT_TRUE(status.ToLista);
    EXPECT_EQ(status.MscListy, 5);
}

TEST_F(ModulPlace, OpisyPolIKartyIdaZaWykazemKolumn)
{
    // Every column of the table is listed once, in the table's order.
    const TdeklTabeli& t = DeklaracjaTabeli(QLatin1String(TBL_WYPLATY));
    QStringList zWykazu;
    // Entries with an empty column name are skipped; the rest must match the table's columns in
    // order, each named once.
    for (const TkolumnaWyplaty& k : KolumnyWyplaty())
        if (*k.kolumna)
            zWykazu << QString::fromLatin1(k.kolumna);
    QStringList zTabeli;
    for (const TdeklKolumny& k : t.kolumny)
        zTabeli << k.nazwa;
    EXPECT_EQ(zWykazu, zTabeli);

    auto m = Modul(TModPlacePrv::cel_Lista);
    const char* karty[] = {"  =======  \"OGÓLNE\"  ==========",   "  ======  \"SKŁADNIKI\"  ========",
                           "  =========  \"PPK\"  ===========",     "  ========  \"ZUS 1\"  ==========",
                           "  ========  \"ZUS 2\"  ==========",     "  ========\"WYPŁATA\"  ==========",
                           "  ====  \"OPCJE WYPŁATY\"  ======",     "  =====  \"ŚWIADCZENIA\"  ======="};
    // Eight tabs are expected, each with the header text prefixed by '>'.
    ASSERT_EQ(m->OpisyPol.aKarty.size(), 8u);
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(m->OpisyPol.aKarty[i].pkKarta, QLatin1Char('>') + QString::fromUtf8(karty[i]));
    struct Przypadek {
        TModPlacePrv::Tcel cel;
        const char* kolumna;
        int lp;
        bool r, f, w, q, z;
    };
    // Each case gives a purpose, a column, the expected order number and the flags for report,
    // filter, send, quasi-list and write. For example, LPOSOBY in free mode has order 0 and no
    // flags.
    const Przypadek tabela[] = {
        {TModPlacePrv::cel_Lista, "WarPlacyStaw", 20, true, true, true, false, true},
        {TModPlacePrv::cel_Lista, "LPOSOBY", 3, true, true, false, false, false},
        {TModPlacePrv::cel_Wolny, "LPOSOBY", 0, false, false, false, false, false},
        {TModPlacePrv::cel_Lista, "CalcFiltr", 1, false, true, false, true, false},
        {TModPlacePrv::cel_Lista, "NazwaListy", 9, false, false, false, false, false},
        {TModPlacePrv::cel_Zestaw, "NazwaListy", 9, true, true, false, false, false},
        {TModPlacePrv::cel_Lista, "InnePolaUb", 60, true, true, false, true, true},
        {TModPlacePrv::cel_Lista, "Absencja8", 228, false, false, true, false, true},
        {TModPlacePrv::cel_Lista, "N111", 10, false, true, false, false, false},
    };
    for (const Przypadek& p : tabela) {
        auto mod = Modul(p.cel);
        const TopisPola o = mod->OpisyPol.OpisDlaNazwy(QString::fromLatin1(p.kolumna));
        EXPECT_EQ(o.opLporz, p.lp) << p.kolumna;
        EXPECT_EQ(std::vector<bool>({o.opRaport, o.opFiltr, o.opWyslij, o.opQuasiL, o.opZapis}),
                  std::vector<bool>({p.r, p.f, p.w, p.q, p.z}))
            << p.kolumna << " " << p.cel;
    }
    // The field's title is checked once, in list mode.
    EXPECT_EQ(m->OpisyPol.OpisDlaNazwy(QStringLiteral("WarPlacyStaw")).opTytul, QStringLiteral("Wynagrodzenie lub stawka"));
}

} // namespace
