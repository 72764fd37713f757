#pragma once
// What the benchmark programs share: a firm database made from the template,
// the names of its generated persons, a fixed PDF file name for print runs, the March 2025 payroll list, the wide
// payments table of the access-layer benchmarks, and the run of main().
#include "PodlogaNetto.h"

#include "database/Firma.h"
#include "database/OpisPolaczenia.h"
#include "database/PlikiProgramu.h"
#include "database/UslugiZbiorow.h"
#include "database/Zapytania.h"
#include "domain/ParametryPlac.h"
#include "framework/core/DialogiPlikow.h"
#include "framework/core/Identyfikatory.h"
#include "framework/core/System.h"

#include <QDate>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <sqlite3.h>
#include <vector>

// The firm a benchmark works in, handed to its modules and boards as the main
// window hands its own.
inline Tfirma& FirmaBench()
{
    static Tfirma firma;
    return firma;
}

// A firm "Bench" made from the template in a temporary program folder, an
// administrator logged in to it.
struct FirmaZWzoru {
    QTemporaryDir katalog;
    FirmaZWzoru()
    {
        TsciezkiProgramu& sciezki = FirmaBench().Instalacja().Sciezki();
        sciezki = UstalSciezkiProgramu(katalog.path() + QLatin1Char('/'));
        UzyjPlikuUstawien(sciezki); // the settings' file, as the start sets it
        OtworzBazeTechnWProgramie(sciezki, FirmaBench().Instalacja().BazaTechniczna());
        KopiujWzorDoFirmy(sciezki, QStringLiteral("Bench"));
        FirmaBench().Otworz(QStringLiteral("Bench"));
        Tuzytkownik admin;
        admin.Admin = true;
        FirmaBench().UstawUzytkownika(admin);
    }
};

// Names the PDF file of a print run without a dialog.
class TplikStaly : public TuslugaDialogowPlikow {
public:
    explicit TplikStaly(QString plik) : Fplik(std::move(plik)) {}
    QString Zapisz(const TparDlgPliku&, TuchwytOkna) override { return Fplik; }
    QString Otworz(const TparDlgPliku&, TuchwytOkna) override { return {}; }
    QString Katalog(const QString&, const QString&, TuchwytOkna) override { return {}; }

private:
    QString Fplik;
};

// The surname and first name of generated person i: Polish letters, many
// persons sharing each.
// The standard employment scheme without PPK, as the payroll benches calculate it.
inline TschematPlacowy SchematEtatBezPPK()
{
    TschematPlacowy s;
    s.spSklaEmerOs = s.spSklaEmerZa = 9.76;
    s.spSklaRentOs = 1.50;
    s.spSklaRentZa = 6.50;
    s.spSklaChorob = 2.45;
    s.spJestWypadk = true;
    s.spSklaZdrowo = 9;
    s.spFunduPracy = 2.45;
    s.spFunduGwaSw = 0.10;
    s.spKosztUzysk = 250;
    s.spPrcPodatku = 12;
    s.spOdliPodatk = 300;
    return s;
}

inline QString NazwiskoOsoby(int i)
{
    static const QStringList nazwiska{QStringLiteral("Nowak"),   QStringLiteral("Kowalska"),
                                      QStringLiteral("Wiśniewski"), QStringLiteral("Łukasik"),
                                      QStringLiteral("Żak"),     QStringLiteral("Dąbrowska")};
    return nazwiska[i % nazwiska.size()] + QString::number(i % 997);
}
inline QString ImieOsoby(int i) { return QStringLiteral("Imię%1").arg(i % 311); }

// Stores generated person i with its number and names (and, when valid, a
// man's date of birth); its id.
inline int DodajOsobe(Polaczenie& p, int i, const QDate& urodzony = QDate())
{
    p.Wykonaj(TtekstSQL("INSERT INTO TBL_KADRY (NROSOBY, NAZWISKO, IMIE, Urodzony) VALUES (")
              + TtekstSQL::Wartosc(i + 1) + "," + TtekstSQL::Wartosc(NazwiskoOsoby(i)) + ","
              + TtekstSQL::Wartosc(ImieOsoby(i)) + ","
              + (urodzony.isValid() ? TtekstSQL::Wartosc(urodzony.toString(Qt::ISODate)) : TtekstSQL("NULL")) + ")");
    return static_cast<int>(p.OstatniKlucz());
}

// The date of birth (the PESEL's where HR holds none) and the sex of a
// floor payment's person, read by raw sqlite3 payment by payment, as the
// payment module reads them for its calculation.
class TwiekSurowy {
public:
    explicit TwiekSurowy(sqlite3* db)
    {
        sqlite3_prepare_v2(db, "SELECT Urodzony, Pesel, PanPani FROM TBL_KADRY WHERE IDOSOBY = ?", -1, &Fst, nullptr);
    }
    ~TwiekSurowy() { sqlite3_finalize(Fst); }
    TwiekSurowy(const TwiekSurowy&) = delete;
    TwiekSurowy& operator=(const TwiekSurowy&) = delete;
    void Czytaj(TwyplataPodlogi& w)
    {
        w.urodzony = QDate();
        w.kobieta = false;
        sqlite3_bind_int(Fst, 1, w.idOsoby);
        if (sqlite3_step(Fst) == SQLITE_ROW) {
            const auto tekst = [this](int k) {
                const unsigned char* t = sqlite3_column_text(Fst, k);
                return t ? QString::fromUtf8(reinterpret_cast<const char*>(t)).trimmed() : QString();
            };
            w.urodzony = QDate::fromString(tekst(0).left(10), Qt::ISODate);
            if (const QString pesel = tekst(1); !w.urodzony.isValid() && pesel.size() == 11)
                w.urodzony = DataZPesel(pesel);
            w.kobieta = tekst(2) == QLatin1String("1");
        }
        sqlite3_reset(Fst);
    }

private:
    sqlite3_stmt* Fst = nullptr;
};

// Stores list 1 "Płace" of the month of 2025 under the given name; its id.
inline int DodajListe2025(Polaczenie& p, const QString& nazwa, int miesiac)
{
    const int rm = 2025 * 12 + miesiac;
    p.Wykonaj(TtekstSQL("INSERT INTO TBL_LISTY (NrListy, RMlisty, RMzus, RMpit, NazwaListy, Tytul) VALUES (1, ")
              + TtekstSQL::Wartosc(rm) + "," + TtekstSQL::Wartosc(rm) + "," + TtekstSQL::Wartosc(rm) + ","
              + TtekstSQL::Wartosc(nazwa) + ", 'Płace')");
    return static_cast<int>(p.OstatniKlucz());
}
inline int DodajListeMarca2025(Polaczenie& p, const QString& nazwa) { return DodajListe2025(p, nazwa, 3); }

// --- the wide payments table: 10 000 rows, 170 columns -----------------------
constexpr int kWierszy = 10'000;
constexpr int kRealnych = 120, kCalkowitych = 20, kTekstowych = 25, kDat = 4; // + key = 170 columns

inline QString NazwaKolumny(char rodzaj, int i)
{
    return QStringLiteral("%1%2").arg(QLatin1Char(rodzaj)).arg(i, 3, 10, QLatin1Char('0'));
}

struct BazaWyplat {
    QTemporaryDir katalog;
    Polaczenie pol;

    BazaWyplat()
    {
        TopisPolaczenia opis;
        opis.Rodzaj = BazySQLite;
        opis.PlikBD = katalog.filePath(QStringLiteral("bench.sqlite"));
        opis.KREUJ = true;
        TparamPolaczenia par;
        par.KonfigurujConn(opis, &pol);
        pol.Polacz();
        opis.KREUJ = false;
        par.KonfigurujConn(opis, &pol);
        QString ddl = QStringLiteral("CREATE TABLE TBL_WYPLATY (IDWYPLATY INTEGER PRIMARY KEY");
        QString kolumny, znaki;
        auto dodaj = [&](char r, int n, const char* typ) {
            for (int i = 0; i < n; ++i) {
                ddl += QStringLiteral(", ") + NazwaKolumny(r, i) + QLatin1Char(' ') + QLatin1String(typ);
                kolumny += (kolumny.isEmpty() ? QString() : QStringLiteral(", ")) + NazwaKolumny(r, i);
                znaki += znaki.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
            }
        };
        dodaj('F', kRealnych, "REAL");
        dodaj('I', kCalkowitych, "INTEGER");
        dodaj('T', kTekstowych, "VARCHAR(40)");
        dodaj('D', kDat, "DATE");
        pol.Wykonaj(ddl + QLatin1Char(')'));
        pol.RozpocznijTransakcje();
        Wyrazenie w;
        w.PrzygotujWewnetrzne(&pol, QStringLiteral("INSERT INTO TBL_WYPLATY (") + kolumny + QStringLiteral(") VALUES (")
                                        + znaki + QLatin1Char(')'));
        for (int r = 0; r < kWierszy; ++r) {
            w.Resetuj();
            int n = 1;
            for (int i = 0; i < kRealnych; ++i)
                w.Wiaz(n++, QVariant(r * 1.25 + i / 100.0));
            for (int i = 0; i < kCalkowitych; ++i)
                w.Wiaz(n++, QVariant(r + i));
            for (int i = 0; i < kTekstowych; ++i)
                w.Wiaz(n++, QVariant(QStringLiteral("Tekst kolumny %1 wiersza %2").arg(i).arg(r)));
            for (int i = 0; i < kDat; ++i)
                w.Wiaz(n++, QVariant(QDate(2024, 1 + i, 1 + r % 28)));
            w.Krok();
        }
        w.Zwolnij();
        pol.ZatwierdzTransakcje();
    }
};

inline BazaWyplat& WspolnaBaza()
{
    static BazaWyplat b;
    return b;
}

// The fields are declared in code, as the payments module does.
inline ZbiorDanych* Wyplaty(QObject* wl, Polaczenie* pol)
{
    ZbiorDanych* q = KreujZapytanie(wl, QStringLiteral("Place"), pol, QStringLiteral("SELECT * FROM TBL_WYPLATY"), nullptr);
    TgeneratorPol g;
    g.PrzypiszDS(q);
    g.Autoi(0, QStringLiteral("IDWYPLATY"), QString(), false);
    for (int i = 0; i < kRealnych; ++i)
        g.FZlot(0, NazwaKolumny('F', i), QString(), 0, 0, 0, false);
    for (int i = 0; i < kCalkowitych; ++i)
        g.Integ(0, NazwaKolumny('I', i), QString(), false);
    for (int i = 0; i < kTekstowych; ++i)
        g.Wides(0, NazwaKolumny('T', i), QString(), 40, false, QString(), false);
    for (int i = 0; i < kDat; ++i)
        g.Ddata(0, NazwaKolumny('D', i), QString(), QString(), true, false);
    return q;
}

// --- the same-run floor ----------------------------------------------------------
// The machines are shared, so a figure alone says little: beside it each
// benchmark times the bare work it does (raw sqlite3, plain arithmetic) in
// the same run and reports the floor per iteration (podloga_ms) and its own
// time over the floor's (krotnosc).
class TpodlogaBiegu {
public:
    using Zegar = std::chrono::steady_clock;
    // Times the floor, outside the benchmark's own timing.
    template <typename F>
    void Podloga(benchmark::State& stan, F&& f)
    {
        stan.PauseTiming();
        const auto start = Zegar::now();
        const double cpu = CzasProcesora();
        f();
        FpodlogaCpu += CzasProcesora() - cpu;
        Fpodloga += Zegar::now() - start;
        stan.ResumeTiming();
    }
    // Times the benchmark's own work.
    template <typename F>
    void Praca(F&& f)
    {
        const auto start = Zegar::now();
        const double cpu = CzasProcesora();
        f();
        FpracaCpu += CzasProcesora() - cpu;
        Fpraca += Zegar::now() - start;
    }
    void Raportuj(benchmark::State& stan) const
    {
        const double podloga = std::chrono::duration<double, std::milli>(Fpodloga).count();
        const double praca = std::chrono::duration<double, std::milli>(Fpraca).count();
        if (stan.iterations() == 0 || podloga <= 0)
            return;
        stan.counters["podloga_ms"] = podloga / static_cast<double>(stan.iterations());
        stan.counters["krotnosc"] = praca / podloga;
        // The processor time of this thread alone: the disk's waits on a
        // shared machine do not blur it.
        if (FpodlogaCpu > 0) {
            stan.counters["podloga_cpu_ms"] = FpodlogaCpu / static_cast<double>(stan.iterations());
            stan.counters["praca_cpu_ms"] = FpracaCpu / static_cast<double>(stan.iterations());
            stan.counters["krotnosc_cpu"] = FpracaCpu / FpodlogaCpu;
        }
    }

private:
    Zegar::duration Fpodloga{}, Fpraca{};
    double FpodlogaCpu = 0, FpracaCpu = 0; // ms

    static double CzasProcesora()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    }
};

// Rounds of a path and its floor taken in turn (path, floor, path, floor
// ...), each timed by this thread's processor time; the medians, their ratio
// and the sizes are the benchmark's counters.
class TrundyNaprzemienne {
public:
    template <typename Fs, typename Fp>
    void Mierz(int rundy, Fs&& sciezka, Fp&& podloga)
    {
        for (int i = 0; i < rundy; ++i) {
            Fsciezka.push_back(Czas(sciezka));
            Fpodloga.push_back(Czas(podloga));
        }
    }
    void Raportuj(benchmark::State& stan) const
    {
        const double s = Mediana(Fsciezka), p = Mediana(Fpodloga);
        stan.counters["sciezka_cpu_ms"] = s;
        stan.counters["podloga_cpu_ms"] = p;
        stan.counters["krotnosc_cpu"] = p > 0 ? s / p : 0;
        stan.counters["rundy"] = static_cast<double>(Fsciezka.size());
    }

private:
    std::vector<double> Fsciezka, Fpodloga; // ms
    template <typename F>
    static double Czas(F&& f)
    {
        timespec a{}, b{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
        f();
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
        return static_cast<double>(b.tv_sec - a.tv_sec) * 1e3 + static_cast<double>(b.tv_nsec - a.tv_nsec) / 1e6;
    }
    static double Mediana(std::vector<double> v)
    {
        if (v.empty())
            return 0;
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
};

// Raw sqlite3: the statement stepped to its end, every column of every row
// read as the engine gives it (text, number); the rows read. An optional
// integer is bound to the first parameter.
inline int CzytajSurowo(sqlite3* db, const char* sql, const int* parametr = nullptr)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
        return -1;
    if (parametr)
        sqlite3_bind_int(st, 1, *parametr);
    int wiersze = 0;
    long long suma = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++wiersze;
        for (int k = 0, n = sqlite3_column_count(st); k < n; ++k) {
            switch (sqlite3_column_type(st, k)) {
            case SQLITE_INTEGER: suma += sqlite3_column_int64(st, k); break;
            case SQLITE_FLOAT: suma += static_cast<long long>(sqlite3_column_double(st, k)); break;
            case SQLITE_NULL: break;
            default: suma += sqlite3_column_bytes(st, k); break;
            }
        }
    }
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(suma);
    return wiersze;
}

// Payment i of the 10 000-payment March 2025 lists of the window benchmarks:
// a salary by the employment scheme without PPK.
inline TrekordPlac WyplataListyMarca(int i, const QString& nazwaListy)
{
    TrekordPlac R;
    R.Czysc();
    R.NazwaListy = nazwaListy;
    R.TypPlacy = tp_Pensja;
    R.WarPlacyStaw = 3000 + i % 5000;
    R.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
    return R;
}

// The floor of a recalculation: every payment of the list read by raw
// sqlite3 (every column, as the program reads the row), its amounts worked
// out by the same rules in plain double arithmetic (PodlogaNetto.h) from its
// flat row (plaskie, in the order of the payments' keys) and its person's age
// read from HR, and written back by key, all in one transaction. The rate is
// the stored row's, or, when stawka is given, that new rate, written back with
// the amounts. It raises the row version as the program does, so the payments' trigger runs no second
// update. The amounts are left in wyniki, for the benchmark to check against
// the program's.
inline void PrzeliczSurowo(int idListy, const std::vector<TwyplataPodlogi>& plaskie, std::vector<TwynikPodlogi>& wyniki,
                           const double* stawka = nullptr)
{
    static const TstalePodlogi stale = StalePodlogi(FirmaBench().Parametry());
    sqlite3* db = FirmaBench().Baza()->Uchwyt();
    sqlite3_stmt* czytaj = nullptr;
    sqlite3_stmt* pisz = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM TBL_WYPLATY WHERE IDLISTY = ? ORDER BY IDWYPLATY", -1, &czytaj, nullptr);
    sqlite3_prepare_v2(db,
                       stawka ? "UPDATE TBL_WYPLATY SET WarPlacyStaw = ?, Wynagrodz = ?, Brutto = ?, UbOsobyERC = ?, "
                                "UbezpFirmy = ?, WartoscKCh = ?, Przychod = ?, ZalPodatku = ?, DoUrzedu = ?, "
                                "DoWyplaty = ?, Fsss = ?, WersjaWiersza = WersjaWiersza + 1 WHERE IDWYPLATY = ?"
                              : "UPDATE TBL_WYPLATY SET Wynagrodz = ?, Brutto = ?, UbOsobyERC = ?, UbezpFirmy = ?, "
                                "WartoscKCh = ?, Przychod = ?, ZalPodatku = ?, DoUrzedu = ?, DoWyplaty = ?, Fsss = ?, "
                                "WersjaWiersza = WersjaWiersza + 1 WHERE IDWYPLATY = ?",
                       -1, &pisz, nullptr);
    TwiekSurowy wiek(db);
    int kolId = -1, kolStawki = -1, kolOsoby = -1;
    for (int k = 0, n = sqlite3_column_count(czytaj); k < n; ++k) {
        const char* nazwa = sqlite3_column_name(czytaj, k);
        if (sqlite3_stricmp(nazwa, "IDWYPLATY") == 0)
            kolId = k;
        else if (sqlite3_stricmp(nazwa, "WarPlacyStaw") == 0)
            kolStawki = k;
        else if (sqlite3_stricmp(nazwa, "IDOSOBY") == 0)
            kolOsoby = k;
    }
    sqlite3_bind_int(czytaj, 1, idListy);
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    wyniki.resize(plaskie.size());
    size_t nr = 0;
    long long suma = 0;
    while (sqlite3_step(czytaj) == SQLITE_ROW) {
        if (nr >= plaskie.size())
            PrzerwijPodloge("więcej wypłat niż płaskich wierszy", static_cast<long long>(nr));
        for (int k = 0, n = sqlite3_column_count(czytaj); k < n; ++k)
            if (sqlite3_column_type(czytaj, k) == SQLITE_TEXT)
                suma += sqlite3_column_bytes(czytaj, k);
        TwyplataPodlogi w = plaskie[nr];
        w.staw = stawka ? *stawka : sqlite3_column_double(czytaj, kolStawki);
        w.idOsoby = sqlite3_column_int(czytaj, kolOsoby);
        wiek.Czytaj(w);
        const TwynikPodlogi& o = wyniki[nr] = NettoPodlogi(w, stale);
        const double kwoty[] = {o.Wynagrodz, o.Brutto,     o.UbOsobyERC, o.UbezpFirmy, o.WartoscKCh,
                                o.Przychod,  o.ZalPodatku, o.DoUrzedu,   o.DoWyplaty,  o.WarPPKSumPan};
        int n = 1;
        if (stawka)
            sqlite3_bind_double(pisz, n++, *stawka);
        for (double k : kwoty)
            sqlite3_bind_double(pisz, n++, k);
        sqlite3_bind_int64(pisz, n, sqlite3_column_int64(czytaj, kolId));
        if (sqlite3_step(pisz) != SQLITE_DONE)
            PrzerwijPodloge(sqlite3_errmsg(db), static_cast<long long>(nr));
        sqlite3_reset(pisz);
        ++nr;
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(czytaj);
    sqlite3_finalize(pisz);
    benchmark::DoNotOptimize(suma);
}

// The amounts the program stored for the list's payments (in the order of
// their keys) equal the floor's to the grosz, or the benchmark stops.
inline void SprawdzListeZPodloga(int idListy, const std::vector<TwynikPodlogi>& wyniki)
{
    sqlite3* db = FirmaBench().Baza()->Uchwyt();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT Wynagrodz, Brutto, UbOsobyERC, UbezpFirmy, WartoscKCh, Przychod, ZalPodatku, DoUrzedu, "
                       "DoWyplaty, Fsss FROM TBL_WYPLATY WHERE IDLISTY = ? ORDER BY IDWYPLATY",
                       -1, &st, nullptr);
    sqlite3_bind_int(st, 1, idListy);
    size_t nr = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        if (nr >= wyniki.size())
            PrzerwijPodloge("podłoga nie policzyła wypłaty", static_cast<long long>(nr));
        const TwynikPodlogi& o = wyniki[nr];
        const double kwoty[] = {o.Wynagrodz, o.Brutto,     o.UbOsobyERC, o.UbezpFirmy, o.WartoscKCh,
                                o.Przychod,  o.ZalPodatku, o.DoUrzedu,   o.DoWyplaty,  o.WarPPKSumPan};
        for (int k = 0; k < 10; ++k)
            if (std::llround(sqlite3_column_double(st, k) * 100) != std::llround(kwoty[k] * 100)) {
                std::fprintf(stderr, "Podłoga netto: wypłata %zu, kolumna %d: program %.2f, podłoga %.2f\n", nr, k,
                             sqlite3_column_double(st, k), kwoty[k]);
                std::abort();
            }
        ++nr;
    }
    sqlite3_finalize(st);
    if (nr != wyniki.size())
        PrzerwijPodloge("inna liczba wypłat niż w podłodze", static_cast<long long>(nr));
}

// A list's payments with the names of their persons in the Polish order, as
// the payments module reads them.
inline constexpr const char* kSqlWyplatListy =
    "SELECT TBL_WYPLATY.*, TBL_LISTY.NazwaListy, TBL_KADRY.NAZWISKO, TBL_KADRY.IMIE, TBL_KADRY.CECHA "
    "FROM (TBL_WYPLATY INNER JOIN TBL_LISTY ON TBL_WYPLATY.IDLISTY = TBL_LISTY.IDLISTY) "
    "INNER JOIN TBL_KADRY ON TBL_WYPLATY.IDOSOBY = TBL_KADRY.IDOSOBY WHERE TBL_LISTY.IDLISTY = ? "
    "ORDER BY TBL_KADRY.NAZWISKO COLLATE ZNAKIPL, TBL_KADRY.IMIE COLLATE ZNAKIPL, TBL_KADRY.CECHA COLLATE ZNAKIPL, "
    "TBL_WYPLATY.IDOSOBY";

// --- main ------------------------------------------------------------------------
// Runs the registered benchmarks; the caller has made its Qt application.
inline int UruchomBenchmarki(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
