#include "transfers/InstalatorPrzelewow.h"

#include "shell/Centrala.h"
#include "transfers/Kontakty.h"
#include "transfers/Notatki.h"

void ZainstalujPrzelewow()
{
    // The windows of this library fill their main-window hooks here.
    auto& akcje = HakiCentrali().akcje;
    // Books 0-9 and the archive (10); without the write right a book opens read-only.
    for (int n = 0; n <= 10; ++n) {
        const QString nazwa = n < 10 ? QStringLiteral("ACkontakty%1").arg(n) : QStringLiteral("ACarchFirm");
        if (!akcje.count(nazwa))
            akcje[nazwa] = [n](TCentrala& c, bool zapis) { StartKontakty(c.WolnaPozycjaOkna(), n, !zapis); };
    }
    if (!akcje.count(QStringLiteral("ACnotesZadan")))
        akcje[QStringLiteral("ACnotesZadan")] = [](TCentrala& c, bool) {
            StartNotatki(c.WolnaPozycjaOkna(), QStringLiteral("Notatnik zadań"));
        };
}
