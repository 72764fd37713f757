/*
 * Renders the program's panel and bevel widgets to images and checks chosen pixels against style
 * colours. It also checks the clamping and the mutual rules of their property setters. Each test
 * runs once per style number 1, 2 and 3, set by ZmienStylVcl before the test starts. Rendering
 * starts from a magenta fill, so pixels the widget never paints stay magenta, and colours are
 * compared by RGB only.
 */
#include "framework/ui/Panele.h"

#include "framework/ui/Style.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Masking to the low 24 bits drops alpha, so a colour and its opaque pixel compare equal.
bool TenSam(const QColor& a, const QColor& b) { return (a.rgb() & 0xFFFFFFu) == (b.rgb() & 0xFFFFFFu); }

QImage Wyrenderuj(QWidget& w)
{
    QImage obraz(w.size(), QImage::Format_RGB32);
    // Magenta marks pixels that the widget leaves unpainted, such as the bevel's transparent
    // inside.
    obraz.fill(Qt::magenta);
    w.render(&obraz, QPoint(), QRegion(), QWidget::RenderFlags());
    return obraz;
}

QColor PxPanele(const QImage& o, int x, int y) { return QColor(o.pixel(x, y)); }

// Each test runs in one of the program's styles.
class Panele : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        QString blad;
        // A style that fails to load stops the test, and the reason from blad goes into the
        // message.
        ASSERT_TRUE(ZmienStylVcl(GetParam(), 0, blad)) << blad.toStdString();
    }
};

} // namespace

TEST_P(Panele, GradPanelOknaIPasyWzgledne)
{
    // Window gradient: point 0 row 51, the rest row 52, one band left to right.
    TGradPanel p;
    p.resize(200, 30);
    p.setBevelOuter(TpanelBazowy::bvNone);
    p.setXpoziomo(true);
    p.setXgradient(true);
    p.setXrelatywnie(true);
    p.setTag(nrGradientOkna);
    QImage o = Wyrenderuj(p);
    EXPECT_TRUE(TenSam(PxPanele(o, 0, 15), KolorStylu(51)));
    EXPECT_TRUE(TenSam(PxPanele(o, 199, 15), KolorStylu(52)));
    EXPECT_TRUE(TenSam(PxPanele(o, 199, 29), KolorStylu(52)));
    // The panel colour is the mean of the first two points.
    EXPECT_TRUE(TenSam(p.Color(), SredniaKolorow(KolorStylu(51), KolorStylu(52))));

    // Relative to row 52, darker by 40 from half-way: the rectangle is
    // 0..199, so the second point is at 199 * 50 div 100 = 99.
    TGradPanel r;
    r.resize(200, 30);
    r.setBevelOuter(TpanelBazowy::bvNone);
    r.setXpoziomo(true);
    r.setXgradient(true);
    r.setXrelatywnie(true);
    r.setXgradProc(50);
    r.setXwarGrad2(-40);
    r.setXwarGrad3(-40);
    r.setXwarGrad4(-40);
    r.setTag(52);
    EXPECT_TRUE(TenSam(r.Color(), KolorStylu(52)));
    // The expected shade is computed with the last flag false for style 1 and true for the other
    // styles.
    const bool jasny = GetParam() != 1;
    const QColor ciemny = CieniujKolor(KolorStylu(52), -40, 0, 0, jasny);
    QImage g = Wyrenderuj(r);
    EXPECT_TRUE(TenSam(PxPanele(g, 0, 5), KolorStylu(52)));
    EXPECT_TRUE(TenSam(PxPanele(g, 99, 5), ciemny));
    EXPECT_TRUE(TenSam(PxPanele(g, 150, 5), ciemny));
    // Pixel 98 lies before the second point and still differs from the target shade, so the band
    // starts exactly at 99.
    EXPECT_FALSE(TenSam(PxPanele(g, 98, 5), ciemny));

    // Vertical, absolute colours, from a quarter down.
    TGradPanel v;
    v.resize(20, 101);
    v.setBevelOuter(TpanelBazowy::bvNone);
    v.setGradient1(Qt::red);
    v.setGradient2(Qt::blue);
    v.setGradient3(Qt::blue);
    v.setGradient4(Qt::blue);
    v.setXgradProc(25);
    v.setXgradient(true);
    QImage vo = Wyrenderuj(v);
    // 101 rows make the rectangle 0..100, so 25 percent puts the second point at 100 * 25 div 100
    // = 25: row 25 is already blue and row 24 is not.
    EXPECT_TRUE(TenSam(PxPanele(vo, 10, 0), Qt::red));
    EXPECT_TRUE(TenSam(PxPanele(vo, 10, 25), Qt::blue));
    EXPECT_FALSE(TenSam(PxPanele(vo, 10, 24), Qt::blue));
}

TEST_P(Panele, GradPanelRamaIGruboscObramowania)
{
    TGradPanel p;
    p.resize(60, 40);
    // Without an explicit width, Xrama switches the border between 0 and 1. After
    // setBorderWidth(2), turning Xrama off restores 2, not 0.
    EXPECT_EQ(p.BorderWidth(), 0);
    p.setXrama(true);
    EXPECT_EQ(p.BorderWidth(), 1);
    p.setXrama(false);
    EXPECT_EQ(p.BorderWidth(), 0);
    p.setBorderWidth(2);
    p.setXrama(true);
    p.setXrama(false);
    EXPECT_EQ(p.BorderWidth(), 2);
    p.setXgradProc(0);
    // A percentage of 0 is raised to 1.
    EXPECT_EQ(p.XgradProc(), 1);

    // Left and bottom sides only, in row 19.
    p.setBevelOuter(TpanelBazowy::bvNone);
    // Bit 1 draws the left side and bit 8 the bottom, so the right side, the top and the inside
    // keep the background.
    p.setXramaElem(1 | 8);
    p.setXrama(true);
    QImage o = Wyrenderuj(p);
    EXPECT_TRUE(TenSam(PxPanele(o, 0, 10), KolorStylu(19)));
    EXPECT_TRUE(TenSam(PxPanele(o, 30, 39), KolorStylu(19)));
    EXPECT_TRUE(TenSam(PxPanele(o, 59, 10), WygladAplikacji.KolorTla));
    EXPECT_TRUE(TenSam(PxPanele(o, 30, 0), WygladAplikacji.KolorTla));
    EXPECT_TRUE(TenSam(PxPanele(o, 30, 20), WygladAplikacji.KolorTla)); // a plain face panel follows the style
}

TEST_P(Panele, MojPanelKoloryILinie)
{
    TMojPanel p;
    p.resize(80, 50);
    p.setXkolorAuto(500);
    // Out-of-range row numbers, 500 and -3, are stored as 0.
    EXPECT_EQ(p.XkolorAuto(), 0);
    p.setXkolorAuto(-3);
    EXPECT_EQ(p.XkolorAuto(), 0);
    p.setXrelatywnie(true);
    p.setXwarTlo(-20);
    p.setXkolorAuto(11);
    // Choosing an automatic colour switches relative mode off and resets its shift to 0, and
    // turning relative mode back on clears the automatic colour, so the two never hold together.
    EXPECT_EQ(p.XkolorAuto(), 11);
    EXPECT_FALSE(p.Xrelatywnie());
    EXPECT_EQ(p.XwarTlo(), 0);
    p.setXrelatywnie(true);
    EXPECT_EQ(p.XkolorAuto(), 0);
    // With a shift of 0 the test expects a colour based on WygladAplikacji.KolorTla; with -30 it
    // expects one based on KolorSystemowyTla.
    EXPECT_TRUE(TenSam(p.KolorEfektywny(), CieniujKolor(WygladAplikacji.KolorTla, 0, 0, 0)));
    p.setXwarTlo(-30);
    EXPECT_TRUE(TenSam(p.KolorEfektywny(), CieniujKolor(KolorSystemowyTla(), -30, 0, 0)));
    p.setXrelatywnie(false);
    p.setXkolorAuto(13);
    EXPECT_TRUE(TenSam(p.KolorEfektywny(), KolorStylu(13)));

    // Automatic outline on left, top and bottom (11), in row 19.
    TMojPanel l;
    l.resize(80, 50);
    l.setXliniaAuto(true);
    // 11 is 1 | 2 | 8. With automatic lines the outline is on and the bevel stays raised.
    l.setXliniaElem(11);
    EXPECT_TRUE(l.XobrysTak());
    EXPECT_EQ(l.BevelOuter(), TpanelBazowy::bvRaised);
    QImage o = Wyrenderuj(l);
    EXPECT_TRUE(TenSam(PxPanele(o, 0, 25), KolorStylu(19)));
    EXPECT_TRUE(TenSam(PxPanele(o, 40, 0), KolorStylu(19)));
    EXPECT_TRUE(TenSam(PxPanele(o, 40, 49), KolorStylu(19)));
    EXPECT_TRUE(TenSam(PxPanele(o, 79, 25), WygladAplikacji.KolorTla));
    EXPECT_TRUE(TenSam(PxPanele(o, 40, 25), WygladAplikacji.KolorTla));
    // Child widgets with the parent's colour follow the panel.
    EXPECT_TRUE(TenSam(l.palette().color(QPalette::Window), WygladAplikacji.KolorTla));

    // The usual raised frame without outlines: white top-left, grey bottom-right.
    TMojPanel t;
    t.resize(40, 30);
    // With no outline, the default raised bevel is drawn in the system light and shadow colours.
    QImage to = Wyrenderuj(t);
    EXPECT_TRUE(TenSam(PxPanele(to, 0, 10), KolorSystemowyJasny()));
    EXPECT_TRUE(TenSam(PxPanele(to, 39, 10), KolorSystemowyCien()));
    EXPECT_TRUE(TenSam(PxPanele(to, 20, 29), KolorSystemowyCien()));
}

namespace {
// First and last rows with ink other than the panel colour.
std::pair<int, int> WierszeTekstu(const QImage& o, const QColor& tlo)
{
    // Each row stops at its first pixel that differs from the background; an image with no ink
    // gives -1 for both.
    int pierwszy = -1, ostatni = -1;
    for (int y = 0; y < o.height(); ++y)
        for (int x = 0; x < o.width(); ++x)
            if (!TenSam(PxPanele(o, x, y), tlo)) {
                if (pierwszy < 0)
                    pierwszy = y;
                ostatni = y;
                break;
            }
    return {pierwszy, ostatni};
}
} // namespace

TEST_P(Panele, MojPanelNapisBlokiem)
{
    TMojPanel p;
    p.resize(160, 120);
    p.setBevelOuter(TpanelBazowy::bvNone);
    // The bar splits the caption into two lines.
    p.setCaption(QStringLiteral("Pierwszy|Drugi"));
    const auto [g1, d1] = WierszeTekstu(Wyrenderuj(p), WygladAplikacji.KolorTla);
    ASSERT_GE(g1, 0);
    // Centred as a block: as much room above as below (within a pixel or two).
    EXPECT_NEAR(g1, 120 - 1 - d1, 6);
    EXPECT_GT(d1 - g1, 15); // two lines

    p.setXblokTekstu(true);
    const auto [g2, d2] = WierszeTekstu(Wyrenderuj(p), WygladAplikacji.KolorTla);
    // Block mode moves the text to the top and keeps its height; the margin then lowers it by
    // about three pixels.
    EXPECT_LT(g2, 10);
    EXPECT_NEAR(d2 - g2, d1 - g1, 1);
    p.setXmargines(true);
    const auto [g3, d3] = WierszeTekstu(Wyrenderuj(p), WygladAplikacji.KolorTla);
    EXPECT_NEAR(g3, g2 + 3, 1);
    (void)d3;
}

TEST_P(Panele, PodkladIDruk)
{
    TMojPodklad p;
    p.resize(50, 40);
    // A backing panel starts with no bevel and a one-pixel border in row 19 around a row 17 fill,
    // and its palette carries row 17 too.
    EXPECT_EQ(p.BevelOuter(), TpanelBazowy::bvNone);
    EXPECT_EQ(p.BorderWidth(), 1);
    QImage o = Wyrenderuj(p);
    EXPECT_TRUE(TenSam(PxPanele(o, 0, 0), KolorStylu(19)));
    EXPECT_TRUE(TenSam(PxPanele(o, 49, 39), KolorStylu(19)));
    EXPECT_TRUE(TenSam(PxPanele(o, 1, 1), KolorStylu(17)));
    EXPECT_TRUE(TenSam(p.palette().color(QPalette::Window), KolorStylu(17)));

    // Before printing only the frame is kept and the inside turns white; PoWydruku brings the fill
    // back.
    p.PrzedDrukiem();
    EXPECT_TRUE(p.XtylkoRama());
    o = Wyrenderuj(p);
    EXPECT_TRUE(TenSam(PxPanele(o, 10, 10), Qt::white));
    EXPECT_TRUE(TenSam(PxPanele(o, 0, 10), KolorStylu(19)));
    p.PoWydruku();
    EXPECT_FALSE(p.XtylkoRama());
    o = Wyrenderuj(p);
    EXPECT_TRUE(TenSam(PxPanele(o, 10, 10), KolorStylu(17)));

    TMojPodklad inny;
    inny.setxObrysStyl(5);
    inny.PrzedDrukiem();
    // With outline style 5, printing does not switch to frame-only.
    EXPECT_FALSE(inny.XtylkoRama());
    inny.setxObrysStyl(500);
    // The setters clamp: outline style 500 becomes 0, and other-style row 0 becomes 17.
    EXPECT_EQ(inny.xObrysStyl(), 0);
    inny.setXstylInnyNr(0);
    EXPECT_EQ(inny.XstylInnyNr(), 17);
    inny.setXtylkoRama(true);
    inny.setXstylInny(true);
    // Turning on the other style clears frame-only, and the panel then fills with the chosen row,
    // here 24.
    EXPECT_FALSE(inny.XtylkoRama());
    inny.setXstylInnyNr(24);
    inny.resize(20, 20);
    EXPECT_TRUE(TenSam(PxPanele(Wyrenderuj(inny), 10, 10), KolorStylu(24)));
}

TEST_P(Panele, BevelBokiIKolory)
{
    TMojBevel b;
    EXPECT_EQ(b.size(), QSize(50, 50));
    b.setXelementy(0);
    // Side masks below 1 become 1, and masks above 15 become 15.
    EXPECT_EQ(b.Xelementy(), 1);
    b.setXelementy(20);
    EXPECT_EQ(b.Xelementy(), 15);

    // Bits 2 and 8 draw the top and bottom lines in row 20, corner pixels included, and nothing
    // else.
    b.setXelementy(2 | 8);
    QImage o = Wyrenderuj(b);
    EXPECT_TRUE(TenSam(PxPanele(o, 0, 0), KolorStylu(20)));
    EXPECT_TRUE(TenSam(PxPanele(o, 49, 0), KolorStylu(20)));  // both end points
    EXPECT_TRUE(TenSam(PxPanele(o, 25, 49), KolorStylu(20)));
    EXPECT_TRUE(TenSam(PxPanele(o, 0, 25), Qt::magenta));      // left side not drawn
    EXPECT_TRUE(TenSam(PxPanele(o, 25, 25), Qt::magenta));     // transparent inside

    b.setXKolor(Qt::red); // ignored while the colour is automatic
    // While the colour is automatic, XKolor reports KolorSzary whatever was set; a manual colour
    // applies only after setXkolorAuto(false).
    EXPECT_TRUE(TenSam(b.XKolor(), KolorSzary()));
    b.setXkolorAuto(false);
    b.setXKolor(Qt::red);
    // Bits 1 and 4 draw the left and right sides.
    b.setXelementy(1 | 4);
    o = Wyrenderuj(b);
    EXPECT_TRUE(TenSam(PxPanele(o, 0, 25), Qt::red));
    EXPECT_TRUE(TenSam(PxPanele(o, 49, 49), Qt::red));
    b.setXkolorAuto(true);
    EXPECT_TRUE(TenSam(b.XKolor(), KolorSzary()));

    b.setXstylInny(true);
    b.setXstylInnyNr(500);
    // Other-style row numbers above the range are clamped to 70, and the line colour follows that
    // row.
    EXPECT_EQ(b.XstylInnyNr(), 70);
    EXPECT_TRUE(TenSam(b.KolorLinii(), KolorStylu(70)));
}

// Every TEST_P in the suite runs three times, once per style number.
INSTANTIATE_TEST_SUITE_P(Style, Panele, ::testing::Values(1, 2, 3));
