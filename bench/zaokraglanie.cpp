// Rounding throughput: every amount of a payroll run passes through
// ZaokraglijDo2, so its cost bounds the recalculation of large lists. Beside
// it, in alternating rounds of this thread's processor time, its floor: the
// plain double rounding of the gross-to-net floor (bench/PodlogaNetto.h),
// checked equal to the program's on every amount before the rounds.
#include "framework/core/Zaokraglanie.h"

#include "MedianaBiegu.h"
#include "PodlogaNetto.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

constexpr std::size_t kIleKwot = 10'000'000;

// Amounts as the calculation produces them: grosze plus a third decimal from
// percentages (many exact halves), positive and negative, up to a million.
const std::vector<double>& Kwoty()
{
    static const std::vector<double> kwoty = [] {
        std::vector<double> v;
        v.reserve(kIleKwot);
        std::mt19937_64 los(20240131);
        std::uniform_int_distribution<long long> tysiaczne(-1'000'000'000LL, 1'000'000'000LL);
        for (std::size_t i = 0; i < kIleKwot; ++i)
            v.push_back(static_cast<double>(tysiaczne(los)) / 1000.0);
        return v;
    }();
    return kwoty;
}


// Every amount rounded by the program and by the floor: the same grosz, or the
// benchmark stops. Then the rounds, path and floor alternating, each summing
// its roundings of every amount; the sums are checked equal too.
void Porownaj(benchmark::State& stan, const std::vector<double>& kwoty, const char* co)
{
    for (std::size_t i = 0; i < kwoty.size(); ++i)
        if (static_cast<double>(ZaokraglijDo2(kwoty[i])) != GroszePodlogi(kwoty[i])) {
            std::fprintf(stderr, "Podłoga zaokrąglania: %.17g daje %.17g, program %.17g (kwota %zu)\n", kwoty[i],
                         GroszePodlogi(kwoty[i]), static_cast<double>(ZaokraglijDo2(kwoty[i])), i);
            std::abort();
        }
    TrundyBiegu rundy;
    for (auto _ : stan) {
        double t0 = CzasWatkuMs();
        double suma = 0; // as the program stores each rounded amount
        for (double k : kwoty)
            suma += static_cast<double>(ZaokraglijDo2(k));
        benchmark::DoNotOptimize(suma);
        rundy.praca.push_back(CzasWatkuMs() - t0);
        t0 = CzasWatkuMs();
        double sumaPodlogi = 0;
        for (double k : kwoty)
            sumaPodlogi += GroszePodlogi(k);
        benchmark::DoNotOptimize(sumaPodlogi);
        rundy.podloga.push_back(CzasWatkuMs() - t0);
        if (suma != sumaPodlogi) {
            std::fprintf(stderr, "Podłoga zaokrąglania: inna suma niż programu\n");
            std::abort();
        }
    }
    rundy.Raportuj(stan);
    stan.SetItemsProcessed(static_cast<int64_t>(stan.iterations()) * static_cast<int64_t>(kwoty.size()));
    const double n = static_cast<double>(kwoty.size());
    const double s = MedianaMs(rundy.praca), p = MedianaMs(rundy.podloga);
    std::printf("%s: %.2f ns/kwotę, podłoga %.2f ns/kwotę, krotność %.2f (%zu kwot, %zu rund)\n", co, s * 1e6 / n,
                p * 1e6 / n, p > 0 ? s / p : 0, kwoty.size(), rundy.praca.size());
}

void BM_ZaokraglijDo2(benchmark::State& stan)
{
    const auto& kwoty = Kwoty();
    Porownaj(stan, kwoty, "zaokrąglanie");
}

// The mix a payment meets: many zeros and amounts already in grosze besides
// the products of percentages.
void BM_ZaokraglijDo2Wyplata(benchmark::State& stan)
{
    const auto& kwoty = Kwoty();
    std::vector<double> mieszane(kwoty.begin(), kwoty.begin() + 1'000'000);
    for (std::size_t i = 0; i < mieszane.size(); ++i) {
        if (i % 4 == 0)
            mieszane[i] = 0;
        else if (i % 4 == 1)
            mieszane[i] = static_cast<double>(ZaokraglijDo2(mieszane[i]));
    }
    Porownaj(stan, mieszane, "zaokrąglanie wypłaty");
}

} // namespace

BENCHMARK(BM_ZaokraglijDo2)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ZaokraglijDo2Wyplata)->Unit(benchmark::kMillisecond)->Iterations(9);

BENCHMARK_MAIN();
