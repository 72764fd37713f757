#include "transfers/InstalatorPrzelewow.h"

#include "database/ModulBazy.h"
#include "database/ModulFirma.h"
#include "framework/core/Bledy.h"
#include "shell/Centrala.h"
#include "transfers/PrzelewCons.h"
#include "transfers/PrzelewFirmy.h"
#include "transfers/PrzelewPar.h"

#include <QImage>

void ZainstalujPrzelewow()
{
    // The windows of this library fill their main-window hooks here.
    // The two dialogs from the main window's settings menu, until the
    // transfers window offers them itself.
    HakiCentrali().akcje[QStringLiteral("ACprzelewyPar")] = [](TCentrala& c, bool) { PokazParametryPrzelewow(&c); };
    HakiCentrali().akcje[QStringLiteral("ACprzelewyFirmy")] = [](TCentrala& c, bool) {
        TprzelewFirmy warianty;
        warianty.Czytaj();
        EdytujOpisyZlecajacego(&c, warianty);
    };

    // Where the transfer records are stored: the modules exist only once the
    // main window has made them, so each call looks for them then.
    HakDokumentuPrzelewow = [](bool pisz, QStringList& lista) {
        if (!ModulBazy)
            throw EMojeBledy(QStringLiteral("XNie opisano dostępu do parametrów technicznych przelewów"));
        ModulBazy->InOutPrzelewTechIni(pisz, lista);
    };
    HakZleceniodawcowPrzelewu = [](bool pisz, QStringList& lista) {
        if (!ModulFirma)
            throw EMojeBledy(QStringLiteral("Brak opisu parametrów przelewów użytkownika"));
        ModulFirma->FirmaPrzelejFirmyZlec(pisz, lista);
    };
    HakZakladkiPrzelewow = [](bool pisz, int& id) {
        if (!ModulFirma) {
            if (!pisz)
                id = 0;
            return;
        }
        ModulFirma->FirmaPrzelejZakladka(pisz, id);
    };
    HakObrazkowPrzelewu = [](TrodzajBMPprzelewu rodzaj, QImage& obraz) {
        if (!ModulBazy)
            throw EMojeBledy(QStringLiteral("XNie opisano dostępu do obrazków przelewów"));
        return ModulBazy->WydajPrzelewDruk(rodzaj, obraz);
    };
    HakJestObrazkaPrzelewu = [](TrodzajBMPprzelewu rodzaj) { return ModulBazy && ModulBazy->JestPrzelewDruk(rodzaj); };
}
