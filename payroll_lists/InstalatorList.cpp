#include "payroll_lists/InstalatorList.h"

void ZainstalujList()
{
    // The windows of this library fill their main-window hooks here.
}
