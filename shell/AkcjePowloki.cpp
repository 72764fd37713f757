#include "shell/AkcjePowloki.h"

#include "database/Firma.h"
#include "shell/Centrala.h"
#include "shell/OpisHasla.h"
#include "shell/ParametryObliczen.h"

void ZainstalujOknaPowloki()
{
    auto& akcje = HakiCentrali().akcje;
    if (!akcje.count(QStringLiteral("AChaslaPrawa")))
        akcje[QStringLiteral("AChaslaPrawa")] = [](TCentrala& c, bool) { PokazHasla(&c); };
    if (!akcje.count(QStringLiteral("ACparametry")))
        akcje[QStringLiteral("ACparametry")] = [](TCentrala& c, bool) { PokazParametry(&c, c.Firma().Parametry(), 0); };
    if (!akcje.count(QStringLiteral("ACzamknijMiesiac")))
        akcje[QStringLiteral("ACzamknijMiesiac")] = [](TCentrala& c, bool) { PokazParametry(&c, c.Firma().Parametry(), 33); };
}
