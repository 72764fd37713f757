#include "hr/InstalatorKadr.h"

#include "hr/AkcjeKadr.h"
#include "hr/DokumentyKadr.h"
#include "hr/ImportCsv.h"
#include "hr/KADforma.h"
#include "hr/NarzedziaKadr.h"
#include "hr/PlanKalendarzy.h"
#include "hr/ParamUmowy.h"
#include "hr/RejestrCzasu.h"
#include "hr/SkladnikiKadr.h"
#include "shell/HakiCzasuPracy.h"
#include "shell/HakiDokumentow.h"

void ZainstalujKadr()
{
    // The windows of this library fill their main-window hooks here.
    // One board class serves current staff and the archive.
    HakiCentrali().plansze[tpKadrowa] = FabrykaPlanszy<TKADforma>();
    HakiCentrali().plansze[tpArchiwum] = FabrykaPlanszy<TKADforma>();

    // The register of working time, from this board and from the payroll windows.
    HakRejestruCzasu = PokazRejestrCzasu;
    HakiAkcjiKadr()[QStringLiteral("AkcjaKadryCPrejestr")] = [](TKADforma& p) {
        p.ParamZapas(true);
        PokazRejestrCzasu(&p, *p.MKzapas, *p.MCP, p.exModulik->WydajGodnosc(), 0, 0);
    };

    // The calendar planner, from this board and from the payroll-list board.
    HakPlanuKalendarzaOsoby = PlanujKalendarzOsoby;
    auto& akcje = HakiAkcjiKadr();
    akcje[QStringLiteral("AkcjaKadryKCPosoby")] = PlanujKalendarzBiezacejOsoby;
    akcje[QStringLiteral("AkcjaKadryKCPgrupy")] = [](TKADforma& p) { PlanujKalendarzGrupy(&p, *p.MCP, *p.MK); };
    akcje[QStringLiteral("AkcjaKadryKCPwzory")] = [](TKADforma& p) { PlanujKalendarzeWzorcowe(&p, *p.MCP); };
    akcje[QStringLiteral("AkcjaKadryKCPniema")] = ZnajdzOsobyBezKalendarza;
    akcje[QStringLiteral("AkcjaKadryEksportXML")] = EksportujKadryXML;
    akcje[QStringLiteral("AkcjaKadryImportCsv")] = ImportCsvKadr;
    // A person's fixed pay components, and pay templates taken from a payroll list.
    akcje[QStringLiteral("AkcjaKadrySkladniki")] = SkladnikiOsobyKadr;
    akcje[QStringLiteral("AkcjaKadryImportPlac")] = ImportPlacGrupyKadr;
    akcje[QStringLiteral("AkcjaKadryWlasnePola")] = WlasneNazwyPol;
    // The declaration windows, once the declarations library has filled their hooks.
    akcje[QStringLiteral("AkcjaKadryDokZus")] = DokumentyZusKadr;
    akcje[QStringLiteral("AkcjaKadryDokRUD")] = UmowyRudKadr;
    akcje[QStringLiteral("AkcjaKadryDokPPK")] = DokumentyPpkKadr;

    // Formatted documents, from this board and, through the shell, from the
    // payroll-list and list-set boards.
    akcje[QStringLiteral("AkcjaKadryDokSyst")] = [](TKADforma& p) { DrukujDokumentKadr(p, true); };
    akcje[QStringLiteral("AkcjaKadryDokWlasne")] = [](TKADforma& p) { DrukujDokumentKadr(p, false); };
    HakiDokumentowListy().Wybierz = WybierzDokumentFormatowany;
    HakiDokumentowListy().ParametryUmowy = PokazParametryUmowyListy;
}
