// The access layer under a payroll list's load: a query of 10 000 rows and
// 170 columns opened, walked, one field (or 60) of every row edited and posted
// in one transaction, with and without a text filter. Budget: under 1 s
// together on one core, within 1.3x of plain sqlite3 doing the same reads and
// writes (BM_SurowySqlite), the filtered case within 1.2x of the unfiltered
// one, and the open list's rows under 25 MB (the counter "MB" of BM_Otworz).
#include "WspolneBench.h"

#include "MedianaBiegu.h"


#include <QCoreApplication>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <unistd.h>
#include <sqlite3.h>

namespace {

// The fields edited by the wide case: 40 amounts, 10 integers, 10 texts.
std::vector<Pole*> PolaEdycji(ZbiorDanych* q, int ile)
{
    std::vector<Pole*> pola;
    if (ile == 1)
        return {q->PoleONazwie(NazwaKolumny('F', 7))};
    for (int i = 0; i < 40; ++i)
        pola.push_back(q->PoleONazwie(NazwaKolumny('F', i)));
    for (int i = 0; i < 10; ++i)
        pola.push_back(q->PoleONazwie(NazwaKolumny('I', i)));
    for (int i = 0; i < 10; ++i)
        pola.push_back(q->PoleONazwie(NazwaKolumny('T', i)));
    return pola;
}

// The same reads and writes through sqlite3 alone: every column of every row
// read, then one UPDATE by key per row with the edited values bound, in one
// transaction. Argument 0: fields edited in every row (1 or 60). Argument 1:
// 1 when the UPDATE also requires the edited columns to hold what was read
// (plain "IS ?" comparisons), as the dataset's guard against lost updates does.
// porzadek: an ORDER BY term (or none) the rows are read in; warunek: a
// WHERE condition (or none). The rows visited.
int PodlogaZapisu(sqlite3* db, int ile, bool straz, const char* porzadek, const char* warunek)
{
    std::vector<QString> kolumny;
    if (ile == 1) {
        kolumny.push_back(NazwaKolumny('F', 7));
    } else {
        for (int i = 0; i < 40; ++i)
            kolumny.push_back(NazwaKolumny('F', i));
        for (int i = 0; i < 10; ++i)
            kolumny.push_back(NazwaKolumny('I', i));
        for (int i = 0; i < 10; ++i)
            kolumny.push_back(NazwaKolumny('T', i));
    }
    QString sql = QStringLiteral("UPDATE TBL_WYPLATY SET ");
    for (size_t k = 0; k < kolumny.size(); ++k)
        sql += (k ? QStringLiteral(", ") : QString()) + kolumny[k] + QStringLiteral(" = ?");
    sql += QStringLiteral(" WHERE IDWYPLATY = ?");
    if (straz)
        for (size_t k = 0; k < kolumny.size(); ++k)
            sql += QStringLiteral(" AND ") + kolumny[k] + QStringLiteral(" IS ?") + QString::number(kolumny.size() + 2 + k);
    const QByteArray sqlZapisu = sql.toUtf8();
    sqlite3_stmt* sel = nullptr;
    QByteArray zapytanie("SELECT * FROM TBL_WYPLATY");
    if (warunek)
        zapytanie += QByteArray(" WHERE ") + warunek;
    if (porzadek)
        zapytanie += QByteArray(" ORDER BY ") + porzadek;
    sqlite3_prepare_v2(db, zapytanie.constData(), -1, &sel, nullptr);
    const int n = sqlite3_column_count(sel);
    struct Wartosc {
        sqlite3_int64 id;
        std::vector<double> liczby;
        std::vector<sqlite3_int64> calkowite;
        std::vector<std::string> teksty;
    };
    std::vector<Wartosc> wiersze;
    wiersze.reserve(kWierszy);
    double suma = 0;
    while (sqlite3_step(sel) == SQLITE_ROW) {
        Wartosc w{sqlite3_column_int64(sel, 0), {}, {}, {}};
        for (int k = 1; k < n; ++k) {
            switch (sqlite3_column_type(sel, k)) {
            case SQLITE_FLOAT:
                suma += sqlite3_column_double(sel, k);
                break;
            case SQLITE_INTEGER:
                suma += static_cast<double>(sqlite3_column_int64(sel, k));
                break;
            default:
                suma += sqlite3_column_bytes(sel, k);
                benchmark::DoNotOptimize(sqlite3_column_text(sel, k));
            }
        }
        for (int k = 0; k < 40 && k < ile; ++k)
            w.liczby.push_back(sqlite3_column_double(sel, 1 + (ile == 1 ? 7 : k)));
        for (int k = 0; k < 10 && ile > 1; ++k)
            w.calkowite.push_back(sqlite3_column_int64(sel, 1 + kRealnych + k));
        for (int k = 0; k < 10 && ile > 1 && straz; ++k)
            w.teksty.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(sel, 1 + kRealnych + kCalkowitych + k)));
        wiersze.push_back(std::move(w));
    }
    sqlite3_finalize(sel);
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* upd = nullptr;
    sqlite3_prepare_v2(db, sqlZapisu.constData(), -1, &upd, nullptr);
    int licznik = 0;
    for (const Wartosc& w : wiersze) {
        int nr = 1;
        for (double d : w.liczby)
            sqlite3_bind_double(upd, nr++, d + 0.01);
        for (sqlite3_int64 c : w.calkowite)
            sqlite3_bind_int64(upd, nr++, c + 1);
        for (int k = 0; k < 10 && ile > 1; ++k) {
            const char* t = licznik & 1 ? "Tekst nieparzysty" : "Tekst parzysty";
            sqlite3_bind_text(upd, nr++, t, -1, SQLITE_STATIC);
        }
        sqlite3_bind_int64(upd, nr++, w.id);
        if (straz) {
            for (double d : w.liczby)
                sqlite3_bind_double(upd, nr++, d);
            for (sqlite3_int64 c : w.calkowite)
                sqlite3_bind_int64(upd, nr++, c);
            for (const std::string& t : w.teksty)
                sqlite3_bind_text(upd, nr++, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
        }
        sqlite3_step(upd);
        sqlite3_reset(upd);
        ++licznik;
    }
    sqlite3_finalize(upd);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    benchmark::DoNotOptimize(suma);
    return licznik;
}

// The floor alone, as the budget names it. Argument 0: fields edited in
// every row (1 or 60). Argument 1: 1 when the UPDATE also requires the edited
// columns to hold what was read (plain "IS ?" comparisons), as the dataset's
// guard against lost updates does.
void BM_SurowySqlite(benchmark::State& stan)
{
    sqlite3* db = WspolnaBaza().pol.Uchwyt();
    for (auto _ : stan)
        if (PodlogaZapisu(db, static_cast<int>(stan.range(0)), stan.range(1) != 0, nullptr, nullptr) != kWierszy)
            stan.SkipWithError("not every row was visited");
}

// Argument 0: 1 for the rows in the case-blind Polish order of a text column,
// as a payroll list shows its persons. Argument 1: fields edited in every row
// (1 or 60). Argument 2: 1 for a text filter that every row passes.
void BM_OtworzPrzejdzEdytujZapisz(benchmark::State& stan)
{
    BazaWyplat& b = WspolnaBaza();
    QObject wl;
    ZbiorDanych* q = Wyplaty(&wl, &b.pol);
    const std::vector<Pole*> pola = PolaEdycji(q, static_cast<int>(stan.range(1)));
    const QString indeks = stan.range(0) ? NazwaKolumny('T', 3) + QStringLiteral(" CIS") : QString();
    const TtekstSQL filtr = stan.range(2) ? TtekstSQL(NazwaKolumny('F', 0) + QStringLiteral(" >= 0 AND ")
                                                      + NazwaKolumny('T', 1) + QStringLiteral(" LIKE 'Tekst%'"))
                                          : TtekstSQL();
    // The floor of each round: the same rows read in the same order (the text
    // column under the same Polish collation) and passing the same condition,
    // the same fields written back in one transaction with the dataset's guard.
    const QByteArray porzadek = (NazwaKolumny('T', 3) + QStringLiteral(" COLLATE ZNAKIPL")).toUtf8();
    const QByteArray warunek = filtr.Tekst().trimmed().toUtf8();
    sqlite3* db = b.pol.Uchwyt();
    const QByteArray sumaSql = ("SELECT TOTAL(" + NazwaKolumny('F', 7) + ") FROM TBL_WYPLATY").toUtf8();
    const auto suma7 = [db, &sumaSql] {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sumaSql.constData(), -1, &st, nullptr);
        const double w = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_double(st, 0) : -1;
        sqlite3_finalize(st);
        return w;
    };
    TrundyBiegu rundy;
    for (auto _ : stan) {
        const double przed = suma7();
        double t0 = CzasWatkuMs();
        OtworzZapytanie(q, TtekstSQL(), indeks, false);
        if (stan.range(2)) {
            q->UstawFiltr(filtr);
            q->UstawFiltrowany(true);
        }
        RozpocznijTransakcjeQ(q);
        double suma = 0;
        int licznik = 0;
        for (q->Pierwszy(); !q->Eof(); q->Nastepny()) {
            q->Edytuj();
            for (Pole* p : pola) {
                if (p->Typ() == TtypPola::Float) {
                    suma += p->Liczba();
                    p->UstawLiczbe(p->Liczba() + 0.01);
                } else if (p->Typ() == TtypPola::Integer) {
                    p->UstawCalkowita(p->Calkowita() + 1);
                } else {
                    p->UstawTekst(licznik & 1 ? QStringLiteral("Tekst nieparzysty") : QStringLiteral("Tekst parzysty"));
                }
            }
            ++licznik;
        }
        q->Zatwierdz();
        ZatwierdzTransakcjeQ(q);
        if (licznik != kWierszy)
            stan.SkipWithError("not every row was visited");
        benchmark::DoNotOptimize(suma);
        q->Zamknij();
        rundy.praca.push_back(CzasWatkuMs() - t0);
        const double poSciezce = suma7();
        t0 = CzasWatkuMs();
        const int podloga = PodlogaZapisu(db, static_cast<int>(stan.range(1)), true,
                                          stan.range(0) ? porzadek.constData() : nullptr,
                                          warunek.isEmpty() ? nullptr : warunek.constData());
        rundy.podloga.push_back(CzasWatkuMs() - t0);
        // Each wrote 0,01 more into every row's column: the same growth (the
        // column's total read in floating point, so within a tenth of a grosz).
        const double wzrostSciezki = poSciezce - przed, wzrostPodlogi = suma7() - poSciezce;
        if (podloga != kWierszy || std::abs(wzrostSciezki - wzrostPodlogi) > 1e-3
            || std::abs(wzrostSciezki - 0.01 * kWierszy) > 1e-3) {
            std::fprintf(stderr, "Podłoga zapisu: %d wierszy, wzrost %.6f wobec %.6f\n", podloga, wzrostPodlogi,
                         wzrostSciezki);
            std::abort();
        }
    }
    rundy.Raportuj(stan);
    stan.counters["wierszy"] = kWierszy;
    const double sc = MedianaMs(rundy.praca), p = MedianaMs(rundy.podloga);
    std::printf("otwarcie, przejście, edycja i zapis (indeks %d, pól %d, filtr %d): %.1f ms, podłoga %.1f ms, "
                "krotność %.2f (%d wierszy, %zu rund)\n",
                static_cast<int>(stan.range(0)), static_cast<int>(stan.range(1)), static_cast<int>(stan.range(2)), sc,
                p, p > 0 ? sc / p : 0, kWierszy, rundy.praca.size());
}
BENCHMARK(BM_OtworzPrzejdzEdytujZapisz)
    ->ArgNames({"indeks", "pol", "filtr"})
    ->Args({0, 1, 0})
    ->Args({1, 1, 0})
    ->Args({0, 1, 1})
    ->Args({0, 60, 0})
    ->Args({0, 60, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

BENCHMARK(BM_SurowySqlite)
    ->ArgNames({"pol", "straz"})
    ->Args({1, 0})
    ->Args({60, 0})
    ->Args({1, 1})
    ->Args({60, 1})
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

double RezydentneMB()
{
    long strony = 0, rezydentne = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &strony, &rezydentne) != 2)
            rezydentne = 0;
        std::fclose(f);
    }
    return static_cast<double>(rezydentne) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The counter "MB": heap the open list holds (malloc's bytes in use, after
// minus before); "RSS_MB": the growth of the resident set at the first open.
void BM_Otworz(benchmark::State& stan)
{
    BazaWyplat& b = WspolnaBaza();
    QObject wl;
    ZbiorDanych* q = Wyplaty(&wl, &b.pol);
    double mb = 0, rss = -1;
    for (auto _ : stan) {
        malloc_trim(0);
        const double rssPrzed = RezydentneMB();
        const size_t przed = mallinfo2().uordblks;
        OtworzZapytanie(q, TtekstSQL(), QString(), true);
        mb = static_cast<double>(mallinfo2().uordblks - przed) / (1024.0 * 1024.0);
        if (rss < 0)
            rss = RezydentneMB() - rssPrzed;
        benchmark::DoNotOptimize(q->LiczbaRekordow());
        q->Zamknij();
    }
    stan.counters["MB"] = mb;
    stan.counters["RSS_MB"] = rss;
}
BENCHMARK(BM_Otworz)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return UruchomBenchmarki(argc, argv);
}
