#pragma once
// "Raport błędów wypłat" of a list set: every payment of the set, person by
// person, checked with the PIT checks, on a copy of the set read from the
// spare module, so the set window's grid, filter and cursor stay as they were.
#include "database/FunkcjePlacowe.h"
#include "payroll_lists/BledyWyplat.h"

class TzesBledyWyplat {
public:
    // The walk itself is the payroll list's; here the set's payments and the
    // block's HR data feed it, with the declarations' checks called directly.
    TLisBledyWyplat Fbadanie;

    // The report window for the set window when errors were found, else the
    // message that none were; nothing when the clerk stopped the walk.
    void Wykonaj(const TparamPlace& blok);
};

void BledyWyplatZestawu(const TparamPlace& blok);
