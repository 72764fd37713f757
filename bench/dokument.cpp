// The document builder under a long report: 10 000 rows of a six-column ruled
// table written with the global blocker on, the document saved as RTF and the
// RTF read back into an editor.
#include "dialogs/MojRichEdit.h"
#include "framework/core/KodekRtf.h"
#include "framework/core/Kolory.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kWierszy = 10'000;
const std::vector<int> kSzer{100, 450, 250, 250, 250, 250};

void Zloz(TMojRedit& e)
{
    e.CzyscEdytor();
    e.BlokujGlobal(true);
    const Tfontek f = TMojRedit::ArDefU(9, KolorCzarny(), KolorSystemowyOkna());
    for (int i = 0; i < kWierszy; ++i)
        e.ttTabela(100, kSzer, QStringLiteral("002222"), QStringLiteral("1111111"), f,
                   {QStringLiteral("%1;Nazwisko%1 Imię;4 300,00;3 120,55;250,00;589,61").arg(i + 1)}, false,
                   QString(), TMojRedit::OTAmin, QString());
    e.BlokujGlobal(false);
}

void BM_PiszTabele(benchmark::State& stan)
{
    for (auto _ : stan) {
        TMojRedit e;
        Zloz(e);
        benchmark::DoNotOptimize(e.document()->characterCount());
    }
}
BENCHMARK(BM_PiszTabele)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_ZapiszRtf(benchmark::State& stan)
{
    TMojRedit e;
    Zloz(e);
    for (auto _ : stan)
        benchmark::DoNotOptimize(ZapiszRtf(*e.document()).size());
}
BENCHMARK(BM_ZapiszRtf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_CzytajRtf(benchmark::State& stan)
{
    QByteArray rtf;
    {
        TMojRedit e;
        Zloz(e);
        rtf = ZapiszRtf(*e.document());
    }
    for (auto _ : stan) {
        TMojRedit e;
        WczytajRtf(*e.document(), rtf);
        benchmark::DoNotOptimize(e.document()->blockCount());
    }
}
BENCHMARK(BM_CzytajRtf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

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
