// A second table of golden payments, worked out by hand before the code was
// run. Rates: pension 9.76 + 9.76, disability 1.50 + 6.50, sickness 2.45,
// accident 1.67, health 9, Labour Fund 2.45, FGŚP 0.10; every amount rounded
// half away from zero to the grosz, the tax base and the amount due to the tax
// office to whole złoty. All rows are computed by the rules from July 2022.
#include "domain/NazwyList.h"
#include "domain/RekordPlac.h"
#include "domain/WartosciFirmy.h"
#include "PlaceTestowe.h"
#include "ZestawTestowy.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

struct ZlotaTabela : UstawieniaPlacTest {};

// Contract of mandate: no sickness insurance (voluntary, not taken), costs
// 20 %, no reduction, no PPK.
TschematPlacowy SchematZlecenie()
{
    TschematPlacowy s = SchematEtat();
    s.spSklaChorob = 0;
    s.spProcPPKzak = s.spProcPPKoso = 0;
    s.spProcKuzysk = 20;
    s.spKosztUzysk = 0;
    s.spOdliPodatk = 0;
    return s;
}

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

// Flag cells: 0 income, 1 gross, 2 social, 3 health, 4 Labour Fund, 5 FGŚP.
struct Wiersz {
    const char* nazwa;
    std::function<TrekordPlac()> buduj;
    double erc, zdrowie, przychod, dochodRound, zaliczka, doUrzedu, netto, firma;
};

TEST_F(ZlotaTabela, WyplatyLiczoneRecznie)
{
    const Wiersz tabela[] = {
        // 7300.00, July 2022, increased costs 300.00, PPK.
        // Employee: 9.76 % = 712.48, 1.5 % = 109.50, 2.45 % = 178.85 -> 1000.83.
        // PPK: employer 1.5 % = 109.50 (income), employee 2 % = 146.00.
        // Health 9 % x (7300 - 1000.83 = 6299.17) = 566.9253 -> 566.93.
        // Income 7300 + 109.50 - 1000.83 = 6408.67; - 300 = 6108.67 -> 6109;
        // 12 % = 733.08 - 300 = 433.08 -> 433.
        // 2021 check: 6299.17 + 109.50 - 300 = 6108.67 -> 6109 x 17 % = 1038.53 -
        // 43.76 = 994.77, no limit.
        // Net 6299.17 - 433 - 566.93 - 146.00 = 5153.24.
        // Employer: 712.48 + 474.50 + 121.91 + 178.85 + 7.30 = 1495.04.
        {"7300 z PPK i kosztami 300",
         [] {
             WartosciFirmy.JestPPK = true;
             TrekordPlac r = Wyplata(tp_Pensja, 7300, 2022, 7, SchematEtat());
             r.WarUzysk = 300;
             return r;
         },
         1000.83, 566.93, 6408.67, 6109, 433.08, 433, 5153.24, 1495.04},
        // 6000.00 with 5 days of sick pay. Deduction for the absence 5 x 6000 / 30
        // = 1000.00 (every base). Sick pay from the employer: (6000 - 13.71 % =
        // 822.60) = 5177.40 / 30 = 172.58 x 80 % = 138.064 -> 138.06 x 5 = 690.30
        // (income, gross, health; no social contributions).
        // Social base 5000.00: 488.00 + 75.00 + 122.50 = 685.50.
        // Health 9 % x (5000 + 690.30 - 685.50 = 5004.80) = 450.432 -> 450.43.
        // Income 5690.30 - 685.50 = 5004.80; - 250 = 4754.80 -> 4755; 12 % =
        // 570.60 - 300 = 270.60 -> 271. 2021 check 4755 x 17 % - 43.76 = 764.59.
        // Net 5004.80 - 271 - 450.43 = 4283.37.
        // Employer: 488.00 + 325.00 + 83.50 + 122.50 + 5.00 = 1024.00.
        {"zwolnienie chorobowe",
         [] {
             TrekordPlac r = Wyplata(tp_Pensja, 6000, 2026, 3, SchematEtat());
             r.DopisanoSkladnik(Skladnik("Nieob", true, me_DniWyn30, 5, {0, 1, 2, 3, 4, 5}));
             r.DopisanoSkladnik(Skladnik("Chor8", false, me_KwotaKlw, 690.30, {0, 1, 3}));
             TdefiAbsSwiadcz d;
             d.NumerSw = 331;
             d.Od_Dnia = QStringLiteral("0303");
             d.Do_Dnia = QStringLiteral("0703");
             d.Dni_Wyp = 5;
             r.DopisanoSwiadcz(d);
             return r;
         },
         685.50, 450.43, 5004.80, 4755, 270.60, 271, 4283.37, 1024.00},
        // 15000.00 in October, the year's income already past 120 000: the rate
        // is typed (32 %); the monthly reduction 300.00 still applies.
        // Employee: 1464.00 + 225.00 + 367.50 = 2056.50.
        // Health 9 % x 12943.50 = 1164.915 -> 1164.92.
        // 12943.50 - 250 = 12693.50 -> 12694; 32 % = 4062.08 - 300 = 3762.08 ->
        // 3762 (the 2021 check keeps 32 %: 4062.08 - 43.76, no limit).
        // Net 12943.50 - 3762 - 1164.92 = 8016.58.
        // Employer: 1464.00 + 975.00 + 250.50 + 367.50 + 15.00 = 3072.00.
        {"drugi próg 32 %",
         [] {
             TrekordPlac r = Wyplata(tp_Pensja, 15000, 2026, 10, SchematEtat());
             r.PrcPodatku = 32;
             return r;
         },
         2056.50, 1164.92, 12943.50, 12694, 3762.08, 3762, 8016.58, 3072.00},
        // The month in which the year's income passes 120 000: the monthly
        // calculation knows nothing of the year, so the clerk types the advance.
        // Income before the month 110 000.00; this month 12943.50 - 250 =
        // 12693.50 -> 12694: 10 000 x 12 % = 1200.00 + 2694 x 32 % = 862.08 =
        // 2062.08 - 300 = 1762.08 -> 1762. Net 12943.50 - 1762 - 1164.92 =
        // 10016.58.
        {"miesiąc przekroczenia progu",
         [] {
             TrekordPlac r = Wyplata(tp_Pensja, 15000, 2026, 9, SchematEtat());
             r.WpisZalTak = true;
             r.ZalPodatku = 1762.08;
             return r;
         },
         2056.50, 1164.92, 12943.50, 12694, 1762.08, 1762, 10016.58, 3072.00},
        // Minimum wage 2026, 4806.00.
        // Employee: 469.0656 -> 469.07, 72.09, 117.747 -> 117.75 = 658.91.
        // Health 9 % x 4147.09 = 373.2381 -> 373.24.
        // 4147.09 - 250 = 3897.09 -> 3897; 12 % = 467.64 - 300 = 167.64 -> 168.
        // 2021 check 3897 x 17 % = 662.49 - 43.76 = 618.73, no limit.
        // Net 4147.09 - 168 - 373.24 = 3605.85.
        // Employer: 469.07 + 312.39 + 80.2602 -> 80.26 + 117.75 + 4.806 -> 4.81
        // = 984.28.
        {"płaca minimalna 2026", [] { return Wyplata(tp_Pensja, 4806, 2026, 1, SchematEtat()); },
         658.91, 373.24, 4147.09, 3897, 167.64, 168, 3605.85, 984.28},
        // Contract of mandate 1200.00: no sickness; below the minimum wage, so no
        // Labour Fund.
        // Employee: 117.12 + 18.00 = 135.12. Health 9 % x 1064.88 = 95.8392 ->
        // 95.84. Costs 20 % x 1064.88 = 212.976 -> 212.98; 851.90 -> 852;
        // 12 % = 102.24 -> 102 (2021 check 17 % = 144.84, no limit).
        // Net 1064.88 - 102 - 95.84 = 867.04.
        // Employer: 117.12 + 78.00 + 20.04 + FGŚP 1.20 = 216.36.
        {"umowa zlecenie 1200",
         [] {
             TschematPlacowy s = SchematZlecenie();
             s.spFunduPracy = 0;
             return Wyplata(tp_Umowna, 1200, 2026, 5, s);
         },
         135.12, 95.84, 1064.88, 852, 102.24, 102, 867.04, 216.36},
        // Flat-rate small contract at the threshold, 200.00, rate 12 %, no costs;
        // the contributions do not reduce the taxed amount.
        // Employee: 19.52 + 3.00 = 22.52. Health 9 % x 177.48 = 15.9732 -> 15.97,
        // never limited. Tax 12 % x 200 = 24.00 -> 24.
        // Net 177.48 - 24 - 15.97 = 137.51.
        // Employer (no Labour Fund below the minimum wage): 19.52 + 13.00 +
        // 3.34 + FGŚP 0.20 = 36.06.
        {"ryczałt 200",
         [] {
             TschematPlacowy s = SchematZlecenie();
             s.spProcKuzysk = 0;
             s.spFunduPracy = 0;
             TrekordPlac r = Wyplata(tp_Umowna, 200, 2026, 5, s);
             r.DoRyczaltu = true;
             return r;
         },
         22.52, 15.97, 200.00, 200, 24.00, 24, 137.51, 36.06},
    };
    for (const Wiersz& w : tabela) {
        SCOPED_TRACE(w.nazwa);
        WartosciFirmy = TwartosciFirmy{};
        TrekordPlac r = w.buduj();
        r.WYLICZ_REKORD(UstawFmwAktual);
        EXPECT_EQ(r.NformatWyp, 2);
        EXPECT_DOUBLE_EQ(r.UbOsobyERC, w.erc);
        EXPECT_DOUBLE_EQ(r.WartoscKCh, w.zdrowie);
        EXPECT_DOUBLE_EQ(r.Przychod, w.przychod);
        EXPECT_DOUBLE_EQ(r.DochodRound, w.dochodRound);
        EXPECT_DOUBLE_EQ(r.ZalPodatku, w.zaliczka);
        EXPECT_DOUBLE_EQ(r.DoUrzedu, w.doUrzedu);
        EXPECT_DOUBLE_EQ(r.DoWyplaty, w.netto);
        EXPECT_DOUBLE_EQ(r.UbezpFirmy, w.firma);
    }
}

// Details of the rows above that the table does not show.
TEST_F(ZlotaTabela, SzczegolyWierszy)
{
    // PPK: the employer's part is income but no contribution base.
    WartosciFirmy.JestPPK = true;
    TrekordPlac p = Wyplata(tp_Pensja, 7300, 2022, 7, SchematEtat());
    p.WarUzysk = 300;
    p.WYLICZ_REKORD(UstawFmwAktual);
    EXPECT_DOUBLE_EQ(p.WarPPKSumFir, 109.50);
    EXPECT_DOUBLE_EQ(p.WarPPKSumPan, 146.00);
    EXPECT_DOUBLE_EQ(p.PodsTeoret, 7409.50);
    EXPECT_DOUBLE_EQ(p.Ubezpiecze[ru_Zdrowo].podstawa, 6299.17);
    EXPECT_DOUBLE_EQ(p.WarUzysk, 300); // the 2021 check works on its own copy

    // Sick pay: the benefit entry is information only; the absence deduction
    // and the sick pay reach their bases.
    WartosciFirmy = TwartosciFirmy{};
    TrekordPlac c = Wyplata(tp_Pensja, 6000, 2026, 3, SchematEtat());
    c.DopisanoSkladnik(Skladnik("Nieob", true, me_DniWyn30, 5, {0, 1, 2, 3, 4, 5}));
    c.DopisanoSkladnik(Skladnik("Chor8", false, me_KwotaKlw, 690.30, {0, 1, 3}));
    c.WYLICZ_REKORD(UstawFmwAktual);
    EXPECT_DOUBLE_EQ(c.Skladniki[1].SKzloty, 1000.00);
    EXPECT_DOUBLE_EQ(c.PodSpolecz, 5000.00);
    EXPECT_DOUBLE_EQ(c.Brutto, 5690.30);
    EXPECT_DOUBLE_EQ(c.Ubezpiecze[ru_FunPra].podstawa, 5000.00);

    // The flat-rate contract at exactly the threshold is the small-contract kind.
    TschematPlacowy s = SchematZlecenie();
    s.spProcKuzysk = 0;
    TrekordPlac f = Wyplata(tp_Umowna, 200, 2026, 5, s);
    f.DoRyczaltu = true;
    f.WYLICZ_REKORD(UstawFmwAktual);
    EXPECT_EQ(f.NumerRyczalt(false), 2);
    f.WarPlacyStaw = 200.01;
    f.WYLICZ_REKORD(UstawFmwAktual);
    EXPECT_EQ(f.NumerRyczalt(false), 0);
}

// Partly exempt income deducts only the contributions that fall on its taxable
// part: the taxable part's share of the social-insurance base, not of income.
TEST_F(ZlotaTabela, CzescZwolnionaSkladkiWedlugPodstawySpolecznej)
{
    struct Przypadek {
        const char* nazwa;
        bool ppk;
        TskladnikPlacy dodatek;
        double przychod, doUrzedu, netto;
    };
    const Przypadek tabela[] = {
        // Under 26, salary 4000.00 exempt; a sickness benefit 1000.00 paid for the
        // insurer is taxable but bears no social contributions (income, gross,
        // health). Social base 4000: 390.40 + 60.00 + 98.00 = 548.40; none of it
        // falls on the benefit: income 1000.00, no costs or reduction (exempt
        // scheme), 12 % = 120.00 -> 120. Health 9 % x (5000 - 548.40 = 4451.60) =
        // 400.644 -> 400.64 (2021 check 4202 x 17 % - 43.76 = 670.58).
        // Net 4451.60 - 120 - 400.64 = 3930.96. Shared by income it would
        // wrongly deduct 548.40 x 1000 / 5000 = 109.68.
        {"zasiłek bez składek", false, Skladnik("Zasil", false, me_KwotaKlw, 1000, {0, 1, 3}), 1000.00, 120,
         3930.96},
        // Under 26 with PPK, salary 4000.00 exempt, bonus 2000.00 taxable (every
        // base). PPK 1.5 % x 6000 = 90.00 (employer, exempt income), 2 % =
        // 120.00 (employee). Contributions 585.60 + 90.00 + 147.00 = 822.60; the
        // bonus bears 2000 / 6000 of them = 274.20 (the employer's PPK is no
        // contribution base). Income 2000 - 274.20 = 1725.80; costs 250 ->
        // 1475.80 -> 1476; 12 % = 177.12 -> 177. Health 9 % x 5177.40 = 465.966 ->
        // 465.97. Net 5177.40 - 177 - 465.97 - 120.00 = 4414.43.
        {"premia opodatkowana z PPK", true, Skladnik("Premi", false, me_KwotaKlw, 2000, {0, 1, 2, 3, 4, 5}),
         1725.80, 177, 4414.43},
    };
    for (const Przypadek& p : tabela) {
        SCOPED_TRACE(p.nazwa);
        WartosciFirmy = TwartosciFirmy{};
        WartosciFirmy.JestPPK = p.ppk;
        TrekordPlac r;
        r.Czysc();
        r.NazwaListy = TnazwyList::UtworzNazwe(2026, 4, QStringLiteral("Płace"));
        r.TypPlacy = tp_Pensja;
        r.WarPlacyStaw = 4000;
        r.ToUlgaXX = true;
        r.WstawSchematPlacy13(SchematEtat(), 1.67);
        if (p.ppk)
            r.WarUzysk = 250;
        r.DopisanoSkladnik(p.dodatek);
        r.WYLICZ_REKORD(UstawFmwAktual);
        EXPECT_DOUBLE_EQ(r.Przychod, p.przychod);
        EXPECT_DOUBLE_EQ(r.DoUrzedu, p.doUrzedu);
        EXPECT_DOUBLE_EQ(r.DoWyplaty, p.netto);
    }
}

// A typed abandoned part below zero never raises the amount due to the tax
// office above the advance.
TEST_F(ZlotaTabela, UjemneZaniechanieNieZwiekszaPodatku)
{
    TrekordPlac r = Wyplata(tp_Pensja, 5000, 2026, 2, SchematEtat());
    r.ZalZaniech = -50;
    r.WYLICZ_REKORD(UstawFmwAktual);
    // 4314.50 - 250 -> 4065 x 12 % = 487.80 - 300 = 187.80 -> 188.
    EXPECT_DOUBLE_EQ(r.ZalPodatku, 187.80);
    EXPECT_DOUBLE_EQ(r.ZalZaniech, 0);
    EXPECT_DOUBLE_EQ(r.DoUrzedu, 188);
    EXPECT_DOUBLE_EQ(r.DoWyplaty, 3738.19);
    // A positive one is kept: 187.80 - 87.80 = 100.
    r.ZalZaniech = 87.80;
    r.WYLICZ_REKORD(UstawFmwAktual);
    EXPECT_DOUBLE_EQ(r.DoUrzedu, 100);
}

// The rules up to 2021 (lists up to December 2021): the 7.75 % part of the
// health contribution comes off the tax, the health contribution is limited to
// the tax, and an exempt person under 26 pays no tax.
TEST_F(ZlotaTabela, ZasadyDo2021)
{
    struct Przypadek {
        const char* nazwa;
        double kwota;
        bool do26;
        double zdrowie, kchZpodatku, zaliczka, doUrzedu, netto;
    };
    const Przypadek tabela[] = {
        // 1000.00: 97.60 + 15.00 + 24.50 = 137.10; health 9 % x 862.90 = 77.661
        // -> 77.66; 7.75 % = 66.87475 -> 66.87. Tax 862.90 - 250 = 612.90 -> 613 x
        // 17 % = 104.21 - 43.76 = 60.45; the health contribution is limited to
        // 60.45 and so is its deductible part: advance 60.45 - 60.45 = 0.
        // Net 862.90 - 60.45 = 802.45.
        {"niska płaca z limitem", 1000, false, 60.45, 60.45, 0, 0, 802.45},
        // 5000.00 under 26, all exempt: the comparison tax 4065 x 17 % - 43.76 =
        // 647.29 leaves the health contribution whole (388.31); its deductible
        // share 7.75 % x 4314.50 = 334.37375 -> 334.37 is recorded, the advance is
        // 0. Net 4314.50 - 388.31 = 3926.19.
        {"zwolnienie do 26 lat", 5000, true, 388.31, 334.37, 0, 0, 3926.19},
    };
    for (const Przypadek& p : tabela) {
        SCOPED_TRACE(p.nazwa);
        TrekordPlac r;
        r.Czysc();
        r.NazwaListy = TnazwyList::UtworzNazwe(2021, 11, QStringLiteral("Płace"));
        r.NformatWyp = FormatWypZero;
        r.TypPlacy = tp_Pensja;
        r.WarPlacyStaw = p.kwota;
        r.ToUlgaXX = p.do26;
        TschematPlacowy s = SchematEtat();
        s.spProcPPKzak = s.spProcPPKoso = 0;
        s.spPrcPodatku = 17;
        s.spOdliPodatk = 43.76;
        r.WstawSchematPlacy13(s, 1.67);
        r.WYLICZ_REKORD(UstawFmwAktual);
        EXPECT_EQ(r.NformatWyp, FormatWypZero);
        EXPECT_DOUBLE_EQ(r.WartoscKCh, p.zdrowie);
        EXPECT_DOUBLE_EQ(r.RstarePP.KchZpodatku, p.kchZpodatku);
        EXPECT_DOUBLE_EQ(r.ZalPodatku, p.zaliczka);
        EXPECT_DOUBLE_EQ(r.DoUrzedu, p.doUrzedu);
        EXPECT_DOUBLE_EQ(r.DoWyplaty, p.netto);
    }
}

} // namespace
