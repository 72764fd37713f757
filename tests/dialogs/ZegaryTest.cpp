#include "ZestawTestowy.h"

#include "dialogs/Zegary.h"

namespace {

TEST(Zegary, HandsEndWhereTheHandWorkedPointsSay)
{
    // Dial 140 wide: centre 70; the clocks' hour hand 45 long, the dial's 48, the minute hand 55.
    struct {
        int godziny, minuty, dlugoscGodzinowej;
        QPoint godzinowa, minutowa;
    } przypadki[] = {
        {3, 0, 45, {115, 70}, {70, 15}},
        {9, 30, 45, {27, 58}, {70, 125}}, // 165°: -43,47 and 11,65 rounded
        {12, 0, 45, {70, 25}, {70, 15}},
        {24, 0, 48, {70, 22}, {70, 15}},
        {15, 0, 48, {118, 70}, {70, 15}},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(KoniecWskazowki(70, KatGodzinowej(p.godziny, p.minuty), p.dlugoscGodzinowej), p.godzinowa) << p.godziny;
        EXPECT_EQ(KoniecWskazowki(70, KatMinutowej(p.minuty), 55), p.minutowa) << p.godziny;
    }
    EXPECT_EQ(KoniecWskazowki(0, 0, 0), QPoint(0, 0));
}

TEST(Zegary, APointedPlaceGivesItsHourAndMinute)
{
    struct {
        double stopnie;
        int godzina, minuta;
    } przypadki[] = {
        {90, 12, 0}, {0, 3, 15}, {-90, 6, 30}, {270, 6, 30}, {180, 9, 45},
        {210, 8, 40}, {30, 2, 10}, {-14, 3, 17}, {91, 12, 0}, {-97, 6, 31},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(GodzinaWskazana(p.stopnie), p.godzina) << p.stopnie;
        EXPECT_EQ(MinutaWskazana(p.stopnie), p.minuta) << p.stopnie;
    }
}

TEST(Zegary, DraggingPastTwelveMovesTheHourAndTheTextIsAlwaysAValidTime)
{
    EXPECT_EQ(GodzinaPoPrzeciagnieciu(10, 58, 2), 11);
    EXPECT_EQ(GodzinaPoPrzeciagnieciu(12, 55, 0), 1);
    EXPECT_EQ(GodzinaPoPrzeciagnieciu(1, 3, 57), 12);
    EXPECT_EQ(GodzinaPoPrzeciagnieciu(10, 40, 45), 10);
    EXPECT_EQ(GodzinaPoPrzeciagnieciu(10, 30, 2), 10);
    EXPECT_EQ(TekstCzasuZegara(2, 40, true), QStringLiteral("14:40"));
    EXPECT_EQ(TekstCzasuZegara(9, 5, false), QStringLiteral("09:05"));
    EXPECT_EQ(TekstCzasuZegara(12, 7, true), QStringLiteral("12:07")); // never "24:07"
    EXPECT_EQ(TekstCzasuZegara(12, 0, false), QStringLiteral("12:00"));
}

} // namespace
