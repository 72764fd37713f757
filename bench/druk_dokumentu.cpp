// Document printing under a long report: the builder's 10 000-row ruled table
// written into an editor window's document, then printed to a PDF file
// through the document's own layout, with the tables drawn and in working
// table mode (no vertical rules).
#include "WspolneBench.h"
#include "dialogs/DrukDokumentu.h"
#include "dialogs/Edytorek.h"
#include "dialogs/MojRichEdit.h"
#include "framework/core/Czcionki.h"
#include "framework/core/DialogiPlikow.h"
#include "framework/core/Kolory.h"
#include "framework/ui/Drukarka.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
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

// Writing the report into the window's document: the frame follows the
// document's signals, which must cost nothing while the builder writes.
void BM_ZlozWOknie(benchmark::State& stan)
{
    for (auto _ : stan) {
        Tedytorek okno;
        Zloz(*okno.Redyt);
        benchmark::DoNotOptimize(okno.Redyt->document()->blockCount());
    }
}
BENCHMARK(BM_ZlozWOknie)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_DrukujTabele(benchmark::State& stan)
{
    const bool roboczy = stan.range(0) != 0;
    TrybTabelRoboczych = roboczy;
    QTemporaryDir katalog;
    const QString pdf = katalog.filePath(QStringLiteral("raport.pdf"));
    TplikStaly plik(pdf);
    UstawUslugeDialogowPlikow(&plik);
    DrukujDoPdf = true;
    Tedytorek okno;
    TMojRedit& e = *okno.Redyt;
    Zloz(e);
    e.FdrkNumeryStr = true;
    e.FdrkTrescNag = QStringLiteral("Lista płac nr 01/2026");
    int strony = 0;
    e.XnaDrukDokum = [&strony](bool, bool, const QString& t, const QString&, const QString&) {
        if (t.contains(QStringLiteral("strona")))
            ++strony;
    };
    for (auto _ : stan) {
        strony = 0;
        DrukujDokum(e, 0, 0, 0);
    }
    stan.counters["strony"] = strony;
    stan.counters["MB"] = QFileInfo(pdf).size() / 1e6;
    UstawUslugeDialogowPlikow(nullptr);
    TrybTabelRoboczych = false;
}
BENCHMARK(BM_DrukujTabele)->Arg(0)->Arg(1)->ArgName("roboczy")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PodstawCzcionkiZastepcze();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
