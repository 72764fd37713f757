#include "hr/InstalatorKadr.h"

#include "hr/KADforma.h"

void ZainstalujKadr()
{
    // The windows of this library fill their main-window hooks here.
    // One board class serves current staff and the archive.
    HakiCentrali().plansze[tpKadrowa] = FabrykaPlanszy<TKADforma>();
    HakiCentrali().plansze[tpArchiwum] = FabrykaPlanszy<TKADforma>();
}
