// Zorvant: the libraries fill their hooks, then the shell runs the program.
#include "declarations/InstalatorDeklaracji.h"
#include "dialogs/InstalatorDialogow.h"
#include "hr/InstalatorKadr.h"
#include "payroll_lists/InstalatorList.h"
#include "reports/InstalatorRaportow.h"
#include "shell/Wejscie.h"
#include "transfers/InstalatorPrzelewow.h"

int main(int argc, char** argv)
{
    ZainstalujDialogi();
    ZainstalujKadr();
    ZainstalujList();
    ZainstalujPrzelewow();
    ZainstalujDeklaracji();
    ZainstalujRaportow();
    return UruchomZorvant(argc, argv);
}
