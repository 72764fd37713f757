// One field written for every payment of a 10 000-payment list through the
// record-board base: each row is edited, recalculated by the payments module
// and stored, the whole walk in one transaction (budget: under 2 s).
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
#include <benchmark/benchmark.h>

namespace {

constexpr int kWyplat = 10'000;

struct Firma {
    QTemporaryDir katalog;
    int idListy = 0;
    Firma()
    {
        FolderProgramu = katalog.path() + QLatin1Char('/');
        UstalSciezkiProgramu();
        OtworzBazeTechnWProgramie();
        KopiujWzorDoFirmy(QStringLiteral("Bench"));
        FirmaBench().Otworz(QStringLiteral("Bench"));
        FirmaBench().Parametry() = DomyslneParametryPlac();
        FirmaBench().Wartosci() = TwartosciFirmy{};
        FirmaBench().Skladniki().Kompletne = true;
        Polaczenie* p = FirmaBench().Baza();
        p->RozpocznijTransakcje();
        const QString nazwa = TnazwyList::UtworzNazwe(2025, 3, QStringLiteral("Płace"));
        p->Wykonaj(TtekstSQL("INSERT INTO TBL_LISTY (NrListy, RMlisty, RMzus, RMpit, NazwaListy, Tytul) VALUES (1, ")
                   + TtekstSQL::Wartosc(2025 * 12 + 3) + "," + TtekstSQL::Wartosc(2025 * 12 + 3) + ","
                   + TtekstSQL::Wartosc(2025 * 12 + 3) + "," + TtekstSQL::Wartosc(nazwa) + ", 'Płace')");
        idListy = static_cast<int>(p->OstatniKlucz());
        for (int i = 0; i < kWyplat; ++i) {
            p->Wykonaj(TtekstSQL("INSERT INTO TBL_KADRY (NROSOBY, NAZWISKO, IMIE) VALUES (") + TtekstSQL::Wartosc(i + 1)
                       + "," + TtekstSQL::Wartosc(QStringLiteral("Nowak%1").arg(i % 997)) + ","
                       + TtekstSQL::Wartosc(QStringLiteral("Imię%1").arg(i % 311)) + ")");
            TrekordPlac R;
            R.Czysc();
            R.Godnosc.IDosoby = static_cast<int>(p->OstatniKlucz());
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

class PlanszaListy : public T_matkaPlansz {
public:
    int idListy = 0;
    TModulPlace* M = nullptr;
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
    void OtworzDane() override { M->OtworzListePlac(idListy, true); }
};

void BM_PoleKazdemuNaLiscie(benchmark::State& stan)
{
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
    for (auto _ : stan) {
        TXpole X;
        X.Pole = TpoleZbioru{&pola, ds->PoleONazwie(QStringLiteral("WarPlacyStaw"))->Indeks()};
        X.WarPol = kwota;
        if (p->UstawPoleWszystkim(X) != kWyplat)
            stan.SkipWithError("nie każdy wiersz zapisany");
        kwota += 100;
    }
    if (FirmaBench().Baza()->Wartosc(TtekstSQL("SELECT COUNT(*) FROM TBL_WYPLATY WHERE WarPlacyStaw <> ")
                                 + TtekstSQL::Wartosc(kwota - 100))
            .toInt() != 0)
        stan.SkipWithError("wiersz niezapisany");
    p->ERR_KREOWANIA = true; // closes without asking
    delete p;
}
BENCHMARK(BM_PoleKazdemuNaLiscie)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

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
