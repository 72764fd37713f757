// The payroll-list window on a 10 000-payment list, offscreen: opening it
// (budget 0.5 s; the first open in a fresh process on the existing file), moving to another payment and typing into the rate until
// the pages show the new net pay (each well under 50 ms). Beside each figure
// its same-run floor in raw sqlite3. An open also settles the Labour Fund of
// the list's month (its grid shows it): the floor reads the month's payments
// and the persons' dates too and settles each person's month in plain
// arithmetic; the two totals are checked equal.
#include "WspolneBench.h"

#include "database/ModulPlace.h"
#include "database/ModulSkladn.h"
#include "database/WierszWyplaty.h"
#include "domain/TypyPlacy.h"
#include "domain/Uzytkownik.h"
#include "domain/StaleRoczne.h"
#include "domain/WartosciUstawowe.h"
#include "domain/WartosciFirmy.h"
#include "payroll_lists/LISforma.h"
#include "payroll_lists/StronyPlac.h"

#include "MedianaBiegu.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <map>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

constexpr int kWyplat = 10'000;
// Rounds of an open and its floor, alternating; their medians are compared.
constexpr int kRund = 9;

struct Firma {
    FirmaZWzoru baza;
    int idListy = 0;
    QString nazwa = TnazwyList::UtworzNazwe(2025, 3, QStringLiteral("Płace"));
    TwyplataPodlogi plaska; // the floor's row of a payment: every payment of the list has the same scheme
    Firma()
    {
        FirmaBench().Parametry() = DomyslneParametryPlac();
        FirmaBench().Wartosci() = TwartosciFirmy{};
        FirmaBench().Skladniki().Kompletne = true;
        Polaczenie* p = FirmaBench().Baza();
        p->RozpocznijTransakcje();
        idListy = DodajListeMarca2025(*p, nazwa);
        for (int i = 0; i < kWyplat; ++i) {
            TrekordPlac R = WyplataListyMarca(i, nazwa);
            R.Godnosc.IDosoby = DodajOsobe(*p, i);
            if (i == 0)
                plaska = WyplataPodlogi(R, FirmaBench().Parametry(), FirmaBench().Wartosci().JestPPK, 0);
            R.WYLICZ_REKORD(UstawFmwAktual, FirmaBench().Parametry(), FirmaBench().Wartosci().JestPPK);
            DopiszWyplate(*p, idListy, R);
        }
        p->ZatwierdzTransakcje();
    }
};

Firma& F()
{
    static Firma f;
    return f;
}

TLISforma* Otworz(int idListy, const QString& nazwa)
{
    TmetkaMatki m;
    m.TypPlanszy = tpPlacowa;
    m.IDpozycji = idListy;
    m.Firma = &FirmaBench();
    m.PathFirma = FirmaBench().Plik();
    m.NazPlanszy = nazwa;
    auto* p = new TLISforma;
    if (!p->Kreuj(m)) {
        delete p;
        return nullptr;
    }
    p->START(QPoint(0, 0));
    QApplication::processEvents();
    return p;
}
TLISforma* Otworz() { return Otworz(F().idListy, F().nazwa); }

void Zamknij(TLISforma* p)
{
    if (p->exDaneSet->JestEdycja())
        p->exDaneSet->Anuluj();
    p->ERR_KREOWANIA = true; // closes without asking
    delete p;
}

// The floor of a row change: one payment with its person's names read by raw sqlite3.
constexpr const char* kSqlWyplaty =
    "SELECT TBL_WYPLATY.*, TBL_KADRY.NAZWISKO, TBL_KADRY.IMIE, TBL_KADRY.CECHA FROM TBL_WYPLATY "
    "INNER JOIN TBL_KADRY ON TBL_WYPLATY.IDOSOBY = TBL_KADRY.IDOSOBY WHERE TBL_WYPLATY.IDWYPLATY = ?";

void CzytajWyplateSurowo(benchmark::State& stan, int n)
{
    const int id = 1 + n % kWyplat;
    if (CzytajSurowo(FirmaBench().Baza()->Uchwyt(), kSqlWyplaty, &id) != 1)
        stan.SkipWithError("niepełna podłoga");
}

// The list's payments as the open leaves them in its view: each one's
// person, then the grosze of the Labour Fund its grid shows.
std::vector<int> OsobyWidoku(TLISforma* p)
{
    std::vector<int> osoby;
    ZbiorDanych* ds = p->exDaneSet;
    const Pole* osoba = ds->PoleONazwie(QStringLiteral("IDOSOBY"));
    const Pole* fundusz = ds->PoleONazwie(QStringLiteral("FunPraMsc"));
    long long grosze = 0;
    for (int i = 0; i < ds->LiczbaRekordow(); ++i) {
        osoby.push_back(ds->WartoscWiersza(i, osoba).toInt());
        grosze += std::llround(ds->WartoscWiersza(i, fundusz).toDouble() * 100);
    }
    osoby.push_back(static_cast<int>(grosze));
    return osoby;
}

// The month's other lists' payments whole, as the program reads them for the
// Labour Fund (the list's own rows it has read already).
constexpr const char* kSqlInnychListMiesiaca =
    "SELECT TBL_WYPLATY.*, TBL_LISTY.NazwaListy, TBL_KADRY.NAZWISKO, TBL_KADRY.IMIE, TBL_KADRY.CECHA "
    "FROM (TBL_WYPLATY INNER JOIN TBL_LISTY ON TBL_WYPLATY.IDLISTY = TBL_LISTY.IDLISTY) "
    "INNER JOIN TBL_KADRY ON TBL_WYPLATY.IDOSOBY = TBL_KADRY.IDOSOBY WHERE TBL_LISTY.RMlisty = ? "
    "AND TBL_LISTY.IDLISTY <> ?";

QDate DataSurowa(sqlite3_stmt* st, int k)
{
    const unsigned char* t = sqlite3_column_text(st, k);
    return t ? QDate::fromString(QString::fromLatin1(reinterpret_cast<const char*>(t)).left(10), Qt::ISODate) : QDate();
}
bool ZnacznikSurowy(sqlite3_stmt* st, int k)
{
    const unsigned char* t = sqlite3_column_text(st, k);
    return t && t[0] == '1';
}
int IndeksMiesiaca(const QDate& d) { return d.isValid() ? d.year() * 12 + d.month() : 0; }

// The floor of the list's rows and its month's Labour Fund: the list's rows
// read whole by sqlSpisu (its id bound), the month's other lists' rows and
// every person's dates, insurance columns, date of birth and sex; each
// person's month settled (the Labour Fund bases summed, a part month's
// employment made a full month, nothing counted for voluntary-only pension and
// disability insurance; none for a person freed by age; due on every payment
// when the sum reaches the threshold of the firm's minimum wage, stale,
// otherwise what each carries). The grosze of the list's payments' shares; -1 when a read failed
// or the list's rows are not kWyplat.
long long FunduszMiesiacaSurowo(sqlite3* db, int rm, int idListy, const char* sqlSpisu, const TstaleRoczne& stale)
{
    struct Osoba {
        QDate od, doDnia;
        bool dobrowolna = false, bezFunduszy = false;
        long long suma = 0;
    };
    std::map<int, Osoba> osoby;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT IDOSOBY, Zatrudniony, Zwolniony, ObowUemeryt, ObowUrentow, DataObowUspole, "
                               "DobrUemeryt, DobrUrentow, DataDobrUemeryt, DataDobrUrentow, Urodzony, Pesel, PanPani "
                               "FROM TBL_KADRY",
                           -1, &st, nullptr) != SQLITE_OK)
        return -1;
    const auto od = [rm](bool f, const QDate& d) { return f && rm >= IndeksMiesiaca(d); };
    while (sqlite3_step(st) == SQLITE_ROW) {
        Osoba& o = osoby[sqlite3_column_int(st, 0)];
        o.od = DataSurowa(st, 1);
        o.doDnia = DataSurowa(st, 2);
        const QDate obow = DataSurowa(st, 5);
        const bool obowiazkowa = od(ZnacznikSurowy(st, 3), obow) || od(ZnacznikSurowy(st, 4), obow);
        o.dobrowolna = !obowiazkowa && (od(ZnacznikSurowy(st, 6), DataSurowa(st, 8))
                                        || od(ZnacznikSurowy(st, 7), DataSurowa(st, 9)));
        QDate urodzony = DataSurowa(st, 10);
        const unsigned char* pesel = sqlite3_column_text(st, 11);
        if (!urodzony.isValid() && pesel)
            if (const QString n = QString::fromLatin1(reinterpret_cast<const char*>(pesel)).trimmed(); n.size() == 11)
                urodzony = DataZPesel(n);
        o.bezFunduszy = BezFunduszyPodlogi(urodzony, ZnacznikSurowy(st, 12), rm);
    }
    sqlite3_finalize(st);

    struct Wyplata {
        int osoba;
        bool zListy;
        long long niesiony, nalezny;
    };
    std::vector<Wyplata> wyplaty;
    const QDate pierwszy(rm / 12 - (rm % 12 == 0 ? 1 : 0), rm % 12 == 0 ? 12 : rm % 12, 1);
    const int dniMiesiaca = pierwszy.daysInMonth();
    long long bajty = 0;
    // Every row of st whole, as CzytajSurowo takes it, and its Labour Fund columns; the rows read.
    const auto czytaj = [&](bool zListy) {
        std::map<std::string, int> kolumny;
        for (int i = 0, n = sqlite3_column_count(st); i < n; ++i)
            kolumny.emplace(sqlite3_column_name(st, i), i);
        const int kNie = kolumny["ZestawNIE"], kOsoba = kolumny["IDOSOBY"], kPods = kolumny["PodsFunPra"],
                  kJest = kolumny["JestFunPra"], kEm = kolumny["JestEmeryt"], kRe = kolumny["JestRentow"],
                  kWar = kolumny["WartFunPra"], kProc = kolumny["ProcFpraZa"], kTyp = kolumny["TypPlacy"];
        int wiersze = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++wiersze;
            for (int i = 0, n = sqlite3_column_count(st); i < n; ++i) {
                switch (sqlite3_column_type(st, i)) {
                case SQLITE_INTEGER: bajty += sqlite3_column_int64(st, i); break;
                case SQLITE_FLOAT: bajty += static_cast<long long>(sqlite3_column_double(st, i)); break;
                case SQLITE_NULL: break;
                default: bajty += sqlite3_column_bytes(st, i); break;
                }
            }
            if (ZnacznikSurowy(st, kNie))
                continue;
            const int osoba = sqlite3_column_int(st, kOsoba);
            const long long podstawa = std::llround(sqlite3_column_double(st, kPods) * 100);
            const long long baza =
                ZnacznikSurowy(st, kJest) && (ZnacznikSurowy(st, kEm) || ZnacznikSurowy(st, kRe)) ? podstawa : 0;
            const long long niesiony = std::llround(sqlite3_column_double(st, kWar) * 100);
            const long long nalezny = niesiony != 0 || baza <= 0
                                          ? niesiony
                                          : std::llround(sqlite3_column_double(st, kProc) * podstawa / 100.0);
            Osoba& o = osoby[osoba];
            long long pelny = baza;
            const unsigned char* typ = sqlite3_column_text(st, kTyp);
            if (baza > 0 && typ
                && TypPlacyPracowniczy(TypPlacyZeZnaku(QString::fromLatin1(reinterpret_cast<const char*>(typ))))) {
                QDate poczatek = pierwszy, koniec = pierwszy.addDays(dniMiesiaca - 1);
                if (o.od.isValid() && o.od > poczatek)
                    poczatek = o.od;
                if (o.doDnia.isValid() && o.doDnia < koniec)
                    koniec = o.doDnia;
                const qint64 dni = poczatek.daysTo(koniec) + 1;
                if (dni > 0 && dni < dniMiesiaca)
                    pelny = std::llround(static_cast<double>(baza) * dniMiesiaca / static_cast<double>(dni));
            }
            if (!o.dobrowolna)
                o.suma += pelny;
            wyplaty.push_back({osoba, zListy, niesiony, nalezny});
        }
        sqlite3_finalize(st);
        return wiersze;
    };
    if (sqlite3_prepare_v2(db, sqlSpisu, -1, &st, nullptr) != SQLITE_OK)
        return -1;
    sqlite3_bind_int(st, 1, idListy);
    if (czytaj(true) != kWyplat)
        return -1;
    if (sqlite3_prepare_v2(db, kSqlInnychListMiesiaca, -1, &st, nullptr) != SQLITE_OK)
        return -1;
    sqlite3_bind_int(st, 1, rm);
    sqlite3_bind_int(st, 2, idListy);
    czytaj(false);
    benchmark::DoNotOptimize(bajty);
    double prog = 0;
    const bool jestProg = ProgFunduszuPracyOkresu(stale, rm, prog);
    long long razem = 0;
    for (const Wyplata& w : wyplaty)
        if (w.zListy && !osoby[w.osoba].bezFunduszy)
            razem += jestProg && osoby[w.osoba].suma >= std::llround(prog * 100) ? w.nalezny : w.niesiony;
    return razem;
}

// The floor of an open: the list's rows read whole by raw sqlite3 without the
// ORDER BY (with the month's other lists, the persons' dates and the month's
// Labour Fund settled: FunduszMiesiacaSurowo), then its sort keys alone
// ordered by the engine (the same terms under the same collation); the
// persons in that order and the list's Labour Fund, empty when the rows read
// are not the list's.
std::vector<int> PodlogaOtwarcia(sqlite3* db, int idListy, const TstaleRoczne& stale)
{
    const std::string sql = kSqlWyplatListy;
    const std::string bezPorzadku = sql.substr(0, sql.rfind(" ORDER BY "));
    const std::string klucze =
        "SELECT TBL_KADRY.NAZWISKO, TBL_KADRY.IMIE, TBL_KADRY.CECHA, TBL_WYPLATY.IDOSOBY" + sql.substr(sql.find(" FROM "));
    std::vector<int> osoby;
    const long long fundusz = FunduszMiesiacaSurowo(db, 2025 * 12 + 3, idListy, bezPorzadku.c_str(), stale);
    if (fundusz < 0)
        return osoby;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, klucze.c_str(), -1, &st, nullptr) != SQLITE_OK)
        return osoby;
    sqlite3_bind_int(st, 1, idListy);
    osoby.reserve(kWyplat + 1);
    long long bajty = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int k = 0; k < 3; ++k)
            bajty += sqlite3_column_bytes(st, k);
        osoby.push_back(sqlite3_column_int(st, 3));
    }
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(bajty);
    osoby.push_back(static_cast<int>(fundusz));
    return osoby;
}

// kRund rounds, the open and its floor in turn, each timed alone by this thread's processor time.
void BM_OtwarcieListy(benchmark::State& stan)
{
    F();
    TrundyBiegu rundy;
    for (auto _ : stan) {
        for (int runda = 0; runda < kRund; ++runda) {
            const double startPracy = CzasWatkuMs();
            TLISforma* p = Otworz();
            rundy.praca.push_back(CzasWatkuMs() - startPracy);
            if (!p || p->exDaneSet->LiczbaRekordow() != kWyplat) {
                stan.SkipWithError("lista nieotwarta");
                delete p;
                return;
            }
            const std::vector<int> sciezki = OsobyWidoku(p);
            Zamknij(p);
            QApplication::processEvents();
            const double startPodlogi = CzasWatkuMs();
            const std::vector<int> podlogi = PodlogaOtwarcia(FirmaBench().Baza()->Uchwyt(), F().idListy,
                                                                FirmaBench().Parametry().StaleRoczne);
            rundy.podloga.push_back(CzasWatkuMs() - startPodlogi);
            if (podlogi != sciezki) {
                stan.SkipWithError("podłoga nie odczytała listy w kolejności okna");
                return;
            }
        }
        stan.SetIterationTime(MedianaMs(rundy.praca) / 1e3);
    }
    rundy.Raportuj(stan);
    stan.counters["wyplat"] = kWyplat;
}
BENCHMARK(BM_OtwarcieListy)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// --- the first open, in a fresh process ------------------------------------------
// A child process of this program opens the firm's existing file and either
// opens the list window or does the floor's reads, reporting its processor
// time and the persons in the order it got them. Before each child the file's
// pages are dropped from the system's cache where the platform allows.

constexpr const char* kArgDziecka = "--swiezy-proces";

struct WynikDziecka {
    double ms = -1;
    std::vector<int> osoby;
};

WynikDziecka UruchomDziecko(const QString& program, bool podloga)
{
    QProcess dziecko;
    dziecko.start(program, {QString::fromLatin1(kArgDziecka), FirmaBench().Instalacja().Sciezki().FolderProgramu,
                            QString::number(F().idListy), F().nazwa, podloga ? QStringLiteral("podloga") : QStringLiteral("okno")});
    WynikDziecka w;
    if (!dziecko.waitForFinished(120'000) || dziecko.exitCode() != 0)
        return w;
    const QStringList slowa = QString::fromUtf8(dziecko.readAllStandardOutput()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (slowa.isEmpty())
        return w;
    w.ms = slowa.front().toDouble();
    for (int i = 1; i < slowa.size(); ++i)
        w.osoby.push_back(slowa.at(i).toInt());
    return w;
}

// Drops the clean pages of the file from the system's cache; false where that cannot be done.
bool ZrzucPamiecPodreczna(const QString& plik)
{
    const int fd = ::open(QFile::encodeName(plik).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    ::fdatasync(fd);
    const bool ok = ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0;
    ::close(fd);
    return ok;
}

void BM_PierwszeOtwarcieListy(benchmark::State& stan)
{
    F();
    const QString program = QCoreApplication::applicationFilePath();
    TrundyBiegu rundy;
    bool zrzucona = true;
    for (auto _ : stan) {
        for (int runda = 0; runda < kRund; ++runda) {
            std::vector<int> osoby[2];
            for (const bool podloga : {false, true}) {
                zrzucona = ZrzucPamiecPodreczna(FirmaBench().Plik()) && zrzucona;
                const WynikDziecka w = UruchomDziecko(program, podloga);
                if (w.ms < 0 || static_cast<int>(w.osoby.size()) != kWyplat + 1) {
                    stan.SkipWithError(podloga ? "podłoga w nowym procesie nie odczytała listy"
                                               : "lista w nowym procesie nieotwarta");
                    return;
                }
                (podloga ? rundy.podloga : rundy.praca).push_back(w.ms);
                osoby[podloga ? 1 : 0] = w.osoby;
            }
            if (osoby[0] != osoby[1]) {
                stan.SkipWithError("podłoga nie odczytała listy w kolejności okna");
                return;
            }
        }
        stan.SetIterationTime(MedianaMs(rundy.praca) / 1e3);
    }
    rundy.Raportuj(stan);
    stan.counters["wyplat"] = kWyplat;
    stan.counters["pamiec_zrzucona"] = zrzucona ? 1 : 0;
}
BENCHMARK(BM_PierwszeOtwarcieListy)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The child: the firm in the given program folder opened, then the timed work.
int Dziecko(char** argv)
{
    TsciezkiProgramu& sciezki = FirmaBench().Instalacja().Sciezki();
    sciezki = UstalSciezkiProgramu(QString::fromLocal8Bit(argv[2]));
    UzyjPlikuUstawien(sciezki); // the settings' file, as the start sets it
    OtworzBazeTechnWProgramie(sciezki, FirmaBench().Instalacja().BazaTechniczna());
    FirmaBench().Otworz(QStringLiteral("Bench"));
    Tuzytkownik admin;
    admin.Admin = true;
    FirmaBench().UstawUzytkownika(admin);
    FirmaBench().Parametry() = DomyslneParametryPlac();
    FirmaBench().Wartosci() = TwartosciFirmy{};
    FirmaBench().Skladniki().Kompletne = true;
    const int idListy = std::atoi(argv[3]);
    const QString nazwa = QString::fromLocal8Bit(argv[4]);
    const bool podloga = std::strcmp(argv[5], "podloga") == 0;
    std::vector<int> osoby;
    double ms = 0;
    if (podloga) {
        const double start = CzasWatkuMs();
        osoby = PodlogaOtwarcia(FirmaBench().Baza()->Uchwyt(), idListy, FirmaBench().Parametry().StaleRoczne);
        ms = CzasWatkuMs() - start;
    } else {
        const double start = CzasWatkuMs();
        TLISforma* p = Otworz(idListy, nazwa);
        ms = CzasWatkuMs() - start;
        if (!p)
            return 1;
        osoby = OsobyWidoku(p);
        Zamknij(p);
    }
    QByteArray wynik = QByteArray::number(ms, 'f', 3);
    for (int o : osoby)
        wynik += ' ' + QByteArray::number(o);
    std::fwrite(wynik.constData(), 1, static_cast<size_t>(wynik.size()), stdout);
    return 0;
}

void BM_NastepnaWyplata(benchmark::State& stan)
{
    F();
    TLISforma* p = Otworz();
    if (!p) {
        stan.SkipWithError("lista nieotwarta");
        return;
    }
    p->exStronice->setCurrentIndex(p->Strony->IndeksStrony(TstronyPlac::stWyplata));
    ZbiorDanych* ds = p->exDaneSet;
    ds->Pierwszy();
    TpodlogaBiegu b;
    int n = 0;
    for (auto _ : stan) {
        b.Podloga(stan, [&] { CzytajWyplateSurowo(stan, ++n); });
        b.Praca([&] {
            ds->Nastepny();
            QApplication::processEvents();
        });
    }
    b.Raportuj(stan);
    if (p->Strony->PodstawaZUS->text().isEmpty())
        stan.SkipWithError("strony nieodświeżone");
    Zamknij(p);
}
BENCHMARK(BM_NastepnaWyplata)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

void BM_WpisanieStawki(benchmark::State& stan)
{
    F();
    const TstalePodlogi stale = StalePodlogi(FirmaBench().Parametry());
    TLISforma* p = Otworz();
    if (!p) {
        stan.SkipWithError("lista nieotwarta");
        return;
    }
    p->exStronice->setCurrentIndex(p->Strony->IndeksStrony(TstronyPlac::stOgolne));
    QLineEdit* stawka = p->Strony->Edycja(QStringLiteral("WarPlacyStaw"));
    QLineEdit* netto = p->Strony->Edycja(QStringLiteral("DoWyplaty"));
    p->activateWindow();
    stawka->setFocus();
    int i = 0;
    TpodlogaBiegu b;
    TwiekSurowy wiek(FirmaBench().Baza()->Uchwyt());
    for (auto _ : stan) {
        // The floor: the payment and its person's age read by raw sqlite3 and
        // calculated by the same rules in plain arithmetic with the new rate.
        TwynikPodlogi podloga{};
        b.Podloga(stan, [&] {
            CzytajWyplateSurowo(stan, 0);
            TwyplataPodlogi w = F().plaska;
            wiek.Czytaj(w);
            w.staw = (i % 2) ? 4000 : 5000;
            podloga = NettoPodlogi(w, stale);
            benchmark::DoNotOptimize(podloga);
        });
        // One keystroke replaces the rate: 4 000 or 5 000 in turn.
        const QString przed = netto->text();
        stawka->setText(QStringLiteral("000"));
        stawka->setCursorPosition(0);
        const QString cyfra = (i++ % 2) ? QStringLiteral("4") : QStringLiteral("5");
        QKeyEvent k(QEvent::KeyPress, cyfra == QLatin1String("4") ? Qt::Key_4 : Qt::Key_5, Qt::NoModifier, cyfra);
        b.Praca([&] {
            QApplication::sendEvent(stawka, &k);
            QApplication::processEvents();
        });
        if (netto->text() == przed)
            stan.SkipWithError("netto nieprzeliczone");
        // The net pay the page shows is the floor's, to the grosz.
        QString pokazane = netto->text();
        pokazane.remove(QRegularExpression(QStringLiteral("[^0-9,-]")));
        pokazane.replace(QLatin1Char(','), QLatin1Char('.'));
        if (std::llround(pokazane.toDouble() * 100) != std::llround(podloga.DoWyplaty * 100)) {
            std::fprintf(stderr, "Podłoga netto: strona pokazuje %s, podłoga %.2f\n", qPrintable(netto->text()),
                         podloga.DoWyplaty);
            std::abort();
        }
    }
    b.Raportuj(stan);
    Zamknij(p);
}
BENCHMARK(BM_WpisanieStawki)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 6 && std::strcmp(argv[1], kArgDziecka) == 0)
        return Dziecko(argv);
    return UruchomBenchmarki(argc, argv);
}
