// Gross-to-net calculation of 1000 payments of mixed kinds, beside its floor:
// the same rules in plain double arithmetic on flat records (PodlogaNetto.h),
// checked equal to the grosz on every compared amount of every payment.
#include "PodlogaNetto.h"
#include "SumaPlaska.h"
#include "WspolneBench.h"

#include "domain/NazwyList.h"
#include "domain/RekordPlac.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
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

// The mix: salaries with a bonus and a deduction from net, hourly pay with
// overtime, contracts, an under-26 salary with a fixed bonus, and part-time
// salaries whose health contribution the 2021 tax limits. Employees take part
// in PPK.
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
        switch (i % 5) {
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
        case 3:
            r.TypPlacy = tp_Pensja;
            r.WarPlacyStaw = 5200;
            r.ToUlgaXX = true;
            r.WstawSchematPlacy13(etat, 1.67);
            r.DopisanoSkladnik(Dodatek("Premi", me_KwotaKlw, 800, false));
            break;
        default:
            r.TypPlacy = tp_Pensja;
            r.WarPlacyStaw = 600 + (i % 400) * 2.13;
            r.WstawSchematPlacy13(etat, 1.67);
            break;
        }
        w.push_back(r);
    }
    return w;
}

double CzasWatku()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

double Mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// 1000 payments a round, calculated from fresh copies (made outside the
// timing, as the payments module reads each row afresh), then the same 1000
// by the floor; rounds alternate, each checked equal to the floor, and the
// medians of the processor time of this thread are compared.
void BM_Wylicz1000(benchmark::State& stan)
{
    const std::vector<TrekordPlac> wzor = Wyplaty(1000);
    const TstalePodlogi stale = StalePodlogi(ParametryStartowe());
    std::vector<TwyplataPodlogi> plaskie;
    plaskie.reserve(wzor.size());
    for (size_t i = 0; i < wzor.size(); ++i)
        plaskie.push_back(WyplataPodlogi(wzor[i], ParametryStartowe(), FirmaPPK, static_cast<long long>(i)));
    std::vector<TrekordPlac> w;
    std::vector<TwynikPodlogi> wyniki(wzor.size());
    std::vector<double> sciezka, podloga;
    for (auto _ : stan) {
        for (int runda = 0; runda < 5; ++runda) {
            w = wzor;
            double t0 = CzasWatku();
            for (TrekordPlac& r : w)
                r.WYLICZ_REKORD(UstawFmwAktual, ParametryStartowe(), FirmaPPK);
            sciezka.push_back(CzasWatku() - t0);
            benchmark::DoNotOptimize(w.data());
            benchmark::DoNotOptimize(plaskie.data());
            benchmark::ClobberMemory();
            t0 = CzasWatku();
            for (size_t i = 0; i < plaskie.size(); ++i)
                wyniki[i] = NettoPodlogi(plaskie[i], stale);
            podloga.push_back(CzasWatku() - t0);
            benchmark::DoNotOptimize(wyniki.data());
            benchmark::ClobberMemory();
            for (size_t i = 0; i < w.size(); ++i)
                SprawdzZPodloga(w[i], wyniki[i], static_cast<long long>(i));
        }
    }
    const double n = static_cast<double>(wzor.size());
    const double s = Mediana(sciezka) / n, p = Mediana(podloga) / n;
    stan.SetItemsProcessed(stan.iterations() * 5 * static_cast<int64_t>(wzor.size()));
    stan.counters["sciezka_ns"] = s;
    stan.counters["podloga_ns"] = p;
    stan.counters["krotnosc"] = s / p;
    stan.counters["wyplat"] = n;
    stan.counters["kwot"] = IleKwotPodlogi;
    std::printf("wyliczenie: %.0f ns/wypłatę, podłoga %.0f ns/wypłatę, krotność %.2f (%zu wypłat, %d kwot, %zu rund)\n",
                s, p, s / p, wzor.size(), IleKwotPodlogi, sciezka.size());
}
BENCHMARK(BM_Wylicz1000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// List totals: 100 000 calculated payments added into one sum record, beside
// the same additions on flat records; five alternating rounds, each checked.
void BM_Dosumuj100000(benchmark::State& stan)
{
    std::vector<TrekordPlac> w = Wyplaty(1000);
    for (TrekordPlac& r : w)
        r.WYLICZ_REKORD(UstawFmwAktual, ParametryStartowe(), FirmaPPK);
    std::vector<TplaskiRekordSumy> plaskie;
    plaskie.reserve(w.size());
    for (const TrekordPlac& r : w)
        plaskie.push_back(Splaszcz(r));
    const TplaskiRekordSumy pustaSuma = Splaszcz(TrekordPlac{});
    constexpr int kPartii = 100;
    std::vector<double> sciezka, podloga;
    for (auto _ : stan) {
        for (int runda = 0; runda < 5; ++runda) {
            double t0 = CzasWatku();
            TrekordPlac suma;
            for (int partia = 0; partia < kPartii; ++partia)
                for (const TrekordPlac& r : w)
                    suma.DosumujRekord(r, false);
            sciezka.push_back(CzasWatku() - t0);
            benchmark::DoNotOptimize(&suma);
            benchmark::ClobberMemory();
            const TplaskiRekordSumy wynik = SumaSciezki(suma);
            t0 = CzasWatku();
            TplaskiRekordSumy s = pustaSuma;
            for (int partia = 0; partia < kPartii; ++partia)
                for (const TplaskiRekordSumy& r : plaskie)
                    DosumujPlasko(s, r);
            podloga.push_back(CzasWatku() - t0);
            benchmark::DoNotOptimize(s.dodaj.data());
            benchmark::ClobberMemory();
            SprawdzSume(wynik, s);
        }
    }
    const double n = static_cast<double>(w.size()) * kPartii;
    const double s = Mediana(sciezka) / n, p = Mediana(podloga) / n;
    stan.SetItemsProcessed(stan.iterations() * 5 * static_cast<int64_t>(n));
    stan.counters["sciezka_ns"] = s;
    stan.counters["podloga_ns"] = p;
    stan.counters["krotnosc"] = s / p;
    stan.counters["wyplat"] = n;
    stan.counters["pol"] = static_cast<double>(pustaSuma.dodaj.size() + pustaSuma.zeruj.size() + pustaSuma.lub.size());
    std::printf("dosumowanie: %.1f ns/wypłatę, podłoga %.1f ns/wypłatę, krotność %.2f (%.0f wypłat, %zu kwot, "
                "%zu znaczników, %zu rund)\n",
                s, p, s / p, n, pustaSuma.dodaj.size(), pustaSuma.lub.size(), sciezka.size());
}
BENCHMARK(BM_Dosumuj100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
