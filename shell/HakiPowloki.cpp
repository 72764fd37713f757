#include "shell/HakiPowloki.h"

#include "database/Firma.h"
#include "database/ModulFirma.h"
#include "database/ModulSpisy.h"
#include "database/OpisFirmy.h"
#include "database/Schematy.h"
#include "database/SciezkiProgramu.h"
#include "dialogs/Edytorek.h"
#include "dialogs/OknoOprogramie.h"
#include "framework/ui/ModulApli.h"
#include "shell/Centrala.h"
#include "shell/DokumentyPlanszy.h"
#include "shell/HakiPlanszy.h"

namespace {

// The shared action module may not exist (tests, a start that failed early):
// then the operation does nothing. The operations are handed the addresses
// of the installation: the one the caller gives, or the main window's firm's.
using ToperacjaModulu = void (TModulApli::*)(const TdaneInternet&);

TakcjeOprogramie::Takcja OperacjaModulu(ToperacjaModulu operacja)
{
    return [operacja](const TdaneInternet& d) {
        if (ModulApli)
            (ModulApli->*operacja)(d);
    };
}

TakcjaCentrali AkcjaModulu(ToperacjaModulu operacja)
{
    return [operacja](TCentrala& c, bool) {
        if (ModulApli)
            (ModulApli->*operacja)(c.Firma().Instalacja().Serwis().internet);
    };
}

} // namespace

void ZainstalujHakiPowloki(const TsciezkiProgramu& sciezki)
{
    InstalujMigracjeBazy();
    InstalujSpisyKadr();
    InstalujHakiPlanszy();
    ZainstalujDokumentyPowloki(sciezki.PlikDokumentRoboczy);
    TakcjeOprogramie& o = AkcjeOprogramie();
    // The About box's general address writes at once; the menu's mail asks which kind first.
    o.MailZprogramu = OperacjaModulu(&TModulApli::MailTematOgoln);
    o.MailZamowienie = OperacjaModulu(&TModulApli::MailZamowienie);
    o.WWWdomowa = OperacjaModulu(&TModulApli::WWWdomowa);
    o.WWWusersInfo = OperacjaModulu(&TModulApli::WWWusersInfo);

    THakiCentrali& h = HakiCentrali();
    h.akcje[QStringLiteral("ACwyslijEmail")] = AkcjaModulu(&TModulApli::MailZprogramu);
    h.akcje[QStringLiteral("ACwwwProgramu")] = AkcjaModulu(&TModulApli::WWWdomowa);
    h.akcje[QStringLiteral("ACwwwUpgrade")] = AkcjaModulu(&TModulApli::WWWusersInfo);
    h.CzytajFirme = [](Tfirma& firma) {
        firma.PolaOpisu().Czysc();
        firma.ModulFirmy().OdczytKontrolnyFirmy();
        CzytajOpisFirmy(firma);
        UstawKatalogArchiwumEdytorow(firma.Wartosci().I_ARCHIW_DOK.trimmed());
    };
    h.ZamknijFirme = [] {
        UstawKatalogArchiwumEdytorow(QString());
    };
}
