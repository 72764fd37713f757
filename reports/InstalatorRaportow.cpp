#include "reports/InstalatorRaportow.h"

#include "declarations/OknoRaportowZus.h"
#include "reports/ZESforma.h"
#include "reports/ZESwizard.h"
#include "shell/Centrala.h"

void ZainstalujRaportow()
{
    HakiCentrali().plansze[tpZestawu] = [](TCentrala& centrala, const TmetkaMatki& metka) -> QWidget* {
        MetkaNowejPlanszy.ToKartoteka = TnazZesKar().ToKartoteka(metka.NazTabeli);
        return FabrykaPlanszy<TZESforma>()(centrala, metka);
    };
    HakiCentrali().akcje[QStringLiteral("ACnowyZestaw")] = [](TCentrala& centrala, bool) {
        TeleSpisuZest opis;
        if (NowyZestaw(opis, &centrala))
            centrala.StartPlanszy(tpZestawu, opis.Nazwa, opis.IDZESTAWY);
    };

    // The set window's actions: each report gives its row its start here.
    AkcjeZestawu()[QStringLiteral("AkcjaExportZus")].start = [](TZESforma&, QObject*, const TparamPlace& blok) {
        StartRaportyZus(blok);
        return false;
    };
}
