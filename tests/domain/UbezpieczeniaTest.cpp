/*
 * Tests the contribution lines TopisUbezp, the rounding of rates to grosze and the income-tax
 * thresholds kept per year in the pay parameters. Wylicz rounds base and percents to grosze,
 * applies the percents, lets a typed base or a typed employer amount win under set conditions and
 * empties a line that is not covered. WyliczZaokraglona has to give the same line as Wylicz.
 * StawkaDo2 must match ZaokraglijDo2 bit for bit on any sequence of rates. The threshold tables
 * start in 2022 and carry a year's scale forward to later years with no entry of their own.
 */
#include "domain/Ubezpieczenia.h"

#include "framework/core/Zaokraglanie.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

// Builds a covered line with its base and the two percents; amounts start at zero.
TopisUbezp Linia(double pods, double prcOs, double prcFi)
{
    TopisUbezp u;
    u.Objety = true;
    u.podstawa = pods;
    u.PrcOsoby = prcOs;
    u.PrcFirmy = prcFi;
    return u;
}

TEST(TopisUbezp, WyliczProcentRazyPodstawa)
{
    TopisUbezp u = Linia(5000.00, 9.76, 9.76);
    u.Wylicz(ru_Emeryt, 0, false);
    // 9.76 % of 5000.00 is 488.00 for each side; WarRazem is their sum.
    EXPECT_DOUBLE_EQ(u.WarOsoby, 488.00);
    EXPECT_DOUBLE_EQ(u.WarFirmy, 488.00);
    EXPECT_DOUBLE_EQ(u.WarRazem, 976.00);

    // 0.01 x 2.45 x 4314.50 = 105.70525 -> 105.71; 1.5 % of 3333.33 = 49.99995 -> 50.00
    u = Linia(4314.50, 2.45, 1.5);
    u.Wylicz(ru_Chorob, 0, false);
    EXPECT_DOUBLE_EQ(u.WarOsoby, 105.71);
    // 1.5 % of 4314.50 is 64.7175, rounded to 64.72.
    EXPECT_DOUBLE_EQ(u.WarFirmy, 64.72); // 1.5 % of 4314.50 = 64.7175
    u = Linia(3333.33, 1.5, 0);
    u.Wylicz(ru_Rentow, 0, false);
    EXPECT_DOUBLE_EQ(u.WarOsoby, 50.00);
    // base and percents are rounded first: 1000.004 -> 1000.00, 9.764 -> 9.76
    u = Linia(1000.004, 9.764, 0);
    u.Wylicz(ru_Emeryt, 0, false);
    EXPECT_DOUBLE_EQ(u.podstawa, 1000.00);
    EXPECT_DOUBLE_EQ(u.PrcOsoby, 9.76);
    EXPECT_DOUBLE_EQ(u.WarOsoby, 97.60);
}

TEST(TopisUbezp, WpisanaPodstawaIWpisanaKwota)
{
    // Typed base: the base passed back in wins over the computed one.
    TopisUbezp u = Linia(5000.00, 9.76, 9.76);
    u.InnaPods = true;
    // With InnaPods set, the base given to Wylicz replaces the line's own: 9.76 % of 3000.00 is
    // 292.80.
    u.Wylicz(ru_Emeryt, 3000.00, false);
    EXPECT_DOUBLE_EQ(u.podstawa, 3000.00);
    EXPECT_DOUBLE_EQ(u.WarOsoby, 292.80);

    // Typed amount: kept (rounded) only with InneSkla and a zero percent.
    u = Linia(5000.00, 9.76, 0);
    u.WarFirmy = 12.345;
    u.Wylicz(ru_Emeryt, 0, true);
    // The typed 12.345 is kept, rounded to 12.35, because inneSkla is true and the employer
    // percent is 0; WarRazem is 488.00 + 12.35.
    EXPECT_DOUBLE_EQ(u.WarFirmy, 12.35);
    EXPECT_DOUBLE_EQ(u.WarOsoby, 488.00);
    EXPECT_DOUBLE_EQ(u.WarRazem, 500.35);
    u = Linia(5000.00, 9.76, 0);
    u.WarFirmy = 12.345;
    u.Wylicz(ru_Emeryt, 0, false);
    // With false the typed employer amount is recomputed from the 0 % and becomes 0.
    EXPECT_DOUBLE_EQ(u.WarFirmy, 0);
}

TEST(TopisUbezp, UjemnaPodstawaINieobjety)
{
    TopisUbezp u = Linia(-100.00, 9.76, 9.76);
    u.Wylicz(ru_Emeryt, 0, false);
    // A negative base becomes 0, so no contribution is due.
    EXPECT_DOUBLE_EQ(u.podstawa, 0);
    EXPECT_DOUBLE_EQ(u.WarRazem, 0);

    u = Linia(5000.00, 9.76, 9.76);
    u.Objety = false;
    u.InnaPods = true;
    u.WarOsoby = 10;
    u.Wylicz(ru_Emeryt, 3000.00, true);
    // A line that is not covered comes back as a default line, whatever base, amount or flags it
    // held.
    EXPECT_EQ(u, TopisUbezp{});
}

TEST(TopisUbezp, DosumujZerujeProcenty)
{
    TopisUbezp a = Linia(1000, 9.76, 9.76), b = Linia(2000, 1.5, 6.5);
    a.Wylicz(ru_Emeryt, 0, false);
    b.Wylicz(ru_Rentow, 0, false);
    b.InnaPods = true;
    // Dosumuj adds bases and amounts, sets both percents to 0, because a sum of lines has no
    // single rate, and keeps InnaPods when either line had it.
    a.Dosumuj(b);
    EXPECT_DOUBLE_EQ(a.PrcOsoby, 0);
    EXPECT_DOUBLE_EQ(a.PrcFirmy, 0);
    EXPECT_DOUBLE_EQ(a.podstawa, 3000);
    EXPECT_DOUBLE_EQ(a.WarOsoby, 97.60 + 30.00);
    // a: 97.60 on each side; b: 1.5 % and 6.5 % of 2000 are 30.00 and 130.00.
    EXPECT_DOUBLE_EQ(a.WarRazem, 195.20 + 160.00);
    EXPECT_TRUE(a.InnaPods);

    TubezpOsoby u, r;
    r[ru_FunGwS] = Linia(100, 0, 0.1);
    // 0.1 % of 100 gives the employer 0.10, so the fund line holds an amount.
    r[ru_FunGwS].Wylicz(ru_FunGwS, 0, false);
    EXPECT_FALSE(FunduszeObjete(u));
    // Adding a person's lines into an empty set brings the fund line over; no social line is
    // covered, yet any covered line makes the whole set count as covered.
    DosumujUbezpOsoby(u, r);
    EXPECT_TRUE(FunduszeObjete(u));
    EXPECT_TRUE(FunduszeKwota(u));
    EXPECT_FALSE(UbezpSpoleczneObjete(u));
    EXPECT_TRUE(UbezpDowolneObjete(u));
    CzyscUbezpOsoby(u);
    EXPECT_FALSE(UbezpDowolneObjete(u));
}

// The gross-to-net rounds a computed base once and hands it on: the line
// gives what Wylicz gives from the same base, a typed base being rounded.
TEST(TopisUbezp, WyliczZaokraglonaJakWylicz)
{
    struct {
        double pods, prcOs, prcFi, pinna;
        bool innaPods, inneSkla, objety;
    } przypadki[] = {
        {4314.50, 2.45, 1.5, 0, false, false, true},      {3333.33, 1.5, 0, 0, false, false, true},
        {5000.00, 9.764, 9.755, 0, false, false, true},   {5000.00, 9.76, 9.76, 3000.004, true, false, true},
        {5000.00, 9.76, 0, 0, false, true, true},         {5000.00, -1.5, 0, -20.00, true, false, true},
        {static_cast<double>(ZaokraglijDo2(0.1 + 0.2)), 9, 0, 0, false, false, true},
        {5000.00, 9.76, 9.76, 3000.00, true, true, false},
    };
    // Each case gives the same input to both methods, with a typed employer amount of 12.345, and
    // the two lines must be equal in every field.
    for (const auto& p : przypadki) {
        TopisUbezp u;
        u.Objety = p.objety;
        u.InnaPods = p.innaPods;
        u.podstawa = p.pods;
        u.PrcOsoby = p.prcOs;
        u.PrcFirmy = p.prcFi;
        u.WarFirmy = 12.345;
        TopisUbezp oczek = u;
        oczek.Wylicz(ru_Emeryt, p.pinna, p.inneSkla);
        u.WyliczZaokraglona(p.pinna, p.inneSkla);
        EXPECT_EQ(u, oczek) << p.pods << " " << p.pinna;
    }
}

// The kept rate roundings give bit for bit the rounding itself, however many
// rates come and in whatever order: new ones, repeated ones, pushed-out ones.
TEST(StawkaDo2, JakZaokraglenieDoGroszy)
{
    // Results are compared as raw bits, so -0.0 and 0.0 differ here although == would call them
    // equal.
    auto bity = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    // The fixed seed makes the rate sequence the same on every run.
    std::mt19937_64 los(48);
    std::uniform_int_distribution<int> tysiaczne(-2000, 40000);
    std::vector<double> stawki{9.76, 1.5, 6.5, 2.45, 1.67, 9, 0.1, 2, 12, 0.0, -0.0, 2.675, 1.005, -2.675};
    for (int i = 0; i < 400; ++i)
        stawki.push_back(tysiaczne(los) / 1000.0);
    std::uniform_int_distribution<size_t> ktora(0, stawki.size() - 1);
    for (int i = 0; i < 20000; ++i) {
        // Mostly the first few, as on a list; now and then any other.
        const double s = stawki[i % 3 ? static_cast<size_t>(i % 14) : ktora(los)];
        const double oczek = static_cast<double>(ZaokraglijDo2(s));
        ASSERT_EQ(bity(StawkaDo2(s)), bity(oczek)) << s;
        ASSERT_EQ(bity(StawkaDo2Nieujemna(s)), bity(static_cast<double>(ZaokraglijNieujemne(2, s)))) << s;
    }
    // The double nearest 2.675 lies just below it, yet it rounds to 2.68, and -2.675 to -2.68; the
    // non-negative form gives 0 for any negative rate.
    EXPECT_EQ(StawkaDo2(2.675), 2.68);
    EXPECT_EQ(StawkaDo2(-2.675), -2.68);
    EXPECT_EQ(StawkaDo2Nieujemna(-2.675), 0.0);
}

TEST(ProgiPodatku, SkalaOd2022PrzenoszonaNaKolejneLata)
{
    const TparametryPlac p = DomyslneParametryPlac();
    int n = -1;
    TprogPodatku w;
    // 2024 has no row for income below 0: 150000 falls in row 2 and 50000 in row 1.
    ASSERT_TRUE(ZnajdzProgPodatku(p, 2024, 150000, n, w));
    EXPECT_EQ(n, 2);
    EXPECT_EQ(w, (TprogPodatku{120000, 32, 10800}));
    ASSERT_TRUE(ZnajdzProgPodatku(p, 2024, 50000, n, w));
    EXPECT_EQ(n, 1);
    EXPECT_EQ(w, (TprogPodatku{0, 12, -3600}));
    for (int rok : {2022, 2025, 2026, 2030}) {
        QString msg = QStringLiteral("x");
        EXPECT_TRUE(ProgiPodatkuOk(p, rok, msg)) << rok;
        EXPECT_TRUE(msg.isEmpty());
        EXPECT_TRUE(RokProgowOk(p, rok));
        EXPECT_EQ(IleProgowPodatku(p, rok), 2);
        ASSERT_TRUE(ZnajdzProgPodatku(p, rok, 120000.01, n, w));
        EXPECT_EQ(n, 2);
        // A threshold belongs to the row it starts, so 120000.00 already gives row 2.
        ASSERT_TRUE(ZnajdzProgPodatku(p, rok, 120000.00, n, w)); // the threshold itself is row 2
        EXPECT_EQ(n, 2);
        ASSERT_TRUE(ZnajdzProgPodatku(p, rok, 0, n, w));
        EXPECT_EQ(n, 1);
        // A negative income matches no row and sets n to 0.
        EXPECT_FALSE(ZnajdzProgPodatku(p, rok, -0.01, n, w));
        EXPECT_EQ(n, 0);
        EXPECT_DOUBLE_EQ(LimitProguRoku(p, rok, msg), 120000.00);
    }
    QString m;
    // Asking row 5 of a two-row year gives the second row.
    DajProgPodatku(p, 2024, 5, w, m);
    EXPECT_EQ(w, (TprogPodatku{120000, 32, 10800}));
}

TEST(ProgiPodatku, RokPrzed2022Odrzucony)
{
    const TparametryPlac p = DomyslneParametryPlac();
    QString msg;
    EXPECT_FALSE(ProgiPodatkuOk(p, 2021, msg));
    // Years before 2022 are refused with this message text, leading X and double space included.
    EXPECT_EQ(msg, QStringLiteral("XNie można użyć progów podatku za rok  2021"));
    EXPECT_FALSE(RokProgowOk(p, 2021));
    EXPECT_EQ(IleProgowPodatku(p, 2021), 0);
    int n = 5;
    TprogPodatku w{1, 1, 1};
    EXPECT_FALSE(ZnajdzProgPodatku(p, 2021, 50000, n, w));
    // A failed search clears both outputs.
    EXPECT_EQ(n, 0);
    EXPECT_EQ(w, TprogPodatku{});
    DajProgPodatku(p, 2021, 1, w, msg);
    EXPECT_EQ(w, TprogPodatku{});
    EXPECT_DOUBLE_EQ(LimitProguRoku(p, 2021, msg), 0);
    EXPECT_EQ(msg, QStringLiteral("Nie można określić limitu dla roku 2021"));
    QString tekst = QStringLiteral("x");
    WykazProgowRoku(p, 2021, tekst);
    // The list text is emptied for a refused year.
    EXPECT_TRUE(tekst.isEmpty());
}

TEST(ProgiPodatku, LimitProguZTabeliRoku)
{
    TparametryPlac p = DomyslneParametryPlac();
    // 2028 has no row, so it takes the scale of 2027.
    p.ProgiPodatku[2027] = {{0, 12, -3600}, {135000, 32, 12600}};
    p.ProgiPodatku[2029] = {{0, 15, -3000}};                     // one rate: no threshold
    // The thresholds are listed out of order; the limit is the lower one, 140000.
    p.ProgiPodatku[2030] = {{0, 12, -3600}, {150000, 32, 14400}, {140000, 30, 13200}};
    struct { int rok; double limit; } przypadki[] = {
        {2022, 120000}, {2026, 120000}, {2027, 135000}, {2028, 135000}, // carried forward
        {2029, 0},      {2030, 140000}, {2021, 0},
    };
    for (const auto& c : przypadki) {
        QString msg = QStringLiteral("x");
        EXPECT_DOUBLE_EQ(LimitProguRoku(p, c.rok, msg), c.limit) << c.rok;
        // The message is emptied when a limit is found and holds the year's text when it is not.
        EXPECT_EQ(msg.isEmpty(), c.limit > 0) << c.rok;
        if (c.limit == 0) {
            EXPECT_EQ(msg, QStringLiteral("Nie można określić limitu dla roku ") + QString::number(c.rok));
        }
    }
    // A bad row gives no limit.
    p.ProgiPodatku[2027][1].Kwota = 0;
    QString msg;
    EXPECT_DOUBLE_EQ(LimitProguRoku(p, 2027, msg), 0);
    EXPECT_FALSE(msg.isEmpty());
}

TEST(ProgiPodatku, ZlyOpisWierszy)
{
    TparametryPlac p = DomyslneParametryPlac();
    p.ProgiPodatku[2023][0].Kwota = 3600; // entered without its minus sign
    QString msg;
    EXPECT_FALSE(ProgiPodatkuOk(p, 2023, msg));
    // The scale's first row must hold a negative amount; a positive 3600 fails the check.
    EXPECT_EQ(msg, QStringLiteral("XNieprawidłowy opis progów podatku dla roku  2023"));
    // The last year of the table (2026 today) spoiled: the years after it
    // carry its fault forward.
    p = DomyslneParametryPlac();
    // The map is ordered by year, so its last key is the latest year of the table.
    const int ostatni = p.ProgiPodatku.rbegin()->first;
    ASSERT_GE(ostatni, 2026);
    p.ProgiPodatku[ostatni][1].Procent = 0;
    EXPECT_FALSE(ProgiPodatkuOk(p, ostatni, msg));
    // A year five past the table takes the latest scale, fault included.
    EXPECT_FALSE(ProgiPodatkuOk(p, ostatni + 5, msg));
}

TEST(ProgiPodatku, WykazProcentow)
{
    TparametryPlac p = DomyslneParametryPlac();
    p.ProcUmowy = 12;
    p.ProcDywid = 19;
    p.ProcNrezy = 20;
    p.SchematyPlacowe[3].spPrcPodatku = 8.5;
    QString tekst;
    WykazProgowRoku(p, 2025, tekst);
    // The contract, dividend and non-resident rates, then the upper rate of the 2025 scale, then
    // each set scheme rate with a decimal comma, every line ending in CRLF.
    EXPECT_EQ(tekst, QStringLiteral("12\r\n19\r\n20\r\n32\r\n8,5\r\n"));
}

TEST(ProgiPodatku, LimitUlgiMlodych)
{
    QString msg;
    EXPECT_DOUBLE_EQ(LimitUlgiMlodych(2019, msg), 35636.67);
    EXPECT_TRUE(msg.isEmpty());
    EXPECT_DOUBLE_EQ(LimitUlgiMlodych(2020, msg), 85528.00);
    // From 2020 on the same limit is carried to later years.
    EXPECT_DOUBLE_EQ(LimitUlgiMlodych(2030, msg), 85528.00);
    EXPECT_TRUE(msg.isEmpty());
    EXPECT_DOUBLE_EQ(LimitUlgiMlodych(2018, msg), 0);
    // Years before 2019 give 0 and the same message as the threshold limit.
    EXPECT_EQ(msg, QStringLiteral("Nie można określić limitu dla roku 2018"));
}

} // namespace
