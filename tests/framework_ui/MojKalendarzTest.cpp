/*
 * Checks TmojKalendarz, a month grid with Monday in column 0 and the weeks from row 1 down. The
 * tests cover the day-to-cell mapping in both directions and the clamping of impossible dates to
 * real ones. They also cover the OnAkceptuj hook that can refuse a date while OnChange still
 * fires, mouse selection and read-only mode, and the sizes and colours of painting. OpisDaty with
 * zero arguments describes the current month, and its puste field counts the blank cells before
 * the 1st.
 */
#include "framework/ui/MojKalendarz.h"

#include "ZestawTestowy.h"
#include "framework/core/Daty.h"
#include "framework/core/Kolory.h"
#include "framework/ui/Style.h"

#include <QDir>
#include <QTest>

namespace {

// Reads one pixel of a grabbed image as a QColor, for comparing against expected colours.
QColor PxMojKalendarz(const QImage& o, const QPoint& p) { return QColor(o.pixel(p)); }

} // namespace

// A new calendar starts on today's date without firing OnChange. Each UstawKalendarz call then
// fires it once, three in all.
TEST(MojKalendarz, WeekRowsStartUnderTheirWeekday)
{
    TmojKalendarz k;
    int zmiany = 0;
    k.OnChange = [&] { ++zmiany; };
    EXPECT_EQ(k.DataKalen(), Dzisiaj()) << "created on today without a change event";
    EXPECT_EQ(zmiany, 0);
    int c = 0, r = 0;
    // April 2024 starts on a Monday; September 2024 on a Sunday and reaches row 6.
    k.UstawKalendarz(2024, 4, 10, 0);
    // April 2024 starts on a Monday, so no blank cells come before the 1st.
    EXPECT_EQ(k.OpisDaty(0, 0, 0).puste, 0);
    k.DzienNaCele(1, c, r);
    EXPECT_EQ(std::make_pair(c, r), std::make_pair(0, 1));
    // September 2024 starts on a Sunday, so puste is 6, Dtyg is 7 and the month has 30 days.
    k.UstawKalendarz(2024, 9, 1, 0);
    const TparaDaty p = k.OpisDaty(0, 0, 0);
    EXPECT_EQ(p.puste, 6);
    EXPECT_EQ(p.Dtyg, 7);
    EXPECT_EQ(p.Dmax, 30);
    // Cell index = puste + day − 1, column = index mod 7, row = index / 7 + 1. So the 1st lands at
    // index 6, in column 6 of row 1.
    k.DzienNaCele(1, c, r);
    EXPECT_EQ(std::make_pair(c, r), std::make_pair(6, 1));
    // Day 30: index 6 + 29 = 35, so column 0 and row 5 + 1 = 6.
    k.DzienNaCele(30, c, r);
    EXPECT_EQ(std::make_pair(c, r), std::make_pair(0, 6));
    k.UstawKalendarz(2024, 12, 31, 0); // December 2024: the 1st a Sunday, 31 days
    // December 2024 also has 6 blanks; day 31 is index 36, so column 1 and row 6.
    k.DzienNaCele(31, c, r);
    EXPECT_EQ(std::make_pair(c, r), std::make_pair(1, 6));
    // The reverse mapping returns 0 for cells outside the month. (5,1) is index 5, below the 6
    // blanks, and (2,6) would be day 37 − 6 + 1 = 32, past 31. (6,1) is day 1.
    EXPECT_EQ(k.CelaNaDzien(5, 1), 0) << "before the 1st";
    EXPECT_EQ(k.CelaNaDzien(2, 6), 0) << "after the last day";
    EXPECT_EQ(k.CelaNaDzien(6, 1), 1);
    EXPECT_EQ(zmiany, 3);
}

// Invalid parts are clamped rather than refused. The day is limited to the month's length, leap
// years included, the year to 9999, and the month to 12. Month and year steps keep the day where
// it exists and clamp it where it does not.
TEST(MojKalendarz, TheDateAlwaysExists)
{
    TmojKalendarz k;
    const struct {
        int r, m, d;
        TDataSeryjna wynik;
    } przypadki[] = {
        {2024, 2, 31, KodujDate(2024, 2, 29)},
        {2023, 2, 31, KodujDate(2023, 2, 28)},
        {12000, 5, 5, KodujDate(9999, 5, 5)},
        {2024, 13, 40, KodujDate(2024, 12, 31)},
    };
    // Traced: 2024-13-40 clamps the month to 12, and then the day to December's 31.
    for (const auto& p : przypadki) {
        k.UstawKalendarz(p.r, p.m, p.d, 0);
        EXPECT_EQ(k.DataKalen(), p.wynik) << p.r << "-" << p.m << "-" << p.d;
    }
    // Stepping from 31 January 2023 lands on 28 February, the last day that exists.
    k.UstawKalendarz(2023, 1, 31, 0);
    k.NastepnyMsc();
    EXPECT_EQ(k.DataKalen(), KodujDate(2023, 2, 28));
    k.UstawKalendarz(2023, 12, 15, 0);
    k.NastepnyMsc();
    EXPECT_EQ(k.DataKalen(), KodujDate(2024, 1, 15));
    k.PoprzednRok();
    EXPECT_EQ(k.DataKalen(), KodujDate(2023, 1, 15));
    k.PoprzednMsc();
    EXPECT_EQ(k.DataKalen(), KodujDate(2022, 12, 15));
    // Zero keeps the current part.
    EXPECT_EQ(k.OpisDaty(0, 2, 0).R, 2022);
    // A year beyond range passed to OpisDaty is clamped too, to 9999. A zero in any part keeps the
    // calendar's current part, so the year above stays 2022.
    EXPECT_EQ(k.OpisDaty(12000, 0, 0).R, 9999);
}

// When OnAkceptuj refuses a date, the calendar keeps its previous date but still fires OnChange
// once. A later date that the hook accepts goes through.
TEST(MojKalendarz, ARefusedDateKeepsTheMonthAndStillTellsTheChange)
{
    TmojKalendarz k;
    // The date is set before OnChange is attached, so that call is not counted.
    k.setDataKalen(KodujDate(2024, 2, 10));
    int zmiany = 0;
    k.OnChange = [&] { ++zmiany; };
    // Refuses exactly 15 March and accepts every other date.
    k.OnAkceptuj = [](const TparaDaty& p, bool& ok) { ok = !(p.M == 3 && p.D == 15); };
    k.UstawKalendarz(2024, 3, 15, 0);
    EXPECT_EQ(k.DataKalen(), KodujDate(2024, 2, 10));
    // The refused change still counts as one OnChange.
    EXPECT_EQ(zmiany, 1);
    // setMonth keeps the day, 10, and 10 March is accepted.
    k.setMonth(3);
    EXPECT_EQ(k.DataKalen(), KodujDate(2024, 3, 10));
}

// A left click selects the day under it. A blank cell before the 1st changes nothing, and
// read-only mode ignores clicks while setDataKalen still works.
TEST(MojKalendarz, ClicksChooseDaysUnlessReadOnly)
{
    TmojKalendarz k;
    // The size gives 30-pixel columns and 20-pixel rows, with 6 pixels over, as the next test
    // measures.
    k.resize(7 * 30 + 6, 7 * 20 + 6);
    k.setDataKalen(KodujDate(2024, 9, 10));
    // Empty cell (column 0 of row 1) before the 1st: nothing changes.
    QTest::mouseClick(&k, Qt::LeftButton, {}, k.ProstokatCeli(0, 1).center());
    // In September 2024, column 0 of row 1 is one of the 6 blank cells.
    EXPECT_EQ(k.DataKalen(), KodujDate(2024, 9, 10));
    QTest::mouseClick(&k, Qt::LeftButton, {}, k.ProstokatCeli(2, 3).center()); // 2 + 14 - 6 + 1 = 11
    EXPECT_EQ(k.DataKalen(), KodujDate(2024, 9, 11));
    EXPECT_EQ(std::make_pair(k.Col(), k.Row()), std::make_pair(2, 3));
    // In read-only mode, a click on day 12 must not move the date.
    k.setReadOnly(true);
    QTest::mouseClick(&k, Qt::LeftButton, {}, k.ProstokatCeli(3, 3).center());
    EXPECT_EQ(k.DataKalen(), KodujDate(2024, 9, 11));
    // Setting the date in code is not blocked by read-only mode.
    k.setDataKalen(KodujDate(2024, 9, 20));
    EXPECT_EQ(k.Day(), 20);
}

// The colour setting is clamped, and the column width, row height and header height follow the
// widget's size. Painting is then checked: a Sunday shows the red used for Sundays, the selected
// day is filled, the header has its line, and OnAkcKolor may recolour a day's background.
TEST(MojKalendarz, SizesSundaysAndTheSelection)
{
    TmojKalendarz k;
    // Values above the range are clamped to 3.
    k.setXautoFixKolor(7);
    EXPECT_EQ(k.XautoFixKolor(), 3);
    k.setXautoFixKolor(1);
    k.resize(7 * 30 + 6, 7 * 20 + 6);
    EXPECT_EQ(k.SzerokoscKolumny(), 30);
    EXPECT_EQ(k.WysokoscWiersza(), 20);
    // The header height is given unscaled and reported after SkalujWartosc.
    k.setXHnagl(26);
    k.resize(7 * 30 + 6, 26 + 6 * 20 + 6);
    EXPECT_EQ(k.WysokoscNaglowka(), SkalujWartosc(26));
    // The rows share what is left after the 6-pixel margin and the header. At scale 1 that is 26 +
    // 120 + 6 − 6 − 26 = 120, so 120 / 6 = 20 per row.
    EXPECT_EQ(k.WysokoscWiersza(), (k.height() - 6 - SkalujWartosc(26)) / 6);

    // 10 September becomes the selected day whose cell colour is checked below.
    k.setDataKalen(KodujDate(2024, 9, 10));
    const QImage obraz = k.grab().toImage();
    // ZV_FOLDER_BUDOWY is a build-time path; the saved image is for a person to look at.
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    obraz.save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/MojKalendarz.png"));
    // Sunday 1 September in column 6 of row 1: some pixel in Sunday's red.
    const QRect niedziela = k.ProstokatCeli(6, 1);
    bool czerwony = false;
    for (int x = niedziela.left(); x <= niedziela.right(); ++x)
        for (int y = niedziela.top(); y <= niedziela.bottom(); ++y)
            czerwony |= PxMojKalendarz(obraz, QPoint(x, y)) == QColor(225, 35, 0);
    EXPECT_TRUE(czerwony);
    int c = 0, r = 0;
    k.DzienNaCele(10, c, r);
    // The pixel just inside the selected day's cell must carry style colour 106. Alpha is masked
    // off on both sides, so only RGB is compared.
    EXPECT_EQ((PxMojKalendarz(obraz, k.ProstokatCeli(c, r).topLeft() + QPoint(1, 1)).rgb() & 0xFFFFFF),
              (KolorStylu(106).rgb() & 0xFFFFFF));
    // The bottom-left pixel of the header cell must be style colour 23.
    EXPECT_EQ((PxMojKalendarz(obraz, k.ProstokatCeli(0, 0).bottomLeft()).rgb() & 0xFFFFFF), (KolorStylu(23).rgb() & 0xFFFFFF));
    // A recolouring owner.
    k.OnAkcKolor = [](const TparaDaty& p, bool, QColor& tlo, QColor&) {
        // The hook sets the background of day 2 only; in September 2024 that is Monday, at index 6
        // + 1 = 7, which is column 0 of row 2.
        if (p.D == 2)
            tlo = QColor(0, 200, 0);
    };
    const QImage inny = k.grab().toImage();
    // The grab is taken after the hook is set, so the new background appears without any other
    // call.
    EXPECT_EQ(PxMojKalendarz(inny, k.ProstokatCeli(0, 2).topLeft() + QPoint(1, 1)), QColor(0, 200, 0));
}
