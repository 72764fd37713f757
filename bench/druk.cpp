// The printer sheet under a long list: a 10 000-row table of five framed
// cells (about 200 pages) printed to a PDF file, headers and page numbers
// included.
#include "WspolneBench.h"
#include "framework/core/Czcionki.h"
#include "framework/core/DialogiPlikow.h"
#include "framework/ui/Drukarka.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kWierszy = 10'000;

void BM_Tabela10000(benchmark::State& stan)
{
    QTemporaryDir katalog;
    TplikStaly plik(katalog.filePath(QStringLiteral("lista.pdf")));
    UstawUslugeDialogowPlikow(&plik);
    DrukujDoPdf = true;
    int strony = 0;
    for (auto _ : stan) {
        if (!OtworzDrukarke())
            stan.SkipWithError("OtworzDrukarke");
        Tdrukarka& d = *AktualnaDrukarka;
        d.STARTDOKUMENTU(QStringLiteral("Lista płac"), 10, QStringLiteral("Lista płac nr 01/2026"), 1, nullptr, {},
                         false);
        std::vector<Tkolumna> k(5);
        d.InicjujKolumny(0, -40, {150, 650, 400, 300, 300}, {10, 5}, {1, 1, 1, 1}, 3,
                         {just_P, just_L, just_L, just_P, just_P}, d.Ar9, k);
        for (int i = 0; i < kWierszy; ++i)
            d.PiszKolumny(k,
                          {QStringLiteral("%1;Kowalska-Wiśniewska Małgorzata %1;Specjalista ds. płac;"
                                          "12 345,67;9 876,54")
                               .arg(i + 1)},
                          true, false);
        strony = d.NumerStrony();
        ZamknijDrukarke();
    }
    stan.counters["strony"] = strony;
    DrukujDoPdf = false;
    UstawUslugeDialogowPlikow(nullptr);
}
BENCHMARK(BM_Tabela10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    PodstawCzcionkiZastepcze();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
