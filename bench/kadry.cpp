// The HR view of 10 000 persons opened in full mode: lookups of banks, tax
// offices and health-fund branches, the calculated columns and the local
// name order, on a firm database made from the template. Then the HR board
// itself over those persons: opened, and stepped through 1 000 rows with its
// card pages following (the statements a row change runs are counted).
// Beside each figure its same-run floor in raw sqlite3.
#include "WspolneBench.h"

#include "database/ModulKadry.h"
#include "database/dostep/TabelaPamieci.h"
#include "domain/Uzytkownik.h"
#include "hr/KADforma.h"

#include <QApplication>
#include <sqlite3.h>

namespace {

constexpr int kOsob = 10'000;
constexpr int kBankow = 2'000;
constexpr int kUrzedow = 400;
constexpr int kOddzialow = 16;

QString SymbolBanku(int i) { return QStringLiteral("%1").arg(10200000 + i * 7, 10, 10, QLatin1Char('0')); }
QString SymbolUrzedu(int i) { return QStringLiteral("%1").arg(1000 + i, 4, 10, QLatin1Char('0')); }
QString SymbolOddzialu(int i) { return QStringLiteral("%1R").arg(i + 1, 2, 10, QLatin1Char('0')); }

class SpisyPamieci : public IspisyKadr {
public:
    TabelaPamieci banki, urzedy, oddzialy;
    SpisyPamieci()
    {
        for (TabelaPamieci* t : {&banki, &urzedy, &oddzialy}) {
            t->DodajPole(QStringLiteral("SYMBOL"), TtypPola::WideString);
            t->DodajPole(QStringLiteral("NAZWA"), TtypPola::WideString);
        }
        for (int i = 0; i < kBankow; ++i)
            banki.DodajWierszDanych({SymbolBanku(i), QStringLiteral("Bank Spółdzielczy nr %1").arg(i)});
        for (int i = 0; i < kUrzedow; ++i)
            urzedy.DodajWierszDanych({SymbolUrzedu(i), QStringLiteral("Urząd Skarbowy nr %1").arg(i)});
        for (int i = 0; i < kOddzialow; ++i)
            oddzialy.DodajWierszDanych({SymbolOddzialu(i), QStringLiteral("Oddział NFZ %1").arg(i)});
    }
    void Otworz() override
    {
        for (TabelaPamieci* t : {&banki, &urzedy, &oddzialy})
            if (!t->Aktywny())
                t->Otworz();
    }
    void Zamknij() override {}
    void OdswiezBankiUrzedy() override {}
    bool Otwarte() const override { return banki.Aktywny(); }
    ZbiorDanych* Banki() override { return &banki; }
    ZbiorDanych* Urzedy() override { return &urzedy; }
    ZbiorDanych* OddzialyNFZ() override { return &oddzialy; }
    bool Bank(const QString&, TrekordBank& R) override { R.Czysc(); return false; }
    bool Urzad(const QString&, TrekordSkarb& R) override { R.Czysc(); return false; }
    bool OddzialNFZ(const QString&, TrekordOdNFZ& R) override { R.Czysc(); return false; }
};

struct Firma : FirmaZWzoru {
    Firma()
    {
        Polaczenie* p = FirmaBench().Baza();
        p->RozpocznijTransakcje();
        for (int i = 0; i < kOsob; ++i)
            p->Wykonaj(TtekstSQL("INSERT INTO TBL_KADRY (NROSOBY, NAZWISKO, IMIE, Pesel, Miasto, Ulica, Dom, "
                                 "Zatrudniony, Etat, UrlopDni, WynagrStawka, SkladnikiPla, BankSymbol, SkarbSymbol, "
                                 "KasaSymbol, Konto) VALUES (")
                       + TtekstSQL::Wartosc(i + 1) + "," + TtekstSQL::Wartosc(NazwiskoOsoby(i))
                       + "," + TtekstSQL::Wartosc(ImieOsoby(i))
                       + ", '85010112345', 'Warszawa', 'Marszałkowska', '12', '2015-03-15', '001001', 26, 5432.1, "
                         "'PREMI;250,00|DODAT;100,00', "
                       + TtekstSQL::Wartosc(SymbolBanku(i % kBankow)) + "," + TtekstSQL::Wartosc(SymbolUrzedu(i % kUrzedow))
                       + "," + TtekstSQL::Wartosc(SymbolOddzialu(i % kOddzialow))
                       + ", '12 1020 3040 0000 1111 2222 3333')");
        p->ZatwierdzTransakcje();
        HakSpisowKadr = [](QObject*, const Tuzytkownik&) { return std::make_unique<SpisyPamieci>(); };
    }
};

// One firm for every benchmark of the program.
void WspolnaFirma()
{
    static Firma firma;
}

// The opening: the full view and the first screen of rows with their names looked up.
void OtworzKadryPelne(benchmark::State& stan)
{
    TModulKadry m{nullptr, TModKadryPrv::tkCREATE_FULL, FirmaBench().Baza(), FirmaBench().Uzytkownik()};
    m.ParametryOtwarciaKadr(3);
    m.OtworzKadry(true);
    if (m.IleRekordow() != kOsob)
        stan.SkipWithError("niepełny widok");
    for (int r = 0; r < 40; ++r) {
        benchmark::DoNotOptimize(m.Kadry->WartoscWiersza(r, m.KadryBankNazwa));
        benchmark::DoNotOptimize(m.Kadry->WartoscWiersza(r, m.KadrySkarbNazwa));
        benchmark::DoNotOptimize(m.Kadry->WartoscWiersza(r, m.KadryKasaNazwa));
        benchmark::DoNotOptimize(m.Kadry->WartoscWiersza(r, m.KadryOpisOsoby));
    }
    if (m.KadryBankNazwa->Tekst().isEmpty())
        stan.SkipWithError("brak nazwy banku");
}

// The floor of an opening: every person read by raw sqlite3 in the Polish name order.
void CzytajOsobySurowo(benchmark::State& stan)
{
    if (CzytajSurowo(FirmaBench().Baza()->Uchwyt(),
                     "SELECT * FROM TBL_KADRY ORDER BY NAZWISKO COLLATE ZNAKIPL, IMIE COLLATE ZNAKIPL, IDOSOBY")
        != kOsob)
        stan.SkipWithError("niepełna podłoga");
}

void BM_OtworzKadryPelne(benchmark::State& stan)
{
    WspolnaFirma();
    TpodlogaBiegu b;
    for (auto _ : stan) {
        b.Podloga(stan, [&] { CzytajOsobySurowo(stan); });
        b.Praca([&] { OtworzKadryPelne(stan); });
    }
    b.Raportuj(stan);
}
BENCHMARK(BM_OtworzKadryPelne)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

TKADforma* OtworzPlansze()
{
    TmetkaMatki m;
    m.TypPlanszy = tpKadrowa;
    m.Firma = &FirmaBench();
    m.NazPlanszy = QStringLiteral("Kadry");
    auto* p = new TKADforma;
    if (!p->Kreuj(m)) {
        delete p;
        return nullptr;
    }
    p->START(QPoint(0, 0));
    p->resize(900, 600);
    QApplication::processEvents();
    return p;
}

void BM_OtworzPlanszeKadr(benchmark::State& stan)
{
    WspolnaFirma();
    TpodlogaBiegu b;
    for (auto _ : stan) {
        b.Podloga(stan, [&] { CzytajOsobySurowo(stan); });
        TKADforma* p = nullptr;
        b.Praca([&] { p = OtworzPlansze(); });
        if (!p || p->exDaneSet->LiczbaRekordow() != kOsob) {
            stan.SkipWithError("plansza niekreowana");
            delete p;
            return;
        }
        stan.PauseTiming();
        delete p;
        stan.ResumeTiming();
    }
    b.Raportuj(stan);
}
BENCHMARK(BM_OtworzPlanszeKadr)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

int ZliczInstrukcje(unsigned, void* licznik, void*, void*)
{
    ++*static_cast<int*>(licznik);
    return 0;
}

// 1 000 row changes with the card shown: every bound control, the component
// list and the filter mark follow the row; with malowanie the screen is
// repainted after each.
void Przewin1000Osob(benchmark::State& stan, bool malowanie)
{
    WspolnaFirma();
    TKADforma* p = OtworzPlansze();
    if (!p) {
        stan.SkipWithError("plansza niekreowana");
        return;
    }
    p->exStronice->setCurrentIndex(1);
    int instrukcje = 0;
    sqlite3_trace_v2(FirmaBench().Baza()->Uchwyt(), SQLITE_TRACE_STMT, ZliczInstrukcje, &instrukcje);
    long long kroki = 0;
    TpodlogaBiegu b;
    for (auto _ : stan) {
        // The floor: the same 1 000 persons read one by one by raw sqlite3,
        // its statements left out of the count.
        const int policzone = instrukcje;
        b.Podloga(stan, [&] {
            for (int id = 2; id <= 1001; ++id)
                if (CzytajSurowo(FirmaBench().Baza()->Uchwyt(), "SELECT * FROM TBL_KADRY WHERE IDOSOBY = ?", &id) != 1)
                    stan.SkipWithError("niepełna podłoga");
        });
        instrukcje = policzone;
        b.Praca([&] {
            p->exDaneSet->Pierwszy();
            for (int i = 0; i < 1000; ++i) {
                p->exDaneSet->Nastepny();
                if (malowanie)
                    QApplication::processEvents();
            }
        });
        kroki += 1000;
    }
    b.Raportuj(stan);
    sqlite3_trace_v2(FirmaBench().Baza()->Uchwyt(), 0, nullptr, nullptr);
    stan.counters["instrukcji_SQL_na_wiersz"] = static_cast<double>(instrukcje) / static_cast<double>(kroki);
    stan.counters["us_na_wiersz"] = benchmark::Counter(static_cast<double>(kroki), benchmark::Counter::kIsRate |
                                                                                        benchmark::Counter::kInvert);
    p->ERR_KREOWANIA = true; // closes without asking
    delete p;
}
void BM_Przewin1000Osob(benchmark::State& stan) { Przewin1000Osob(stan, true); }
void BM_Przewin1000OsobBezMalowania(benchmark::State& stan) { Przewin1000Osob(stan, false); }
BENCHMARK(BM_Przewin1000Osob)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_Przewin1000OsobBezMalowania)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return UruchomBenchmarki(argc, argv);
}
