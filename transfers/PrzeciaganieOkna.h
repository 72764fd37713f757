#pragma once
// The drag of the current row out of a window's grid or header, and the drop
// of a store onto the window's controls; the window says what it accepts.
#include <QPoint>
#include <QPointer>
#include <Qt>
#include <functional>

class QEvent;
class QMimeData;
class QObject;
class QWidget;
class TmojeGrid;

struct TzwrotnePrzeciagania {
    std::function<bool()> MoznaCiagnac;  // a row to drag: open, not in edit, not empty
    std::function<void()> Poczatek;      // the store filled before the drag
    std::function<void()> Koniec;        // after the drag, dropped or not
    std::function<bool(const QMimeData*, const QObject*)> Przyjmuje;
    std::function<void(const QMimeData*, const QObject*)> Upusc;
};

class TprzeciaganieOkna {
public:
    // okno owns the drag; siatka and naglowek are the drag sources.
    TprzeciaganieOkna(QWidget* okno, TmojeGrid* siatka, QWidget* naglowek, Qt::DropActions akcje,
                      TzwrotnePrzeciagania zwrotne);

    // The window's event filter for its sources and targets: true when the event is used up.
    bool Filtruj(QObject* o, QEvent* e);
    // The control a drag is under way from, so that it is no target of its own drag.
    const QObject* Zrodlo() const { return Fzrodlo; }

private:
    QWidget* const Fokno;
    TmojeGrid* const Fsiatka;
    QWidget* const Fnaglowek;
    const Qt::DropActions Fakcje;
    const TzwrotnePrzeciagania Fzwrotne;
    QPointer<QObject> Fzrodlo;
    QPoint Fnacisk{-1, -1};
};
