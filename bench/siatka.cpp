// The data-aware grid over a payroll list's dataset: 10 000 rows and 170
// columns opened and shown, then scrolled to the last row, each beside its
// floor in plain code. Budget: the grid adds well under 100 ms to opening the
// dataset (BM_Zbior against BM_ZbiorISiatka).
#include "WspolneBench.h"

#include "framework/ui/MojeGrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QScrollBar>
#include <cstdio>

namespace {

// The floor of opening the dataset: every row of the table read by raw
// sqlite3 into plain rows (numbers as doubles and integers, texts and dates
// as their stored UTF-8 bytes), every column kept, as the dataset keeps them.
struct TwierszPlaski {
    qint64 klucz = 0;
    std::vector<double> liczby;
    std::vector<qint64> calkowite;
    std::vector<QByteArray> teksty; // UTF-8, as stored
};

std::vector<TwierszPlaski> CzytajPlasko(sqlite3* db)
{
    std::vector<TwierszPlaski> wiersze;
    wiersze.reserve(kWierszy);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM TBL_WYPLATY", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        TwierszPlaski w;
        w.klucz = sqlite3_column_int64(st, 0);
        int k = 1;
        w.liczby.reserve(kRealnych);
        for (int i = 0; i < kRealnych; ++i)
            w.liczby.push_back(sqlite3_column_double(st, k++));
        w.calkowite.reserve(kCalkowitych);
        for (int i = 0; i < kCalkowitych; ++i)
            w.calkowite.push_back(sqlite3_column_int64(st, k++));
        w.teksty.reserve(kTekstowych + kDat);
        for (int i = 0; i < kTekstowych + kDat; ++i, ++k)
            w.teksty.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, k)), sqlite3_column_bytes(st, k));
        wiersze.push_back(std::move(w));
    }
    sqlite3_finalize(st);
    return wiersze;
}

// The dataset's current row equals the floor's row: its key, numbers and
// texts; a mismatch stops the benchmark.
void SprawdzWiersz(ZbiorDanych* q, const TwierszPlaski& w, int nr)
{
    const auto blad = [nr](const QString& co) {
        std::fprintf(stderr, "Podłoga zbioru: wiersz %d, %s\n", nr, co.toUtf8().constData());
        std::abort();
    };
    if (static_cast<qint64>(q->PoleNr(0)->Liczba()) != w.klucz)
        blad(QStringLiteral("klucz"));
    int k = 1;
    for (int i = 0; i < kRealnych; ++i, ++k)
        if (q->PoleNr(k)->Liczba() != w.liczby[static_cast<size_t>(i)])
            blad(NazwaKolumny('F', i));
    for (int i = 0; i < kCalkowitych; ++i, ++k)
        if (static_cast<qint64>(q->PoleNr(k)->Liczba()) != w.calkowite[static_cast<size_t>(i)])
            blad(NazwaKolumny('I', i));
    for (int i = 0; i < kTekstowych; ++i, ++k)
        if (q->PoleNr(k)->Tekst() != QString::fromUtf8(w.teksty[static_cast<size_t>(i)]))
            blad(NazwaKolumny('T', i));
}

// Rounds alternate: the dataset opened and walked to its last row, then the
// floor; the first and last rows checked equal.
void BM_Zbior(benchmark::State& stan)
{
    BazaWyplat& b = WspolnaBaza();
    sqlite3* db = b.pol.Uchwyt();
    QObject wl;
    ZbiorDanych* q = Wyplaty(&wl, &b.pol);
    TrundyNaprzemienne rundy;
    for (auto _ : stan) {
        for (int runda = 0; runda < 5; ++runda) {
            int ile = 0;
            std::vector<TwierszPlaski> plaskie;
            rundy.Mierz(
                1,
                [&] {
                    OtworzZapytanie(q, TtekstSQL(), QString(), false);
                    q->Ostatni();
                    ile = q->LiczbaRekordow();
                },
                [&] { plaskie = CzytajPlasko(db); });
            if (ile != static_cast<int>(plaskie.size()) || ile != kWierszy) {
                std::fprintf(stderr, "Podłoga zbioru: %d wierszy w zbiorze, %zu w podłodze\n", ile, plaskie.size());
                std::abort();
            }
            SprawdzWiersz(q, plaskie.back(), ile - 1);
            q->Pierwszy();
            SprawdzWiersz(q, plaskie.front(), 0);
            q->Zamknij();
        }
    }
    rundy.Raportuj(stan);
    stan.counters["wierszy"] = kWierszy;
    stan.counters["kolumn"] = 1 + kRealnych + kCalkowitych + kTekstowych + kDat;
    std::printf("zbiór: %.1f ms, podłoga %.1f ms, krotność %.2f (%d wierszy, %d kolumn, %.0f rund)\n",
                stan.counters["sciezka_cpu_ms"].value, stan.counters["podloga_cpu_ms"].value,
                stan.counters["krotnosc_cpu"].value, kWierszy, 1 + kRealnych + kCalkowitych + kTekstowych + kDat,
                stan.counters["rundy"].value);
}
BENCHMARK(BM_Zbior)->Unit(benchmark::kMillisecond)->Iterations(1);

// The grid's floor: the floor's plain rows in a plain table model, each cell's
// text made when the view asks for it (amounts to two decimals, grouped, dates
// "DD.MM.YYYY"), the field names as headers.
class TmodelPlaski : public QAbstractTableModel {
public:
    std::vector<TwierszPlaski> wiersze;
    QStringList naglowki;

    int rowCount(const QModelIndex& r) const override { return r.isValid() ? 0 : static_cast<int>(wiersze.size()); }
    int columnCount(const QModelIndex& r) const override { return r.isValid() ? 0 : static_cast<int>(naglowki.size()); }
    QVariant headerData(int nr, Qt::Orientation o, int rola) const override
    {
        if (rola != Qt::DisplayRole)
            return {};
        return o == Qt::Horizontal ? QVariant(naglowki.value(nr)) : QVariant(nr + 1);
    }
    QVariant data(const QModelIndex& i, int rola) const override
    {
        if (rola == Qt::TextAlignmentRole)
            return static_cast<int>(i.column() <= kRealnych + kCalkowitych ? Qt::AlignRight | Qt::AlignVCenter
                                                                            : Qt::AlignLeft | Qt::AlignVCenter);
        if (rola != Qt::DisplayRole)
            return {};
        return Tekst(i.row(), i.column());
    }
    QString Tekst(int wiersz, int kolumna) const
    {
        const TwierszPlaski& w = wiersze[static_cast<size_t>(wiersz)];
        if (kolumna == 0)
            return QString::number(w.klucz);
        if (kolumna <= kRealnych) {
            const double v = w.liczby[static_cast<size_t>(kolumna - 1)];
            if (v == 0)
                return QString();
            // Two decimals after a comma, thousands grouped by dots.
            QString t = QString::number(v, 'f', 2);
            t[t.size() - 3] = QLatin1Char(',');
            for (qsizetype i = t.size() - 6, pocz = t.startsWith(QLatin1Char('-')) ? 1 : 0; i > pocz; i -= 3)
                t.insert(i, QLatin1Char('.'));
            return t;
        }
        if (kolumna <= kRealnych + kCalkowitych)
            return QString::number(w.calkowite[static_cast<size_t>(kolumna - 1 - kRealnych)]);
        const QString t = QString::fromUtf8(w.teksty[static_cast<size_t>(kolumna - 1 - kRealnych - kCalkowitych)]);
        if (kolumna <= kRealnych + kCalkowitych + kTekstowych)
            return t;
        return QDate::fromString(t, Qt::ISODate).toString(QStringLiteral("dd.MM.yyyy"));
    }
    void Ustaw(std::vector<TwierszPlaski>&& w)
    {
        beginResetModel();
        wiersze = std::move(w);
        endResetModel();
    }
};

// The texts the grid shows of its first and last rows are the floor's, or
// the benchmark stops.
void SprawdzTeksty(ZbiorDanych* q, const TmodelPlaski& m)
{
    const int n = static_cast<int>(m.wiersze.size());
    if (q->IleWierszySiatki() != n || q->IlePolSiatki() != m.naglowki.size()) {
        std::fprintf(stderr, "Podłoga siatki: %d×%d w siatce, %d×%lld w podłodze\n", q->IleWierszySiatki(),
                     q->IlePolSiatki(), n, static_cast<long long>(m.naglowki.size()));
        std::abort();
    }
    for (int w : {0, n - 1})
        for (int k = 0; k < q->IlePolSiatki(); ++k)
            if (q->TekstWyswietlany(w, k) != m.Tekst(w, k)) {
                std::fprintf(stderr, "Podłoga siatki: wiersz %d, kolumna %d: siatka „%s”, podłoga „%s”\n", w, k,
                             q->TekstWyswietlany(w, k).toUtf8().constData(), m.Tekst(w, k).toUtf8().constData());
                std::abort();
            }
}

// Rounds alternate: the dataset opened into the grid, painted, walked to its
// last row and painted there; then the floor's rows read into the plain model
// of a plain table view of the same size and column widths, painted,
// scrolled to the bottom and painted again.
void BM_ZbiorISiatka(benchmark::State& stan)
{
    BazaWyplat& b = WspolnaBaza();
    sqlite3* db = b.pol.Uchwyt();
    QObject wl;
    ZbiorDanych* q = Wyplaty(&wl, &b.pol);
    TmojeGrid siatka;
    siatka.resize(1200, 700);
    siatka.show();
    TmodelPlaski model;
    for (int k = 0; k < q->LiczbaPol(); ++k)
        model.naglowki << q->PoleNr(k)->NazwaPola();
    QTableView widok;
    widok.resize(1200, 700);
    widok.show();
    QApplication::processEvents();
    // The plain view takes the grid's column widths and row height.
    OtworzZapytanie(q, TtekstSQL(), QString(), false);
    siatka.UstawZrodlo(q);
    QApplication::processEvents();
    widok.setModel(&model);
    model.Ustaw(CzytajPlasko(db));
    for (int k = 0; k < model.columnCount(QModelIndex()); ++k)
        widok.setColumnWidth(k, siatka.columnWidth(k));
    widok.verticalHeader()->setDefaultSectionSize(siatka.verticalHeader()->defaultSectionSize());
    SprawdzTeksty(q, model);
    siatka.UstawZrodlo(nullptr);
    q->Zamknij();
    model.Ustaw({});
    TrundyNaprzemienne rundy;
    for (auto _ : stan) {
        for (int runda = 0; runda < 5; ++runda) {
            rundy.Mierz(
                1,
                [&] {
                    OtworzZapytanie(q, TtekstSQL(), QString(), false);
                    siatka.UstawZrodlo(q);
                    siatka.repaint();
                    q->Ostatni();
                    siatka.scrollToBottom();
                    siatka.repaint();
                },
                [&] {
                    model.Ustaw(CzytajPlasko(db));
                    widok.repaint();
                    widok.setCurrentIndex(model.index(model.rowCount(QModelIndex()) - 1, 0));
                    widok.scrollToBottom();
                    widok.repaint();
                });
            SprawdzTeksty(q, model);
            if (siatka.verticalScrollBar()->value() != siatka.verticalScrollBar()->maximum()
                || widok.verticalScrollBar()->value() != widok.verticalScrollBar()->maximum()) {
                std::fprintf(stderr, "Podłoga siatki: nie przewinięto do końca\n");
                std::abort();
            }
            siatka.UstawZrodlo(nullptr);
            q->Zamknij();
            model.Ustaw({});
        }
    }
    rundy.Raportuj(stan);
    stan.counters["wierszy"] = kWierszy;
    stan.counters["kolumn"] = model.columnCount(QModelIndex());
    std::printf("zbiór w siatce: %.1f ms, podłoga %.1f ms, krotność %.2f (%d wierszy, %d kolumn, %.0f rund)\n",
                stan.counters["sciezka_cpu_ms"].value, stan.counters["podloga_cpu_ms"].value,
                stan.counters["krotnosc_cpu"].value, kWierszy, model.columnCount(QModelIndex()),
                stan.counters["rundy"].value);
}
BENCHMARK(BM_ZbiorISiatka)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return UruchomBenchmarki(argc, argv);
}
