// The payments module on a real firm file: a list opened as a dataset, each
// edit recalculated before the post (figures worked by hand: 5 000,00 on the
// employment scheme gives contributions 685,50, health 388,31, advance 188 and
// net 3 738,19; 1 000,00 gives net 802,45 with the health limit), the column
// rules of a write, old-format payments, numbers, sets and the XML dump.
#include "FirmaTestowa.h"

#include "database/ModulPlace.h"
#include "database/ModulSkladn.h"
#include "database/WierszWyplaty.h"
#include "database/dostep/RowsetXml.h"
#include "database/dostep/TabelaPamieci.h"
#include "domain/ParametryPlac.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/Bledy.h"

#include <memory>

namespace {

TschematPlacowy SchematEtat()
{
    TschematPlacowy s;
    s.spSklaEmerOs = s.spSklaEmerZa = 9.76;
    s.spSklaRentOs = 1.50;
    s.spSklaRentZa = 6.50;
    s.spSklaChorob = 2.45;
    s.spJestWypadk = true;
    s.spSklaZdrowo = 9;
    s.spFunduPracy = 2.45;
    s.spFunduGwaSw = 0.10;
    s.spKosztUzysk = 250;
    s.spPrcPodatku = 12;
    s.spOdliPodatk = 300;
    return s;
}

class ModulPlace : public FirmaTestowa {
protected:
    TparametryPlac zapisParam = ParametryPlac;
    TwartosciFirmy zapisFirmy = WartosciFirmy;
    bool zapisOpisow = OpisySkladnikowKompletne;

    void SetUp() override
    {
        FirmaTestowa::SetUp();
        ParametryPlac = DomyslneParametryPlac();
        ParametryPlac.KCHdoPodatku = true;
        WartosciFirmy = TwartosciFirmy{};
        WyczyscListyStaregoFormatu();
        OpisySkladnikowKompletne = true;
    }
    void TearDown() override
    {
        ParametryPlac = zapisParam;
        WartosciFirmy = zapisFirmy;
        OpisySkladnikowKompletne = zapisOpisow;
        WyczyscListyStaregoFormatu();
        FirmaTestowa::TearDown();
    }

    static TrekordPlac Pensja(double kwota, int rok, int msc)
    {
        TrekordPlac r;
        r.Czysc();
        r.NazwaListy = TnazwyList::UtworzNazwe(rok, msc, QStringLiteral("Płace"));
        r.TypPlacy = tp_Pensja;
        r.WarPlacyStaw = kwota;
        r.WstawSchematPlacy13(SchematEtat(), 1.67);
        return r;
    }
    // A list of that month with one payment of R for a new person.
    int ListaZWyplata(int rok, int msc, TrekordPlac R, const QString& nazwisko = QStringLiteral("Kowalski"))
    {
        idListy = Lista(TnazwyList::UtworzNazwe(rok, msc, QStringLiteral("Płace")), rok * 12 + msc);
        R.Godnosc.IDosoby = Osoba(nazwisko, QStringLiteral("Jan"));
        return static_cast<int>(DopiszWyplate(*PolaczenieFirmy, idListy, R));
    }
    std::unique_ptr<TModulPlace> Modul(TModPlacePrv::Tcel cel)
    {
        return std::unique_ptr<TModulPlace>(new TModulPlace(nullptr, cel));
    }
    static double Kwota(TModulPlace& m, const char* kolumna) { return m.PoleP(QString::fromLatin1(kolumna))->Liczba(); }
    static QString Tekst(TModulPlace& m, const char* kolumna) { return m.PoleP(QString::fromLatin1(kolumna))->Tekst(); }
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
    const int id = ListaZWyplata(2025, 3, pusta);
    auto m = Modul(TModPlacePrv::cel_Lista);
    m->OtworzListePlac(idListy, true);
    TrekordPlac R = Pensja(0, 2025, 3);
    m->RnotujKomplet(R);
    m->PoleP(QStringLiteral("WarPlacyStaw"))->UstawLiczbe(5000);
    ASSERT_TRUE(m->Place->JestEdycja());
    EXPECT_DOUBLE_EQ(Kwota(*m, "DoWyplaty"), 3738.19);
    EXPECT_DOUBLE_EQ(Kwota(*m, "DoUrzedu"), 188);
    EXPECT_DOUBLE_EQ(Kwota(*m, "WartZdrowo"), 388.31);
    m->PoleP(QStringLiteral("WarPlacyStaw"))->UstawLiczbe(1000);
    EXPECT_DOUBLE_EQ(Kwota(*m, "DoWyplaty"), 802.45);
    ASSERT_TRUE(m->PlacePost_NiePytaj());
    EXPECT_FALSE(m->FCICHY_POST);
    EXPECT_DOUBLE_EQ(Zapisana(id, "DoWyplaty"), 802.45);

    // A comment recalculates nothing; the force flag does.
    PolaczenieFirmy->Wykonaj(TtekstSQL("UPDATE TBL_WYPLATY SET DoWyplaty = 1 WHERE IDWYPLATY = ") + TtekstSQL::Wartosc(id));
    m->OdswiezDane();
    m->Place->Edytuj();
    m->PoleP(QStringLiteral("Komentarz"))->UstawTekst(QStringLiteral("uwaga"));
    EXPECT_DOUBLE_EQ(Kwota(*m, "DoWyplaty"), 1);
    m->PoleP(QStringLiteral("ForsujEdit"))->UstawTekst(QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(Kwota(*m, "DoWyplaty"), 802.45);
    m->Place->Anuluj();

    // A set-mode module never recalculates, yet computes a record for display.
    PolaczenieFirmy->Wykonaj(TtekstSQL("UPDATE TBL_WYPLATY SET WarPlacyStaw = 5000 WHERE IDWYPLATY = ")
                             + TtekstSQL::Wartosc(id));
    auto z = Modul(TModPlacePrv::cel_Zestaw);
    z->OtworzListePlac(idListy, true);
    z->Place->Edytuj();
    z->PoleP(QStringLiteral("Komentarz"))->UstawTekst(QStringLiteral("x"));
    z->PoleP(QStringLiteral("WarPlacyStaw"))->UstawLiczbe(5000);
    EXPECT_DOUBLE_EQ(Kwota(*z, "DoWyplaty"), 1);
    TrekordPlac P;
    z->WydajPrzeliczony(UstawFmwAktual, P);
    EXPECT_DOUBLE_EQ(P.DoWyplaty, 3738.19);
    z->Place->Anuluj();

    // Blocked: nothing recalculates and the list module gives an empty record.
    m->BlokujAutoLicz();
    m->WydajPrzeliczony(UstawFmwAktual, P);
    EXPECT_FALSE(P.ZNALEZIONO);
    m->OdblokujAutoLicz();
}

TEST_F(ModulPlace, WyplataGrudnia2021ZachowujeSwojeZasady)
{
    TrekordPlac R = Pensja(5000, 2021, 12);
    R.NformatWyp = 0;
    R.PrcPodatku = 17;
    R.Odliczenia = 43.76;
    R.WYLICZ_REKORD(UstawFmwAktual);
    const int id = ListaZWyplata(2021, 12, R);
    {
        auto m = Modul(TModPlacePrv::cel_Lista);
        m->OtworzListePlac(idListy, true);
        m->Place->Edytuj();
        m->PoleP(QStringLiteral("WarPlacyStaw"))->UstawLiczbe(5000);
        EXPECT_DOUBLE_EQ(Kwota(*m, "DoUrzedu"), 313);
        EXPECT_DOUBLE_EQ(Kwota(*m, "DoWyplaty"), 3613.19);
        ASSERT_TRUE(m->PlacePost_NiePytaj());
    }
    // Reopened: the payment keeps its old rules.
    auto m = Modul(TModPlacePrv::cel_Lista);
    m->OtworzListePlac(idListy, true);
    m->Place->Edytuj();
    m->PoleP(QStringLiteral("ForsujEdit"))->UstawTekst(QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(Kwota(*m, "DoUrzedu"), 313);
    EXPECT_DOUBLE_EQ(Kwota(*m, "DoWyplaty"), 3613.19);
    EXPECT_DOUBLE_EQ(Zapisana(id, "DoWyplaty"), 3613.19);
}

TEST_F(ModulPlace, WyplataFormatu1ZostajeJakZapisana)
{
    TrekordPlac R = Pensja(5000, 2022, 3);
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
    const QString swiadczenie = Tekst(*m, "Absencja1");
    Skrypt().Wyczysc();
    m->Place->Edytuj();
    m->PoleP(QStringLiteral("WarPlacyStaw"))->UstawLiczbe(6000);
    EXPECT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_FALSE(m->Place->JestEdycja());
    EXPECT_DOUBLE_EQ(Kwota(*m, "WarPlacyStaw"), 5000);
    EXPECT_DOUBLE_EQ(Kwota(*m, "DoWyplaty"), 3500);
    EXPECT_DOUBLE_EQ(Zapisana(id, "WarPlacyStaw"), 5000);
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
    AL[2] = AL[1];
    AL[2].Dni_Wyp = 100;
    EXPECT_THROW(m->NotujSwiadczeKomplet(AL), EPrzerwanie);
    EXPECT_EQ(Tekst(*m, "Absencja1"), swiadczenie);
    EXPECT_TRUE(Tekst(*m, "Absencja2").isEmpty());
}

} // namespace
