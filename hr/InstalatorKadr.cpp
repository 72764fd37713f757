#include "hr/InstalatorKadr.h"

#include "hr/AkcjeKadr.h"
#include "hr/KADforma.h"
#include "hr/RejestrCzasu.h"
#include "shell/HakiCzasuPracy.h"

void ZainstalujKadr()
{
    // The windows of this library fill their main-window hooks here.
    // One board class serves current staff and the archive.
    HakiCentrali().plansze[tpKadrowa] = FabrykaPlanszy<TKADforma>();
    HakiCentrali().plansze[tpArchiwum] = FabrykaPlanszy<TKADforma>();

    // The register of working time, from this board and from the payroll windows.
    HakRejestruCzasu = PokazRejestrCzasu;
    HakiAkcjiKadr()[QStringLiteral("AkcjaKadryCPrejestr")] = [](TKADforma& p) {
        p.ParamZapas(true);
        PokazRejestrCzasu(&p, *p.MKzapas, *p.MCP, p.exModulik->WydajGodnosc(), 0, 0);
    };
}
