#include "declarations/InstalatorDeklaracji.h"

#include "declarations/PpkParam.h"
#include "shell/HakiDeklaracjiKadr.h"

void ZainstalujDeklaracji()
{
    // The windows of this library fill their main-window hooks here.
    HakPpkKadry = [](QWidget* plansza, const TparamKadry& param) { StartPpkKadry(plansza, param); };
}
