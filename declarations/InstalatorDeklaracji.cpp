#include "declarations/InstalatorDeklaracji.h"

#include "declarations/OknoZgloszenZus.h"
#include "shell/HakiDeklaracjiKadr.h"

void ZainstalujDeklaracji()
{
    // The windows of this library fill their main-window hooks here.
    HakZgloszeniaZus = [](QWidget* plansza, TModulKadry& MK) { StartZgloszeniaZus(plansza, MK); };
}
