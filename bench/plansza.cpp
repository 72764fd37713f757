// One field written for every payment of a 10 000-payment list through the
// record-board base: each row is edited, recalculated by the payments module
// and stored, the whole walk in one transaction (budget: under 2 s), beside
// its floor in raw sqlite3 and plain arithmetic.
#include "MedianaBiegu.h"
#include "WspolneBench.h"

#include "database/ModulPlace.h"
#include "database/ModulSkladn.h"
#include "database/PlikiProgramu.h"
#include "database/WierszWyplaty.h"
#include "database/ZbiorPol.h"
#include "domain/ParametryPlac.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/System.h"
#include "framework/ui/MojeGrid.h"
#include "shell/MatkaPlansz.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <array>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kWyplat = 10'000;

// The constructor builds a firm from the template inside a temporary directory that lives as long
// as this object. It then stores one list with 10 000 persons and payments in a single
// transaction.
struct Firma {
    QTemporaryDir katalog;
    int idListy = 0;
    std::vector<TwyplataPodlogi> plaskie; // the floor's rows, in the order of the payments' keys
    Firma()
    {
        TsciezkiProgramu& sciezki = FirmaBench().Instalacja().Sciezki();
        // The paths must be set before the settings file, the technical database and the template
        // copy, which all use them.
        sciezki = UstalSciezkiProgramu(katalog.path() + QLatin1Char('/'));
        UzyjPlikuUstawien(sciezki); // the settings' file, as the start sets it
        OtworzBazeTechnWProgramie(sciezki, FirmaBench().Instalacja().BazaTechniczna());
        KopiujWzorDoFirmy(sciezki, QStringLiteral("Bench"));
        FirmaBench().Otworz(QStringLiteral("Bench"));
        FirmaBench().Parametry() = DomyslneParametryPlac();
        FirmaBench().Wartosci() = TwartosciFirmy{};
        FirmaBench().Skladniki().Kompletne = true;
        Polaczenie* p = FirmaBench().Baza();
        p->RozpocznijTransakcje();
        const QString nazwa = TnazwyList::UtworzNazwe(2025, 3, QStringLiteral("Płace"));
        // The three month columns all receive the same year times twelve plus month value that the
        // list's name was built from.
        p->Wykonaj(TtekstSQL("INSERT INTO TBL_LISTY (NrListy, RMlisty, RMzus, RMpit, NazwaListy, Tytul) VALUES (1, ")
                   + TtekstSQL::Wartosc(2025 * 12 + 3) + "," + TtekstSQL::Wartosc(2025 * 12 + 3) + ","
                   + TtekstSQL::Wartosc(2025 * 12 + 3) + "," + TtekstSQL::Wartosc(nazwa) + ", 'Płace')");
        // The list's key is read right after its insert, before any other row is added.
        idListy = static_cast<int>(p->OstatniKlucz());
        for (int i = 0; i < kWyplat; ++i) {
            // Surnames repeat every 997 persons and first names every 311, so many persons share
            // names and differ only by number.
            p->Wykonaj(TtekstSQL("INSERT INTO TBL_KADRY (NROSOBY, NAZWISKO, IMIE) VALUES (") + TtekstSQL::Wartosc(i + 1)
                       + "," + TtekstSQL::Wartosc(QStringLiteral("Nowak%1").arg(i % 997)) + ","
                       + TtekstSQL::Wartosc(QStringLiteral("Imię%1").arg(i % 311)) + ")");
            TrekordPlac R = WyplataListyMarca(i, nazwa);
            // The key read here is still the staff row's, because the payment is inserted only
            // further down.
            R.Godnosc.IDosoby = static_cast<int>(p->OstatniKlucz());
            // The floor's row is built from the record before WYLICZ_REKORD, so the floor starts
            // from the same uncalculated input.
            plaskie.push_back(
                WyplataPodlogi(R, FirmaBench().Parametry(), FirmaBench().Wartosci().JestPPK, static_cast<long long>(i)));
            R.WYLICZ_REKORD(UstawFmwAktual, FirmaBench().Parametry(), FirmaBench().Wartosci().JestPPK);
            DopiszWyplate(*p, idListy, R);
        }
        p->ZatwierdzTransakcje();
    }
};

class PlanszaListy : public T_matkaPlansz {
public:
    int idListy = 0;
    TModulPlace* M = nullptr;
    // The base class expects these members filled in: the module, its dataset, the grid bound to
    // that dataset, and the controls. Each is created with the board as parent, except the grid,
    // which the tab widget takes over.
    void PodlaczDane() override
    {
        M = new TModulPlace(this, TModPlacePrv::cel_Lista, BazaFirmy(), &Firma().Parametry(), &Firma().Wartosci(), &Firma().Skladniki());
        exModulik = std::make_unique<TmodulPlanszyPlace>(*M, M->OpisyPol);
        exDaneSet = M->Place;
        exPanTytuly = new QLabel(this);
        exCboSzukaj = new QComboBox(this);
        exStronice = new QTabWidget(this);
        exSiatka = new TmojeGrid;
        exStronice->addTab(exSiatka, QStringLiteral("Lista"));
        exSiatka->UstawZrodlo(M->Place);
        exButtPrior = new QToolButton(this);
        exButtNext = new QToolButton(this);
        exPopPDF = new QMenu(this);
        setCentralWidget(exStronice);
    }
    // idListy must be set before START, since opening reads it.
    void OtworzDane() override { M->OtworzListePlac(idListy, true); }
};

// The rate and amounts stored for the list's payments, in the order of their keys.
std::vector<std::array<double, 11>> KwotyListy(int idListy)
{
    // Rows are ordered by IDWYPLATY, so the n-th row of the program's read matches the n-th row of
    // the floor's read.
    sqlite3* db = FirmaBench().Baza()->Uchwyt();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT WarPlacyStaw, Wynagrodz, Brutto, UbOsobyERC, UbezpFirmy, WartoscKCh, Przychod, "
                       "ZalPodatku, DoUrzedu, DoWyplaty, Fsss FROM TBL_WYPLATY WHERE IDLISTY = ? ORDER BY IDWYPLATY",
                       -1, &st, nullptr);
    sqlite3_bind_int(st, 1, idListy);
    std::vector<std::array<double, 11>> kwoty;
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::array<double, 11> k{};
        for (int i = 0; i < 11; ++i)
            k[static_cast<size_t>(i)] = sqlite3_column_double(st, i);
        kwoty.push_back(k);
    }
    sqlite3_finalize(st);
    return kwoty;
}

// What the board stored equals, to the grosz, what the floor stored.
void SprawdzKwotyZPodloga(const std::vector<std::array<double, 11>>& sciezka, const std::vector<std::array<double, 11>>& podloga)
{
    // Both reads must hold exactly kWyplat rows, otherwise the run stops.
    if (sciezka.size() != podloga.size() || sciezka.size() != static_cast<size_t>(kWyplat))
        PrzerwijPodloge("inna liczba wypłat niż w podłodze", static_cast<long long>(sciezka.size()));
    // Amounts are compared in whole grosze after rounding. For example, 12.344 and 12.3449 both
    // give 1234 and count as equal.
    for (size_t nr = 0; nr < sciezka.size(); ++nr)
        for (size_t k = 0; k < 11; ++k)
            if (std::llround(sciezka[nr][k] * 100) != std::llround(podloga[nr][k] * 100)) {
                std::fprintf(stderr, "Podłoga planszy: wypłata %zu, kolumna %zu: program %.2f, podłoga %.2f\n", nr, k,
                             sciezka[nr][k], podloga[nr][k]);
                std::abort();
            }
}

// Rounds alternate: the board writes a new rate to every payment, then the
// floor writes the same rate; what each stored is checked equal.
void BM_PoleKazdemuNaLiscie(benchmark::State& stan)
{
    // The firm is built once, on the first call, and reused.
    static Firma f;
    auto* p = new PlanszaListy;
    p->idListy = f.idListy;
    TmetkaMatki m;
    m.TypPlanszy = tpPlacowa;
    m.Firma = &FirmaBench();
    m.NazPlanszy = QStringLiteral("Płace");
    if (!p->Kreuj(m)) {
        stan.SkipWithError("plansza niekreowana");
        return;
    }
    p->START(QPoint(0, 0));
    ZbiorDanych* ds = p->exDaneSet;
    TzbiorPolDS pola(*ds);
    double kwota = 4000;
    TrundyBiegu rundy;
    std::vector<TwynikPodlogi> wyniki;
    for (auto _ : stan) {
        for (int runda = 0; runda < 5; ++runda) {
            TXpole X;
            X.Pole = TpoleZbioru{&pola, ds->PoleONazwie(QStringLiteral("WarPlacyStaw"))->Indeks()};
            X.WarPol = kwota;
            // Thread CPU time is used, so the work of other threads is not counted.
            double t0 = CzasWatkuMs();
            const int ile = p->UstawPoleWszystkim(X);
            rundy.praca.push_back(CzasWatkuMs() - t0);
            // The program's amounts are read before the floor runs, because the floor overwrites
            // the same rows.
            const std::vector<std::array<double, 11>> programu = KwotyListy(f.idListy);
            t0 = CzasWatkuMs();
            // The floor writes the same rate, kwota, to every payment and stores its results.
            PrzeliczSurowo(f.idListy, f.plaskie, wyniki, &kwota);
            rundy.podloga.push_back(CzasWatkuMs() - t0);
            if (ile != kWyplat)
                PrzerwijPodloge("nie każdy wiersz zapisany przez planszę", ile);
            // The snapshot of what the board stored is compared with what the floor then stored
            // for the same rate.
            SprawdzKwotyZPodloga(programu, KwotyListy(f.idListy));
            // The board reads the rows the floor wrote before its next round.
            p->exDaneSet->Odswiez();
            // The rate grows by 100 each round, from 4000 to 4400 over five rounds, so each round
            // changes every payment.
            kwota += 100;
        }
    }
    rundy.Raportuj(stan);
    stan.counters["wyplat"] = kWyplat;
    std::printf("pole każdemu: %.1f ms, podłoga %.1f ms, krotność %.2f (%d wypłat, 11 kwot, %.0f rund)\n",
                stan.counters["praca_cpu_ms"].value, stan.counters["podloga_cpu_ms"].value,
                stan.counters["krotnosc_cpu"].value, kWyplat, stan.counters["rund"].value);
    p->ERR_KREOWANIA = true; // closes without asking
    delete p;
}
BENCHMARK(BM_PoleKazdemuNaLiscie)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform lets the board and its widgets be created without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
