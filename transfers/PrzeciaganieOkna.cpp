/*
 * Runs a window's drag and drop from its event filter. A left press on the grid's viewport or the
 * header records the point. A move past the start distance, when the callbacks say there is a row
 * to drag, fills the store, runs the drag and reports its end. Drag and drop events over any
 * filtered object ask the callbacks whether to accept. The source is held only while the drag
 * runs.
 */
#include "transfers/PrzeciaganieOkna.h"

#include "framework/core/SchowekRekordow.h"
#include "framework/ui/MojeGrid.h"
#include "framework/ui/Straznik.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMouseEvent>

TprzeciaganieOkna::TprzeciaganieOkna(QWidget* okno, TmojeGrid* siatka, QWidget* naglowek, Qt::DropActions akcje,
                                     TzwrotnePrzeciagania zwrotne)
    : Fokno(okno), Fsiatka(siatka), Fnaglowek(naglowek), Fakcje(akcje), Fzwrotne(std::move(zwrotne))
{
}

bool TprzeciaganieOkna::Filtruj(QObject* o, QEvent* e)
{
    const bool zrodlo = o == Fsiatka->viewport() || o == Fnaglowek;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        if (zrodlo && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
            Fnacisk = static_cast<QMouseEvent*>(e)->position().toPoint();
        break;
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        // Fnacisk at -1 means no press is pending, so a move after a release, or after a drag
        // already started, never starts another.
        if (zrodlo && (m->buttons() & Qt::LeftButton) && Fnacisk.x() >= 0
            && (m->position().toPoint() - Fnacisk).manhattanLength() >= QApplication::startDragDistance()
            && Fzwrotne.MoznaCiagnac()) {
            Fnacisk = {-1, -1};
            Fzrodlo = o;
            Strzez([&] {
                Fzwrotne.Poczatek();
                auto* drag = new QDrag(Fokno);
                drag->setMimeData(SejfNaMimeData());
                drag->exec(Fakcje);
            });
            // Cleared before Koniec, so no later event takes this object for the source of a drag
            // that has ended.
            Fzrodlo = nullptr;
            Strzez([this] { Fzwrotne.Koniec(); });
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: Fnacisk = {-1, -1}; break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* d = static_cast<QDropEvent*>(e);
        if (Fzwrotne.Przyjmuje(d->mimeData(), o)) {
            d->acceptProposedAction();
            return true;
        }
        // Elsewhere than on the grid nothing else may take the drop.
        if (o != Fsiatka && o != Fsiatka->viewport()) {
            d->ignore();
            return true;
        }
        // On the grid or its viewport a refused event goes on to the grid's own handling.
        break;
    }
    case QEvent::Drop: {
        auto* d = static_cast<QDropEvent*>(e);
        if (Fzwrotne.Przyjmuje(d->mimeData(), o)) {
            Strzez([&] { Fzwrotne.Upusc(d->mimeData(), o); });
            d->acceptProposedAction();
            return true;
        }
        break;
    }
    default: break;
    }
    return false;
}
