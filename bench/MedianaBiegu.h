#pragma once
// Rounds of a benchmark timed one by one, path and floor alternating: the
// median of each, its ratio, and the processor time of this thread or process.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <string>
#include <vector>

// This thread's processor time in milliseconds: on a shared core the wall
// clock counts the other processes' turns too, processor time only our own.
inline double CzasWatkuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

inline double MedianaMs(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The rounds of one benchmark: each round's path and floor time (ms).
struct TrundyBiegu {
    std::vector<double> praca, podloga;

    // The medians, the ratio and the rounds beside the benchmark's figure.
    void Raportuj(benchmark::State& stan) const
    {
        const double mp = MedianaMs(praca), mf = MedianaMs(podloga);
        stan.counters["praca_cpu_ms"] = mp;
        stan.counters["podloga_cpu_ms"] = mf;
        stan.counters["rund"] = static_cast<double>(std::min(praca.size(), podloga.size()));
        if (mf > 0)
            stan.counters["krotnosc_cpu"] = mp / mf;
    }
};
