/*
 * Tests the date functions: serial day numbers, conversion between serials and "dd.mm.yyyy" text,
 * decoding into year, month and day, month lengths, texts for periods and hours, the day-to-month
 * rule of 30.44 days, service period counting and date arithmetic. Dates are built through D and
 * checked against fixed serials or whole triples, so one failed check shows every field at once.
 */
#include "framework/core/Daty.h"
#include "framework/core/Zaokraglanie.h"

#include <QLocale>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {
// 1 January 2025 is serial 45658, so 31 December 2024 is 45657.
constexpr double k31grudnia2024 = 45657;

// KodujDate gives its last argument for an impossible date (30 February gives -1 below), so a typo
// in a test date turns into -1 instead of a plausible serial.
TDataSeryjna D(int r, int m, int d) { return KodujDate(r, m, d, -1); }
} // namespace

// The default 5 separates the two kinds of input: blank or dots-only text gives 0, the empty date,
// while malformed text gives the default back.
TEST(Daty, StrNaDatIDatNaStr)
{
    // Surrounding spaces and one-digit day or month are accepted; an impossible day, a missing
    // year, a time, a trailing dot, the ISO form, day 0 and year 0 all fall back to the default.
    struct { const char* tekst; double domyslna; double oczek; } przypadki[] = {
        {". .", 5, 0},
        {"  .  .    ", 5, 0},
        {"", 5, 0},
        {"31.12.2024", 5, k31grudnia2024},
        {" 31.12.2024 ", 5, k31grudnia2024},
        {"31.02.2024", 5, 5},
        {"1.2.2024", 5, D(2024, 2, 1)},
        {"01.02.    ", 5, 5},
        {"01.13.2024", 5, 5},
        {"2024-01-02", 5, 5},
        {"01.02.2024 12:00", 5, 5},
        {"01.02.2024.", 5, 5},
        {"00.01.2024", 5, 5},
        {"01.01.0000", 5, 5},
        // two-digit years fall within 50 years of today
        {"1.1.24", 5, D(2024, 1, 1)},
        {"1.1.99", 5, D(1999, 1, 1)},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(StrNaDat(QString::fromUtf8(p.tekst), p.domyslna), p.oczek) << p.tekst;

    // The fraction of a serial is ignored (0.75 still prints the same day), and NaN or an
    // out-of-range serial such as 1e9 gives the fallback text; the last check is a round trip
    // through a leap day.
    EXPECT_EQ(DatNaStr(0), QString());
    EXPECT_EQ(DatNaStr(k31grudnia2024), QStringLiteral("31.12.2024"));
    EXPECT_EQ(DatNaStr(k31grudnia2024 + 0.75), QStringLiteral("31.12.2024"));
    EXPECT_EQ(DatNaStr(D(1, 1, 1)), QStringLiteral("01.01.0001"));
    EXPECT_EQ(DatNaStr(std::numeric_limits<double>::quiet_NaN(), QStringLiteral("błąd")), QStringLiteral("błąd"));
    EXPECT_EQ(DatNaStr(1e9, QStringLiteral("błąd")), QStringLiteral("błąd"));
    EXPECT_EQ(StrNaDat(DatNaStr(D(2000, 2, 29))), D(2000, 2, 29));

    // The system format varies between machines, so only the month read back with the same locale
    // is checked.
    EXPECT_EQ(DatNaStrSys(0), QString());
    EXPECT_EQ(QLocale::system().toDate(DatNaStrSys(k31grudnia2024), QLocale::ShortFormat).month(), 12);
}

// FormatDatyOK takes only the exact dd.mm.yyyy shape: another separator, a one-digit day, a
// trailing space, a letter or a two-digit year fails.
TEST(Daty, KontrolaFormatuIMaski)
{
    EXPECT_TRUE(FormatDatyOK(QStringLiteral("31.12.2024")));
    EXPECT_FALSE(FormatDatyOK(QStringLiteral("31/12/2024")));
    EXPECT_FALSE(FormatDatyOK(QStringLiteral("1.12.2024 ")));
    EXPECT_FALSE(FormatDatyOK(QStringLiteral("31.12.202a")));
    EXPECT_FALSE(FormatDatyOK(QStringLiteral("31.12.24")));
    EXPECT_TRUE(JestMaskaDaty(QStringLiteral("!99/99/9999;1;_")));
    EXPECT_FALSE(JestMaskaDaty(QStringLiteral("99.99.9999")));
}

// KodujDateMsc takes a month index of year * 12 + month (December 2024 is 24300) and returns its
// third argument for an impossible day; LiczbaNaDate reads a packed ddmmyyyy number, ignores its
// sign and gives 0 for an impossible date.
TEST(Daty, KodowanieIDekodowanie)
{
    EXPECT_EQ(KodujDate(2024, 12, 31), k31grudnia2024);
    EXPECT_EQ(KodujDate(2024, 2, 30, -1), -1);
    EXPECT_EQ(KodujDate(0, 1, 1, -1), -1);
    EXPECT_EQ(KodujDate(10000, 1, 1, -1), -1);
    EXPECT_EQ(KodujDateMsc(2024 * 12 + 12, 31), k31grudnia2024);
    EXPECT_EQ(KodujDateMsc(2024 * 12 + 2, 30, 7), 7);
    EXPECT_EQ(LiczbaNaDate(31122024), k31grudnia2024);
    EXPECT_EQ(LiczbaNaDate(-31122024), k31grudnia2024);
    EXPECT_EQ(LiczbaNaDate(32122024), 0);

    int r = -1, m = -1, d = -1;
    DekodujDate(k31grudnia2024 + 0.5, r, m, d);
    EXPECT_EQ((std::array<int, 3>{r, m, d}), (std::array<int, 3>{2024, 12, 31}));
    // Zero and infinity decode to 0, 0, 0, not to a year 0 calendar date.
    DekodujDate(0, r, m, d);
    EXPECT_EQ((std::array<int, 3>{r, m, d}), (std::array<int, 3>{0, 0, 0}));
    DekodujDate(std::numeric_limits<double>::infinity(), r, m, d);
    EXPECT_EQ((std::array<int, 3>{r, m, d}), (std::array<int, 3>{0, 0, 0}));
    TrekordDaty rek;
    DekodujDateRek(D(1999, 7, 4), rek);
    EXPECT_EQ((std::array<int, 3>{rek.rok, rek.miesiac, rek.dzien}), (std::array<int, 3>{1999, 7, 4}));
    EXPECT_EQ(RokDaty(k31grudnia2024), 2024);
    EXPECT_EQ(MscDaty(k31grudnia2024), 12);
    EXPECT_EQ(DzienDaty(k31grudnia2024), 31);
    EXPECT_EQ(MscIndeksDaty(k31grudnia2024), 2024 * 12 + 12);
    EXPECT_EQ(MscIndeksDaty(0), 0);
    EXPECT_EQ(DzienMiesiacNaStr(k31grudnia2024), QStringLiteral("3112"));
    EXPECT_EQ(DzienMiesiacNaStr(D(1999, 7, 4)), QStringLiteral("0407"));
    EXPECT_EQ(DzienMiesiacNaStr(0), QStringLiteral("0000"));

    // 1900 has 28 days in February: a century year not divisible by 400 is not leap.
    EXPECT_EQ(DniMiesiaca(2024, 2), 29);
    EXPECT_EQ(DniMiesiaca(2023, 2), 28);
    EXPECT_EQ(DniMiesiaca(1900, 2), 28);
    EXPECT_EQ(DniMiesiaca(2024, 13), 31); // month clamped to December
    EXPECT_EQ(DniMiesiaca(2024, 0), 31);  // ... and to January
    EXPECT_EQ(DniMiesiaca(0, 2), 28);     // year clamped to 1
}

// A zero hour and zero minutes print nothing unless the flag for zero is set; whole hours drop
// ":00" unless the last flag asks for minutes; a negative value under an hour keeps its sign as
// "-0:30".
TEST(Daty, OkresyGodzinyIDni)
{
    EXPECT_EQ(OkresNaStr(2024, 3, true), QStringLiteral("2024.03"));
    EXPECT_EQ(OkresNaStr(2024, 3, false), QStringLiteral("03.2024"));
    const QString dk = QStringLiteral(":");
    struct { QString wynik; const char* oczek; } przypadki[] = {
        {GodzMinNaStr(7, 5, false, dk, false), "7:05"},
        {GodzMinNaStr(8, 0, false, dk, false), "8"},
        {GodzMinNaStr(8, 0, false, dk, true), "8:00"},
        {GodzMinNaStr(0, 0, false, dk, false), ""},
        {GodzMinNaStr(0, 0, true, dk, false), "0"},
        {GodzMinNaStr(0, 0, true, dk, true), "0:00"},
        {GodzMinNaStr(0, 30, false, dk, false), "0:30"},
        {MinutyNaStr(425, false, false, dk), "7:05"},
        {MinutyNaStr(480, false, false, dk), "8"},
        {MinutyNaStr(0, false, false, dk), ""},
        {MinutyNaStr(-90, false, false, dk), "-1:30"},
        {MinutyNaStr(-30, false, false, dk), "-0:30"},
        {DniGodzNaStr(26, 8, false, "+", "H"), "26+8H"},
        {DniGodzNaStr(26, 0, false, "+", "H"), "26"},
        {DniGodzNaStr(0, 0, false, "+", "H"), ""},
        {DniGodzNaStr(0, 0, true, "+", "H"), "0"},
        {DniGodzNaStr(0, 8, false, "+", "H"), "0+8H"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(p.wynik, QString::fromUtf8(p.oczek));
}

// Each month past the first 30 days takes 3044 hundredths of a day and the remainder is rounded to
// whole days, so 868 hundredths give 9 days and 12 give 0.
TEST(Daty, DniNaMiesiaceMiesiacMa3044Setnych)
{
    struct { int dni; int miesiace; int reszta; } przypadki[] = {
        {30, 0, 30},   // below 31 untouched
        {-5, 0, -5},
        {31, 1, 1},    // 3100 - 3044 = 56 hundredths: rounded up
        {45, 1, 15},   // 4500 - 3044 = 1456: 14 days and 56 hundredths
        {46, 1, 16},   // 1556
        {61, 2, 0},    // 6100 - 6088 = 12
        {100, 3, 9},   // 10000 - 9132 = 868
        {365, 11, 30}, // 36500 - 33484 = 3016: a year of days is not 12 months
        {366, 12, 1},  // 36600 - 36528 = 72
    };
    for (const auto& p : przypadki) {
        int m = -1;
        const int d = DniNaMiesiace(p.dni, m);
        EXPECT_EQ(m, p.miesiace) << p.dni;
        EXPECT_EQ(d, p.reszta) << p.dni;
    }
}

// Both end days count: whole calendar months count as months, the days of an incomplete first and
// last month are added together, 31 or more of them turn into a month with the rest as days (30
// stay days), and 12 months turn into a year. An end before the start gives zeros.
TEST(Daty, LiczOkresStazuObaDniWliczone)
{
    struct { int r1, m1, d1, r2, m2, d2; int lata, miesiace, dni; } przypadki[] = {
        {2024, 3, 1, 2024, 5, 31, 0, 3, 0},
        // April whole; 17 + 14 = 31 days -> 1 month 1 day
        {2024, 3, 15, 2024, 5, 14, 0, 2, 1},
        {2024, 1, 10, 2024, 1, 31, 0, 0, 22},
        {2024, 4, 1, 2024, 4, 30, 0, 1, 0},
        {2024, 2, 1, 2024, 2, 29, 0, 1, 0},
        {2023, 2, 1, 2023, 2, 28, 0, 1, 0},
        {2024, 5, 10, 2024, 5, 10, 0, 0, 1},
        {2020, 1, 1, 2024, 12, 31, 5, 0, 0},
        // only the start incomplete: its days stay days
        {2024, 3, 15, 2024, 5, 31, 0, 2, 17},
        // only the end incomplete
        {2024, 3, 1, 2024, 5, 14, 0, 2, 14},
        // both incomplete, 12 + 10 days
        {2024, 3, 20, 2024, 5, 10, 0, 1, 22},
        // 11 whole months + 17 + 14 = 31 days -> 12 months -> a year and a day
        {2023, 1, 15, 2024, 1, 14, 1, 0, 1},
        // 167 months and 16 + 14 = 30 days
        {2010, 6, 15, 2024, 6, 14, 13, 11, 30},
        {2019, 1, 31, 2024, 2, 29, 5, 1, 1},
        // end before start
        {2024, 5, 1, 2024, 4, 30, 0, 0, 0},
        {2024, 5, 10, 2024, 5, 9, 0, 0, 0},
    };
    for (const auto& p : przypadki) {
        int l = -1, m = -1, d = -1;
        LiczOkresStazu(l, m, d, D(p.r1, p.m1, p.d1), D(p.r2, p.m2, p.d2));
        EXPECT_EQ((std::array<int, 3>{l, m, d}), (std::array<int, 3>{p.lata, p.miesiace, p.dni}))
            << p.r1 << "-" << p.m1 << "-" << p.d1 << " .. " << p.r2 << "-" << p.m2 << "-" << p.d2;
    }
    // An empty date has no period, not two thousand years.
    int l = -1, m = -1, d = -1;
    LiczOkresStazu(l, m, d, 0, k31grudnia2024);
    EXPECT_EQ((std::array<int, 3>{l, m, d}), (std::array<int, 3>{0, 0, 0}));
}

// The call takes years, months, days but fills dni, msc, lata, adding to what they already hold;
// the third step adds 13 months to 2 years 0 months, giving 3 years 1 month.
TEST(Daty, DodajOkresStazuSkladaDniIMiesiace)
{
    int dni = 0, msc = 0, lata = 0;
    DodajOkresStazu(1, 11, 20, dni, msc, lata);
    EXPECT_EQ((std::array<int, 3>{lata, msc, dni}), (std::array<int, 3>{1, 11, 20}));
    // 40 days -> 1 month and 10 days (4000 - 3044 = 956); 12 months -> a year
    DodajOkresStazu(0, 0, 20, dni, msc, lata);
    EXPECT_EQ((std::array<int, 3>{lata, msc, dni}), (std::array<int, 3>{2, 0, 10}));
    DodajOkresStazu(0, 13, 0, dni, msc, lata);
    EXPECT_EQ((std::array<int, 3>{lata, msc, dni}), (std::array<int, 3>{3, 1, 10}));
    // 30 days stay days
    DodajOkresStazu(0, 0, 20, dni, msc, lata);
    EXPECT_EQ((std::array<int, 3>{lata, msc, dni}), (std::array<int, 3>{3, 1, 30}));
}

// Adding to 31 January clamps to the month's last day, the fraction of the day is kept (0.25 stays
// 0.25) and the empty date 0 stays 0 whatever is added.
TEST(Daty, DodajDoDatyDniPotemMiesiacePotemLata)
{
    struct { int lata, miesiace, dni; TDataSeryjna od; TDataSeryjna oczek; } przypadki[] = {
        {0, 1, 0, D(2024, 1, 31), D(2024, 2, 29)},
        {0, 0, 1, D(2024, 1, 31), D(2024, 2, 1)},
        // the day first: 31 January, then a month
        {0, 1, 1, D(2024, 1, 30), D(2024, 2, 29)},
        // months, then years as their own step: 28 February 2023, then 2024
        {1, 1, 0, D(2023, 1, 31), D(2024, 2, 28)},
        {0, 13, 0, D(2023, 1, 31), D(2024, 2, 29)},
        {0, -1, 0, D(2024, 3, 31), D(2024, 2, 29)},
        {0, 0, 1, k31grudnia2024 + 0.25, k31grudnia2024 + 1.25},
        {1, 0, 0, 0, 0},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(DodajDoDaty(p.lata, p.miesiace, p.dni, p.od), p.oczek) << DatNaStr(p.od).toStdString();
}

// Index 0 is January, so a month number m reads at m - 1 (index 9 is October).
TEST(Daty, NazwyMiesiecyStartWithJanuary)
{
    ASSERT_EQ(NazwyMiesiecy.size(), 12);
    EXPECT_EQ(NazwyMiesiecy.first(), QStringLiteral("Styczeń"));
    EXPECT_EQ(NazwyMiesiecy.at(9), QStringLiteral("Październik"));
    EXPECT_EQ(NazwyMiesiecy.last(), QStringLiteral("Grudzień"));
}
