// The payroll-list window on a 10 000-payment list, offscreen: opening it
// (budget 0.5 s), moving to another payment and typing into the rate until
// the pages show the new net pay (each well under 50 ms). Beside each figure
// its same-run floor in raw sqlite3.
#include "WspolneBench.h"

#include "database/ModulPlace.h"
#include "database/ModulSkladn.h"
#include "database/WierszWyplaty.h"
#include "domain/Uzytkownik.h"
#include "domain/WartosciFirmy.h"
#include "payroll_lists/LISforma.h"
#include "payroll_lists/StronyPlac.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <ctime>

namespace {

constexpr int kWyplat = 10'000;

struct Firma {
    FirmaZWzoru baza;
    int idListy = 0;
    QString nazwa = TnazwyList::UtworzNazwe(2025, 3, QStringLiteral("Płace"));
    Firma()
    {
        FirmaBench().Parametry() = DomyslneParametryPlac();
        FirmaBench().Wartosci() = TwartosciFirmy{};
        FirmaBench().Skladniki().Kompletne = true;
        Polaczenie* p = FirmaBench().Baza();
        p->RozpocznijTransakcje();
        idListy = DodajListeMarca2025(*p, nazwa);
        for (int i = 0; i < kWyplat; ++i) {
            TrekordPlac R;
            R.Czysc();
            R.Godnosc.IDosoby = DodajOsobe(*p, i);
            R.NazwaListy = nazwa;
            R.TypPlacy = tp_Pensja;
            R.WarPlacyStaw = 3000 + i % 5000;
            R.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
            R.WYLICZ_REKORD(UstawFmwAktual, FirmaBench().Parametry(), FirmaBench().Wartosci().JestPPK);
            DopiszWyplate(*p, idListy, R);
        }
        p->ZatwierdzTransakcje();
    }
};

Firma& F()
{
    static Firma f;
    return f;
}

TLISforma* Otworz()
{
    TmetkaMatki m;
    m.TypPlanszy = tpPlacowa;
    m.IDpozycji = F().idListy;
    m.Firma = &FirmaBench();
    m.PathFirma = FirmaBench().Plik();
    m.NazPlanszy = F().nazwa;
    auto* p = new TLISforma;
    if (!p->Kreuj(m)) {
        delete p;
        return nullptr;
    }
    p->START(QPoint(0, 0));
    QApplication::processEvents();
    return p;
}

void Zamknij(TLISforma* p)
{
    if (p->exDaneSet->JestEdycja())
        p->exDaneSet->Anuluj();
    p->ERR_KREOWANIA = true; // closes without asking
    delete p;
}

// The floor of a row change: one payment with its person's names read by raw sqlite3.
constexpr const char* kSqlWyplaty =
    "SELECT TBL_WYPLATY.*, TBL_KADRY.NAZWISKO, TBL_KADRY.IMIE, TBL_KADRY.CECHA FROM TBL_WYPLATY "
    "INNER JOIN TBL_KADRY ON TBL_WYPLATY.IDOSOBY = TBL_KADRY.IDOSOBY WHERE TBL_WYPLATY.IDWYPLATY = ?";

void CzytajWyplateSurowo(benchmark::State& stan, int n)
{
    const int id = 1 + n % kWyplat;
    if (CzytajSurowo(FirmaBench().Baza()->Uchwyt(), kSqlWyplaty, &id) != 1)
        stan.SkipWithError("niepełna podłoga");
}

// This thread's processor time in milliseconds: on a shared core the wall
// clock counts the other processes' turns too, processor time only our own.
double CzasWatku()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void BM_OtwarcieListy(benchmark::State& stan)
{
    F();
    TpodlogaBiegu b;
    double podlogaCpu = 0, pracaCpu = 0;
    for (auto _ : stan) {
        // The floor: the list's rows read by raw sqlite3, in the list's order
        // (the same statement, sorted by the engine as the dataset's is).
        b.Podloga(stan, [&] {
            const double start = CzasWatku();
            if (CzytajSurowo(FirmaBench().Baza()->Uchwyt(), kSqlWyplatListy, &F().idListy) != kWyplat)
                stan.SkipWithError("niepełna podłoga");
            podlogaCpu += CzasWatku() - start;
        });
        TLISforma* p = nullptr;
        b.Praca([&] {
            const double start = CzasWatku();
            p = Otworz();
            pracaCpu += CzasWatku() - start;
        });
        if (!p || p->exDaneSet->LiczbaRekordow() != kWyplat) {
            stan.SkipWithError("lista nieotwarta");
            return;
        }
        stan.PauseTiming();
        Zamknij(p);
        QApplication::processEvents();
        stan.ResumeTiming();
    }
    b.Raportuj(stan);
    if (podlogaCpu > 0)
        stan.counters["krotnosc_cpu"] = pracaCpu / podlogaCpu;
}
// Registered first, so it runs first: the open in a fresh process, nothing of the list in memory yet.
BENCHMARK(BM_OtwarcieListy)->Name("BM_PierwszeOtwarcieListy")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_OtwarcieListy)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_NastepnaWyplata(benchmark::State& stan)
{
    F();
    TLISforma* p = Otworz();
    if (!p) {
        stan.SkipWithError("lista nieotwarta");
        return;
    }
    p->exStronice->setCurrentIndex(p->Strony->IndeksStrony(TstronyPlac::stWyplata));
    ZbiorDanych* ds = p->exDaneSet;
    ds->Pierwszy();
    TpodlogaBiegu b;
    int n = 0;
    for (auto _ : stan) {
        b.Podloga(stan, [&] { CzytajWyplateSurowo(stan, ++n); });
        b.Praca([&] {
            ds->Nastepny();
            QApplication::processEvents();
        });
    }
    b.Raportuj(stan);
    if (p->Strony->PodstawaZUS->text().isEmpty())
        stan.SkipWithError("strony nieodświeżone");
    Zamknij(p);
}
BENCHMARK(BM_NastepnaWyplata)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

void BM_WpisanieStawki(benchmark::State& stan)
{
    F();
    TLISforma* p = Otworz();
    if (!p) {
        stan.SkipWithError("lista nieotwarta");
        return;
    }
    p->exStronice->setCurrentIndex(p->Strony->IndeksStrony(TstronyPlac::stOgolne));
    QLineEdit* stawka = p->Strony->Edycja(QStringLiteral("WarPlacyStaw"));
    QLineEdit* netto = p->Strony->Edycja(QStringLiteral("DoWyplaty"));
    p->activateWindow();
    stawka->setFocus();
    int i = 0;
    TpodlogaBiegu b;
    for (auto _ : stan) {
        // The floor: the payment read by raw sqlite3 and its net by plain arithmetic.
        b.Podloga(stan, [&] {
            CzytajWyplateSurowo(stan, 0);
            benchmark::DoNotOptimize(NettoPodlogi((i % 2) ? 4000 : 5000));
        });
        // One keystroke replaces the rate: 4 000 or 5 000 in turn.
        const QString przed = netto->text();
        stawka->setText(QStringLiteral("000"));
        stawka->setCursorPosition(0);
        const QString cyfra = (i++ % 2) ? QStringLiteral("4") : QStringLiteral("5");
        QKeyEvent k(QEvent::KeyPress, cyfra == QLatin1String("4") ? Qt::Key_4 : Qt::Key_5, Qt::NoModifier, cyfra);
        b.Praca([&] {
            QApplication::sendEvent(stawka, &k);
            QApplication::processEvents();
        });
        if (netto->text() == przed)
            stan.SkipWithError("netto nieprzeliczone");
    }
    b.Raportuj(stan);
    Zamknij(p);
}
BENCHMARK(BM_WpisanieStawki)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return UruchomBenchmarki(argc, argv);
}
