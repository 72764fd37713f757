#pragma once
// Tests at a real X server: the clerk's clicks and keys come as the server
// hands them to the program (xdotool under an Xvfb of the test's own), not as
// events posted into Qt's queue, so modality, stacking, focus and timing are
// the real ones. A test calls UruchomPodXvfb() when PodX() is false: the test
// starts the server, then runs itself again in a child process on the xcb
// platform against it, and takes the child's verdict.
#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <QTest>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <signal.h>
#include <xcb/xcb.h>

inline bool PodX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Starts xdotool with the arguments; the event loop keeps turning meanwhile.
inline QProcess* Xdotool(const QStringList& argumenty, QObject* wlasciciel)
{
    auto* p = new QProcess(wlasciciel);
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->start(QStringLiteral("xdotool"), argumenty);
    return p;
}

// The options of a run under X: the screen's size, the child's time and
// whether a window manager (openbox) stacks, frames and focuses the windows.
struct TopcjePodX {
    QString ekran = QStringLiteral("1024x768x24");
    int czasMs = 60000;
    bool menedzerOkien = false;
};

// The run under X has a window manager (TopcjePodX::menedzerOkien).
inline bool ZMenedzeremOkien() { return qEnvironmentVariable("ZV_MENEDZER_OKIEN") == QLatin1String("openbox"); }

// The window manager held still while the program goes on, as a busy manager
// lags behind: what the program does meanwhile (windows closed one after
// another, the keyboard's fall back to the root) it hears of all at once when
// let go. Let go at the end of the scope at the latest. Only under a window
// manager of the harness's own (UruchomPodXvfb), whose process it stops.
class TmenedzerWstrzymany {
public:
    TmenedzerWstrzymany() : Fpid(qEnvironmentVariable("ZV_MENEDZER_OKIEN_PID").toLongLong())
    {
        Fwstrzymany = Fpid > 0 && ::kill(static_cast<pid_t>(Fpid), SIGSTOP) == 0;
    }
    ~TmenedzerWstrzymany() { Pusc(); }
    TmenedzerWstrzymany(const TmenedzerWstrzymany&) = delete;
    TmenedzerWstrzymany& operator=(const TmenedzerWstrzymany&) = delete;
    bool Wstrzymany() const { return Fwstrzymany; }
    void Pusc()
    {
        if (Fwstrzymany)
            ::kill(static_cast<pid_t>(Fpid), SIGCONT);
        Fwstrzymany = false;
    }

private:
    qint64 Fpid = 0;
    bool Fwstrzymany = false;
};

// xdotool's arguments for clicks (2: a double click) at the point of the
// widget, given in the window's own coordinates: the pointer goes where the
// clerk sees the widget and the click lands on whatever window lies there.
inline QStringList KlikX(const QWidget* w, QPoint punkt, int klikow = 1)
{
    const QWidget* okno = w->window();
    const QPoint p = w->mapTo(okno, punkt);
    return {QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(okno->winId()),
            QString::number(p.x()),      QString::number(p.y()),    QStringLiteral("click"),
            QStringLiteral("--repeat"),  QString::number(klikow),  QStringLiteral("--delay"),
            QStringLiteral("80"),        QStringLiteral("1")};
}
inline QStringList KlikX(const QWidget* w) { return KlikX(w, w->rect().center()); }

// xdotool's arguments for a click on a cell of a grid, scrolled into sight.
inline QStringList KlikKomorkiX(QAbstractItemView* siatka, int wiersz, int kolumna)
{
    const QModelIndex i = siatka->model()->index(wiersz, kolumna);
    siatka->scrollTo(i);
    return KlikX(siatka->viewport(), siatka->visualRect(i).center());
}

// xdotool's arguments for a text typed at once, then Enter ("type" takes one
// argument as text, then goes on).
inline QStringList WpiszX(const QString& tekst)
{
    return {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("0"), QStringLiteral("--args"),
            QStringLiteral("1"),    tekst, QStringLiteral("key"), QStringLiteral("Return")};
}

// The clerk at the program's own message boxes: a box that holds the keyboard
// is read (czytanieMs) once the clerk is done with what he does first (czeka:
// his own typing, say), then answered with a key (Enter unless told) through
// the X server. Zabezpiecz arms a fuse that closes a box still open after its
// time, so a test never hangs on one.
class TodpowiedziX {
public:
    TodpowiedziX()
    {
        Fzegar.setInterval(20);
        QObject::connect(&Fzegar, &QTimer::timeout, [this] { Patrz(); });
        Fzegar.start();
        Fbezpiecznik.setSingleShot(true);
        QObject::connect(&Fbezpiecznik, &QTimer::timeout, [] {
            if (QWidget* m = QApplication::activeModalWidget())
                m->close();
        });
    }
    void Zabezpiecz(int ms) { Fbezpiecznik.start(ms); }
    void Stop() { Fzegar.stop(); }
    int pytania = 0;             // boxes answered
    QString pytanie;             // the text of the last one
    std::function<void(QMessageBox*)> widziane = {}; // a box first seen (its picture)
    int czytanieMs = 800;
    QString klawisz = QStringLiteral("Return");
    std::function<bool()> czeka = {};

private:
    void Patrz()
    {
        auto* pudlo = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!pudlo || pudlo == Fodpowiedziane || !pudlo->windowHandle() ||
            QGuiApplication::focusWindow() != pudlo->windowHandle())
            return;
        if (pudlo != Fwidziane) {
            Fwidziane = pudlo;
            Fczytanie.invalidate();
            if (widziane)
                widziane(pudlo);
        }
        if (czeka && !czeka())
            return;
        if (!Fczytanie.isValid())
            Fczytanie.start();
        if (Fczytanie.elapsed() < czytanieMs)
            return;
        Fodpowiedziane = pudlo;
        ++pytania;
        pytanie = pudlo->text();
        Xdotool({QStringLiteral("key"), klawisz}, &Fprocesy);
    }
    QTimer Fzegar, Fbezpiecznik;
    QElapsedTimer Fczytanie;
    QPointer<QWidget> Fwidziane, Fodpowiedziane;
    QObject Fprocesy;
};

// The window is on the screen (mapped and drawn).
inline bool WidoczneX(const QWidget* w)
{
    return w && w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed();
}

// The window holds the keyboard.
inline bool MaKlawiatureX(const QWidget* w)
{
    return w && w->window()->windowHandle() && QGuiApplication::focusWindow() == w->window()->windowHandle();
}

// One step of the clerk: waits until its window is ready, then acts through
// xdotool (ruch) and/or in code (kod).
struct TkrokX {
    const char* opis;
    std::function<bool()> gotowe;
    std::function<QStringList()> ruch = {};
    std::function<void()> kod = {};
};

// The clerk's steps taken one after another from a timer, so they go on
// whatever loop runs at the time (a modal form's, a picker's own). A step
// whose window is not ready in czasKrokuMs stalls the clerk: the pickers and
// modal windows still open are then closed, so the call under test returns.
class TklerkX {
public:
    explicit TklerkX(std::vector<TkrokX> kroki, int czasKrokuMs = 10000)
        : Fkroki(std::move(kroki)), FczasKroku(czasKrokuMs)
    {
        Fzegar.setInterval(20);
        QObject::connect(&Fzegar, &QTimer::timeout, [this] { Krok(); });
        Fzegar.start();
        Fczas.start();
    }
    bool Skonczyl() const { return Fnr == Fkroki.size() && (!Fproces || Fproces->state() == QProcess::NotRunning); }
    // The step that never became ready, or empty.
    QString Utknal() const { return Futknal; }
    // What closes the windows left open when a step stalls.
    std::function<bool()> zamknijOtwarte = [] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            w->close();
            return true;
        }
        return false;
    };

private:
    void Krok()
    {
        if (!Futknal.isEmpty()) {
            if (!zamknijOtwarte())
                Fzegar.stop();
            return;
        }
        if (Fproces && Fproces->state() != QProcess::NotRunning)
            return;
        if (Fnr == Fkroki.size()) {
            Fzegar.stop();
            return;
        }
        const TkrokX& k = Fkroki[Fnr];
        if (!k.gotowe()) {
            if (Fczas.elapsed() > FczasKroku)
                Futknal = QString::fromUtf8(k.opis);
            return;
        }
        ++Fnr;
        Fczas.restart();
        if (k.kod)
            k.kod();
        if (k.ruch)
            Fproces = Xdotool(k.ruch(), &Fprocesy);
    }
    std::vector<TkrokX> Fkroki;
    int FczasKroku;
    size_t Fnr = 0;
    QString Futknal;
    QTimer Fzegar;
    QElapsedTimer Fczas;
    QObject Fprocesy;
    QPointer<QProcess> Fproces;
};

// A picture of the screen where the windows stand, as the clerk sees them
// (one over another), saved under the build folder's pictures.
inline bool ObrazX(std::initializer_list<const QWidget*> okna, const QString& plik)
{
    QRect obszar;
    for (const QWidget* w : okna)
        if (w)
            obszar |= w->frameGeometry();
    QScreen* ekran = QGuiApplication::primaryScreen();
    if (!ekran || obszar.isEmpty())
        return false;
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    return ekran->grabWindow(0, obszar.x(), obszar.y(), obszar.width(), obszar.height())
        .save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + plik);
}

// Every processor kept busy by the test process itself, as on a loaded
// machine: a spinning thread per core until the end of the scope.
class Tobciazenie {
public:
    Tobciazenie()
    {
        for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i)
            Fwatki.emplace_back([this] {
                while (!Fkoniec.load(std::memory_order_relaxed)) {
                }
            });
    }
    ~Tobciazenie()
    {
        Fkoniec = true;
        for (std::thread& w : Fwatki)
            w.join();
    }
    Tobciazenie(const Tobciazenie&) = delete;
    Tobciazenie& operator=(const Tobciazenie&) = delete;

private:
    std::atomic<bool> Fkoniec{false};
    std::vector<std::thread> Fwatki;
};

// The X windows mapped now whose name contains the text (xdotool's search).
inline QStringList OknaX(const QString& nazwa)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), nazwa});
    p.waitForFinished(5000);
    return QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The frame of a top-level X window as the server holds it: the window the
// window manager put the client into (the root's child above it), or the
// client itself while nothing framed it. Read from the server, not from Qt's
// idea of the frame, so it serves another program's window too. Empty when
// the window is not mapped; obramowane tells whether a window manager has
// framed it.
inline QRect RamkaOknaX(quint32 klient, bool* obramowane = nullptr)
{
    if (obramowane)
        *obramowane = false;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !klient)
        return {};
    xcb_connection_t* c = x11->connection();
    xcb_window_t okno = klient;
    for (;;) {
        xcb_query_tree_reply_t* t = xcb_query_tree_reply(c, xcb_query_tree(c, okno), nullptr);
        if (!t)
            return {};
        const bool korzen = t->parent == t->root || t->parent == XCB_WINDOW_NONE;
        const xcb_window_t rodzic = t->parent;
        std::free(t);
        if (korzen)
            break;
        okno = rodzic;
    }
    xcb_get_window_attributes_reply_t* a =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, okno), nullptr);
    const bool widoczne = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(a);
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, okno), nullptr);
    QRect r;
    if (widoczne && g)
        r = QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
    std::free(g);
    if (obramowane)
        *obramowane = !r.isEmpty() && okno != klient;
    return r;
}
inline QRect RamkaOknaX(const QWidget* w, bool* obramowane = nullptr)
{
    if (obramowane)
        *obramowane = false;
    if (!w || !w->windowHandle() || !w->windowHandle()->handle())
        return {};
    return RamkaOknaX(static_cast<quint32>(w->winId()), obramowane);
}

// The client of a top-level window as the X server holds it, in the root's
// coordinates.
inline QRect KlientOknaX(const QWidget* w)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !w || !w->windowHandle() || !w->windowHandle()->handle())
        return {};
    xcb_connection_t* c = x11->connection();
    const xcb_window_t okno = static_cast<xcb_window_t>(w->winId());
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, okno), nullptr);
    if (!g)
        return {};
    xcb_translate_coordinates_reply_t* t =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, okno, g->root, 0, 0), nullptr);
    QRect r;
    if (t)
        r = QRect(t->dst_x, t->dst_y, g->width, g->height);
    std::free(t);
    std::free(g);
    return r;
}

// The place of the window's frame (the client itself while unframed) in the
// server's stacking order, counted from the bottom; -1 when not there.
inline int PietroOknaX(const QWidget* w)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !w || !w->windowHandle() || !w->windowHandle()->handle())
        return -1;
    xcb_connection_t* c = x11->connection();
    xcb_window_t rama = static_cast<xcb_window_t>(w->winId());
    xcb_window_t korzen = XCB_WINDOW_NONE;
    for (;;) {
        xcb_query_tree_reply_t* t = xcb_query_tree_reply(c, xcb_query_tree(c, rama), nullptr);
        if (!t)
            return -1;
        const xcb_window_t rodzic = t->parent;
        korzen = t->root;
        std::free(t);
        if (rodzic == korzen || rodzic == XCB_WINDOW_NONE)
            break;
        rama = rodzic;
    }
    xcb_query_tree_reply_t* t = xcb_query_tree_reply(c, xcb_query_tree(c, korzen), nullptr);
    if (!t)
        return -1;
    const xcb_window_t* dzieci = xcb_query_tree_children(t);
    int pietro = -1;
    for (int i = 0; i < xcb_query_tree_children_length(t); ++i)
        if (dzieci[i] == rama)
            pietro = i;
    std::free(t);
    return pietro;
}

// The window the window manager is told this top-level window stands over
// (WM_TRANSIENT_FOR), or 0.
inline quint32 PrzejscioweDlaX(const QWidget* w)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !w || !w->windowHandle() || !w->windowHandle()->handle())
        return 0;
    xcb_connection_t* c = x11->connection();
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c,
        xcb_get_property(c, 0, static_cast<xcb_window_t>(w->winId()), XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1),
        nullptr);
    quint32 okno = 0;
    if (r && xcb_get_property_value_length(r) >= 4)
        okno = *static_cast<const xcb_window_t*>(xcb_get_property_value(r));
    std::free(r);
    return okno;
}

// Waits (at most czasMs) until the window manager has framed the window and
// its frame lies wholly on the screen; returns the frame as it is then (empty
// when never framed). The program may move a window once it learns its real
// frame, so a frame first seen partly off the screen is given that time.
inline QRect CzekajNaRamkeX(const std::function<QRect(bool*)>& ramka, const QRect& ekran, int czasMs = 2000)
{
    QRect r;
    bool obramowane = false;
    [[maybe_unused]] const bool naEkranie = QTest::qWaitFor([&] {
        r = ramka(&obramowane);
        return obramowane && ekran.contains(r);
    }, czasMs);
    return obramowane ? r : QRect();
}
inline QRect CzekajNaRamkeX(const QWidget* w, const QRect& ekran, int czasMs = 2000)
{
    return CzekajNaRamkeX([w](bool* o) { return RamkaOknaX(w, o); }, ekran, czasMs);
}

inline std::string OpisRamkiX(const QRect& r)
{
    if (r.isEmpty())
        return "no frame";
    return QStringLiteral("%1 x %2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).toStdString();
}

// Every window the program shows (not menus and tips) is noted, and its frame
// as the window manager drew it is checked against the screen once it is
// framed: a frame still partly off the screen czasMs after the window showed
// fails the test. A window gone before it was framed (the program showed it
// and took it away at once, or showed a closed board again) fails too, unless
// the test closed it itself (Zamykane). Gotowe() asks without waiting (for a
// timer that closes windows once checked), SprawdzWszystkie() waits for every
// window noted.
class TstrazRamekX : public QObject {
public:
    explicit TstrazRamekX(QRect ekran, int czasMs = 2000) : Fekran(ekran), Fczas(czasMs)
    {
        qApp->installEventFilter(this);
    }
    ~TstrazRamekX() override { qApp->removeEventFilter(this); }

    // What the test is doing, named in a failure.
    QString krok;
    // The test closes the window now, and with it the windows it owns: gone
    // unframed, they are no fault.
    void Zamykane(const QWidget* w)
    {
        for (Tnotka& n : Fnotki)
            for (const QWidget* o = n.okno; o; o = o->parentWidget())
                if (o == w)
                    n.zamykana = true;
    }

    // The window's frame has been checked (or it is gone): it may be closed.
    bool Gotowe(QWidget* w)
    {
        for (Tnotka& n : Fnotki)
            if (n.okno == w)
                return Sprawdz(n);
        return true;
    }
    void SprawdzWszystkie()
    {
        for (size_t i = 0; i < Fnotki.size(); ++i) {
            [[maybe_unused]] const bool koniec = QTest::qWaitFor([&] { return Sprawdz(Fnotki[i]); }, Fczas + 500);
        }
    }
    // The captions of the windows whose frames lay on the screen.
    QStringList sprawdzone;
    // The windows the test closed before they were framed.
    QStringList niesprawdzone;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::ShowToParent && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            const Qt::WindowType typ = w->windowType();
            if (w->isWindow() && typ != Qt::Popup && typ != Qt::ToolTip && !w->testAttribute(Qt::WA_DontShowOnScreen) &&
                !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
                Tnotka n;
                n.okno = w;
                n.opis = QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" (") + w->windowTitle() + u')';
                n.krok = krok;
                n.od.start();
                Fnotki.push_back(n);
            }
        }
        return false;
    }

private:
    struct Tnotka {
        QPointer<QWidget> okno;
        QString opis, krok;
        QElapsedTimer od;
        bool zalatwiona = false;
        bool zamykana = false;
    };
    bool Sprawdz(Tnotka& n)
    {
        if (n.zalatwiona)
            return true;
        if (!n.okno || !n.okno->isVisible()) {
            n.zalatwiona = true;
            if (n.zamykana)
                niesprawdzone << n.opis;
            else
                ADD_FAILURE() << "window " << n.opis.toStdString() << ", shown at " << n.krok.toStdString()
                              << ", was gone " << n.od.elapsed() << " ms later, before it was framed";
            return true;
        }
        bool obramowane = false;
        const QRect r = RamkaOknaX(n.okno, &obramowane);
        if (obramowane && Fekran.contains(r)) {
            n.zalatwiona = true;
            sprawdzone << n.opis;
            return true;
        }
        if (n.od.elapsed() < Fczas)
            return false;
        n.zalatwiona = true;
        ADD_FAILURE() << "window " << n.opis.toStdString() << ", shown at " << n.krok.toStdString() << ": its frame "
                      << OpisRamkiX(r)
                      << (obramowane ? "" : " (never framed)") << " does not lie wholly on the screen "
                      << Fekran.width() << " x " << Fekran.height();
        return true;
    }
    QRect Fekran;
    int Fczas;
    std::vector<Tnotka> Fnotki;
};

// Runs the test again in a child process at an Xvfb of its own (a free display
// the server picks itself, so tests running side by side never meet). Without
// Xvfb or xdotool the test is skipped, except under CI, where their absence
// means the set-up script did not install them: there it fails.
inline void UruchomPodXvfb(const TopcjePodX& opcje = {})
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    const QString openbox = opcje.menedzerOkien ? QStandardPaths::findExecutable(QStringLiteral("openbox")) : QString();
    if (xvfb.isEmpty() || xdotool.isEmpty() || (opcje.menedzerOkien && openbox.isEmpty())) {
        const char* opis = "brak Xvfb/xdotool/openbox (pakiety xvfb, xdotool i openbox instaluje tools/przygotuj.sh)";
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            FAIL() << opis;
        GTEST_SKIP() << opis;
    }
    QProcess serwer;
    serwer.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                        opcje.ekran, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    const auto zatrzymaj = qScopeGuard([&serwer] {
        serwer.terminate();
        if (!serwer.waitForFinished(3000))
            serwer.kill();
        serwer.waitForFinished();
    });
    ASSERT_TRUE(serwer.waitForStarted(5000)) << "Xvfb nie wystartował";
    QByteArray numer;
    QElapsedTimer czas;
    czas.start();
    while (!numer.contains('\n') && czas.elapsed() < 10000 && serwer.state() == QProcess::Running) {
        serwer.waitForReadyRead(200);
        numer += serwer.readAllStandardOutput();
    }
    ASSERT_TRUE(numer.contains('\n')) << "Xvfb nie podał numeru ekranu: " << serwer.readAllStandardError().toStdString();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(numer.trimmed()));
    // The window manager says it is ready by what it runs once started.
    QProcess menedzer;
    const auto zatrzymajMenedzera = qScopeGuard([&menedzer] {
        if (menedzer.state() == QProcess::NotRunning)
            return;
        menedzer.terminate();
        if (!menedzer.waitForFinished(3000))
            menedzer.kill();
        menedzer.waitForFinished();
    });
    if (opcje.menedzerOkien) {
        menedzer.setProcessEnvironment(env);
        menedzer.start(openbox, {QStringLiteral("--sm-disable"), QStringLiteral("--startup"), QStringLiteral("echo gotowy")});
        QByteArray wyjscie;
        czas.restart();
        while (!wyjscie.contains("gotowy") && czas.elapsed() < 10000 && menedzer.state() != QProcess::NotRunning) {
            menedzer.waitForReadyRead(200);
            wyjscie += menedzer.readAllStandardOutput();
        }
        ASSERT_TRUE(wyjscie.contains("gotowy")) << "openbox nie wystartował: " << menedzer.readAllStandardError().toStdString();
        env.insert(QStringLiteral("ZV_MENEDZER_OKIEN"), QStringLiteral("openbox"));
        env.insert(QStringLiteral("ZV_MENEDZER_OKIEN_PID"), QString::number(menedzer.processId()));
    }

    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    UruchomTestWDziecku(env, opcje.czasMs,
                        opcje.menedzerOkien ? "[with openbox]" : "[without a window manager]");
}
