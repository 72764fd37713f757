// Start to the main window on the real executable: the splash dismissed at
// once by the answers file, timed until the main window names the firm.
// First start: a fresh program folder each time (the template databases are
// built); second start: the same folder again.
//
// Beside each start its floor, a child process of this program in the same
// way: a bare Qt Widgets process that makes the same files (first start: the
// technical database and the firm template from their schema and rows, the
// firm copied from the template, the settings file), opens the technical and
// the firm database as the program does (the same flags, functions, busy wait
// and pragmas, the file's identity and version read) and shows one main
// window with as many menus and actions as the program's main window has
// (it tells them on its "[menu]" line); it tells them back on its own, and the
// benchmark checks both, and the files the floor made, equal.
#include "database/dostep/Polaczenie.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <sqlite3.h>
#include <sys/resource.h>
#include <vector>

namespace {

const char* const kTechn = "/program/BAZY/BazaTechn.sqlite";
const char* const kWzor = "/program/WZORYBAZ/WzorFirma.sqlite";
const char* const kFirma = "/program/FIRMY/Firma.sqlite";
const char* const kIni = "/program/Program.ini";

[[noreturn]] void Przerwij(const QString& co)
{
    std::fprintf(stderr, "Podłoga startu: %s\n", qPrintable(co));
    std::abort();
}

// --- what a start leaves, for the floor to make and to be checked by -------------
// A database as SQL: each table's schema and its rows as literal INSERTs in
// the order of their keys, then its indexes, triggers and views.
QByteArray ZrzutBazy(const QString& plik)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(plik).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        Przerwij(QStringLiteral("nie otwiera się ") + plik);
    QByteArray w;
    std::vector<std::pair<QByteArray, QByteArray>> tabele;
    QByteArray reszta;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' "
                       "ORDER BY type = 'table' DESC, rowid",
                       -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        const QByteArray typ = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const QByteArray sql = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
        if (typ == "table")
            tabele.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)), sql);
        else
            reszta += sql + ";\n";
    }
    sqlite3_finalize(st);
    for (const auto& [nazwa, sql] : tabele) {
        w += sql + ";\n";
        QByteArray kolumny;
        sqlite3_prepare_v2(db, QByteArray("PRAGMA table_info(\"" + nazwa + "\")").constData(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            kolumny += QByteArray(kolumny.isEmpty() ? "" : " || ',' || ") + "quote(\""
                       + reinterpret_cast<const char*>(sqlite3_column_text(st, 1)) + "\")";
        sqlite3_finalize(st);
        sqlite3_prepare_v2(db, QByteArray("SELECT " + kolumny + " FROM \"" + nazwa + "\" ORDER BY rowid").constData(), -1, &st,
                           nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            w += "INSERT INTO \"" + nazwa + "\" VALUES(" + reinterpret_cast<const char*>(sqlite3_column_text(st, 0))
                 + ");\n";
        sqlite3_finalize(st);
    }
    w += reszta;
    for (const char* pragma : {"application_id", "user_version"}) {
        sqlite3_prepare_v2(db, QByteArray(QByteArray("PRAGMA ") + pragma).constData(), -1, &st, nullptr);
        sqlite3_step(st);
        w += QByteArray("PRAGMA ") + pragma + " = " + QByteArray::number(sqlite3_column_int(st, 0)) + ";\n";
        sqlite3_finalize(st);
    }
    sqlite3_close_v2(db);
    return w;
}

// The write a new firm gets at its first open (its start parameters in its
// one firm row), as one UPDATE of the values the program left there.
QByteArray ParametryStartowe(const QString& plik)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(plik).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        Przerwij(QStringLiteral("nie otwiera się ") + plik);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT 'UPDATE TBL_FIRMA SET UPRAWNIENI = ' || quote(UPRAWNIENI) || ', Parametry = ' || "
                       "quote(Parametry) || ', PrzelParam = ' || quote(PrzelParam) || ', PrzelOstat = ' || "
                       "quote(PrzelOstat) || ', NumZlecen = ' || quote(NumZlecen) || ', NumDzielo = ' || "
                       "quote(NumDzielo) || ', KtaktOstat = ' || quote(KtaktOstat) || ' WHERE IDFIRMY = ' || "
                       "quote(IDFIRMY) FROM TBL_FIRMA",
                       -1, &st, nullptr);
    if (sqlite3_step(st) != SQLITE_ROW)
        Przerwij(QStringLiteral("firma bez wiersza firmy"));
    const QByteArray w = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    if (sqlite3_step(st) != SQLITE_DONE)
        Przerwij(QStringLiteral("firma z wieloma wierszami firmy"));
    sqlite3_finalize(st);
    sqlite3_close_v2(db);
    return w;
}

// --- the floor's own process --------------------------------------------------
void Wykonaj(sqlite3* db, const char* sql)
{
    char* blad = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &blad) != SQLITE_OK)
        Przerwij(QString::fromUtf8(blad ? blad : "sqlite3_exec"));
}

// A database made from its SQL in one transaction, owner-only as the program makes it.
void UtworzBaze(const QString& plik, const QByteArray& sql)
{
    QDir().mkpath(QFileInfo(plik).path());
    QFile f(plik);
    if (!f.open(QIODevice::WriteOnly) || !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        Przerwij(QStringLiteral("nie tworzy się ") + plik);
    f.close();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(plik).constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW, nullptr)
        != SQLITE_OK)
        Przerwij(QStringLiteral("nie otwiera się ") + plik);
    ZarejestrujFunkcjePL(db);
    Wykonaj(db, "BEGIN");
    Wykonaj(db, sql.constData());
    Wykonaj(db, "COMMIT");
    sqlite3_close_v2(db);
}

// A database opened as the program opens it: its identity and version read.
sqlite3* OtworzBaze(const QString& plik)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(plik).constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW, nullptr)
        != SQLITE_OK)
        Przerwij(QStringLiteral("nie otwiera się ") + plik);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 5000);
    Wykonaj(db, "PRAGMA cache_size = -32768");
    ZarejestrujFunkcjePL(db);
    for (const char* pragma : {"PRAGMA application_id", "PRAGMA user_version"}) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, pragma, -1, &st, nullptr);
        if (sqlite3_step(st) != SQLITE_ROW || sqlite3_column_int(st, 0) == 0)
            Przerwij(QStringLiteral("baza bez tożsamości: ") + plik);
        sqlite3_finalize(st);
    }
    Wykonaj(db, "PRAGMA case_sensitive_like = FALSE");
    Wykonaj(db, "PRAGMA ignore_check_constraints = FALSE");
    Wykonaj(db, "PRAGMA foreign_keys = TRUE");
    return db;
}

// The floor process: [folder, menus, actions, files to make or nothing].
int Podloga(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const int menu = std::atoi(argv[3]), akcji = std::atoi(argv[4]);
    QByteArray startowe;
    if (argc > 5) {
        QFile zrzut(QString::fromLocal8Bit(argv[5]));
        if (!zrzut.open(QIODevice::ReadOnly))
            Przerwij(QStringLiteral("brak zrzutu"));
        const QList<QByteArray> czesci = zrzut.readAll().split('\f');
        if (czesci.size() != 4)
            Przerwij(QStringLiteral("zły zrzut"));
        startowe = czesci[3];
        UtworzBaze(folder + QLatin1String(kTechn), czesci[0]);
        UtworzBaze(folder + QLatin1String(kWzor), czesci[1]);
        QDir().mkpath(folder + QStringLiteral("/program/FIRMY"));
        if (!QFile::copy(folder + QLatin1String(kWzor), folder + QLatin1String(kFirma)))
            Przerwij(QStringLiteral("nie kopiuje się wzór"));
        QFile ini(folder + QLatin1String(kIni));
        if (!ini.open(QIODevice::WriteOnly) || ini.write(czesci[2]) != czesci[2].size())
            Przerwij(QStringLiteral("nie zapisuje się Program.ini"));
    }
    sqlite3* techn = OtworzBaze(folder + QLatin1String(kTechn));
    sqlite3* firma = OtworzBaze(folder + QLatin1String(kFirma));
    if (!startowe.isEmpty()) { // a new firm's start parameters, in one transaction
        Wykonaj(firma, "BEGIN");
        Wykonaj(firma, startowe.constData());
        Wykonaj(firma, "COMMIT");
    }
    QMainWindow okno;
    okno.setWindowTitle(QStringLiteral("  ZORVANT  w firmie:  \"Firma\""));
    okno.resize(800, 600);
    okno.show();
    QCoreApplication::processEvents();
    std::vector<QMenu*> menus;
    // The shown bar makes a menu and actions of its own as it lays out its
    // menus: counted with the rest.
    for (int i = 0; okno.findChildren<QMenu*>().size() < menu; ++i) {
        menus.push_back(okno.menuBar()->addMenu(QStringLiteral("Menu %1").arg(i + 1)));
        QCoreApplication::processEvents();
    }
    if (menus.empty())
        Przerwij(QStringLiteral("okno bez menu"));
    for (int i = 0; okno.findChildren<QAction*>().size() < akcji; ++i)
        menus[static_cast<size_t>(i) % menus.size()]->addAction(QStringLiteral("Akcja %1").arg(i + 1));
    QCoreApplication::processEvents();
    std::fprintf(stderr, "[okno] %s\n[menu] %lld %lld\n", okno.windowTitle().toUtf8().constData(),
                 static_cast<long long>(okno.findChildren<QMenu*>().size()),
                 static_cast<long long>(okno.findChildren<QAction*>().size()));
    std::fflush(stderr);
    sqlite3_close_v2(firma);
    sqlite3_close_v2(techn);
    return 0;
}

// --- the benchmark's side -----------------------------------------------------------
struct Tstart {
    double okno = -1; // s to the main window
    double cpu = 0;   // ms of the child's processor time, start to end
    int menu = -1, akcji = -1;
};

double CzasDzieciMs()
{
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return (static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec)) * 1e3
           + static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
}

// One child run, timed until it names its main window; its menus and actions.
Tstart Uruchom(const QString& program, const QStringList& argumenty, const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    Tstart w;
    const double cpu0 = CzasDzieciMs();
    QElapsedTimer zegar;
    zegar.start();
    p.start(program, argumenty);
    QByteArray bledy;
    while (p.state() != QProcess::NotRunning || p.bytesAvailable() || !p.readAllStandardError().isEmpty()) {
        p.waitForReadyRead(50);
        bledy += p.readAllStandardError();
        if (w.okno < 0 && bledy.contains("[okno]"))
            w.okno = static_cast<double>(zegar.nsecsElapsed()) / 1e9;
        if (p.state() == QProcess::NotRunning)
            break;
    }
    p.waitForFinished();
    bledy += p.readAllStandardError();
    w.cpu = CzasDzieciMs() - cpu0;
    const qsizetype m = bledy.indexOf("[menu] ");
    if (m >= 0) {
        const QList<QByteArray> l = bledy.mid(m + 7, bledy.indexOf('\n', m) - m - 7).split(' ');
        if (l.size() == 2) {
            w.menu = l[0].toInt();
            w.akcji = l[1].toInt();
        }
    }
    return w;
}

Tstart JedenStart(const QString& folder, const QByteArray& odpowiedzi)
{
    const QString plik = folder + QStringLiteral("/odpowiedzi.txt");
    QFile f(plik);
    f.open(QIODevice::WriteOnly);
    f.write(odpowiedzi);
    f.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZORVANT_DIR"), folder + QStringLiteral("/program"));
    env.insert(QStringLiteral("ZORVANT_ODPOWIEDZI"), plik);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return Uruchom(QStringLiteral(ZV_PROGRAM), {}, env);
}

Tstart StartPodlogi(const QString& folder, const Tstart& wzor, const QString& zrzut)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QStringList arg{QStringLiteral("--podloga"), folder, QString::number(wzor.menu), QString::number(wzor.akcji)};
    if (!zrzut.isEmpty())
        arg << zrzut;
    const Tstart w = Uruchom(QCoreApplication::applicationFilePath(), arg, env);
    if (w.okno < 0 || w.menu != wzor.menu || w.akcji != wzor.akcji)
        Przerwij(QStringLiteral("okno podłogi: %1 menu, %2 akcji; programu %3, %4")
                     .arg(w.menu).arg(w.akcji).arg(wzor.menu).arg(wzor.akcji));
    return w;
}

const QByteArray Nowa = "OK\nOK\nnowa:Firma\nOK\nakcja:ACkoniec\n";
const QByteArray Znana = "OK\nOK\notworz:Firma\nOK\nakcja:ACkoniec\n";

double Mediana(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Trundy {
    std::vector<double> okno, oknoP, cpu, cpuP;
    void Dodaj(const Tstart& s, const Tstart& p)
    {
        okno.push_back(s.okno * 1e3);
        oknoP.push_back(p.okno * 1e3);
        cpu.push_back(s.cpu);
        cpuP.push_back(p.cpu);
    }
    void Raportuj(benchmark::State& stan, const char* co, const Tstart& wzor) const
    {
        const double s = Mediana(okno), p = Mediana(oknoP), sc = Mediana(cpu), pc = Mediana(cpuP);
        stan.counters["okno_ms"] = s;
        stan.counters["podloga_okno_ms"] = p;
        stan.counters["proces_cpu_ms"] = sc;
        stan.counters["podloga_cpu_ms"] = pc;
        stan.counters["krotnosc_cpu"] = pc > 0 ? sc / pc : 0;
        std::printf("%s: %.0f ms do okna, podłoga %.0f ms, krotność %.2f; czas procesora procesu %.0f ms, podłoga "
                    "%.0f ms, krotność %.2f (%d menu, %d akcji, %zu rund)\n",
                    co, s, p, p > 0 ? s / p : 0, sc, pc, pc > 0 ? sc / pc : 0, wzor.menu, wzor.akcji, okno.size());
    }
};

// The files a first start made, the floor's equal to the program's, or the benchmark stops.
void SprawdzPliki(const QString& program, const QString& podloga)
{
    for (const char* plik : {kTechn, kWzor, kFirma})
        if (ZrzutBazy(program + QLatin1String(plik)) != ZrzutBazy(podloga + QLatin1String(plik)))
            Przerwij(QStringLiteral("baza inna niż programu: ") + QLatin1String(plik));
    QFile a(program + QLatin1String(kIni)), b(podloga + QLatin1String(kIni));
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.readAll() != b.readAll())
        Przerwij(QStringLiteral("Program.ini inny niż programu"));
}

void BM_PierwszyStart(benchmark::State& stan)
{
    // What a first start makes, read off one start beforehand: the floor makes the same.
    QTemporaryDir wzorzec;
    const Tstart wzor = JedenStart(wzorzec.path(), Nowa);
    if (wzor.okno < 0 || wzor.menu <= 0 || wzor.akcji <= 0)
        Przerwij(QStringLiteral("program nie pokazał okna z menu"));
    const QString zrzut = wzorzec.filePath(QStringLiteral("zrzut.sql"));
    {
        QFile f(zrzut);
        QByteArray ini;
        QFile i(wzorzec.path() + QLatin1String(kIni));
        if (!i.open(QIODevice::ReadOnly))
            Przerwij(QStringLiteral("brak Program.ini"));
        ini = i.readAll();
        if (!f.open(QIODevice::WriteOnly)
            || f.write(ZrzutBazy(wzorzec.path() + QLatin1String(kTechn)) + '\f'
                       + ZrzutBazy(wzorzec.path() + QLatin1String(kWzor)) + '\f' + ini + '\f'
                       + ParametryStartowe(wzorzec.path() + QLatin1String(kFirma)))
                   < 0)
            Przerwij(QStringLiteral("nie zapisuje się zrzut"));
    }
    Trundy rundy;
    for (auto _ : stan) {
        QTemporaryDir katalog, katalogP;
        const Tstart s = JedenStart(katalog.path(), Nowa);
        if (s.okno < 0 || s.menu != wzor.menu || s.akcji != wzor.akcji)
            Przerwij(QStringLiteral("program nie pokazał tego samego okna"));
        const Tstart p = StartPodlogi(katalogP.path(), wzor, zrzut);
        SprawdzPliki(katalog.path(), katalogP.path());
        stan.SetIterationTime(s.okno);
        rundy.Dodaj(s, p);
    }
    rundy.Raportuj(stan, "pierwszy start", wzor);
}
BENCHMARK(BM_PierwszyStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DrugiStart(benchmark::State& stan)
{
    QTemporaryDir katalog;
    const Tstart wzor = JedenStart(katalog.path(), Nowa);
    if (wzor.okno < 0 || wzor.menu <= 0 || wzor.akcji <= 0)
        Przerwij(QStringLiteral("program nie pokazał okna z menu"));
    Trundy rundy;
    for (auto _ : stan) {
        const Tstart s = JedenStart(katalog.path(), Znana);
        if (s.okno < 0 || s.menu != wzor.menu || s.akcji != wzor.akcji)
            Przerwij(QStringLiteral("program nie pokazał tego samego okna"));
        const Tstart p = StartPodlogi(katalog.path(), wzor, QString());
        stan.SetIterationTime(s.okno);
        rundy.Dodaj(s, p);
    }
    rundy.Raportuj(stan, "drugi start", wzor);
}
BENCHMARK(BM_DrugiStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 5 && std::string_view(argv[1]) == "--podloga")
        return Podloga(argc, argv);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
