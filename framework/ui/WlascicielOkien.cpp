#include "framework/ui/WlascicielOkien.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

// The process runs one action at a time on its one event loop; an action
// started from a loop an earlier one runs nests inside it.
QPointer<QWidget> g_oknoAkcji;

class TpowrotKlawiatury : public QObject {
public:
    explicit TpowrotKlawiatury(QObject* rodzic) : QObject(rodzic)
    {
        // The window that held the keyboard last: by the time a window hears
        // it is hidden, Qt has taken the keyboard from it already.
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) {
            if (w)
                Fklawiatura = w;
        });
    }

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        // Hidden by the program (closed, answered), not minimized by the clerk.
        if (zdarzenie->type() != QEvent::Hide || zdarzenie->spontaneous() || !obiekt->isWidgetType())
            return false;
        auto* okno = static_cast<QWidget*>(obiekt);
        if (!okno->isWindow() || !Fklawiatura || okno->windowHandle() != Fklawiatura)
            return false;
        // Closed because the clerk turned to another window: that one keeps it.
        if (const QWindow* fokus = QGuiApplication::focusWindow(); fokus && fokus != Fklawiatura && fokus->isVisible())
            return false;
        const Qt::WindowType typ = okno->windowType();
        if (typ == Qt::Popup || typ == Qt::ToolTip)
            return false;
        QWidget* wlasciciel = WlascicielOkna(okno);
        if (!wlasciciel || !wlasciciel->isVisible() || wlasciciel->isMinimized())
            return false;
        // A modal window still open over the owner keeps the keyboard.
        if (QWidget* m = QApplication::activeModalWidget(); m && m != okno && m != wlasciciel)
            return false;
        // The window asked for is the one the next closing window hands on from.
        Fklawiatura = wlasciciel->windowHandle();
        wlasciciel->activateWindow();
        return false;
    }

private:
    QPointer<QWindow> Fklawiatura;
};

} // namespace

ToknoAkcji::ToknoAkcji(QWidget* okno) : Fpoprzednie(g_oknoAkcji)
{
    g_oknoAkcji = okno ? okno->window() : nullptr;
}

ToknoAkcji::~ToknoAkcji() { g_oknoAkcji = Fpoprzednie; }

QWidget* FormaOkna(TuchwytOkna uchwyt)
{
    auto* w = qobject_cast<QWidget*>(uchwyt);
    if (!w)
        return nullptr;
    w = w->window();
    return w->isVisible() ? w : nullptr;
}

QWidget* OknoAkcji() { return g_oknoAkcji && g_oknoAkcji->isVisible() ? g_oknoAkcji.data() : nullptr; }

QWidget* OknoNadrzedne(TuchwytOkna wlasciciel)
{
    if (QWidget* m = QApplication::activeModalWidget(); m && m->isVisible())
        return m;
    if (QWidget* forma = FormaOkna(wlasciciel))
        return forma;
    return OknoAkcji();
}

QWidget* WlascicielOkna(const QWidget* okno)
{
    if (!okno)
        return nullptr;
    if (QWidget* rodzic = okno->parentWidget())
        return rodzic->window();
    const QWindow* uchwyt = okno->windowHandle();
    const QWindow* nad = uchwyt ? uchwyt->transientParent() : nullptr;
    if (!nad)
        return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == nad)
            return w;
    return nullptr;
}

void ZainstalujPowrotKlawiatury()
{
    static QPointer<TpowrotKlawiatury> filtr;
    if (!qApp || filtr)
        return;
    filtr = new TpowrotKlawiatury(qApp);
    qApp->installEventFilter(filtr);
}
