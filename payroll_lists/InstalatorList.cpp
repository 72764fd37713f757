#include "payroll_lists/InstalatorList.h"

#include "payroll_lists/EdycjaSkladnika.h"
#include "payroll_lists/EdycjaSwiadczenia.h"
#include "payroll_lists/LISforma.h"
#include "payroll_lists/UkladyListy.h"
#include "shell/HarmonogramOkno.h"
#include "shell/ParametryObliczen.h"

#include <QPointer>

void ZainstalujList()
{
    HakiCentrali().plansze[tpPlacowa] = FabrykaPlanszy<TLISforma>();

    // The payment editors of the component and benefit grids.
    HakHarmonogramuOkresu() = [](QWidget* kotwica, const TharmonCP& harmon, int msc, TdanePcp& wynik) {
        return HarmonogramOkresu(kotwica, harmon, msc, wynik);
    };
    HakEdytoraSkladnika = [](TLISforma& plansza, int N, const TskladnikPlacy& SP) {
        TparamPlace param, zapas;
        plansza.ParamPlace(param);
        plansza.ParamZapas(zapas);
        QPointer<TLISforma> lista(&plansza);
        EdytujSkladnik(&plansza, param, zapas, N, SP, [lista](int n, const TskladnikPlacy& sp) {
            if (lista)
                lista->ZapiszSkladnikPoEdycji(n, sp);
        });
    };
    HakEdytoraSwiadczenia = [](TLISforma& plansza, TdefiAbsSwiadcz& D) {
        TparamPlace param;
        plansza.ParamPlace(param);
        return EdytujAbsencje(&plansza, param, D);
    };

    // The list print layouts, and their options on the parameters dialog.
    UtworzULserwis();
    HakiOpcjiWydruku.laduj = [](QListWidget& l, int t, const QString& s) {
        TULserwis::LadujCheckLisBox(l, static_cast<TtypUli>(t), s);
    };
    HakiOpcjiWydruku.wydaj = [](const QListWidget& l, int t) {
        return TULserwis::WydajCheckLisBox(l, static_cast<TtypUli>(t));
    };
}
