#include "framework/core/Zaokraglanie.h"

#include <gtest/gtest.h>

TEST(Zaokraglanie, DziesietnaPostacDecyduje)
{
    struct { int n; double x; double oczek; } przypadki[] = {
        {2, 2.675, 2.68}, {2, -2.675, -2.68}, {2, 1.005, 1.01}, {2, 1.015, 1.02}, {2, 0.285, 0.29},
        {0, 0.5, 1},      {0, -0.5, -1},     {0, 0.05, 0},     {-2, 1250, 1300}, {-2, 1249.99, 1200},
    };
    for (const auto& p : przypadki)
        EXPECT_DOUBLE_EQ(static_cast<double>(Zaokraglij(p.n, p.x)), p.oczek) << p.n << " " << p.x;
    EXPECT_EQ(Zaokraglij(10, 1.23456L), 1.23456L);
    EXPECT_EQ(Zaokraglij(-10, 1.23456L), 1.23456L);
    EXPECT_EQ(Zaokraglij(0, 1e30L), 1e30L);
}

#include <QPoint>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

namespace {

// The rounding rule read straight off the 15-significant-digit form printed by
// the C library; the fast road of the rounding core must agree with it.
Extended WedlugPostaciDziesietnej(Extended v)
{
    if (!std::isfinite(v))
        return v;
    char b[64];
    std::snprintf(b, sizeof b, "%.14Le", v);
    QString cyfry;
    const char* p = b;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            cyfry += QLatin1Char(*p);
    const int e = std::atoi(p + 1) + 1;
    while (cyfry.size() > 1 && cyfry.endsWith(QLatin1Char('0')))
        cyfry.chop(1);
    if (cyfry == QLatin1String("0") || e >= cyfry.size() || std::fabs(v) > 9e18L)
        return v;
    const auto t = static_cast<int64_t>(v);
    if (e < 0)
        return static_cast<Extended>(t);
    if (cyfry.at(e) >= QLatin1Char('5'))
        return static_cast<Extended>(v > 0 ? t + 1 : t - 1);
    return static_cast<Extended>(t);
}

} // namespace

TEST(Zaokraglanie, PostacCalkowitaIPozaZakresemBezZmian)
{
    // 15 digits show a whole number, the value is not: returned as it is.
    const Extended prawieJeden = 1.0L - 1e-17L;
    EXPECT_EQ(Zaokraglij(0, prawieJeden), prawieJeden);
    const Extended prawieTrzy = -(3.0L - 3e-17L);
    EXPECT_EQ(Zaokraglij(0, prawieTrzy), prawieTrzy);
    EXPECT_EQ(Zaokraglij(0, -1e25L), -1e25L);
    EXPECT_TRUE(std::isnan(Zaokraglij(2, std::numeric_limits<Extended>::quiet_NaN())));
    EXPECT_EQ(Zaokraglij(2, std::numeric_limits<Extended>::infinity()), std::numeric_limits<Extended>::infinity());
    // A tiny value whose first decimal digit is 0 goes to its truncation.
    EXPECT_EQ(Zaokraglij(0, 0.0999999L), 0.0L);
    EXPECT_EQ(Zaokraglij(0, -0.49L), 0.0L);
}

TEST(Zaokraglanie, SzybkaDrogaZgodnaZPostaciaDziesietna)
{
    std::mt19937_64 los(7);
    std::uniform_int_distribution<long long> tysiaczne(-2'000'000'000LL, 2'000'000'000LL);
    std::uniform_real_distribution<double> mantysa(1.0, 10.0);
    std::uniform_int_distribution<int> wykladnik(-8, 16);
    std::uniform_int_distribution<int> kroki(-40, 40);
    for (int i = 0; i < 100000; ++i) {
        // Amounts with a third decimal, scaled as the money rounding scales them.
        const Extended kwota = static_cast<double>(tysiaczne(los)) / 1000.0;
        const Extended x1 = kwota * 100.0L;
        ASSERT_EQ(Zaokraglij(0, x1), WedlugPostaciDziesietnej(x1)) << static_cast<double>(kwota);
        // Values of any size.
        const Extended x2 = mantysa(los) * std::pow(10.0L, wykladnik(los)) * (i % 2 ? -1 : 1);
        ASSERT_EQ(Zaokraglij(0, x2), WedlugPostaciDziesietnej(x2)) << static_cast<double>(x2);
        // A few steps of the last binary digit around halves and whole numbers.
        const Extended srodek = static_cast<Extended>(tysiaczne(los) / 1000) + (i % 2 ? 0.5L : 0.0L);
        const Extended x3 = srodek + kroki(los) * std::ldexp(1.0L, std::ilogb(srodek == 0 ? 1.0L : srodek) - 63);
        ASSERT_EQ(Zaokraglij(0, x3), WedlugPostaciDziesietnej(x3)) << static_cast<double>(x3);
    }
    // Near whole numbers and halves of every length, within a few steps of the 15th digit.
    std::uniform_int_distribution<int> cyfry(1, 14);
    std::uniform_real_distribution<double> kroki15(-3.0, 3.0);
    for (int i = 0; i < 300000; ++i) {
        const int k = cyfry(los);
        const Extended calosc = std::floor(mantysa(los) * std::pow(10.0L, k - 1));
        const Extended polowa = i % 4 < 2 ? 0.5L : 0.0L;
        const Extended x = (calosc + polowa + kroki15(los) * std::pow(10.0L, k - 15)) * (i % 2 ? -1 : 1);
        ASSERT_EQ(Zaokraglij(0, x), WedlugPostaciDziesietnej(x)) << static_cast<double>(x);
    }
    // Around powers of ten, where the number of digits changes, and their halves.
    for (Extended p = 1; p <= 1e15L; p *= 10)
        for (Extended srodek : {p, p - 0.5L, p + 0.5L, -p})
            for (int skok : {0, 6}) // single binary steps, and steps wide enough to cross the 15th digit
                for (int krok = -3000; krok <= 3000; ++krok) {
                    const Extended x = srodek + krok * std::ldexp(1.0L, std::ilogb(p) - 63 + skok);
                    ASSERT_EQ(Zaokraglij(0, x), WedlugPostaciDziesietnej(x)) << static_cast<double>(x);
                }
}

TEST(Zaokraglanie, OdmianyKwotIProcentow)
{
    EXPECT_EQ(ZaokraglijDo2Nieujemne(-0.004), 0.0L);
    EXPECT_EQ(ZaokraglijNieujemne(0, -0.6), 0.0L);
    // 9% of 1234.56 = 111.1104 -> 111.11
    EXPECT_DOUBLE_EQ(static_cast<double>(ZaokraglijProcentDo2(9, 1234.56)), 111.11);
    // 12% of 3333.33 = 399.9996 -> 400.00
    EXPECT_DOUBLE_EQ(static_cast<double>(ZaokraglijProcentDo2(12, 3333.33)), 400.00);
    // 1.5% of 1234.50 = 18.5175 -> 18.52; negative base: -18.52
    EXPECT_DOUBLE_EQ(static_cast<double>(ZaokraglijProcentDo2(1.5, 1234.50)), 18.52);
    EXPECT_DOUBLE_EQ(static_cast<double>(ZaokraglijProcentDo2(1.5, -1234.50)), -18.52);
    EXPECT_EQ(ZaokraglijProcentDo2Nieujemne(1.5, -1234.50), 0.0L);
    EXPECT_EQ(ZaokraglijDoCalkNieujemne(-3.7), 0.0L);
    EXPECT_EQ(ZaokraglijDoCalkNieujemne(3.5), 4.0L);
    struct { double x; int64_t oczek; } calk[] = {
        {2.5, 3}, {-2.5, -3}, {1234.49, 1234}, {-1234.5, -1235}, {0.0, 0}, {4999999999.5, 5000000000},
    };
    for (const auto& c : calk)
        EXPECT_EQ(ZaokraglijDoCalk(c.x), c.oczek) << c.x;
    // Out of the 64-bit range: the nearest end, not an undefined conversion.
    EXPECT_EQ(ZaokraglijDoCalk(1e300), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(ZaokraglijDoCalk(-1e19), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(ZaokraglijDoCalk(std::nan("")), 0);
}

TEST(Zaokraglanie, PorownaniaIZakresy)
{
    EXPECT_EQ(OgraniczInt(5, 10, 1), 1);
    EXPECT_EQ(OgraniczInt(-5, 0, 10), 0);
    EXPECT_DOUBLE_EQ(OgraniczDouble(12.5, 0, 10), 10);
    EXPECT_TRUE(MiedzyInt(3, 3, 3));
    EXPECT_FALSE(MiedzyInt(4, 3, 3));
    EXPECT_FALSE(MiedzyDouble(std::nan(""), -1e300, 1e300));
    EXPECT_TRUE(MiedzyExt(1.0L, 1.0L, 2.0L));
    EXPECT_TRUE(RowneDo001(1.000, 1.009));
    EXPECT_FALSE(RowneDo001(1.00, 1.02));
    EXPECT_TRUE(RowneZTolerancja(1.5, 1.25, 0.25)); // difference equal to the tolerance
    EXPECT_TRUE(RowneDo01(10.0, 10.09));
    EXPECT_FALSE(RowneDo0005(10.0, 10.006));
    double s = 1.25;
    ZwiekszDouble(s, 2.5);
    EXPECT_EQ(s, 3.75);
    EXPECT_EQ(WybierzTekst(false, QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("b"));
    EXPECT_EQ(MaksExt(1.0L, 2.0L), 2.0L);
}

TEST(Zaokraglanie, MiesiaceIMinuty)
{
    const int grudzien = IndeksMiesiaca(2024, 12);
    EXPECT_EQ(grudzien, 2024 * 12 + 12);
    EXPECT_EQ(RokZIndeksu(grudzien), 2024);
    EXPECT_EQ(MiesiacZIndeksu(grudzien), 12);
    int r = 0, m = 0;
    RozbijIndeksMiesiaca(grudzien + 1, r, m);
    EXPECT_EQ(r, 2025);
    EXPECT_EQ(m, 1);
    EXPECT_EQ(PorownajMiesiace(2024, 12, 2025, 1), -1);
    EXPECT_EQ(PorownajMiesiace(2025, 1, 2025, 1), 0);
    EXPECT_EQ(PorownajMiesiace(2025, 3, 2025, 2), 1);

    struct { int minuty, dzien, dni, godziny; } przypadki[] = {
        {1410, 480, 3, 0},  // 2 days + 7h30 -> 8h fills the third day
        {1410, 0, 1, 0},    // 23h30 of a 24-hour day -> a whole day
        {89, 480, 0, 1},    // 29 minutes left: not rounded up
        {90, 480, 0, 2},    // 30 minutes left: rounded up
        {960, 480, 2, 0},
    };
    for (const auto& p : przypadki) {
        int dni = -1, godziny = -1;
        MinutyNaDniGodziny(p.minuty, dni, godziny, p.dzien);
        EXPECT_EQ(dni, p.dni) << p.minuty << "/" << p.dzien;
        EXPECT_EQ(godziny, p.godziny) << p.minuty << "/" << p.dzien;
    }
    EXPECT_DOUBLE_EQ(MinutyNaGodziny(90), 1.5);
    EXPECT_DOUBLE_EQ(MinutyNaGodziny(100), 1.67);
    EXPECT_DOUBLE_EQ(MinutyNaGodziny(120), 2.0);
}

TEST(Zaokraglanie, MulDivIJednostki)
{
    const int maks = std::numeric_limits<int>::max();
    const int min = std::numeric_limits<int>::min();
    struct { int a, b, c, oczek; } przypadki[] = {
        {1, 1, 2, 1},   {-1, 1, 2, -1}, {1, -1, 2, -1}, {-1, -1, 2, 1}, {3, 1, -2, -2}, // halves away from zero
        {1, 1, 3, 0},   {2, 1, 3, 1},   {-2, 1, 3, -1}, {127, 1, 254, 1}, {126, 1, 254, 0},
        {5, 7, 0, -1},                                   // zero divisor
        {maks, 2, 1, -1}, {min, 1, -1, -1},              // result beyond 32 bits
        {maks, maks, maks, maks}, {min, 1, 1, min},      // wide intermediate product is fine
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(MulDiv(p.a, p.b, p.c), p.oczek) << p.a << "*" << p.b << "/" << p.c;

    EXPECT_EQ(Mm10NaPiksele(254, 96), 96);
    EXPECT_EQ(PunktyNaMm10(72), 254);
    EXPECT_EQ(Mm10NaPunkty(254), 72);
    EXPECT_EQ(TwipyNaMm10(1440), 254);
    EXPECT_EQ(Mm10NaTwipy(10), 57); // 14400/254 = 56.69
    EXPECT_EQ(PikseleNaMm10(96, 96), 254);
    EXPECT_EQ(PikseleNaMm10(0, 5), -1);
    QPoint w;
    DodajPunkty(QPoint(1, 2), QPoint(10, 20), w);
    EXPECT_EQ(w, QPoint(11, 22));
    OdejmijPunkty(QPoint(1, 2), QPoint(10, 20), w);
    EXPECT_EQ(w, QPoint(-9, -18));
}

#include <charconv>
#include <cstring>

namespace {

// The rounding core as it was before zero took its short cut and the digit
// count stopped reading the exponent bits: the reference the sweep compares with.
// Nearest extended values to the powers of ten and their reciprocals.
const Extended skPotegi[10] = {1.0L, 1e1L, 1e2L, 1e3L, 1e4L, 1e5L, 1e6L, 1e7L, 1e8L, 1e9L};
const Extended skOdwrotnosci[10] = {1.0L, 1e-1L, 1e-2L, 1e-3L, 1e-4L,
                                   1e-5L, 1e-6L, 1e-7L, 1e-8L, 1e-9L};

// Powers 10^0 .. 10^15. For a value below 10^k: a bound twice the largest
// distance between the value and its 15-significant-digit form (10^(k-15)).
// For a value near a number of j whole digits: half the distance that its
// 15-digit form may be off (a quarter of 10^(j-15), skCale[j + 1]); below 10^(j-1)
// the value has one digit less, and the bound is ten times smaller (skCale[j]).
const Extended skGranice[16] = {1e0L, 1e1L, 1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,
                               1e8L, 1e9L, 1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L};
const Extended skMarginesy[15] = {1e-15L, 1e-14L, 1e-13L, 1e-12L, 1e-11L, 1e-10L, 1e-9L, 1e-8L,
                                 1e-7L,  1e-6L,  1e-5L,  1e-4L,  1e-3L,  1e-2L,  1e-1L};
const Extended skCale[17] = {0,       2.5e-16L, 2.5e-15L, 2.5e-14L, 2.5e-13L, 2.5e-12L,
                            2.5e-11L, 2.5e-10L, 2.5e-9L, 2.5e-8L, 2.5e-7L,   2.5e-6L,
                            2.5e-5L,  2.5e-4L,  2.5e-3L, 2.5e-2L, 2.5e-1L};

// Digits of the whole part of 0 <= a < 10^14 (the smallest k with a < 10^k),
// estimated from the binary exponent and corrected once.
int StaraLiczbaCyfr(Extended a)
{
    if (a < 1)
        return 0;
    unsigned char bajty[sizeof(Extended)];
    std::memcpy(bajty, &a, sizeof bajty);
    const int wykladnik2 = ((bajty[9] & 0x7f) << 8 | bajty[8]) - 16383; // 2^w2 <= a < 2^(w2+1)
    const int k = (wykladnik2 * 1233 >> 12) + 1; // floor(w2 * log10(2)) + 1
    return a >= skGranice[k] ? k + 1 : k;
}

// The rule itself, on the printed 15-significant-digit form.
Extended StaraPrzezTekst(Extended v)
{
    char bufor[64];
    auto wynik = std::to_chars(bufor, bufor + sizeof bufor, v, std::chars_format::scientific, 14);
    if (wynik.ec != std::errc())
        return v;
    // Form: [-]d.ddddddddddddddde[+-]xx
    const char* p = bufor;
    if (*p == '-')
        ++p;
    char cyfry[16];
    int ile = 0;
    for (; p < wynik.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9' && ile < 15)
            cyfry[ile++] = *p;
    int wykladnik10 = 0;
    if (p < wynik.ptr && *p == 'e') {
        ++p;
        if (*p == '+')
            ++p;
        std::from_chars(p, wynik.ptr, wykladnik10);
    }
    while (ile > 1 && cyfry[ile - 1] == '0')
        --ile;
    if (ile == 1 && cyfry[0] == '0')
        return v; // zero
    // e such that v ~ 0.d1d2... * 10^e
    const int e = wykladnik10 + 1;
    if (e >= ile)
        return v;
    if (!(v > -9.2e18L && v < 9.2e18L))
        return v;
    const int64_t t = static_cast<int64_t>(v); // truncation toward zero
    if (e < 0)
        return static_cast<Extended>(t);
    const char nastepna = cyfry[e]; // d(e+1), 0-based index e
    if (nastepna >= '5')
        return static_cast<Extended>(v > 0 ? t + 1 : t - 1);
    return static_cast<Extended>(t);
}

// Rounds to a whole number looking at the value as the user sees it: its
// 15-significant-digit decimal form.
inline Extended StaraDziesietnie(Extended v)
{
    if (!std::isfinite(v))
        return v;
    // Fast road, deciding as the decimal form would without printing it (the
    // costly part): when the fraction is clearly away from 1/2, the nearest
    // whole number is the answer, unless the value lies so close to it that
    // the 15-digit form is that whole number, and then the value itself is.
    // Values in the narrow bands between take the road through the text.
    // A test compares this road with the text road over many values.
    const Extended a = std::fabs(v);
    if (a > 0 && a < skGranice[14]) {
        const int k = StaraLiczbaCyfr(a);
        const Extended margines = skMarginesy[k];
        // The nearest whole number without a conversion to an integer type
        // (which costs a change of the x87 rounding mode).
        const Extended dwaDo63 = 9223372036854775808.0L;
        const Extended n = (a + dwaDo63) - dwaDo63;
        const Extended d = a - n; // exact, within [-1/2, 1/2]
        const Extended odPolowy = 0.5L - std::fabs(d);
        bool jest = false;
        Extended wynik = 0;
        if (odPolowy < skCale[k + 1]) {
            // The whole part has k digits: so close to a half the decimal
            // form ends in ".5", and the half goes away from zero.
            wynik = d > 0 ? n + 1 : n;
            jest = true;
        } else if (odPolowy > margines) {
            if (n == 0 || std::fabs(d) > margines) {
                wynik = n;
                jest = true;
            } else {
                const int j = n >= skGranice[k] ? k + 1 : k;
                const bool potega = n == skGranice[j - 1];
                if (std::fabs(d) < skCale[potega ? j : j + 1])
                    return v;
            }
        }
        if (jest)
            return (v < 0 && wynik != 0) ? -wynik : wynik;
    }
    return StaraPrzezTekst(v);
}

Extended StaryZaokraglij(int n, Extended x)
{
    if (n == 0)
        return StaraDziesietnie(x);
    if (n >= 1 && n <= 9)
        return StaraDziesietnie(x * skPotegi[n]) * skOdwrotnosci[n];
    if (n >= -9 && n <= -1)
        return StaraDziesietnie(x * skOdwrotnosci[-n]) * skPotegi[-n];
    return x;
}

bool TeSameBity(Extended a, Extended b)
{
    return std::memcmp(&a, &b, 10) == 0 || (std::isnan(a) && std::isnan(b));
}

} // namespace

// The ten million amounts of the rounding benchmark, and values of every size,
// give bit for bit what the former rounding gave.
TEST(Zaokraglanie, TakSamoJakDawniej)
{
    std::mt19937_64 los(20240131);
    std::uniform_int_distribution<long long> tysiaczne(-1'000'000'000LL, 1'000'000'000LL);
    for (int i = 0; i < 10'000'000; ++i) {
        const double k = static_cast<double>(tysiaczne(los)) / 1000.0;
        ASSERT_TRUE(TeSameBity(ZaokraglijDo2(k), StaryZaokraglij(2, k))) << k;
    }
    std::mt19937_64 los2(11);
    std::uniform_real_distribution<double> mantysa(1.0, 10.0);
    std::uniform_int_distribution<int> wykladnik(-12, 20);
    for (int i = 0; i < 200'000; ++i) {
        const Extended x = mantysa(los2) * std::pow(10.0L, wykladnik(los2)) * (i % 2 ? -1 : 1);
        for (int n : {-2, 0, 2, 5})
            ASSERT_TRUE(TeSameBity(Zaokraglij(n, x), StaryZaokraglij(n, x))) << static_cast<double>(x) << " " << n;
    }
    for (Extended x : {0.0L, -0.0L, std::numeric_limits<Extended>::infinity(), -1e30L,
                       std::numeric_limits<Extended>::quiet_NaN()})
        for (int n : {0, 2, 12})
            EXPECT_TRUE(TeSameBity(Zaokraglij(n, x), StaryZaokraglij(n, x))) << static_cast<double>(x) << " " << n;
}

// The grosz rounding taken inline (ZaokraglijDo2 and the variants with n = 2)
// gives bit for bit what the former rounding gave: on half grosze and a few
// binary steps around them, on whole grosze, on products of percentages and
// on extended values, both signs, from a grosz to beyond the inline road.
TEST(Zaokraglanie, GroszeWPrzebieguTakSamoJakDawniej)
{
    std::mt19937_64 los(78);
    std::uniform_int_distribution<long long> grosze(-100'000'000'000LL, 100'000'000'000LL);
    std::uniform_int_distribution<int> kroki(-40, 40);
    std::uniform_int_distribution<int> procenty(1, 10000);
    auto sprawdz = [](Extended x) {
        ASSERT_TRUE(TeSameBity(ZaokraglijDo2(x), StaryZaokraglij(2, x))) << static_cast<double>(x);
        const Extended stary = StaryZaokraglij(2, x);
        ASSERT_TRUE(TeSameBity(ZaokraglijDo2Nieujemne(x), stary < 0 ? 0.0L : stary)) << static_cast<double>(x);
    };
    for (int i = 0; i < 1'000'000; ++i) {
        const long long g = grosze(los) >> (i % 40); // amounts of every size
        const Extended pol = (static_cast<Extended>(g) + 0.5L) / 100;
        sprawdz(static_cast<double>(pol));
        sprawdz(pol + kroki(los) * std::ldexp(1.0L, std::ilogb(pol == 0 ? 1.0L : pol) - 63));
        sprawdz(static_cast<double>(static_cast<Extended>(g) / 100));
        const double procent = procenty(los) / 100.0;
        const double kwota = static_cast<double>(static_cast<Extended>(g) / 100);
        ASSERT_TRUE(TeSameBity(ZaokraglijProcentDo2(procent, kwota),
                               StaryZaokraglij(2, (procent * 0.01L) * kwota)))
            << procent << " " << kwota;
    }
    for (Extended x : {1e12L, -1e12L, 1e12L - 0.005L, 0.005L, -0.005L, 0.015L, 1e-30L, 5e-3L - 1e-19L})
        sprawdz(x);
}


// A double rounded to the grosz and stored as a double is its own rounding,
// bit for bit: the gross-to-net rounds such a value once (a contribution base
// from a double). An extended value is not: its rounding may keep a value a
// hair off the grosz, which a second rounding moves onto it (the health base,
// a difference, is rounded twice for that).
TEST(Zaokraglanie, GroszeZDoubleDrugiRazBezZmian)
{
    auto doGroszy = [](double x) { return static_cast<double>(ZaokraglijDo2(x)); };
    auto dwaRazy = [&](double x) {
        const double raz = doGroszy(x);
        ASSERT_TRUE(TeSameBity(doGroszy(raz), raz)) << x;
        ASSERT_TRUE(TeSameBity(static_cast<double>(ZaokraglijNieujemne(2, raz)),
                               static_cast<double>(ZaokraglijNieujemne(2, x))))
            << x;
    };
    std::mt19937_64 los(2026);
    std::uniform_int_distribution<long long> grosze(-100'000'000'000LL, 100'000'000'000LL);
    std::uniform_int_distribution<int> procenty(1, 10000);
    for (int i = 0; i < 300'000; ++i) {
        const long long g = grosze(los) >> (i % 40);
        const double kwota = static_cast<double>(static_cast<Extended>(g) / 100);
        dwaRazy(kwota);
        dwaRazy(static_cast<double>((static_cast<Extended>(g) + 0.5L) / 100));
        // A few steps of the last binary digit off a whole grosz or a half.
        double obok = i % 2 ? kwota : static_cast<double>((static_cast<Extended>(g) + 0.5L) / 100);
        for (int k = 0; k < 1 + i % 6; ++k)
            obok = std::nextafter(obok, i % 4 < 2 ? 1e300 : -1e300);
        dwaRazy(obok);
        dwaRazy(static_cast<double>((procenty(los) * 0.0001L) * kwota));
        dwaRazy(kwota + static_cast<double>(g % 1000) / 100.0); // a sum with its representation errors
    }
    for (double x : {0.0, -0.0, 0.004, 0.005, -0.005, 0.015, 1e-30, 1e12, -1e12, 1e15})
        dwaRazy(x);
    const Extended roznica = 839.06L - 460e-15L;
    const double raz = static_cast<double>(ZaokraglijNieujemne(2, roznica));
    EXPECT_EQ(raz, 839.05999999999949);
    EXPECT_EQ(static_cast<double>(ZaokraglijNieujemne(2, raz)), 839.06);
}

namespace {

bool TeSameBityD(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b)); }

// The amounts the double roads meet, and the values at their edges: whole
// grosze, halves and thousandths of a grosz, a few binary steps around them,
// values a step of the 15th digit from a whole grosz or a half (the limits of
// the decision), both signs, from below a grosz to beyond the double road.
std::vector<double> KwotyBrzegowe()
{
    std::vector<double> v{0.0, -0.0, 0.005, -0.005, 0.01, -0.01, 0.015, 0.0099999, 1e12, -1e12, 0.999e12, 1e12 - 0.005,
                          1e-30, 5e-3 - 1e-19, 1e30, std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::denorm_min()};
    std::mt19937_64 los(3141);
    std::uniform_int_distribution<long long> grosze(-100'000'000'000LL, 100'000'000'000LL);
    std::uniform_int_distribution<int> kroki(-40, 40);
    std::uniform_real_distribution<double> granica(-3.0, 3.0);
    for (int i = 0; i < 150'000; ++i) {
        const long long g = grosze(los) >> (i % 40);
        const Extended cale = static_cast<Extended>(g) / 100;
        const Extended pol = (static_cast<Extended>(g) + 0.5L) / 100;
        const Extended tysiaczne = (static_cast<Extended>(g) * 10 + kroki(los) % 10) / 1000;
        for (Extended x : {cale, pol, tysiaczne}) {
            const double d = static_cast<double>(x);
            v.push_back(d);
            v.push_back(std::nextafter(d, kroki(los) < 0 ? -1e300 : 1e300));
            v.push_back(d + kroki(los) * std::ldexp(1.0, std::ilogb(d == 0 ? 1.0 : d) - 52));
        }
        // At the limits of the decision: a whole grosz or a half off by
        // about 10.1, 0.495 or 0.2475 of 10^-15 of the value in grosze.
        const Extended m = (i % 2 ? static_cast<Extended>(g) : static_cast<Extended>(g) + 0.5L);
        const Extended am = m < 0 ? -m : m;
        for (Extended c : {10.1L, 0.495L, 0.2475L})
            for (Extended f : {0.999L, 1.0L, 1.001L})
                v.push_back(static_cast<double>((m + (i % 3 - 1) * c * f * 1e-15L * am) / 100));
        v.push_back(static_cast<double>((m + granica(los) * 1e-14L * am) / 100));
    }
    return v;
}

} // namespace

// The roundings in double arithmetic give bit for bit the double of the
// extended rounding they stand for: a single amount, sums of two to five
// terms, a percentage of an amount, a product, whole złote, and their
// variants that keep zero.
TEST(Zaokraglanie, DrogaDoubleTakSamoJakRozszerzona)
{
    const std::vector<double> kwoty = KwotyBrzegowe();
    for (double x : kwoty) {
        ASSERT_TRUE(TeSameBityD(ZaokraglijDo2D(x), static_cast<double>(ZaokraglijDo2(x)))) << x;
        const Extended n = ZaokraglijNieujemne(2, x);
        ASSERT_TRUE(TeSameBityD(ZaokraglijDo2DNieujemne(x), static_cast<double>(n))) << x;
        ASSERT_TRUE(TeSameBityD(ZaokraglijDo0D(x), static_cast<double>(Zaokraglij(0, x)))) << x;
    }
    std::mt19937_64 los(2718);
    std::uniform_int_distribution<size_t> ktora(0, kwoty.size() - 1);
    std::uniform_int_distribution<int> procenty(0, 10000);
    for (int i = 0; i < 1'000'000; ++i) {
        const double a = kwoty[ktora(los)];
        // The second of a sum of another size now and then, as a base and a small contribution.
        const double b = i % 3 ? kwoty[ktora(los)] : kwoty[ktora(los)] * std::ldexp(1.0, -(i % 20));
        ASSERT_TRUE(TeSameBityD(ZaokraglijSumeDo2D(a, b),
                                static_cast<double>(ZaokraglijDo2(static_cast<Extended>(a) + b))))
            << a << " + " << b;
        ASSERT_TRUE(TeSameBityD(ZaokraglijSumeDo2DNieujemne(a, b),
                                static_cast<double>(ZaokraglijNieujemne(2, static_cast<Extended>(a) + b))))
            << a << " + " << b;
        // Rates of two places, and now and then any double.
        const double procent = i % 5 ? procenty(los) / 100.0 : kwoty[ktora(los)];
        ASSERT_TRUE(TeSameBityD(ZaokraglijProcentDo2D(procent, a), static_cast<double>(ZaokraglijProcentDo2(procent, a))))
            << procent << " % " << a;
        ASSERT_TRUE(TeSameBityD(ZaokraglijProcentDo2DNieujemne(procent, a),
                                static_cast<double>(ZaokraglijProcentDo2Nieujemne(procent, a))))
            << procent << " % " << a;
        ASSERT_TRUE(TeSameBityD(ZaokraglijIloczynDo2D(procent, a),
                                static_cast<double>(ZaokraglijDo2(static_cast<Extended>(procent) * a))))
            << procent << " * " << a;
        // Sums of three and five terms, differences among them, with
        // cancellation now and then (a net pay from its parts).
        const double c = i % 4 ? kwoty[ktora(los)] : -a;
        const double d = kwoty[ktora(los)] * std::ldexp(1.0, -(i % 12));
        ASSERT_TRUE(TeSameBityD(ZaokraglijSumeDo2D(a, b, c),
                                static_cast<double>(ZaokraglijDo2(static_cast<Extended>(a) + b + c))))
            << a << " + " << b << " + " << c;
        ASSERT_TRUE(TeSameBityD(ZaokraglijSumeDo2D(a, -b, -c, -d, -0.0),
                                static_cast<double>(ZaokraglijDo2(static_cast<Extended>(a) - b - c - d - 0.0))))
            << a << " - " << b << " - " << c << " - " << d;
        ASSERT_TRUE(TeSameBityD(ZaokraglijSumeDo0DNieujemne(a, -b),
                                static_cast<double>(ZaokraglijNieujemne(0, static_cast<Extended>(a) - b))))
            << a << " - " << b;
    }
}
