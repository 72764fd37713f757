/*
 * Checks the statutory-holiday calendar: feasts that move with Easter, fixed holidays that count
 * only from a certain year, the supported range of years, and lookups by holiday number and by
 * serial date. Every case goes through a small wrapper, so a test reads only the out-values it
 * checks.
 */
#include "framework/core/Swieta.h"

#include <gtest/gtest.h>

namespace {

// Calls JestSwietoUstawowe and copies out the range flag and the holiday number only for pointers
// that are given. The locals start at false and -1, so a value that is not read can never be a
// stale one.
bool Swieto(int rok, int m, int d, bool* zakres = nullptr, int* nr = nullptr)
{
    bool wz = false;
    int n = -1;
    const bool w = JestSwietoUstawowe(rok, m, d, wz, n);
    if (zakres)
        *zakres = wz;
    if (nr)
        *nr = n;
    return w;
}

} // namespace

// Easter, Pentecost (+49) and Corpus Christi (+60), worked from church calendars.
TEST(Swieta, WielkanocIRuchomeSwieta)
{
    struct { int rok; QDate wielkanoc, zielone, bozeCialo; } lata[] = {
        {2005, {2005, 3, 27}, {2005, 5, 15}, {2005, 5, 26}},
        {2011, {2011, 4, 24}, {2011, 6, 12}, {2011, 6, 23}},
        {2024, {2024, 3, 31}, {2024, 5, 19}, {2024, 5, 30}},
        {2025, {2025, 4, 20}, {2025, 6, 8}, {2025, 6, 19}},
        {2026, {2026, 4, 5}, {2026, 5, 24}, {2026, 6, 4}},
        {2027, {2027, 3, 28}, {2027, 5, 16}, {2027, 5, 27}},
        {2038, {2038, 4, 25}, {2038, 6, 13}, {2038, 6, 24}},
        {2100, {2100, 3, 28}, {2100, 5, 16}, {2100, 5, 27}},
    };
    for (const auto& l : lata) {
        SCOPED_TRACE(l.rok);
        EXPECT_EQ(DataWielkanocy(l.rok), l.wielkanoc);
        int nr = -1;
        bool zakres = false;
        EXPECT_TRUE(Swieto(l.rok, l.wielkanoc.month(), l.wielkanoc.day(), &zakres, &nr));
        EXPECT_TRUE(zakres);
        EXPECT_EQ(nr, SwietoWielkanoc);
        const QDate pon = l.wielkanoc.addDays(1);
        EXPECT_TRUE(Swieto(l.rok, pon.month(), pon.day(), nullptr, &nr));
        EXPECT_EQ(nr, SwietoPoniedzialekWielkanocny);
        EXPECT_TRUE(Swieto(l.rok, l.zielone.month(), l.zielone.day(), nullptr, &nr));
        EXPECT_EQ(nr, SwietoZieloneSwiatki);
        EXPECT_TRUE(Swieto(l.rok, l.bozeCialo.month(), l.bozeCialo.day(), nullptr, &nr));
        EXPECT_EQ(nr, SwietoBozeCialo);
        // The day before Easter (Holy Saturday) is a working day.
        const QDate sobota = l.wielkanoc.addDays(-1);
        EXPECT_FALSE(Swieto(l.rok, sobota.month(), sobota.day()));
    }
}

TEST(Swieta, StaleSwietaIIchLata)
{
    bool zakres = false;
    int nr = -1;
    // The calendar used to stop at 2025; New Year 2026 is a holiday like any other.
    EXPECT_TRUE(Swieto(2026, 1, 1, &zakres, &nr));
    EXPECT_TRUE(zakres);
    EXPECT_EQ(nr, SwietoNowyRok);
    EXPECT_TRUE(Swieto(2204, 11, 11, &zakres));
    EXPECT_TRUE(zakres);

    // Epiphany is false in one year and true in the next, and Christmas Eve likewise. Each fixed
    // holiday's first year is pinned from both sides.
    EXPECT_FALSE(Swieto(2010, 1, 6));
    EXPECT_TRUE(Swieto(2011, 1, 6, nullptr, &nr));
    EXPECT_EQ(nr, SwietoTrzechKroli);
    EXPECT_FALSE(Swieto(2024, 12, 24));
    EXPECT_TRUE(Swieto(2025, 12, 24, nullptr, &nr));
    EXPECT_EQ(nr, SwietoWigilia);
    EXPECT_TRUE(Swieto(2031, 12, 24));
    EXPECT_TRUE(Swieto(2024, 12, 25));
    EXPECT_TRUE(Swieto(2024, 12, 26));
    EXPECT_FALSE(Swieto(2024, 12, 27));
    EXPECT_FALSE(Swieto(2024, 5, 2));

    // By number, Christmas Eve in a year before it counts gives false while zakres still reports
    // that the year is supported. A number equal to LiczbaSwiat, or a negative one, gives false.
    EXPECT_FALSE(JestSwietoNr(SwietoWigilia, 2024, 12, 24, zakres));
    EXPECT_TRUE(zakres);
    EXPECT_TRUE(JestSwietoNr(SwietoKonstytucji, 2030, 5, 3, zakres));
    EXPECT_FALSE(JestSwietoNr(LiczbaSwiat, 2030, 5, 3, zakres));
    EXPECT_FALSE(JestSwietoNr(-1, 2030, 1, 1, zakres));
}

TEST(Swieta, ZakresLatISerialnaData)
{
    bool zakres = true;
    int nr = -1;
    // Years before 1583 fall outside the range and clear zakres, and Easter for such a year is an
    // invalid QDate.
    EXPECT_FALSE(Swieto(1582, 12, 25, &zakres));
    EXPECT_FALSE(zakres);
    EXPECT_FALSE(DataWielkanocy(1500).isValid());
    EXPECT_TRUE(Swieto(1583, 12, 25, &zakres));
    EXPECT_TRUE(zakres);

    EXPECT_TRUE(JestSwietoUstawoweData(DataZQDate(QDate(2024, 4, 1)), zakres, nr));
    EXPECT_EQ(nr, SwietoPoniedzialekWielkanocny);
    EXPECT_FALSE(JestSwietoUstawoweData(DataZQDate(QDate(2024, 4, 2)), zakres, nr));
    EXPECT_TRUE(zakres);
    // A serial date of 0 is treated as out of range, not as a working day inside the range.
    EXPECT_FALSE(JestSwietoUstawoweData(0, zakres, nr));
    EXPECT_FALSE(zakres);
}
