/*
 * Parameterised pixel tests for the action-bar look. Before each test the fixture switches the
 * application to style 1, 2 or 3. The tests then show menu bars, tool bars and drop-down menus
 * offscreen, grab them as images and compare chosen pixels with the style's colours from
 * KolorStylu. Colours are compared on red, green and blue only, so alpha in a grab never decides a
 * result. The last test saves one composite picture per style next to the test program.
 */
#include "framework/ui/PasekAkcji.h"

#include "framework/ui/Panele.h"
#include "framework/ui/Style.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QToolBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// QColor::rgb() keeps alpha in the top byte, so masking with 0xFFFFFF compares only the colour
// channels; a grab whose alpha differs still matches an opaque style colour.
bool TenSamPasekAkcji(const QColor& a, const QColor& b) { return (a.rgb() & 0xFFFFFFu) == (b.rgb() & 0xFFFFFFu); }
// Reads one pixel of a grabbed image; callers must pass coordinates inside the image.
QColor PxPasekAkcji(const QImage& o, int x, int y) { return QColor(o.pixel(x, y)); }

void Zdarzenia()
{
    // Several rounds so that events posted while handling earlier ones, such as layout and paint
    // after show, are also handled before anything is grabbed.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// A drop-down menu opened offscreen and grabbed.
QImage OtworzIZlap(QMenu& menu)
{
    // The menu must really be shown before the grab: actionGeometry used by the callers is only
    // laid out once the menu has been popped up.
    menu.popup(QPoint(10, 10));
    Zdarzenia();
    QImage obraz = menu.grab().toImage();
    return obraz;
}

// The parameter is the style number; mode 0 passed to ZmienStylVcl always applies it, as
// StyleTest's mode tests show, and a failure stops the test with the returned error text.
class PasekAkcji : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        QString blad;
        ASSERT_TRUE(ZmienStylVcl(GetParam(), 0, blad)) << blad.toStdString();
    }
};

} // namespace

TEST_P(PasekAkcji, StylAplikacjiToStylPaskow)
{
    QStyle* s = QApplication::style();
    // The application style is either the TnowySPA itself or an object holding it as a child, so
    // both places are searched before the pointer is required.
    TnowySPA* spa = qobject_cast<TnowySPA*>(s);
    if (!spa)
        spa = s->findChild<TnowySPA*>();
    ASSERT_NE(spa, nullptr);
    EXPECT_EQ(spa->objectName(), QStringLiteral("MojeSPA"));
    // The instance's object name and the class-wide style name must agree.
    EXPECT_EQ(TnowySPA::NazwaStylu(), QStringLiteral("MojeSPA"));
}

TEST_P(PasekAkcji, MenuPasekMenuIPasekNarzedzi)
{
    QWidget okno;
    auto* uklad = new QVBoxLayout(&okno);
    uklad->setContentsMargins(0, 0, 0, 0);
    auto* pasekMenu = new QMenuBar;
    pasekMenu->addMenu(QStringLiteral("&Plik"));
    pasekMenu->addMenu(QStringLiteral("&Edycja"));
    auto* narzedzia = new QToolBar;
    narzedzia->addAction(QStringLiteral("Otwórz"));
    // setMenuBar places the menu bar above every widget in the layout, so the tool bar comes
    // directly under it.
    uklad->setMenuBar(pasekMenu);
    uklad->addWidget(narzedzia);
    // The stretch takes the spare height of the 300 x 120 window, so the tool bar keeps its own
    // height and its bottom line stays where the test samples it.
    uklad->addStretch();
    okno.resize(300, 120);
    okno.show();
    Zdarzenia();

    // Menu bar: the main-menu gradient from row 57 at the left to row 58.
    const QImage pm = pasekMenu->grab().toImage();
    // Sampled at mid-height in the first and last columns, which are the two ends of the
    // horizontal gradient.
    EXPECT_TRUE(TenSamPasekAkcji(PxPasekAkcji(pm, 0, pm.height() / 2), KolorStylu(57)));
    EXPECT_TRUE(TenSamPasekAkcji(PxPasekAkcji(pm, pm.width() - 1, pm.height() / 2), KolorStylu(58)));

    // Tool bar: the window gradient top to bottom and its bottom line.
    const QImage pn = narzedzia->grab().toImage();
    // Taken one column in from the right edge, first at the top row for the gradient and then at
    // the last row for the bottom line.
    EXPECT_TRUE(TenSamPasekAkcji(PxPasekAkcji(pn, pn.width() - 2, 0), KolorStylu(51)));
    EXPECT_TRUE(TenSamPasekAkcji(PxPasekAkcji(pn, pn.width() - 2, pn.height() - 1), KolorStylu(71)));

    // Drop-down menu: gutter in row 1, body in row 3, a selected item in row
    // 2 framed in row 61, separators in row 63.
    QMenu menu;
    menu.addAction(QStringLiteral("Pierwsza"));
    QAction* druga = menu.addAction(QStringLiteral("Druga"));
    menu.addSeparator();
    menu.addAction(QStringLiteral("Trzecia"));
    // Made active before the popup so that Druga is painted as the selected item in the grab.
    menu.setActiveAction(druga);
    const QImage m = OtworzIZlap(menu);
    const QRect rDruga = menu.actionGeometry(druga);
    const QRect rPierwsza = menu.actionGeometry(menu.actions().at(0));
    // x = 5 falls in the gutter, while width - 4 lies in the body inside the frame; both use the
    // middle row of the first, unselected item.
    EXPECT_TRUE(TenSamPasekAkcji(PxPasekAkcji(m, 5, rPierwsza.center().y()), KolorStylu(1)));
    EXPECT_TRUE(TenSamPasekAkcji(PxPasekAkcji(m, m.width() - 4, rPierwsza.center().y()), KolorStylu(3)));
    EXPECT_TRUE(TenSamPasekAkcji(PxPasekAkcji(m, m.width() - 4, rDruga.center().y()), KolorStylu(2)));
    // The left edge of the selected item's rectangle is where its frame is drawn.
    EXPECT_TRUE(TenSamPasekAkcji(PxPasekAkcji(m, rDruga.x(), rDruga.center().y()), KolorStylu(61)));
    // The menu's frame: top and left row 65, bottom and right row 64.
    EXPECT_TRUE(TenSamPasekAkcji(PxPasekAkcji(m, 0, rPierwsza.center().y()), KolorStylu(65)));
    // Column width - 1 and row height - 1 are the outermost pixels, where the right and bottom
    // frame edges lie.
    EXPECT_TRUE(TenSamPasekAkcji(PxPasekAkcji(m, m.width() - 1, rPierwsza.center().y()), KolorStylu(64)));
    EXPECT_TRUE(TenSamPasekAkcji(PxPasekAkcji(m, m.width() / 2, m.height() - 1), KolorStylu(64)));
    const QRect rSep = menu.actionGeometry(menu.actions().at(2));
    // Forty pixels in from the separator's left edge lands on the line itself, clear of the
    // gutter, at the separator's vertical middle.
    EXPECT_TRUE(TenSamPasekAkcji(PxPasekAkcji(m, rSep.x() + 40, rSep.y() + rSep.height() / 2), KolorStylu(63)));
    menu.close();
}

TEST_P(PasekAkcji, MenuJakListaKombiZaKazdymRazem)
{
    // Opened twice with the combo look to check it is applied on every opening and not only the
    // first; Zmieniono must report the change each time.
    TPopupActionBarEx menu;
    menu.addAction(QStringLiteral("Styczeń"));
    menu.addAction(QStringLiteral("Luty"));
    menu.setXstylCombo(true);
    for (int raz = 0; raz < 2; ++raz) {
        const QImage m = OtworzIZlap(menu);
        // Streaming raz labels a failure with the pass it happened on.
        EXPECT_TRUE(menu.Zmieniono()) << raz;
        const int y = menu.actionGeometry(menu.actions().at(1)).center().y();
        EXPECT_TRUE(TenSamPasekAkcji(PxPasekAkcji(m, 5, y), Qt::white)) << raz;
        EXPECT_TRUE(TenSamPasekAkcji(PxPasekAkcji(m, m.width() - 4, y), Qt::white)) << raz;
        menu.close();
        // Lets the close finish before the same menu is popped up again.
        Zdarzenia();
    }
    // With the combo look off, Zmieniono is false and the gutter goes back to row 1 instead of
    // white.
    menu.setXstylCombo(false);
    const QImage m = OtworzIZlap(menu);
    EXPECT_FALSE(menu.Zmieniono());
    EXPECT_TRUE(TenSamPasekAkcji(PxPasekAkcji(m, 5, menu.actionGeometry(menu.actions().at(1)).center().y()), KolorStylu(1)));
    menu.close();
}

// A picture of each style for checking the look by eye, written next to the
// test program (not part of the sources).
TEST_P(PasekAkcji, ZrzutWygladu)
{
    QWidget okno;
    auto* uklad = new QVBoxLayout(&okno);
    uklad->setContentsMargins(0, 0, 0, 0);
    // No spacing and no margins, so the parts touch in the picture as they would in a form.
    uklad->setSpacing(0);
    auto* pasekMenu = new QMenuBar;
    pasekMenu->addMenu(QStringLiteral("&Firma"));
    pasekMenu->addMenu(QStringLiteral("&Kadry"));
    pasekMenu->addMenu(QStringLiteral("&Płace"));
    pasekMenu->addMenu(QStringLiteral("Pomo&c"));
    uklad->setMenuBar(pasekMenu);
    auto* narzedzia = new QToolBar;
    narzedzia->addAction(QStringLiteral("Otwórz listę"));
    QAction* wcisniety = narzedzia->addAction(QStringLiteral("Kadry"));
    // A checked tool-bar action shows the pressed look in the picture.
    wcisniety->setCheckable(true);
    wcisniety->setChecked(true);
    narzedzia->addSeparator();
    narzedzia->addAction(QStringLiteral("Zamknij"));
    uklad->addWidget(narzedzia);

    auto* naglowek = new TGradPanel;
    naglowek->setFixedHeight(40);
    naglowek->setXpoziomo(true);
    naglowek->setXgradient(true);
    naglowek->setXrelatywnie(true);
    naglowek->setTag(nrGradientOkna);
    naglowek->setXcaptionTak(true);
    naglowek->setCaption(QString::fromUtf8("  Lista płac 01/2026 – TGradPanel"));
    naglowek->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    naglowek->setXrama(true);
    uklad->addWidget(naglowek);

    auto* podklad = new TMojPodklad;
    auto* wnetrze = new QVBoxLayout(podklad);
    wnetrze->setContentsMargins(12, 12, 12, 12);
    auto* panel = new TMojPanel;
    panel->setFixedHeight(56);
    panel->setXliniaAuto(true);
    panel->setCaption(QString::fromUtf8("TMojPanel z obrysem|w kolorze stylu"));
    wnetrze->addWidget(panel);
    auto* etykieta = new QLabel(QString::fromUtf8("TMojPodklad, a niżej TMojBevel:"));
    wnetrze->addWidget(etykieta);
    auto* bevel = new TMojBevel;
    bevel->setFixedHeight(30);
    wnetrze->addWidget(bevel);
    auto* relatywny = new TGradPanel;
    relatywny->setFixedHeight(30);
    relatywny->setXgradient(true);
    relatywny->setXrelatywnie(true);
    relatywny->setXgradProc(50);
    relatywny->setXwarGrad1(30);
    relatywny->setXwarGrad4(-30);
    relatywny->setTag(52);
    wnetrze->addWidget(relatywny);
    // Stretch factor 1 gives podklad all the height the other parts leave in the 420 x 260 window.
    uklad->addWidget(podklad, 1);
    okno.resize(420, 260);
    okno.show();
    Zdarzenia();

    QMenu menu;
    menu.addAction(QString::fromUtf8("Otwórz &listę"));
    QAction* aktywna = menu.addAction(QString::fromUtf8("Nowa lista płac"));
    QAction* zaznaczona = menu.addAction(QString::fromUtf8("Pokaż podgląd"));
    zaznaczona->setCheckable(true);
    zaznaczona->setChecked(true);
    menu.addSeparator();
    QAction* wylaczona = menu.addAction(QString::fromUtf8("Usuń listę"));
    wylaczona->setEnabled(false);
    menu.addAction(QString::fromUtf8("Zamknij &Firmę"));
    // The active, checked and disabled items put each item state into the picture.
    menu.setActiveAction(aktywna);
    const QImage m = OtworzIZlap(menu);

    const QImage o = okno.grab().toImage();
    // Room for both grabs side by side with 10-pixel margins: 10 left, 10 between and 10 right
    // make the extra 30 in width, and 10 above and below make the extra 20 in height.
    QImage zrzut(o.width() + m.width() + 30, std::max(o.height(), m.height()) + 20, QImage::Format_RGB32);
    zrzut.fill(Qt::white);
    {
        // The painter lives in its own block so that it is ended before the image is saved.
        QPainter p(&zrzut);
        p.drawImage(10, 10, o);
        p.drawImage(o.width() + 20, 10, m);
    }
    menu.close();
    // One file per style, for example wyglad_styl_2.png for parameter 2, in the test program's
    // directory.
    const QString plik = QCoreApplication::applicationDirPath() + QStringLiteral("/wyglad_styl_%1.png").arg(GetParam());
    EXPECT_TRUE(zrzut.save(plik)) << plik.toStdString();
}

// Runs every test of the suite once for each of styles 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Style, PasekAkcji, ::testing::Values(1, 2, 3));
