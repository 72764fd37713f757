#include "reports/InstalatorRaportow.h"

void ZainstalujRaportow()
{
    // The windows of this library fill their main-window hooks here.
}
