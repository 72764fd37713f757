#include "shell/AkcjePowloki.h"

#include "shell/Centrala.h"
#include "shell/OpisHasla.h"

void ZainstalujOknaPowloki()
{
    auto& akcje = HakiCentrali().akcje;
    if (!akcje.count(QStringLiteral("AChaslaPrawa")))
        akcje[QStringLiteral("AChaslaPrawa")] = [](TCentrala& c, bool) { PokazHasla(&c); };
}
