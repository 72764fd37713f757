/*
 * Draws help text with inline @-codes onto a white image and checks the returned heights and the
 * pixels. The cases cover | line breaks, height codes, codes that act on their whole line, line
 * colours, indents and bullets, the grey rule that ends the text, and a poster table with its
 * frame and lines. ArkuszTekstPomocy gives every test the same sheet, font and pen, and
 * WysokoscLinii measures one line, so expected values follow the font rather than fixed numbers.
 */
#include "framework/core/TekstPomocy.h"

#include "framework/core/Kolory.h"

#include "WygladTestowy.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A white sheet and a painter with a fixed, unsmoothed font so that pixels
// carry exactly the pen colour.
struct ArkuszTekstPomocy {
    QImage obraz;
    // Uses RGB32 and starts all white, which Bialy and PustyOd rely on.
    explicit ArkuszTekstPomocy(int w = 320, int h = 200) : obraz(w, h, QImage::Format_RGB32) { obraz.fill(Qt::white); }
    int Rysuj(const QString& tekst, const QRect& R = QRect(10, 10, 200, 100))
    {
        QPainter p(&obraz);
        UstawPedzel(p);
        return RysujTekstZnacznikami(p, tekst, R);
    }
    static void UstawPedzel(QPainter& p)
    {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(14);
        f.setStyleStrategy(QFont::NoAntialias);
        p.setFont(f);
        p.setPen(Qt::black);
    }
    bool Bialy(int x, int y) const { return (obraz.pixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu; }
    // Leftmost x with ink in the band of rows, or -1.
    int PierwszyTusz(int y0, int y1) const
    {
        for (int x = 0; x < obraz.width(); ++x)
            for (int y = y0; y < y1; ++y)
                if (!Bialy(x, y))
                    return x;
        return -1;
    }
    bool MaKolor(const QColor& c) const
    {
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x)
                if ((obraz.pixel(x, y) & 0xFFFFFFu) == (c.rgb() & 0xFFFFFFu))
                    return true;
        return false;
    }
    bool PustyOd(int y0) const
    {
        for (int y = y0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x)
                if (!Bialy(x, y))
                    return false;
        return true;
    }
};

// The height of one drawn line in the fixed font. Expected heights below are written as multiples
// of it.
int WysokoscLinii()
{
    ArkuszTekstPomocy a;
    return a.Rysuj(QStringLiteral("X"));
}

} // namespace

TEST(TekstPomocy, LinieIPusteLinie)
{
    const int H = WysokoscLinii();
    ASSERT_GT(H, 10);
    // Empty text has no height. A trailing | still opens an empty line, trailing blanks add none,
    // and each @H adds 4 pixels to its line.
    struct { const char* tekst; int oczek; } przypadki[] = {
        {"", 0}, {"abc|", 2 * H}, {"|", 2 * H}, {"a|b|c", 3 * H}, {"@Hx", H + 4}, {"@H@Hx|y", 2 * H + 8},
        {"x   \t", H},
    };
    for (const auto& p : przypadki) {
        ArkuszTekstPomocy a;
        EXPECT_EQ(a.Rysuj(QString::fromUtf8(p.tekst)), p.oczek) << p.tekst;
    }
    ArkuszTekstPomocy pusty;
    pusty.Rysuj(QString());
    EXPECT_TRUE(pusty.PustyOd(0));
}

TEST(TekstPomocy, KodyDzialajaNaCalaLinieIZnikajaZTekstu)
{
    auto obraz = [](const char* t) {
        ArkuszTekstPomocy a;
        a.Rysuj(QString::fromUtf8(t));
        return a.obraz;
    };
    // A code anywhere in a line applies to the whole line, so @B in the middle draws the same
    // pixels as @B at the front.
    EXPECT_EQ(obraz("ab@Bcd"), obraz("@Babcd"));
    EXPECT_EQ(obraz("ab@bcd"), obraz("@Babcd")); // letters are case-blind
    EXPECT_NE(obraz("abcd"), obraz("@Babcd"));
    EXPECT_EQ(obraz("@8x@9"), obraz("x")); // unknown codes only vanish
    EXPECT_EQ(obraz("x@"), obraz("x"));
    EXPECT_EQ(obraz("@T@Ltytuł"), obraz("@B@4tytuł"));
    EXPECT_NE(obraz("@Ptekst"), obraz("tekst"));
}

TEST(TekstPomocy, KoloryLiniiIPowrotDoCzcionkiPola)
{
    const TwygladTestowy wyglad(sa_Win10nor, false);
    ArkuszTekstPomocy a;
    a.Rysuj(QStringLiteral("@3Uwaga|zwykły"));
    EXPECT_TRUE(a.MaKolor(KolorTextUwaga()));
    EXPECT_TRUE(a.MaKolor(Qt::black)); // the second line starts from the box's font again

    ArkuszTekstPomocy b;
    {
        QPainter p(&b.obraz);
        ArkuszTekstPomocy::UstawPedzel(p);
        // Font and pen are compared before and after drawing, to show that the codes leave the
        // painter unchanged.
        const QFont przed = p.font();
        RysujTekstZnacznikami(p, QStringLiteral("@B@I@5szary"), QRect(0, 0, 200, 50));
        EXPECT_EQ(p.font(), przed);
        EXPECT_EQ(p.pen().color(), QColor(Qt::black));
    }
    EXPECT_TRUE(b.MaKolor(KolorSzary()));
}

TEST(TekstPomocy, WcieciaIPunktor)
{
    const int H = WysokoscLinii();
    // Two W and a bullet: text at 72, bullet at 56 from R.left (R.left = 10).
    ArkuszTekstPomocy a;
    a.Rysuj(QStringLiteral("@W@W@*Illl"));
    const int punktor = a.PierwszyTusz(10, 10 + H);
    EXPECT_GE(punktor, 10 + 56);
    EXPECT_LT(punktor, 10 + 66);

    ArkuszTekstPomocy b;
    b.Rysuj(QStringLiteral("@W@W@*Illl"));
    ArkuszTekstPomocy c;
    c.Rysuj(QStringLiteral("@W@W@WIlll")); // the same text start without the bullet
    // The search starts right of the bullet area, at R.left + 66, so the first ink it finds is the
    // text.
    const int tekstB = [&] {
        for (int x = 10 + 66; x < 320; ++x)
            for (int y = 10; y < 10 + H; ++y)
                if (!b.Bialy(x, y))
                    return x;
        return -1;
    }();
    EXPECT_EQ(tekstB, c.PierwszyTusz(10, 10 + H));
    EXPECT_GE(c.PierwszyTusz(10, 10 + H), 10 + 72);
}

TEST(TekstPomocy, KreskaKonczyTekst)
{
    const int H = WysokoscLinii();
    ArkuszTekstPomocy a;
    // The rule adds one pixel of height, and nothing after it is drawn. It runs from 24 pixels
    // right of R.left to the rectangle's last column, 209.
    const int h = a.Rysuj(QStringLiteral("ab|@W@5@-@Bdalej|cd"), QRect(10, 10, 200, 100));
    EXPECT_EQ(h, H + 1);
    const int y = 10 + H;
    EXPECT_TRUE(a.Bialy(10 + 23, y));
    EXPECT_EQ(QColor(a.obraz.pixel(10 + 24, y)), KolorSzary());
    EXPECT_EQ(QColor(a.obraz.pixel(209, y)), KolorSzary());
    EXPECT_TRUE(a.Bialy(210, y));
    EXPECT_TRUE(a.PustyOd(y + 1));

    // The program's own example: two title lines, 4 pixels, a grey rule.
    ArkuszTekstPomocy b(700);
    EXPECT_EQ(b.Rysuj(QStringLiteral("@C@B@4Skrócony opis składnika płacy.|@C@B@4Szczegóły na dalszych "
                                     "kartach.|@H@5@-"), QRect(10, 10, 680, 100)),
              2 * H + 4 + 1);
}

// ------------------------------------------------------------ poster
namespace {
struct Plakat {
    ArkuszTekstPomocy a{200, 200};
    int szer = 0, wys = 0;
    Plakat(const QString& tytul, const QString& komorki, const QString& stopka, QColor linie, QColor rama)
    {
        QPainter p(&a.obraz);
        ArkuszTekstPomocy::UstawPedzel(p);
        // The columns are 30, 40 and 50 wide, and the QMargins are left 2, top 1, right 3, bottom
        // 1. The size the call reports is kept in szer and wys.
        RysujTabelePlakatu(p, tytul, komorki, stopka, {30, 40, 50}, QMargins(2, 1, 3, 1), szer, wys, linie, rama);
    }
    QColor Px(int x, int y) const { return QColor(a.obraz.pixel(x, y)); }
};
} // namespace

TEST(TekstPomocy, PlakatWierszeIWysokosci)
{
    const int H = WysokoscLinii();
    // 7 cells in 3 columns: three rows, the last with two empty cells.
    Plakat p(QString(), QStringLiteral("a|b|c|d|e|f|g"), QString(), Qt::white, Qt::white);
    // The width is 30 + 40 + 50 = 120. Each row is one line plus top and bottom margins of 1, so
    // three rows give 3 * (H + 2).
    EXPECT_EQ(p.szer, 120);
    EXPECT_EQ(p.wys, 3 * (H + 2));
    const int gora3 = 2 * (H + 2);
    EXPECT_NE(p.a.PierwszyTusz(gora3, gora3 + H), -1);                // "g"
    EXPECT_GE(p.a.PierwszyTusz(gora3, gora3 + H), 2);                 // inside the left margin
    for (int x = 30; x < 200; ++x)
        for (int y = gora3; y < gora3 + H + 2; ++y)
            ASSERT_TRUE(p.a.Bialy(x, y)) << x << "," << y;             // empty cells, no lines

    Plakat z(QStringLiteral("@CTytuł"), QStringLiteral("a|b|c"), QStringLiteral("stopka"), Qt::white, Qt::white);
    // The expected height is a title row and a cell row of H + 2 each, then 2 pixels, then a
    // footer line of H.
    EXPECT_EQ(z.wys, (H + 2) + (H + 2) + 2 + H);
}

TEST(TekstPomocy, PlakatRamaILinie)
{
    const int H = WysokoscLinii();
    const int wiersz = H + 2;
    const QString puste = QStringLiteral(" | | | | | "); // two rows of blank cells
    // A frame only: outer frame, no inner lines.
    Plakat r(QString(), puste, QString(), Qt::white, Qt::blue);
    EXPECT_EQ(r.wys, 2 * wiersz);
    // x 0 and 119 are the table's outer columns, and y 0 and 2 * wiersz - 1 its outer rows. The
    // inner row boundary and column 29 stay white.
    EXPECT_EQ(r.Px(0, 5), QColor(Qt::blue));
    EXPECT_EQ(r.Px(119, 5), QColor(Qt::blue));
    EXPECT_EQ(r.Px(60, 0), QColor(Qt::blue));
    EXPECT_EQ(r.Px(60, 2 * wiersz - 1), QColor(Qt::blue));
    EXPECT_EQ(r.Px(60, wiersz - 1), QColor(Qt::white));
    EXPECT_EQ(r.Px(29, 5), QColor(Qt::white));
    EXPECT_EQ(r.Px(120, 5), QColor(Qt::white));

    // Lines only: row separators and column lines, no frame.
    Plakat l(QString(), puste, QString(), Qt::red, Qt::white);
    // Column lines fall on the last pixel of the first two columns, 29 and 69. Only the inner row
    // boundary is drawn.
    EXPECT_EQ(l.Px(29, 5), QColor(Qt::red));
    EXPECT_EQ(l.Px(69, 5), QColor(Qt::red));
    EXPECT_EQ(l.Px(119, 5), QColor(Qt::white));
    EXPECT_EQ(l.Px(0, 5), QColor(Qt::white));
    EXPECT_EQ(l.Px(60, wiersz - 1), QColor(Qt::red));
    EXPECT_EQ(l.Px(60, 2 * wiersz - 1), QColor(Qt::white));
    EXPECT_EQ(l.Px(60, 0), QColor(Qt::white));
}
