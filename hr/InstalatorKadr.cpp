#include "hr/InstalatorKadr.h"

#include "database/Firma.h"
#include "database/ModulKadry.h"
#include "hr/AdresyKadr.h"
#include "hr/AkcjeKadr.h"
#include "hr/DokumentyKadr.h"
#include "hr/EwidencjaCzasu.h"
#include "hr/ImportCsv.h"
#include "hr/KADforma.h"
#include "hr/NarzedziaKadr.h"
#include "hr/ParamUmowy.h"
#include "hr/PlanKalendarzy.h"
#include "hr/PodsumowanieCzasu.h"
#include "hr/RejestrCzasu.h"
#include "hr/SkladnikiKadr.h"
#include "hr/SumaPozycji.h"
#include "hr/SzybkaInfoCzasu.h"
#include "hr/TerminyDat.h"
#include "hr/WydrukRejestru.h"
#include "hr/WykazyAbsencji.h"
#include "hr/WymiarUrlopu.h"
#include "shell/HakiCzasuPracy.h"
#include "shell/HakiDokumentow.h"
#include "shell/MenuCentrali.h"
#include "shell/OpisPlatnik.h"

#include <QScopeGuard>

void ZainstalujKadr()
{
    // The windows of this library fill their main-window hooks here.
    // One board class serves current staff and the archive.
    HakiCentrali().plansze[tpKadrowa] = FabrykaPlanszy<TKADforma>();
    HakiCentrali().plansze[tpArchiwum] = FabrykaPlanszy<TKADforma>();
    RejestrujMenu({40, {"ACotworzKadry", "Otwórz &kadry", "Ctrl+K", "&Plik", " Otwórz kadry ", TprawoAkcji::KadryOdczyt, true}, 40,
                   QStyle::SP_DialogOpenButton, {}, {}, [](TCentrala& c, bool) { c.StartPlanszy(tpKadrowa, QString(), 0); }});
    RejestrujMenu({50, {"ACotworzArchKadr", "Otwórz &archiwum kadrowe", "Ctrl+A", "&Plik", " Otwórz archiwum kadrowe ", TprawoAkcji::KadryOdczyt, false},
                   50, QStyle::SP_DialogOpenButton, {}, {}, [](TCentrala& c, bool) { c.StartPlanszy(tpArchiwum, QString(), 0); }});

    // The register of working time, from this board and from the payroll windows.
    HakRejestruCzasu = PokazRejestrCzasu;
    HakiAkcjiKadr()[QStringLiteral("AkcjaKadryCPrejestr")] = [](TKADforma& p) {
        p.ParamZapas(true);
        PokazRejestrCzasu(&p, *p.MKzapas, *p.MCP, p.exModulik->WydajGodnosc(), 0, 0);
    };

    // The quick information on sickness, for the sickness-base dialog of the payroll lists.
    HakSzybkiejInfoChorob = [](QWidget* wlasciciel, const TrekordKadr& osoba, TModulCzas& MCP, int rok) {
        PokazSzybkaInfoChorob(wlasciciel, 1, osoba, MCP, rok);
    };

    // The calendar planner, from this board and from the payroll-list board.
    HakPlanuKalendarzaOsoby = PlanujKalendarzOsoby;
    auto& akcje = HakiAkcjiKadr();
    akcje[QStringLiteral("AkcjaKadryKCPosoby")] = PlanujKalendarzBiezacejOsoby;
    akcje[QStringLiteral("AkcjaKadryKCPgrupy")] = [](TKADforma& p) { PlanujKalendarzGrupy(&p, *p.MCP, *p.MK); };
    akcje[QStringLiteral("AkcjaKadryKCPwzory")] = [](TKADforma& p) { PlanujKalendarzeWzorcowe(&p, *p.MCP); };
    akcje[QStringLiteral("AkcjaKadryKCPniema")] = ZnajdzOsobyBezKalendarza;
    // The working-time reports write into the board's editor inside its print frame.
    const auto raport = [](void (*zrob)(const TparamKadry&, bool&)) {
        return [zrob](TKADforma& p) {
            p.RamkaDruku([&p, zrob] {
                bool naEkran = false;
                zrob(p.ParamKadry(), naEkran);
                return naEkran ? TKADforma::TpokazRaportu::NaEkran : TKADforma::TpokazRaportu::NaPapier;
            });
        };
    };
    akcje[QStringLiteral("AkcjaKadryCPrejDruk")] = raport(WydrukRejestruCzasu);
    akcje[QStringLiteral("AkcjaKadryCPsumuj")] = raport(PodsumowanieCzasuPracy);
    akcje[QStringLiteral("AkcjaKadryWykazUrlopow")] = raport(StartWykazUrlopow);
    akcje[QStringLiteral("AkcjaKadryWykazNiezdoln")] = [](TKADforma& p) {
        if (p.FtytulWykazNiezdol.isEmpty())
            p.FtytulWykazNiezdol = p.TytulRaportuPlanszy + QStringLiteral(" - Wykaz dni niezdoln.do pracy");
        p.RamkaDruku([&p] {
            bool naEkran = false;
            StartWykazNiezdoln(p.ParamKadry(), p.FtytulWykazNiezdol, naEkran);
            return naEkran ? TKADforma::TpokazRaportu::NaEkran : TKADforma::TpokazRaportu::NaPapier;
        });
    };
    // Bulk tools over the spare module: pending edits posted first, the view refreshed however they end.
    const auto naZapasie = [](void (*zrob)(const TparamKadry&)) {
        return [zrob](TKADforma& p) {
            p.ZapiszZmianyLubPrzerwij();
            const auto odswiez = qScopeGuard([&p] { p.OdswiezWidok(); });
            zrob(p.ParamZapas(true));
        };
    };
    akcje[QStringLiteral("AkcjaKadryUrlopWymiar")] = naZapasie(StartWymiarUrlopu);
    akcje[QStringLiteral("AkcjaKadryAlarmDat")] = naZapasie(StartTerminy);
    // The record card has a window of its own: one at a time, after its options.
    akcje[QStringLiteral("AkcjaKadryCPewidenc")] = [](TKADforma& p) {
        p.ZapiszZmianyLubPrzerwij();
        if (SprawdzPlanszeEwidencji(&p) && OpcjeEwidencjiMiesiecznej(&p, p.Firma().OpcjeRaportow()))
            PokazEwidencjeMiesieczna(p.ParamKadry());
    };
    akcje[QStringLiteral("AkcjaKadryCPkartoteka")] = [](TKADforma& p) {
        p.ZapiszZmianyLubPrzerwij();
        if (SprawdzPlanszeKartoteki(&p) && OpcjeKartotekiCzasu(&p, p.Firma().OpcjeRaportow()))
            PokazKartotekeCzasu(p.ParamKadry());
    };
    // The item sum of the current person shows its own window.
    akcje[QStringLiteral("AkcjaKadryCPsuma1")] = [](TKADforma& p) {
        p.RamkaDruku([&p] {
            TrekordKadr R;
            p.MK->RkadryStandard(R);
            PokazSumePozycji(&p, R, *p.MCP, 0);
            return TKADforma::TpokazRaportu::Nic;
        });
    };
    akcje[QStringLiteral("AkcjaKadryEksportXML")] = EksportujKadryXML;
    akcje[QStringLiteral("AkcjaKadryImportCsv")] = ImportCsvKadr;
    // A person's fixed pay components, and pay templates taken from a payroll list.
    akcje[QStringLiteral("AkcjaKadrySkladniki")] = SkladnikiOsobyKadr;
    akcje[QStringLiteral("AkcjaKadryImportPlac")] = ImportPlacGrupyKadr;
    akcje[QStringLiteral("AkcjaKadryWlasnePola")] = WlasneNazwyPol;
    // The firm's departments and contract numbering, pages of the employer-data dialog.
    akcje[QStringLiteral("AkcjaKadryWydzialy")] = [](TKADforma& p) { StartWydzialy(&p, p.Firma()); };
    akcje[QStringLiteral("AkcjaKadryNryUmow")] = [](TKADforma& p) {
        StartDaneFirmy(&p, p.Firma(), MaskaStronyNumerowUmow);
    };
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

    // Address labels and the address export for a mail merge.
    akcje[QStringLiteral("AkcjaKadryNalepki")] = EtykietyAdresoweKadr;
    akcje[QStringLiteral("AkcjaKadryKoperty")] = EksportAdresowKadr;
}
