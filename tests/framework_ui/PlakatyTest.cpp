/*
 * Tests the poster popups, of which at most one exists at a time: AktualnyPlakat points to it and
 * IlePlakatow counts them. The fixture shows a 400 x 300 form holding a line edit and waits until
 * the form is active, because posters hand activation back when they close. The tests cover
 * replacement, placement on the screen, the width and centring rules, and closing on a key, a
 * click or a switch to another window. Closed posters go through deferred deletion, so Oczysc and
 * TearDown run posted deletes before any QPointer or count is checked, and TearDown expects no
 * poster to be left.
 */
#include "framework/ui/Panele.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Style.h"
#include "framework/ui/WygladFormy.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Plakaty : public ::testing::Test {
protected:
    void SetUp() override
    {
        forma.setWindowTitle(QStringLiteral("Forma"));
        // Placed 100 pixels inside the available area of the primary screen, so the whole form is
        // on screen.
        forma.setGeometry(ekran().left() + 100, ekran().top() + 100, 400, 300);
        pole = new QLineEdit(&forma);
        pole->setGeometry(20, 20, 200, 24);
        forma.show();
        forma.activateWindow();
        // The activation tests compare against the form, so it must be the active window before
        // any test starts.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&forma));
    }
    void TearDown() override
    {
        ZamknijPlakat();
        // The closed poster is only destroyed once deferred deletes run, which must happen before
        // the count is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(IlePlakatow(), 0);
    }
    static QRect ekran() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // Lets closed posters go.
    static void Oczysc()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QWidget forma;
    QLineEdit* pole = nullptr;
};

// The first cell starts with @T, the same prefix PokazPlakatZtytulem gives its title, and |
// separates the cells.
const QString tekst = QStringLiteral("@TUwaga|Pierwsza linia tekstu|druga linia");

} // namespace

TEST_F(Plakaty, AtMostOnePosterExists)
{
    ZamknijPlakat(); // none: nothing happens
    EXPECT_EQ(AktualnyPlakat, nullptr);
    // Arguments after the text are width 200, dx 0 and dy 30 from the control's client origin, as
    // the placement test checks.
    PokazPlakat(&forma, pole, tekst, 200, 0, 30);
    TDlgInfoPlakat* pierwszy = AktualnyPlakat;
    ASSERT_NE(pierwszy, nullptr);
    EXPECT_TRUE(pierwszy->isVisible());
    // Showing a second poster replaces the first, so the count stays at one.
    PokazPlakatNaKontrolce(pole, tekst, 0);
    EXPECT_NE(AktualnyPlakat, nullptr);
    EXPECT_EQ(IlePlakatow(), 1);
    ZamknijPlakat();
    EXPECT_EQ(AktualnyPlakat, nullptr);
    EXPECT_EQ(IlePlakatow(), 0);
}

TEST_F(Plakaty, PlacedOnItsScreen)
{
    const QRect e = ekran();
    // Near the bottom-right corner: moved left to fit and shown above the point.
    PokazPlakatWpunkcie(&forma, e.right() - 10, e.bottom() - 10, tekst, 200);
    ASSERT_NE(AktualnyPlakat, nullptr);
    QRect g = AktualnyPlakat->frameGeometry();
    EXPECT_EQ(g.right(), e.right());
    EXPECT_EQ(g.top(), e.bottom() - 10 - g.height());

    // Without a control: centred on the screen.
    PokazPlakat(&forma, nullptr, tekst, 200, 0, 0);
    g = AktualnyPlakat->frameGeometry();
    // A tolerance of one pixel allows for integer halving when centring.
    EXPECT_LE(std::abs(g.center().x() - e.center().x()), 1);
    EXPECT_LE(std::abs(g.center().y() - e.center().y()), 1);

    // Position -1, -1 centres the table poster; the column widths 60 and 80 are scaled one by one
    // and added, which gives 140 on the unscaled offscreen screen.
    PokazPlakatTabela(&forma, -1, -1, Qt::black, Qt::gray, QStringLiteral("@TTabela"),
                      QStringLiteral("a|b|c|d"), QStringLiteral("stopka"), QMargins(2, 1, 2, 1), {60, 80});
    g = AktualnyPlakat->frameGeometry();
    EXPECT_LE(std::abs(g.center().x() - e.center().x()), 1);
    EXPECT_LE(std::abs(g.center().y() - e.center().y()), 1);
    EXPECT_EQ(AktualnyPlakat->Kartka->width(), SkalujWartosc(60) + SkalujWartosc(80));
    AktualnyPlakat->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/plakat_tabela.png"));

    // At (dx, dy) from the control's client origin.
    PokazPlakat(&forma, pole, tekst, 200, 0, 30);
    // Only dy is scaled here, since dx is 0.
    EXPECT_EQ(AktualnyPlakat->pos(), pole->mapToGlobal(QPoint(0, SkalujWartosc(30))));
}

TEST_F(Plakaty, WidthZeroMeans330AndCentresOverTheControl)
{
    // Width 0 gives a poster 330 scaled pixels wide, centred over the 400 x 300 form: x offset
    // (400 - 330) / 2 = 35 and y offset (300 - 100) / 2 = 100.
    PokazPlakatNaKontrolce(&forma, tekst, 0);
    ASSERT_NE(AktualnyPlakat, nullptr);
    EXPECT_EQ(AktualnyPlakat->Kartka->width(), SkalujWartosc(330));
    const QPoint o = forma.mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(AktualnyPlakat->pos(),
              QPoint(o.x() + (400 - SkalujWartosc(330)) / 2, o.y() + (300 - SkalujWartosc(100)) / 2));
    AktualnyPlakat->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/plakat_tekst.png"));

    // PlakatCzekaj replaces the poster with a narrower one, 280 scaled pixels wide, that shows the
    // wait cursor and whose cells contain CZEKAJ.
    PlakatCzekaj(&forma);
    ASSERT_NE(AktualnyPlakat, nullptr);
    EXPECT_EQ(AktualnyPlakat->Kartka->width(), SkalujWartosc(280));
    EXPECT_EQ(AktualnyPlakat->cursor().shape(), Qt::WaitCursor);
    EXPECT_TRUE(AktualnyPlakat->Fkomorki.contains(QStringLiteral("CZEKAJ")));
}

TEST_F(Plakaty, ClosesOnAKeyAndHandsActivationBack)
{
    PokazPlakatZtytulem(pole, QStringLiteral("Tytuł"), 200);
    ASSERT_NE(AktualnyPlakat, nullptr);
    // A title alone is padded with blank cells on both sides.
    EXPECT_EQ(AktualnyPlakat->Fkomorki, QString::fromUtf8(" | |@TTytuł| | "));
    QPointer<TDlgInfoPlakat> plakat = AktualnyPlakat;
    // The poster must be active before the key is sent, and it must survive the events of its own
    // showing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(plakat.data()));
    Oczysc();
    ASSERT_TRUE(plakat); // shown active, not closed by its own showing
    QTest::keyClick(plakat.data(), Qt::Key_A);
    Oczysc();
    EXPECT_FALSE(plakat);
    EXPECT_EQ(AktualnyPlakat, nullptr);
    // After closing on a key, activation goes back to the form.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&forma));
}

TEST_F(Plakaty, ClosesOnAClickAnywhere)
{
    PokazPlakat(&forma, pole, tekst, 200, 0, 30);
    QPointer<TDlgInfoPlakat> plakat = AktualnyPlakat;
    ASSERT_TRUE(plakat);
    // A click on the sheet closes the poster, and so does a click on PanNaFormie in the second
    // half.
    QTest::mouseClick(plakat->Kartka, Qt::LeftButton, {}, QPoint(5, 5));
    Oczysc();
    EXPECT_FALSE(plakat);

    PokazPlakat(&forma, pole, tekst, 200, 0, 30);
    plakat = AktualnyPlakat;
    QTest::mouseClick(static_cast<QWidget*>(plakat->PanNaFormie), Qt::LeftButton, {}, QPoint(0, 0));
    Oczysc();
    EXPECT_FALSE(plakat);
}

TEST_F(Plakaty, ClosesWhenTheUserTurnsToAnotherWindow)
{
    PokazPlakat(&forma, pole, tekst, 200, 0, 30);
    QPointer<TDlgInfoPlakat> plakat = AktualnyPlakat;
    ASSERT_TRUE(QTest::qWaitForWindowActive(plakat.data()));
    QWidget inne;
    // Placed away from the form so that activating it really takes focus from the poster.
    inne.setGeometry(ekran().left() + 500, ekran().top() + 50, 100, 100);
    inne.show();
    inne.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&inne));
    Oczysc();
    EXPECT_FALSE(plakat);
}

TEST_F(Plakaty, ANewPosterSurvivesTheOldOneClosing)
{
    PokazPlakat(&forma, pole, tekst, 200, 0, 30);
    ASSERT_TRUE(QTest::qWaitForWindowActive(AktualnyPlakat));
    // The second poster replaces an active first one; the first one's deactivation and deferred
    // deletion must not close the new poster.
    PokazPlakat(&forma, pole, QStringLiteral("drugi"), 200, 0, 60);
    QPointer<TDlgInfoPlakat> drugi = AktualnyPlakat;
    ASSERT_TRUE(drugi);
    EXPECT_TRUE(QTest::qWaitForWindowActive(drugi.data()));
    Oczysc();
    EXPECT_TRUE(drugi);
    EXPECT_TRUE(drugi && drugi->isVisible());
    EXPECT_EQ(AktualnyPlakat, drugi.data());
    EXPECT_EQ(IlePlakatow(), 1);
}
