// Gross-to-net calculation of 100 000 payments of mixed kinds.
#include "WspolneBench.h"

#include "domain/NazwyList.h"
#include "domain/RekordPlac.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

// The start values, as a firm that never changed its parameters calculates by.
const TparametryPlac& ParametryStartowe()
{
    static const TparametryPlac p = DomyslneParametryPlac();
    return p;
}

// The firm takes part in PPK.
constexpr bool FirmaPPK = true;

TskladnikPlacy Dodatek(const char* symb, TmetodaSK met, double w, bool minus)
{
    TskladnikPlacy s;
    s.SKopis.SKsymbol = QString::fromLatin1(symb);
    s.SKopis.SKnazwa = QString::fromLatin1(symb);
    s.SKopis.SKmetoda = met;
    s.SKopis.SKminus = minus;
    s.SKopis.SKczytaj = QStringLiteral("W");
    for (int f = 0; f < 6; ++f)
        s.SKopis.SKlogika[static_cast<size_t>(f)] = !minus || met != me_PrcNetto;
    s.SKodczyt[1] = w;
    return s;
}

std::vector<TrekordPlac> Wyplaty(int ile)
{
    const TschematPlacowy etat = ParametryStartowe().SchematyPlacowe[1];
    const TschematPlacowy zlecenie = ParametryStartowe().SchematyPlacowe[2];
    std::vector<TrekordPlac> w;
    w.reserve(static_cast<size_t>(ile));
    for (int i = 0; i < ile; ++i) {
        TrekordPlac r;
        r.Czysc();
        r.NazwaListy = TnazwyList::UtworzNazwe(2025, 1 + i % 12, QStringLiteral("Plac"));
        switch (i % 4) {
        case 0:
            r.TypPlacy = tp_Pensja;
            r.WarPlacyStaw = 4000 + (i % 1000) * 7.31;
            r.WstawSchematPlacy13(etat, 1.67);
            r.DopisanoSkladnik(Dodatek("Premi", me_PrcWynag, 10, false));
            r.DopisanoSkladnik(Dodatek("Komor", me_PrcNetto, 5, true));
            break;
        case 1:
            r.TypPlacy = tp_Godzinowa;
            r.WarPlacyStaw = 30.5;
            r.GodzRobocze = 160 + i % 8;
            r.DniRobocze = 20;
            r.WstawSchematPlacy13(etat, 1.67);
            r.DopisanoSkladnik(Dodatek("Nadg5", me_GoStawka, 10, false));
            break;
        case 2:
            r.TypPlacy = tp_Umowna;
            r.WarPlacyStaw = 1500 + i % 500;
            r.WstawSchematPlacy13(zlecenie, 1.67);
            break;
        default:
            r.TypPlacy = tp_Pensja;
            r.WarPlacyStaw = 5200;
            r.ToUlgaXX = true;
            r.WstawSchematPlacy13(etat, 1.67);
            r.DopisanoSkladnik(Dodatek("Premi", me_KwotaKlw, 800, false));
            break;
        }
        w.push_back(r);
    }
    return w;
}

// The same-run floor: the bare arithmetic of a gross-to-net (contributions,
// health, tax, net) on the same gross amounts, without a payment record.
long double Podloga(const std::vector<double>& brutto)
{
    long double suma = 0;
    for (double b : brutto)
        suma += NettoPodlogi(b);
    return suma;
}

// 100 000 payments in batches of 1000 fresh copies (the copies are made
// outside the timing, as the payments module reads each row afresh). Beside
// the time: the floor, 100 rounds of it beside each batch so that both share
// the machine's load, and the ratio to it.
void BM_Wylicz100000(benchmark::State& stan)
{
    using Zegar = std::chrono::steady_clock;
    const std::vector<TrekordPlac> wzor = Wyplaty(1000);
    std::vector<double> brutto;
    for (const TrekordPlac& r : wzor)
        brutto.push_back(r.WarPlacyStaw);
    std::vector<TrekordPlac> w;
    Zegar::duration liczenie{}, podloga{};
    for (auto _ : stan) {
        for (int partia = 0; partia < 100; ++partia) {
            stan.PauseTiming();
            w = wzor;
            const auto startPodlogi = Zegar::now();
            for (int runda = 0; runda < 100; ++runda) {
                benchmark::DoNotOptimize(brutto.data());
                benchmark::ClobberMemory();
                benchmark::DoNotOptimize(Podloga(brutto));
            }
            podloga += Zegar::now() - startPodlogi;
            stan.ResumeTiming();
            const auto start = Zegar::now();
            for (TrekordPlac& r : w)
                r.WYLICZ_REKORD(UstawFmwAktual, ParametryStartowe(), FirmaPPK);
            liczenie += Zegar::now() - start;
            benchmark::DoNotOptimize(w.data());
        }
    }
    stan.SetItemsProcessed(stan.iterations() * 100 * static_cast<int64_t>(wzor.size()));
    const double ms = std::chrono::duration<double, std::milli>(podloga).count();
    stan.counters["podloga_ms"] = ms / static_cast<double>(stan.iterations());
    stan.counters["krotnosc"] = std::chrono::duration<double, std::milli>(liczenie).count() / ms;
}
BENCHMARK(BM_Wylicz100000)->Unit(benchmark::kMillisecond);

// List totals: 100 000 calculated payments added into one sum record.
void BM_Dosumuj100000(benchmark::State& stan)
{
    std::vector<TrekordPlac> w = Wyplaty(1000);
    for (TrekordPlac& r : w)
        r.WYLICZ_REKORD(UstawFmwAktual, ParametryStartowe(), FirmaPPK);
    for (auto _ : stan) {
        TrekordPlac suma;
        for (int partia = 0; partia < 100; ++partia)
            for (const TrekordPlac& r : w)
                suma.DosumujRekord(r, false);
        benchmark::DoNotOptimize(suma.DoWyplaty);
    }
    stan.SetItemsProcessed(stan.iterations() * 100 * static_cast<int64_t>(w.size()));
}
BENCHMARK(BM_Dosumuj100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
