// "Przelicz całą listę" on a 10 000-payment list from the open payroll-list
// window: every payment recalculated and stored in one transaction
// (budget: under 1 s on one core), beside its same-run floor in raw sqlite3.
// Before each run the stored net pay is spoilt, so every payment really writes.
#include "WspolneBench.h"

#include "database/ModulPlace.h"
#include "database/ModulSkladn.h"
#include "database/WierszWyplaty.h"
#include "domain/Uzytkownik.h"
#include "domain/WartosciFirmy.h"
#include "payroll_lists/AkcjeListy.h"
#include "payroll_lists/LISforma.h"
#include "shell/Centrala.h"

#include <QApplication>

namespace {

constexpr int kWyplat = 10'000;

struct Lista10000 : FirmaZWzoru {
    int idListy = 0;
    QString nazwa = TnazwyList::UtworzNazwe(2025, 3, QStringLiteral("Płace"));
    std::vector<TwyplataPodlogi> plaskie; // the floor's rows, in the order of the payments' keys
    Lista10000()
    {
        FirmaBench().Parametry() = DomyslneParametryPlac();
        FirmaBench().Wartosci() = TwartosciFirmy{};
        FirmaBench().Skladniki().Kompletne = true;
        Polaczenie& p = *FirmaBench().Baza();
        p.RozpocznijTransakcje();
        idListy = DodajListeMarca2025(p, nazwa);
        // Every tenth person a man past 60: the payer owes neither the
        // Labour Fund nor FGŚP for him.
        const QDate senior(1960, 2, 1);
        for (int i = 0; i < kWyplat; ++i) {
            TrekordPlac R = WyplataListyMarca(i, nazwa);
            R.Godnosc.IDosoby = DodajOsobe(p, i, i % 10 == 0 ? senior : QDate());
            if (i % 10 == 0)
                R.UrodzonyOsoby = DataZQDate(senior);
            plaskie.push_back(
                WyplataPodlogi(R, FirmaBench().Parametry(), FirmaBench().Wartosci().JestPPK, static_cast<long long>(i)));
            R.WYLICZ_REKORD(UstawFmwAktual, FirmaBench().Parametry(), FirmaBench().Wartosci().JestPPK);
            DopiszWyplate(p, idListy, R);
        }
        p.ZatwierdzTransakcje();
    }
};

void BM_PrzeliczCalaListe(benchmark::State& stan)
{
    static Lista10000 f;
    TmetkaMatki m;
    m.TypPlanszy = tpPlacowa;
    m.IDpozycji = f.idListy;
    m.NazTabeli = m.NazPlanszy = f.nazwa;
    m.Firma = &FirmaBench();
    m.PathFirma = FirmaBench().Plik();
    auto* p = new TLISforma;
    if (!p->Kreuj(m)) {
        stan.SkipWithError("plansza niekreowana");
        return;
    }
    p->START(QPoint(0, 0));
    TpodlogaBiegu b;
    std::vector<TwynikPodlogi> wyniki;
    for (auto _ : stan) {
        b.Podloga(stan, [&] { PrzeliczSurowo(f.idListy, f.plaskie, wyniki); });
        stan.PauseTiming();
        FirmaBench().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_WYPLATY SET DoWyplaty = 0"));
        p->OdswiezWidok();
        // The refreshed grid paints before the clerk's next click, not in the run.
        QCoreApplication::processEvents();
        stan.ResumeTiming();
        b.Praca([&] { PrzeliczCalaListe(*p, *p->MP); });
    }
    b.Raportuj(stan);
    stan.counters["wyplat"] = static_cast<double>(f.plaskie.size());
    if (FirmaBench().Baza()->Wartosc(TtekstSQL("SELECT COUNT(*) FROM TBL_WYPLATY WHERE DoWyplaty = 0")).toInt() != 0)
        stan.SkipWithError("wypłata nieprzeliczona");
    SprawdzListeZPodloga(f.idListy, wyniki);
    p->ERR_KREOWANIA = true; // closes without asking
    delete p;
}
BENCHMARK(BM_PrzeliczCalaListe)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return UruchomBenchmarki(argc, argv);
}
