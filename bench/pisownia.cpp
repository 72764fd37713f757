// The editor's spelling check under a long document: a 10 000-line list print
// (person, post, pay component, amount, remark; every 25th remark misspelt)
// written by the builder into an editor window and shown, with the check on.
// Its floor, in the same run and in alternating rounds (every other round it
// goes first), is the same window showing the same document the same way
// with the check off: the only difference is the check. Timed from the
// writing until the document is laid out whole and the window drawn, with
// (on) every word on the screen judged and marked; then, apart, the same
// windows paged through to the end, every page drawn (so every word of the
// list judged and every misspelt one marked). Each "on" round starts with the
// verdict cache empty, so every word is asked of the dictionary again; the
// dictionary itself is read once before the rounds (its time printed apart).
// Checked each round: the same text and RTF in both windows, on each page
// drawn the misspelt remarks it shows marked and nothing else, no mark with
// the check off.
#include "dialogs/Edytorek.h"
#include "dialogs/InstalatorDialogow.h"
#include "dialogs/MojRichEdit.h"
#include "dialogs/Pisownia.h"
#include "framework/core/Czcionki.h"
#include "framework/core/KodekRtf.h"
#include "framework/core/Kolory.h"
#include "framework/core/System.h"

#include "MedianaBiegu.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kWierszy = 10'000;
constexpr int kCoIleBlad = 25;
const std::vector<int> kKolumny{80, 400, 330, 330, 220, 420};

QString TrescWiersza(int i)
{
    static const QStringList nazwiska{"Kowalski", "Nowak", "Wiśniewski", "Wójcik", "Kowalczyk", "Kamiński",
                                      "Lewandowski", "Zieliński", "Szymański", "Woźniak", "Dąbrowski", "Mazur"};
    static const QStringList imiona{"Jan", "Anna", "Piotr", "Maria", "Tomasz", "Paweł", "Agnieszka"};
    static const QStringList stanowiska{"księgowa", "magazynier", "kierowca", "sprzedawca", "kierownik działu"};
    static const QStringList skladniki{"płaca zasadnicza", "premia", "dodatek stażowy", "nadgodziny",
                                       "zasiłek chorobowy", "ekwiwalent urlopowy"};
    static const QStringList uwagi{"premia kwartalna", "urlop wypoczynkowy", "zwolnienie lekarskie",
                                   "praca zdalna", "dodatek za noc", "potrącenie komornicze"};
    const QString uwaga = i % kCoIleBlad == 0 ? QStringLiteral("premja uznaniowa") : uwagi[i % uwagi.size()];
    return QStringLiteral("%1;%2 %3;%4;%5;%6,%7;%8")
        .arg(i + 1)
        .arg(nazwiska[i % nazwiska.size()], imiona[(i / 3) % imiona.size()], stanowiska[i % stanowiska.size()],
             skladniki[(i / 2) % skladniki.size()])
        .arg(1000 + (i * 37) % 9000)
        .arg(i % 100, 2, 10, QChar(u'0'))
        .arg(uwaga);
}

[[noreturn]] void Przerwij(const char* co)
{
    std::fprintf(stderr, "Pisownia: %s\n", co);
    std::abort();
}

// The list print, written as a report is: the builder's table rows under
// the global blocker, then shown.
void ZlozListe(TMojRedit& e)
{
    e.CzyscEdytor();
    e.BlokujGlobal(true);
    const Tfontek f = TMojRedit::ArDefU(9, KolorCzarny(), KolorSystemowyOkna());
    for (int i = 0; i < kWierszy; ++i)
        e.ttTabela(80, kKolumny, QStringLiteral("000020"), QStringLiteral("1111111"), f, {TrescWiersza(i)}, false,
                   QString(), TMojRedit::OTAmin, QString());
    e.BlokujGlobal(false);
    e.StartEdycji();
}

// Draws the window's page now and gives the words marked on it (the words
// waiting for a verdict judged first, as the checker's timer judges them).
QStringList Rysuj(Tedytorek& okno)
{
    TMojRedit& r = *okno.Redyt;
    r.viewport()->repaint();
    QElapsedTimer limit;
    limit.start();
    while (r.Podkreslacz()->Oczekuje()) {
        if (limit.elapsed() > 120'000)
            Przerwij("słowa na ekranie nie doczekały się oceny");
        QCoreApplication::processEvents();
    }
    return r.Podkreslacz()->Zaznaczone();
}

// The misspelt remarks the page shows: every "premja" of the blocks the
// viewport shows, found apart from the checker.
int BledyNaStronie(Tedytorek& okno)
{
    TMojRedit& r = *okno.Redyt;
    const QRectF widok(QPointF(r.horizontalScrollBar()->value(), r.verticalScrollBar()->value()),
                       QSizeF(r.viewport()->size()));
    // From a few blocks above the one the layout finds at the top.
    QTextBlock b = r.document()->findBlock(r.document()->documentLayout()->hitTest(widok.topLeft(), Qt::FuzzyHit));
    for (int i = 0; i < 20 && b.previous().isValid(); ++i)
        b = b.previous();
    int ile = 0;
    for (; b.isValid(); b = b.next()) {
        const QRectF g = r.document()->documentLayout()->blockBoundingRect(b);
        if (g.top() > widok.bottom() - 1) // the last row of pixels shown
            break;
        if (g.bottom() > widok.top())
            ile += int(b.text().count(QStringLiteral("premja")));
    }
    return ile;
}

// Written, shown, laid out whole and drawn.
QStringList PokazListe(Tedytorek& okno)
{
    ZlozListe(*okno.Redyt);
    okno.show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(okno.Redyt->document()->pageCount());
    // The scroll bars take the size the layout reports.
    QCoreApplication::processEvents();
    return Rysuj(okno);
}

// Page by page to the end, each page drawn: where each page starts and
// what was marked on it.
struct Tstrona {
    int poczatek;
    QStringList zaznaczone;
};
std::vector<Tstrona> Przewin(Tedytorek& okno)
{
    std::vector<Tstrona> strony;
    QScrollBar* pasek = okno.Redyt->verticalScrollBar();
    pasek->setValue(0);
    for (;;) {
        strony.push_back({pasek->value(), Rysuj(okno)});
        if (pasek->value() >= pasek->maximum())
            break;
        pasek->setValue(pasek->value() + pasek->pageStep());
    }
    return strony;
}

void SprawdzStrone(Tedytorek& wlaczona, const QStringList& z, Tedytorek& wylaczona, const QStringList& bez)
{
    const int bledy = BledyNaStronie(wlaczona);
    if (z.size() != bledy || z.count(QStringLiteral("premja")) != z.size())
        Przerwij(qPrintable(QStringLiteral("zaznaczone inne słowa niż błędne uwagi strony: %1 z %2 (%3)")
                                .arg(z.size())
                                .arg(bledy)
                                .arg(QStringList(z.mid(0, 5)).join(u' '))));
    if (!bez.isEmpty())
        Przerwij("znaki w oknie bez sprawdzania");
    if (wylaczona.Redyt->verticalScrollBar()->value() != wlaczona.Redyt->verticalScrollBar()->value())
        Przerwij("okna pokazują inne strony");
}

void BM_ListaZPisownia(benchmark::State& stan)
{
    std::shared_ptr<TslownikPisowni> slownik = TslownikPisowni::Polski();
    if (!slownik)
        Przerwij("brak słownika polskiego (pakiet hunspell-pl)");
    const double w0 = CzasWatkuMs();
    slownik->Poprawne(QStringLiteral("lista"));
    const double wczytanie = CzasWatkuMs() - w0;
    {
        // The first window shown in a process gets a menu bar a pixel lower
        // than the next ones get: the rounds' windows all come after it.
        Tedytorek pierwsza;
        pierwsza.show();
        QCoreApplication::processEvents();
    }
    TrundyBiegu rundy, przewijanie;
    int bloki = 0, strony = 0;
    qsizetype znaki = 0;
    for (auto _ : stan) {
        // Both windows made and shown before the clock starts, at one size.
        Tedytorek wlaczona, wylaczona;
        for (Tedytorek* o : {&wlaczona, &wylaczona}) {
            o->resize(900, 700);
            o->show();
        }
        QCoreApplication::processEvents();
        wlaczona.Redyt->SprawdzajPisownie(true);
        wylaczona.Redyt->SprawdzajPisownie(false);
        if (!wlaczona.Redyt->Podkreslacz()->Wlaczony())
            Przerwij("sprawdzanie się nie włączyło");
        slownik->ZapomnijWerdykty();
        // Every other round the floor goes first: neither pays for its place.
        const bool podlogaPierwsza = rundy.praca.size() % 2 == 1;
        QStringList z, bez;
        const auto wlaczonaPokaz = [&] {
            const double t0 = CzasWatkuMs();
            z = PokazListe(wlaczona);
            rundy.praca.push_back(CzasWatkuMs() - t0);
        };
        const auto wylaczonaPokaz = [&] {
            const double t0 = CzasWatkuMs();
            bez = PokazListe(wylaczona);
            rundy.podloga.push_back(CzasWatkuMs() - t0);
        };
        if (podlogaPierwsza) {
            wylaczonaPokaz();
            wlaczonaPokaz();
        } else {
            wlaczonaPokaz();
            wylaczonaPokaz();
        }
        const QTextDocument &a = *wlaczona.Redyt->document(), &b = *wylaczona.Redyt->document();
        if (a.toPlainText() != b.toPlainText() || ZapiszRtf(a) != ZapiszRtf(b))
            Przerwij("okna pokazują inne dokumenty");
        if (z.isEmpty())
            Przerwij("pierwsza strona bez zaznaczeń");
        SprawdzStrone(wlaczona, z, wylaczona, bez);

        std::vector<Tstrona> sz, sb;
        const auto wlaczonaPrzewin = [&] {
            const double t0 = CzasWatkuMs();
            sz = Przewin(wlaczona);
            przewijanie.praca.push_back(CzasWatkuMs() - t0);
        };
        const auto wylaczonaPrzewin = [&] {
            const double t0 = CzasWatkuMs();
            sb = Przewin(wylaczona);
            przewijanie.podloga.push_back(CzasWatkuMs() - t0);
        };
        if (podlogaPierwsza) {
            wylaczonaPrzewin();
            wlaczonaPrzewin();
        } else {
            wlaczonaPrzewin();
            wylaczonaPrzewin();
        }
        if (sz.size() != sb.size())
            Przerwij("inna liczba stron w oknach");
        // Each page again, out of the clock: what it shows against what was marked.
        znaki = 0;
        for (size_t i = 0; i < sz.size(); ++i) {
            wlaczona.Redyt->verticalScrollBar()->setValue(sz[i].poczatek);
            wylaczona.Redyt->verticalScrollBar()->setValue(sb[i].poczatek);
            SprawdzStrone(wlaczona, sz[i].zaznaczone, wylaczona, sb[i].zaznaczone);
            znaki += sz[i].zaznaczone.size();
        }
        if (znaki < (kWierszy + kCoIleBlad - 1) / kCoIleBlad)
            Przerwij("nie każda błędna uwaga zaznaczona");
        bloki = a.blockCount();
        strony = int(sz.size());
        wlaczona.hide();
        wylaczona.hide();
    }
    rundy.Raportuj(stan);
    const double s = MedianaMs(rundy.praca), p = MedianaMs(rundy.podloga);
    const double ps = MedianaMs(przewijanie.praca), pp = MedianaMs(przewijanie.podloga);
    stan.counters["przewijanie_cpu_ms"] = ps;
    stan.counters["przewijanie_podloga_cpu_ms"] = pp;
    std::printf("lista pokazana ze sprawdzaniem pisowni: %.1f ms, bez sprawdzania (podłoga) %.1f ms, krotność %.2f "
                "(%d wierszy, %d bloków, wczytanie słownika %.1f ms, %zu rund)\n",
                s, p, p > 0 ? s / p : 0, kWierszy, bloki, wczytanie, rundy.praca.size());
    std::printf("lista przewinięta stronami ze sprawdzaniem: %.1f ms, bez sprawdzania (podłoga) %.1f ms, krotność "
                "%.2f (%d stron, %lld zaznaczeń na nich)\n",
                ps, pp, pp > 0 ? ps / pp : 0, strony, static_cast<long long>(znaki));
}
BENCHMARK(BM_ListaZPisownia)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PodstawCzcionkiZastepcze();
    // Lines fitted to the printer's page, as in the program.
    ZainstalujDialogi();
    // The user's own words of no installation count here.
    QTemporaryDir program;
    FolderProgramu = program.path() + u'/';
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
