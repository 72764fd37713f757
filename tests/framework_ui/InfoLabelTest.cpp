/*
 * Tests TInfoLabel by sending it synthetic enter and leave events and QTest mouse clicks, then
 * checking its reported style, cursor, font and text colour. A plain label stays on styl_info1
 * whatever happens to it, while the group flag or a link style makes it a link that moves through
 * pointed, pressed and normal styles. In a group, a click holds the clicked style until the active
 * state is cleared. Licznik records the action and click callbacks in the order they fire.
 */
#include "framework/ui/InfoLabel.h"

#include <QEnterEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using S = TrekordInfoFont;

void Wejdz(TInfoLabel& l)
{
    // Local, window and screen positions are all the same point inside the label, so the label
    // sees the pointer over it.
    QEnterEvent e(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(&l, &e);
}

void Wyjdz(TInfoLabel& l)
{
    // A leave event carries no position, so a bare QEvent is enough.
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(&l, &e);
}

// Hooks both callbacks of one label and logs their order, so a test can check that the action
// callback runs before the click callback.
struct Licznik {
    int akcje = 0, kliki = 0;
    std::vector<std::string> kolejnosc;
    void Podlacz(TInfoLabel& l)
    {
        l.XnaAkcje = [this](TInfoLabel*) { ++akcje; kolejnosc.push_back("akcja"); };
        l.XnaKlik = [this](TInfoLabel*) { ++kliki; kolejnosc.push_back("klik"); };
    }
};

} // namespace

// A plain label keeps styl_info1, the plain info colour and no cursor of its own through hover and
// click. Turning the group flag on switches it to the normal link style, with a pointing hand and
// underline.
TEST(InfoLabel, ZwyklaEtykietaNieReagujeAGrupaRobiZNiejLacze)
{
    TInfoLabel l(QStringLiteral("Uwaga"));
    l.resize(80, 20);
    Licznik n;
    n.Podlacz(l);
    EXPECT_EQ(l.XstylInfo(), S::styl_info1);
    EXPECT_FALSE(l.testAttribute(Qt::WA_SetCursor));
    Wejdz(l);
    QTest::mouseClick(&l, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(l.XstylInfo(), S::styl_info1);
    EXPECT_EQ(n.kliki, 0);
    EXPECT_EQ(l.palette().color(QPalette::WindowText), S::DajKolorInfo(S::styl_info1, QColor(), false, false));

    l.setXgrupaTak(true);
    EXPECT_EQ(l.XstylInfo(), S::styl_H_normal);
    EXPECT_EQ(l.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(l.font().underline());
}

TEST(InfoLabel, LaczeWskazaneWcisnieteKlikniete)
{
    TInfoLabel l(QStringLiteral("Pomoc"));
    l.resize(80, 20);
    l.setXstylInfo(S::styl_H_normal);
    Licznik n;
    n.Podlacz(l);
    int zmiany = 0;
    // Here the change callback receives a null sender, and the enter, press, release and leave
    // sequence below must raise it four times.
    l.XnaZmiane = [&](TInfoLabel* s) { ++zmiany; EXPECT_EQ(s, nullptr); };
    Wejdz(l);
    EXPECT_EQ(l.XstylInfo(), S::styl_H_wskaz);
    QTest::mousePress(&l, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(l.XstylInfo(), S::styl_H_nacisk);
    QTest::mouseRelease(&l, Qt::LeftButton, {}, QPoint(5, 5));
    // On release the style goes back to normal, not to the pointed style, even though the pointer
    // is still over the label.
    EXPECT_EQ(l.XstylInfo(), S::styl_H_normal);
    // The action callback fires before the click callback on the same release.
    EXPECT_EQ(n.kolejnosc, (std::vector<std::string>{"akcja", "klik"}));
    Wyjdz(l);
    EXPECT_EQ(l.XstylInfo(), S::styl_H_normal);
    EXPECT_EQ(zmiany, 4);
}

TEST(InfoLabel, WylaczoneLaczeIgnorujeKliki)
{
    TInfoLabel l(QStringLiteral("Pomoc"));
    l.resize(80, 20);
    l.setXstylInfo(S::styl_H_normal);
    Licznik n;
    n.Podlacz(l);
    // The forbidden state shows the system grey text with an arrow cursor and swallows clicks.
    // Clearing it brings back the normal link style and the pointing hand, and clicks count again.
    l.setXstanZakaz(true);
    EXPECT_EQ(l.XstylInfo(), S::styl_H_zakaz);
    EXPECT_EQ(l.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(l.palette().color(QPalette::WindowText), KolorSystemowySzaryTekst());
    Wejdz(l);
    QTest::mouseClick(&l, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(n.kliki, 0);
    EXPECT_EQ(l.XstylInfo(), S::styl_H_zakaz);
    l.setXstanZakaz(false);
    EXPECT_EQ(l.XstylInfo(), S::styl_H_normal);
    EXPECT_EQ(l.cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(&l, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(n.kliki, 1);
}

// In a group, a click leaves the label clicked, active and bold, with an arrow cursor. Hover and
// leave do not change this, and a second click still counts but keeps the style. Only clearing the
// active state returns the label to normal.
TEST(InfoLabel, KlikniecieWGrupieZostajeAzDoZwolnienia)
{
    TInfoLabel l(QStringLiteral("Karta"));
    l.resize(80, 20);
    l.setXgrupaTak(true);
    Licznik n;
    n.Podlacz(l);
    QTest::mouseClick(&l, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(l.XstylInfo(), S::styl_H_poklik);
    EXPECT_TRUE(l.XstanAktyw());
    EXPECT_TRUE(l.font().bold());
    EXPECT_EQ(l.cursor().shape(), Qt::ArrowCursor);
    Wejdz(l);
    Wyjdz(l);
    QTest::mouseClick(&l, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(n.kliki, 1);
    EXPECT_EQ(l.XstylInfo(), S::styl_H_poklik);
    l.setXstanAktyw(false);
    EXPECT_EQ(l.XstylInfo(), S::styl_H_normal);
    QTest::mouseClick(&l, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(n.kliki, 2);
}

TEST(InfoLabel, KreskaLamieWierszTylkoNaZyczenie)
{
    // The '|' stays literal text until setXzlamTresc(true), which replaces every '|' with a
    // newline. The size hint then grows past one and a half single-line heights.
    TInfoLabel l(QStringLiteral("Pierwszy|Drugi"));
    EXPECT_EQ(l.text(), QStringLiteral("Pierwszy|Drugi"));
    const int jedna = l.sizeHint().height();
    l.setXzlamTresc(true);
    EXPECT_EQ(l.text().count(QLatin1Char('|')), 0);
    EXPECT_TRUE(l.text().contains(QLatin1Char('\n')));
    EXPECT_GT(l.sizeHint().height(), jedna * 3 / 2);
}
