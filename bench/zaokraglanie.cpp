// Rounding throughput: every amount of a payroll run passes through
// ZaokraglijDo2, so its cost bounds the recalculation of large lists.
#include "framework/core/Zaokraglanie.h"

#include <benchmark/benchmark.h>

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

void BM_ZaokraglijDo2(benchmark::State& stan)
{
    const auto& kwoty = Kwoty();
    for (auto _ : stan) {
        long double suma = 0;
        for (double k : kwoty)
            suma += ZaokraglijDo2(k);
        benchmark::DoNotOptimize(suma);
    }
    stan.SetItemsProcessed(static_cast<int64_t>(stan.iterations()) * static_cast<int64_t>(kwoty.size()));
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
    for (auto _ : stan) {
        long double suma = 0;
        for (double k : mieszane)
            suma += ZaokraglijDo2(k);
        benchmark::DoNotOptimize(suma);
    }
    stan.SetItemsProcessed(static_cast<int64_t>(stan.iterations()) * static_cast<int64_t>(mieszane.size()));
}

} // namespace

BENCHMARK(BM_ZaokraglijDo2)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ZaokraglijDo2Wyplata)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
