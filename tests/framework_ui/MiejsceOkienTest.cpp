// A window opens wholly on its screen, its frame included (assumed offscreen):
// moved back from the edges, made smaller when larger than the screen; a
// cascade's place stays taken after the move.
#include "ZestawTestowy.h"

#include "framework/ui/MiejsceOkien.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

struct PrzypadekMiejsca {
    const char* opis;
    QRect zadane;        // where and how large the window is asked to open
    Qt::WindowFlags flagi;
    QRect oczekiwane;    // pos() and size() it opens at
};

} // namespace

TEST(MiejsceOkien, AWindowOpensWhollyOnItsScreenFrameIncluded)
{
    const QRect ekran = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(ekran, QRect(0, 0, 1366, 768));
    const QMargins r = ZalozonaRamkaOkna();
    const int szer = r.left() + r.right(), wys = r.top() + r.bottom();
    const PrzypadekMiejsca przypadki[] = {
        {"inside: left as it is", {100, 100, 300, 200}, Qt::Window, {100, 100, 300, 200}},
        {"at the bottom right: moved back", {1200, 700, 300, 200}, Qt::Window, {1366 - 300 - szer, 768 - 200 - wys, 300, 200}},
        {"before the top left: moved in", {-50, -20, 300, 200}, Qt::Window, {0, 0, 300, 200}},
        {"larger than the screen: made smaller", {0, 0, 1500, 900}, Qt::Window, {0, 0, 1366 - szer, 768 - wys}},
        {"frameless: no frame counted", {1300, 740, 100, 50}, Qt::Tool | Qt::FramelessWindowHint, {1266, 718, 100, 50}},
    };
    for (const PrzypadekMiejsca& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QWidget okno(nullptr, p.flagi);
        okno.resize(p.zadane.size());
        okno.move(p.zadane.topLeft());
        okno.show();
        EXPECT_EQ(QRect(okno.pos(), okno.size()), p.oczekiwane);
        // The cascade's place it was asked for.
        EXPECT_EQ(PozycjaZadanaOkna(&okno), p.zadane.topLeft());
        okno.move(10, 10);
        EXPECT_EQ(PozycjaZadanaOkna(&okno), QPoint(10, 10)) << "moved since: where it is";
    }
}
