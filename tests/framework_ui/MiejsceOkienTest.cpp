// A window opens wholly on its screen, its frame included (assumed offscreen):
// moved back from the edges, made smaller when larger than the screen; a
// cascade's place stays taken after the move.
#include "PodX.h"
#include "ZestawTestowy.h"

#include "framework/ui/MiejsceOkien.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QWidget>

#include <functional>

#include <xcb/xcb.h>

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

namespace {

// A window shown as the program's windows show theirs: sized and placed
// before show, or shown first and then moved or grown by its own code.
struct PrzypadekX {
    const char* opis;
    QSize rozmiar;
    std::function<QPoint(QSize)> miejsce; // where its code puts it before show
    std::function<void(QWidget&)> potem = {}; // what its code does once shown
    QSize koniec = {};                        // its size in the end, when it matters
};

} // namespace

// Under a real window manager (openbox at 1366 x 768) the frame is the one it
// draws, known only once the window is mapped: the frame read from the X
// server lies wholly on the screen, for a window as tall as the screen less
// 40 (the help viewer's) placed near the top left, one centred, one at a
// cascade's place low on the screen, one its code moves or grows after it is
// shown, and one shown normal again after it was maximized and closed: it
// takes back its own size, not the screen's, unless its code gave it another
// meanwhile, and the frame openbox drew around it maximized (no borders at
// its sides) is not taken for the next.
TEST(MiejsceOkien, UnderAWindowManagerTheFrameItDrawsLiesWhollyOnTheScreen)
{
    if (!PodX()) {
        UruchomPodXvfb({.ekran = QStringLiteral("1366x768x24"), .menedzerOkien = true});
        return;
    }
    const QRect ekran(0, 0, 1366, 768);
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), ekran);
    const auto naSrodku = [ekran](QSize r) { return ekran.center() - QPoint(r.width() / 2, r.height() / 2); };
    const PrzypadekX przypadki[] = {
        {"as tall as the screen less 40, at 5,5", {800, 728}, [](QSize) { return QPoint(5, 5); }},
        {"centred, 725 high", {472, 725}, naSrodku},
        {"at a cascade's place, its bottom below the screen", {900, 640}, [](QSize) { return QPoint(90, 180); }},
        {"moved by its code once shown", {400, 300}, [](QSize) { return QPoint(100, 100); },
         [](QWidget& w) { w.move(1100, 600); }},
        {"grown by its code once shown", {400, 300}, [](QSize) { return QPoint(100, 400); },
         [](QWidget& w) { w.resize(400, 600); }},
        {"maximized, closed and shown normal again", {400, 300}, [](QSize) { return QPoint(100, 100); },
         [ekran](QWidget& w) {
             w.showMaximized();
             EXPECT_TRUE(QTest::qWaitFor([&] { return RamkaOknaX(&w) == ekran; }, 5000)) << OpisRamkiX(RamkaOknaX(&w));
             w.close();
             QApplication::processEvents();
             w.showNormal();
             EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
         },
         QSize(400, 300)},
        {"maximized, closed, then put by its code in the bottom right corner and shown normal", {400, 300},
         [](QSize) { return QPoint(100, 100); },
         [ekran](QWidget& w) {
             w.showMaximized();
             EXPECT_TRUE(QTest::qWaitFor([&] { return RamkaOknaX(&w) == ekran; }, 5000)) << OpisRamkiX(RamkaOknaX(&w));
             w.close();
             QApplication::processEvents();
             w.setGeometry(QRect(QPoint(1366 - 600, 768 - 400), QSize(600, 400)));
             w.showNormal();
             EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
         },
         QSize(600, 400)},
    };
    for (const PrzypadekX& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QWidget okno;
        okno.setWindowTitle(QString::fromUtf8(p.opis));
        okno.resize(p.rozmiar);
        okno.move(p.miejsce(p.rozmiar));
        okno.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
        if (p.potem) {
            CzekajNaRamkeX(&okno, ekran);
            p.potem(okno);
            // openbox takes the program's moves in its own time: the frame
            // first seen may still be the one before them. It is read once it
            // has stayed put for a while.
            QRect ostatnia;
            QElapsedTimer stoi;
            stoi.start();
            [[maybe_unused]] const bool stoiDosc = QTest::qWaitFor([&] {
                const QRect r = RamkaOknaX(&okno);
                if (r != ostatnia) {
                    ostatnia = r;
                    stoi.restart();
                }
                return stoi.elapsed() >= 300;
            }, 3000);
        }
        const QRect ramka = CzekajNaRamkeX(&okno, ekran);
        EXPECT_FALSE(ramka.isEmpty()) << "openbox framed the window";
        const QRect naSerwerze = RamkaOknaX(&okno);
        EXPECT_TRUE(ekran.contains(naSerwerze))
            << naSerwerze.width() << " x " << naSerwerze.height() << " at " << naSerwerze.x() << "," << naSerwerze.y();
        if (p.koniec.isValid()) {
            EXPECT_EQ(okno.size(), p.koniec) << okno.width() << " x " << okno.height();
        }
    }
}

// A window manager puts a shown window into its frame at the frame's corner
// first and moves it to its place inside afterwards; the program may look at
// the frame in between (a loaded machine makes that likely). Here the test is
// that window manager, on a connection of its own: the frame is taken only
// once the window lies inside it, so a window as tall as the screen less the
// frame stays where it fits instead of being pushed up by the frame's size.
TEST(MiejsceOkien, AFrameTheWindowStillSitsAtTheCornerOfIsNotTakenForItsPlace)
{
    if (!PodX()) {
        UruchomPodXvfb({.ekran = QStringLiteral("1366x768x24")});
        return;
    }
    const QRect ekran(0, 0, 1366, 768);
    const QMargins brzegi(1, 20, 1, 5); // openbox's frame
    xcb_connection_t* wm = xcb_connect(nullptr, nullptr);
    ASSERT_EQ(xcb_connection_has_error(wm), 0);
    const auto rozlacz = qScopeGuard([wm] { xcb_disconnect(wm); });
    const xcb_window_t korzen = xcb_setup_roots_iterator(xcb_get_setup(wm)).data->root;

    QWidget okno;
    okno.setWindowTitle(QStringLiteral("Okno w ramce"));
    okno.resize(800, ekran.height() - ZalozonaRamkaOkna().top() - ZalozonaRamkaOkna().bottom());
    okno.move(5, 5);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    QApplication::processEvents();
    const QRect klient = okno.geometry();
    ASSERT_EQ(klient.bottom() + 1 + brzegi.bottom(), ekran.height()) << "the window fits with the real frame";

    // The frame, of its final size, with the window at its corner.
    const auto klientX = static_cast<xcb_window_t>(okno.winId());
    const xcb_window_t ramka = xcb_generate_id(wm);
    const QSize rozmiar = klient.size().grownBy(brzegi);
    const uint32_t maska[] = {XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
    xcb_create_window(wm, XCB_COPY_FROM_PARENT, ramka, korzen, static_cast<int16_t>(klient.x()),
                      static_cast<int16_t>(klient.y()), static_cast<uint16_t>(rozmiar.width()),
                      static_cast<uint16_t>(rozmiar.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_EVENT_MASK, maska);
    xcb_reparent_window(wm, klientX, ramka, 0, 0);
    xcb_map_window(wm, ramka);
    xcb_flush(wm);

    // The program's moves, as a window manager takes them: the window goes
    // where it asks, its frame around it (at its corner until placed inside).
    QPoint zadane = klient.topLeft();
    QMargins wewnatrz; // where the window lies inside the frame
    // The window told where it lies on the screen, as a window manager does.
    const auto zglos = [&](QPoint gdzie) {
        xcb_configure_notify_event_t z{};
        z.response_type = XCB_CONFIGURE_NOTIFY;
        z.event = klientX;
        z.window = klientX;
        z.x = static_cast<int16_t>(gdzie.x());
        z.y = static_cast<int16_t>(gdzie.y());
        z.width = static_cast<uint16_t>(klient.width());
        z.height = static_cast<uint16_t>(klient.height());
        xcb_send_event(wm, 0, klientX, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&z));
        xcb_flush(wm);
    };
    const auto przesunRamke = [&] {
        const uint32_t xy[] = {static_cast<uint32_t>(zadane.x() - wewnatrz.left()),
                               static_cast<uint32_t>(zadane.y() - wewnatrz.top())};
        xcb_configure_window(wm, ramka, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, xy);
        zglos(zadane);
    };
    const auto obsluz = [&] {
        while (xcb_generic_event_t* z = xcb_poll_for_event(wm)) {
            if ((z->response_type & 0x7f) == XCB_CONFIGURE_REQUEST) {
                const auto* p = reinterpret_cast<const xcb_configure_request_event_t*>(z);
                if (p->window == klientX && (p->value_mask & (XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y))) {
                    if (p->value_mask & XCB_CONFIG_WINDOW_X)
                        zadane.setX(p->x);
                    if (p->value_mask & XCB_CONFIG_WINDOW_Y)
                        zadane.setY(p->y);
                    przesunRamke();
                }
            }
            std::free(z);
        }
    };
    QElapsedTimer czas;
    const auto czekaj = [&](int ms) {
        czas.restart();
        while (czas.elapsed() < ms) {
            QApplication::processEvents();
            obsluz();
            QThread::msleep(5);
        }
    };
    // While framing, openbox tells the window of places on its way.
    czekaj(100);
    zglos(klient.topLeft() + QPoint(0, 1));
    czekaj(50);
    zglos(klient.topLeft());
    czas.start();
    while (czas.elapsed() < 300) {
        QApplication::processEvents();
        obsluz();
        QThread::msleep(5);
    }

    // The window put inside its frame, the frame's extents told.
    wewnatrz = brzegi;
    const uint32_t doSrodka[] = {static_cast<uint32_t>(brzegi.left()), static_cast<uint32_t>(brzegi.top())};
    xcb_configure_window(wm, klientX, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, doSrodka);
    przesunRamke();
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(wm, xcb_intern_atom(wm, 0, 18, "_NET_FRAME_EXTENTS"), nullptr);
    ASSERT_NE(atom, nullptr);
    const uint32_t zasieg[] = {static_cast<uint32_t>(brzegi.left()), static_cast<uint32_t>(brzegi.right()),
                               static_cast<uint32_t>(brzegi.top()), static_cast<uint32_t>(brzegi.bottom())};
    xcb_change_property(wm, XCB_PROP_MODE_REPLACE, klientX, atom->atom, XCB_ATOM_CARDINAL, 32, 4, zasieg);
    std::free(atom);
    xcb_flush(wm);
    czas.restart();
    while (czas.elapsed() < 500) {
        QApplication::processEvents();
        obsluz();
        QThread::msleep(5);
    }
    const QRect naSerwerze = RamkaOknaX(&okno);
    EXPECT_TRUE(ekran.contains(naSerwerze)) << OpisRamkiX(naSerwerze);
    EXPECT_EQ(naSerwerze, QRect(klient.topLeft() - QPoint(brzegi.left(), brzegi.top()), rozmiar))
        << "the window stayed where it fitted: " << OpisRamkiX(naSerwerze);
    xcb_reparent_window(wm, klientX, korzen, 0, 0);
    xcb_destroy_window(wm, ramka);
    xcb_flush(wm);
}
