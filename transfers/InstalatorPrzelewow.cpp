#include "transfers/InstalatorPrzelewow.h"

void ZainstalujPrzelewow()
{
    // The windows of this library fill their main-window hooks here.
}
