// The data-aware grid over a payroll list's dataset: 10 000 rows and 170
// columns opened and shown, then scrolled to the last row. Budget: the grid
// adds well under 100 ms to opening the dataset (BM_Zbior against BM_ZbiorISiatka).
#include "WspolneBench.h"

#include "framework/ui/MojeGrid.h"

#include <QApplication>
#include <QScrollBar>

namespace {

void BM_Zbior(benchmark::State& stan)
{
    BazaWyplat& b = WspolnaBaza();
    QObject wl;
    ZbiorDanych* q = Wyplaty(&wl, &b.pol);
    for (auto _ : stan) {
        OtworzZapytanie(q, TtekstSQL(), QString(), false);
        q->Ostatni();
        benchmark::DoNotOptimize(q->LiczbaRekordow());
        q->Zamknij();
    }
}
BENCHMARK(BM_Zbior)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ZbiorISiatka(benchmark::State& stan)
{
    BazaWyplat& b = WspolnaBaza();
    QObject wl;
    ZbiorDanych* q = Wyplaty(&wl, &b.pol);
    TmojeGrid siatka;
    siatka.resize(1200, 700);
    siatka.show();
    QApplication::processEvents();
    for (auto _ : stan) {
        OtworzZapytanie(q, TtekstSQL(), QString(), false);
        siatka.UstawZrodlo(q);
        siatka.repaint();
        q->Ostatni();
        siatka.scrollToBottom();
        siatka.repaint();
        siatka.UstawZrodlo(nullptr);
        q->Zamknij();
    }
}
BENCHMARK(BM_ZbiorISiatka)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return UruchomBenchmarki(argc, argv);
}
