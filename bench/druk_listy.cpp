// Printing a 1 000-payment payroll list in the main layout: to a PDF file on
// the printer sheet (blocks measured and placed once each, the summary), and
// into the text editor's document. Both stand without a same-run floor yet:
// a plain print of the same pages would have to lay out the same payslip
// lines (the list's rules for every layout, option and sum), which is not
// written; each prints the median of its rounds and the sizes.
#include "WspolneBench.h"
#include "dialogs/MojRichEdit.h"
#include "framework/core/Czcionki.h"
#include "framework/core/DialogiPlikow.h"
#include "framework/core/System.h"
#include "framework/ui/Drukarka.h"
#include "payroll_lists/DrukListy.h"
#include "payroll_lists/UkladyListy.h"
#include "tests/payroll_lists/PaskiTestowe.h"

#include "MedianaBiegu.h"
#include "StronyPdf.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kWyplat = 1'000;

std::vector<TrekordPlac> Lista()
{
    std::vector<TrekordPlac> w;
    for (int i = 0; i < kWyplat; ++i)
        w.push_back(WyplataWzorcowa(QStringLiteral("Kowalska-Wiśniewska%1").arg(i), QStringLiteral("Małgorzata")));
    return w;
}

// The date the list is dated with.
const QString DataListy = QStringLiteral("31.03.2025");

// The print options dialog's choices the list is printed with.
TwyborDrukuListy Wybor(bool naEkran)
{
    TwyborDrukuListy w;
    w.ZakresDruku = 1;
    w.NaglowekListy = QStringLiteral("Lista płac 03/2025");
    w.TytulPaska = QStringLiteral("wynagrodzenie za marzec");
    w.DrukNaEkran = naEkran;
    return w;
}

// The firm's calculation parameters the list is printed with.
TparametryPlac Przygotuj()
{
    UtworzULserwis();
    ULserwis().UstawAktualnyUL(tu_glowny);
    TparametryPlac parametry = DomyslneParametryPlac();
    parametry.OpcjeWydrukuList[0].LewyMarg = 25;
    parametry.OpcjeWydrukuList[0].PiszDate = true;
    return parametry;
}

void BM_ListaDoPdf(benchmark::State& stan)
{
    const TparametryPlac parametry = Przygotuj();
    QTemporaryDir katalog;
    TplikStaly plik(katalog.filePath(QStringLiteral("lista.pdf")));
    UstawUslugeDialogowPlikow(&plik);
    qputenv("ZORVANT_DRUK_PDF", "1");
    TzrodloPaskow zrodlo(Lista());
    const TwyborDrukuListy wybor = Wybor(false);
    std::vector<double> czasy;
    for (auto _ : stan) {
        bool naEkran = false;
        const double t0 = CzasWatkuMs();
        DrukujListePlac(zrodlo.Parametry(), parametry, wybor, DataListy, naEkran);
        czasy.push_back(CzasWatkuMs() - t0);
    }
    const double kB = static_cast<double>(QFileInfo(katalog.filePath(QStringLiteral("lista.pdf"))).size()) / 1024;
    const qsizetype stron = StronyPdf(katalog.filePath(QStringLiteral("lista.pdf"))).size();
    stan.counters["kB"] = kB;
    stan.counters["praca_cpu_ms"] = MedianaMs(czasy);
    std::printf("lista płac do PDF: %.1f ms, bez podłogi (nie ma jeszcze zwykłego wydruku tych samych pasków), "
                "%d wypłat, %lld stron, %.0f kB PDF, %zu rund\n",
                MedianaMs(czasy), kWyplat, static_cast<long long>(stron), kB, czasy.size());
    UstawUslugeDialogowPlikow(nullptr);
}
BENCHMARK(BM_ListaDoPdf)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ListaDoEdytora(benchmark::State& stan)
{
    const TparametryPlac parametry = Przygotuj();
    TzrodloPaskow zrodlo(Lista());
    TMojRedit ed;
    TparamPlace p = zrodlo.Parametry();
    p.FmaEdytor = &ed;
    const TwyborDrukuListy wybor = Wybor(true);
    std::vector<double> czasy;
    for (auto _ : stan) {
        bool naEkran = false;
        const double t0 = CzasWatkuMs();
        DrukujListePlac(p, parametry, wybor, DataListy, naEkran);
        czasy.push_back(CzasWatkuMs() - t0);
    }
    stan.counters["akapity"] = ed.document()->blockCount();
    stan.counters["praca_cpu_ms"] = MedianaMs(czasy);
    std::printf("lista płac do edytora: %.1f ms, bez podłogi (nie ma jeszcze zwykłego zapisu tych samych pasków), "
                "%d wypłat, %d akapitów, %zu rund\n",
                MedianaMs(czasy), kWyplat, ed.document()->blockCount(), czasy.size());
}
BENCHMARK(BM_ListaDoEdytora)->Unit(benchmark::kMillisecond)->Iterations(5);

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
