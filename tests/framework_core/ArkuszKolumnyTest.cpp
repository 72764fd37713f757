#include "framework/core/Arkusz.h"

#include "ArkuszTestowy.h"
#include "framework/core/Czcionki.h"
#include "ZestawTestowy.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QRgb Piksel(const QImage& o, int x, int y) { return o.pixel(x, y) & 0xFFFFFFu; }
bool Czarny(const QImage& o, int x, int y) { return qGray(o.pixel(x, y)) < 100; }
bool Pusty(const QImage& o, QRect obszar)
{
    for (int y = obszar.top(); y <= obszar.bottom(); ++y)
        for (int x = obszar.left(); x <= obszar.right(); ++x)
            if (Piksel(o, x, y) != 0xFFFFFFu)
                return false;
    return true;
}

class Kolumny : public ::testing::Test {
protected:
    static void SetUpTestSuite() { PodstawCzcionkiZastepcze(); }
};
} // namespace

TEST_F(Kolumny, InicjujISetteryBioraOstatniaWartosc)
{
    TarkuszTestowy a(96, QSize(100, 100));
    std::vector<Tkolumna> k(4);
    a.InicjujKolumny(30, -60, {100, 200}, {4, 6}, {1, 2, 3, 4}, 5, {just_P, just_CB}, a.Ar9b, k, Qt::yellow);
    const int szer[] = {100, 200, 200, 200}, x[] = {30, 130, 330, 530};
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(k[j].Wymiary.x(), szer[j]);
        EXPECT_EQ(k[j].PozycX, x[j]);
        EXPECT_TRUE(k[j].LiczWysok);
        EXPECT_EQ(k[j].WysNomin, 60);
        EXPECT_EQ(k[j].Justuj, j == 0 ? just_P : just_CB);
        EXPECT_EQ(k[j].OdRamki, QPoint(4, 6));
        EXPECT_EQ(k[j].RGBkolor, QColor(Qt::yellow));
    }
    EXPECT_EQ(k[0].GrubLin, (Tprostokat{5, 2, 3, 4}));
    EXPECT_EQ(k[1].GrubLin, (Tprostokat{1, 2, 3, 4}));
    EXPECT_EQ(k[3].GrubLin, (Tprostokat{1, 2, 5, 4}));

    std::vector<Tkolumna> pusta(2);
    a.InicjujKolumny(0, 40, {}, {}, {}, 0, {}, a.Ar9, pusta);
    EXPECT_EQ(pusta[1].Wymiary.x(), 50);
    EXPECT_EQ(pusta[1].Justuj, just_L);
    EXPECT_FALSE(pusta[1].LiczWysok);

    TARKUSZ::IniMiaryKolumn({50, 70}, k);
    EXPECT_EQ(k[3].PozycX, 30 + 50 + 70 + 70);
    TARKUSZ::IniJustyKolumn({just_L, just_C}, k);
    EXPECT_EQ(k[3].Justuj, just_C);
    TARKUSZ::IniKolorKolumn({Qt::red}, k);
    EXPECT_EQ(k[2].RGBkolor, QColor(Qt::red));
    TARKUSZ::IniFontSKolumn({7, 12}, k);
    EXPECT_EQ(k[3].Czcionka.Rozmiar, 12);
    TARKUSZ::IniFontCKolumn({Qt::blue}, k);
    EXPECT_EQ(k[1].Czcionka.Kolor, QColor(Qt::blue));
    TARKUSZ::IniFontBKolumn({false, true}, k);
    EXPECT_EQ(k[0].Czcionka.Cechy, 0u);
    EXPECT_EQ(k[3].Czcionka.Cechy, unsigned(cz_Bold));
    TARKUSZ::IniLinieKolumn({{0, 0, 0, 0}, {1, 1, 1, 1}}, k);
    EXPECT_EQ(k[0].GrubLin, (Tprostokat{5, 0, 0, 0})); // the outer left line stays
    EXPECT_EQ(k[3].GrubLin, (Tprostokat{1, 1, 5, 1})); // the outer right line stays
}

// At 254 dpi one unit is one pixel (page margin 50 px).
TEST_F(Kolumny, KomorkiNaObrazie)
{
    TarkuszTestowy a(254, QSize(900, 700));
    a.Start({50, 50, 50, 50});
    std::vector<Tkolumna> k(3);
    a.InicjujKolumny(0, 100, {200}, {10, 10}, {1, 1, 1, 1}, 1, {just_C}, a.Ar10, k);
    TARKUSZ::IniKolorKolumn({Qt::gray, Qt::white}, k);
    // Fill, "@" and white; then a series row with too few texts; then only one text.
    EXPECT_EQ(a.PiszKolumny(k, {"A", "@", "C"}, false, false), 100);
    TARKUSZ::IniKolorKolumn({Qt::gray}, k);
    EXPECT_EQ(a.PiszKolumny(k, {"x;y"}, true, false), 100);
    EXPECT_EQ(a.PiszKolumny(k, {"z"}, false, false), 100);
    EXPECT_EQ(a.Ydruk, 300);
    // A trial measures only.
    EXPECT_EQ(a.PiszKolumny(k, {"a", "b", "c"}, false, true), 100);
    EXPECT_EQ(a.Ydruk, 300);
    a.Koniec();
    const QImage& s = a.Strona(0);
    s.save(FolderWydrukow() + "/kolumny_komorki.png");

    // Row 1: a filled cell, an untouched "@" cell between drawn frames, a white one.
    EXPECT_EQ(Piksel(s, 60, 60), QColor(Qt::gray).rgb() & 0xFFFFFFu);
    EXPECT_TRUE(Pusty(s, QRect(251, 50, 199, 100)));          // "@": no fill, no frame
    EXPECT_TRUE(Czarny(s, 250, 100) && Czarny(s, 450, 100));  // the neighbours' edges
    EXPECT_TRUE(Czarny(s, 500, 50) && Czarny(s, 500, 150));   // the white cell's frame
    EXPECT_EQ(Piksel(s, 460, 60), 0xFFFFFFu);                 // not filled
    // Row 2: the third cell has an empty text and is drawn: fill and frame.
    EXPECT_EQ(Piksel(s, 600, 170), QColor(Qt::gray).rgb() & 0xFFFFFFu);
    EXPECT_TRUE(Czarny(s, 650, 250));
    // Row 3: cells without text are not drawn at all.
    EXPECT_TRUE(Pusty(s, QRect(251, 251, 450, 99)));
    // Nothing below the rows: the trial drew nothing.
    EXPECT_TRUE(Pusty(s, QRect(0, 352, 900, 300)));

    // A cancelled printout stops at its next row.
    TarkuszTestowy b(96, QSize(300, 300));
    b.przerwij = true;
    EXPECT_THROW(b.PiszKolumny(k, {"a"}, false, false), EPrzerwanie);
}

TEST_F(Kolumny, WysokoscWierszaZTekstu)
{
    TarkuszTestowy a(254, QSize(1000, 1200));
    std::vector<Tkolumna> k(2);
    a.InicjujKolumny(0, -20, {300, 600}, {5, 8}, {1, 1, 1, 1}, 1, {just_B, just_L}, a.Ar10, k);
    Tczcionka c0 = a.Ar10;
    a.UstawCzcionke(c0);
    const int hinter = c0.Hinter;
    ASSERT_GT(hinter, 20);
    // An empty text is one line of its font.
    EXPECT_EQ(a.PiszKolumny(k, {"", ""}, false, true), hinter + 16);
    // A long block text: as many lines as it wraps into.
    const QString dlugi = "Dodatek za pracę w godzinach nadliczbowych|druga linia tekstu w tej samej komórce";
    const int h = a.PiszKolumny(k, {dlugi, "krótki"}, false, true);
    Tczcionka c = a.Ar10;
    a.UstawCzcionke(c);
    QString t = dlugi;
    t.replace('|', '\n');
    const int linie = a.WysAfisza(290, 0, just_B, t) / hinter;
    EXPECT_GE(linie, 3);
    EXPECT_EQ(h, linie * hinter + 16);
    EXPECT_EQ(a.Ydruk, 0);
    // A row that does not fit starts a new page; it stands at its top.
    a.Ydruk = a.WymiaryRobo().y() - h + 1;
    EXPECT_EQ(a.PiszKolumny(k, {dlugi, "krótki"}, false, false), h);
    EXPECT_EQ(a.LiczbaStron(), 2);
    EXPECT_EQ(a.Ydruk, h);
    a.Koniec();
    a.Strona(1).save(FolderWydrukow() + "/kolumny_wysokosc.png");
}

// A row taller than a page on a fresh page: no empty page first, every line
// once, each part framed on its page.
TEST_F(Kolumny, WierszWyzszyNizStrona)
{
    ASSERT_TRUE(JestPdftotext()) << "pdftotext (poppler-utils) is required";
    QStringList linie;
    for (int i = 1; i <= 150; ++i)
        linie << QStringLiteral("linia%1").arg(i);
    auto drukuj = [&](TarkuszTestowy& a) {
        a.naglowek = [&] { a.WierszC("Nagłówek strony"); };
        a.Start({100, 100, 100, 100});
        std::vector<Tkolumna> k(2);
        a.InicjujKolumny(0, -50, {400, 300}, {10, 10}, {1, 1, 1, 1}, 3, {just_B, just_C}, a.Ar10, k);
        const int h = a.PiszKolumny(k, {linie.join('|'), "obok"}, false, false);
        const int robocza = a.WymiaryRobo().y() - a.yNaglowka;
        EXPECT_GT(h, 2 * robocza);
        EXPECT_LT(h, 3 * robocza);
        a.PiszKolumny(k, {"po", "wierszu"}, false, false);
        a.Koniec();
    };
    QTemporaryDir katalog;
    const QString plik = katalog.filePath("wysoki.pdf");
    {
        QPdfWriter pdf(plik);
        pdf.setResolution(1200);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        TarkuszTestowy a(pdf);
        drukuj(a);
        EXPECT_EQ(a.LiczbaStron(), 3);
    }
    QStringList znalezione;
    for (int s = 1; s <= 3; ++s) {
        const std::vector<TslowoPdf> slowa = SlowaPdf(plik, s);
        ASSERT_FALSE(slowa.empty());
        EXPECT_EQ(slowa.front().tekst, "Nagłówek") << s;
        for (const TslowoPdf& w : slowa)
            if (w.tekst.startsWith("linia"))
                znalezione << w.tekst;
    }
    EXPECT_EQ(znalezione, linie);
    EXPECT_TRUE(TekstPdf(plik, 3).contains("wierszu"));

    // The same on images: every page part has its bottom edge closed.
    TarkuszTestowy obrazy(96);
    drukuj(obrazy);
    ASSERT_EQ(obrazy.LiczbaStron(), 3);
    for (int s = 0; s < 3; ++s)
        obrazy.Strona(s).save(FolderWydrukow() + QStringLiteral("/kolumny_wysoki_%1.png").arg(s + 1));
    for (int s = 0; s < 2; ++s) {
        const QImage& o = obrazy.Strona(s);
        // Scan up from the page bottom at the middle of the first column: the
        // first dark pixel is the closing edge, below the last text line.
        int y = o.height() - 1;
        while (y > 0 && !Czarny(o, obrazy.PixeX(100 + 200), y))
            --y;
        EXPECT_TRUE(Czarny(o, obrazy.PixeX(100 + 5), y)) << "strona " << s + 1;
        EXPECT_TRUE(Czarny(o, obrazy.PixeX(100 + 395), y)) << "strona " << s + 1;
    }
}
