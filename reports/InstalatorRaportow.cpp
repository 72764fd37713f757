#include "reports/InstalatorRaportow.h"

#include "database/Firma.h"
#include "database/ModulPlace.h"
#include "dialogs/Edytorek.h"
#include "dialogs/MojRichEdit.h"
#include "domain/OpcjeRaportow.h"
#include "framework/core/Komunikaty.h"
#include "declarations/OknoRaportowZus.h"
#include "declarations/PaczkaPit.h"
#include "declarations/PpkParam.h"
#include "declarations/ZesIft1r.h"
#include "declarations/ZesPit11.h"
#include "declarations/ZesPit8C.h"
#include "declarations/ZesPitSortuj.h"
#include "declarations/ZusRoczny.h"
#include "declarations/ZesPitMies.h"
#include "declarations/ZesPitRoczny.h"
#include "framework/core/Bledy.h"
#include "payroll_lists/AkcjeListy.h"
#include "payroll_lists/DaneZchor.h"
#include "payroll_lists/Nominaly.h"
#include "payroll_lists/SumaPola.h"
#include "payroll_lists/ZesChoroba.h"
#include "payroll_lists/ZesChorobaPar.h"
#include "payroll_lists/ZesUrlop.h"
#include "payroll_lists/ZesUrlopEkwi.h"
#include "payroll_lists/ZesUrlopPar.h"
#include "payroll_lists/ZesWnorm.h"
#include "reports/ZESforma.h"
#include "reports/ZESwizard.h"
#include "reports/ZesBilans.h"
#include "reports/ZesBledyWyplat.h"
#include "reports/ZesExportFK.h"
#include "reports/ZesKarta.h"
#include "reports/ZesWyciag.h"
#include "reports/ZesPodsum.h"
#include "reports/ZesWykazSk.h"
#include "reports/ZesWykazy.h"
#include "shell/Centrala.h"
#include "shell/HakiCzasuPracy.h"
#include "shell/MenuCentrali.h"
#include "transfers/ZesPrzelejWyn.h"

#include <QScopeGuard>

void ZainstalujRaportow()
{
    HakiCentrali().plansze[tpZestawu] = [](TCentrala& centrala, const TmetkaMatki& metka) -> QWidget* {
        TmetkaMatki zestaw = metka;
        zestaw.ToKartoteka = TnazZesKar().ToKartoteka(metka.NazTabeli);
        return FabrykaPlanszy<TZESforma>()(centrala, zestaw);
    };
    RejestrujMenu({30, {"ACnowyZestaw", "N&owe zestawienie list ...", "", "&Plik", " Nowe zestawienie list ", TprawoAkcji::PlaceZapis, false},
                   30, QStyle::SP_FileDialogNewFolder, {}, {}, [](TCentrala& centrala, bool) {
                       TeleSpisuZest opis;
                       if (NowyZestaw(opis, &centrala, centrala.Firma().Baza(), centrala.Firma().Wartosci(),
                                      centrala.Firma().Uzytkownik()))
                           centrala.StartPlanszy(tpZestawu, opis.Nazwa, opis.IDZESTAWY);
                   }});

    // The set window's actions: each report gives its row its start here.
    AkcjeZestawu()[QStringLiteral("AkcjaExportZus")].start = [](TZESforma&, QObject*, const TparamPlace& blok) {
        StartRaportyZus(blok);
        return false;
    };
    // The PPK files of the set: its contributions.
    AkcjeZestawu()[QStringLiteral("AkcjaEksportDokPPK")].start = [](TZESforma& o, QObject*, const TparamPlace& blok) {
        o.ZapiszZmianyLubPrzerwij();
        StartPpkPlace(blok);
        return false;
    };
    // The information for the insured: a printing run prints itself, one person may go to the screen.
    AkcjeZestawu()[QStringLiteral("AkcjaRaportOsobUbe")].start = [](TZESforma& o, QObject*, const TparamPlace& blok) {
        bool naEkran = false;
        QString data = o.Firma().Instalacja().DataDokumentow();
        const bool pokaz = StartZusRoczny(&o, blok, data, naEkran) && naEkran;
        o.Firma().Instalacja().UstawDateDokumentow(data);
        return TpokazRaportu(pokaz);
    };
    auto& suma = AkcjeZestawu()[QStringLiteral("AkcjaPokazSumy")];
    suma.okno = [](TZESforma& o) -> QObject* { return new TlzSumaPola(&o, *o.MP); };
    suma.start = [](TZESforma& o, QObject* w, const TparamPlace& blok) {
        static_cast<TlzSumaPola*>(w)->Wykonaj(blok, o.PoleSumy);
        return true;
    };
    // The sickness-benefit base of the current payment's person over the set.
    AkcjeZestawu()[QStringLiteral("AkcjaPodsChorob")].start = [](TZESforma& o, QObject*, const TparamPlace& blok) {
        const TrekordPlac R = o.MP->RplacyKompletny();
        const Tgodnosc osoba = o.MP->PlaceWydajGodn();
        if (!ParametryZchor(&o, osoba, blok, R.StawkaJaka()))
            return false;
        TdaneZchor dane;
        o.StartDrukowania();
        {
            auto koniec = qScopeGuard([&] { o.KoniecDrukowania(); });
            LiczDaneZchor(osoba, blok, dane);
        }
        PokazDaneZchor(&o, blok, dane, 0, false);
        return false;
    };
    // Holiday pay or its equivalent for the current payment's person, shown
    // for printing.
    AkcjeZestawu()[QStringLiteral("AkcjaEkwUrlop")].start = [](TZESforma& o, QObject*, const TparamPlace& blok) {
        const TrekordPlac R = o.MP->RplacyKompletny();
        const Tgodnosc osoba = o.MP->PlaceWydajGodn();
        if (!ParametryUrlop(&o, osoba, blok, R.StawkaJaka(), false))
            return false;
        TdaneUrlop dane;
        o.StartDrukowania();
        {
            auto koniec = qScopeGuard([&] { o.KoniecDrukowania(); });
            LiczDaneUrlop(osoba, blok, dane, blok.OpcjeRaportow().UwzgledniajDatyZatr);
        }
        dane.GodzUrlopu = 0;
        if (dane.Ekwiwalent)
            PokazEkwiwalentUrlop(&o, blok, dane, false);
        else
            PokazDaneUrlop(&o, blok, dane, false);
        return false;
    };
    // The normal pay of one overtime hour at 100 %, averaged from the set
    // when the clerk says there are variable components.
    AkcjeZestawu()[QStringLiteral("AkcjaWynNormal")].start = [](TZESforma& o, QObject*, const TparamPlace& blok) {
        if (!BrakOtwartegoWnorm(&o))
            return false;
        const int odp = PytanieTakNieAnulujOkna(
            &o, QStringLiteral("Czy występują składniki zmienne wynagrodzenia,|które wymagają uśredniania na bazie "
                               "kartoteki ?"),
            1);
        if (odp != 1 && odp != 2)
            return false;
        const Tgodnosc osoba = o.MP->PlaceWydajGodn();
        TdaneWnorm dane;
        if (odp == 1) {
            if (!ParametryWnorm(&o, osoba, blok))
                return false;
            LiczDaneWnorm(osoba, blok, dane, blok.OpcjeRaportow().UwzgledniajDatyZatr);
        } else {
            dane.Czysc();
            dane.PanPani = osoba;
            dane.GpracyMsc = 0;
        }
        dane.LICZONO = odp == 1;
        dane.GodzWnorm = 1.0;
        dane.Pelne100p = true;
        PokazDaneWnorm(&o, blok, dane, false);
        return false;
    };
    auto& nominaly = AkcjeZestawu()[QStringLiteral("AkcjaDrukujNomin")];
    nominaly.okno = [](TZESforma& o) -> QObject* { return new TLZnominaly(&o, o.Firma().Parametry()); };
    nominaly.start = [](TZESforma&, QObject* w, const TparamPlace& blok) -> TpokazRaportu {
        auto* okno = static_cast<TLZnominaly*>(w);
        okno->Inicjuj(blok);
        bool naEkran = true;
        okno->Wydrukuj(naEkran);
        return naEkran ? TpokazRaportu(true) : TpokazRaportu::NaDrukarke();
    };
    // The summary of the set, and of the current person's payments in it.
    for (const bool dlaOsoby : {false, true}) {
        auto& podsum = AkcjeZestawu()[dlaOsoby ? QStringLiteral("AkcjaDruPodsumOsoby") : QStringLiteral("AkcjaDrukujPodsum")];
        podsum.okno = [](TZESforma& o) -> QObject* { return new TzesPodsum(&o); };
        podsum.start = [dlaOsoby](TZESforma&, QObject* w, const TparamPlace& blok) -> TpokazRaportu {
            auto* okno = static_cast<TzesPodsum*>(w);
            okno->Inicjuj(blok, dlaOsoby);
            bool naEkran = true;
            okno->Wydrukuj(naEkran);
            return naEkran ? TpokazRaportu(true) : TpokazRaportu::NaDrukarke();
        };
    }
    // The components of persons: a document, or a file that asks for nothing more.
    auto& skladniki = AkcjeZestawu()[QStringLiteral("AkcjaDukSkladniki")];
    skladniki.okno = [](TZESforma& o) -> QObject* { return new TZesWykazSk(&o, o.Firma().Skladniki()); };
    skladniki.start = [](TZESforma& o, QObject* w, const TparamPlace& blok) -> TpokazRaportu {
        bool naEkran = true, eksport = false;
        static_cast<TZesWykazSk*>(w)->DRUK_EXPORT_SKLADN_OSOB(blok, o.FtytulSkladOsob, naEkran, eksport);
        if (eksport)
            return TpokazRaportu(false);
        return naEkran ? TpokazRaportu(true) : TpokazRaportu::NaDrukarke();
    };
    // The contract balance: the screen only when the clerk chose it.
    auto& bilans = AkcjeZestawu()[QStringLiteral("AkcjaDrukujBilans")];
    bilans.okno = [](TZESforma& o) -> QObject* { return new TzesBilans(&o); };
    bilans.start = [](TZESforma&, QObject* w, const TparamPlace& blok) -> TpokazRaportu {
        auto* okno = static_cast<TzesBilans*>(w);
        okno->Inicjuj(blok);
        bool naEkran = true;
        okno->Wydrukuj(naEkran);
        return naEkran ? TpokazRaportu(true) : TpokazRaportu::NaDrukarke();
    };
    // The pay card: the single-window check and the format dialog, each ending the action silently.
    AkcjeZestawu()[QStringLiteral("AkcjaKartyWynagr")].start = [](TZESforma& o, QObject*, const TparamPlace& blok) {
        bool naEkran = true;
        o.SprawdzLubPrzerwij(BrakOtwartejKarty(&o), QString());
        o.SprawdzLubPrzerwij(ParametryFormatu<TzesKartaPar>(&o, naEkran), QString());
        StartKarta(blok);
        return false;
    };
    // The earnings extract: the dialog comes before the single-window check; a
    // printed extract is written into the board's editor, released first, and
    // printed from it afterwards.
    AkcjeZestawu()[QStringLiteral("AkcjaZarobkiWyciag")].start = [](TZESforma& o, QObject*, const TparamPlace& blok) {
        bool naEkran = true;
        o.SprawdzLubPrzerwij(ParametryFormatu<TzesWyciagPar>(&o, naEkran), QString());
        o.SprawdzLubPrzerwij(BrakOtwartegoWyciagu(&o), QString());
        if (!naEkran)
            o.ZwolnijEdytorek();
        StartWyciag(blok);
        if (!naEkran)
            o.PokazujDrukuj(false, true, QString(), 0, 0, false);
        return false;
    };
    // The person listings: the insurance bases and the incomes over the set,
    // the 50 % costs and the exempt income over its copy in person order.
    auto& info30 = AkcjeZestawu()[QStringLiteral("AkcjaInfo30")];
    info30.okno = [](TZESforma& o) -> QObject* { return new TzesWykaz30(&o); };
    info30.start = [](TZESforma& o, QObject* w, const TparamPlace& blok) -> TpokazRaportu {
        const QString tytul = o.FtytulWykaz30.isEmpty() ? blok.Xstatus.NazTabeli + QStringLiteral("  -  podstawy ZUS")
                                                        : o.FtytulWykaz30;
        bool naEkran = true;
        static_cast<TzesWykaz30*>(w)->DRUKUJ_WYKAZ_30(blok, tytul, naEkran);
        return naEkran ? TpokazRaportu(true) : TpokazRaportu::NaDrukarke();
    };
    auto& dochody = AkcjeZestawu()[QStringLiteral("AkcjaWykazDoch")];
    dochody.okno = [](TZESforma& o) -> QObject* { return new TzesWykazDoch(&o); };
    dochody.start = [](TZESforma& o, QObject* w, const TparamPlace& blok) -> TpokazRaportu {
        QString tytul = o.FtytulWykazDoch.isEmpty() ? blok.Xstatus.NazTabeli + QStringLiteral("  -  dochody")
                                                    : o.FtytulWykazDoch;
        bool naEkran = true;
        static_cast<TzesWykazDoch*>(w)->DRUKUJ_WYKAZ_DOCHODOW(blok, tytul, naEkran);
        o.FtytulWykazDoch = tytul;
        return naEkran ? TpokazRaportu(true) : TpokazRaportu::NaDrukarke();
    };
    for (const bool koszty : {true, false})
        AkcjeZestawu()[koszty ? QStringLiteral("AkcjaKoszty50p") : QStringLiteral("AkcjaUlgaXX")].start =
            [koszty](TZESforma& o, QObject*, const TparamPlace& blok) -> TpokazRaportu {
            bool naEkran = true;
            (koszty ? StartWykaz50 : StartWykazUlg)(&o, blok, naEkran);
            return naEkran ? TpokazRaportu(true) : TpokazRaportu::NaDrukarke();
        };
    // The bookkeeping export writes its file and asks for nothing after it.
    auto& eksportFK = AkcjeZestawu()[QStringLiteral("AkcjaExportFK")];
    eksportFK.okno = [](TZESforma& o) -> QObject* { return new TzesExportFK(&o, o.Firma().Nazwa(), o.Firma().Instalacja().Sciezki()); };
    eksportFK.start = [](TZESforma&, QObject* w, const TparamPlace& blok) {
        static_cast<TzesExportFK*>(w)->Wykonaj(blok);
        return false;
    };
    // The payouts the tax forms would reject, on the set read into the spare module.
    AkcjeZestawu()[QStringLiteral("AkcjaBledyWyplat")].start = [](TZESforma&, QObject*, const TparamPlace& blok) {
        BledyWyplatZestawu(blok);
        return false;
    };
    // Documents from the system's or the user's own templates over the set.
    for (const bool systemowe : {true, false}) {
        AkcjeZestawu()[systemowe ? QStringLiteral("AkcjaDrukujSystem") : QStringLiteral("AkcjaDrukujWlasne")].start =
            [systemowe](TZESforma& o, QObject*, const TparamPlace& blok) {
                DrukujDokumentPlac(o, *o.MP, *o.MK, blok, 3, systemowe);
                return false;
            };
    }
    AkcjeZestawu()[QStringLiteral("AkcjaCpRejestr")].start = [](TZESforma& o, QObject*, const TparamPlace& blok) {
        WymagajProgramu(static_cast<bool>(HakRejestruCzasu) && blok.MK && blok.MCP,
                        QStringLiteral("rejestr czasu pracy"));
        HakRejestruCzasu(&o, *blok.MK, *blok.MCP, o.MP->WydajGodnosc(), blok.Xstatus.RokKoncZes,
                         blok.Xstatus.MscKoncZes);
        return false;
    };
    // The salary transfers of the set: the window runs modally and asks for no work text.
    auto& przelewy = AkcjeZestawu()[QStringLiteral("AkcjaPrzelewWynagr")];
    przelewy.okno = [](TZESforma& o) -> QObject* { return new TzesPrzelejWynagr(&o); };
    przelewy.start = [](TZESforma&, QObject* w, const TparamPlace& blok) {
        static_cast<TzesPrzelejWynagr*>(w)->START(blok);
        return false;
    };
    // PIT-11 of the set's persons: the window belongs to the set window.
    auto& pit11 = AkcjeZestawu()[QStringLiteral("AkcjaPit11")];
    pit11.okno = [](TZESforma& o) -> QObject* { return new TzesPit11(&o); };
    pit11.start = [](TZESforma&, QObject* w, const TparamPlace& blok) {
        static_cast<TzesPit11*>(w)->START(blok);
        return false;
    };
    // The mailing of printed PIT forms: the work text only for the lists document.
    auto& wysylka = AkcjeZestawu()[QStringLiteral("AkcjaPanPitUs")];
    wysylka.okno = [](TZESforma& o) -> QObject* { return new TzesPitSortuj(&o); };
    wysylka.start = [](TZESforma&, QObject* w, const TparamPlace& blok) {
        bool listy = false;
        static_cast<TzesPitSortuj*>(w)->Wydrukuj(blok, listy);
        return TpokazRaportu(listy);
    };
    // PIT-8C forms of the set's persons; the PIT log runs around them.
    auto& pit8c = AkcjeZestawu()[QStringLiteral("AkcjaPit8c")];
    pit8c.okno = [](TZESforma& o) -> QObject* { return new TZesPit8C(&o); };
    pit8c.start = [](TZESforma&, QObject* w, const TparamPlace& blok) {
        static_cast<TZesPit8C*>(w)->START(blok);
        return false;
    };
    // IFT-1R or IFT-1 forms of the set's non-residents; the PIT log runs around them.
    auto& ift = AkcjeZestawu()[QStringLiteral("AkcjaIFT1R")];
    ift.okno = [](TZESforma& o) -> QObject* { return new TzesIft1r(&o); };
    ift.start = [](TZESforma&, QObject* w, const TparamPlace& blok) {
        static_cast<TzesIft1r*>(w)->START(blok);
        return false;
    };
    // The monthly tax reports with the tax transfer; closing the window ends them.
    for (const bool ryczalt : {false, true}) {
        auto& mies = AkcjeZestawu()[ryczalt ? QStringLiteral("AkcjaUSryczalt") : QStringLiteral("AkcjaUSpodatek")];
        mies.okno = [ryczalt](TZESforma& o) -> QObject* {
            if (ryczalt)
                return new TZesPit8rap(&o);
            return new TzesPit4rap(&o);
        };
        mies.start = [](TZESforma&, QObject* w, const TparamPlace& blok) {
            try {
                static_cast<TzesPitMies*>(w)->START(blok);
            } catch (const EPrzerwanie&) {
            }
            return false;
        };
    }
    // The annual declarations over the set's list-to-month assignment, which they give back on "Wykonaj".
    for (const bool ryczalt : {false, true}) {
        auto& roczny = AkcjeZestawu()[ryczalt ? QStringLiteral("AkcjaPit8AR") : QStringLiteral("AkcjaPit4R")];
        roczny.okno = [ryczalt](TZESforma& o) -> QObject* {
            if (ryczalt)
                return new TZesPit8ar(&o);
            return new TzesPit4r(&o);
        };
        roczny.start = [](TZESforma& o, QObject* w, const TparamPlace& blok) {
            try {
                static_cast<TzesPitRoczny*>(w)->START(blok, o.ListyOkresu);
            } catch (const EPrzerwanie&) {
            }
            return false;
        };
    }
    // The PIT export log around every PIT row; its remarks go to the board's editor.
    HakiZestawu().StartLoguPit = [] { StartLoguPit(); };
    HakiZestawu().KoniecEksportuPit = [](T_matkaPlansz& okno) {
        KoniecEksportuPit([&okno](const QString& log) {
            Tedytorek& e = okno.LokalnyEdytor();
            e.Redyt->NowyDokument();
            e.Redyt->setPlainText(QString(log).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            e.Redyt->StartEdycji();
            e.showNormal();
        });
    };
}
