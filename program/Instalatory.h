#pragma once
// Every library above the shell fills its hooks before the shell runs: the
// program and the test of the clerk's road install them alike.
#include "declarations/InstalatorDeklaracji.h"
#include "dialogs/InstalatorDialogow.h"
#include "hr/InstalatorKadr.h"
#include "payroll_lists/InstalatorList.h"
#include "reports/InstalatorRaportow.h"
#include "transfers/InstalatorPrzelewow.h"

inline void ZainstalujBiblioteki()
{
    ZainstalujDialogi();
    ZainstalujKadr();
    ZainstalujList();
    ZainstalujPrzelewow();
    ZainstalujDeklaracji();
    ZainstalujRaportow();
}
