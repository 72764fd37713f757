// The access layer under a payroll list's load: a query of 10 000 rows and
// 170 columns opened, walked, one field of every row edited and posted in one
// transaction. Budget: under 1 s together on one core.
#include "database/OpisPolaczenia.h"
#include "database/UslugiZbiorow.h"
#include "database/Zapytania.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kWierszy = 10'000;
constexpr int kRealnych = 120, kCalkowitych = 20, kTekstowych = 25, kDat = 4; // + key = 170 columns

QString NazwaKolumny(char rodzaj, int i) { return QStringLiteral("%1%2").arg(QLatin1Char(rodzaj)).arg(i, 3, 10, QLatin1Char('0')); }

struct Baza {
    QTemporaryDir katalog;
    Polaczenie pol;

    Baza()
    {
        TopisPolaczenia opis;
        opis.Rodzaj = BazySQLite;
        opis.PlikBD = katalog.filePath(QStringLiteral("bench.sqlite"));
        opis.KREUJ = true;
        TparamPolaczenia par;
        par.KonfigurujConn(opis, &pol);
        pol.Polacz();
        opis.KREUJ = false;
        par.KonfigurujConn(opis, &pol);
        QString ddl = QStringLiteral("CREATE TABLE TBL_WYPLATY (IDWYPLATY INTEGER PRIMARY KEY");
        QString kolumny, znaki;
        auto dodaj = [&](char r, int n, const char* typ) {
            for (int i = 0; i < n; ++i) {
                ddl += QStringLiteral(", ") + NazwaKolumny(r, i) + QLatin1Char(' ') + QLatin1String(typ);
                kolumny += (kolumny.isEmpty() ? QString() : QStringLiteral(", ")) + NazwaKolumny(r, i);
                znaki += znaki.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
            }
        };
        dodaj('F', kRealnych, "REAL");
        dodaj('I', kCalkowitych, "INTEGER");
        dodaj('T', kTekstowych, "VARCHAR(40)");
        dodaj('D', kDat, "DATE");
        pol.Wykonaj(ddl + QLatin1Char(')'));
        pol.RozpocznijTransakcje();
        Wyrazenie w;
        w.PrzygotujWewnetrzne(&pol, QStringLiteral("INSERT INTO TBL_WYPLATY (") + kolumny + QStringLiteral(") VALUES (")
                                        + znaki + QLatin1Char(')'));
        for (int r = 0; r < kWierszy; ++r) {
            w.Resetuj();
            int n = 1;
            for (int i = 0; i < kRealnych; ++i)
                w.Wiaz(n++, QVariant(r * 1.25 + i / 100.0));
            for (int i = 0; i < kCalkowitych; ++i)
                w.Wiaz(n++, QVariant(r + i));
            for (int i = 0; i < kTekstowych; ++i)
                w.Wiaz(n++, QVariant(QStringLiteral("Tekst kolumny %1 wiersza %2").arg(i).arg(r)));
            for (int i = 0; i < kDat; ++i)
                w.Wiaz(n++, QVariant(QDate(2024, 1 + i, 1 + r % 28)));
            w.Krok();
        }
        w.Zwolnij();
        pol.ZatwierdzTransakcje();
    }
};

Baza& WspolnaBaza()
{
    static Baza b;
    return b;
}

// The fields are declared in code, as the payments module does.
ZbiorDanych* Wyplaty(QObject* wl, Polaczenie* pol)
{
    ZbiorDanych* q = KreujZapytanie(wl, QStringLiteral("Place"), pol, QStringLiteral("SELECT * FROM TBL_WYPLATY"), nullptr);
    TgeneratorPol g;
    g.PrzypiszDS(q);
    g.Autoi(0, QStringLiteral("IDWYPLATY"), QString(), false);
    for (int i = 0; i < kRealnych; ++i)
        g.FZlot(0, NazwaKolumny('F', i), QString(), 0, 0, 0, false);
    for (int i = 0; i < kCalkowitych; ++i)
        g.Integ(0, NazwaKolumny('I', i), QString(), false);
    for (int i = 0; i < kTekstowych; ++i)
        g.Wides(0, NazwaKolumny('T', i), QString(), 40, false, QString(), false);
    for (int i = 0; i < kDat; ++i)
        g.Ddata(0, NazwaKolumny('D', i), QString(), QString(), true, false);
    return q;
}

// Argument 1: the rows in the case-blind Polish order of a text column, as a
// payroll list shows its persons.
void BM_OtworzPrzejdzEdytujZapisz(benchmark::State& stan)
{
    Baza& b = WspolnaBaza();
    QObject wl;
    ZbiorDanych* q = Wyplaty(&wl, &b.pol);
    Pole* kwota = q->PoleONazwie(NazwaKolumny('F', 7));
    const QString indeks = stan.range(0) ? NazwaKolumny('T', 3) + QStringLiteral(" CIS") : QString();
    for (auto _ : stan) {
        OtworzZapytanie(q, TtekstSQL(), indeks, false);
        RozpocznijTransakcjeQ(q);
        double suma = 0;
        for (q->Pierwszy(); !q->Eof(); q->Nastepny()) {
            suma += kwota->Liczba();
            q->Edytuj();
            kwota->UstawLiczbe(kwota->Liczba() + 0.01);
        }
        q->Zatwierdz();
        ZatwierdzTransakcjeQ(q);
        benchmark::DoNotOptimize(suma);
        q->Zamknij();
    }
    stan.counters["wierszy"] = kWierszy;
}
BENCHMARK(BM_OtworzPrzejdzEdytujZapisz)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

void BM_Otworz(benchmark::State& stan)
{
    Baza& b = WspolnaBaza();
    QObject wl;
    ZbiorDanych* q = Wyplaty(&wl, &b.pol);
    for (auto _ : stan) {
        OtworzZapytanie(q, TtekstSQL(), QString(), true);
        benchmark::DoNotOptimize(q->LiczbaRekordow());
        q->Zamknij();
    }
}
BENCHMARK(BM_Otworz)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
