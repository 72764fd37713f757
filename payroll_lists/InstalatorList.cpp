#include "payroll_lists/InstalatorList.h"

#include "payroll_lists/LISforma.h"
#include "payroll_lists/UkladyListy.h"

void ZainstalujList()
{
    HakiCentrali().plansze[tpPlacowa] = FabrykaPlanszy<TLISforma>();
    UtworzULserwis();
}
