#pragma once
// The choices the session's dialogs remember until the program closes: plain
// values, held by the installation (Tinstalacja::Wybory()) and handed to the
// windows through the firm they are given.
#include "domain/OpcjePit11.h"
// The payroll list print options.
#include "domain/WyborDrukuListy.h"
// The editor's page setup switches.
#include "domain/WyborEdytora.h"
// The PIT print and export options.
#include "domain/OpcjePit.h"

struct TwyboryDialogow {
    // The PIT-11 window's options.
    TopcjePit11 OpcjePit11;

    // The payroll list print options dialog's choices, read by the list print.
    TwyborDrukuListy DrukListy;

    // The editor's page setup switches, handed by the boards to their editors.
    TwyborEdytora Edytor;

    // ---- The PIT print and export options, set in their two dialogs and
    // handed by the PIT windows to the documents they print and export.
    TopcjePit OpcjePit;
    // ---- end of the PIT options ----
};
