#pragma once
// The message boxes behind the message service: icons, button groups, the
// default button, placement over the owner window, and the error display.
#include "framework/core/Komunikaty.h"
#include "framework/ui/WlascicielOkien.h"

#include <QPoint>
#include <QString>

class QWidget;

class ToknaKomunikatow : public TuslugaKomunikatow {
public:
    int Pokaz(const TparDlg& par, TuchwytOkna wlasciciel) override;
    void Prosty(const QString& tekst, bool blad) override;
    void Blad(const QString& naglowek, const QString& tekst) override;
};

// Makes the message boxes the program's message service; called at start-up.
void ZainstalujOknaKomunikatow();

// Top-left corner of a message placed over a window.
QPoint PozycjaDialogu(const QWidget* forma);
// The window a box stands over: the one OknoNadrzedne names (the modal window
// on top, the owner's, the running action's), else the active window.
QWidget* RodzicKomunikatu(TuchwytOkna wlasciciel);
// The message box owned by that window.
int DialogWindows(const TparDlg& par, TuchwytOkna wlasciciel = nullptr);
// The message box at pPozyc, owned by that window, or centred on the screen
// with no owner at (-1, -1).
int DialogVcl(const TparDlg& par, TuchwytOkna wlasciciel = nullptr);

// A document editor window still showing a document must be freed before a
// function may use it: asks, and hides it on OK. True when the editor is free.
bool ZwolnijEdytorOkna(QWidget* edytor, TuchwytOkna wlasciciel, const QString& naglowek);
bool ZwolnijEdytor(QWidget* edytor, const QString& naglowek);
