// PIT-11 production: a person's payments spread over the form's rows, the
// boxes of the document, and its file checked against the published schema.
#include "domain/OpcjePit.h"
#include "declarations/AnalizaPit.h"
#include "declarations/PaczkaPit.h"
#include "declarations/ProdukcjaPit11.h"
#include "declarations/SpisErrPit.h"
#include "domain/NazwyList.h"
#include "domain/PaczkaPlacowa.h"
#include "domain/RekordPlac.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/Bledy.h"
#include "framework/core/DataSeryjna.h"
#include "framework/core/PlikiPrywatne.h"
#include "framework/core/Zaokraglanie.h"

#include "../database/PlikiProgramuTest.h"
#include "../domain/PlaceTestowe.h"
#include "SchematyPit.h"
#include "TabelaDanych.h"
#include "ZestawTestowy.h"

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>

#include <cstring>

namespace {

struct ProdukcjaPit11 : UstawieniaPlacTest {
    // The installation's PIT options the documents are handed.
    TopcjePit opcje;
    TwartosciFirmy firma;
    TprodukcjaPit11 prod;

    void SetUp() override
    {
        UstawieniaPlacTest::SetUp();
        firma.F_NIP = QStringLiteral("123-456-32-18");
        firma.F_NAZFIRMY = QStringLiteral("Przykładowa Spółka z o.o.");
        firma.F_WYPIMIE = QStringLiteral("Anna");
        firma.F_WYPNAZW = QStringLiteral("Kadrowa");
        prod.Parametry = P;
    }
    void TearDown() override
    {
        UstawieniaPlacTest::TearDown();
    }

    static Tgodnosc Kowalski()
    {
        Tgodnosc g;
        g.nazwisko = QStringLiteral("Kowalski");
        g.imie = QStringLiteral("Jan");
        g.IDosoby = 7;
        return g;
    }
    static TrekordKadr Kadry()
    {
        TrekordKadr k;
        k.ZNALEZIONO = true;
        k.Pesel = QStringLiteral("44051401359");
        k.Urodzony = DataZQDate(QDate(1944, 5, 14));
        k.Kraj = QStringLiteral("Polska");
        k.Wojewodz = QStringLiteral("mazowieckie");
        k.Powiat = QStringLiteral("M.Warszawa");
        k.Gmina = QStringLiteral("M.Warszawa");
        k.Ulica = QStringLiteral("Świętokrzyska");
        k.Dom = QStringLiteral("12");
        k.Miasto = QStringLiteral("Warszawa");
        k.Kod = QStringLiteral("00-950");
        k.RRskarb.Symbol = QStringLiteral("1435");
        return k;
    }
    // A salary of the month, calculated as the list calculates it.
    TrekordPlac Pensja(int rok, int msc, double kwota)
    {
        TrekordPlac r;
        r.Czysc();
        r.NazwaListy = TnazwyList::UtworzNazwe(rok, msc, QStringLiteral("Płace"));
        r.TypPlacy = tp_Pensja;
        r.WarPlacyStaw = kwota;
        r.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
        r.Godnosc = Kowalski();
        r.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
        return r;
    }
    // A salary with its PIT figures given: income, of it exempt, costs, tax.
    static TrekordPlac Zwolniona(double przychod, double zwolniony, double koszty, double podatek)
    {
        TrekordPlac r;
        r.Czysc();
        r.NazwaListy = TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Płace"));
        r.TypPlacy = tp_Pensja;
        r.PodsTeoret = przychod;
        r.Przychod = przychod;
        r.ToUlgaXX = true;
        r.PrzychUlgaXX = zwolniony;
        r.WarUzysk = koszty;
        r.DoUrzedu = podatek;
        r.PrcPodatku = 12;
        return r;
    }
    // Which exemption a month's salary is marked with.
    enum class Znak { Brak, Mlody, Emeryt };
    // A 2026 salary with its PIT figures as the list calculated them: pay, of
    // it exempt, the social contributions (those on the taxed part in
    // proportion to it), costs 250,00 and PIT-2 on the taxed part, the advance.
    static TrekordPlac Miesiac(int msc, double pensja, Znak znak, double zwolniony, double spoleczne,
                               double podatek, double zdrowotna = 0)
    {
        TrekordPlac r;
        r.Czysc();
        r.NazwaListy = TnazwyList::UtworzNazwe(2026, msc, QStringLiteral("Płace"));
        r.TypPlacy = tp_Pensja;
        r.Godnosc = Kowalski();
        r.PodsTeoret = pensja;
        r.ToUlgaXX = znak == Znak::Mlody;
        r.PrzychUlgaXX = znak == Znak::Mlody ? zwolniony : 0;
        r.RodzUlgiIn = znak == Znak::Emeryt ? 1 : 0;
        r.PrzychUInna = znak == Znak::Emeryt ? zwolniony : 0;
        r.UbOsobyERC = spoleczne;
        const Extended opodatkowany = Extended(pensja) - zwolniony;
        const Extended naOpodatkowany = ZaokraglijDo2(opodatkowany * spoleczne / pensja);
        r.Przychod = opodatkowany > 0 ? static_cast<double>(ZaokraglijDo2(opodatkowany - naOpodatkowany)) : 0;
        r.WarUzysk = 250;
        r.Dochod = r.Przychod > 0 ? static_cast<double>(ZaokraglijDo2(Extended(r.Przychod) - 250)) : 0;
        r.PrcPodatku = 12;
        r.Odliczenia = 300;
        r.DoUrzedu = podatek;
        r.WartoscKCh = zdrowotna;
        return r;
    }
    std::vector<TrekordPlac> Rok(int rok, double kwota = 5000, int miesiace = 12)
    {
        std::vector<TrekordPlac> w;
        for (int m = 1; m <= miesiace; ++m)
            w.push_back(Pensja(rok, m, kwota));
        return w;
    }
    TdanePit Dokument(const std::vector<TrekordPlac>& wyplaty, int rok, bool* jest = nullptr)
    {
        prod.Frok = rok;
        TdanePit d(firma);
        d.UzyjOpcji(opcje);
        const bool b = prod.Osoba(Kowalski(), Kadry(), wyplaty, false, nullptr, &d);
        if (jest)
            *jest = b;
        return d;
    }
};

} // namespace

// The worked year: twelve salaries of 5 000,00. A month: social 685,50;
// base 5 000,00 - 685,50 - 250,00 = 4 064,50 -> 4 065; 12 % = 487,80 - 300,00
// = 187,80 -> 188; health 9 % x 4 314,50 = 388,305 -> 388,31. The year:
// 60 000,00 income, 3 000,00 costs, 57 000,00, tax 2 256, social 8 226,00,
// health 4 659,72.
TEST_F(ProdukcjaPit11, WorkedYearFromTheCardFileValidates)
{
    opcje.Pit11Stary = false;
    bool jest = false;
    const TdanePit d = Dokument(Rok(2026), 2026, &jest);
    ASSERT_TRUE(jest);
    EXPECT_EQ(d.DajStrg(29), QStringLiteral("60.000,00"));
    EXPECT_EQ(d.DajStrg(30), QStringLiteral("3.000,00"));
    EXPECT_EQ(d.DajStrg(31), QStringLiteral("57.000,00"));
    EXPECT_EQ(d.DajStrg(32), QString());
    EXPECT_EQ(d.DajStrg(33), QStringLiteral("2.256"));
    EXPECT_EQ(d.DajStrg(95), QStringLiteral("8.226,00"));
    EXPECT_EQ(d.DajStrg(122), QStringLiteral("4.659,72"));
    EXPECT_EQ(d.NrKwadr(28, 4), 1);
    EXPECT_EQ(d.DajStrg(16), QStringLiteral("KOWALSKI")); // every box in capitals
    EXPECT_EQ(d.DajStrg(23), QStringLiteral("ŚWIĘTOKRZYSKA"));
    EXPECT_EQ(d.DajStrg(124).trimmed(), QStringLiteral("ANNA KADROWA"));
    EXPECT_EQ(d.DajStrg(5), QStringLiteral("1"));

    QTemporaryDir tmp;
    TpaczkaPit p;
    QString uwagi;
    const QByteArray xml = Czytaj(p.EksportujJedenPit(0, d, uwagi, tmp.path()));
    EXPECT_EQ(uwagi, QString());
    EXPECT_EQ(Pozycje(xml), (QStringList{"P_11=1", "P_28=1", "P_29=60000.00", "P_30=3000.00", "P_31=57000.00", "P_33=2256",
                                         "P_95=8226.00", "P_121=2", "P_122=4659.72"}));
    EXPECT_EQ(Waliduj(xml, SchematPit(QStringLiteral("crd.gov.pl/wzor/2024/10/15/13535/schemat.xsd"))), QString());
}

// The same figures for 2023 in the old edition, with the stand-ins it imports.
TEST_F(ProdukcjaPit11, OldScheme2023FromTheCardFileValidates)
{
    opcje.Pit11Stary = true;
    const TdanePit d = Dokument(Rok(2023), 2023);
    QTemporaryDir tmp;
    TpaczkaPit p;
    QString uwagi;
    const QByteArray xml = Czytaj(p.EksportujJedenPit(0, d, uwagi, tmp.path()));
    EXPECT_EQ(uwagi, QString());
    EXPECT_TRUE(xml.contains("wersjaSchemy=\"1-1E\""));
    EXPECT_TRUE(xml.contains("<Rok>2023</Rok>"));
    EXPECT_EQ(Pozycje(xml), (QStringList{"P_11=1", "P_28=1", "P_29=60000.00", "P_30=3000.00", "P_31=57000.00", "P_33=2256",
                                         "P_95=8226.00", "P_121=2", "P_122=4659.72"}));
    EXPECT_EQ(Waliduj(xml, SchematStaryZZastepcami(tmp.path())), QString());
    xmlCatalogCleanup();
}

// The worked years of the data file: each year's salaries calculated, the
// PIT-11 gathered and written, its boxes to the grosz and its file taken by
// the schema of its edition. A failure names the file and the line.
TEST_F(ProdukcjaPit11, WorkedYearsOfTheDataFile)
{
    TtabelaDanych t;
    ASSERT_TRUE(t.Czytaj(QStringLiteral(ZV_DANE_DOMENY "/pit_lata.csv"))) << t.Blad().toStdString();
    EXPECT_GE(t.Wiersze().size(), 2u);
    for (const TwierszDanych& wiersz : t.Wiersze()) {
        TkomorkiWiersza k(t, wiersz);
        const QString nazwa = k.Tekst("nazwa");
        const int rok = k.CalkowitaWymagana("rok");
        const double pensja = k.LiczbaWymagana("pensja");
        const int miesiace = k.Calkowita("miesiace", 12);
        const QString wydanie = k.Tekst("wydanie");
        if (wydanie != QLatin1String("nowe") && wydanie != QLatin1String("stare"))
            k.Blad("wydanie", QStringLiteral("\"%1\" zamiast nowe lub stare").arg(wydanie));
        if (miesiace < 1 || miesiace > 12)
            k.Blad("miesiace", QStringLiteral("poza 1-12"));
        // The expected boxes as the e-declaration writes them.
        QStringList oczekiwane;
        for (const char* rubryka : {"p29", "p30", "p31", "p33", "p95", "p122"}) {
            // The advances are in whole złoty.
            const bool calkowita = std::strcmp(rubryka, "p33") == 0;
            const double kwota = calkowita ? k.CalkowitaWymagana(rubryka) : k.LiczbaWymagana(rubryka);
            oczekiwane << QStringLiteral("P_") + QLatin1String(rubryka + 1) + QLatin1Char('=')
                    + QString::number(kwota, 'f', calkowita ? 0 : 2);
        }
        if (!k.PierwszyBlad().isEmpty()) {
            ADD_FAILURE() << k.PierwszyBlad().toStdString();
            continue;
        }
        const std::string plik = t.Nazwa().toStdString();
        ::testing::ScopedTrace slad(plik.c_str(), wiersz.linia, nazwa.toStdString());
        opcje.Pit11Stary = wydanie == QLatin1String("stare");
        bool jest = false;
        const TdanePit d = Dokument(Rok(rok, pensja, miesiace), rok, &jest);
        ASSERT_TRUE(jest);
        QTemporaryDir tmp;
        TpaczkaPit p;
        QString uwagi;
        const QByteArray xml = Czytaj(p.EksportujJedenPit(0, d, uwagi, tmp.path()));
        EXPECT_EQ(uwagi, QString());
        const QStringList pozycje = Pozycje(xml);
        for (const QString& o : oczekiwane)
            EXPECT_TRUE(pozycje.contains(o)) << o.toStdString() << " in " << pozycje.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(xml.contains(QByteArray("<Rok>" + QByteArray::number(rok) + "</Rok>")));
        const QString xsd = opcje.Pit11Stary ? SchematStaryZZastepcami(tmp.path())
                                                : SchematPit(QStringLiteral("crd.gov.pl/wzor/2024/10/15/13535/schemat.xsd"));
        EXPECT_EQ(Waliduj(xml, xsd), QString());
    }
    xmlCatalogCleanup();
}

// Exempt salaries of a young person: the taxed rest goes to the young
// people's row 36-40, the exempt part to 109-110; row 29 stays empty.
TEST_F(ProdukcjaPit11, ExemptIncomeAndItsNonExemptRest)
{
    struct Tprzypadek {
        const char* nazwa;
        double przychod, zwolniony;
        bool przesun, utnij;
        const char *p36, *p38, *p40, *p109, *p110;
    };
    // 85 528,50 exempt passes the 2026 limit of 85 528,00 by 0,50.
    const Tprzypadek tabela[] = {
        {"only exempt", 5000, 5000, false, false, "", "", "", "5.000,00", "5.000,00"},
        {"100 zł not exempt moved", 5100, 5000, true, false, "100,00", "100,00", "", "5.000,00", "5.000,00"},
        {"one grosz not exempt moved", 5000.01, 5000, true, false, "0,01", "0,01", "", "5.000,00", "5.000,00"},
        {"limit passed by 0,50 cut", 85528.50, 85528.50, false, true, "", "", "", "85.528,00", "85.528,00"},
        {"limit passed by 0,50 kept", 85528.50, 85528.50, false, false, "", "", "", "85.528,50", "85.528,50"},
    };
    for (const Tprzypadek& t : tabela) {
        SCOPED_TRACE(t.nazwa);
        prod.Opcje = TopcjePit11{};
        prod.Opcje.MovePraca = t.przesun;
        prod.Opcje.UtnijLimit = t.utnij;
        bool jest = false;
        const TdanePit d = Dokument({Zwolniona(t.przychod, t.zwolniony, 0, 0)}, 2026, &jest);
        EXPECT_TRUE(jest);
        EXPECT_EQ(d.DajStrg(29), QString());
        EXPECT_EQ(d.DajStrg(36), QString::fromUtf8(t.p36));
        EXPECT_EQ(d.DajStrg(38), QString::fromUtf8(t.p38));
        EXPECT_EQ(d.DajStrg(40), QString::fromUtf8(t.p40));
        EXPECT_EQ(d.DajStrg(109), QString::fromUtf8(t.p109));
        EXPECT_EQ(d.DajStrg(110), QString::fromUtf8(t.p110));
    }
}

// Without its option a taxed rest would be left out of the form: the person
// stops the run, named with the option; the defaults move it.
TEST_F(ProdukcjaPit11, TaxedRestWithoutItsOptionStopsThePerson)
{
    EXPECT_TRUE(TopcjePit11{}.MovePraca);
    EXPECT_TRUE(TopcjePit11{}.MoveUmowy);
    struct {
        bool umowa;
        const char* opcja;
    } tabela[] = {{false, "Przesuń przychód niezwolniony z wynagrodzeń"}, {true, "Przesuń przychód niezwolniony z umów"}};
    for (const auto& t : tabela) {
        prod.Opcje = TopcjePit11{};
        prod.Opcje.MovePraca = t.umowa;
        prod.Opcje.MoveUmowy = !t.umowa;
        TrekordPlac plac = Zwolniona(5100, 5000, 250, 12);
        if (t.umowa) {
            plac.TypPlacy = tp_Umowna;
            plac.ToZlece8 = true;
        }
        Skrypt().Wyczysc();
        TdanePit d(firma);
        prod.Frok = 2026;
        EXPECT_THROW(prod.Osoba(Kowalski(), Kadry(), {plac}, false, nullptr, &d), EPrzerwanie) << t.opcja;
        const QString tekst = Skrypt().OstatniTekst();
        EXPECT_TRUE(tekst.contains(QStringLiteral("KOWALSKI JAN"))) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(t.opcja))) << tekst.toStdString();
        // The test pass still lists the payment with its rest and no document.
        TspisErrPit spis;
        spis.inicjuj(true);
        EXPECT_TRUE(prod.Osoba(Kowalski(), Kadry(), {plac}, true, &spis, nullptr));
        ASSERT_EQ(spis.aTabErr.size(), 1u);
        EXPECT_TRUE(spis.aTabErr[0].Bledy & bp_ZwolReszta);
    }
}

// A young employee partly over the exemption: his file holds both parts, the
// cost square moves with the costs, costs above the taxed part leave its
// income less costs at 0, and the published schema takes it.
TEST_F(ProdukcjaPit11, PartlyExemptEmployeesFileValidates)
{
    opcje.Pit11Stary = false;
    prod.Opcje.MovePraca = true;
    const TdanePit d = Dokument({Zwolniona(5100, 5000, 250, 12)}, 2026);
    QTemporaryDir tmp;
    TpaczkaPit p;
    QString uwagi;
    const QByteArray xml = Czytaj(p.EksportujJedenPit(0, d, uwagi, tmp.path()));
    // Row 29 as zeros: the form wants it before row 36.
    EXPECT_EQ(Pozycje(xml), (QStringList{"P_11=1", "P_28=1", "P_29=0.00", "P_31=0.00", "P_33=0", "P_36=100.00",
                                         "P_37=250.00", "P_38=0.00", "P_40=12",
                                         "P_109=5000.00", "P_110=5000.00", "P_121=2"}));
    EXPECT_EQ(Waliduj(xml, SchematPit(QStringLiteral("crd.gov.pl/wzor/2024/10/15/13535/schemat.xsd"))), QString());
}

// The moved rest takes the row's costs and tax along; the rest of the
// pensioners' exemption goes to their row, of the other exemptions to row 29.
TEST_F(ProdukcjaPit11, MovedRestCarriesCostsAndTax)
{
    prod.Opcje.MovePraca = true;
    TdanePit d = Dokument({Zwolniona(5100, 5000, 250, 12)}, 2026);
    EXPECT_EQ(d.DajStrg(36), QStringLiteral("100,00"));
    EXPECT_EQ(d.DajStrg(37), QStringLiteral("250,00"));
    EXPECT_EQ(d.DajStrg(40), QStringLiteral("12"));
    EXPECT_EQ(d.DajStrg(110), QStringLiteral("5.000,00"));

    struct {
        int kod, wiersz;
    } tabela[] = {{1, 43}, {2, 29}, {3, 29}};
    for (const auto& t : tabela) {
        TrekordPlac plac = Zwolniona(5100, 0, 250, 12);
        plac.ToUlgaXX = false;
        plac.RodzUlgiIn = t.kod;
        plac.PrzychUInna = 5000;
        d = Dokument({plac}, 2026);
        EXPECT_EQ(d.DajStrg(t.wiersz), QStringLiteral("100,00")) << t.kod;
        EXPECT_EQ(d.DajStrg(t.wiersz + 4), QStringLiteral("12")) << t.kod;
        EXPECT_EQ(d.DajStrg(36), QString()) << t.kod;
        EXPECT_EQ(d.DajStrg(115), QStringLiteral("5.000,00")) << t.kod;
    }

    // A young person's mandate: the rest to the young people's mandate row.
    TrekordPlac umowa = Zwolniona(5100, 5000, 250, 12);
    umowa.TypPlacy = tp_Umowna;
    umowa.ToZlece8 = true;
    d = Dokument({umowa}, 2026);
    EXPECT_EQ(d.DajStrg(62), QStringLiteral("100,00"));
    EXPECT_EQ(d.DajStrg(65), QStringLiteral("12"));
    EXPECT_EQ(d.DajStrg(58), QString());
}

// A young employee's 2026 (under 26 all year, PIT-2, costs 250,00): 9 000,00
// a month, social 1 233,90 (13,71 %), health 9 % x 7 766,10 = 698,95.
// January to September exempt: 81 000,00. October: 4 528,00 exempt, 4 472,00
// taxed with its contributions 4 472,00 x 13,71 % = 613,11: 4 472,00 - 613,11
// - 250,00 = 3 608,89 -> 3 609 x 12 % = 433,08 - 300 = 133. November (still
// marked exempt, nothing left of the limit) and December: 9 000,00 - 1 233,90
// - 250,00 = 7 516,10 -> 7 516 x 12 % = 901,92 - 300 = 602. The year: row 36
// 22 472,00, costs 750,00, income 21 722,00, advance 1 337; social on the
// taxed pay 613,11 + 2 x 1 233,90 = 3 080,91, on the exempt pay 9 x 1 233,90
// + 620,79 = 11 725,89; exempt 85 528,00; health 12 x 698,95 = 8 387,40.
TEST_F(ProdukcjaPit11, YoungEmployeeCrossingTheLimitWithDefaults)
{
    auto miesiac = [](int msc, bool ulga, double zwolniony, double podatek) {
        TrekordPlac r;
        r.Czysc();
        r.NazwaListy = TnazwyList::UtworzNazwe(2026, msc, QStringLiteral("Płace"));
        r.TypPlacy = tp_Pensja;
        r.Godnosc = Kowalski();
        r.PodsTeoret = 9000;
        r.ToUlgaXX = ulga;
        r.ToMlodyXX = !ulga;
        r.PrzychUlgaXX = ulga ? zwolniony : 0;
        r.UbOsobyERC = 1233.90;
        const double skladki = zwolniony >= 9000 ? 0 : (zwolniony > 0 ? 613.11 : 1233.90);
        r.Przychod = zwolniony >= 9000 ? 0 : static_cast<double>(ZaokraglijDo2(Extended(9000) - zwolniony - skladki));
        r.WarUzysk = 250;
        r.Dochod = r.Przychod > 0 ? static_cast<double>(ZaokraglijDo2(Extended(r.Przychod) - 250)) : 0;
        r.PrcPodatku = 12;
        r.Odliczenia = 300;
        r.DoUrzedu = podatek;
        r.WartoscKCh = 698.95;
        return r;
    };
    std::vector<TrekordPlac> rok;
    for (int m = 1; m <= 9; ++m)
        rok.push_back(miesiac(m, true, 9000, 0));
    rok.push_back(miesiac(10, true, 4528, 133));
    rok.push_back(miesiac(11, true, 0, 602));
    rok.push_back(miesiac(12, false, 0, 602));
    EXPECT_DOUBLE_EQ(rok[9].Przychod, 3858.89);

    TrekordKadr kadry = Kadry();
    kadry.Pesel = QStringLiteral("01231012345");
    kadry.Urodzony = DataZQDate(QDate(2001, 3, 10));

    // The test pass: the exempt months' costs are no error; the months with
    // a taxed rest are still shown.
    prod.Opcje = TopcjePit11{};
    prod.Frok = 2026;
    TspisErrPit spis;
    spis.inicjuj(true);
    EXPECT_TRUE(prod.Osoba(Kowalski(), kadry, rok, true, &spis, nullptr));
    ASSERT_EQ(spis.aTabErr.size(), 2u);
    for (const auto& b : spis.aTabErr)
        EXPECT_EQ(b.Bledy, bp_ZwolReszta);

    opcje.Pit11Stary = false;
    TdanePit d(firma);
    d.UzyjOpcji(opcje);
    ASSERT_TRUE(prod.Osoba(Kowalski(), kadry, rok, false, nullptr, &d));
    QTemporaryDir tmp;
    TpaczkaPit p;
    QString uwagi;
    const QByteArray xml = Czytaj(p.EksportujJedenPit(0, d, uwagi, tmp.path()));
    EXPECT_EQ(uwagi, QString());
    EXPECT_EQ(Pozycje(xml), (QStringList{"P_11=1", "P_28=1", "P_29=0.00", "P_31=0.00", "P_33=0", "P_36=22472.00", "P_37=750.00", "P_38=21722.00",
                                         "P_40=1337", "P_96=3080.91", "P_97=11725.89", "P_109=85528.00",
                                         "P_110=85528.00", "P_121=2", "P_122=8387.40"}));
    EXPECT_EQ(Waliduj(xml, SchematPit(QStringLiteral("crd.gov.pl/wzor/2024/10/15/13535/schemat.xsd"))), QString());
}

// A young employee's 2026 (under 26 all year, PIT-2, costs 250,00), 10 000,00
// a month, social 1 371,00 (13,71 %), health 9 % x 8 629,00 = 776,61.
// January to August exempt: 80 000,00. September: 5 528,00 exempt, 4 472,00
// taxed with its contributions 4 472,00 x 13,71 % = 613,11: 4 472,00 - 613,11
// - 250,00 = 3 608,89 -> 3 609 x 12 % = 433,08 - 300 = 133. October to
// December, left unmarked: 10 000,00 - 1 371,00 - 250,00 = 8 379 x 12 % =
// 1 005,48 - 300 = 705. The year: row 2 34 472,00, costs 1 000,00, income
// 33 472,00, advance 133 + 3 x 705 = 2 248; social on the taxed pay 613,11 +
// 3 x 1 371,00 = 4 726,11, on the exempt pay 8 x 1 371,00 + 757,89 =
// 11 725,89; exempt 85 528,00; health 12 x 776,61 = 9 319,32. Row 1 stays
// empty whatever order the set holds the months in.
TEST_F(ProdukcjaPit11, UnmarkedPayAfterTheLimitStaysInTheYoungPersonsRow)
{
    std::vector<TrekordPlac> rok;
    for (int m = 1; m <= 8; ++m)
        rok.push_back(Miesiac(m, 10000, Znak::Mlody, 10000, 1371, 0, 776.61));
    rok.push_back(Miesiac(9, 10000, Znak::Mlody, 5528, 1371, 133, 776.61));
    for (int m = 10; m <= 12; ++m)
        rok.push_back(Miesiac(m, 10000, Znak::Brak, 0, 1371, 705, 776.61));
    EXPECT_DOUBLE_EQ(rok[8].Przychod, 3858.89);
    EXPECT_DOUBLE_EQ(rok[9].Dochod, 8379);

    TrekordKadr kadry = Kadry();
    kadry.Pesel = QStringLiteral("01231012345");
    kadry.Urodzony = DataZQDate(QDate(2001, 3, 10));
    prod.Opcje = TopcjePit11{};
    prod.Frok = 2026;

    // The test pass shows the month with the taxed rest and names each
    // unmarked month put in the person's row.
    TspisErrPit spis;
    spis.inicjuj(true);
    EXPECT_TRUE(prod.Osoba(Kowalski(), kadry, rok, true, &spis, nullptr));
    const QString osoba = QStringLiteral("Kowalski Jan");
    std::vector<TspisErrPit::TwierszRaportu> raport{
        {osoba, TnazwyList::UtworzNazwe(2026, 9, QStringLiteral("Płace")), QStringLiteral("P"), QStringLiteral("ZN")}};
    for (int m = 10; m <= 12; ++m)
        raport.push_back(
            {osoba, TnazwyList::UtworzNazwe(2026, m, QStringLiteral("Płace")), QStringLiteral("P"), QStringLiteral("ZO")});
    EXPECT_EQ(spis.WierszeRaportu(false), raport);

    opcje.Pit11Stary = false;
    const std::vector<TrekordPlac> odwrotnie(rok.rbegin(), rok.rend());
    const std::vector<TrekordPlac>* kolejnosci[] = {&rok, &odwrotnie};
    for (const std::vector<TrekordPlac>* wyplaty : kolejnosci) {
        SCOPED_TRACE(wyplaty == &rok ? "months in order" : "months from December");
        TdanePit d(firma);
        d.UzyjOpcji(opcje);
        ASSERT_TRUE(prod.Osoba(Kowalski(), kadry, *wyplaty, false, nullptr, &d));
        QTemporaryDir tmp;
        TpaczkaPit p;
        QString uwagi;
        const QByteArray xml = Czytaj(p.EksportujJedenPit(0, d, uwagi, tmp.path()));
        EXPECT_EQ(uwagi, QString());
        EXPECT_EQ(Pozycje(xml), (QStringList{"P_11=1", "P_28=1", "P_29=0.00", "P_31=0.00", "P_33=0", "P_36=34472.00",
                                             "P_37=1000.00", "P_38=33472.00", "P_40=2248", "P_96=4726.11",
                                             "P_97=11725.89", "P_109=85528.00", "P_110=85528.00", "P_121=2",
                                             "P_122=9319.32"}));
        EXPECT_EQ(Waliduj(xml, SchematPit(QStringLiteral("crd.gov.pl/wzor/2024/10/15/13535/schemat.xsd"))), QString());
    }
}

// Where later unmarked pay goes: to the row of the person whose limit was
// passed (salary or mandate, under 26 or working pensioner), up to the month
// of the 26th birthday; a limit reached to the grosz is passed as well, and
// pay within the limit keeps row 1. September 90 000,00 of which 85 528,00
// exempt (advance 133), then October and December 10 000,00 unmarked (705
// each).
TEST_F(ProdukcjaPit11, LaterUnmarkedPayFollowsTheLimitPassed)
{
    struct {
        const char* nazwa;
        Znak znak;
        bool umowa;
        QDate urodzony;
        double wrzesien, zwolniony, podatek;
        int wiersz, rubrykaPodatku;
        const char *kwota, *zaliczka, *p29;
        int nazwane;
    } tabela[] = {
        {"under 26, salary", Znak::Mlody, false, QDate(2001, 3, 10), 90000, 85528, 133, 36, 40, "24.472,00", "1.543", "", 2},
        {"under 26, mandate", Znak::Mlody, true, QDate(2001, 3, 10), 90000, 85528, 133, 62, 65, "24.472,00", "1.543", "", 2},
        {"working pensioner", Znak::Emeryt, false, QDate(1955, 3, 10), 90000, 85528, 133, 43, 47, "24.472,00", "1.543", "", 2},
        {"26 in November", Znak::Mlody, false, QDate(2000, 11, 5), 90000, 85528, 133, 36, 40, "14.472,00", "838", "10.000,00", 1},
        {"no birth date", Znak::Mlody, false, QDate(), 90000, 85528, 133, 36, 40, "24.472,00", "1.543", "", 2},
        {"limit reached to the grosz", Znak::Mlody, false, QDate(2001, 3, 10), 85528, 85528, 0, 36, 40, "20.000,00", "1.410", "", 2},
        {"within the limit", Znak::Mlody, false, QDate(2001, 3, 10), 5000, 5000, 0, 36, 40, "", "", "20.000,00", 0},
    };
    for (const auto& t : tabela) {
        SCOPED_TRACE(t.nazwa);
        std::vector<TrekordPlac> rok{Miesiac(9, t.wrzesien, t.znak, t.zwolniony, 0, t.podatek),
                                     Miesiac(10, 10000, Znak::Brak, 0, 0, 705), Miesiac(12, 10000, Znak::Brak, 0, 0, 705)};
        for (TrekordPlac& r : rok)
            if (t.umowa) {
                r.TypPlacy = tp_Umowna;
                r.ToZlece8 = true;
            }
        TrekordKadr kadry = Kadry();
        kadry.Urodzony = t.urodzony.isValid() ? DataZQDate(t.urodzony) : 0;
        prod.Opcje = TopcjePit11{};
        prod.Frok = 2026;
        TdanePit d(firma);
        ASSERT_TRUE(prod.Osoba(Kowalski(), kadry, rok, false, nullptr, &d));
        EXPECT_EQ(d.DajStrg(t.wiersz), QString::fromUtf8(t.kwota));
        EXPECT_EQ(d.DajStrg(t.rubrykaPodatku), QString::fromUtf8(t.zaliczka));
        EXPECT_EQ(d.DajStrg(t.umowa ? 58 : 29), QString::fromUtf8(t.p29));

        TspisErrPit spis;
        spis.inicjuj(true);
        EXPECT_TRUE(prod.Osoba(Kowalski(), kadry, rok, true, &spis, nullptr));
        EXPECT_EQ(std::count_if(spis.aTabErr.begin(), spis.aTabErr.end(),
                                [](const TspisErrPit::TrekErr& e) { return (e.Bledy & bp_PoLimicie) != 0; }),
                  t.nazwane);
    }
}

// A salary and a mandate in the month the limit is passed, the mandate's list
// held before or after the salary's. 2026, PIT-2, salary costs 250,00, no
// health contribution. Salary 10 000,00 a month, social 1 371,00 (13,71 %):
// January to August exempt, 80 000,00; September 5 528,00 exempt, 4 472,00
// taxed with its contributions 4 472,00 x 13,71 % = 613,11: 4 472,00 -
// 613,11 - 250,00 = 3 608,89 -> 3 609 x 12 % = 433,08 - 300 = 133; October
// unmarked: 10 000,00 - 1 371,00 - 250,00 = 8 379 x 12 % = 1 005,48 - 300 =
// 705. The mandate (art. 13 pt 8), unmarked in September and October:
// 3 000,00, social 411,30, costs 20 % x 2 588,70 = 517,74, 2 070,96 -> 2 071 x
// 12 % = 248,52 -> 249. The year: the own salary row 14 472,00, costs 500,00,
// income 13 972,00, advance 133 + 705 = 838; the own mandate row 6 000,00,
// costs 1 035,48, income 4 964,52, advance 498; social on the taxed pay
// 613,11 + 1 371,00 + 2 x 411,30 = 2 806,71 (P_96), on the exempt pay 8 x
// 1 371,00 + 757,89 = 11 725,89 (P_97), none left for P_95; exempt 85 528,00.
TEST_F(ProdukcjaPit11, CrossingMonthsUnmarkedMandateGoesToTheOwnRowInEitherListOrder)
{
    auto umowa = [](int msc) {
        TrekordPlac r;
        r.Czysc();
        r.NazwaListy = TnazwyList::UtworzNazwe(2026, msc, QStringLiteral("Umowy"));
        r.TypPlacy = tp_Umowna;
        r.ToZlece8 = true;
        r.Godnosc = Kowalski();
        r.PodsTeoret = 3000;
        r.UbOsobyERC = 411.30;
        r.Przychod = 2588.70;
        r.WarUzysk = 517.74;
        r.Dochod = 2070.96;
        r.PrcPodatku = 12;
        r.DoUrzedu = 249;
        return r;
    };
    struct {
        const char* nazwa;
        Znak znak;
        QDate urodzony;
        QStringList pozycje;
    } tabela[] = {
        {"under 26", Znak::Mlody, QDate(2001, 3, 10),
         {"P_11=1", "P_28=1", "P_29=0.00", "P_31=0.00", "P_33=0", "P_36=14472.00", "P_37=500.00", "P_38=13972.00",
          "P_40=838", "P_62=6000.00", "P_63=1035.48", "P_64=4964.52", "P_65=498", "P_96=2806.71", "P_97=11725.89",
          "P_109=85528.00", "P_110=85528.00", "P_121=2"}},
        {"working pensioner", Znak::Emeryt, QDate(1955, 3, 10),
         {"P_11=1", "P_28=1", "P_29=0.00", "P_31=0.00", "P_33=0", "P_43=14472.00", "P_44=500.00", "P_45=13972.00",
          "P_47=838", "P_66=6000.00", "P_67=1035.48", "P_68=4964.52", "P_69=498", "P_96=2806.71", "P_97=11725.89",
          "P_114=85528.00", "P_115=85528.00", "P_120=1", "P_121=2"}},
    };
    opcje.Pit11Stary = false;
    for (const auto& t : tabela) {
        SCOPED_TRACE(t.nazwa);
        std::vector<TrekordPlac> place;
        for (int m = 1; m <= 8; ++m)
            place.push_back(Miesiac(m, 10000, t.znak, 10000, 1371, 0));
        place.push_back(Miesiac(9, 10000, t.znak, 5528, 1371, 133));
        place.push_back(Miesiac(10, 10000, Znak::Brak, 0, 1371, 705));
        ASSERT_DOUBLE_EQ(place[8].Przychod, 3858.89);
        const std::vector<TrekordPlac> umowy{umowa(9), umowa(10)};
        std::vector<TrekordPlac> placeNajpierw(place), umowyNajpierw(umowy);
        placeNajpierw.insert(placeNajpierw.end(), umowy.begin(), umowy.end());
        umowyNajpierw.insert(umowyNajpierw.end(), place.begin(), place.end());
        TrekordKadr kadry = Kadry();
        kadry.Urodzony = DataZQDate(t.urodzony);
        prod.Opcje = TopcjePit11{};
        prod.Frok = 2026;

        QByteArray pierwszy;
        for (const std::vector<TrekordPlac>* wyplaty : {&placeNajpierw, &umowyNajpierw}) {
            SCOPED_TRACE(wyplaty == &placeNajpierw ? "salaries' list first" : "mandates' list first");
            TdanePit d(firma);
            d.UzyjOpcji(opcje);
            ASSERT_TRUE(prod.Osoba(Kowalski(), kadry, *wyplaty, false, nullptr, &d));
            QTemporaryDir tmp;
            TpaczkaPit p;
            QString uwagi;
            const QByteArray xml = Czytaj(p.EksportujJedenPit(0, d, uwagi, tmp.path()));
            EXPECT_EQ(uwagi, QString());
            EXPECT_EQ(Pozycje(xml), t.pozycje);
            EXPECT_EQ(Waliduj(xml, SchematPit(QStringLiteral("crd.gov.pl/wzor/2024/10/15/13535/schemat.xsd"))),
                      QString());
            if (pierwszy.isEmpty())
                pierwszy = xml;
            else
                EXPECT_TRUE(xml == pierwszy) << "the files differ with the lists' order";

            // The test pass names every unmarked payment put in the person's
            // row, September's mandate among them, and the taxed rest.
            TspisErrPit spis;
            spis.inicjuj(true);
            EXPECT_TRUE(prod.Osoba(Kowalski(), kadry, *wyplaty, true, &spis, nullptr));
            QStringList raport;
            for (const TspisErrPit::TwierszRaportu& w : spis.WierszeRaportu(false))
                raport << w.Lista + u' ' + w.Kod;
            QStringList oczekiwany{TnazwyList::UtworzNazwe(2026, 9, QStringLiteral("Płace")) + " ZN",
                                   TnazwyList::UtworzNazwe(2026, 9, QStringLiteral("Umowy")) + " ZO",
                                   TnazwyList::UtworzNazwe(2026, 10, QStringLiteral("Płace")) + " ZO",
                                   TnazwyList::UtworzNazwe(2026, 10, QStringLiteral("Umowy")) + " ZO"};
            raport.sort();
            oczekiwany.sort();
            EXPECT_EQ(raport, oczekiwany);
        }
    }
}

// A working pensioner's salaries, marked all year without an exemption, fill
// row 3 alone: the file still gets its cost square, with no error. The
// figures are the worked year's.
TEST_F(ProdukcjaPit11, WorkingPensionersOnlyRowHasTheCostSquare)
{
    std::vector<TrekordPlac> rok = Rok(2026);
    for (TrekordPlac& r : rok)
        r.ToPracEmer = true;
    opcje.Pit11Stary = false;
    const TdanePit d = Dokument(rok, 2026);
    EXPECT_EQ(d.NrKwadr(28, 4), 1);
    QTemporaryDir tmp;
    TpaczkaPit p;
    QString uwagi;
    const QByteArray xml = Czytaj(p.EksportujJedenPit(0, d, uwagi, tmp.path()));
    EXPECT_EQ(uwagi, QString());
    EXPECT_EQ(Pozycje(xml), (QStringList{"P_11=1", "P_28=1", "P_29=0.00", "P_31=0.00", "P_33=0", "P_43=60000.00",
                                         "P_44=3000.00", "P_45=57000.00", "P_47=2256", "P_96=8226.00", "P_121=2",
                                         "P_122=4659.72"}));
    EXPECT_EQ(Waliduj(xml, SchematPit(QStringLiteral("crd.gov.pl/wzor/2024/10/15/13535/schemat.xsd"))), QString());
}

// Trade-union contributions cut to the year's limit: nothing deductible
// before the 2022 incomes, 500,00 from them on.
TEST_F(ProdukcjaPit11, UnionDuesCutToTheLimitOfTheYear)
{
    prod.Przypisanie = {QString(), QString(), QString(), QString(), QStringLiteral("ZWZ")};
    prod.Opcje.TnijZwiazki = true;
    TrekordPlac r = Pensja(2026, 3, 5000);
    TskladnikPlacy s;
    s.SKopis.SKsymbol = QStringLiteral("ZWZ");
    s.SKzloty = 620.40;
    ASSERT_TRUE(r.DopisanoSkladnik(s));
    struct {
        int rok;
        const char* p123;
    } tabela[] = {{2021, ""}, {2022, "500,00"}, {2026, "500,00"}};
    for (const auto& t : tabela) {
        const TdanePit d = Dokument({r}, t.rok);
        EXPECT_EQ(d.DajStrg(123), QString::fromLatin1(t.p123)) << t.rok;
    }
}

// The tax of an amount moved out of a payment: to złoty, x rate to grosze,
// less deductions, to złoty, at most the row's tax.
TEST(PodatekKwotyPit11, RoundedAndCapped)
{
    TrekordPlac r;
    r.Czysc();
    r.PrcPodatku = 12;
    struct {
        double kwota, odliczenia, podatekWiersza, wynik;
    } tabela[] = {
        {1000.50, 0, 500, 120},   // 1 001 x 12 % = 120,12 -> 120
        {1004.40, 0, 500, 120},   // 1 004 -> 120,48 -> 120
        {1004.60, 0, 500, 121},   // 1 005 -> 120,60 -> 121
        {2000, 300, 500, 0},      // 240,00 - 300,00: nothing
        {3000, 300, 500, 60},     // 360,00 - 300,00
        {2000, 0, 50, 50},        // no more than the row's tax
        {-10, 0, 50, 0},
    };
    for (const auto& t : tabela) {
        r.Odliczenia = t.odliczenia;
        EXPECT_DOUBLE_EQ(PodatekKwotyPit11(r, t.kwota, t.podatekWiersza), t.wynik) << t.kwota;
    }
}

// Maternity benefit out of a salary: taxed to the maternity row, or exempt
// to the young people's maternity row.
TEST_F(ProdukcjaPit11, MaternityBenefitGoesToItsRow)
{
    TrekordPlac plac = Zwolniona(5000, 0, 250, 500);
    plac.ToUlgaXX = false;
    TwierszPit R;
    WypelnijWierszPit(plac, R, P);
    R.PitZaMacierz() = 2000;
    R.PitZasilZZus() = 2000;
    prod.Frok = 2026;
    prod.Rozdziel(plac, R, pp_Wynagrodz);
    // 2 000 x 12 % = 240 moves with it; the salary keeps 3 000,00 and 260.
    EXPECT_DOUBLE_EQ(prod.Fzrodla[z_ZaMacierz].PitPodsTeor(), 2000);
    EXPECT_DOUBLE_EQ(prod.Fzrodla[z_ZaMacierz].PitDoUrzedu(), 240);
    EXPECT_DOUBLE_EQ(prod.Fzrodla[z_Wynagrodz].PitPodsTeor(), 3000);
    EXPECT_DOUBLE_EQ(prod.Fzrodla[z_Wynagrodz].PitDoUrzedu(), 260);
    EXPECT_DOUBLE_EQ(prod.FzasilkiZus, 0);

    for (TwierszPit& w : prod.Fzrodla)
        w.zeruj();
    TrekordPlac mlody = Zwolniona(5000, 5000, 0, 0);
    WypelnijWierszPit(mlody, R, P);
    R.PitZaMacierz() = 2000;
    R.PitZmacZwoln() = 1;
    prod.Rozdziel(mlody, R, pp_Wynagrodz);
    TdanePit d(firma);
    prod.Wypelnij(d);
    EXPECT_EQ(d.DajStrg(109), QStringLiteral("5.000,00"));
    EXPECT_EQ(d.DajStrg(110), QStringLiteral("3.000,00"));
    EXPECT_EQ(d.DajStrg(113), QStringLiteral("2.000,00"));
    EXPECT_EQ(d.DajStrg(29), QString());
}

// The tax of ZUS benefits moved out of salaries goes back to the salary row
// when it stays within 32 % of its income less costs, else to "other".
TEST_F(ProdukcjaPit11, ZusBenefitTaxGoesBackWithin32Percent)
{
    struct {
        double przychod, koszty, podatek;
        bool doInnych;
        const char *p33, *p90, *p94;
    } tabela[] = {
        {5000, 250, 188, false, "238", "400,00", ""},      // 238 <= 1 520,00
        {100, 0, 30, false, "30", "400,00", "50"},         // 80 > 32,00
        {5000, 250, 188, true, "188", "400,00", "50"},     // the option keeps it in "other"
    };
    for (const auto& t : tabela) {
        prod.Frok = 2026;
        prod.Opcje.ZalZasInne = t.doInnych;
        for (TwierszPit& w : prod.Fzrodla)
            w.zeruj();
        prod.Fzrodla[z_Wynagrodz].PitPodsTeor() = t.przychod;
        prod.Fzrodla[z_Wynagrodz].PitKosztUzy() = t.koszty;
        prod.Fzrodla[z_Wynagrodz].PitDoUrzedu() = t.podatek;
        prod.FzasilkiZus = 400;
        prod.FpodatekZus = 50;
        TdanePit d(firma);
        prod.Wypelnij(d);
        EXPECT_EQ(d.DajStrg(33), QString::fromUtf8(t.p33)) << t.przychod << t.doInnych;
        EXPECT_EQ(d.DajStrg(90), QString::fromUtf8(t.p90));
        EXPECT_EQ(d.DajStrg(94), QString::fromUtf8(t.p94));
    }
}

// The test pass: the person missing from HR marks only the first payment,
// an exempt total over the year's limit adds its own row; no document.
TEST_F(ProdukcjaPit11, TestPassCollectsPayoutErrors)
{
    prod.Frok = 2026;
    TspisErrPit spis;
    spis.inicjuj(true);
    TrekordKadr brak = Kadry();
    brak.ZNALEZIONO = false;
    TdanePit d(firma);
    d.Rubryka(29, QStringLiteral("nietknięte"));
    EXPECT_TRUE(prod.Osoba(Kowalski(), brak, {Pensja(2026, 1, 5000), Pensja(2026, 2, 5000)}, true, &spis, &d));
    ASSERT_EQ(spis.aTabErr.size(), 1u);
    EXPECT_EQ(spis.aTabErr[0].Bledy, bp_BrakKadr);
    EXPECT_EQ(d.DajStrg(29), QStringLiteral("nietknięte"));

    spis.inicjuj(true);
    EXPECT_TRUE(prod.Osoba(Kowalski(), Kadry(), {Zwolniona(85528.50, 85528.50, 0, 0)}, true, &spis, nullptr));
    ASSERT_EQ(spis.aTabErr.size(), 1u);
    EXPECT_EQ(spis.aTabErr[0].Bledy, bp_ZwolLimit);
    spis.inicjuj(true);
    EXPECT_TRUE(prod.Osoba(Kowalski(), Kadry(), {Zwolniona(85528, 85528, 0, 0)}, true, &spis, nullptr));
    EXPECT_TRUE(spis.aTabErr.empty());
}

// The counters and the summary: an outsider is tested, not an employee, not due.
TEST_F(ProdukcjaPit11, OutsidersAndPersonsWithoutData)
{
    prod.Frok = 2026;
    TrekordKadr obcy = Kadry();
    obcy.CharZatrud = QStringLiteral("X zleceniobiorca");
    TdanePit d(firma);
    EXPECT_FALSE(prod.Osoba(Kowalski(), obcy, Rok(2026), false, nullptr, &d));
    EXPECT_EQ(prod.BladOsoby(), QStringLiteral("Ustawiono opcję  \"Wybieraj tylko pracowników\",|KOWALSKI JAN  nie jest "
                                               "pracownikiem  firmy"));
    Tgodnosc nowak = Kowalski();
    nowak.nazwisko = QStringLiteral("Nowak");
    EXPECT_FALSE(prod.Osoba(nowak, Kadry(), {}, false, nullptr, &d));
    EXPECT_EQ(prod.BladOsoby(), QStringLiteral("NOWAK JAN|Brak wypłat do sporządzenia PIT"));
    EXPECT_TRUE(prod.Osoba(Kowalski(), Kadry(), Rok(2026), false, nullptr, &d));
    EXPECT_EQ(prod.FileRazem, 3);
    EXPECT_EQ(prod.FilePracow, 2);
    EXPECT_EQ(prod.FileDoPit, 2);
    EXPECT_EQ(prod.FileMaPit, 1);
    EXPECT_TRUE(prod.Podsumowanie().endsWith(QStringLiteral("dokumentu  = 1\r\n\r\nNowak Jan\r\n")))
        << prod.Podsumowanie().toStdString();

    // Without the option the outsider is due a document.
    prod.Opcje.Pracown = false;
    EXPECT_TRUE(prod.Osoba(Kowalski(), obcy, Rok(2026), false, nullptr, &d));
}

// Block F of a non-payer: the assigned component's amount, nothing of the rows.
TEST_F(ProdukcjaPit11, NonPayerGetsBlockFOnly)
{
    prod.Opcje.Sklada = 2;
    prod.Przypisanie = {QStringLiteral("NAGR | nagroda rzeczowa"), QString(), QString(), QStringLiteral("STYP")};
    TrekordPlac r = Pensja(2026, 3, 5000);
    TskladnikPlacy s;
    s.SKopis.SKsymbol = QStringLiteral("nagr");
    s.SKzloty = 150.25;
    ASSERT_TRUE(r.DopisanoSkladnik(s));
    bool jest = false;
    const TdanePit d = Dokument({r}, 2026, &jest);
    ASSERT_TRUE(jest);
    EXPECT_EQ(d.DajStrg(29), QString());
    EXPECT_EQ(d.DajStrg(95), QString());
    EXPECT_EQ(d.DajStrg(99), QStringLiteral("NAGRODA RZECZOWA"));
    EXPECT_EQ(d.DajStrg(100), QStringLiteral("150,25"));
    EXPECT_EQ(d.DajStrg(105), QStringLiteral("150,25"));
    EXPECT_EQ(d.DajStrg(124), QString());
    EXPECT_EQ(d.DajStrg(125), QStringLiteral("JAN KOWALSKI"));

    QTemporaryDir tmp;
    TpaczkaPit p;
    QString uwagi;
    const QByteArray xml = Czytaj(p.EksportujJedenPit(0, d, uwagi, tmp.path()));
    EXPECT_FALSE(xml.contains("<P_28>"));
    EXPECT_FALSE(xml.contains("<P_29>"));
    EXPECT_EQ(Waliduj(xml, SchematPit(QStringLiteral("crd.gov.pl/wzor/2024/10/15/13535/schemat.xsd"))), QString());
}

// Block G of a payer's document (scholarship, trade-union contributions cut
// to 500 with the option) and the cost square as chosen.
TEST_F(ProdukcjaPit11, BlockGAndTheCostSquare)
{
    prod.Przypisanie = {QString(), QString(), QString(), QStringLiteral("STYP"), QStringLiteral("ZWZ")};
    TrekordPlac r = Pensja(2026, 3, 5000);
    for (const auto& [symbol, kwota] : {std::pair{"STYP", 700.0}, std::pair{"ZWZ", 620.40}}) {
        TskladnikPlacy s;
        s.SKopis.SKsymbol = QString::fromLatin1(symbol);
        s.SKzloty = kwota;
        ASSERT_TRUE(r.DopisanoSkladnik(s));
    }
    struct {
        int uzysk;
        bool tnij;
        int kwadrat;
        const char* p123;
    } tabela[] = {{0, false, 1, "620,40"}, {3, true, 3, "500,00"}, {5, false, 0, "620,40"}};
    for (const auto& t : tabela) {
        prod.Opcje.Uzysk = t.uzysk;
        prod.Opcje.TnijZwiazki = t.tnij;
        const TdanePit d = Dokument({r}, 2026);
        EXPECT_EQ(d.NrKwadr(28, 4), t.kwadrat) << t.uzysk;
        EXPECT_EQ(d.DajStrg(106), QStringLiteral("700,00"));
        EXPECT_EQ(d.DajStrg(123), QString::fromLatin1(t.p123));
        EXPECT_EQ(d.DajStrg(105), QString()); // no block F without the choice
    }
}

// The assignment: an item without "|" is all symbol; a payer's document
// without block F looks at block G only.
TEST(SekcSpec11, ItemsAndTheBlocksLookedAt)
{
    TsekcSpec11 s;
    s.Inicjuj(true, false, {QStringLiteral("NAGR|nagroda"), QString(), QString(), QStringLiteral(" STYP "), QStringLiteral("ZWZ|x|y")});
    EXPECT_EQ(s.aP[0].Symb, QStringLiteral("NAGR"));
    EXPECT_EQ(s.aP[0].Opis, QStringLiteral("nagroda"));
    EXPECT_EQ(s.aP[3].Symb, QStringLiteral("STYP"));
    EXPECT_EQ(s.aP[3].Opis, QString());
    EXPECT_EQ(s.aP[4].Opis, QStringLiteral("x|y"));
    TrekordPlac r;
    r.Czysc();
    TskladnikPlacy k;
    k.SKopis.SKsymbol = QStringLiteral("NAGR");
    k.SKzloty = 10;
    ASSERT_TRUE(r.DopisanoSkladnik(k));
    EXPECT_FALSE(s.Wykryto(r)); // block F is not looked at
    k.SKopis.SKsymbol = QStringLiteral("styp");
    k.SKopis.SKminus = true;
    ASSERT_TRUE(r.DopisanoSkladnik(k));
    EXPECT_FALSE(s.Wykryto(r)); // a deduction is no scholarship
    k.SKopis.SKminus = false;
    k.SKzloty = 20.5;
    ASSERT_TRUE(r.DopisanoSkladnik(k));
    s.Dosumuj(r);
    s.Dosumuj(r);
    EXPECT_DOUBLE_EQ(s.aP[3].Wart, 41.0);
    EXPECT_DOUBLE_EQ(s.aP[0].Wart, 0.0);
    EXPECT_TRUE(s.NiePuste());
}

namespace {

// Three persons of a year's set in the set's order: ten salaries, one of them
// with a scholarship for block G; ten salaries of another amount each month;
// a young person's partly exempt salary.
struct SeriaPit11 : ProdukcjaPit11 {
    TpaczkaPlacowa zestaw;
    TPaczkaKadrowa kadry;

    static Tgodnosc Osoba(const char* nazwisko, const char* imie, int id)
    {
        Tgodnosc g;
        g.nazwisko = QString::fromUtf8(nazwisko);
        g.imie = QString::fromUtf8(imie);
        g.IDosoby = id;
        return g;
    }
    void SetUp() override
    {
        ProdukcjaPit11::SetUp();
        opcje.Pit11Stary = false;
        prod.Frok = 2026;
        prod.Przypisanie = {QString(), QString(), QString(), QStringLiteral("STYP"), QString()};
        const Tgodnosc osoby[] = {Osoba("Kowalski", "Jan", 7), Osoba("Nowak", "Ewa", 8), Osoba("Żak", "Łucja", 9)};
        for (const Tgodnosc& g : osoby) {
            TrekordKadr k = Kadry();
            k.Godnosc = g;
            kadry.Dopisz(k);
        }
        for (int m = 1; m <= 10; ++m) {
            TrekordPlac r = Pensja(2026, m, 5000);
            if (m == 3) {
                TskladnikPlacy s;
                s.SKopis.SKsymbol = QStringLiteral("STYP");
                s.SKzloty = 700;
                EXPECT_TRUE(r.DopisanoSkladnik(s));
            }
            zestaw.Dopisz(r);
            TrekordPlac n = Pensja(2026, m, 4000 + m * 123.45);
            n.Godnosc = osoby[1];
            zestaw.Dopisz(n);
        }
        TrekordPlac z = Zwolniona(5100, 5000, 250, 12);
        z.Godnosc = osoby[2];
        zestaw.Dopisz(z);
    }
    // The document pass over the set as the PIT-11 window walks it: the
    // payments in place, the files made durable as one batch (or each on its
    // own); the names of the files written.
    QStringList Eksportuj(const QString& katalog, bool partiami)
    {
        zestaw.Sortuj_NIC(false);
        zestaw.InicjujUniOsoby();
        std::vector<Tgodnosc> osoby;
        zestaw.DajGodnosci(osoby);
        StartLoguPit();
        QStringList pliki;
        std::optional<TpartiaPlikowPrywatnych> partia;
        if (partiami)
            partia.emplace();
        std::vector<const TrekordPlac*> wyplaty;
        for (const Tgodnosc& g : osoby) {
            zestaw.DajPakeOsoby(g, wyplaty);
            TdanePit d(firma);
            d.UzyjOpcji(opcje);
            if (prod.OsobaWMiejscu(g, kadry.RekPana(g), wyplaty, false, nullptr, &d))
                pliki << QFileInfo(EksportujPitXmlDo(*BazaTechnTestu(), 0, d, katalog)).fileName();
        }
        if (partia)
            partia->Zatwierdz();
        StartLoguPit();
        return pliki;
    }
};

} // namespace

// The files of a year's run stay the same byte for byte as the stored ones,
// which the published schema accepts.
TEST_F(SeriaPit11, YearOfThreePersonsGivesTheStoredFiles)
{
    for (const bool partiami : {false, true}) {
        SCOPED_TRACE(partiami ? "one batch" : "each file on its own");
        QTemporaryDir tmp;
        const QStringList pliki = Eksportuj(tmp.path(), partiami);
        ASSERT_EQ(pliki, (QStringList{"PIT-11_KOWALSKI JAN.xml", "PIT-11_NOWAK EWA.xml", "PIT-11_ŻAK ŁUCJA.xml"}));
        EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), pliki);
        for (const QString& plik : pliki) {
            SCOPED_TRACE(plik.toStdString());
            const QByteArray xml = Czytaj(tmp.filePath(plik));
            const QByteArray wzor = Czytaj(QStringLiteral(ZV_DANE_DEKLARACJI "/pit11_rok/") + plik);
            EXPECT_FALSE(xml.isEmpty());
            EXPECT_TRUE(xml == wzor);
            if (xml != wzor) {
                // Kept in the test's folder to be compared by hand.
                QFile nowy(plik + QStringLiteral(".nowy"));
                if (nowy.open(QIODevice::WriteOnly))
                    nowy.write(xml);
            }
            EXPECT_EQ(Waliduj(xml, SchematPit(QStringLiteral("crd.gov.pl/wzor/2024/10/15/13535/schemat.xsd"))), QString());
        }
    }
}

// A run whose k-th file fails as it takes its name leaves no file of the run
// in the folder, under a final name or a temporary one.
TEST_F(SeriaPit11, FailureAtAnyFileLeavesNoFileOfTheRun)
{
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        QTemporaryDir tmp;
        int nadane = 0;
        HakPrzedNadaniemNazwy = [&](const QString&) {
            if (nadane++ == k)
                throw EMojeBledy(QStringLiteral("dysk odłączony"));
        };
        EXPECT_THROW(Eksportuj(tmp.path(), true), EMojeBledy);
        HakPrzedNadaniemNazwy = nullptr;
        EXPECT_EQ(nadane, k + 1);
        EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }
}
