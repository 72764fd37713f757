// The walks that reports and statutory files stand on: the global sum over a
// list of 10 000 payments, each read with its person's HR record, and a
// package of register stacks for 1 000 persons, on a firm database made from
// the template.
#include "WspolneBench.h"

#include "../tests/database/ZrodloWyplatTestowe.h"

#include "database/FunkcjePlacowe.h"
#include "database/ModulCzas.h"
#include "database/ModulKadry.h"
#include "database/OpisyWyplat.h"
#include "database/WierszWyplaty.h"
#include "domain/NazwyList.h"
#include "domain/ParametryPlac.h"
#include "framework/core/Daty.h"
#include "framework/core/Zaokraglanie.h"

#include <QCoreApplication>

namespace {

constexpr int kOsob = 10'000;
constexpr int kOsobCzasu = 1'000;
constexpr int kNotNaOsobe = 6;

struct Firma : FirmaZWzoru {
    int idListy = 0;
    double netto = 0;
    std::vector<Tgodnosc> osoby;

    Firma()
    {
        FirmaBench().Parametry() = DomyslneParametryPlac();
        Polaczenie* p = FirmaBench().Baza();
        p->RozpocznijTransakcje();
        for (int i = 0; i < kOsob; ++i) {
            p->Wykonaj(TtekstSQL("INSERT INTO TBL_KADRY (NROSOBY, NAZWISKO, IMIE, Zatrudniony, Etat) VALUES (")
                       + TtekstSQL::Wartosc(i + 1)
                       + "," + TtekstSQL::Wartosc(NazwiskoOsoby(i))
                       + "," + TtekstSQL::Wartosc(ImieOsoby(i)) + ", '2015-03-15', '001001')");
            Tgodnosc g;
            g.IDosoby = static_cast<int>(p->OstatniKlucz());
            osoby.push_back(g);
        }
        const QString nazwa = TnazwyList::UtworzNazwe(2025, 3, QStringLiteral("Płace"));
        idListy = DodajListeMarca2025(*p, nazwa);
        TrekordPlac r;
        r.Czysc();
        r.NazwaListy = nazwa;
        r.TypPlacy = tp_Pensja;
        r.WarPlacyStaw = 5000;
        r.WstawSchematPlacy13(TschematPlacowy{}, 1.67);
        r.WYLICZ_REKORD(UstawFmwAktual, FirmaBench().Parametry(), FirmaBench().Wartosci().JestPPK);
        netto = r.DoWyplaty;
        for (const Tgodnosc& g : osoby) {
            r.Godnosc.IDosoby = g.IDosoby;
            DopiszWyplate(*p, idListy, r);
        }
        // Register entries of the first persons, spread over the year.
        for (int i = 0; i < kOsobCzasu; ++i)
            for (int n = 0; n < kNotNaOsobe; ++n) {
                const int msc = 1 + 2 * n;
                p->Wykonaj(TtekstSQL("INSERT INTO TBL_CPrejestr (Rok, Miesiac, IDOSOBY, Ident, Flagi, OdDaty, DoDaty, "
                                     "Godzin, Minut) VALUES (2025, ")
                           + TtekstSQL::Wartosc(msc) + "," + TtekstSQL::Wartosc(osoby[i].IDosoby)
                           + ", 750, 0, " + TtekstSQL::Wartosc(QStringLiteral("2025-%1-03").arg(msc, 2, 10, QLatin1Char('0')))
                           + "," + TtekstSQL::Wartosc(QStringLiteral("2025-%1-07").arg(msc, 2, 10, QLatin1Char('0')))
                           + ", 0, 0)");
            }
        p->ZatwierdzTransakcje();
    }
};

Firma& F()
{
    static Firma firma;
    return firma;
}

void BM_SumyGlobal(benchmark::State& stan)
{
    Firma& f = F();
    TzrodloWyplatTestowe zrodlo(FirmaBench().Baza(), ZapytanieWyplatListy(f.idListy));
    TModulKadry mk{nullptr, TModKadryPrv::tkCreate, FirmaBench().Baza(), FirmaBench().Uzytkownik()};
    mk.ParametryOtwarciaKadr(3);
    mk.OtworzKadry(false);
    TparamPlace p;
    p.MP = &zrodlo;
    p.Place = zrodlo.ZbiorWyplat();
    p.MK = &mk;
    p.Kadry = mk.Kadry;
    for (auto _ : stan) {
        TFunkcjePlacowe fp;
        fp.PrzypiszParametry(p);
        const TrekordPlac sum = fp.SumyGlobal();
        if (ZaokraglijDoCalk(sum.DoWyplaty * 100) != ZaokraglijDoCalk(f.netto * 100) * kOsob)
            stan.SkipWithError("niepełna suma");
    }
}
BENCHMARK(BM_SumyGlobal)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

void BM_PaczkaStosow(benchmark::State& stan)
{
    Firma& f = F();
    TModulCzas m{nullptr, FirmaBench().Baza(), FirmaBench().Uzytkownik()};
    const std::vector<Tgodnosc> osoby(f.osoby.begin(), f.osoby.begin() + kOsobCzasu);
    for (auto _ : stan) {
        TpaczkaStosyNot paczka;
        m.PaczkaStosyNaWynos(paczka, 2025, 1, 12, osoby, true, TzbiorPas{}, QString());
        if (paczka.aStosy.size() != static_cast<size_t>(kOsobCzasu))
            stan.SkipWithError("niepełna paczka");
    }
}
BENCHMARK(BM_PaczkaStosow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return UruchomBenchmarki(argc, argv);
}
