/*
 * Keeps a marker on navigation actions and repeats a tool button's default action while the left
 * mouse button is held on it. The marker is a child object of the action, found again by a fixed
 * object name; it holds the dataset and the kind, and ZbiorAkcji reads it back. Trepeter filters
 * its button's events: a left press starts the single timer at the first delay, and a release
 * stops it. Each tick checks the conditions again, triggers the action and restarts the timer at
 * the second delay. Once the watched button is destroyed, the repeater stays ended and accepts no
 * new button.
 */
#include "shell/ZegarAkcji.h"

#include "database/dostep/ZbiorDanych.h"
#include "framework/ui/Straznik.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QToolButton>

namespace {
const char* const NazwaZnacznika = "zv_akcjaZbioru";

// Rides on the action as its child: the dataset and the kind of the action.
class TznacznikAkcji : public QObject {
public:
    TznacznikAkcji(QAction* akcja, ZbiorDanych* z, TakcjaZbioru r) : QObject(akcja), zbior(z), rodzaj(r)
    {
        setObjectName(QString::fromLatin1(NazwaZnacznika));
    }
    // A QPointer, so a dataset destroyed after marking reads back as nullptr, and WarunekAkcji
    // then refuses to repeat.
    QPointer<ZbiorDanych> zbior;
    TakcjaZbioru rodzaj;
};

TznacznikAkcji* Znacznik(const QAction* akcja)
{
    if (!akcja)
        return nullptr;
    // Matched first by object name and then by dynamic_cast, so a child of another type that has
    // the same name is passed over.
    for (QObject* o : akcja->children())
        if (o->objectName() == QLatin1String(NazwaZnacznika))
            if (auto* z = dynamic_cast<TznacznikAkcji*>(o))
                return z;
    return nullptr;
}
} // namespace

void OznaczAkcjeZbioru(QAction* akcja, ZbiorDanych* zbior, TakcjaZbioru rodzaj)
{
    if (TznacznikAkcji* z = Znacznik(akcja)) {
        z->zbior = zbior;
        z->rodzaj = rodzaj;
        return;
    }
    // Parented to the action, so the marker is freed along with it.
    new TznacznikAkcji(akcja, zbior, rodzaj);
}

ZbiorDanych* ZbiorAkcji(const QAction* akcja, TakcjaZbioru* rodzaj)
{
    const TznacznikAkcji* z = Znacznik(akcja);
    if (!z)
        return nullptr;
    if (rodzaj)
        *rodzaj = z->rodzaj;
    return z->zbior;
}

Trepeter::Trepeter(QObject* wlasciciel) : QObject(wlasciciel)
{
    PozycjaKursora = [] { return QCursor::pos(); };
    LewyWcisniety = [] { return (QGuiApplication::mouseButtons() & Qt::LeftButton) != 0; };
    Ftimer.setSingleShot(false);
    Ftimer.setInterval(Fczas1);
    connect(&Ftimer, &QTimer::timeout, this, [this] { Strzez([this] { Tik(); }); });
}

Trepeter::~Trepeter()
{
    Zwolnij();
    Stop();
}

void Trepeter::Zwolnij()
{
    if (Felement && !Fkoniec)
        Felement->removeEventFilter(this);
    QObject::disconnect(FpolaczenieUsuniecia);
    Felement = nullptr;
}

void Trepeter::UstawXbutt(QToolButton* przycisk)
{
    if (przycisk == Felement)
        return;
    Zwolnij();
    Stop();
    if (!przycisk || Fkoniec)
        return;
    Felement = przycisk;
    przycisk->installEventFilter(this);
    FpolaczenieUsuniecia = connect(przycisk, &QObject::destroyed, this, [this] {
        // The ended state is final: the button is gone.
        Fkoniec = true;
        Felement = nullptr;
        Stop();
    });
}

void Trepeter::Stop()
{
    Ftimer.stop();
    // Going back to Fczas1 here means a new press always waits the first delay, even after the
    // repeats ran at Fczas2.
    Ftimer.setInterval(Fczas1);
}

void Trepeter::Start(bool powtorz)
{
    Ftimer.setInterval(powtorz ? Fczas2 : Fczas1);
    Ftimer.start();
}

bool Trepeter::WarunekAkcji(QAction* akcja)
{
    if (Fkoniec || Fpauza)
        return false;
    ZbiorDanych* z = ZbiorAkcji(akcja);
    return z && z->Stan() == TstanZbioru::Przegladanie;
}

bool Trepeter::MoznaPowtorzyc()
{
    if (Fkoniec || !Felement || Fpauza)
        return false;
    if (!LewyWcisniety())
        return false;
    // The button's rectangle in screen coordinates, checked against the global pointer position,
    // so moving off the button ends the repeat at the next tick.
    const QRect prostokat(Felement->mapToGlobal(QPoint(0, 0)), Felement->size());
    if (!prostokat.contains(PozycjaKursora()))
        return false;
    QAction* akcja = Felement->defaultAction();
    if (!akcja || !akcja->isEnabled())
        return false;
    // A handler replaces the dataset test entirely, and its answer, which starts as true, is the
    // whole result.
    if (XnaWarunkiRep) {
        bool akcept = true;
        XnaWarunkiRep(this, akcept);
        return akcept;
    }
    return WarunekAkcji(akcja);
}

void Trepeter::Tik()
{
    if (!MoznaPowtorzyc()) {
        Stop();
        return;
    }
    Felement->defaultAction()->trigger();
    // From the first tick on, the interval is Fczas2: with the defaults the action runs 400 ms
    // after the press and then every 100 ms.
    Start(true);
}

bool Trepeter::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == Felement) {
        const auto typ = zdarzenie->type();
        if (typ == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(zdarzenie)->button() == Qt::LeftButton)
            Strzez([this] {
                if (MoznaPowtorzyc())
                    Start(false);
                else
                    Stop();
            });
        else if (typ == QEvent::MouseButtonRelease)
            Stop();
    }
    return QObject::eventFilter(obiekt, zdarzenie); // the button still gets its click
}
