#include "transfers/InstalatorPrzelewow.h"

#include "database/Firma.h"
#include "database/ModulBazy.h"
#include "database/ModulFirma.h"
#include "framework/core/Bledy.h"
#include "shell/Centrala.h"
#include "transfers/Kontakty.h"
#include "transfers/Notatki.h"
#include "transfers/PrzelewCons.h"
#include "transfers/PrzelewPlansza.h"
#include "transfers/Przelewy.h"

#include <QImage>

void ZainstalujPrzelewow()
{
    // The windows of this library fill their main-window hooks here.
    // Where the transfer records are stored: the technical module exists only
    // once the main window has made it, so each call looks for it then; the
    // firm's records are in the record of the firm the call is for.
    HakDokumentuPrzelewow = [](bool pisz, QStringList& lista) {
        if (!ModulBazy)
            throw EMojeBledy(QStringLiteral("XNie opisano dostępu do parametrów technicznych przelewów"));
        ModulBazy->InOutPrzelewTechIni(pisz, lista);
    };
    HakZleceniodawcowPrzelewu = [](Tfirma& firma, bool pisz, QStringList& lista) {
        firma.ModulFirmy().FirmaPrzelejFirmyZlec(pisz, lista);
    };
    HakZakladkiPrzelewow = [](Tfirma& firma, bool pisz, int& id) { firma.ModulFirmy().FirmaPrzelejZakladka(pisz, id); };
    HakObrazkowPrzelewu = [](TrodzajBMPprzelewu rodzaj, QImage& obraz) {
        if (!ModulBazy)
            throw EMojeBledy(QStringLiteral("XNie opisano dostępu do obrazków przelewów"));
        return ModulBazy->WydajPrzelewDruk(rodzaj, obraz);
    };
    auto& akcje = HakiCentrali().akcje;
    // Books 0-9 and the archive (10); without the write right a book opens read-only.
    for (int n = 0; n <= 10; ++n) {
        const QString nazwa = n < 10 ? QStringLiteral("ACkontakty%1").arg(n) : QStringLiteral("ACarchFirm");
        if (!akcje.count(nazwa))
            akcje[nazwa] = [n](TCentrala& c, bool zapis) { StartKontakty(c.WolnaPozycjaOkna(), n, c.Firma(), !zapis); };
    }
    if (!akcje.count(QStringLiteral("ACnotesZadan")))
        akcje[QStringLiteral("ACnotesZadan")] = [](TCentrala& c, bool) {
            StartNotatki(c.WolnaPozycjaOkna(), QStringLiteral("Notatnik zadań"));
        };
    // The main window checked the rights; without the write right the transfers are read-only.
    akcje[QStringLiteral("ACprzelewy")] = [](TCentrala& c, bool zapis) {
        StartPrzelewy(c.WolnaPozycjaOkna(), QString(), c.Firma(), !zapis, c.Firma().Uzytkownik());
    };
    // The form checks its own rights.
    akcje[QStringLiteral("ACblankietP")] = [](TCentrala& c, bool) { StartBlankietPrzelewu(c.Firma(), -1, -1); };
    HakJestObrazkaPrzelewu = [](TrodzajBMPprzelewu rodzaj) { return ModulBazy && ModulBazy->JestPrzelewDruk(rodzaj); };
}
