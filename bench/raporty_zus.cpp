// The monthly ZUS file (DRA, RCA, RSA) of a large firm: from the loaded set
// to the saved KEDU file. The clerk waits for it in the reports dialog.
#include "declarations/ZusRapXml.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/System.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

constexpr int kIleOsob = 10'000;

class TzestawDuzy : public TzrodloRaportowZus {
public:
    TPaczkaKadrowa kadry;
    TpaczkaPlacowa wyplaty;

    TzestawDuzy()
    {
        for (int i = 1; i <= kIleOsob; ++i) {
            TrekordKadr k;
            k.Godnosc.nazwisko = QStringLiteral("Nazwisko%1").arg(i);
            k.Godnosc.imie = QStringLiteral("Imię");
            k.Godnosc.IDosoby = i;
            k.Pesel = QStringLiteral("440514%1").arg(i % 100000, 5, 10, QChar(u'0'));
            k.KodZglosz1 = QStringLiteral("0110");
            k.KodZglosz2 = k.KodZglosz3 = QStringLiteral("0");
            kadry.Dopisz(k);
            TrekordPlac p;
            p.Godnosc = k.Godnosc;
            p.KodZglosz1 = QStringLiteral("0110");
            p.KodZglosz2 = p.KodZglosz3 = QStringLiteral("0");
            const double b = 4000 + i % 3000;
            auto linia = [&](TrodzajUbezp ru, double pods, double os, double fi) {
                TopisUbezp& u = p.Ubezpiecze[ru];
                u.Objety = true;
                u.podstawa = pods;
                u.WarOsoby = os;
                u.WarFirmy = fi;
                u.WarRazem = os + fi;
            };
            linia(ru_Emeryt, b, b * 0.0976, b * 0.0976);
            linia(ru_Rentow, b, b * 0.015, b * 0.065);
            linia(ru_Chorob, b, b * 0.0245, 0);
            linia(ru_Wypadk, b, 0, b * 0.0167);
            linia(ru_Zdrowo, b * 0.8629, b * 0.8629 * 0.09, 0);
            linia(ru_FunPra, b, 0, b * 0.0245);
            linia(ru_FunGwS, b, 0, b * 0.001);
            p.UbSpoleczn = b * 0.2509;
            p.WartoscKCh = b * 0.8629 * 0.09;
            if (i % 10 == 0) {
                TdefiAbsSwiadcz d;
                d.InicKod(331);
                d.Od_Dnia = QStringLiteral("0801");
                d.Do_Dnia = QStringLiteral("1201");
                d.Dni_Wyp = 5;
                p.ZapiszSwiadcz(1, d);
                p.ileAbsenc = 1;
            }
            wyplaty.Dopisz(p);
        }
    }
    TPaczkaKadrowa PaczkaKadr() override { return kadry; }
    TpaczkaPlacowa PaczkaPlac() override { return wyplaty; }
    TpaczkaStosyNot PaczkaNot(const std::vector<Tgodnosc>&, int, int, TzbiorPas) override { return {}; }
};

void BM_PlikMiesiecznyZus(benchmark::State& stan)
{
    TwartosciFirmy firma;
    firma.F_NIP = QStringLiteral("5260250995");
    firma.F_SKROTNAZ = QStringLiteral("FIRMA");
    firma.Z_WYPADKOW = 1.67;
    DzisTekst = QStringLiteral("10.02.2024");
    TzestawDuzy zestaw;
    QTemporaryDir kat;
    const QString plik = kat.filePath(QStringLiteral("20240101FIRMA.xml"));
    for (auto _ : stan) {
        TzusRapXml b(firma);
        b.Inicjuj(zestaw, 1, plik, QStringLiteral("3"), 2024, 1, 1, true, true, true, 0, {});
        bool rca = true, rsa = true, rpa = false;
        b.TestujEksport(rca, rsa, rpa);
        b.EksportRaportow(rca, rsa, rpa, true);
        b.Koniec();
    }
    stan.SetItemsProcessed(static_cast<int64_t>(stan.iterations()) * kIleOsob);
}

} // namespace

BENCHMARK(BM_PlikMiesiecznyZus)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
