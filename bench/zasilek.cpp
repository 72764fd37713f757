// The sickness-benefit base of one person collected from a card file of
// 10 000 persons x 12 monthly lists already open (the window's module): the
// days of every month from the calendar and register, then the person's
// payments netted into month buckets. Beside it the same run's floor: the
// person's 12 payment rows read whole through raw sqlite3, and the ratio.
#include "WspolneBench.h"

#include "database/ModulCzas.h"
#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "database/ModulZestawy.h"
#include "database/WierszWyplaty.h"
#include "domain/HarmonogramCP.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/Zaokraglanie.h"
#include "payroll_lists/DaneZchor.h"

#include <QApplication>
#include <chrono>
#include <sqlite3.h>

namespace {

// Size of the card file: 10 000 persons, each with one payment on each monthly list, so the set
// opened below must hold 120 000 payment rows.
constexpr int kOsob = 10'000;
constexpr int kMiesiecy = 12;

// Built once through Firma(). One transaction writes the persons, twelve lists from April 2025 to
// March 2026, and a computed payment per person per list. After the commit it writes the chosen
// person's calendars, the card-file set spanning those months, and the sickness parameters for
// April 2026.
struct FirmaKartoteki : FirmaZWzoru {
    TeleSpisuZest kartoteka;
    Tgodnosc osoba;
    FirmaKartoteki()
    {
        FirmaBench().Parametry() = DomyslneParametryPlac();
        FirmaBench().Parametry().SchematyPlacowe[1] = SchematEtatBezPPK();
        FirmaBench().Wartosci() = TwartosciFirmy{};
        Polaczenie& p = *FirmaBench().Baza();
        p.RozpocznijTransakcje();
        std::vector<int> osoby;
        for (int i = 0; i < kOsob; ++i)
            osoby.push_back(DodajOsobe(p, i));
        // Every person gets the same hire date, which is the date the benefit periods are computed
        // from below.
        p.Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET Zatrudniony = '2019-03-01'"));
        const int rm0 = IndeksMiesiaca(2025, 4);
        for (int m = 0; m < kMiesiecy; ++m) {
            const int rm = rm0 + m;
            const QString nazwa = TnazwyList::UtworzNazwe(RokZIndeksu(rm), MiesiacZIndeksu(rm), QStringLiteral("Płace"));
            p.Wykonaj(TtekstSQL("INSERT INTO TBL_LISTY (NrListy, RMlisty, RMzus, RMpit, NazwaListy, Tytul) VALUES (1, ")
                      + TtekstSQL::Wartosc(rm) + "," + TtekstSQL::Wartosc(rm) + "," + TtekstSQL::Wartosc(rm) + ","
                      + TtekstSQL::Wartosc(nazwa) + ", 'Płace')");
            // Taken straight after the INSERT, so it is the new list's key; the payments of that
            // list are filed under it.
            const int idListy = static_cast<int>(p.OstatniKlucz());
            for (int i = 0; i < kOsob; ++i) {
                TrekordPlac R;
                R.Czysc();
                R.Godnosc.IDosoby = osoby[static_cast<size_t>(i)];
                R.NazwaListy = nazwa;
                R.TypPlacy = tp_Pensja;
                // The rate varies by person and month. For the measured person (i = 5000) it is
                // 3000 + (35000 + m) % 5000 = 3000 + m, so 3000 to 3011 over the twelve months.
                R.WarPlacyStaw = 3000 + (i * 7 + m) % 5000;
                R.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
                R.WYLICZ_REKORD(UstawFmwAktual, FirmaBench().Parametry(), FirmaBench().Wartosci().JestPPK);
                DopiszWyplate(p, idListy, R);
            }
        }
        p.ZatwierdzTransakcje();
        // The middle person, whose twelve payments the benchmark collects.
        osoba.IDosoby = osoby[kOsob / 2];
        osoba.nazwisko = NazwiskoOsoby(kOsob / 2);
        osoba.imie = ImieOsoby(kOsob / 2);
        TModulCzas czas{nullptr, &p, FirmaBench().Uzytkownik()};
        // Both calendar years are written, because the months run from April 2025 to March 2026
        // and the sickness month is April 2026.
        for (int rok : {2025, 2026}) {
            TharmonCP h;
            UtworzHarmonWzorcowy(rok, 0, h);
            h.GodnKalen = osoba;
            czas.ZapiszKalendarzOsoby(h, true);
        }
        kartoteka.Nazwa = QStringLiteral("Zka2603_2504_Bench");
        kartoteka.Tytul = QStringLiteral("Bench");
        kartoteka.ToKartoteka = true;
        kartoteka.RMpocz = rm0;
        // Twelve months, ending with the month before the sickness month.
        kartoteka.RMkonc = rm0 + kMiesiecy - 1;
        kartoteka.KompletList = kartoteka.KompletWypl = true;
        TwykazEleZes brak;
        TModulZestawy z{nullptr, &p, FirmaBench().Uzytkownik()};
        z.ZapiszOpisZestawu(kartoteka, brak);
        const TokresyZchor o = LiczOkresyZchor(KodujDate(2019, 3, 1), 0, IndeksMiesiaca(2026, 4), false, false);
        TparZchor& par = ParZchor();
        par.RMchorob = IndeksMiesiaca(2026, 4);
        par.UstawOkresy(o);
        par.WynZlisty = true;
        par.PracaTak = true;
    }
};

// A function-local static, so the data is built on the first call only and every benchmark
// iteration reuses it.
FirmaKartoteki& Firma()
{
    static FirmaKartoteki f;
    return f;
}

// The floor: the person's payment rows, every column, through raw sqlite3.
int CzytajSurowo(int idOsoby)
{
    // Each column's byte count is read, so sqlite must produce every value of every row. The row
    // count is returned, and one payment per list gives 12.
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(FirmaBench().Baza()->Uchwyt(), "SELECT * FROM TBL_WYPLATY WHERE IDOSOBY = ?", -1, &st, nullptr);
    sqlite3_bind_int(st, 1, idOsoby);
    int wierszy = 0;
    long long bajty = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++wierszy;
        for (int k = 0; k < sqlite3_column_count(st); ++k)
            bajty += sqlite3_column_bytes(st, k);
    }
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(bajty);
    return wierszy;
}

void BM_ZbierzDaneZchor(benchmark::State& stan)
{
    FirmaKartoteki& f = Firma();
    Polaczenie* baza = FirmaBench().Baza();
    // The module is owned here and deleted after the timed loop.
    TModulPlace* mp = TModulPlace::CREATE_ZES(nullptr, baza, &FirmaBench().Parametry(), &FirmaBench().Wartosci(), &FirmaBench().Skladniki());
    mp->OtworzZestawWarunkowo(f.kartoteka.IDZESTAWY);
    TModulKadry mk{nullptr, TModKadryPrv::tkCreate, baza, FirmaBench().Instalacja().BazaTechniczna().Baza(), FirmaBench().Uzytkownik()};
    mk.ParametryOtwarciaKadr(3);
    mk.OtworzKadry(false);
    TModulCzas mcp{nullptr, baza, FirmaBench().Uzytkownik()};
    TparamPlace blok;
    blok.MP = mp;
    blok.Xstatus = mp->FMPstatus;
    blok.Place = mp->Place;
    blok.MK = &mk;
    blok.MCP = &mcp;
    // 10 000 × 12 = 120 000 records are expected once the card-file set is open.
    if (mp->Place->LiczbaRekordow() != kOsob * kMiesiecy)
        stan.SkipWithError("kartoteka niepełna");
    double zbieranie = 0, podloga = 0;
    long long n = 0;
    for (auto _ : stan) {
        const auto t0 = std::chrono::steady_clock::now();
        TdaneZchor dane;
        LiczDaneZchor(f.osoba, blok, dane);
        const auto t1 = std::chrono::steady_clock::now();
        // Runs between t1 and t2, so this check counts toward the floor's time. Collection must
        // also leave a positive value at index 12 of Mies_WynCons.
        if (CzytajSurowo(f.osoba.IDosoby) != kMiesiecy || dane.Mies_WynCons[kMiesiecy] <= 0)
            stan.SkipWithError("nie zebrano 12 wypłat");
        const auto t2 = std::chrono::steady_clock::now();
        zbieranie += std::chrono::duration<double, std::milli>(t1 - t0).count();
        podloga += std::chrono::duration<double, std::milli>(t2 - t1).count();
        ++n;
    }
    // Per-iteration means of the two steady_clock spans. The ratio stays 0 if the floor measured
    // no time.
    stan.counters["ms_zbierania"] = zbieranie / static_cast<double>(n);
    stan.counters["ms_podlogi_sqlite3"] = podloga / static_cast<double>(n);
    stan.counters["stosunek"] = podloga > 0 ? zbieranie / podloga : 0;
    delete mp;
}
// Wall time, since the spans come from steady_clock.
BENCHMARK(BM_ZbierzDaneZchor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, so the application starts with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return UruchomBenchmarki(argc, argv);
}
