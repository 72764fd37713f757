// Start to the main window on the real executable: the splash dismissed at
// once by the answers file, timed until the main window names the firm.
// First start: a fresh program folder each time (the template databases are
// built); second start: the same folder again.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>
#include <algorithm>

namespace {

// A start stands without a floor: a bare Qt Widgets program opening the same
// SQLite file and showing an empty window of the same size skips what a start
// must do (the program folder and its template databases, the technical
// database, the firm's schema check, the menus and boards of the main window),
// so it would do less work than the path.
void BezPodlogi(const char* co, std::vector<double> czasy)
{
    std::sort(czasy.begin(), czasy.end());
    const double m = czasy.empty() ? 0 : czasy[czasy.size() / 2] * 1e3;
    std::printf("%s: %.0f ms (mediana), bez podłogi: prosty program z tym samym plikiem i pustym oknem robiłby mniej "
                "niż start, %zu startów\n",
                co, m, czasy.size());
}

double JedenStart(const QString& folder, const QByteArray& odpowiedzi)
{
    const QString plik = folder + QStringLiteral("/odpowiedzi.txt");
    QFile f(plik);
    f.open(QIODevice::WriteOnly);
    f.write(odpowiedzi);
    f.close();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZORVANT_DIR"), folder + QStringLiteral("/program"));
    env.insert(QStringLiteral("ZORVANT_ODPOWIEDZI"), plik);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    QElapsedTimer zegar;
    zegar.start();
    p.start(QStringLiteral(ZV_PROGRAM), {});
    QByteArray bledy;
    double czas = -1;
    while (p.state() != QProcess::NotRunning || p.bytesAvailable() || !p.readAllStandardError().isEmpty()) {
        p.waitForReadyRead(50);
        bledy += p.readAllStandardError();
        if (czas < 0 && bledy.contains("[okno]"))
            czas = static_cast<double>(zegar.nsecsElapsed()) / 1e9;
        if (p.state() == QProcess::NotRunning)
            break;
    }
    p.waitForFinished();
    return czas;
}

const QByteArray Nowa = "OK\nOK\nnowa:Firma\nOK\nakcja:ACkoniec\n";
const QByteArray Znana = "OK\nOK\notworz:Firma\nOK\nakcja:ACkoniec\n";

void BM_PierwszyStart(benchmark::State& stan)
{
    std::vector<double> czasy;
    for (auto _ : stan) {
        QTemporaryDir katalog;
        const double t = JedenStart(katalog.path(), Nowa);
        if (t < 0)
            stan.SkipWithError("the main window did not show");
        stan.SetIterationTime(t);
        czasy.push_back(t);
    }
    BezPodlogi("pierwszy start", czasy);
}
BENCHMARK(BM_PierwszyStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DrugiStart(benchmark::State& stan)
{
    QTemporaryDir katalog;
    JedenStart(katalog.path(), Nowa);
    std::vector<double> czasy;
    for (auto _ : stan) {
        const double t = JedenStart(katalog.path(), Znana);
        if (t < 0)
            stan.SkipWithError("the main window did not show");
        stan.SetIterationTime(t);
        czasy.push_back(t);
    }
    BezPodlogi("drugi start", czasy);
}
BENCHMARK(BM_DrugiStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
