#include "payroll_lists/InstalatorList.h"

#include "payroll_lists/LISforma.h"

void ZainstalujList()
{
    HakiCentrali().plansze[tpPlacowa] = FabrykaPlanszy<TLISforma>();
}
