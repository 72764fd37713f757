#include "dialogs/InstalatorDialogow.h"

void ZainstalujDialogi()
{
    // No lower hook waits for these dialogs yet; later dialogs register here.
}
