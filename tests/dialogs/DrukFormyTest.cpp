/*
 * Checks printing a tabbed form as snapshots. TdlgDrukFormy lets the user pick pages and how many
 * go on one sheet. DrukujPlansze then saves through the scripted file dialog to a PDF, and the
 * sheets are counted from pdftotext's form feeds. MiejsceZdjecia is tested on its own for the
 * scale and position of each snapshot on a sheet. TWydrukiForm is checked for the look it gives
 * the form while snapshots are taken, for grey output, and for restoring the look afterwards.
 */
#include "dialogs/DrukFormy.h"

#include "framework/core/Czcionki.h"
#include "framework/ui/Drukarka.h"
#include "framework/ui/Panele.h"
#include "tests/framework_core/ArkuszTestowy.h"

#include "Modalne.h"
#include "SkryptDialogowPlikow.h"
#include "ZestawTestowy.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

void ZrzutDrukFormy(QWidget* w, const char* nazwa)
{
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + QString::fromLatin1(nazwa));
}

// Returns true as soon as one pixel has unequal red, green and blue, so only a fully grey image
// gives false. Converting to RGB32 first lets pixel() be read the same way for any source format.
bool JestKolor(const QImage& obraz)
{
    const QImage o = obraz.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < o.height(); ++y)
        for (int x = 0; x < o.width(); ++x) {
            const QRgb p = o.pixel(x, y);
            if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p))
                return true;
        }
    return false;
}

// A form with five pages, each holding a coloured panel.
class DrukFormy : public ::testing::Test {
protected:
    static void SetUpTestSuite() { PodstawCzcionkiZastepcze(); }
    // Each page's panel is filled with (200, 40*i, 20), so every page is coloured, page 0
    // included. The form is shown so that grab has something painted.
    void SetUp() override
    {
        forma.resize(400, 300);
        auto* uklad = new QVBoxLayout(&forma);
        strony = new QTabWidget(&forma);
        uklad->addWidget(new QLabel(QStringLiteral("Nagłówek planszy"), &forma));
        uklad->addWidget(strony);
        for (int i = 0; i < 5; ++i) {
            auto* strona = new QWidget;
            auto* u = new QVBoxLayout(strona);
            auto* panel = new QWidget(strona);
            panel->setAutoFillBackground(true);
            QPalette p = panel->palette();
            p.setColor(QPalette::Window, QColor(200, 40 * i, 20));
            panel->setPalette(p);
            u->addWidget(panel);
            strony->addTab(strona, QStringLiteral("Karta %1").arg(i + 1));
        }
        podklad = new TMojPodklad(&forma);
        uklad->addWidget(podklad);
        forma.show();
    }

    // pdftotext ends every page with a form feed, so their count is the number of sheets.
    int StronyPdf(const QString& plik) { return int(TekstPdf(plik).count(u'\f')); }

    QWidget forma;
    QTabWidget* strony = nullptr;
    TMojPodklad* podklad = nullptr;
    QTemporaryDir katalog;
    TskryptDialogowPlikow dialogi;
};

TEST_F(DrukFormy, FivePagesTwoASheetGiveThreeSheetsThroughTheDialog)
{
    ASSERT_TRUE(JestPdftotext()) << "pdftotext (poppler-utils) is required";
    const QString plik = katalog.filePath("plansza.pdf");
    // The scripted file dialog answers with this path when DrukujPlansze asks where to save.
    dialogi.odpowiedzi.push_back(plik);
    // A page other than the first is made current, to check that it is current again after
    // printing.
    strony->setCurrentIndex(3);
    bool widziany = false;
    WDialogu<TdlgDrukFormy>([&](TdlgDrukFormy* d) {
        widziany = true;
        EXPECT_EQ(d->Karty->count(), 5);
        EXPECT_EQ(d->Karty->item(2)->text(), QStringLiteral("Karta 3"));
        EXPECT_EQ(d->NaStronie->value(), 3);
        EXPECT_TRUE(d->SameKarty->isChecked() && d->BezZakladek->isChecked() && d->Biale->isChecked());
        EXPECT_FALSE(d->Szarosci->isChecked());
        ZrzutDrukFormy(d, "druk_planszy.png");
        // Five pages at two a sheet go 2, 2 and 1, giving three sheets.
        d->NaStronie->setValue(2);
        d->OK->click();
    });
    DrukujPlansze(&forma, strony, QStringLiteral("Kadry"));
    EXPECT_TRUE(widziany);
    EXPECT_EQ(StronyPdf(plik), 3);
    EXPECT_EQ(strony->currentIndex(), 3) << "the page the clerk looked at comes back";
}

TEST_F(DrukFormy, DialogRulesAndUncheckedPages)
{
    const QString plik = katalog.filePath("dwie.pdf");
    dialogi.odpowiedzi.push_back(plik);
    WDialogu<TdlgDrukFormy>([&](TdlgDrukFormy* d) {
        // Unchecking SameKarty must clear and disable BezZakladek, and checking it again must
        // re-enable the box.
        d->SameKarty->setChecked(false);
        EXPECT_FALSE(d->BezZakladek->isChecked());
        EXPECT_FALSE(d->BezZakladek->isEnabled());
        d->SameKarty->setChecked(true);
        EXPECT_TRUE(d->BezZakladek->isEnabled());
        // Pages 3 and 5 stay checked, and at one a sheet they make two sheets.
        for (int r : {0, 1, 3})
            d->Karty->item(r)->setCheckState(Qt::Unchecked);
        d->NaStronie->setValue(1);
        d->OK->click();
    });
    DrukujPlansze(&forma, strony, QString());
    EXPECT_EQ(StronyPdf(plik), 2);

    // Nothing chosen prints nothing rather than everything.
    WDialogu<TdlgDrukFormy>([&](TdlgDrukFormy* d) {
        for (int r = 0; r < d->Karty->count(); ++r)
            d->Karty->item(r)->setCheckState(Qt::Unchecked);
        d->OK->click();
    });
    DrukujPlansze(&forma, strony, QString());
    // The file dialog count stays at one: with no page chosen, and with no page control at all, no
    // save dialog is shown.
    EXPECT_EQ(dialogi.pokazane.size(), 1u);
    DrukujPlansze(&forma, nullptr, QString());
    EXPECT_EQ(dialogi.pokazane.size(), 1u);
}

TEST(MiejsceZdjecia, ScaleAndPlacesOnTheSheet)
{
    // 400 x 300 snapshots on a 2000 x 2870 area, two a page:
    // s = min((2870 - 110) / 600, (2000 - 110) / 400) = 4.6 -> 1840 x 1380.
    const TmiejsceZdjecia a = MiejsceZdjecia(0, 5, 2, 400, 300, 2000, 2870);
    // b is the second snapshot on the first sheet, so it sits one snapshot height lower and closes
    // the sheet.
    const TmiejsceZdjecia b = MiejsceZdjecia(1, 5, 2, 400, 300, 2000, 2870);
    const TmiejsceZdjecia c = MiejsceZdjecia(4, 5, 2, 400, 300, 2000, 2870);
    EXPECT_EQ(a.szer, 1840);
    EXPECT_EQ(a.wys, 1380);
    EXPECT_EQ(a.x, 100);
    EXPECT_EQ(a.y, 50);
    EXPECT_FALSE(a.nowaStronaPo);
    EXPECT_EQ(b.y, 50 + 1380);
    EXPECT_TRUE(b.nowaStronaPo);
    // Index 4 starts the third sheet, so it is back at the top margin.
    EXPECT_EQ(c.y, 50);
    EXPECT_FALSE(c.nowaStronaPo) << "no page after the last";
    // Nine a page for one snapshot is one a page: the width decides,
    // s = min(2760 / 300, 1890 / 400) = 4.725.
    const TmiejsceZdjecia d = MiejsceZdjecia(0, 1, 9, 400, 300, 2000, 2870);
    EXPECT_EQ(d.szer, 1890);
    // 300 times 4.725 is 1417.5, which is kept as 1417.
    EXPECT_EQ(d.wys, 1417);
}

TEST_F(DrukFormy, GreyChoiceWhiteFormAndRestoredLook)
{
    TWydrukiForm W;
    W.Inicjuj(&forma, strony, true);
    W.FsameKarty = true;
    int przed = 0, po = 0;
    bool bialaForma = false, podkladDoDruku = false;
    // Called with true before the snapshots and with false after. At the true call the form must
    // already be white and the backing drawn as a frame only.
    W.FwygladOkna = [&](bool p) {
        (p ? przed : po)++;
        if (p) {
            bialaForma = forma.palette().color(QPalette::Window) == QColor(Qt::white);
            podkladDoDruku = podklad->XtylkoRama();
        }
    };
    const std::vector<QImage> kolorowe = W.ZdjeciaKart();
    ASSERT_EQ(kolorowe.size(), 5u);
    EXPECT_TRUE(JestKolor(kolorowe[1]));
    // Snapshots are cut to the tab widget's size, not the whole form's.
    EXPECT_EQ(kolorowe[0].size(), strony->size()) << "cropped to the page control";
    EXPECT_EQ(przed, 1);
    EXPECT_EQ(po, 1);
    EXPECT_TRUE(bialaForma);
    EXPECT_TRUE(podkladDoDruku);
    // With Fszarosci set, every snapshot must come out grey even though the panels are coloured.
    W.Fszarosci = true;
    for (const QImage& z : W.ZdjeciaKart())
        EXPECT_FALSE(JestKolor(z));
    EXPECT_FALSE(forma.autoFillBackground()) << "the form's look comes back";
    EXPECT_FALSE(podklad->XtylkoRama());

    // A record never initialised prints nothing.
    TWydrukiForm pusty;
    // Without Inicjuj there is no form, so neither print call shows a file dialog and the form
    // snapshot is empty.
    pusty.DrukujForme();
    pusty.DrukujWidokiFormy();
    EXPECT_TRUE(dialogi.pokazane.empty());
    EXPECT_TRUE(pusty.ZdjecieFormy().empty());
}

} // namespace
