#include "reports/InstalatorRaportow.h"

#include "database/Firma.h"
#include "database/ModulPlace.h"
#include "declarations/OknoRaportowZus.h"
#include "payroll_lists/DaneZchor.h"
#include "payroll_lists/Nominaly.h"
#include "payroll_lists/SumaPola.h"
#include "payroll_lists/ZesChoroba.h"
#include "payroll_lists/ZesChorobaPar.h"
#include "reports/ZESforma.h"
#include "reports/ZESwizard.h"
#include "shell/Centrala.h"
#include "shell/HakiCzasuPracy.h"

#include <QScopeGuard>

void ZainstalujRaportow()
{
    HakiCentrali().plansze[tpZestawu] = [](TCentrala& centrala, const TmetkaMatki& metka) -> QWidget* {
        MetkaNowejPlanszy.ToKartoteka = TnazZesKar().ToKartoteka(metka.NazTabeli);
        return FabrykaPlanszy<TZESforma>()(centrala, metka);
    };
    HakiCentrali().akcje[QStringLiteral("ACnowyZestaw")] = [](TCentrala& centrala, bool) {
        TeleSpisuZest opis;
        if (NowyZestaw(opis, &centrala, centrala.Firma().Baza()))
            centrala.StartPlanszy(tpZestawu, opis.Nazwa, opis.IDZESTAWY);
    };

    // The set window's actions: each report gives its row its start here.
    AkcjeZestawu()[QStringLiteral("AkcjaExportZus")].start = [](TZESforma&, QObject*, const TparamPlace& blok) {
        StartRaportyZus(blok);
        return false;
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
    auto& nominaly = AkcjeZestawu()[QStringLiteral("AkcjaDrukujNomin")];
    nominaly.okno = [](TZESforma& o) -> QObject* { return new TLZnominaly(&o); };
    nominaly.start = [](TZESforma&, QObject* w, const TparamPlace& blok) -> TpokazRaportu {
        auto* okno = static_cast<TLZnominaly*>(w);
        okno->Inicjuj(blok);
        bool naEkran = true;
        okno->Wydrukuj(naEkran);
        return naEkran ? TpokazRaportu(true) : TpokazRaportu::NaDrukarke();
    };
    AkcjeZestawu()[QStringLiteral("AkcjaCpRejestr")].start = [](TZESforma& o, QObject*, const TparamPlace& blok) {
        WymagajKomunikat(static_cast<bool>(HakRejestruCzasu) && blok.MK && blok.MCP,
                         QStringLiteral("Ta funkcja nie jest jeszcze dostępna"));
        HakRejestruCzasu(&o, *blok.MK, *blok.MCP, o.MP->WydajGodnosc(), blok.Xstatus.RokKoncZes,
                         blok.Xstatus.MscKoncZes);
        return false;
    };
}
