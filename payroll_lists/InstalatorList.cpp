#include "payroll_lists/InstalatorList.h"

#include "payroll_lists/LISforma.h"
#include "payroll_lists/UkladyListy.h"
#include "shell/ParametryObliczen.h"

void ZainstalujList()
{
    HakiCentrali().plansze[tpPlacowa] = FabrykaPlanszy<TLISforma>();
    UtworzULserwis();
    HakiOpcjiWydruku.laduj = [](QListWidget& l, int t, const QString& s) {
        TULserwis::LadujCheckLisBox(l, static_cast<TtypUli>(t), s);
    };
    HakiOpcjiWydruku.wydaj = [](const QListWidget& l, int t) {
        return TULserwis::WydajCheckLisBox(l, static_cast<TtypUli>(t));
    };
}
