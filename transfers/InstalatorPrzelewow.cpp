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
    auto& akcje = HakiCentrali().akcje;
    // Books 0-9 and the archive (10); without the write right a book opens read-only.
    for (int n = 0; n <= 10; ++n) {
        const QString nazwa = n < 10 ? QStringLiteral("ACkontakty%1").arg(n) : QStringLiteral("ACarchFirm");
        if (!akcje.count(nazwa))
            akcje[nazwa] = [n](TCentrala& c, bool zapis) { StartKontakty(c.WolnaPozycjaOkna(), n, !zapis, &c.Firma().Uzytkownik()); };
    }
    if (!akcje.count(QStringLiteral("ACnotesZadan")))
        akcje[QStringLiteral("ACnotesZadan")] = [](TCentrala& c, bool) {
            StartNotatki(c.WolnaPozycjaOkna(), QStringLiteral("Notatnik zadań"));
        };
    // The main window checked the rights; without the write right the transfers are read-only.
    akcje[QStringLiteral("ACprzelewy")] = [](TCentrala& c, bool zapis) {
        StartPrzelewy(c.WolnaPozycjaOkna(), QString(), c.Firma().Baza(), !zapis, c.Firma().Uzytkownik());
    };
    // The form checks its own rights.
    akcje[QStringLiteral("ACblankietP")] = [](TCentrala& c, bool) { StartBlankietPrzelewu(c.Firma(), -1, -1); };
    HakJestObrazkaPrzelewu = [](TrodzajBMPprzelewu rodzaj) { return ModulBazy && ModulBazy->JestPrzelewDruk(rodzaj); };
}
