/*
 * Google Test cases cover label printing. They check SprawdzUklad's layout checks and their order,
 * the walk of PozycjeEtykiet over a sheet, font size normalising and shrinking, and the printing
 * copy of a layout. They also check the sheet picture's rectangles and end-to-end prints to PDF,
 * whose words are located through pdftotext. Uklad3x8 is the valid layout every case starts from.
 * DrukEtykiet answers the save dialog with a path in its temporary folder. UkladEtykiet gives each
 * test a fresh technical database, with the layout dialog driven through WDialogu.
 */
#include "dialogs/Etykiety.h"
#include "dialogs/DrukDokumentu.h"
#include "framework/ui/MojeGrid.h"

#include "../database/PlikiProgramuTest.h"
#include "Modalne.h"
#include "SkryptDialogowPlikow.h"
#include "ZestawTestowy.h"

#include "database/ModulBazy.h"
#include "database/PlikiProgramu.h"
#include "database/dostep/Pole.h"
#include "database/dostep/Polaczenie.h"
#include "database/dostep/ZbiorDanych.h"
#include "framework/core/Czcionki.h"
#include "framework/ui/Drukarka.h"
#include "framework/ui/Straznik.h"
#include "tests/framework_core/ArkuszTestowy.h"

#include <QDir>
#include <QListView>
#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Saves a screenshot of the widget into the build folder's obrazy directory, creating the
// directory first.
void ZrzutEtykiety(QWidget* w, const char* nazwa)
{
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + QString::fromLatin1(nazwa));
}

// Three columns of 70 x 37 mm, eight rows, no margins or gaps.
TukladEtykiet Uklad3x8()
{
    // 3 x 70 = 210 mm across and 8 x 37 = 296 mm down, inside both sheet-sum checks.
    TukladEtykiet u;
    u.NazwaUE = QStringLiteral("A4 3x8");
    u.Kolumny = 3;
    u.Wiersze = 8;
    u.WymiarX = 70;
    u.WymiarY = 37;
    u.OpisAdr = 12;
    u.UlicaNr = 12;
    u.KodMias = 12;
    return u;
}

// Each case changes one field of the valid layout and expects the message of the first check that
// fails. komunikat starts non-empty so a pass must clear it and a failure must replace it.
TEST(Etykiety, LayoutChecksInOrder)
{
    struct Przypadek {
        std::function<void(TukladEtykiet&)> zmiana;
        const char* tekst; // nullptr: the layout passes
    };
    // Worked sums: a 0.5 mm left margin pushes the across sum past 210, two columns give 140 <
    // 190, a 1.5 mm top margin passes 297, seven rows give 259 < 260, and seven 0.1 mm row gaps
    // still fit.
    const Przypadek przypadki[] = {
        {[](TukladEtykiet&) {}, nullptr},
        {[](TukladEtykiet& u) { u.NazwaUE = QStringLiteral("  "); }, "Brak nazwy układu"},
        {[](TukladEtykiet& u) { u.Kolumny = 0; }, "Liczba kolumn musi być większa od zera"},
        {[](TukladEtykiet& u) { u.Kolumny = 5; }, "Liczba kolumn musi być mniejsza od  5"},
        {[](TukladEtykiet& u) { u.Wiersze = 0; }, "Liczba wierszy musi być większa od zera"},
        {[](TukladEtykiet& u) { u.Wiersze = 13; }, "Liczba wierszy musi być mniejsza od 13"},
        {[](TukladEtykiet& u) { u.WymiarX = 40; }, "Szerokość etykiety musi być większa od 40 mm !"},
        {[](TukladEtykiet& u) { u.WymiarY = 20; }, "Wysokość etykiety musi być większa od 20 mm !"},
        {[](TukladEtykiet& u) { u.OpisAdr = 0; }, "Zerowa wysokość czcionki opisu adresata"},
        {[](TukladEtykiet& u) { u.UlicaNr = 0; }, "Zerowa wysokość czcionki opisu ulicy"},
        {[](TukladEtykiet& u) { u.KodMias = 0; }, "Zerowa wysokość czcionki opisu kodu i miasta"},
        {[](TukladEtykiet& u) { u.MarginL = 0.5; }, "Suma wymiarów poziomych jest większa od 210 mm"},
        {[](TukladEtykiet& u) { u.Kolumny = 2; }, "Suma wymiarów poziomych jest mniejsza od 190 mm"},
        {[](TukladEtykiet& u) { u.MarginG = 1.5; }, "Suma wymiarów pionowych jest większa od 297 mm"},
        {[](TukladEtykiet& u) { u.Wiersze = 7; }, "Suma wymiarów pionowych jest mniejsza od 260 mm"},
        // The earlier check wins: five columns are too many whatever the widths say.
        {[](TukladEtykiet& u) { u.Kolumny = 5; u.WymiarX = 90; }, "Liczba kolumn musi być mniejsza od  5"},
        {[](TukladEtykiet& u) { u.OdstepY = 0.1; }, nullptr}, // 296 + 0.7
    };
    for (const Przypadek& p : przypadki) {
        TukladEtykiet u = Uklad3x8();
        p.zmiana(u);
        QString komunikat = QStringLiteral("stary");
        const bool ok = SprawdzUklad(u, komunikat);
        if (!p.tekst) {
            EXPECT_TRUE(ok) << komunikat.toStdString();
            EXPECT_TRUE(komunikat.isEmpty());
        } else {
            EXPECT_FALSE(ok) << p.tekst;
            // Every failure message has the same prefix before the reason.
            EXPECT_EQ(komunikat, QStringLiteral("XBłąd opisu układu etykiet !|") + QString::fromUtf8(p.tekst));
        }
    }
}

TEST(Etykiety, WalkOverTheSheetAndFontSizes)
{
    // Five labels from column 3, row 1 of a 3 x 8 sheet fill across each row and wrap to column 1
    // of the next row.
    const std::vector<TpozycjaEtykiety> p = PozycjeEtykiet(5, 3, 8, 3, 1);
    const std::vector<std::pair<int, int>> oczekiwane = {{3, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}};
    ASSERT_EQ(p.size(), 5u);
    for (size_t i = 0; i < p.size(); ++i) {
        EXPECT_EQ(std::make_pair(p[i].kolumna, p[i].wiersz), oczekiwane[i]) << i;
        EXPECT_FALSE(p[i].nowaStrona);
    }
    // Fourteen labels on a 3 x 4 sheet fit twelve to a page, so the thirteenth (index 12) starts a
    // new page at column 1, row 1.
    const std::vector<TpozycjaEtykiety> q = PozycjeEtykiet(14, 3, 4, 1, 1);
    EXPECT_FALSE(q[0].nowaStrona) << "the first label never starts a page";
    EXPECT_EQ(std::make_pair(q[12].kolumna, q[12].wiersz), std::make_pair(1, 1));
    EXPECT_TRUE(q[12].nowaStrona);
    EXPECT_FALSE(q[13].nowaStrona);

    // NormujCzcionki keeps addressee <= street <= postal size: 20, 18, 16 becomes 16 throughout,
    // while 16, 18, 20 is left as it is.
    TczcionkiEtykiety c{20, 18, 16};
    NormujCzcionki(c);
    EXPECT_EQ(c.adresat, 16);
    EXPECT_EQ(c.ulica, 16);
    EXPECT_EQ(c.kod, 16);
    TczcionkiEtykiety d{16, 18, 20};
    NormujCzcionki(d);
    EXPECT_EQ(d.kod, 20);
    EXPECT_EQ(d.ulica, 18);
    EXPECT_EQ(d.adresat, 16);
    // Shrinking the postal line takes the others down with it.
    ASSERT_TRUE(ZmniejszCzcionke(d.kod, d));
    EXPECT_EQ(d.kod, 18);
    ASSERT_TRUE(ZmniejszCzcionke(d.kod, d));
    EXPECT_EQ(d.kod, 16);
    EXPECT_EQ(d.ulica, 16);
    TczcionkiEtykiety m{10, 10, 10};
    // With all three sizes at 10, shrinking is refused and the size is left unchanged.
    EXPECT_FALSE(ZmniejszCzcionke(m.kod, m));
    EXPECT_EQ(m.kod, 10);

    // The printing copy keeps the pitch and insets the text.
    const TukladEtykiet u = UkladDoDruku(Uklad3x8(), 4.5, 0);
    EXPECT_DOUBLE_EQ(u.MarginL, 5.5);
    EXPECT_DOUBLE_EQ(u.WymiarX, 59);
    EXPECT_DOUBLE_EQ(u.WymiarX + u.OdstepX, 70);
    EXPECT_DOUBLE_EQ(u.MarginG, 1);
    EXPECT_DOUBLE_EQ(u.WymiarY, 35);
}

class DrukEtykiet : public ::testing::Test {
protected:
    static void SetUpTestSuite() { PodstawCzcionkiZastepcze(); }
    void SetUp() override
    {
        // Every test here reads the printed PDF back, so without pdftotext the fixture fails at
        // set-up rather than midway.
        ASSERT_TRUE(JestPdftotext()) << "pdftotext (poppler-utils) is required";
    }

    QTemporaryDir katalog;
    TskryptDialogowPlikow dialogi;
};

TEST_F(DrukEtykiet, EachAddresseeInsideItsLabel)
{
    TAdresaci a;
    const QStringList nazwy = {QStringLiteral("Alfa"), QStringLiteral("Bravo"), QStringLiteral("Charlie"),
                               QStringLiteral("Delta"), QStringLiteral("Echo")};
    for (const QString& n : nazwy)
        a.dopisz(true, n + QStringLiteral(" Kowalski"), QStringLiteral("ul. Polna 5"), QStringLiteral("00-950 Warszawa"));
    // The false flag leaves this addressee out of the print.
    a.dopisz(false, QStringLiteral("Pominięty"), QString(), QString());
    const QString plik = katalog.filePath("etykiety.pdf");
    dialogi.odpowiedzi.push_back(plik);
    const TukladEtykiet wzor = Uklad3x8();
    // The dialog offers at most 3 columns and 8 rows; starting at column 2 moves every label one
    // place along.
    WDialogu<TEtykietyDruk>([](TEtykietyDruk* d) {
        EXPECT_EQ(d->Kolumna->maximum(), 3);
        EXPECT_EQ(d->Wiersz->maximum(), 8);
        ZrzutEtykiety(d, "druk_etykiet.png");
        d->Kolumna->setValue(2);
        d->Drukuj->click();
    });
    StartDrukEtykiet(a, wzor, nullptr);
    const std::vector<TslowoPdf> slowa = SlowaPdf(plik, 1);
    // Points per millimetre, used to turn sheet millimetres into PDF word coordinates.
    const double pt = 72 / 25.4;
    // From column 2: (2,1), (3,1), (1,2), (2,2), (3,2).
    const std::vector<std::pair<int, int>> miejsca = {{2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}};
    for (int i = 0; i < nazwy.size(); ++i) {
        const auto it = std::find_if(slowa.begin(), slowa.end(), [&](const TslowoPdf& s) { return s.tekst == nazwy[i]; });
        ASSERT_NE(it, slowa.end()) << nazwy[i].toStdString();
        // Each word must lie inside its 70 x 37 mm cell with at least 1 mm to spare on every side;
        // for example, Charlie at (1,2) gets x0 = 0 and y0 = 37 mm.
        const double x0 = (miejsca[size_t(i)].first - 1) * 70 * pt, y0 = (miejsca[size_t(i)].second - 1) * 37 * pt;
        EXPECT_GT(it->x, x0 + 1 * pt) << nazwy[i].toStdString();
        EXPECT_LT(it->x2, x0 + 69 * pt) << nazwy[i].toStdString();
        EXPECT_GT(it->y, y0 + 1 * pt) << nazwy[i].toStdString();
        EXPECT_LT(it->y2, y0 + 36 * pt) << nazwy[i].toStdString();
    }
    EXPECT_FALSE(TekstPdf(plik).contains(QStringLiteral("Pominięty")));
}

TEST_F(DrukEtykiet, PostalLineTooLongStopsAfterTheLabelsBefore)
{
    TAdresaci a;
    a.dopisz(true, QStringLiteral("Pierwszy Adresat"), QStringLiteral("ul. Krótka 1"), QStringLiteral("00-001 Łódź"));
    a.dopisz(true, QStringLiteral("Drugi Adresat"), QStringLiteral("ul. Krótka 2"),
             QStringLiteral("00-002 Miejscowość o nazwie tak długiej że się nie mieści"));
    a.dopisz(true, QStringLiteral("Trzeci Adresat"), QStringLiteral("ul. Krótka 3"), QStringLiteral("00-003 Oleśnica"));
    const QString plik = katalog.filePath("przerwane.pdf");
    dialogi.odpowiedzi.push_back(plik);
    // Printing stops at the second addressee, whose town line does not fit. The first label stays
    // in the PDF, and the third is never reached.
    DrukujEtykiety(a, Uklad3x8(), 1, 1);
    const QString tekst = TekstPdf(plik);
    EXPECT_TRUE(tekst.contains(QStringLiteral("Pierwszy"))) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("Drugi")));
    EXPECT_FALSE(tekst.contains(QStringLiteral("Trzeci")));
    // The message names the addressee whose label could not be printed.
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Nie można wydrukować etykiety dla adresata:\r\rDrugi Adresat")))
        << Skrypt().OstatniTekst().toStdString();
}

class UkladEtykiet : public FolderProgramuTestowy {
protected:
    void SetUp() override
    {
        FolderProgramuTestowy::SetUp();
        // Each test gets its own database from BazaTechnZAdminem.
        baza = BazaTechnZAdminem();
    }
    std::unique_ptr<TModulBazy> baza;
};

TEST_F(UkladEtykiet, RowCheckedBeforePostAndChosen)
{
    TukladEtykiet wybrany;
    wybrany.NazwaUE = QStringLiteral("stary");
    // The lambda drives the dialog that WybierzUkladEtykiet opens below, with all its steps run
    // inside Strzez.
    WDialogu<TEtykietyUklad>([](TEtykietyUklad* d) {
        Strzez([&] {
            d->Nawigator[4]->click(); // insert
            const auto pole = [d](const char* n) { return d->Uklady->PoleONazwie(QString::fromLatin1(n)); };
            pole("NAZWAUE")->UstawTekst(QStringLiteral("Nalepki 3x8"));
            // Five columns make a layout that SprawdzUklad rejects, so posting it must be refused.
            for (const auto& [n, v] : std::vector<std::pair<const char*, double>>{
                     {"WIERSZE", 8}, {"KOLUMNY", 5}, {"WYMIARX", 70}, {"WYMIARY", 37}, {"OPISADR", 20},
                     {"ULICANR", 18}, {"KODMIAS", 16}})
                pole(n)->UstawLiczbe(v);
            Skrypt().Wyczysc();
            // OK while the row is still being edited is refused with a message.
            d->OK->click();
            EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Nie zakończono edycji układu !"));
            d->Nawigator[6]->click(); // post: refused
            EXPECT_TRUE(d->Uklady->JestEdycja());
            EXPECT_TRUE(Skrypt().OstatniTekst().endsWith(QStringLiteral("Liczba kolumn musi być mniejsza od  5")));
            // With three columns the row posts and becomes the only row in the list.
            pole("KOLUMNY")->UstawLiczbe(3);
            d->Nawigator[6]->click();
            EXPECT_FALSE(d->Uklady->JestEdycja());
            EXPECT_EQ(d->Lista->model()->rowCount(), 1);
            ZrzutEtykiety(d, "uklad_etykiet.png");
            d->OK->click();
        });
    });
    // Choosing returns the stored row, font sizes included, and the table holds exactly one
    // layout.
    EXPECT_TRUE(WybierzUkladEtykiet(nullptr, *BazaTechnTestu(), wybrany));
    EXPECT_EQ(wybrany.NazwaUE, QStringLiteral("Nalepki 3x8"));
    EXPECT_EQ(wybrany.Kolumny, 3);
    EXPECT_EQ(wybrany.OpisAdr, 20) << "the stored sizes come back as stored";
    EXPECT_EQ(BazaTechnTestu()->Wartosc(TtekstSQL("SELECT COUNT(*) FROM TBL_ETYKIETY")).toInt(), 1);

    // The delete question: Cancel keeps the row; an edit left open gives false.
    WDialogu<TEtykietyUklad>([](TEtykietyUklad* d) {
        Strzez([&] {
            // The queued 2 answers the delete question raised by Nawigator[5].
            Skrypt().odpowiedzi.push_back(2);
            d->Nawigator[5]->click();
            EXPECT_EQ(d->Uklady->LiczbaRekordow(), 1);
            // An insert is started and the dialog rejected; WybierzUkladEtykiet then empties the
            // chosen name and no new row is stored.
            d->Nawigator[4]->click();
            d->reject();
        });
    });
    EXPECT_FALSE(WybierzUkladEtykiet(nullptr, *BazaTechnTestu(), wybrany));
    EXPECT_TRUE(wybrany.NazwaUE.isEmpty());
    EXPECT_EQ(BazaTechnTestu()->Wartosc(TtekstSQL("SELECT COUNT(*) FROM TBL_ETYKIETY")).toInt(), 1);
}

TEST(Etykiety, SheetPictureFollowsTheLayout)
{
    // On a 210 x 297 page one unit is one mm.
    const std::vector<QRectF> r = ProstokatyEtykiet(Uklad3x8(), QRectF(0, 0, 210, 297));
    ASSERT_EQ(r.size(), 24u);
    EXPECT_EQ(r[0], QRectF(0, 0, 70, 37));
    EXPECT_EQ(r[4], QRectF(70, 37, 70, 37)) << "row by row";
    EXPECT_EQ(r[23], QRectF(140, 259, 70, 37));
    TukladEtykiet u = Uklad3x8();
    u.MarginL = 5;
    u.OdstepX = 2.5;
    // On a 420 x 594 area one mm is two units, so the second rectangle starts at 10 + 2 x (5 + 70
    // + 2.5) = 165 and measures 140 x 74.
    EXPECT_EQ(ProstokatyEtykiet(u, QRectF(10, 20, 420, 594))[1], QRectF(10 + 2 * 77.5, 20, 140, 74));
    u.Kolumny = 5;
    // A five-column layout gives no rectangles at all.
    EXPECT_TRUE(ProstokatyEtykiet(u, QRectF(0, 0, 210, 297)).empty());
}

TEST_F(UkladEtykiet, ListGridMovesTheRowAndThePictureFollows)
{
    // Three labels of 70 mm across, then two of 95 mm.
    for (const auto& [nazwa, kolumny] : {std::pair{"Trzy", 3}, std::pair{"Dwie", 2}})
        BazaTechnTestu()->Wykonaj(
            TtekstSQL("INSERT INTO TBL_ETYKIETY (NAZWAUE, WIERSZE, KOLUMNY, WYMIARX, WYMIARY, MARGINL, MARGING, "
                      "ODSTEPX, ODSTEPY, OPISADR, ULICANR, KODMIAS) VALUES (") +
            TtekstSQL::Wartosc(QString::fromLatin1(nazwa)) + ", 8, " + TtekstSQL::Wartosc(kolumny) + ", " +
            TtekstSQL::Wartosc(kolumny == 3 ? 70 : 95) + ", 37, 0, 0, 0, 0, 12, 12, 12)");
    TukladEtykiet wybrany;
    WDialogu<TEtykietyUklad>([](TEtykietyUklad* d) {
        Strzez([&] {
            // A label's fill 200 mm from the left edge exists only with the third column.
            const auto trzeciaKolumna = [d] {
                const QImage obraz = d->Rysunek->grab().toImage();
                const double w = d->Rysunek->width(), h = d->Rysunek->height();
                const double szer = std::min((h - 8) * 210 / 297, w - 8);
                const QPoint p(int((w - szer) / 2 + szer * 200 / 210), int(4 + szer * 297 / 210 * 18 / 297));
                return obraz.pixelColor(p) == QColor(255, 255, 200);
            };
            EXPECT_TRUE(trzeciaKolumna());
            ZrzutEtykiety(d, "uklad_etykiet_arkusz.png");
            // ListaUkladow switches the stacked pages to the list; selecting its second row moves
            // the record to 2, and the name field and picture follow.
            d->ListaUkladow->click();
            EXPECT_EQ(d->Strony->currentIndex(), 1);
            ASSERT_EQ(d->Lista->model()->rowCount(), 2);
            EXPECT_EQ(d->Lista->model()->index(1, 0).data().toString(), QStringLiteral("Dwie"));
            d->Lista->setCurrentIndex(d->Lista->model()->index(1, 0));
            EXPECT_EQ(d->Uklady->NrRekordu(), 2);
            EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("NAZWAUE"))->text(), QStringLiteral("Dwie"));
            ZrzutEtykiety(d, "uklad_etykiet_lista.png");
            EXPECT_FALSE(trzeciaKolumna());
            d->OK->click();
        });
    });
    EXPECT_TRUE(WybierzUkladEtykiet(nullptr, *BazaTechnTestu(), wybrany));
    EXPECT_EQ(wybrany.NazwaUE, QStringLiteral("Dwie"));
}

TEST(Etykiety, PrinterButtonOpensThePageSetupOfTheDocumentPrinter)
{
    QWidget okno;
    QPushButton* b = PrzyciskDrukarki(&okno);
    int wywolania = 0;
    // The hook takes the page set-up call, so no real dialog opens, and checks that it is given
    // the window and the shared document printer.
    HakUstawieniaDrukarki = [&](QWidget* w, QPrinter& p, bool opcje) {
        ++wywolania;
        EXPECT_EQ(w, &okno);
        EXPECT_EQ(&p, &DrukarkaDokumentow());
        EXPECT_FALSE(opcje) << "the page set-up, not the print dialog";
        return true;
    };
    b->click();
    // Cleared straight after the click because the lambda captures this test's locals by
    // reference.
    HakUstawieniaDrukarki = nullptr;
    EXPECT_EQ(wywolania, 1);
    EXPECT_EQ(b->text(), QStringLiteral("Drukarka"));
}

} // namespace
