#pragma once
// The window that owns what an action shows. While an action of a window
// runs, its messages and dialogs stand over that window; when a dialog, a box
// or a wait window that holds the keyboard closes, the window it belongs to
// takes the keyboard back. Under a window manager the activation that follows
// a closed window goes wherever the manager decides (often the window it
// focused last, another board), and neither the next message nor the clerk's
// next key may follow it there.
#include "framework/core/Komunikaty.h"

#include <QPointer>

class QWidget;

// The window whose action runs, for the scope's length (the innermost of
// nested actions counts).
class ToknoAkcji {
public:
    explicit ToknoAkcji(QWidget* okno);
    ~ToknoAkcji();
    ToknoAkcji(const ToknoAkcji&) = delete;
    ToknoAkcji& operator=(const ToknoAkcji&) = delete;

private:
    QPointer<QWidget> Fpoprzednie;
};

// The visible window of a handle, or none (no handle, hidden, being closed).
QWidget* FormaOkna(TuchwytOkna uchwyt);

// The running action's window while it is shown, else nullptr.
QWidget* OknoAkcji();

// The window a message or a dialog stands over: the modal window on top (one
// beneath it could not be answered), else the owner's window, else the
// running action's window; nullptr when none of them is shown.
QWidget* OknoNadrzedne(TuchwytOkna wlasciciel);

// The window a window belongs to: its parent's window, else the window the
// window manager is told it stands over (its transient parent); or nullptr.
QWidget* WlascicielOkna(const QWidget* okno);

// A window that holds the keyboard and is closed or hidden by the program
// gives the keyboard back to the window it belongs to (unless a modal window
// stands between). Installed once on the application at start.
void ZainstalujPowrotKlawiatury();
