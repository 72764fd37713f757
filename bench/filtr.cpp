// The record filter of a payroll-list board over 10 000 payments of 10 000
// persons: one HR condition (the person's row found by key in the HR view)
// and one component condition (the payment's components read for every row
// the HR condition lets through), applied record by record to the whole list.
#include "WspolneBench.h"

#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "database/WierszWyplaty.h"
#include "domain/ParametryPlac.h"
#include "domain/WartosciFirmy.h"
#include "shell/FiltrPlanszy.h"

#include <QCoreApplication>

namespace {

constexpr int kWyplat = 10'000;

TopisSkladnika Premia()
{
    TopisSkladnika p;
    p.SKsymbol = QStringLiteral("PREM");
    p.SKnazwa = QStringLiteral("Premia");
    p.SKmetoda = me_KwotaKlw;
    return p;
}

struct Firma : FirmaZWzoru {
    int idListy = 0;
    Firma()
    {
        FirmaBench().Parametry() = DomyslneParametryPlac();
        FirmaBench().Wartosci() = TwartosciFirmy{};
        FirmaBench().Skladniki().Opisy = {Premia()};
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
            R.NformatWyp = FormatWypDrugi;
            TskladnikPlacy s;
            s.SKopis = Premia();
            s.SKzloty = 50 + i % 200;
            R.ZapiszSkladnik(1, s);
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

void BM_FiltrujListeKadramiISkladnikiem(benchmark::State& stan)
{
    Firma& f = firma();
    TModulKadry mk{nullptr, TModKadryPrv::tkCreate, FirmaBench().Baza(), FirmaBench().Uzytkownik()};
    mk.ParametryOtwarciaKadr(3);
    mk.OtworzKadry(false);
    TModulPlace mp{nullptr, TModPlacePrv::cel_Lista, FirmaBench().Baza(), &FirmaBench().Parametry(), &FirmaBench().Wartosci(),
                   &FirmaBench().Skladniki()};
    mp.OtworzListePlac(f.idListy, false);
    TfiltrPK filtr;
    filtr.InicjujFiltr(&mk, &mp, 30);
    filtr.DopiszWarunek(false, rwar_Kadry, QStringLiteral("NAZWISKO"), QString(), fo_Mniejsze, QStringLiteral("M"),
                        QString());
    filtr.DopiszWarunek(false, rwar_Skladn, QStringLiteral("PREM"), QString(), fo_Wieksze, QStringLiteral("100"),
                        QString());
    int ile = 0;
    for (auto _ : stan) {
        filtr.ZalaczFiltrowanie();
        ile = mp.IleRekordow();
        stan.PauseTiming();
        filtr.WylaczFiltrowanie();
        stan.ResumeTiming();
    }
    // Kowalska, Łukasik and Dąbrowska (half the persons) with a bonus above 100.
    if (ile <= 0 || ile >= kWyplat)
        stan.SkipWithError("filtr nie wybrał części listy");
    stan.counters["wybrane"] = ile;
}
BENCHMARK(BM_FiltrujListeKadramiISkladnikiem)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return UruchomBenchmarki(argc, argv);
}
