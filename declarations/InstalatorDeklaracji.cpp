#include "declarations/InstalatorDeklaracji.h"

#include "database/ModulKadry.h"
#include "declarations/AnalizaPit.h"
#include "declarations/OknoUmowRud.h"
#include "declarations/OknoZgloszenZus.h"
#include "declarations/PpkParam.h"
#include "declarations/SpisErrPit.h"
#include "shell/HakiDeklaracjiKadr.h"
#include "shell/HakiSprawdzenWyplat.h"
#include "shell/MatkaPlansz.h"

void ZainstalujDeklaracji()
{
    // The windows of this library fill their main-window hooks here.
    HakPpkKadry = [](QWidget* plansza, const TparamKadry& param, const TwartosciFirmy& wartosci) {
        StartPpkKadry(plansza, param, wartosci);
    };

    // The payout checks of a payroll list and their report window.
    ThakiBledowPit& pit = HakiBledowPit();
    pit.BadajWyplateDlaPit = [](const TrekordPlac& R, bool nieZatrudniony, bool nierezydent, int& bledy,
                                const TparametryPlac& P) { BadajWyplateDlaPit(R, nieZatrudniony, nierezydent, bledy, P); };
    pit.PonadLimitUlgiXX = [](int rok, double& nadwyzka, double przychod) {
        return PonadLimitUlgiXX(rok, nadwyzka, przychod);
    };
    pit.SpisBledow = []() -> std::unique_ptr<IspisBledowPit> { return std::make_unique<TspisErrPit>(); };

    HakZgloszeniaZus = [](QWidget* plansza, TModulKadry& MK, Tfirma& firma) { StartZgloszeniaZus(plansza, MK, firma); };
    // The board's filter, or the HR dataset filtered by other means.
    HakUmowyRud = [](T_matkaPlansz& plansza, TModulKadry& MK, const TwartosciFirmy& wartosci) {
        StartUmowyRud(&plansza, plansza.AktualnieFiltr || (MK.Kadry && MK.Kadry->Filtrowany()), MK, wartosci);
    };
}
