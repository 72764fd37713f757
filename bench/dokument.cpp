// The document builder under a long report: 10 000 rows of a six-column ruled
// table written with the global blocker on, the document saved as RTF and the
// RTF read back into an editor.
#include "dialogs/MojRichEdit.h"
#include "framework/core/KodekRtf.h"
#include "framework/core/Kolory.h"

#include "MedianaBiegu.h"
#include "TabelaPodlogi.h"

#include <QApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

// The table build beside its floor, alternating rounds, the cells checked equal.
void BM_PiszTabele(benchmark::State& stan)
{
    TrundyBiegu rundy;
    TMojRedit miernik;
    for (auto _ : stan) {
        TMojRedit e;
        double t0 = CzasWatkuMs();
        Zloz(e);
        rundy.praca.push_back(CzasWatkuMs() - t0);
        QTextDocument d;
        t0 = CzasWatkuMs();
        ZlozPodloge(d, miernik);
        rundy.podloga.push_back(CzasWatkuMs() - t0);
        if (TekstKomorek(*e.document()) != TekstKomorek(d)) {
            const QString a = TekstKomorek(*e.document()), b = TekstKomorek(d);
            qsizetype i = 0;
            while (i < a.size() && i < b.size() && a[i] == b[i])
                ++i;
            std::fprintf(stderr, "Podłoga tabeli: komórki inne niż w dokumencie (od znaku %lld: \"%s\" / \"%s\")\n",
                         static_cast<long long>(i), qPrintable(a.mid(i, 40)), qPrintable(b.mid(i, 40)));
            std::abort();
        }
    }
    rundy.Raportuj(stan);
    const double s = MedianaMs(rundy.praca), p = MedianaMs(rundy.podloga);
    std::printf("tabela: %.1f ms, podłoga %.1f ms, krotność %.2f (%d wierszy, %zu kolumn, %zu rund)\n", s, p,
                p > 0 ? s / p : 0, kWierszyTabeli, kSzer.size(), rundy.praca.size());
}
BENCHMARK(BM_PiszTabele)->Unit(benchmark::kMillisecond)->Iterations(5);

// The RTF save and read stand without a floor: a plain writer or reader of the
// same bytes would have to walk the same blocks, runs, stops and formats and
// spell each as the codec does, which is the codec itself; anything plainer
// (writing stored bytes, reading only the text) does less work.
void BezPodlogi(benchmark::State& stan, const char* co, const std::vector<double>& czasy, qsizetype bajtow)
{
    const double s = MedianaMs(czasy);
    stan.counters["praca_cpu_ms"] = s;
    stan.counters["bajtow"] = static_cast<double>(bajtow);
    std::printf("%s: %.1f ms, bez podłogi (zwykły koder tych samych bajtów robiłby mniej albo to samo co kodek), "
                "%d wierszy, %lld bajtów RTF, %zu rund\n",
                co, s, kWierszyTabeli, static_cast<long long>(bajtow), czasy.size());
}

void BM_ZapiszRtf(benchmark::State& stan)
{
    TMojRedit e;
    Zloz(e);
    std::vector<double> czasy;
    qsizetype bajtow = 0;
    for (auto _ : stan) {
        const double t0 = CzasWatkuMs();
        bajtow = ZapiszRtf(*e.document()).size();
        czasy.push_back(CzasWatkuMs() - t0);
    }
    BezPodlogi(stan, "zapis RTF", czasy, bajtow);
}
BENCHMARK(BM_ZapiszRtf)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CzytajRtf(benchmark::State& stan)
{
    QByteArray rtf;
    {
        TMojRedit e;
        Zloz(e);
        rtf = ZapiszRtf(*e.document());
    }
    std::vector<double> czasy;
    for (auto _ : stan) {
        TMojRedit e;
        const double t0 = CzasWatkuMs();
        WczytajRtf(*e.document(), rtf);
        czasy.push_back(CzasWatkuMs() - t0);
        benchmark::DoNotOptimize(e.document()->blockCount());
    }
    BezPodlogi(stan, "odczyt RTF", czasy, rtf.size());
}
BENCHMARK(BM_CzytajRtf)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
