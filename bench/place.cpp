// A payroll list of 10 000 payments on a firm database made from the template:
// opened as the list board's dataset (join, person order, numbers, status),
// and recalculated row by row with every row stored in one transaction.
// Beside each figure its same-run floor in raw sqlite3.
#include "WspolneBench.h"

#include "database/ModulPlace.h"
#include "database/ModulSkladn.h"
#include "database/WierszWyplaty.h"
#include "domain/ParametryPlac.h"
#include "domain/WartosciFirmy.h"

#include <QCoreApplication>

namespace {

constexpr int kWyplat = 10'000;

struct Firma : FirmaZWzoru {
    int idListy = 0;
    std::vector<TwyplataPodlogi> plaskie; // the floor's rows, in the order of the payments' keys
    Firma()
    {
        FirmaBench().Parametry() = DomyslneParametryPlac();
        FirmaBench().Wartosci() = TwartosciFirmy{};
        FirmaBench().Skladniki().Kompletne = true;
        Polaczenie* p = FirmaBench().Baza();
        p->RozpocznijTransakcje();
        const QString nazwa = TnazwyList::UtworzNazwe(2025, 3, QStringLiteral("Płace"));
        idListy = DodajListeMarca2025(*p, nazwa);
        for (int i = 0; i < kWyplat; ++i) {
            TrekordPlac R;
            R.Czysc();
            R.Godnosc.IDosoby = DodajOsobe(*p, i);
            R.NazwaListy = nazwa;
            R.TypPlacy = tp_Pensja;
            R.WarPlacyStaw = 3000 + i % 5000;
            R.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
            plaskie.push_back(
                WyplataPodlogi(R, FirmaBench().Parametry(), FirmaBench().Wartosci().JestPPK, static_cast<long long>(i)));
            R.WYLICZ_REKORD(UstawFmwAktual, FirmaBench().Parametry(), FirmaBench().Wartosci().JestPPK);
            DopiszWyplate(*p, idListy, R);
        }
        p->ZatwierdzTransakcje();
    }
};

Firma& firma()
{
    static Firma f;
    return f;
}

void BM_OtworzListe(benchmark::State& stan)
{
    Firma& f = firma();
    TpodlogaBiegu b;
    for (auto _ : stan) {
        // The floor: the same rows read by raw sqlite3.
        b.Podloga(stan, [&] {
            if (CzytajSurowo(FirmaBench().Baza()->Uchwyt(), kSqlWyplatListy, &f.idListy) != kWyplat)
                stan.SkipWithError("niepełna podłoga");
        });
        b.Praca([&] {
            TModulPlace m{nullptr, TModPlacePrv::cel_Lista, FirmaBench().Baza(), &FirmaBench().Parametry(), &FirmaBench().Wartosci(),
                  &FirmaBench().Skladniki()};
            m.OtworzListePlac(f.idListy, true);
            if (m.IleRekordow() != kWyplat || m.FMPstatus.MscListy != 3)
                stan.SkipWithError("niepełna lista");
            // What the board shows first: a screen of rows with their numbers and names.
            for (int r = 0; r < 40; ++r)
                benchmark::DoNotOptimize(m.Place->WartoscWiersza(r, m.PlaceOpisOsoby));
        });
    }
    b.Raportuj(stan);
}
BENCHMARK(BM_OtworzListe)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

void BM_PrzeliczIZapiszListe(benchmark::State& stan)
{
    Firma& f = firma();
    TModulPlace m{nullptr, TModPlacePrv::cel_Lista, FirmaBench().Baza(), &FirmaBench().Parametry(), &FirmaBench().Wartosci(),
                  &FirmaBench().Skladniki()};
    TpodlogaBiegu b;
    std::vector<TwynikPodlogi> wyniki;
    for (auto _ : stan) {
        b.Podloga(stan, [&] { PrzeliczSurowo(f.idListy, f.plaskie, wyniki); });
        stan.PauseTiming();
        // Every payment differs from what its calculation gives, so every row is stored.
        FirmaBench().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_WYPLATY SET DoWyplaty = 0, ZalPodatku = 0"));
        m.OtworzListePlac(f.idListy, true);
        stan.ResumeTiming();
        b.Praca([&] {
            FirmaBench().Baza()->RozpocznijTransakcje();
            for (m.Place->Pierwszy(); !m.Place->Eof(); m.Place->Nastepny())
                m.PrzeliczWiersz();
            m.PlacePost_NiePytaj();
            FirmaBench().Baza()->ZatwierdzTransakcje();
        });
    }
    b.Raportuj(stan);
    if (FirmaBench().Baza()->Wartosc(TtekstSQL("SELECT COUNT(*) FROM TBL_WYPLATY WHERE DoWyplaty = 0")).toInt() != 0)
        stan.SkipWithError("wiersz niezapisany");
    SprawdzListeZPodloga(f.idListy, wyniki);
}
BENCHMARK(BM_PrzeliczIZapiszListe)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return UruchomBenchmarki(argc, argv);
}
