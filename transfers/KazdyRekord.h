#pragma once
// A walk over the rows of a data module's dataset that leaves the view as it was.
#include "database/dostep/ZbiorDanych.h"

// Runs f on every row passing the filter, the controls frozen, and comes back
// to the row it started on.
template <class F>
void KazdyRekord(ZbiorDanych* ds, F f)
{
    if (!ds->Aktywny() || ds->Pusty())
        return;
    const int biezacy = ds->NrRekordu();
    ds->WylaczKontrolki();
    try {
        for (ds->Pierwszy(); !ds->Eof(); ds->Nastepny())
            f();
        ds->UstawNrRekordu(biezacy);
    } catch (...) {
        ds->WlaczKontrolki();
        throw;
    }
    ds->WlaczKontrolki();
}
