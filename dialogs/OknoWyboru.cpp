#include "dialogs/OknoWyboru.h"

#include "framework/core/Komunikaty.h"
#include "framework/ui/OdpowiedziTestowe.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {
TOknoWyboru* GOtwarte = nullptr;
}

TOknoWyboru::TOknoWyboru(QWidget* wlasciciel, bool bezRamki)
    : QWidget(nullptr), Fwlasciciel(wlasciciel), FbezRamki(bezRamki)
{
    Qt::WindowFlags f = bezRamki ? (Qt::Tool | Qt::FramelessWindowHint)
                                 : (Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    if (wlasciciel && wlasciciel->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        f |= Qt::WindowStaysOnTopHint;
    setWindowFlags(f);
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (wlasciciel)
        connect(wlasciciel, &QObject::destroyed, this, [this] { Anuluj(); });
}

TOknoWyboru::~TOknoWyboru()
{
    if (GOtwarte == this)
        GOtwarte = nullptr;
}

TOknoWyboru* TOknoWyboru::Otwarte() { return GOtwarte; }

void TOknoWyboru::Umiesc(QWidget* kontrolka)
{
    adjustSize();
    const QSize r = size();
    if (kontrolka) {
        move(PunktPodKontrolka(kontrolka, r.width(), r.height()));
        return;
    }
    QRect obszar;
    if (Fwlasciciel)
        obszar = Fwlasciciel->window()->frameGeometry();
    else if (QScreen* e = QGuiApplication::primaryScreen())
        obszar = e->availableGeometry();
    move(obszar.center() - QPoint(r.width() / 2, r.height() / 2));
}

// The calling form's window, else the modal window that runs now.
QWidget* TOknoWyboru::OknoNad() const
{
    QWidget* w = Fwlasciciel ? Fwlasciciel->window() : QApplication::activeModalWidget();
    return w == this ? nullptr : w;
}

bool TOknoWyboru::Wykonaj()
{
    Fwynik = false;
    TOknoWyboru* poprzednie = GOtwarte;
    GOtwarte = this;
    // A window of its own outside a modal form gets no input from the window
    // system and is stacked as the window manager likes; as the form's
    // transient it takes what the form's modality lets through and stays
    // above the form. No Qt parent: pickers live on their callers' stacks.
    Fnad = OknoNad();
    QMetaObject::Connection zniknal;
    if (Fnad) {
        Fnad->installEventFilter(this);
        zniknal = connect(Fnad, &QObject::destroyed, this, [this] { Anuluj(); });
        if (QWindow* nad = Fnad->windowHandle()) {
            winId();
            windowHandle()->setTransientParent(nad);
        }
    }
    show();
    raise();
    activateWindow();
    QString odp;
    if (!MiejsceOdpowiedzi.isEmpty() && NastepnaOdpowiedz(MiejsceOdpowiedzi, odp))
        QTimer::singleShot(0, this, [this, odp] {
            Strzez([&] {
                if (KodOdpowiedzi(odp) == mrAnuluj)
                    Anuluj();
                else
                    Odpowiedz(odp);
                if (WPetli())
                    Anuluj(); // an answer the picker cannot take picks nothing
            });
        });
    Fpetla.exec();
    GOtwarte = poprzednie;
    if (Fnad)
        Fnad->removeEventFilter(this);
    disconnect(zniknal);
    Fnad = nullptr;
    hide();
    if (Fwynik && Fwlasciciel) {
        QWidget* forma = Fwlasciciel->window();
        forma->show();
        forma->raise();
        forma->activateWindow();
    }
    return Fwynik;
}

void TOknoWyboru::Wybierz()
{
    Fwynik = true;
    Fpetla.quit();
}

void TOknoWyboru::Anuluj()
{
    Fwynik = false;
    Fpetla.quit();
}

bool TOknoWyboru::event(QEvent* e)
{
    // Losing the focus to another window ends the pick (not to a popup of its own).
    const QWidget* popup = QApplication::activePopupWidget();
    if (e->type() == QEvent::WindowDeactivate && WPetli() && (!popup || popup == this))
        Strzez([this] { Anuluj(); });
    return QWidget::event(e);
}

bool TOknoWyboru::eventFilter(QObject* o, QEvent* e)
{
    // The form's window hidden (closed too) takes the picker with it.
    if (o == Fnad && e->type() == QEvent::Hide && WPetli())
        Anuluj();
    return QWidget::eventFilter(o, e);
}

void TOknoWyboru::paintEvent(QPaintEvent* e)
{
    QWidget::paintEvent(e);
    if (!FbezRamki)
        return;
    // Without a window frame a thin line sets the picker off the form under it.
    QPainter p(this);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TOknoWyboru::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && WPetli()) {
        Anuluj();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TOknoWyboru::closeEvent(QCloseEvent* e)
{
    if (WPetli())
        Anuluj();
    QWidget::closeEvent(e);
}
