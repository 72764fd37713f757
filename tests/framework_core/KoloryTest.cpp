#include "framework/core/Kolory.h"

#include "WygladTestowy.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QColor Rgb(int r, int g, int b) { return QColor(r, g, b); }

::testing::AssertionResult TenSam(const QColor& a, const QColor& b)
{
    if ((a.rgb() & 0xFFFFFFu) == (b.rgb() & 0xFFFFFFu))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.name().toStdString() << " != " << b.name().toStdString();
}

// Each test starts in the plain look; the process-wide look is untouched by it.
class Kolory : public ::testing::Test {
protected:
    const TwygladTestowy wyglad{sa_Win10nor, false};
};

} // namespace

TEST_F(Kolory, TabelaKolumnyIKolejnoscBajtow)
{
    struct { int wiersz, kolumna; QColor oczek; } przypadki[] = {
        {0, 1, Rgb(0xF0, 0xF0, 0xF0)},   {123, 1, Rgb(0xF0, 0xF0, 0xF0)},
        {75, 2, Rgb(0xF9, 0xF9, 0xF9)},  {75, 3, Rgb(0xFF, 0xFF, 0xFF)}, // 3 = the base
        {1, 1, Rgb(0xCE, 0xE8, 0xFD)},   {1, 4, Rgb(0xC8, 0xEB, 0xFF)}, // stored FDE8CE, FFEBC8
        {1, 5, Rgb(0xC0, 0xF0, 0xFF)},   {1, 7, Rgb(0xCE, 0xE8, 0xFD)}, // column 7 means 1
        {45, 4, Rgb(0xAF, 0x23, 0x00)},  {52, 5, Rgb(0x73, 0xD5, 0xF4)},
        {53, 3, Rgb(0xFF, 0xDA, 0x80)},  {36, 1, KolorSystemowyInfo()},
        {14, 1, KolorSystemowyTla()},    {90, 5, Rgb(0xF0, 0xF0, 0xF0)}, // spare row
    };
    for (const auto& p : przypadki)
        EXPECT_TRUE(TenSam(KolorZTabeli(p.wiersz, p.kolumna), p.oczek)) << p.wiersz << "/" << p.kolumna;

    // The three program styles really differ in their face colour.
    EXPECT_FALSE(TenSam(KolorZTabeli(14, 3), KolorZTabeli(14, 4)));
    EXPECT_FALSE(TenSam(KolorZTabeli(14, 4), KolorZTabeli(14, 5)));
    EXPECT_FALSE(TenSam(KolorZTabeli(14, 3), KolorZTabeli(14, 1)));
}

TEST_F(Kolory, EtykietyINumery)
{
    EXPECT_EQ(EtykietaKoloru(1), QStringLiteral("  1 Menu główne     "));
    EXPECT_EQ(EtykietaKoloru(122), QStringLiteral("122 aKolor NaglowZUS"));
    EXPECT_EQ(EtykietaKoloru(8), QStringLiteral("  8                 "));
    for (int w = 1; w <= LiczbaKolorowTabeli; ++w)
        ASSERT_EQ(EtykietaKoloru(w).size(), 20) << w;
    EXPECT_EQ(PoprawnyNrKoloru(122, 7), 122);
    EXPECT_EQ(PoprawnyNrKoloru(0, 7), 7);
    EXPECT_EQ(PoprawnyNrKoloru(123, 7), 7);
}

TEST_F(Kolory, ZaokraglenieBierzePolowyWDol)
{
    struct { int x, y, oczek; } przypadki[] = {
        {5, 2, 2}, {7, 2, 3}, {3, 2, 1}, {9, 4, 2}, {11, 4, 3}, {0, 5, 0}, {100, 200, 0}, {101, 200, 1},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(DzielZaokr(p.x, p.y), p.oczek) << p.x << "/" << p.y;
}

TEST_F(Kolory, SilnikKolejnoscINasycenie)
{
    TsilnikKolorow& s = SilnikKolorow();
    s.Analizuj(Rgb(125, 185, 235));
    EXPECT_EQ(s.porzadek, (std::array<int, 3>{2, 1, 0}));
    EXPECT_EQ(s.Nasycenie(), 47); // 11000 / 235 = 46.8
    // Equal values keep the order red, green, blue.
    s.Analizuj(Rgb(255, 0, 0));
    EXPECT_EQ(s.porzadek, (std::array<int, 3>{0, 1, 2}));
    s.Analizuj(Rgb(10, 30, 30));
    EXPECT_EQ(s.porzadek, (std::array<int, 3>{1, 2, 0}));
    // (200 - 199) * 100 / 200 = 0.5: an exact half goes down.
    s.Analizuj(Rgb(199, 200, 199));
    EXPECT_EQ(s.Nasycenie(), 0);

    // 100 % and a grey leave the colour alone.
    s.Analizuj(Rgb(125, 185, 235));
    s.SkalujNasycenie(100);
    EXPECT_TRUE(TenSam(s.Kolor(), Rgb(125, 185, 235)));
    s.Analizuj(Rgb(90, 90, 90));
    s.SkalujNasycenie(180);
    EXPECT_TRUE(TenSam(s.Kolor(), Rgb(90, 90, 90)));
    // Desaturate to 50 %: lowest = 235 - round(110 * 50 / 100) = 180; middle
    // (235 * 60 + 180 * 50) / 110 = 23100 / 110 = 210.
    s.Analizuj(Rgb(125, 185, 235));
    s.SkalujNasycenie(50);
    EXPECT_TRUE(TenSam(s.Kolor(), Rgb(180, 210, 235)));
}

TEST_F(Kolory, PastelJasnoscICien)
{
    struct { QColor wej; int najn; QColor oczek; } pastele[] = {
        {Rgb(128, 128, 128), 252, Rgb(255, 255, 255)}, // a grey gives white
        {Rgb(255, 0, 0), 252, Rgb(255, 252, 252)},     // stored 0000FF gives FCFCFF
        // middle (255 * 60 + 220 * 50) / 110 = 26300 / 110 = 239.1
        {Rgb(125, 185, 235), 220, Rgb(220, 239, 255)},
    };
    for (const auto& p : pastele)
        EXPECT_TRUE(TenSam(KolorPastelowy(p.wej, p.najn), p.oczek)) << p.wej.name().toStdString();

    // Darker by 35 then saturation 200 %: shift gives (90, 150, 200); lowest
    // becomes 235 - 220 = 15 and the middle (200 * 60 + 15 * 50) / 110 = 115.9.
    EXPECT_TRUE(TenSam(ZmienJasnosc(Rgb(125, 185, 235), -35, 200, 0), Rgb(15, 116, 200)));
    // Lighter by 30: blue 265 kept at 255, red 155, middle 23050 / 110 = 209.55.
    EXPECT_TRUE(TenSam(ZmienJasnosc(Rgb(125, 185, 235), 30, 0, 0), Rgb(155, 210, 255)));

    // d = 0 changes nothing but the face colour, which follows the style.
    UstawStylKolorow(sa_SzarNieb, true);
    ASSERT_FALSE(TenSam(WygladAplikacji.KolorTla, KolorSystemowyTla()));
    EXPECT_TRUE(TenSam(ZmienJasnosc(Rgb(1, 2, 3), 0, 50, 50), Rgb(1, 2, 3)));
    EXPECT_TRUE(TenSam(ZmienJasnosc(KolorSystemowyTla(), 0, 50, 50), WygladAplikacji.KolorTla));
    EXPECT_TRUE(TenSam(CieniujKolor(KolorSystemowyTla(), 0, 9, 9), WygladAplikacji.KolorTla));
    EXPECT_TRUE(TenSam(CieniujKolor(Rgb(1, 2, 3), 0, 9, 9), Rgb(1, 2, 3)));
}

TEST_F(Kolory, CieniowanieChroniPastele)
{
    // (230, 244, 255) darker by 20: saturation round(2500 / 255) = 10, sum 729;
    // r = min(129, 400, 120) = 120, saturation 220 %: red 255 - 55 = 200,
    // green 5770 / 25 = 230.8 -> 231; a = (729 - 686) div 3 = 14, reduced to
    // 14 * 36 div 75 = 6; d = -14 on (200, 231, 255): blue 241, red 186, green
    // (241 * 31 + 186 * 24) / 55 = 11935 / 55 = 217.
    EXPECT_TRUE(TenSam(CieniujKolor(Rgb(230, 244, 255), -20, 0, 0), Rgb(186, 217, 241)));
    // The plain face colour is only shifted, then red and blue are moved.
    EXPECT_TRUE(TenSam(CieniujKolor(KolorSystemowyTla(), -20, 10, -5), Rgb(230, 220, 215)));
    EXPECT_TRUE(TenSam(CieniujKolor(Rgb(250, 0, 3), 0, 0, 0), Rgb(250, 0, 3)));

    QColor poczatek, koniec;
    KoloryGradientuSiatki(Rgb(230, 244, 255), 20, poczatek, koniec);
    EXPECT_TRUE(TenSam(poczatek, KolorPastelowy(Rgb(230, 244, 255), 252)));
    EXPECT_TRUE(TenSam(koniec, Rgb(186, 217, 241)));
    EXPECT_TRUE(TenSam(SredniaKolorow(Rgb(1, 2, 3), Rgb(2, 3, 255)), Rgb(1, 2, 129)));
}

// The colours of a look follow from its style alone: the program's styles
// take the face colour from row 14 of their column, a plain look keeps the
// fixed system face whatever its column; the information fields take row 39.
TEST_F(Kolory, StylUstalaKoloryWygladu)
{
    struct {
        TstylAplikacji styl;
        bool stylProgramu;
        QColor tlo, info;
    } przypadki[] = {
        {sa_SzarNieb, true, KolorZTabeli(14, 3), KolorZTabeli(39, 3)},
        {sa_JasDzien, true, KolorZTabeli(14, 4), KolorZTabeli(39, 4)},
        {sa_Lazurowy, true, KolorZTabeli(14, 5), KolorZTabeli(39, 5)},
        {sa_Win11nor, false, KolorSystemowyTla(), KolorZTabeli(39, 2)},
        {sa_Nieznany, false, KolorSystemowyTla(), KolorZTabeli(39, 1)},
    };
    ASSERT_FALSE(TenSam(KolorZTabeli(14, 3), KolorSystemowyTla()));
    for (const auto& p : przypadki) {
        UstawStylKolorow(p.styl, p.stylProgramu);
        const TwygladAplikacji& w = WygladAplikacji;
        EXPECT_EQ(w.Styl, p.styl);
        EXPECT_EQ(w.StylVclAktywny, p.stylProgramu);
        EXPECT_TRUE(TenSam(w.KolorTla, p.tlo)) << int(p.styl);
        EXPECT_TRUE(TenSam(w.KolorPolaEdycji[0], p.tlo)) << int(p.styl);
        EXPECT_TRUE(TenSam(w.KolorPolaEdycji[1], KolorSystemowyOkna()));
        EXPECT_TRUE(TenSam(w.KolorPolaInfo[0], p.info)) << int(p.styl);
        EXPECT_TRUE(TenSam(w.KolorPolaInfo[1], KolorSystemowyOkna()));
    }
}

TEST_F(Kolory, KolorStyluIGradientyStylu)
{
    UstawStylKolorow(sa_JasDzien, true);
    EXPECT_TRUE(TenSam(KolorStylu(1), Rgb(0xC8, 0xEB, 0xFF)));
    EXPECT_TRUE(TenSam(KolorStylu(75, true), Rgb(0xF9, 0xF9, 0xF9))); // the Windows 11 column
    EXPECT_TRUE(TenSam(KolorStylu(90), WygladAplikacji.KolorTla));             // F0F0F0 follows the style
    EXPECT_TRUE(TenSam(KolorTextUwaga(), Rgb(0xAF, 0x23, 0x00)));

    TopisGradientu menu;
    menu.relatyw = true;
    menu.NrTAG = nrGradientMenu;
    RozwinNrTagGradientu(menu);
    EXPECT_FALSE(menu.relatyw);
    EXPECT_TRUE(menu.Gradient);
    EXPECT_TRUE(menu.poziomo);
    EXPECT_TRUE(TenSam(menu.kolGrad[0], Rgb(0xC8, 0xEB, 0xFF)));
    EXPECT_TRUE(TenSam(menu.KolorRel, KolorStylu(1)));

    UstawStylKolorow(sa_Lazurowy, true);
    TopisGradientu okno;
    okno.relatyw = true;
    okno.NrTAG = nrGradientOkna;
    okno.warGrad = {5, 5, 5, 5};
    RozwinNrTagGradientu(okno);
    EXPECT_FALSE(okno.relatyw);
    EXPECT_EQ(okno.warGrad, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(TenSam(okno.kolGrad[0], Rgb(0xEB, 0xFA, 0xFE)));
    EXPECT_TRUE(TenSam(okno.kolGrad[3], Rgb(0x73, 0xD5, 0xF4)));
    // (235 + 115) / 2, (250 + 213) / 2, (254 + 244) / 2
    EXPECT_TRUE(TenSam(okno.KolorRel, Rgb(175, 231, 249)));

    TopisGradientu jasny;
    jasny.relatyw = true;
    jasny.NrTAG = nrGradientOknaJasny;
    RozwinNrTagGradientu(jasny);
    EXPECT_TRUE(TenSam(jasny.kolGrad[0], KolorPastelowy(Rgb(0x73, 0xD5, 0xF4), 220)));
    EXPECT_TRUE(TenSam(jasny.kolGrad[1], ZmienJasnosc(Rgb(0x73, 0xD5, 0xF4), -35, 200, 0)));

    // A row number resolves only the relative colour; PrzeliczGradient keeps
    // the rest of the description.
    TopisGradientu wiersz;
    wiersz.relatyw = true;
    wiersz.NrTAG = 52;
    wiersz.warGrad = {0, -10, -20, -30};
    PrzeliczGradient(wiersz);
    EXPECT_TRUE(TenSam(wiersz.KolorRel, Rgb(0x73, 0xD5, 0xF4)));
    EXPECT_TRUE(wiersz.relatyw);
    TopisGradientu nieRel = wiersz;
    nieRel.relatyw = false;
    nieRel.KolorRel = Rgb(1, 1, 1);
    RozwinNrTagGradientu(nieRel);
    EXPECT_TRUE(TenSam(nieRel.KolorRel, Rgb(1, 1, 1)));
}

// ----------------------------------------------------------- painting
namespace {

QImage Plotno(int w = 140, int h = 40)
{
    QImage obraz(w, h, QImage::Format_RGB32);
    obraz.fill(Qt::black);
    return obraz;
}

TopisGradientu CzteryKolory(int proc, int proc2, bool poziomo)
{
    TopisGradientu g;
    g.Gradient = true;
    g.poziomo = poziomo;
    g.gradProc = proc;
    g.gradProc2 = proc2;
    g.kolGrad = {Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255), Rgb(255, 255, 255)};
    return g;
}

QColor PikselKolory(const QImage& obraz, int x, int y) { return QColor(obraz.pixel(x, y)); }

} // namespace

TEST_F(Kolory, GradientPasyWPolozeniachOpisu)
{
    // Rectangle x 10, width 100: points 10, 35, 85, 110.
    QImage obraz = Plotno();
    {
        QPainter p(&obraz);
        TopisGradientu g = CzteryKolory(25, 75, true);
        g.Rysuj(p, QRect(10, 5, 100, 20), false, false);
        EXPECT_EQ(g.punkty, (std::array<int, 4>{10, 35, 85, 110}));
    }
    EXPECT_TRUE(TenSam(PikselKolory(obraz, 10, 5), Rgb(255, 0, 0)));
    EXPECT_TRUE(TenSam(PikselKolory(obraz, 35, 12), Rgb(0, 255, 0)));
    EXPECT_TRUE(TenSam(PikselKolory(obraz, 85, 12), Rgb(0, 0, 255)));
    EXPECT_TRUE(TenSam(PikselKolory(obraz, 110, 25), Rgb(255, 255, 255))); // one pixel past both edges
    EXPECT_TRUE(TenSam(PikselKolory(obraz, 111, 12), Rgb(0, 0, 0)));
    EXPECT_TRUE(TenSam(PikselKolory(obraz, 50, 26), Rgb(0, 0, 0)));
    EXPECT_TRUE(TenSam(PikselKolory(obraz, 9, 12), Rgb(0, 0, 0)));
    EXPECT_TRUE(TenSam(PikselKolory(obraz, 50, 4), Rgb(0, 0, 0)));
    // Half-way through the green-to-blue band: (0, 255 - 127, 127).
    EXPECT_TRUE(TenSam(PikselKolory(obraz, 60, 12), Rgb(0, 128, 127)));

    // The same description from the origin: every column shifted by 10.
    QImage odZera = Plotno();
    {
        QPainter p(&odZera);
        TopisGradientu g = CzteryKolory(25, 75, true);
        g.Rysuj(p, QRect(0, 5, 100, 20), false, false);
    }
    for (int x = 0; x <= 100; ++x)
        ASSERT_TRUE(TenSam(PikselKolory(odZera, x, 12), PikselKolory(obraz, x + 10, 12))) << x;

    // Vertical bands from a top that is not 0.
    QImage pion = Plotno(40, 140);
    {
        QPainter p(&pion);
        TopisGradientu g = CzteryKolory(25, 75, false);
        g.Rysuj(p, QRect(3, 20, 30, 100), false, false);
        EXPECT_EQ(g.punkty, (std::array<int, 4>{20, 45, 95, 120}));
    }
    EXPECT_TRUE(TenSam(PikselKolory(pion, 10, 45), Rgb(0, 255, 0)));
    EXPECT_TRUE(TenSam(PikselKolory(pion, 33, 95), Rgb(0, 0, 255)));
    EXPECT_TRUE(TenSam(PikselKolory(pion, 34, 95), Rgb(0, 0, 0)));
}

TEST_F(Kolory, GradientPustePasyIZwyklaPlama)
{
    // 100 / 100: one band from point 0 to point 1; the later points take
    // point 1's colour, so neither blue nor white appears.
    QImage jeden = Plotno();
    {
        QPainter p(&jeden);
        TopisGradientu g = CzteryKolory(100, 100, true);
        g.Rysuj(p, QRect(0, 0, 100, 20), false, false);
        EXPECT_TRUE(TenSam(g.kolory[3], Rgb(0, 255, 0)));
    }
    EXPECT_TRUE(TenSam(PikselKolory(jeden, 0, 5), Rgb(255, 0, 0)));
    EXPECT_TRUE(TenSam(PikselKolory(jeden, 100, 5), Rgb(0, 255, 0)));
    EXPECT_TRUE(TenSam(PikselKolory(jeden, 50, 5), Rgb(128, 127, 0)));

    // 0 / 100: the first band is empty and skipped.
    QImage drugi = Plotno();
    {
        QPainter p(&drugi);
        TopisGradientu g = CzteryKolory(0, 100, true);
        g.Rysuj(p, QRect(0, 0, 100, 20), false, false);
    }
    EXPECT_TRUE(TenSam(PikselKolory(drugi, 0, 5), Rgb(255, 0, 0)));
    EXPECT_TRUE(TenSam(PikselKolory(drugi, 100, 5), Rgb(0, 0, 255)));

    // Without Gradient: a plain fill one pixel wider and taller.
    QImage plama = Plotno();
    {
        QPainter p(&plama);
        TopisGradientu g;
        g.KolorRel = Rgb(10, 20, 30);
        g.Rysuj(p, QRect(5, 5, 10, 10), false, false);
    }
    EXPECT_TRUE(TenSam(PikselKolory(plama, 15, 15), Rgb(10, 20, 30)));
    EXPECT_TRUE(TenSam(PikselKolory(plama, 16, 15), Rgb(0, 0, 0)));
}

TEST_F(Kolory, GradientWzglednyIOpisStartowy)
{
    TopisGradientu g;
    EXPECT_EQ(g.gradProc, 100);
    EXPECT_EQ(g.gradProc2, 100);
    EXPECT_TRUE(TenSam(g.kolGrad[2], KolorSystemowyTla()));
    g.warGrad = {1, 2, 3, 4};
    g.kolGrad[0] = Rgb(1, 2, 3);
    g.relatyw = true;
    g.Koryguj();
    EXPECT_TRUE(TenSam(g.kolGrad[0], KolorSystemowyTla()));
    EXPECT_EQ(g.warGrad[3], 4);
    g.relatyw = false;
    g.Koryguj();
    EXPECT_EQ(g.warGrad, (std::array<int, 4>{0, 0, 0, 0}));

    // Relative points follow the shaded base; a lightening that would give
    // pure white gives a pastel when asked.
    QImage obraz = Plotno();
    TopisGradientu r;
    r.Gradient = true;
    r.relatyw = true;
    r.poziomo = true;
    r.gradProc = 30;
    r.gradProc2 = 60;
    r.KolorRel = Rgb(230, 244, 255);
    r.warGrad = {0, -20, 0, 200};
    {
        QPainter p(&obraz);
        r.Rysuj(p, QRect(0, 0, 100, 10), true, false);
    }
    EXPECT_TRUE(TenSam(r.kolory[0], Rgb(230, 244, 255)));
    EXPECT_TRUE(TenSam(r.kolory[1], Rgb(186, 217, 241)));
    EXPECT_TRUE(TenSam(r.kolory[3], KolorPastelowy(Rgb(230, 244, 255), 252)));
    EXPECT_TRUE(TenSam(r.kolory[2], Rgb(230, 244, 255)));
    EXPECT_TRUE(TenSam(PikselKolory(obraz, 30, 5), Rgb(186, 217, 241)));
}

// Both directions along both axes stop one pixel before the end point.
TEST_F(Kolory, LiniaDoBezPunktuKoncowego)
{
    QImage obraz = Plotno(10, 10);
    {
        QPainter p(&obraz);
        p.setPen(QPen(Qt::white, 1));
        RysujLinieDo(p, 1, 1, 5, 1);
        RysujLinieDo(p, 8, 3, 4, 3);
        RysujLinieDo(p, 1, 4, 1, 8);
        RysujLinieDo(p, 6, 8, 6, 5);
        RysujLinieDo(p, 9, 9, 9, 9); // a point: nothing
    }
    const QColor biel = Rgb(255, 255, 255), czern = Rgb(0, 0, 0);
    EXPECT_TRUE(TenSam(PikselKolory(obraz, 1, 1), biel));
    EXPECT_TRUE(TenSam(PikselKolory(obraz, 4, 1), biel));
    EXPECT_TRUE(TenSam(PikselKolory(obraz, 5, 1), czern));
    EXPECT_TRUE(TenSam(PikselKolory(obraz, 5, 3), biel));
    EXPECT_TRUE(TenSam(PikselKolory(obraz, 4, 3), czern));
    EXPECT_TRUE(TenSam(PikselKolory(obraz, 1, 7), biel));
    EXPECT_TRUE(TenSam(PikselKolory(obraz, 1, 8), czern));
    EXPECT_TRUE(TenSam(PikselKolory(obraz, 6, 6), biel));
    EXPECT_TRUE(TenSam(PikselKolory(obraz, 6, 5), czern));
    EXPECT_TRUE(TenSam(PikselKolory(obraz, 9, 9), czern));
}
