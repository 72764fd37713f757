#include "domain/KalendarzCP.h"

#include <gtest/gtest.h>

#include <QDate>

TEST(KalendarzCPTest, DniRoboczeMiesiecy)
{
    // Worked out by hand from the weekdays and the public holidays of each month.
    // 2024: 6 January and 2025: 3 May, 1 November, 2026: 15 August, 26 December fall
    // on a Saturday and take a working day off; 24 December is a holiday from 2025.
    struct Rok {
        int rok;
        int dni[12];
        int razem;
    };
    const Rok lata[] = {
        {2024, {21, 21, 21, 21, 20, 20, 23, 21, 21, 23, 19, 20}, 251},
        {2025, {21, 20, 21, 21, 20, 20, 23, 20, 22, 23, 18, 20}, 249},
        {2026, {20, 20, 22, 21, 20, 21, 23, 20, 22, 22, 20, 20}, 251},
    };
    for (const Rok& r : lata) {
        for (int m = 1; m <= 12; ++m)
            EXPECT_EQ(DniRoboczeMiesiaca(r.rok, m), r.dni[m - 1]) << r.rok << "-" << m;
        EXPECT_EQ(DniRoboczeOkresu(r.rok, 1, 12), r.razem) << r.rok;
    }
    EXPECT_EQ(DniRoboczeOkresu(2025, 11, 12), 38);
    EXPECT_EQ(DniRoboczeOkresu(2025, 12, 11), 0);
    // A holiday on a Sunday changes nothing: 3 May 2026; Pentecost is always a Sunday.
    EXPECT_EQ(DniRoboczeMiesiaca(2026, 5), 20); // 21 weekdays, 1 May on a Friday
    EXPECT_EQ(DniRoboczeMiesiaca(2027, 1), 19); // 21 weekdays, 1 and 6 January
}

TEST(KalendarzCPTest, WypelnijDniRoku)
{
    TcpRoku r;
    r(2, 30).PWdnia = pw_Roboczy; // stale data is reset
    WypelnijDniRoku(2023, 8, r, 0);
    for (int d = 29; d <= 31; ++d) {
        EXPECT_EQ(r(2, d).PWdnia, pw_pusty) << d;
        EXPECT_EQ(r(2, d).PlanCzas(), 0);
    }
    EXPECT_EQ(r(1, 1).PWdnia, pw_Swieto);  // a Sunday holiday is a holiday, not a Sunday
    EXPECT_EQ(r(1, 6).PWdnia, pw_Swieto);  // Friday
    EXPECT_EQ(r(1, 6).PlanCzas(), 0);
    EXPECT_EQ(r(1, 7).PWdnia, pw_Wolny);   // Saturday
    EXPECT_EQ(r(1, 8).PWdnia, pw_Niedziela);
    EXPECT_EQ(r(1, 9).PWdnia, pw_Roboczy);
    EXPECT_EQ(r(1, 9).PlanCzas(), 480);
    EXPECT_EQ(r(12, 24).PWdnia, pw_Niedziela); // no holiday before 2025

    WypelnijDniRoku(2026, 7, r, 35);
    EXPECT_EQ(r(8, 15).PWdnia, pw_Swieto); // Saturday
    EXPECT_EQ(r(12, 24).PWdnia, pw_Swieto);
    EXPECT_EQ(r(12, 23).PlanCzas(), 7 * 60 + 35);
    EXPECT_EQ(r(12, 23).PlanPisz(), "7:35");
    EXPECT_EQ(r(12, 27).SymbolPW(), "N");
    EXPECT_EQ(r(12, 25).SymbolPW(), "Ś");
    TcpDnia pusty;
    EXPECT_EQ(pusty.SymbolPW(), QString());
    EXPECT_EQ(SkrotDniaTygodnia(3), "Śr");
    EXPECT_EQ(OpisDnia(pw_RoboSwiet), "Wolne w dniu rob. - za święto przypadające w dniu wolnym");
}

TEST(KalendarzCPTest, PredykatyDnia)
{
    TcpDnia a, b;
    a.PWdnia = b.PWdnia = pw_NiedPraca;
    a.PlanHH = b.PlanHH = 6;
    a.PracaHH = 3;
    b.PracaMM = 10;
    EXPECT_TRUE(a.TenSam(b)); // worked time does not count
    EXPECT_TRUE(a.InNiedzie() && a.InToPraca() && a.InPracaNS() && !a.InPracaDW());
    b.PlanMM = 1;
    EXPECT_FALSE(a.TenSam(b));
    // Which kinds are worked.
    const bool praca[LiczbaRodzajowDnia] = {false, true, false, false, false, true, true, false, true, false, true};
    for (int i = 0; i < LiczbaRodzajowDnia; ++i) {
        TcpDnia d;
        d.PWdnia = static_cast<TpwDnia>(i);
        EXPECT_EQ(d.InToPraca(), praca[i]) << i;
        EXPECT_EQ(d.InRoboczy(), i >= 1 && i <= 3) << i;
        EXPECT_EQ(d.InDDwolne(), i >= 4 && i <= 6) << i;
        EXPECT_EQ(d.InWolneZa(), i == 2 || i == 3) << i;
        EXPECT_EQ(d.InSwieto(), i >= 9) << i;
    }
}

TEST(KalendarzCPTest, ZakresLatBezGornejGranicy)
{
    struct Przypadek {
        QDate dzis;
        int ostatni;
    };
    const Przypadek przypadki[] = {
        {QDate(2023, 11, 15), 2024}, {QDate(2023, 10, 15), 2023}, {QDate(2025, 6, 1), 2025},
        {QDate(2025, 11, 1), 2026},  {QDate(2026, 12, 13), 2027}, {QDate(2031, 1, 2), 2031},
        {QDate(2003, 5, 5), 2005},
    };
    for (const Przypadek& p : przypadki) {
        int pierwszy = 0, ostatni = 0;
        ZakresLatKalendarza(pierwszy, ostatni, DataZQDate(p.dzis));
        EXPECT_EQ(pierwszy, 2005);
        EXPECT_EQ(ostatni, p.ostatni) << p.dzis.toString(Qt::ISODate).toStdString();
    }
    int pierwszy = 0, ostatni = 0;
    ZakresLatKalendarza(pierwszy, ostatni);
    EXPECT_GE(ostatni, QDate::currentDate().year());
}
