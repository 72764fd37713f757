#include "declarations/InstalatorDeklaracji.h"

void ZainstalujDeklaracji()
{
    // The windows of this library fill their main-window hooks here.
}
