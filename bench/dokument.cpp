// The document builder under a long report: 10 000 rows of a six-column ruled
// table written with the global blocker on, the document saved as RTF and the
// RTF read back into an editor.
#include "dialogs/MojRichEdit.h"
#include "framework/core/KodekRtf.h"
#include "framework/core/Kolory.h"

#include "MedianaBiegu.h"

#include <QApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kWierszy = 10'000;
const std::vector<int> kSzer{100, 450, 250, 250, 250, 250};

QString TrescWiersza(int i) { return QStringLiteral("%1;Nazwisko%1 Imię;4 300,00;3 120,55;250,00;589,61").arg(i + 1); }

void Zloz(TMojRedit& e)
{
    e.CzyscEdytor();
    e.BlokujGlobal(true);
    const Tfontek f = TMojRedit::ArDefU(9, KolorCzarny(), KolorSystemowyOkna());
    for (int i = 0; i < kWierszy; ++i)
        e.ttTabela(100, kSzer, QStringLiteral("002222"), QStringLiteral("1111111"), f, {TrescWiersza(i)}, false,
                   QString(), TMojRedit::OTAmin, QString());
    e.BlokujGlobal(false);
}

// The floor of the table build: the same rows as one-row QTextTables of six
// cells with the same column widths and the same character format, each cell
// text fitted to its column by the builder's measure (tenths of a millimetre,
// 1.5 mm either side; left columns lose their end, right ones their start)
// and written; no stops, no rule characters.
void ZlozPodloge(QTextDocument& d, TMojRedit& miernik)
{
    const Tfontek f = TMojRedit::ArDefU(9, KolorCzarny(), KolorSystemowyOkna());
    QTextCharFormat znak;
    znak.setFontFamilies({f.nazwa});
    znak.setFontPointSize(f.Rozmiar);
    znak.setFontUnderline(f.JestPodkr());
    znak.setFontWeight(f.JestGruby() ? QFont::Bold : QFont::Normal);
    znak.setForeground(f.Kolor);
    znak.setBackground(f.Papier);
    QTextTableFormat tab;
    QList<QTextLength> szer;
    for (int w : kSzer)
        szer.append(QTextLength(QTextLength::FixedLength, w / 15.0));
    tab.setColumnWidthConstraints(szer);
    tab.setLeftMargin(100 / 15.0);
    QTextCursor k(&d);
    for (int i = 0; i < kWierszy; ++i) {
        k.movePosition(QTextCursor::End);
        QTextTable* t = k.insertTable(1, static_cast<int>(kSzer.size()), tab);
        const QStringList komorki = TrescWiersza(i).split(u';');
        for (int c = 0; c < komorki.size(); ++c) {
            QString tekst = komorki[c];
            while (!tekst.isEmpty() && 15 + miernik.Ltekstu(tekst, f) + 15 >= kSzer[static_cast<size_t>(c)]) {
                if (c < 2)
                    tekst.chop(1);
                else
                    tekst.remove(0, 1);
            }
            t->cellAt(0, c).firstCursorPosition().insertText(tekst, znak);
        }
    }
}

// The cell texts of a document without the rules, stops and blanks around
// them (and so within them): the builder's and the floor's must be the same.
QString TekstKomorek(const QTextDocument& d)
{
    QString t;
    for (QChar c : d.toPlainText())
        if (c.isLetterOrNumber() || c == u',')
            t += c;
    return t;
}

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
                p > 0 ? s / p : 0, kWierszy, kSzer.size(), rundy.praca.size());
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
                co, s, kWierszy, static_cast<long long>(bajtow), czasy.size());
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
