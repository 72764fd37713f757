#include "declarations/InstalatorDeklaracji.h"

#include "database/ModulKadry.h"
#include "declarations/OknoUmowRud.h"
#include "declarations/OknoZgloszenZus.h"
#include "shell/HakiDeklaracjiKadr.h"
#include "shell/MatkaPlansz.h"

void ZainstalujDeklaracji()
{
    // The windows of this library fill their main-window hooks here.
    HakZgloszeniaZus = [](QWidget* plansza, TModulKadry& MK) { StartZgloszeniaZus(plansza, MK); };
    // The board's filter, or the HR dataset filtered by other means.
    HakUmowyRud = [](T_matkaPlansz& plansza, TModulKadry& MK) {
        StartUmowyRud(&plansza, plansza.AktualnieFiltr || (MK.Kadry && MK.Kadry->Filtrowany()), MK);
    };
}
