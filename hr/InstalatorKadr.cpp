#include "hr/InstalatorKadr.h"

void ZainstalujKadr()
{
    // The windows of this library fill their main-window hooks here.
}
