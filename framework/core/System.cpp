/*
 * Gathers what the process knows about itself and the machine into one shared TprocesProgramu
 * value, and offers file, program-start and document-opening helpers on a POSIX system.
 * InicjujUslugiSystemu fills that value in a fixed order: names, program folder, start parameters,
 * start moment and then fonts; ProcesProgramu only reads it back. Program starts go through
 * SprawdzProgram and Uruchom, whose numeric codes OpisBleduUruchomienia turns into Polish text.
 * Documents and addresses go to the desktop through QDesktopServices. HasloSerwisowe builds its
 * result from the start moment stored by UstawChwileStartu.
 */
#include "framework/core/System.h"

#include "framework/core/FormatyPL.h"
#include "framework/core/PlikiPrywatne.h"

#include "WersjaProgramu.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QUrl>

#include <QScopeGuard>
#include <cerrno>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

QString NazwaTegoKomputera;
QString NazwaUzytkownikaWin;
QString PlikProgramu;
QString NazwaProgramu;
QString FolderProgramu;

namespace {
// Written only by InicjujUslugiSystemu, UstawChwileStartu and CzytajParametryStartu; other code
// reads it through ProcesProgramu.
TprocesProgramu g_proces;
} // namespace

const TprocesProgramu& ProcesProgramu() { return g_proces; }

void UstawChwileStartu(const QDateTime& chwila)
{
    g_proces.ChwilaStartu = chwila;
    // One validity test drives all five fields. A moment at 2024-03-31 14:05 gives year 2024,
    // month 3, day 31 and the matching serial date, while an invalid moment leaves every field at
    // 0.
    const QDate dzis = chwila.isValid() ? chwila.date() : QDate();
    g_proces.DzisData = dzis.isValid() ? DataZQDate(dzis) : 0;
    g_proces.DzisRok = dzis.isValid() ? dzis.year() : 0;
    g_proces.DzisMiesiac = dzis.isValid() ? dzis.month() : 0;
    g_proces.DzisDzien = dzis.isValid() ? dzis.day() : 0;
}

namespace {

QString ZUkosnikiem(const QString& folder)
{
    // cleanPath drops a trailing slash except on the root, so "/opt/x/" ends as "/opt/x/" again
    // and "/" stays "/" without doubling.
    QString f = QDir::cleanPath(folder);
    if (!f.endsWith(u'/'))
        f += u'/';
    return f;
}

QString SciezkaProgramuWykonywalnego()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    // Before the application object exists, the /proc link to this process's executable is
    // resolved instead; the result is empty when that fails.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

// The path's components after resolving links and "." / ".."; the part that
// does not exist yet is resolved by its text (it cannot hold a link).
QStringList SkladnikiKanoniczne(const QString& sciezka)
{
    if (sciezka.isEmpty())
        return {};
    // Not QFileInfo::absoluteFilePath: it drops ".." by text, and "link/.."
    // must go where the link's target's parent is.
    const QString bezwzgledna =
        sciezka.startsWith(u'/') ? sciezka : QDir::currentPath() + QLatin1Char('/') + sciezka;
    const QStringList czesci = bezwzgledna.split(u'/', Qt::SkipEmptyParts);
    QStringList wynik;
    qsizetype k = czesci.size();
    // The longest existing prefix is tried first. For "/a/link/../b" with b missing, "/a/link/.."
    // resolves through the link to its target's parent, for example "/t", giving [t]; the loop
    // below then appends "b". The root resolves to an empty list, so k normally stops at 0 or
    // above.
    for (; k >= 0; --k) {
        const QString przedrostek = QLatin1Char('/') + czesci.mid(0, k).join(u'/');
        const QString kanon = QFileInfo(przedrostek).canonicalFilePath();
        if (!kanon.isEmpty()) {
            wynik = kanon.split(u'/', Qt::SkipEmptyParts);
            break;
        }
    }
    // qMax covers k = -1, which is left when not even the root resolved. The remaining components
    // are applied by their text only.
    for (qsizetype i = qMax<qsizetype>(k, 0); i < czesci.size(); ++i) {
        const QString& c = czesci.at(i);
        if (c == QLatin1String("."))
            continue;
        if (c == QLatin1String("..")) {
            if (!wynik.isEmpty())
                wynik.removeLast();
            continue;
        }
        wynik.append(c);
    }
    return wynik;
}

bool JestAdresem(const QString& plik)
{
    static const char* const schematy[] = {"http:", "https:", "mailto:", "ftp:", "file:"};
    for (const char* s : schematy)
        if (plik.startsWith(QLatin1String(s), Qt::CaseInsensitive))
            return true;
    return false;
}

// Finds the program as a path or on PATH; the code tells why it cannot run.
int SprawdzProgram(const QString& program, QString& pelnaSciezka)
{
    if (program.isEmpty())
        return UruchBrakPliku;
    // A name containing a slash is checked as a path. A missing file is reported as a missing path
    // when its folder is missing too.
    if (program.contains(u'/')) {
        const QFileInfo fi(program);
        if (!fi.exists())
            return fi.absoluteDir().exists() ? UruchBrakPliku : UruchBrakSciezki;
        if (fi.isDir() || !fi.isExecutable())
            return UruchBrakDostepu;
        pelnaSciezka = fi.absoluteFilePath();
        return UruchOk;
    }
    // A bare name is searched for only on PATH.
    pelnaSciezka = QStandardPaths::findExecutable(program);
    return pelnaSciezka.isEmpty() ? UruchBrakPliku : UruchOk;
}

int Uruchom(const QString& program, const QStringList& parametry, const QString& folderRoboczy)
{
    QString sciezka;
    const int kod = SprawdzProgram(program, sciezka);
    if (kod != UruchOk)
        return kod;
    if (!folderRoboczy.isEmpty() && !QFileInfo(folderRoboczy).isDir())
        return UruchBrakSciezki;
    // The program is this process's own child in a session of its own, and a
    // waiting thread collects it when it ends: a program handed to the system's
    // first process instead stays a dead entry wherever that process reaps no
    // orphans (a container's init).
    std::vector<QByteArray> argumenty;
    // argv[0] is the resolved path, and posix_spawn also executes it as the file, so no PATH
    // search happens here.
    argumenty.push_back(QFile::encodeName(sciezka));
    for (const QString& p : parametry)
        argumenty.push_back(p.toLocal8Bit());
    std::vector<char*> argv;
    // argv points into argumenty's buffers, which must stay alive and unchanged until posix_spawn
    // returns.
    for (QByteArray& a : argumenty)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const QByteArray folder = QFile::encodeName(folderRoboczy);
    posix_spawn_file_actions_t akcje;
    posix_spawnattr_t atrybuty;
    if (posix_spawn_file_actions_init(&akcje) != 0)
        return UruchBrakZasobow;
    if (posix_spawnattr_init(&atrybuty) != 0) {
        posix_spawn_file_actions_destroy(&akcje);
        return UruchBrakZasobow;
    }
    // From here on, every return destroys both objects exactly once, including the error return
    // after posix_spawn.
    const auto sprzatnij = qScopeGuard([&] {
        posix_spawnattr_destroy(&atrybuty);
        posix_spawn_file_actions_destroy(&akcje);
    });
    // The child reads standard input from /dev/null and never shares this process's input.
    posix_spawn_file_actions_addopen(&akcje, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (!folder.isEmpty())
        posix_spawn_file_actions_addchdir_np(&akcje, folder.constData());
    // Signals the caller blocks or ignores are not the program's business.
    sigset_t zaden, domyslne;
    sigemptyset(&zaden);
    sigfillset(&domyslne);
    // With the SETSIGMASK flag the child starts with no blocked signals, and with SETSIGDEF every
    // signal goes back to its default action.
    posix_spawnattr_setsigmask(&atrybuty, &zaden);
    posix_spawnattr_setsigdefault(&atrybuty, &domyslne);
    // SETSID puts the child in a session of its own, without this process's controlling terminal.
    posix_spawnattr_setflags(&atrybuty, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int blad = posix_spawn(&pid, argv[0], &akcje, &atrybuty, argv.data(), environ);
    if (blad != 0)
        return blad == ENOMEM || blad == EAGAIN ? UruchBrakZasobow
               : blad == EACCES                 ? UruchBrakDostepu
               : blad == ENOENT                 ? UruchBrakPliku
                                                : UruchBladFormatu;
    // The thread holds only a copy of pid and retries waitpid when it is interrupted. UruchOk
    // below means the child was created, not that it succeeded.
    std::thread([pid] {
        int stan = 0;
        while (::waitpid(pid, &stan, 0) == -1 && errno == EINTR) {
        }
    }).detach();
    return UruchOk;
}

QString Hex(int wartosc, int cyfr)
{
    // Upper-case digits are padded to cyfr and cut to the last cyfr: Hex(10, 2) is "0A", Hex(2024,
    // 4) is "07E8" and Hex(300, 2) is "2C".
    return QString::number(wartosc, 16).toUpper().rightJustified(cyfr, u'0').right(cyfr);
}

} // namespace

// ---- Start values ----

QString UstalFolderProgramu()
{
    // The environment variable takes priority, and a relative value is resolved against the
    // current folder.
    const QString zmienna = qEnvironmentVariable("ZORVANT_DIR");
    if (!zmienna.isEmpty())
        return ZUkosnikiem(QDir(zmienna).absolutePath());
    const QString folderExe = QFileInfo(SciezkaProgramuWykonywalnego()).absolutePath();
    if (!folderExe.isEmpty() && QFileInfo::exists(folderExe + QStringLiteral("/Program.ini")))
        return ZUkosnikiem(folderExe);
    return ZUkosnikiem(QDir::homePath() + QStringLiteral("/.local/share/Zorvant"));
}

void InicjujUslugiSystemu()
{
    // The order matters: KomputerProgramu copies the host name read first. The start parameters
    // and fonts need the application object, and without it they come out empty or false.
    UstawFormatyPL();
    g_proces.NazwaTegoKomputera = NazwaKomputera();
    g_proces.NazwaUzytkownikaWin = NazwaUzytkownika();
    const QFileInfo exe(SciezkaProgramuWykonywalnego());
    g_proces.PlikProgramu = exe.fileName();
    g_proces.NazwaProgramu = exe.completeBaseName();
    FolderProgramu = UstalFolderProgramu();
    // No drive letters or mapped shares here: the root stands for the drive
    // and the program's computer is this one.
    g_proces.DyskProgramu = QStringLiteral("/");
    g_proces.KomputerProgramu = g_proces.NazwaTegoKomputera;
    CzytajParametryStartu();
    UstawChwileStartu(QDateTime::currentDateTime());
    TczcionkiSystemu& czcionki = g_proces.CzcionkiSystemu;
    // Reset first so a repeated call keeps no earlier answer; in a console application every font
    // stays false.
    czcionki = {};
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        czcionki.Calibri = QFontDatabase::hasFamily(QStringLiteral("Calibri"));
        czcionki.LucidaConsole = QFontDatabase::hasFamily(QStringLiteral("Lucida Console"));
        czcionki.Consolas = QFontDatabase::hasFamily(QStringLiteral("Consolas"));
        czcionki.Wingdings = QFontDatabase::hasFamily(QStringLiteral("Wingdings"));
        czcionki.Wingdings2 = QFontDatabase::hasFamily(QStringLiteral("Wingdings 2"));
        czcionki.Wingdings3 = QFontDatabase::hasFamily(QStringLiteral("Wingdings 3"));
        czcionki.Symbol = QFontDatabase::hasFamily(QStringLiteral("Symbol"));
    }
}

// ---- Files and folders ----

bool JestWfolderze(const QString& sciezka, const QString& folder)
{
    // Empty input on either side is never inside anything. The folder "/" has no components and so
    // contains every path.
    if (sciezka.isEmpty() || folder.isEmpty())
        return false;
    const QStringList s = SkladnikiKanoniczne(sciezka);
    const QStringList f = SkladnikiKanoniczne(folder);
    // Whole components are compared: [d, Dane2, x] against [d, Dane] fails at Dane2, even though
    // the text starts the same.
    if (f.size() > s.size())
        return false;
    for (qsizetype i = 0; i < f.size(); ++i)
        if (s.at(i) != f.at(i))
            return false;
    return true;
}

void ListaPlikow(const QString& folder, const QString& maska, QStringList& lista, bool bezRozszerzenia,
                 QDir::Filters atrybuty)
{
    const QDir dir(folder);
    // The list is appended to, never cleared, and "." and ".." are always left out.
    // completeBaseName turns "a.tar.gz" into "a.tar".
    const QStringList nazwy = dir.entryList(QStringList{maska}, atrybuty | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& n : nazwy)
        lista.append(bezRozszerzenia ? QFileInfo(n).completeBaseName() : n);
}

bool KopiujPlik(const QString& zrodlo, const QString& cel, bool raport)
{
    QString blad;
    QFile wej(zrodlo);
    if (!wej.open(QIODevice::ReadOnly)) {
        blad = wej.errorString();
    } else {
        try {
            // Owner-only from the first byte whatever the target had; a link
            // in the target's place (a dangling one too) is refused.
            TzapisPlikuPrywatnego wyj(cel);
            while (!wej.atEnd() && blad.isEmpty()) {
                // The file is read in 1 MiB pieces. An empty piece with an error set stops the
                // copy, and a write failure takes the writer's own message.
                const QByteArray kawalek = wej.read(1 << 20);
                if (kawalek.isEmpty() && wej.error() != QFileDevice::NoError)
                    blad = wej.errorString();
                else if (!wyj.Pisz(kawalek))
                    blad = wyj.Blad();
            }
            // Only an error-free copy is committed. EMojeBledy thrown by the writer is caught
            // below into the same message.
            if (blad.isEmpty())
                wyj.Zatwierdz();
        } catch (const EMojeBledy& e) {
            blad = e.Komunikat();
        }
    }
    if (blad.isEmpty())
        return true;
    if (raport) {
        EMojeBledy e(blad);
        PokazWyjatekPrzed(QStringLiteral("Błąd kopiowania pliku:|") + zrodlo, e);
    }
    return false;
}

bool UsunPlik(const QString& plik, bool raport)
{
    QFile f(plik);
    if (f.remove())
        return true;
    // The retry happens only when the file still exists, after owner read and write are added to
    // its permissions.
    if (QFileInfo::exists(plik)) {
        QFile::setPermissions(plik, f.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (f.remove())
            return true;
    }
    if (raport) {
        EMojeBledy e(f.errorString());
        PokazWyjatekPrzed(QStringLiteral("Błąd usuwania pliku:|") + plik, e);
    }
    return false;
}

bool UsunPlikiShell(const QString& sciezka, bool potwierdz, bool tylkoPliki, bool doKosza, bool postep)
{
    Q_UNUSED(postep);
    const QFileInfo fi(sciezka);
    const QString maska = fi.fileName();
    // A path ending in a slash has no mask, so nothing is deleted and the result is false.
    if (maska.isEmpty())
        return false;
    QDir::Filters filtr = QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    if (!tylkoPliki)
        filtr |= QDir::Dirs;
    const QFileInfoList wpisy = fi.absoluteDir().entryInfoList(QStringList{maska}, filtr, QDir::Name);
    // When nothing matches, this counts as success and no question is asked.
    if (wpisy.isEmpty())
        return true;
    if (potwierdz) {
        const QString tekst = doKosza ? QStringLiteral("?Przenieść do kosza:|") : QStringLiteral("?Usunąć:|");
        // "Nie" is the default button: an unanswered question deletes nothing.
        if (!PytanieTakNie(tekst + sciezka + QStringLiteral(" ?"), 2))
            return false;
    }
    bool ok = true;
    for (const QFileInfo& w : wpisy) {
        const QString p = w.absoluteFilePath();
        // Each entry is tried even after a failure, because the call comes before "&& ok". A
        // linked folder is removed as a link and is not followed.
        if (doKosza)
            ok = QFile::moveToTrash(p) && ok;
        else if (w.isDir() && !w.isSymLink())
            ok = QDir(p).removeRecursively() && ok;
        else
            ok = QFile::remove(p) && ok;
    }
    return ok;
}

// ---- Programs and documents ----

bool OpisBleduUruchomienia(int kod, const QString& plik, QString& tekst)
{
    // UruchOk is 33, so every success code lands here.
    if (kod > 32) {
        tekst.clear();
        return true;
    }
    // A code of 32 or less that has no case still gets the heading and file, with an empty
    // description.
    QString opis;
    switch (kod) {
    case 0: opis = QStringLiteral("Brak pamięci lub zasobów systemu"); break;
    case 2: opis = QStringLiteral("Nie znaleziono pliku"); break;
    case 3: opis = QStringLiteral("Nie znaleziono ścieżki"); break;
    case 5: opis = QStringLiteral("Zabroniony dostęp do pliku"); break;
    case 8: opis = QStringLiteral("Brak pamięci do zakończenia operacji"); break;
    case 11: opis = QStringLiteral("Błąd formatu pliku wykonywalnego"); break;
    case 26: opis = QStringLiteral("Błąd współdzielenia pliku"); break;
    case 27:
    case 31: opis = QStringLiteral("Brak aplikacji skojarzonej z plikiem lub złe skojarzenie"); break;
    case 28:
    case 29:
    case 30: opis = QStringLiteral("Błąd transakcji DDE"); break;
    case 32: opis = QStringLiteral("Nie znaleziono biblioteki DLL"); break;
    default: break;
    }
    tekst = QStringLiteral("Błąd podczas otwierania pliku:\r\n") + plik + QStringLiteral("\r\n") + opis;
    return false;
}

bool UruchomProgram(const QString& program, const QStringList& parametry, QString& blad)
{
    // No working folder is given, so the child keeps this process's current folder.
    return OpisBleduUruchomienia(Uruchom(program, parametry, QString()), program, blad);
}

bool OtworzShell(const QString& plik, const QStringList& parametry, QString& blad, TuchwytOkna wlasciciel,
                 const QString& folderRoboczy, const QString& czynnosc)
{
    Q_UNUSED(wlasciciel);
    Q_UNUSED(czynnosc); // only "open" has a portable meaning; every verb opens
    int kod = UruchOk;
    // There are three routes: an address goes to the desktop handler, parameters start the file as
    // a program, and anything else is opened as a local document.
    if (JestAdresem(plik)) {
        if (!QDesktopServices::openUrl(QUrl(plik)))
            kod = UruchBrakSkojarzenia;
    } else if (!parametry.isEmpty()) {
        kod = Uruchom(plik, parametry, folderRoboczy);
    } else {
        QString sciezka = plik;
        // A relative name is looked up in the working folder when one is given.
        if (!folderRoboczy.isEmpty() && QFileInfo(plik).isRelative())
            sciezka = QDir(folderRoboczy).filePath(plik);
        const QFileInfo fi(sciezka);
        if (plik.isEmpty() || !fi.exists())
            kod = (plik.isEmpty() || fi.absoluteDir().exists()) ? UruchBrakPliku : UruchBrakSciezki;
        else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(fi.absoluteFilePath())))
            kod = UruchBrakSkojarzenia;
    }
    return OpisBleduUruchomienia(kod, plik, blad);
}

bool OtworzWedytorze(int rodzaj, const QString& plik, bool aktywuj)
{
    Q_UNUSED(rodzaj);
    Q_UNUSED(aktywuj);
    // There is no editor window to bring forward without a file.
    if (plik.trimmed().isEmpty())
        return false;
    QString blad;
    if (OtworzShell(plik, {}, blad))
        return true;
    Komunikat(QStringLiteral("XBłąd wywołania edytora:|") + plik + QStringLiteral("||") + blad);
    return false;
}

void CzekajMs(int milisekundy)
{
    QElapsedTimer zegar;
    zegar.start();
    const QDate dzien = QDate::currentDate();
    // Zero or negative waits return at once. Each pass handles events for at most 10 ms and sleeps
    // at most 5 ms; without an application object it only sleeps.
    while (zegar.elapsed() < milisekundy && QDate::currentDate() == dzien) {
        const int zostalo = static_cast<int>(milisekundy - zegar.elapsed());
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::AllEvents, qMin(zostalo, 10));
        QThread::msleep(static_cast<unsigned long>(qBound(0, zostalo, 5)));
    }
}

// ---- Identity, user ----

int NrKompilacji()
{
    return WersjaProgramuKompilacja;
}

QString NazwaUzytkownika()
{
    // sysconf can return -1, and then 16384 bytes are used. The name is the effective user's, with
    // $USER as the fallback if the lookup fails.
    const long rozmiar = sysconf(_SC_GETPW_R_SIZE_MAX);
    QByteArray bufor(rozmiar > 0 ? static_cast<int>(rozmiar) : 16384, '\0');
    passwd pw{};
    passwd* wynik = nullptr;
    if (getpwuid_r(geteuid(), &pw, bufor.data(), static_cast<size_t>(bufor.size()), &wynik) == 0 && wynik &&
        wynik->pw_name)
        return QString::fromLocal8Bit(wynik->pw_name);
    return qEnvironmentVariable("USER");
}

QString NazwaKomputera()
{
    return QSysInfo::machineHostName();
}

void CzytajParametryStartu()
{
    const QStringList argumenty = QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList();
    g_proces.ParametryStartu.clear();
    // Argument 0 is the program itself. Starting with a single argument "x" gives ["x", "", ""].
    for (int i = 1; i <= 3; ++i)
        g_proces.ParametryStartu.append(i < argumenty.size() ? argumenty.at(i) : QString());
}

QString HasloSerwisowe(const TustawieniaSerwisu& serwis)
{
    // No configured secret: no service login at all.
    if (serwis.prefiksHasla.isEmpty())
        return {};
    // Taken from the start moment, not the present time, so the password stays the same for the
    // whole run.
    const QDateTime& chwila = g_proces.ChwilaStartu;
    if (!chwila.isValid())
        return serwis.hasloZapasowe;
    const QDate d = chwila.date();
    const QTime t = chwila.time();
    // The parts are day of year, day, month, hour, minute and year. A start at 2024-03-31 14:05
    // appends 05B, 1F, 03, 0E, 05 and 07E8 to the prefix.
    return serwis.prefiksHasla + Hex(d.dayOfYear(), 3) + Hex(d.day(), 2) + Hex(d.month(), 2) +
           Hex(t.hour(), 2) + Hex(t.minute(), 2) + Hex(d.year(), 4);
}
