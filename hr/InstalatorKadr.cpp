#include "hr/InstalatorKadr.h"

#include "hr/KADforma.h"

void ZainstalujKadr()
{
    // The windows of this library fill their main-window hooks here.
    HakiCentrali().plansze[tpKadrowa] = FabrykaPlanszy<TKADforma>();
}
