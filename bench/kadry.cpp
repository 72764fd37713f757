// The HR view of 10 000 persons opened in full mode: lookups of banks, tax
// offices and health-fund branches, the calculated columns and the local
// name order, on a firm database made from the template. Then the HR board
// itself over those persons: opened, and stepped through 1 000 rows with its
// card pages following (the statements a row change runs are counted); last
// the board opened over 100 000 persons.
// Beside each figure its same-run floor in raw sqlite3.
#include "WspolneBench.h"

#include "database/ModulKadry.h"
#include "database/dostep/TabelaPamieci.h"
#include "domain/Uzytkownik.h"
#include "hr/KADforma.h"

#include "MedianaBiegu.h"

#include "framework/core/PorzadekPL.h"

#include <QApplication>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr int kOsob = 10'000;
constexpr int kBankow = 2'000;
constexpr int kUrzedow = 400;
constexpr int kOddzialow = 16;
// Rounds of an open and its floor, alternating; their medians are compared.
constexpr int kRund = 9;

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

void DodajOsobyKadr(Polaczenie* p, int od, int doOsoby)
{
    p->RozpocznijTransakcje();
    for (int i = od; i < doOsoby; ++i)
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
}

struct Firma : FirmaZWzoru {
    int osob = 0;
    Firma()
    {
        DodajOsobyKadr(FirmaBench().Baza(), 0, kOsob);
        osob = kOsob;
        HakSpisowKadr = [](QObject*, Polaczenie&, const Tuzytkownik&) { return std::make_unique<SpisyPamieci>(); };
    }
};

// One firm for every benchmark of the program, with at least the given
// number of persons (the larger boards run last and add theirs).
void WspolnaFirma(int osob = kOsob)
{
    static Firma firma;
    if (firma.osob < osob) {
        DodajOsobyKadr(FirmaBench().Baza(), firma.osob, osob);
        firma.osob = osob;
    }
}

// The opening: the full view and the first screen of rows with their names looked up.
void OtworzKadryPelne(benchmark::State& stan)
{
    TModulKadry m{nullptr, TModKadryPrv::tkCREATE_FULL, FirmaBench().Baza(), FirmaBench().Instalacja().BazaTechniczna().Baza(), FirmaBench().Uzytkownik()};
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

// The board's order of persons (the order of NAZWISKO;IMIE;CECHA: the
// Polish letters, letter case told apart) as an engine collation, for the floor.
int PorzadekKadrSql(void*, int na, const void* a, int nb, const void* b)
{
    const QString x = QString::fromRawData(static_cast<const QChar*>(a), na / 2);
    const QString y = QString::fromRawData(static_cast<const QChar*>(b), nb / 2);
    return PorownajPL(x, y, false);
}

// The floor of a board's open: the rows of its statement read whole by raw
// sqlite3, then their sort keys alone ordered by the engine in the board's
// order (ties in the order read); the persons in that order.
std::vector<int> PodlogaPlanszy(sqlite3* db, const QString& sql, int osob)
{
    std::vector<int> osoby;
    if (CzytajSurowo(db, sql.toUtf8().constData()) != osob)
        return osoby;
    sqlite3_create_collation_v2(db, "PORZADEKKADR", SQLITE_UTF16_ALIGNED, nullptr, PorzadekKadrSql, nullptr);
    const QByteArray klucze = "SELECT NAZWISKO, IMIE, CECHA, IDOSOBY FROM (" + sql.toUtf8()
                              + ") ORDER BY NAZWISKO COLLATE PORZADEKKADR, IMIE COLLATE PORZADEKKADR, "
                                "CECHA COLLATE PORZADEKKADR, IDOSOBY";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, klucze.constData(), -1, &st, nullptr) != SQLITE_OK)
        return osoby;
    osoby.reserve(static_cast<size_t>(osob));
    long long bajty = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int k = 0; k < 3; ++k)
            bajty += sqlite3_column_bytes16(st, k);
        osoby.push_back(sqlite3_column_int(st, 3));
    }
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(bajty);
    return osoby;
}

// The board opened (its grid and card shown) over as many persons as the
// argument says, and its floor, in kRund alternating rounds timed alone.
void BM_OtworzPlanszeKadr(benchmark::State& stan)
{
    const int osob = static_cast<int>(stan.range(0));
    WspolnaFirma(osob);
    TrundyBiegu rundy;
    for (auto _ : stan) {
        for (int runda = 0; runda < kRund; ++runda) {
            const double startPracy = CzasWatkuMs();
            TKADforma* p = OtworzPlansze();
            rundy.praca.push_back(CzasWatkuMs() - startPracy);
            if (!p || p->exDaneSet->LiczbaRekordow() != osob) {
                stan.SkipWithError("plansza niekreowana");
                delete p;
                return;
            }
            std::vector<int> sciezki;
            ZbiorDanych* ds = p->exDaneSet;
            const Pole* osoba = ds->PoleONazwie(QStringLiteral("IDOSOBY"));
            for (int i = 0; i < ds->LiczbaRekordow(); ++i)
                sciezki.push_back(ds->WartoscWiersza(i, osoba).toInt());
            const QString sql = ds->SQL().Tekst();
            delete p;
            const double startPodlogi = CzasWatkuMs();
            const std::vector<int> podlogi = PodlogaPlanszy(FirmaBench().Baza()->Uchwyt(), sql, osob);
            rundy.podloga.push_back(CzasWatkuMs() - startPodlogi);
            if (podlogi != sciezki) {
                stan.SkipWithError("podłoga nie odczytała osób w kolejności planszy");
                return;
            }
        }
        stan.SetIterationTime(MedianaMs(rundy.praca) / 1e3);
    }
    rundy.Raportuj(stan);
    stan.counters["osob"] = osob;
}
BENCHMARK(BM_OtworzPlanszeKadr)->Arg(kOsob)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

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
// Last: it adds persons to the firm the others share.
BENCHMARK(BM_OtworzPlanszeKadr)->Arg(10 * kOsob)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return UruchomBenchmarki(argc, argv);
}
