#include "framework/core/Arkusz.h"

#include "ArkuszTestowy.h"
#include "framework/core/Czcionki.h"
#include "framework/core/System.h"
#include "FolderProgramuTestu.h"
#include "ZestawTestowy.h"

#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {
bool CzarnyArkusz(const QImage& obraz, int x, int y) { return qGray(obraz.pixel(x, y)) < 128; }

// The ink's extent in an image area: the first and last column and row that
// are not white (left > right when the area is blank).
QRect Atrament(const QImage& obraz, QRect obszar = QRect())
{
    if (obszar.isNull())
        obszar = obraz.rect();
    int l = obszar.right() + 1, r = obszar.left() - 1, g = obszar.bottom() + 1, d = obszar.top() - 1;
    for (int y = obszar.top(); y <= obszar.bottom(); ++y)
        for (int x = obszar.left(); x <= obszar.right(); ++x)
            if (qGray(obraz.pixel(x, y)) < 250) {
                l = std::min(l, x);
                r = std::max(r, x);
                g = std::min(g, y);
                d = std::max(d, y);
            }
    return QRect(QPoint(l, g), QPoint(r, d));
}

void Zapisz(const QImage& obraz, const QString& nazwa) { obraz.save(FolderWydrukow() + "/" + nazwa + ".png"); }

class Arkusz : public ::testing::Test {
protected:
    static void SetUpTestSuite() { PodstawCzcionkiZastepcze(); }
};
} // namespace

TEST_F(Arkusz, PrzypadkiBrzegowe)
{
    TarkuszTestowy a600(600, QSize(600, 600));
    TarkuszTestowy a254(254, QSize(400, 400));
    QImage obraz(100, 100, QImage::Format_RGB32);
    QPainter malarz(&obraz);
    TarkuszTestowy px(96, QSize(100, 100));
    px.START_RYSUNKU(&malarz, QPoint(100, 100), 96);

    struct Przypadek {
        const char* opis;
        std::function<int()> wynik;
        int oczekiwany;
    };
    const Przypadek przypadki[] = {
        {"PixeX(254) przy 600 dpi", [&] { return a600.PixeX(254); }, 600},
        {"JednX(600) przy 600 dpi", [&] { return a600.JednX(600); }, 254},
        {"FontSizeNaHeight(10)", [&] { return a600.FontSizeNaHeight(10); }, -35},
        {"FontHeightNaSize(-35)", [&] { return a600.FontHeightNaSize(-35); }, 10},
        {"skala 30", [&] { a254.UstawFormat({}, 30); return a254.Skala(); }, 40},
        {"skala 120", [&] { a254.UstawFormat({}, 120); return a254.Skala(); }, 100},
        // Printable 300 px of 600 (left offset 300 px > margin 100 units = 236 px):
        // the left pixel margin is 0, the right one 236 px, 64 px remain.
        {"margines niedrukowalny",
         [&] {
             a600.Start({100, 0, 100, 0}, 100, {300, 0, 0, 0});
             return a600.WymiaryRobo().x();
         },
         27},
        {"Region w pikselach, prawy", [&] { return px.Region({5, 5}, 10, 5).Right; }, 14},
        {"Region w pikselach, dolny", [&] { return px.Region({5, 5}, 10, 5).Bottom; }, 9},
        {"Region w 0,1 mm, prawy", [&] { return a254.Region({5, 5}, 10, 5).Right; }, 15},
        {"Region w 0,1 mm, dolny", [&] { return a254.Region({5, 5}, 10, 5).Bottom; }, 10},
        {"Boczki w pikselach", [&] { int l, v; px.Boczki(px.Region({5, 5}, 10, 5), l, v); return l * 100 + v; }, 1005},
        {"PktDim w pikselach wstecz", [&] { return px.PktDim({5, 5}, -10, 0).x(); }, -4},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(p.wynik(), p.oczekiwany) << p.opis;
}

// A line that does not fit starts the page and lands below the new header.
TEST_F(Arkusz, WierszNaNowejStronie)
{
    TarkuszTestowy a(254, QSize(1000, 400));
    a.naglowek = [&] { a.WierszC("NAGŁÓWEK"); };
    a.Start({50, 50, 50, 50});
    const int krok = a.Ar10.Hexter;
    ASSERT_GT(krok, 30);
    EXPECT_EQ(a.yNaglowka, krok);
    a.Ydruk = a.WymiaryRobo().y() - krok + 1;
    a.WierszL("Xy");
    ASSERT_EQ(a.LiczbaStron(), 2);
    EXPECT_EQ(a.Ydruk, 2 * krok);
    a.Koniec();
    // Page 2: the header line, then the text in the next line step.
    const QRect naglowek = Atrament(a.Strona(1), QRect(0, 50, 1000, krok));
    const QRect tekst = Atrament(a.Strona(1), QRect(0, 50 + krok, 1000, krok));
    EXPECT_LE(naglowek.left(), naglowek.right());
    EXPECT_GE(tekst.left(), 50);
    EXPECT_LE(tekst.left(), 55);
    EXPECT_TRUE(Atrament(a.Strona(1), QRect(0, 50 + 2 * krok, 1000, 300 - 2 * krok)).isEmpty());
    // Page 1 has nothing below its header.
    EXPECT_TRUE(Atrament(a.Strona(0), QRect(0, 50 + krok, 1000, 350 - krok)).isEmpty());
}

// At 254 dpi one unit is one pixel: frames, fills and the right edge are exact.
TEST_F(Arkusz, PikseleRamyIWierszaPrawego)
{
    TarkuszTestowy a(254, QSize(1000, 600));
    a.Start({50, 50, 50, 50});
    a.UstawGrubosc(3);
    a.Rama(QPoint(100, 100), 200, 100);
    a.ZamalujProstokat({400, 100, 409, 104}, Qt::black);
    // The right-aligned line: a full block has no side bearings.
    a.Ydruk = 300;
    a.WierszP(QString(QChar(0x2588)) + QChar(0x2588));
    a.Koniec();
    const QImage& s = a.Strona(0);
    Zapisz(s, "arkusz_ramy");

    // Band of width 3 centred on the lines, square corners: 149..351 x 149..251
    // without 152..348 x 152..248 (page margin 50 px).
    int bledy = 0;
    for (int y = 140; y <= 260; ++y)
        for (int x = 140; x <= 360; ++x) {
            const bool zewn = x >= 149 && x <= 351 && y >= 149 && y <= 251;
            const bool wewn = x >= 152 && x <= 348 && y >= 152 && y <= 248;
            bledy += CzarnyArkusz(s, x, y) != (zewn && !wewn);
        }
    EXPECT_EQ(bledy, 0);
    // The fill includes its right and bottom edges: columns 400..409, rows 100..104.
    EXPECT_EQ(Atrament(s, QRect(440, 140, 40, 30)), QRect(QPoint(450, 150), QPoint(459, 154)));
    // The working width ends at 1000 - 50 px.
    const QRect blok = Atrament(s, QRect(0, 340, 1000, 60));
    EXPECT_EQ(blok.right(), 949);
}

// Line steps, wrap points and the print position do not depend on the device.
TEST_F(Arkusz, MiaryNiezalezneOdUrzadzenia)
{
    const QString dlugi = QStringLiteral("Wynagrodzenie zasadnicze za pracę w godzinach nadliczbowych "
                                         "oraz dodatek za pracę w porze nocnej, zgodnie z regulaminem.");
    struct Miary {
        int hinter, hexter, wys, szer, ydruk;
    };
    auto mierz = [&](TARKUSZ& a) {
        Tczcionka c = a.Ar9;
        a.UstawCzcionke(c);
        Miary m{c.Hinter, c.Hexter, a.WysAfisza(400, 0, just_B, dlugi), a.Lnapisu(dlugi), 0};
        for (int i = 0; i < 7; ++i)
            a.WierszL(QStringLiteral("Wiersz %1").arg(i));
        Tczcionka d = a.Tm12b;
        a.UstawCzcionke(d);
        a.WierszL(QStringLiteral("ŁÓDŹ"));
        m.ydruk = a.Ydruk;
        return m;
    };
    TarkuszTestowy a96(96);
    TarkuszTestowy a254(254);
    QTemporaryDir katalog;
    QPdfWriter pdf(katalog.filePath("m.pdf"));
    pdf.setResolution(1200);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    TarkuszTestowy a1200(pdf);
    const Miary wzor = mierz(a254);
    EXPECT_GT(wzor.wys, 2 * wzor.hinter); // the text wraps
    for (TARKUSZ* a : {static_cast<TARKUSZ*>(&a96), static_cast<TARKUSZ*>(&a1200)}) {
        const Miary m = mierz(*a);
        EXPECT_NEAR(m.hinter, wzor.hinter, 1);
        EXPECT_NEAR(m.hexter, wzor.hexter, 1);
        EXPECT_NEAR(m.wys, wzor.wys, 1);
        EXPECT_NEAR(m.szer, wzor.szer, 1);
        EXPECT_NEAR(m.ydruk, wzor.ydruk, 1);
    }
}

TEST_F(Arkusz, CzcionkiZastepcze)
{
    const struct {
        const char* windows;
        const char* nasza;
    } spis[] = {{"Arial", "Liberation Sans"},
                {"Times New Roman", "Liberation Serif"},
                {"Courier New", "Liberation Mono"},
                {"Tahoma", "Liberation Sans"}};
    for (const auto& s : spis) {
        EXPECT_EQ(CzcionkaZastepcza(s.windows), s.nasza);
        EXPECT_EQ(QFontInfo(QFont(s.windows, 10)).family(), s.nasza) << s.windows;
    }
    EXPECT_EQ(CzcionkaZastepcza("Calibri"), "Calibri");
}

// "&" is drawn as it stands and Polish letters come back from the PDF.
TEST_F(Arkusz, TekstWPdf)
{
    ASSERT_TRUE(JestPdftotext()) << "pdftotext (poppler-utils) is required";
    QTemporaryDir katalog;
    const QString plik = katalog.filePath("t.pdf");
    {
        QPdfWriter pdf(plik);
        pdf.setResolution(1200);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        TarkuszTestowy a(pdf);
        a.UstawFormat({200, 200, 200, 200}, 100);
        a.Pisz(QPoint(0, 0), QStringLiteral("A&B Zażółć gęślą jaźń"));
        a.Wpisz({0, 100, 800, 200}, just_L, QStringLiteral("&Plik"));
        a.Wpisz({0, 200, 800, 300}, just_C, QStringLiteral("&&Dwa"));
        a.Koniec();
    }
    const QString t = TekstPdf(plik);
    EXPECT_TRUE(t.contains("A&B Zażółć gęślą jaźń")) << t.toStdString();
    EXPECT_TRUE(t.contains("&Plik"));
    EXPECT_TRUE(t.contains("&&Dwa"));
}

// Every drawing call asks for the abort first.
TEST_F(Arkusz, KazdeRysowanieTestujeAbort)
{
    TarkuszTestowy a(96, QSize(300, 300));
    const std::function<void()> operacje[] = {
        [&] { a.Pisz({0, 0}, "x"); },
        [&] { a.WierszL("x"); },
        [&] { a.Wpisz({0, 0, 10, 10}, just_L, "x"); },
        [&] { a.Rama({0, 0}, 10, 10); },
        [&] { a.ZamalujProstokat({0, 0, 5, 5}, Qt::red); },
        [&] { a.UstawCzcionke(a.Ar8); },
        [&] { a.DoDolu(10); },
        [&] { a.RysujSkalujBMP(QImage(), 0, 0, 5, 5, 0); },
    };
    a.przerwij = true;
    for (const auto& op : operacje)
        EXPECT_THROW(op(), EPrzerwanie);
}

// "UcinaPrawyZnak" and "NaprawBMPcanva" come from "Program.ini".
TEST_F(Arkusz, NaprawyZProgramIni)
{
    QTemporaryDir katalog;
    const TfolderProgramuTestu program(katalog.path());
    QImage obraz(50, 50, QImage::Format_RGB32);
    QPainter malarz(&obraz);
    TarkuszTestowy a(96, QSize(50, 50));
    for (const bool tak : {true, false}) {
        QFile f(katalog.filePath("Program.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[NaprawDefekty]\r\nUcinaPrawyZnak=%1\r\nNaprawBMPcanva=%1\r\n").arg(tak).toLatin1());
        f.close();
        a.START_RYSUNKU(&malarz, QPoint(50, 50), 96);
        EXPECT_EQ(a.SpecJustPrawo, tak);
        // Napraw 2 follows the setting: the bits transfer fails on an empty image.
        EXPECT_EQ(a.RysujSkalujBMP(QImage(), 0, 0, 5, 5, 2), !tak);
    }
    EXPECT_TRUE(a.RysujSkalujBMP(QImage(), 0, 0, 5, 5, 0));
    EXPECT_FALSE(a.RysujSkalujBMP(QImage(), 0, 0, 5, 5, 1));
}

// A right-aligned line that fits keeps the part of its last letter that
// overhangs the rectangle when the right-edge correction is on.
TEST_F(Arkusz, KorektaPrawejKrawedzi)
{
    int prawa[2] = {0, 0};
    for (const bool korekta : {false, true}) {
        TarkuszTestowy a(254, QSize(600, 300));
        a.SpecJustPrawo = korekta;
        a.UstawCzcionke("Times New Roman", 28, cz_Italic, Qt::black);
        ASSERT_LT(a.Lnapisu("ff"), 300);
        a.Wpisz({100, 50, 400, 250}, just_P, "ff");
        a.Koniec();
        a.Strona(0).save(FolderWydrukow() + QStringLiteral("/prawa_krawedz_%1.png").arg(korekta));
        prawa[korekta] = Atrament(a.Strona(0)).right();
    }
    EXPECT_LE(prawa[0], 399);
    EXPECT_GT(prawa[1], 399);
}
