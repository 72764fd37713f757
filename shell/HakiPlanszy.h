#pragma once
// The board hooks the shell fills: every record board gets its record filter
// (bound to the board's own data module, its mark column answered by that
// module) and the name dialog for adding and correcting persons.
// The filter's inline accessors need the complete module classes.
#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "shell/FiltrPlanszy.h"
#include "shell/MatkaPlansz.h"

// The board's filter over the board's dataset. A payment board tests HR
// conditions through an HR module the board owns, when it has one.
class TfiltrPlanszy : public IfiltrPlanszy {
public:
    TfiltrPlanszy(T_matkaPlansz& plansza, ImodulPlanszy& modul);

    bool Wlaczony() const override { return Filtr.FiltrAktywny(); }
    bool Odwrocony() const override { return Filtr.InwersjaFiltra(); }
    void Wylacz() override { Filtr.WylaczFiltrowanie(); }
    void Wlacz(bool odwroc) override;
    void FiltrujWgZnacznika(bool kadry, const QString& tytul) override;
    void Warunki(QWidget* wlasciciel, Polaczenie& techniczna, const QString& tytul) override;

    // The conditions themselves, for the conditions dialog.
    TfiltrPK Filtr;
};

void InstalujHakiPlanszy();
