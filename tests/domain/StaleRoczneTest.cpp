// The law's yearly amounts read by year: the firm's own value of a year, else
// the law's row, else the nearest year that holds one; the Labour Fund's
// threshold from the firm's minimum wage of the period's year; what a year
// lacks. Law rows: minimum wage 4666,00 (2025), 4806,00 (2026); forecast wage
// 8673,00 and 9420,00; 30-fold 260 190,00 and 282 600,00; 60 % 5203,80 and
// 5652,00.
#include "domain/FunduszPracy.h"
#include "domain/NazwyList.h"
#include "domain/ParametryPlac.h"
#include "domain/RekordPlac.h"
#include "domain/StaleRoczne.h"
#include "framework/core/Zaokraglanie.h"
#include "PlaceTestowe.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace {

using TwpisStalej = std::tuple<TstalaRoku, int, double>;

TstaleRoczne StaleWpisane(std::initializer_list<TwpisStalej> wpisy)
{
    TstaleRoczne w;
    for (const auto& [s, rok, wartosc] : wpisy)
        UstawWlasnaStala(w, s, rok, wartosc);
    return w;
}

constexpr TstalaRoku kPlaca = TstalaRoku::MiniWynagr;
constexpr TstalaRoku kPrognoza = TstalaRoku::PrognozaSW;
constexpr TstalaRoku k60 = TstalaRoku::PodUspWych;
constexpr TstalaRoku k30 = TstalaRoku::SredWyn30k;

// What a year takes and where from; its January and December periods read
// the same value.
TEST(StaleRoczne, WartoscRokuIOkresowZRokuWlasnegoUstawyLubPrzeniesiona)
{
    struct Tprzypadek {
        const char* nazwa;
        std::vector<TwpisStalej> wpisane;
        TstalaRoku s;
        int rok;
        double wartosc;
        int zRoku;
        bool wlasna, znana;
    };
    const Tprzypadek przypadki[] = {
        {"rok ustawy 2026", {}, kPlaca, 2026, 4806.00, 2026, false, true},
        {"rok ustawy 2025", {}, kPlaca, 2025, 4666.00, 2025, false, true},
        {"30-krotność 2025", {}, TstalaRoku::SredWyn30k, 2025, 260190.00, 2025, false, true},
        {"60 % 2025", {}, TstalaRoku::PodUspWych, 2025, 5203.80, 2025, false, true},
        // The firm's 2027 value is 2027's and no earlier year's.
        {"wpisana na 2027", {{kPlaca, 2027, 5000.00}}, kPlaca, 2027, 5000.00, 2027, true, true},
        {"2026 przy wpisanej na 2027", {{kPlaca, 2027, 5000.00}}, kPlaca, 2026, 4806.00, 2026, false, true},
        // Another amount typed for 2027 leaves the minimum wage carried.
        {"2027 z innym wpisem", {{TstalaRoku::PrognozaSW, 2027, 9900.00}}, kPlaca, 2027, 4806.00, 2026, false, false},
        // After every row: the latest earlier year that holds one.
        {"2028 po wpisanej na 2027", {{kPlaca, 2027, 5000.00}}, kPlaca, 2028, 5000.00, 2027, true, false},
        {"2027 bez wpisu", {}, kPlaca, 2027, 4806.00, 2026, false, false},
        {"60 % 2027 bez wpisu", {}, TstalaRoku::PodUspWych, 2027, 5652.00, 2026, false, false},
        // The firm's own value of a law year replaces the row and carries on.
        {"wpisana na 2026", {{kPlaca, 2026, 4900.00}}, kPlaca, 2026, 4900.00, 2026, true, true},
        {"2027 po wpisanej na 2026", {{kPlaca, 2026, 4900.00}}, kPlaca, 2027, 4900.00, 2026, true, false},
        // A law row later than the firm's own year wins for the years after it.
        {"2027 po wpisanej na 2025", {{kPlaca, 2025, 4700.00}}, kPlaca, 2027, 4806.00, 2026, false, false},
        // Before every row: the first year that holds one.
        {"2020 bez wpisu", {}, kPlaca, 2020, 4666.00, 2025, false, false},
        {"2020 przy wpisanej na 2023", {{kPlaca, 2023, 3600.00}}, kPlaca, 2020, 3600.00, 2023, true, false},
        {"2024 po wpisanej na 2023", {{kPlaca, 2023, 3600.00}}, kPlaca, 2024, 3600.00, 2023, true, false},
        // The 60 % follows a forecast typed for its year: 60 % of 9 500,00 =
        // 5 700,00; of 9 420,01, 5 652,006 to the grosz 5 652,01; a 60 % typed wins.
        {"60 % z prognozy na 2027", {{kPrognoza, 2027, 9500.00}}, k60, 2027, 5700.00, 2027, true, true},
        {"60 % z prognozy, zaokrąglone", {{kPrognoza, 2027, 9420.01}}, k60, 2027, 5652.01, 2027, true, true},
        {"60 % wpisany przy prognozie", {{kPrognoza, 2027, 9500.00}, {k60, 2027, 5800.00}}, k60, 2027, 5800.00, 2027,
         true, true},
        {"60 % z prognozy roku ustawy", {{kPrognoza, 2026, 9500.00}}, k60, 2026, 5700.00, 2026, true, true},
        {"60 % 2026 przy prognozie na 2027", {{kPrognoza, 2027, 9500.00}}, k60, 2026, 5652.00, 2026, false, true},
        {"60 % 2028 po prognozie na 2027", {{kPrognoza, 2027, 9500.00}}, k60, 2028, 5700.00, 2027, true, false},
        {"60 % 2027 po prognozie na 2026", {{kPrognoza, 2026, 9500.00}}, k60, 2027, 5700.00, 2026, true, false},
        // So does the 30-fold limit: 30 × 9 500,00 = 285 000,00; 30 × 9 420,01 = 282 600,30.
        {"30-krotność z prognozy na 2027", {{kPrognoza, 2027, 9500.00}}, k30, 2027, 285000.00, 2027, true, true},
        {"30-krotność z prognozy, grosze", {{kPrognoza, 2027, 9420.01}}, k30, 2027, 282600.30, 2027, true, true},
        {"30-krotność wpisana przy prognozie", {{kPrognoza, 2027, 9500.00}, {k30, 2027, 290000.00}}, k30, 2027,
         290000.00, 2027, true, true},
        {"30-krotność 2026 przy prognozie na 2027", {{kPrognoza, 2027, 9500.00}}, k30, 2026, 282600.00, 2026, false,
         true},
        {"30-krotność 2028 po prognozie na 2027", {{kPrognoza, 2027, 9500.00}}, k30, 2028, 285000.00, 2027, true,
         false},
    };
    for (const Tprzypadek& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        TstaleRoczne w;
        for (const auto& [s, rok, wartosc] : c.wpisane)
            UstawWlasnaStala(w, s, rok, wartosc);
        const TstalaZrodlo z = StalaRoku(w, c.s, c.rok);
        EXPECT_DOUBLE_EQ(z.wartosc, c.wartosc);
        EXPECT_EQ(z.rok, c.zRoku);
        EXPECT_EQ(z.wlasna, c.wlasna);
        EXPECT_EQ(z.znana, c.znana);
        EXPECT_EQ(z.zPrognozy, (c.s == k60 || c.s == k30) && z.wlasna && WlasnaStala(w, c.s, z.rok) == 0);
        EXPECT_DOUBLE_EQ(StalaOkresu(w, c.s, IndeksMiesiaca(c.rok, 1)), c.wartosc);
        EXPECT_DOUBLE_EQ(StalaOkresu(w, c.s, IndeksMiesiaca(c.rok, 12)), c.wartosc);
    }

    // The period's year decides, not the nearest period: December 2026 and
    // January 2027 around a value typed for 2027.
    const TstaleRoczne w = StaleWpisane({{kPlaca, 2027, 5000.00}});
    EXPECT_DOUBLE_EQ(StalaOkresu(w, kPlaca, IndeksMiesiaca(2026, 12)), 4806.00);
    EXPECT_DOUBLE_EQ(StalaOkresu(w, kPlaca, IndeksMiesiaca(2027, 1)), 5000.00);

    // A value cleared is no longer the year's; the year left empty goes.
    TstaleRoczne c = StaleWpisane({{kPlaca, 2027, 5000.00}, {TstalaRoku::PrognozaSW, 2027, 9900.00}});
    UstawWlasnaStala(c, kPlaca, 2027, 0);
    EXPECT_DOUBLE_EQ(StalaRoku(c, kPlaca, 2027).wartosc, 4806.00);
    EXPECT_DOUBLE_EQ(WlasnaStala(c, TstalaRoku::PrognozaSW, 2027), 9900.00);
    UstawWlasnaStala(c, TstalaRoku::PrognozaSW, 2027, 0);
    EXPECT_TRUE(c.empty());
    EXPECT_EQ(KluczStalejRoku(TstalaRoku::SredWyn30k, 2027), QStringLiteral("2027SredWyn30k"));
}

// The Labour Fund is due from a month's base of the period's minimum wage:
// the firm's own for the year, else the law's (carried past its last row).
TEST(StaleRoczne, ProgFunduszuPracyZPlacyMinimalnejRokuOkresu)
{
    const TstaleRoczne wpisana = StaleWpisane({{kPlaca, 2027, 5000.00}});
    struct Tprzypadek {
        const char* nazwa;
        const TstaleRoczne& stale;
        int rok, msc;
        double podstawa;
        double prog;
        bool nalezny;
    };
    const TstaleRoczne brak;
    const Tprzypadek przypadki[] = {
        {"styczeń 2027, 5000 wpisane, 4900", wpisana, 2027, 1, 4900.00, 5000.00, false},
        {"styczeń 2027, 5000 wpisane, grosz mniej", wpisana, 2027, 1, 4999.99, 5000.00, false},
        {"styczeń 2027, 5000 wpisane, 5000", wpisana, 2027, 1, 5000.00, 5000.00, true},
        {"styczeń 2027, nic nie wpisane, 4900", brak, 2027, 1, 4900.00, 4806.00, true},
        {"styczeń 2027, nic nie wpisane, grosz mniej", brak, 2027, 1, 4805.99, 4806.00, false},
        {"grudzień 2026, 5000 na 2027, 4900", wpisana, 2026, 12, 4900.00, 4806.00, true},
        {"grudzień 2026, 5000 na 2027, grosz mniej", wpisana, 2026, 12, 4805.99, 4806.00, false},
    };
    for (const Tprzypadek& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        const int rm = IndeksMiesiaca(c.rok, c.msc);
        double prog = 0;
        EXPECT_TRUE(ProgFunduszuPracyOkresu(c.stale, rm, prog));
        EXPECT_DOUBLE_EQ(prog, c.prog);
        EXPECT_EQ(FunduszPracyNalezny(c.stale, rm, c.podstawa), c.nalezny);
    }
}

// A value the firm's map holds that rounds to 0,00 (or is no number) is none,
// whoever put it there: the year takes what it would with nothing typed, the
// law's row of its year or the year carried (2027: 2026's 4 806,00, the
// Labour Fund threshold 100 % of it), and no later year carries it. 0,005
// rounds to 0,01: a value.
TEST(StaleRoczne, KwotaZaokraglonaDoZeraLubNieLiczbaNieJestWartosciaRoku)
{
    struct Tprzypadek {
        const char* nazwa;
        TstalaRoku s;
        int rokWpisu;
        double wpisana;
        int rok;
        double wartosc;
        int zRoku;
        bool wlasna, znana;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Tprzypadek przypadki[] = {
        {"0,001 na 2027", kPlaca, 2027, 0.001, 2027, 4806.00, 2026, false, false},
        {"1e-320 na 2027", kPlaca, 2027, 1e-320, 2027, 4806.00, 2026, false, false},
        {"0,004 na 2027", kPlaca, 2027, 0.004, 2027, 4806.00, 2026, false, false},
        {"-0,001 na 2027", kPlaca, 2027, -0.001, 2027, 4806.00, 2026, false, false},
        {"nan na 2027", kPlaca, 2027, nan, 2027, 4806.00, 2026, false, false},
        {"inf na 2027", kPlaca, 2027, inf, 2027, 4806.00, 2026, false, false},
        {"0,005 na 2027", kPlaca, 2027, 0.005, 2027, 0.005, 2027, true, true},
        {"0,001 na rok ustawy 2026", kPlaca, 2026, 0.001, 2026, 4806.00, 2026, false, true},
        {"2028 po 0,001 na 2027", kPlaca, 2027, 0.001, 2028, 4806.00, 2026, false, false},
        // A forecast of 0,001 gives no 30-fold limit nor 60 % of itself.
        {"30-krotność przy prognozie 0,001", kPrognoza, 2027, 0.001, 0, 0, 0, false, false},
    };
    for (const Tprzypadek& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        TstaleRoczne w;
        w[c.rokWpisu][static_cast<size_t>(c.s)] = c.wpisana;
        if (c.rok == 0) {
            const TstalaZrodlo z = StalaRoku(w, k30, 2027);
            EXPECT_DOUBLE_EQ(z.wartosc, 282600.00);
            EXPECT_EQ(z.rok, 2026);
            EXPECT_FALSE(z.zPrognozy);
            EXPECT_DOUBLE_EQ(StalaOkresu(w, k60, IndeksMiesiaca(2027, 1)), 5652.00);
            EXPECT_EQ(WlasnaStala(w, kPrognoza, 2027), 0);
            continue;
        }
        const TstalaZrodlo z = StalaRoku(w, c.s, c.rok);
        EXPECT_DOUBLE_EQ(z.wartosc, c.wartosc);
        EXPECT_EQ(z.rok, c.zRoku);
        EXPECT_EQ(z.wlasna, c.wlasna);
        EXPECT_EQ(z.znana, c.znana);
        const int styczen = IndeksMiesiaca(c.rok, 1);
        EXPECT_DOUBLE_EQ(StalaOkresu(w, c.s, styczen), c.wartosc);
        double prog = 0;
        ASSERT_TRUE(ProgFunduszuPracyOkresu(w, styczen, prog));
        EXPECT_DOUBLE_EQ(ZaokraglijDo2D(prog), ZaokraglijDo2D(c.wartosc));
        EXPECT_EQ(FunduszPracyNalezny(w, styczen, 1000.00), c.wlasna) << "1 000,00 against the threshold";
        EXPECT_EQ(WlasnaStala(w, c.s, c.rokWpisu), c.wlasna ? c.wpisana : 0.0);
        // Typed, it is no value either: nothing is kept for the year.
        TstaleRoczne wpisane;
        UstawWlasnaStala(wpisane, c.s, c.rokWpisu, c.wpisana);
        EXPECT_EQ(wpisane.empty(), !c.wlasna);
    }
}

struct StaleRoczneWyplaty : UstawieniaPlacTest {};

// A part-timer's 4 900,00 on the January 2027 list. The Labour Fund 2,45 %
// x 4 900,00 = 120,05 when the threshold is the law's 4 806,00 carried from
// 2026; none under the firm's own 5 000,00 for 2027. Beside it the payer's
// pension 478,24, disability 318,50, accident 1,67 % = 81,83 and FGŚP
// 0,10 % = 4,90: 883,47.
TEST_F(StaleRoczneWyplaty, FunduszPracyWyplatyWedlugPlacyMinimalnejFirmy)
{
    struct Tprzypadek {
        const char* nazwa;
        TstaleRoczne stale;
        double fp;
    };
    const Tprzypadek przypadki[] = {
        {"5000 wpisane na 2027", StaleWpisane({{kPlaca, 2027, 5000.00}}), 0.00},
        {"nic nie wpisane", {}, 120.05},
        // A value typed for another year leaves January 2027 at the law's.
        {"5000 wpisane na 2028", StaleWpisane({{kPlaca, 2028, 5000.00}}), 120.05},
    };
    const int rm = IndeksMiesiaca(2027, 1);
    for (const Tprzypadek& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        P.StaleRoczne = c.stale;
        TrekordPlac r;
        r.Czysc();
        r.Godnosc.IDosoby = 1;
        r.NazwaListy = TnazwyList::UtworzNazwe(2027, 1, QStringLiteral("Płace"));
        r.TypPlacy = tp_Pensja;
        r.WarPlacyStaw = 4900;
        r.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
        r.WYLICZ_REKORD(UstawFmwAktual, P, firmaPPK);
        ASSERT_EQ(r.RokMiesLis(), rm);
        const TopisUbezp& fp = r.Ubezpiecze[ru_FunPra];
        EXPECT_DOUBLE_EQ(fp.WarFirmy, c.fp);
        EXPECT_DOUBLE_EQ(fp.WarRazem, c.fp);
        EXPECT_DOUBLE_EQ(r.Ubezpiecze[ru_FunGwS].WarFirmy, 4.90);
        EXPECT_DOUBLE_EQ(r.UbZaklaERW, 878.57);
        EXPECT_DOUBLE_EQ(r.UbezpFirmy, ZaokraglijDo2D(883.47 + c.fp));
        // The person's month settles it alike, with the same values.
        TrekordKadr k;
        k.Godnosc.IDosoby = 1;
        EXPECT_DOUBLE_EQ(FunduszPracyOsoby({r}, k, rm, P.StaleRoczne), c.fp);
        TfunduszPracyMiesiecy miesiace(P.StaleRoczne);
        miesiace.Dodaj(r, k, rm, 1);
        TrekordPlac rozliczona = r;
        miesiace.Rozlicz(rozliczona);
        EXPECT_DOUBLE_EQ(rozliczona.Ubezpiecze[ru_FunPra].WarFirmy, c.fp);
        EXPECT_DOUBLE_EQ(rozliczona.UbezpFirmy, ZaokraglijDo2D(883.47 + c.fp));
    }
}

// What a year takes from an earlier one is named: with the firm's brackets up
// to 2026, 2027 takes the four amounts and the brackets from 2026; 2026 holds
// them all; each typed for 2027 leaves the list.
TEST(StaleRoczne, BrakiRokuNazywajaWartosciZInnegoRoku)
{
    TparametryPlac p = DomyslneParametryPlac();
    ASSERT_FALSE(p.ProgiPodatku.empty());
    ASSERT_EQ(p.ProgiPodatku.rbegin()->first, 2026);
    EXPECT_TRUE(BrakiRoku(p, 2026).empty());
    EXPECT_EQ(RokProgowDla(p, 2027), 2026);

    const double z2026[LiczbaStalychRoku] = {4806.00, 9420.00, 282600.00, 5652.00};
    std::vector<TbrakRoku> braki = BrakiRoku(p, 2027);
    ASSERT_EQ(braki.size(), 5u);
    for (int i = 0; i < LiczbaStalychRoku; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(braki[static_cast<size_t>(i)].nazwa, NazwaStalej(WszystkieStaleRoku[i]));
        EXPECT_EQ(braki[static_cast<size_t>(i)].zRoku, 2026);
        EXPECT_DOUBLE_EQ(braki[static_cast<size_t>(i)].wartosc, z2026[i]);
        EXPECT_FALSE(braki[static_cast<size_t>(i)].progi);
    }
    EXPECT_EQ(braki[4].nazwa, QStringLiteral("Progi podatku"));
    EXPECT_EQ(braki[4].zRoku, 2026);
    EXPECT_TRUE(braki[4].progi);

    // Typed one by one for 2027 (the 60 % before the forecast, which would
    // give it too): each leaves the list, the rest stay.
    const std::pair<TstalaRoku, double> na2027[LiczbaStalychRoku] = {
        {kPlaca, 5000.00}, {TstalaRoku::SredWyn30k, 297000.00}, {k60, 5940.00}, {kPrognoza, 9900.00}};
    for (int i = 0; i < LiczbaStalychRoku; ++i) {
        const auto [s, wartosc] = na2027[i];
        UstawWlasnaStala(p.StaleRoczne, s, 2027, wartosc);
        braki = BrakiRoku(p, 2027);
        ASSERT_EQ(braki.size(), static_cast<size_t>(LiczbaStalychRoku - i)) << i;
        for (const TbrakRoku& b : braki)
            EXPECT_NE(b.nazwa, NazwaStalej(s)) << i;
    }
    EXPECT_TRUE(braki.front().progi);
    p.ProgiPodatku[2027] = p.ProgiPodatku.at(2026);
    EXPECT_TRUE(BrakiRoku(p, 2027).empty());
    // 2028 then takes all of them from 2027, the firm's own.
    braki = BrakiRoku(p, 2028);
    ASSERT_EQ(braki.size(), 5u);
    EXPECT_DOUBLE_EQ(braki[0].wartosc, 5000.00);
    for (const TbrakRoku& b : braki)
        EXPECT_EQ(b.zRoku, 2027);

    // A forecast typed for 2027 gives the year its 30-fold limit and 60 % as
    // well: none of the three is named.
    TparametryPlac q = DomyslneParametryPlac();
    UstawWlasnaStala(q.StaleRoczne, kPrognoza, 2027, 9500.00);
    braki = BrakiRoku(q, 2027);
    ASSERT_EQ(braki.size(), 2u);
    EXPECT_EQ(braki[0].nazwa, NazwaStalej(kPlaca));
    EXPECT_TRUE(braki[1].progi);
}

} // namespace
