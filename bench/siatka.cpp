// The data-aware grid over a payroll list's dataset: 10 000 rows and 170
// columns opened and shown, then scrolled to the last row. Budget: the grid
// adds well under 100 ms to opening the dataset (BM_Zbior against BM_ZbiorISiatka).
#include "database/OpisPolaczenia.h"
#include "database/UslugiZbiorow.h"
#include "database/Zapytania.h"
#include "framework/ui/MojeGrid.h"

#include <QApplication>
#include <QScrollBar>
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

void BM_Zbior(benchmark::State& stan)
{
    Baza& b = WspolnaBaza();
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
    Baza& b = WspolnaBaza();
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
