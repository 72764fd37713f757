/*
 * Tests the pay-type letters and their rules, the per-group PIT rows and the split of a payment
 * between transfer and cash. Pay types are read from a single letter and described by fixed-width
 * texts; from a type follow whether it is an employee type, its rate kind and its flat-rate class.
 * TwierszPit keeps its sums in the PitWar array behind named accessors, adds rows with rounding to
 * grosze and picks a cost cell from the parameter amounts. The list of old-format pay lists is
 * global, so its test clears it before and after use.
 */
#include "domain/TypyPlacy.h"
#include "ZestawTestowy.h"

#include <gtest/gtest.h>

namespace {

// Each test sets the parameters it reads on an empty block.
class TypyPlacyTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so every test starts from a default parameter
    // block and sets only what it reads.
    TparametryPlac P;
};

} // namespace

TEST_F(TypyPlacyTest, TypyPlacyZLiter)
{
    // Upper and lower case give the same type.
    EXPECT_EQ(TypPlacyZeZnaku(QStringLiteral("d")), tp_Dniowkowa);
    EXPECT_EQ(TypPlacyZeZnaku(QStringLiteral("I")), tp_InneZrodla);
    // Only a single character is read as a type: two letters, an empty text, a blank or an unknown
    // letter give tp_Nieznana.
    EXPECT_EQ(TypPlacyZeZnaku(QStringLiteral("DG")), tp_Nieznana);
    EXPECT_EQ(TypPlacyZeZnaku(QString()), tp_Nieznana);
    EXPECT_EQ(TypPlacyZeZnaku(QStringLiteral(" ")), tp_Nieznana);
    EXPECT_EQ(TypPlacyZeZnaku(QStringLiteral("x")), tp_Nieznana);
    // Letters outside ASCII are raised in full: a dotless i is an I, a Polish
    // letter names no type.
    EXPECT_EQ(TypPlacyZeZnaku(u"\u0131"), tp_InneZrodla);
    EXPECT_EQ(TypPlacyZeZnaku(u"\u0105"), tp_Nieznana);
    EXPECT_EQ(TypPlacyZeZnaku(u"\u00df"), tp_Nieznana);
    for (int i = 0; i < LiczbaTypowPlacy; ++i) {
        const auto t = static_cast<TtypPlacy>(i);
        // Every type's letter reads back to the same type; the descriptions are 42 characters
        // wide, tp_KontraMen's 41.
        EXPECT_EQ(TypPlacyZeZnaku(QString(ZnakTypuPlacy(t))), t);
        EXPECT_EQ(OpisTypuPlacy(t).size(), t == tp_KontraMen ? 41 : 42);
    }
    EXPECT_EQ(ZnakTypuPlacy(tp_Nieznana), QChar(u' '));
    EXPECT_EQ(PodgrupaPitTypuPlacy(tp_Pensja), pp_Wynagrodz);
    EXPECT_EQ(PodgrupaPitTypuPlacy(tp_RozneDzial), pp_Rdzialaln);
    EXPECT_EQ(PodgrupaPitTypuPlacy(tp_Nieznana), pp_SumaGrup);
    EXPECT_EQ(NazwaPodgrupyPit(pp_Autorskie), QStringLiteral("Prawa autorskie i inne prawa"));
    EXPECT_TRUE(SprawdzTabliceTypowPlac());
    // Neither the table check nor any call above showed a message.
    EXPECT_TRUE(Skrypt().pokazane.empty());
}

TEST_F(TypyPlacyTest, RodzajeTypow)
{
    // Table: type, employee, other payment, rate kind, flat-rate class.
    struct W { TtypPlacy t; bool prac; bool inna; int stawka; bool rycz; };
    const W tab[] = {
        {tp_Dniowkowa, true, false, 1, false}, {tp_Godzinowa, true, false, 1, false},
        {tp_Pensja, true, false, 2, false},    {tp_Umowna, false, true, 0, true},
        {tp_KontraMen, false, true, 0, true},  {tp_InneZrodla, false, true, 0, true},
        {tp_Nieznana, false, false, 0, false},
    };
    for (const W& w : tab) {
        bool musi, male, nierez;
        EXPECT_EQ(TypPlacyPracowniczy(w.t), w.prac) << int(w.t);
        EXPECT_EQ(TypPlacyInnaWyplata(w.t), w.inna) << int(w.t);
        EXPECT_EQ(RodzajStawkiTypu(w.t), w.stawka) << int(w.t);
        EXPECT_EQ(KlasaRyczaltuTypu(w.t, musi, male, nierez), w.rycz) << int(w.t);
    }
    // "g" gives the same rate kind, 1, as tp_Godzinowa in the table.
    EXPECT_EQ(RodzajStawkiZeZnaku(QStringLiteral("g")), 1);
    EXPECT_TRUE(TypPlacyZUrlopem(tp_Godzinowa));
    EXPECT_FALSE(TypPlacyZUrlopem(tp_Pensja));
}

TEST_F(TypyPlacyTest, NumerRyczaltu)
{
    P.PrgRyczalt = 200.00;
    // Up to and including PrgRyczalt the contract gets class 2; one grosz above it gets 0.
    EXPECT_EQ(NumerRyczaltuTypu(tp_Umowna, false, 200.00, P), 2);
    EXPECT_EQ(NumerRyczaltuTypu(tp_Umowna, false, 200.01, P), 0);
    // With true the contract gets class 3 whatever the amount; tp_NaleznZagr gets 3 even with
    // false, tp_Zdywidenda 1, and a type outside these classes gets 0.
    EXPECT_EQ(NumerRyczaltuTypu(tp_Umowna, true, 5000.00, P), 3);
    EXPECT_EQ(NumerRyczaltuTypu(tp_NaleznZagr, false, 5000.00, P), 3);
    EXPECT_EQ(NumerRyczaltuTypu(tp_Zdywidenda, false, 5000.00, P), 1);
    EXPECT_EQ(NumerRyczaltuTypu(tp_KontraMen, false, 100.00, P), 0);
    EXPECT_EQ(NumerRyczaltuTypu(tp_Pensja, true, 100.00, P), 0);
}

TEST_F(TypyPlacyTest, OpisTypowPlac)
{
    const QString z = OpisTypowPlac(true);
    const QStringList linie = z.split(QStringLiteral("\r\n"));
    // Lines are split on CRLF: 11 type lines and 7 lines of notes with true; with false the text
    // ends with a different note and has 20 lines.
    ASSERT_EQ(linie.size(), 11 + 7);
    EXPECT_EQ(linie.first(), QStringLiteral("Dstawka wynagrodzenia na Dzień        (1)  "));
    EXPECT_EQ(linie[10], QStringLiteral("IInne - trafi na PIT do  \"Inne ...\"   (3)  "));
    EXPECT_EQ(linie.last(), QStringLiteral("    .     \"n\" – tylko wypłaty NIE rezydentów  "));
    const QString bez = OpisTypowPlac(false);
    EXPECT_TRUE(bez.endsWith(QStringLiteral("    \"Wypłata opodatkowana ryczałtowo ...\"     ")));
    EXPECT_EQ(bez.split(QStringLiteral("\r\n")).size(), 20);
}

TEST_F(TypyPlacyTest, WierszePitSumowane)
{
    TwierszPit a;
    EXPECT_EQ(a.PitPPodczyt, pp_SumaGrup);
    EXPECT_FALSE(a.niePusty());

    TwierszPit b;
    b.PitPPodczyt = pp_Wynagrodz;
    b.PitRMlisty = 24291;
    b.PitToUlgaXX = true;
    // The named accessors return references into PitWar: the income is cell 6, and cost cell 7 is
    // cell 19.
    b.PitPrzychDP() = 4000.005;
    b.PitKosztUzy() = 250;
    b.PitDoUrzedu() = 123.4;
    b.PitNumerKu(7) = 1.5;
    EXPECT_EQ(b.PitWar[19], 1.5);
    EXPECT_EQ(b.PitWar[6], 4000.005);

    TwierszPit c;
    c.PitPPodczyt = pp_Wynagrodz;
    c.PitRMlisty = 24292;
    c.PitToPraEme = true;
    c.PitPrzychDP() = 1000.00;
    c.PitKosztUzy() = 250;

    a.dodaj(b, false);
    // Adding sums the amounts, takes the list number of the later row and keeps each flag set in
    // either row.
    a.dodaj(c, true);
    // 4000.005 + 1000.00 = 5000.005 -> 5000.01 (half away from zero).
    EXPECT_DOUBLE_EQ(a.PitPrzychDP(), 5000.01);
    EXPECT_DOUBLE_EQ(a.PitKosztUzy(), 500.00);
    EXPECT_DOUBLE_EQ(a.PitDoUrzedu(), 123.40);
    EXPECT_EQ(a.PitPPodczyt, pp_Wynagrodz);
    EXPECT_EQ(a.PitRMlisty, 24292);
    EXPECT_TRUE(a.PitToUlgaXX);
    EXPECT_TRUE(a.PitToPraEme);
    EXPECT_FALSE(a.PitToZlece8);
    EXPECT_TRUE(a.niePusty());
    EXPECT_TRUE(a.podatkiOk());
    EXPECT_TRUE(a.KoUzyskOK());
    EXPECT_FALSE(a.SpecjalOk());
    a.PitKosztUzy() = 5000.02;
    // A cost of 5000.02 above the income of 5000.01 fails KoUzyskOK.
    EXPECT_FALSE(a.KoUzyskOK());

    TgrupyPit grupy;
    grupy[pp_Wynagrodz].dodaj(b, true);
    // A single row added with true is rounded too: 4000.005 becomes 4000.01.
    EXPECT_DOUBLE_EQ(grupy[pp_Wynagrodz].PitPrzychDP(), 4000.01);
    EXPECT_FALSE(grupy[pp_UmowyRozn].niePusty());

    a.zeruj();
    // zeruj brings back the default group and an empty row.
    EXPECT_EQ(a.PitPPodczyt, pp_SumaGrup);
    EXPECT_FALSE(a.niePusty());
}

TEST_F(TypyPlacyTest, KwadratKosztow)
{
    P.KosztUzys1 = 250.00;
    P.KosztUzys2 = 300.00;
    TwierszPit w;
    // With 20 as the second argument no cost cell is filled.
    w.KwadratKu(0, 20, 500, P);
    EXPECT_EQ(w.DajKwadrKu(), 0);
    // 500.05 matches 2 x 250 within 0.1, so it goes to cell 2.
    w.KwadratKu(0, 0, 500.05, P); // 2 x 250 within 0.1
    EXPECT_DOUBLE_EQ(w.PitNumerKu(2), 500.05);
    EXPECT_EQ(w.DajKwadrKu(), 2);
    w.KwadratKu(0, 0, 250.00, P);
    // 250 would match cell 1, but the reported cell stays 2, since cell 2 is checked first.
    EXPECT_EQ(w.DajKwadrKu(), 2); // cell 2 comes before cell 1
    w.KwadratKu(0, 0, 600.00, P);
    // 600 = 2 x 300 gives cell 4; 300 alone lands in cell 3.
    EXPECT_EQ(w.DajKwadrKu(), 4);
    w.KwadratKu(0, 0, 300.00, P);
    EXPECT_DOUBLE_EQ(w.PitNumerKu(3), 300.00);
    TwierszPit v;
    v.KwadratKu(0, 0, 777, P);
    // 777 matches no multiple of either cost, so the row stays empty.
    EXPECT_FALSE(v.niePusty());
}

TEST_F(TypyPlacyTest, PodzialWyplaty)
{
    // netto, percent, transfer in -> percent, transfer out, mode.
    struct W { double netto, prc, prz, prcWy, przWy; TwyplataGP gp; };
    const W tab[] = {
        {1000.00, 33.333, 0, 33.33, 333.30, gp_podzial},   // 1000 x 33.33 % = 333.30
        {1000.00, 150, 0, 100, 1000.00, gp_przelew},
        {1000.00, 0, 1200, 0, 1000.00, gp_przelew},
        // Nothing to pay: no amount, the chosen share kept.
        {0, 50, 300, 50, 0, gp_gotowka},
        {0, 100, 0, 100, 0, gp_gotowka},
        {-120.50, 100, 0, 100, 0, gp_gotowka},
        {0, 150, 0, 100, 0, gp_gotowka},
        {0, 0, 300, 0, 0, gp_gotowka},
        {1000.00, 0, -5, 0, 0, gp_gotowka},
        {1000.00, 0, 250.004, 0, 250.00, gp_podzial},
        {1000.00, 10, 900, 10, 100.00, gp_podzial},          // the percent wins over the amount
        {2345.67, 12.5, 0, 12.5, 293.21, gp_podzial},        // 293.20875 -> 293.21
        {1000.00, -3, 0, 0, 0, gp_gotowka},
    };
    for (const W& w : tab) {
        double prc = w.prc, prz = w.prz;
        EXPECT_EQ(PodzialWyplaty(prc, prz, w.netto), w.gp) << w.netto << " " << w.prc << " " << w.prz;
        EXPECT_DOUBLE_EQ(prc, w.prcWy);
        EXPECT_DOUBLE_EQ(prz, w.przWy);
    }
    // The typical set's 100 % on a payment without its rate yet: once the
    // net is 3 056,96, all of it goes by transfer.
    double prc = 100, prz = 0;
    EXPECT_EQ(PodzialWyplaty(prc, prz, 0), gp_gotowka);
    // Once the net is known, 100 % becomes a transfer of the whole 3056.96, written back into the
    // amount.
    EXPECT_EQ(PodzialWyplaty(prc, prz, 3056.96), gp_przelew);
    EXPECT_DOUBLE_EQ(prc, 100);
    EXPECT_DOUBLE_EQ(prz, 3056.96);
    EXPECT_EQ(TekstSposobuWyplaty(gp_podzial), QStringLiteral("2"));
    EXPECT_EQ(SposobWyplatyZTekstu(QStringLiteral("1")), gp_przelew);
    // An unknown or empty text reads as cash.
    EXPECT_EQ(SposobWyplatyZTekstu(QStringLiteral("7")), gp_gotowka);
    EXPECT_EQ(SposobWyplatyZTekstu(QString()), gp_gotowka);
}

TEST_F(TypyPlacyTest, PodpowiedziKwot)
{
    // The cases give a year, a month and the day of the check; a date in the same year passes, as
    // do 15 January for December of the year before and for November of 2030, while 1 February for
    // that December, a date two years on and a date before the given year do not.
    EXPECT_TRUE(PodpowiedziKwotAktualne(2025, 1, QDate(2025, 1, 15)));
    // No last year: the current year's rule alone decides.
    EXPECT_TRUE(PodpowiedziKwotAktualne(2025, 2, QDate(2025, 1, 15)));
    EXPECT_TRUE(PodpowiedziKwotAktualne(2025, 2, QDate(2025, 6, 1)));
    EXPECT_TRUE(PodpowiedziKwotAktualne(2031, 7, QDate(2031, 3, 2)));
    EXPECT_TRUE(PodpowiedziKwotAktualne(2024, 12, QDate(2025, 1, 15)));
    EXPECT_FALSE(PodpowiedziKwotAktualne(2024, 12, QDate(2025, 2, 1)));
    EXPECT_TRUE(PodpowiedziKwotAktualne(2030, 11, QDate(2031, 1, 15)));
    EXPECT_FALSE(PodpowiedziKwotAktualne(2029, 12, QDate(2031, 1, 15)));
    EXPECT_FALSE(PodpowiedziKwotAktualne(2032, 1, QDate(2031, 12, 20)));

    P.KosztUzys1 = 250.00;
    P.KosztUzys2 = 300.00;
    P.SchematyPlacowe[1].spKosztUzysk = 250.00; // repeated, left out
    P.SchematyPlacowe[3].spKosztUzysk = 111.115;
    // Each distinct cost once, in order, separated by CRLF; 111.115 is rounded to 111.12 and
    // written with a decimal comma.
    EXPECT_EQ(WykazKosztowUzyskania(P), QStringLiteral("250\r\n300\r\n111,12"));

    P.Odliczenia = 300.00;
    P.SchematyPlacowe[5].spOdliPodatk = 50.00;
    // With Odliczenia 300 the list gives 300, 600, 150 and 100, then the scheme's 50.
    EXPECT_EQ(WykazOdliczenPodatku(P), QStringLiteral("300\r\n600\r\n150\r\n100\r\n50"));
}

TEST_F(TypyPlacyTest, ListyStaregoFormatu)
{
    // The list is global, so it is cleared before the checks.
    WyczyscListyStaregoFormatu();
    EXPECT_FALSE(ListaStaregoFormatu(QStringLiteral("L2024_01_Płace")));
    DodajListeStaregoFormatu(QStringLiteral("L2024_01_Płace"));
    // Names are compared without case, Polish letters included.
    EXPECT_TRUE(ListaStaregoFormatu(QStringLiteral("l2024_01_PŁACE")));
    WyczyscListyStaregoFormatu();
    EXPECT_FALSE(ListaStaregoFormatu(QStringLiteral("L2024_01_Płace")));
}
