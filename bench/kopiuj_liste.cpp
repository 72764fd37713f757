// A copy of a payroll list of 10 000 payments with every column filled,
// through the catalogue module, in one transaction on a firm database made
// from the template.
#include "WspolneBench.h"

#include "database/ModulListy.h"
#include "domain/NazwyList.h"

#include <cstdio>

#include <QCoreApplication>

namespace {

// Payments on the source list, and the number each copy must hold when SprawdzKopie checks it.
constexpr int kWyplat = 10'000;

// Built once by BM_KopiujListe: a list, 100 persons, one payment written with literal values, then
// 9 999 more copied from it in SQL, all in one transaction.
struct Firma : FirmaZWzoru {
    int idListy = 0;

    Firma()
    {
        Polaczenie* p = FirmaBench().Baza();
        p->RozpocznijTransakcje();
        // RMlisty, RMzus and RMpit are 24291, which is 2024 * 12 + 3.
        p->Wykonaj(TtekstSQL("INSERT INTO TBL_LISTY (NrListy, RMlisty, RMzus, RMpit, NazwaListy, Tytul) "
                             "VALUES (1, 24291, 24291, 24291, 'L2024_03_Place', 'Place')"));
        // The key of the list just inserted; every round copies from this list.
        idListy = static_cast<int>(p->OstatniKlucz());
        for (int i = 0; i < 100; ++i)
            p->Wykonaj(TtekstSQL("INSERT INTO TBL_KADRY (NAZWISKO, IMIE) VALUES ('Nowak', ")
                       + TtekstSQL::Wartosc(QStringLiteral("Imię%1").arg(i)) + ")");
        // One payment with realistic texts and amounts, then copied within the list.
        p->Wykonaj(TtekstSQL("INSERT INTO TBL_WYPLATY (IDLISTY, IDOSOBY, TypPlacy, WarPlacyStaw, DniRobocze, "
                             "Wynagrodz, Komentarz, Skladnik1, Skladnik2, Skladnik3, SumaSKplus, Razem, "
                             "PodsEmeryt, WartEmerOs, WartEmerZa, UbOsobyERC, Brutto, Przychod, Dochod, "
                             "ZalPodatku, DoUrzedu, DoWyplaty, Absencja1) VALUES (")
                   + TtekstSQL::Wartosc(idListy)
                   + ", 1, 'P', 5000, 21, 5000, 'Komentarz ąę', 'PREM;W;250,50;;;;;;', 'DODF;W;100,00;;;;;;', "
                     "'POTR;W;50,00;;;;;;', 350.5, 5350.5, 5350.5, 522.21, 522.21, 733.42, 5350.5, 5350.5, "
                     "4367.08, 224.04, 224, 3998.19, 'L4 0103 0503 5')");
        // Each copy reads the payment with key 1 and takes person i % 100 + 1 (i = 250 gives 51)
        // and a rate raised by i, so the rows differ.
        for (int i = 1; i < kWyplat; ++i)
            p->Wykonaj(TtekstSQL("INSERT INTO TBL_WYPLATY (IDLISTY, IDOSOBY, TypPlacy, WarPlacyStaw, DniRobocze, "
                                 "Wynagrodz, Komentarz, Skladnik1, Skladnik2, Skladnik3, SumaSKplus, Razem, "
                                 "PodsEmeryt, WartEmerOs, WartEmerZa, UbOsobyERC, Brutto, Przychod, Dochod, "
                                 "ZalPodatku, DoUrzedu, DoWyplaty, Absencja1) SELECT IDLISTY, ")
                       + TtekstSQL::Wartosc(i % 100 + 1)
                       + ", TypPlacy, WarPlacyStaw + " + TtekstSQL::Wartosc(i)
                       + ", DniRobocze, Wynagrodz, Komentarz, Skladnik1, Skladnik2, Skladnik3, SumaSKplus, "
                         "Razem, PodsEmeryt, WartEmerOs, WartEmerZa, UbOsobyERC, Brutto, Przychod, Dochod, "
                         "ZalPodatku, DoUrzedu, DoWyplaty, Absencja1 FROM TBL_WYPLATY WHERE IDWYPLATY = 1");
        p->ZatwierdzTransakcje();
    }
};

// Steps a statement once and returns SQLITE_ROW or SQLITE_DONE; any other result prints the
// engine's message and ends the process, so the floor never goes on after a failed step.
int Krok(sqlite3* db, sqlite3_stmt* st)
{
    const int w = sqlite3_step(st);
    if (w != SQLITE_DONE && w != SQLITE_ROW) {
        std::fprintf(stderr, "Podłoga kopii: %s\n", sqlite3_errmsg(db));
        std::abort();
    }
    return w;
}

// The floor of a copy by raw sqlite3, in one transaction: the list's name
// looked up among the lists of its month, the list row inserted and its
// number set to its key (as a new list numbers itself), every column of every
// payment but the key copied under the new list in the order of the keys,
// then the month's lists read again; the new list's id.
int KopiujSurowo(sqlite3* db, int zListy, const QString& nazwa, int rm, const QString& tytul, const QString& kolumny,
                 const QString& zrodlo)
{
    const QByteArray n = nazwa.toUtf8(), t = tytul.toUtf8();
    sqlite3_stmt* szukaj = nullptr;
    // All lists of the month are read in name order and compared to the new name; a match ends the
    // process, so a name clash never reaches the insert.
    sqlite3_prepare_v2(db, "SELECT * FROM TBL_LISTY WHERE RMlisty = ? ORDER BY NazwaListy", -1, &szukaj, nullptr);
    sqlite3_bind_int(szukaj, 1, rm);
    int kolNazwy = -1;
    // SELECT * gives the columns in table order, so the name column is found by its name, letter
    // case ignored.
    for (int k = 0, ile = sqlite3_column_count(szukaj); k < ile; ++k)
        if (sqlite3_stricmp(sqlite3_column_name(szukaj, k), "NazwaListy") == 0)
            kolNazwy = k;
    while (Krok(db, szukaj) == SQLITE_ROW)
        if (reinterpret_cast<const char*>(sqlite3_column_text(szukaj, kolNazwy)) == n) {
            std::fprintf(stderr, "Podłoga kopii: lista %s już jest\n", n.constData());
            std::abort();
        }
    sqlite3_finalize(szukaj);
    // The lookup runs before the transaction; BEGIN IMMEDIATE takes the write lock at once for the
    // writes that follow.
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* lista = nullptr;
    // NrListy starts at 0 and is set to the row's key just after; all three months are bound to
    // rm.
    sqlite3_prepare_v2(db, "INSERT INTO TBL_LISTY (NrListy, RMlisty, RMzus, RMpit, NazwaListy, Tytul) VALUES (0, ?, ?, ?, ?, ?)",
                       -1, &lista, nullptr);
    for (int k = 1; k <= 3; ++k)
        sqlite3_bind_int(lista, k, rm);
    // SQLITE_STATIC holds because n and t outlive the statement, which is finalized before the
    // function returns.
    sqlite3_bind_text(lista, 4, n.constData(), static_cast<int>(n.size()), SQLITE_STATIC);
    sqlite3_bind_text(lista, 5, t.constData(), static_cast<int>(t.size()), SQLITE_STATIC);
    Krok(db, lista);
    sqlite3_finalize(lista);
    // Read right after the insert's step, before any other insert on this connection.
    const int id = static_cast<int>(sqlite3_last_insert_rowid(db));
    sqlite3_stmt* numer = nullptr;
    sqlite3_prepare_v2(db, "UPDATE TBL_LISTY SET NrListy = ?1 WHERE IDLISTY = ?1", -1, &numer, nullptr);
    sqlite3_bind_int(numer, 1, id);
    Krok(db, numer);
    sqlite3_finalize(numer);
    // ?1 stands in the select list for IDLISTY and ?2 picks the source list; ordering by IDWYPLATY
    // gives the new rows keys in the source's order, which SprawdzKopie relies on.
    const QByteArray sql = (QStringLiteral("INSERT INTO TBL_WYPLATY (") + kolumny + QStringLiteral(") SELECT ") + zrodlo
                            + QStringLiteral(" FROM TBL_WYPLATY WHERE IDLISTY = ?2 ORDER BY IDWYPLATY"))
                               .toUtf8();
    sqlite3_stmt* kopia = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &kopia, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "Podłoga kopii: %s\n", sqlite3_errmsg(db));
        std::abort();
    }
    sqlite3_bind_int(kopia, 1, id);
    sqlite3_bind_int(kopia, 2, zListy);
    Krok(db, kopia);
    sqlite3_finalize(kopia);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    // The month's lists are read again after the commit, outside the transaction.
    CzytajSurowo(db, "SELECT * FROM TBL_LISTY WHERE RMlisty = ? ORDER BY NazwaListy", &rm);
    return id;
}

// The two copies hold the same payments: every column but the key and the
// list's id equal, row by row in the order of the keys, or the benchmark stops.
void SprawdzKopie(sqlite3* db, int idSciezki, int idPodlogi)
{
    sqlite3_stmt* a = nullptr;
    sqlite3_stmt* b = nullptr;
    const char* sql = "SELECT * FROM TBL_WYPLATY WHERE IDLISTY = ? ORDER BY IDWYPLATY";
    sqlite3_prepare_v2(db, sql, -1, &a, nullptr);
    sqlite3_prepare_v2(db, sql, -1, &b, nullptr);
    sqlite3_bind_int(a, 1, idSciezki);
    sqlite3_bind_int(b, 1, idPodlogi);
    int wiersze = 0;
    for (;;) {
        // Both statements step together; a different result means one copy ran out of rows first.
        const int wa = sqlite3_step(a), wb = sqlite3_step(b);
        if (wa != wb) {
            std::fprintf(stderr, "Podłoga kopii: inna liczba wypłat (wiersz %d)\n", wiersze);
            std::abort();
        }
        if (wa != SQLITE_ROW)
            break;
        for (int k = 0, n = sqlite3_column_count(a); k < n; ++k) {
            const char* nazwa = sqlite3_column_name(a, k);
            // The key and the list id are skipped, since the two copies differ there in every row.
            if (sqlite3_stricmp(nazwa, "IDWYPLATY") == 0 || sqlite3_stricmp(nazwa, "IDLISTY") == 0)
                continue;
            const int ta = sqlite3_column_type(a, k), tb = sqlite3_column_type(b, k);
            // Each value is compared by type and by its bytes as sqlite3 returns them, so a number
            // stored as text and the same number stored as a real differ.
            const QByteArray va(reinterpret_cast<const char*>(sqlite3_column_blob(a, k)), sqlite3_column_bytes(a, k));
            const QByteArray vb(reinterpret_cast<const char*>(sqlite3_column_blob(b, k)), sqlite3_column_bytes(b, k));
            if (ta != tb || va != vb) {
                std::fprintf(stderr, "Podłoga kopii: wypłata %d, kolumna %s: program „%s”, podłoga „%s”\n", wiersze,
                             nazwa, va.constData(), vb.constData());
                std::abort();
            }
        }
        ++wiersze;
    }
    sqlite3_finalize(a);
    sqlite3_finalize(b);
    // Two equally short copies would pass the row check, so the count is checked against kWyplat
    // at the end.
    if (wiersze != kWyplat) {
        std::fprintf(stderr, "Podłoga kopii: %d wypłat zamiast %d\n", wiersze, kWyplat);
        std::abort();
    }
}

void UsunListe(int id)
{
    FirmaBench().Baza()->Wykonaj(TtekstSQL("DELETE FROM TBL_LISTY WHERE IDLISTY = ") + TtekstSQL::Wartosc(id));
}

// Rounds alternate: the program's copy, then the floor's; both checked
// against each other and deleted outside the timing, so each round copies
// into a database of the same size.
void BM_KopiujListe(benchmark::State& stan)
{
    // Built on the first run and kept, so the payments are written once.
    static Firma firma;
    sqlite3* db = FirmaBench().Baza()->Uchwyt();
    TModulListy m{nullptr, FirmaBench().Baza(), FirmaBench().Uzytkownik()};
    m.ListyRokuDoTabeli(2024, 4);
    TpozSpisuList zrodlo;
    // zrodlo is read from the source list's key; it is the list the program copies.
    m.CzytajParamListy(firma.idListy, zrodlo);
    m.ListyRokuDoTabeli(2024, 4);
    // The payments' columns as the table holds them, but the key.
    QString kolumny, wybor;
    {
        sqlite3_stmt* st = nullptr;
        // Prepared only to read the column names; LIMIT 0 and never stepped.
        sqlite3_prepare_v2(db, "SELECT * FROM TBL_WYPLATY LIMIT 0", -1, &st, nullptr);
        for (int k = 0, n = sqlite3_column_count(st); k < n; ++k) {
            const QString nazwa = QString::fromUtf8(sqlite3_column_name(st, k));
            if (nazwa.compare(QLatin1String("IDWYPLATY"), Qt::CaseInsensitive) == 0)
                continue;
            // For columns IDWYPLATY, IDLISTY, IDOSOBY this gives kolumny "IDLISTY, IDOSOBY" and
            // wybor "?1, IDOSOBY": the key left out and the list id taken from ?1.
            const QString sep = kolumny.isEmpty() ? QString() : QStringLiteral(", ");
            kolumny += sep + nazwa;
            wybor += sep + (nazwa.compare(QLatin1String("IDLISTY"), Qt::CaseInsensitive) == 0 ? QStringLiteral("?1") : nazwa);
        }
        sqlite3_finalize(st);
    }
    // Counts rounds across iterations so every title, and the list name made from it, is new; the
    // floor ends the process on a name already present.
    int nr = 0;
    TrundyNaprzemienne rundy;
    for (auto _ : stan) {
        for (int runda = 0; runda < 5; ++runda) {
            TpozSpisuList nowa;
            int idPodlogi = 0;
            // Titles differ between program and floor so both lists can exist in the month at
            // once.
            const QString tytul = QStringLiteral("Kopia%1").arg(++nr);
            const QString tytulPodlogi = QStringLiteral("Podloga%1").arg(nr);
            rundy.Mierz(
                1, [&] { m.KopiujListe(nullptr, zrodlo, tytul, false, nowa); },
                [&] {
                    // The name is built from year, month and title, then the month number and
                    // title are read back from it for the floor's parameters.
                    const QString nazwa = TnazwyList::UtworzNazwe(2024, 4, tytulPodlogi);
                    idPodlogi = KopiujSurowo(db, firma.idListy, nazwa, TnazwyList::WydajRM(nazwa),
                                             TnazwyList::WydajTyt(nazwa), kolumny, wybor);
                });
            // nowa.IDLISTY is the program's new list, filled by KopiujListe.
            SprawdzKopie(db, nowa.IDLISTY, idPodlogi);
            UsunListe(nowa.IDLISTY);
            UsunListe(idPodlogi);
        }
    }
    rundy.Raportuj(stan);
    stan.counters["wyplat"] = kWyplat;
    // kolumny is joined with ", ", so the column count is its commas plus one: 22 commas mean 23
    // columns.
    stan.counters["kolumn"] = static_cast<double>(kolumny.count(QLatin1Char(',')) + 1);
    // The printed counters are read by name after Raportuj has set them.
    std::printf("kopia listy: %.1f ms, podłoga %.1f ms, krotność %.2f (%d wypłat, %lld kolumn, %.0f rund)\n",
                stan.counters["sciezka_cpu_ms"].value, stan.counters["podloga_cpu_ms"].value,
                stan.counters["krotnosc_cpu"].value, kWyplat, static_cast<long long>(kolumny.count(QLatin1Char(',')) + 1),
                stan.counters["rundy"].value);
}
BENCHMARK(BM_KopiujListe)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return UruchomBenchmarki(argc, argv);
}
