#include "MiejsceOkien.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>

namespace {

constexpr const char* kPozycjaZadana = "zv_pozycja_zadana";
constexpr const char* kPozycjaPrzesunieta = "zv_pozycja_przesunieta";
constexpr const char* kGeometriaNormalna = "zv_geometria_normalna";
constexpr const char* kGeometriaPelna = "zv_geometria_pelna";
constexpr Qt::WindowStates kStanyPelne = Qt::WindowMaximized | Qt::WindowFullScreen;

// A window maximized (or full screen) keeps the geometry it had before; one
// hidden so and shown normal again takes it back, as a window manager does
// for a window it unmaximizes: the window manager forgot it when the window
// was unmapped, and would frame the window at the size of the screen. One
// its code sized or moved meanwhile stays as it was put.
void ZmianaStanuOkna(QWidget* w, Qt::WindowStates przed)
{
    if (w->windowState() & kStanyPelne) {
        if (!(przed & kStanyPelne))
            w->setProperty(kGeometriaNormalna, w->normalGeometry());
        return;
    }
    if (!(przed & kStanyPelne) || w->isVisible() || (w->windowState() & Qt::WindowMinimized))
        return;
    const QRect normalna = w->property(kGeometriaNormalna).toRect();
    if (normalna.isValid() && w->geometry() == w->property(kGeometriaPelna).toRect())
        w->setGeometry(normalna);
}

// A window the clerk moves and sizes: not a menu, tip or drop-down list,
// which place themselves, nor one filling its screen.
bool OknoNaEkranie(const QWidget* w)
{
    if (!w->isWindow() || w->testAttribute(Qt::WA_DontShowOnScreen))
        return false;
    const Qt::WindowType typ = w->windowType();
    if (typ == Qt::Popup || typ == Qt::ToolTip || typ == Qt::Desktop)
        return false;
    return !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

bool PlatformaZnaRamki()
{
    const QString p = QGuiApplication::platformName();
    return p != QLatin1String("offscreen") && p != QLatin1String("minimal");
}

// The frame the platform reports, when it knows one: while the window
// manager reparents the window Qt may read a frame not yet drawn around it.
// Only a mapped window has one: the frame of an earlier showing is not the
// one the window manager draws next (a window once maximized had none at
// its sides). A window manager puts the client into its frame at the frame's
// corner first and moves it to its place inside afterwards: a frame that
// starts where the client does is its size only, not yet its place.
bool RamkaZnana(const QWidget* okno)
{
    if (!PlatformaZnaRamki() || !okno->testAttribute(Qt::WA_WState_Created) || !okno->windowHandle() ||
        !okno->windowHandle()->isExposed())
        return false;
    const QRect ramka = okno->frameGeometry();
    const QRect klient = okno->geometry();
    return ramka != klient && ramka.contains(klient) && ramka.topLeft() != klient.topLeft();
}

// The top-level widget a platform window belongs to.
QWidget* WidgetOkna(QObject* o)
{
    auto* okno = qobject_cast<QWindow*>(o);
    if (!okno || !okno->handle())
        return nullptr;
    QWidget* w = QWidget::find(okno->winId());
    return w && w->windowHandle() == okno ? w : nullptr;
}

class TmiejsceOkien : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Show:
            if (o->isWidgetType() && !e->spontaneous() && OknoNaEkranie(static_cast<QWidget*>(o))) {
                auto* w = static_cast<QWidget*>(o);
                w->setProperty(kRamkaSprawdzona, RamkaZnana(w));
                // Where the program put it, remembered through the framing.
                ZapamietajPozycjeZadana(w, PozycjaZadanaOkna(w));
                Umiesc(w);
            }
            break;
        case QEvent::WindowStateChange:
            if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
                ZmianaStanuOkna(static_cast<QWidget*>(o), static_cast<QWindowStateChangeEvent*>(e)->oldState());
            break;
        case QEvent::Hide:
            // The geometry the screen gave it, while nothing else moves it.
            if (o->isWidgetType()) {
                auto* w = static_cast<QWidget*>(o);
                if (w->isWindow() && (w->windowState() & kStanyPelne))
                    w->setProperty(kGeometriaPelna, w->geometry());
            }
            break;
        case QEvent::Expose:
            // Mapped and framed: the window manager's frame is known from now on.
            if (QWidget* w = WidgetOkna(o))
                SprawdzRamke(w);
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (o->isWidgetType()) {
                auto* w = static_cast<QWidget*>(o);
                if (e->spontaneous())
                    SprawdzRamke(w);
                else if (w->isWindow() && w->isVisible() && w->property(kRamkaSprawdzona).isValid() &&
                         OknoNaEkranie(w))
                    // Moved or grown by its own code once shown.
                    Umiesc(w);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    static constexpr const char* kRamkaSprawdzona = "zv_ramka_sprawdzona";

    // Placed once more, with the real frame, when the platform first tells
    // it: once the events already queued are in, as the window manager
    // reports the frame's place after it has framed the window.
    void SprawdzRamke(QWidget* w)
    {
        if (!w->isWindow() || w->property(kRamkaSprawdzona).toBool())
            return;
        QTimer::singleShot(0, w, [this, w] {
            if (w->isVisible() && !w->property(kRamkaSprawdzona).toBool() && RamkaZnana(w) && OknoNaEkranie(w)) {
                w->setProperty(kRamkaSprawdzona, true);
                Umiesc(w);
            }
        });
    }
    void Umiesc(QWidget* w)
    {
        // The moves of the placement itself bring their own events.
        if (Fumieszczane == w)
            return;
        Fumieszczane = w;
        UmiescNaEkranie(w);
        Fumieszczane = nullptr;
    }
    QPointer<QWidget> Fumieszczane;
};

} // namespace

QMargins ZalozonaRamkaOkna() { return QMargins(5, 32, 5, 5); }

QMargins RamkaOkna(const QWidget* okno)
{
    if (!okno || (okno->windowFlags() & Qt::FramelessWindowHint) || okno->windowType() == Qt::Popup ||
        okno->windowType() == Qt::ToolTip || okno->windowType() == Qt::SplashScreen)
        return QMargins();
    if (RamkaZnana(okno)) {
        const QRect r = okno->frameGeometry();
        const QRect g = okno->geometry();
        return QMargins(g.left() - r.left(), g.top() - r.top(), r.right() - g.right(), r.bottom() - g.bottom());
    }
    return ZalozonaRamkaOkna();
}

QRect ProstokatRamkiOkna(const QWidget* okno)
{
    if (RamkaZnana(okno))
        return okno->frameGeometry();
    const QMargins m = RamkaOkna(okno);
    // A window manager keeps the client where the program put it and draws
    // its frame around it; with no platform frames the window is taken to
    // start at pos(), as a window manager places a frame moved before map.
    if (PlatformaZnaRamki())
        return QRect(okno->geometry().topLeft() - QPoint(m.left(), m.top()), okno->size().grownBy(m));
    return QRect(okno->pos(), okno->size().grownBy(m));
}

QRect EkranOkna(const QWidget* okno)
{
    const QScreen* ekran = QGuiApplication::screenAt(ProstokatRamkiOkna(okno).center());
    if (!ekran)
        ekran = okno->screen();
    if (!ekran)
        ekran = QGuiApplication::primaryScreen();
    return ekran ? ekran->availableGeometry() : QRect(0, 0, 1024, 768);
}

QSize NajwiekszyKlientOkna(const QWidget* okno) { return EkranOkna(okno).size().shrunkBy(RamkaOkna(okno)); }

void UmiescNaEkranie(QWidget* okno)
{
    if (!okno)
        return;
    const QRect ekran = EkranOkna(okno);
    const QSize klient = okno->size().boundedTo(NajwiekszyKlientOkna(okno));
    if (klient != okno->size())
        okno->resize(klient);
    const QRect ramka = ProstokatRamkiOkna(okno);
    // Right and bottom edges first: a frame larger than the screen even at
    // its minimum size keeps its title bar in sight.
    QPoint p = ramka.topLeft();
    p.rx() = std::max(std::min(p.x(), ekran.right() + 1 - ramka.width()), ekran.left());
    p.ry() = std::max(std::min(p.y(), ekran.bottom() + 1 - ramka.height()), ekran.top());
    if (p != ramka.topLeft()) {
        const QPoint zadana = PozycjaZadanaOkna(okno);
        okno->move(okno->pos() + (p - ramka.topLeft()));
        ZapamietajPozycjeZadana(okno, zadana);
    }
}

void ZapamietajPozycjeZadana(QWidget* okno, QPoint zadana)
{
    // Held by the client's place: a window manager that frames the window
    // later moves its frame, not the client.
    okno->setProperty(kPozycjaZadana, zadana);
    okno->setProperty(kPozycjaPrzesunieta, okno->geometry().topLeft());
}

QPoint PozycjaZadanaOkna(const QWidget* okno)
{
    // Valid while the window stays where it was put.
    if (okno->property(kPozycjaPrzesunieta).toPoint() == okno->geometry().topLeft() &&
        okno->property(kPozycjaZadana).isValid())
        return okno->property(kPozycjaZadana).toPoint();
    return okno->pos();
}

void ZainstalujMiejsceOkien()
{
    static QPointer<TmiejsceOkien> filtr;
    if (!qApp || filtr)
        return;
    filtr = new TmiejsceOkien(qApp);
    qApp->installEventFilter(filtr);
}
