// The salary transfer amounts of a set of 10 000 payments (5 000 persons on
// two lists) against 5 000 HR records, beside the floor: one pass over the
// payments summing each person's amount by key.
#include "domain/PaczkaPlacowa.h"
#include "domain/RekordKadr.h"
#include "framework/core/Zaokraglanie.h"
#include "transfers/ZesPrzelejLicz.h"

#include <QHash>
#include <benchmark/benchmark.h>

namespace {

constexpr int kOsob = 5'000;

struct Zestaw {
    TpaczkaPlacowa place;
    TPaczkaKadrowa kadry;
    Zestaw()
    {
        for (int i = 1; i <= kOsob; ++i) {
            TrekordKadr k;
            k.Godnosc.IDosoby = i;
            k.Godnosc.nazwisko = QStringLiteral("Nazwisko%1").arg(i);
            k.Konto = QStringLiteral("61 1090 1014 0000 0712 1981 2874");
            k.Miasto = QStringLiteral("Kraków");
            k.Ulica = QStringLiteral("Polna");
            kadry.Dopisz(k);
        }
        for (int lista = 0; lista < 2; ++lista)
            for (int i = 1; i <= kOsob; ++i) {
                TrekordPlac r;
                r.Godnosc.IDosoby = i;
                r.NazwaListy = lista ? QStringLiteral("L2026_03_Premia") : QStringLiteral("L2026_03_Płace");
                r.PrzelewGP = 1000.01 + i;
                place.Dopisz(r);
            }
    }
};

const Zestaw& Z()
{
    static const Zestaw z;
    return z;
}

void BM_KwotyPrzelewow(benchmark::State& stan)
{
    Z();
    for (auto _ : stan) {
        TZbitkiZestawu z;
        z.Buduj(Z().place, Z().kadry, TopcjeAdresu{});
        benchmark::DoNotOptimize(z.Komplet.data());
    }
}

// The floor: the persons' sums by key, nothing else.
void BM_KwotyPodloga(benchmark::State& stan)
{
    Z();
    for (auto _ : stan) {
        QHash<int, long double> sumy;
        for (const TrekordPlac& r : Z().place.aWyplaty())
            sumy[r.Godnosc.IDosoby] += ZaokraglijDo2(r.PrzelewGP);
        benchmark::DoNotOptimize(sumy.size());
    }
}

} // namespace

BENCHMARK(BM_KwotyPrzelewow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KwotyPodloga)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
