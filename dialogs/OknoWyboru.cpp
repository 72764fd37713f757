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

bool TOknoWyboru::Wykonaj()
{
    Fwynik = false;
    TOknoWyboru* poprzednie = GOtwarte;
    GOtwarte = this;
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
