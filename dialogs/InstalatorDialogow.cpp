#include "dialogs/InstalatorDialogow.h"

#include "dialogs/Kalendarze.h"
#include "dialogs/Kalkulator.h"
#include "framework/ui/HakiNarzedzi.h"

void ZainstalujDialogi()
{
    KalkulatorDlaPola = PokazKalkulatorDlaPola;
    WybierzDateTekst = PokazWyborDatyTekst;
}
