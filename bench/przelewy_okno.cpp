// The transfers window on 10 000 transfers, offscreen: opening it (budget
// 0.5 s) with all its rows, its grid and its bound pages. Beside the figure
// its same-run floor: the same rows read by raw sqlite3.
#include "WspolneBench.h"

#include "database/dostep/Polaczenie.h"
#include "database/dostep/ZbiorDanych.h"
#include "domain/Uzytkownik.h"
#include "transfers/ModPrzelew.h"
#include "transfers/PrzelewCons.h"
#include "transfers/Przelewy.h"

#include <QApplication>

namespace {

constexpr int kPrzelewow = 10'000;

// Members are built before the body runs, so baza exists before the hook is installed and before
// the rows go into the bench firm's database.
struct Firma {
    FirmaZWzoru baza;
    // The list the hook hands out on a read and replaces on a write; it starts with one entry
    // under its section header.
    QStringList zleceniodawcy{"[Zleceniodawcy]", "Zlec0=Firma Bench;ul. Długa 5;60102010260000042270201111;;N;"};
    Firma()
    {
        // With pisz true the hook stores the list it is given, otherwise it copies the stored list
        // back into l; it captures this, so the Firma must stay alive for as long as the hook can
        // be called.
        HakZleceniodawcowPrzelewu = [this](Tfirma&, bool pisz, QStringList& l) {
            pisz ? void(zleceniodawcy = l) : void(l = zleceniodawcy);
        };
        Polaczenie* p = FirmaBench().Baza();
        // All kPrzelewow inserts share one transaction and are committed together.
        p->RozpocznijTransakcje();
        for (int i = 0; i < kPrzelewow; ++i) {
            // Dates cycle over 2000 days from 2020-01-01: i = 2005 gives day 5, that is
            // 2020-01-06; amounts run as 100 + (i % 9000) * 1.01, so i = 9001 gives 101.01.
            const QDate d = QDate(2020, 1, 1).addDays(i % 2000);
            p->Wykonaj(TtekstSQL("INSERT INTO TBL_PRZELEWY (ODB_NAZWA, ODB_ADRES, ODB_RACHUN, KWOTA, DATA, TYTULEM1, "
                                 "ZLC_NAZWA, ZLC_RACHUN) VALUES (")
                       + TtekstSQL::Wartosc(QStringLiteral("Odbiorca Żółć %1").arg(i)) + ", 'ul. Polna 12/3  31-000 Kraków', "
                       + "'61109010140000071219812874', " + TtekstSQL::Wartosc(100 + (i % 9000) * 1.01) + ", "
                       + TtekstSQL::Wartosc(d.toString(Qt::ISODate)) + ", 'Faktura nr " + QString::number(i)
                       + "', 'Firma Bench', '60102010260000042270201111')");
        }
        p->ZatwierdzTransakcje();
    }
};

Firma& F()
{
    // The function-local static builds the data on the first call only, and every iteration then
    // reuses it.
    static Firma f;
    return f;
}

void BM_OtwarcieOknaPrzelewow(benchmark::State& stan)
{
    // Called before the loop so the one-off setup is never inside a measured round.
    F();
    TpodlogaBiegu b;
    const char* const sql = "SELECT * FROM TBL_PRZELEWY ORDER BY DATA";
    for (auto _ : stan) {
        b.Podloga(stan, [&] {
            // The floor reads the same ordered rows straight from the sqlite handle; any count
            // other than kPrzelewow marks the run as an error.
            if (CzytajSurowo(FirmaBench().Baza()->Uchwyt(), sql) != kPrzelewow)
                stan.SkipWithError("niepełna podłoga");
        });
        T_FormaPrzelewy* o = nullptr;
        b.Praca([&] {
            // The timed work is the opening plus one processEvents pass, so work the window queues
            // while opening is counted as well.
            o = StartPrzelewy({0, 0}, QString(), FirmaBench(), false, FirmaBench().Uzytkownik());
            QApplication::processEvents();
        });
        // The window counts only if its transfers dataset holds every inserted row.
        if (!o || o->Modulik->DSPrzelewy->LiczbaRekordow() != kPrzelewow) {
            stan.SkipWithError("okno nieotwarte");
            return;
        }
        // Closing happens with the timer paused, and the events after delete let the teardown
        // finish before the next opening is measured.
        stan.PauseTiming();
        o->ZamknijNiePytaj = true;
        delete o;
        QApplication::processEvents();
        stan.ResumeTiming();
    }
    b.Raportuj(stan);
}
BENCHMARK(BM_OtwarcieOknaPrzelewow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    // The platform variable has to be set before QApplication is constructed, or it has no effect.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return UruchomBenchmarki(argc, argv);
}
