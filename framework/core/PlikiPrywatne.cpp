#include "framework/core/PlikiPrywatne.h"

#include "framework/core/Bledy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <set>

#include <cerrno>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString OpisBledu(int kod)
{
    switch (kod) {
    case EACCES:
    case EPERM:
        return QStringLiteral("brak uprawnień");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("nie ma takiego folderu");
    case EEXIST:
        return QStringLiteral("plik już istnieje");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("brak miejsca na dysku");
    case EROFS:
        return QStringLiteral("dysk tylko do odczytu");
    case EXDEV:
        return QStringLiteral("pliki leżą w różnych systemach plików");
    case ELOOP:
        return QStringLiteral("ścieżka jest dowiązaniem symbolicznym");
    case EISDIR:
        return QStringLiteral("to jest folder");
    case ENAMETOOLONG:
        return QStringLiteral("za długa nazwa");
    default:
        return QStringLiteral("błąd systemu nr %1").arg(kod);
    }
}

[[noreturn]] void Odmow(const QString& tekst, const QString& plik, int kod)
{
    throw EMojeBledy(tekst.arg(plik, OpisBledu(kod)));
}

QByteArray Nazwa(const QString& sciezka) { return QFile::encodeName(sciezka); }

// What a relative path means would depend on the current folder.
void WymagajPelnejSciezki(const QString& sciezka)
{
    if (!sciezka.startsWith(QLatin1Char('/')))
        throw EMojeBledy(QStringLiteral("Ścieżka pliku \"%1\" nie jest pełną ścieżką - plik nie zostanie zapisany.")
                             .arg(sciezka));
}

} // namespace

QString OpisBleduPliku(int kodSystemu) { return OpisBledu(kodSystemu); }

bool JestDowiazaniem(const QString& sciezka)
{
    struct stat st{};
    return !sciezka.isEmpty() && ::lstat(Nazwa(sciezka).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool IstniejeWpis(const QString& sciezka)
{
    struct stat st{};
    return !sciezka.isEmpty() && ::lstat(Nazwa(sciezka).constData(), &st) == 0;
}

void OdrzucDowiazanie(const QString& sciezka)
{
    if (JestDowiazaniem(sciezka))
        throw EMojeBledy(QStringLiteral("Plik \"%1\" jest dowiązaniem symbolicznym - dane nie są zapisywane przez "
                                        "dowiązania.")
                             .arg(sciezka));
}

void UtworzPustyPlikPrywatny(const QString& plik)
{
    WymagajPelnejSciezki(plik);
    // O_EXCL refuses any existing entry, a dangling link included, so nothing
    // is ever created where a link points.
    const int fd = ::open(Nazwa(plik).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        Odmow(QStringLiteral("Nie można utworzyć pliku \"%1\" (%2)."), plik, errno);
    // The umask may only have taken bits away; the mode is exactly owner-only.
    const int wynik = ::fchmod(fd, 0600);
    const int kod = errno;
    ::close(fd);
    if (wynik != 0) {
        ::unlink(Nazwa(plik).constData());
        Odmow(QStringLiteral("Nie można utworzyć pliku \"%1\" (%2)."), plik, kod);
    }
}

namespace {

// When this process started, near enough: a leftover written before it is no
// write of this process's.
const time_t PoczatekProcesu = ::time(nullptr);

QByteArray SciezkaDeskryptora(int fd) { return QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(fd); }

// An unnamed owner-only file in the folder (O_TMPFILE), named later through
// its /proc path: a writer killed before that leaves nothing behind. -1 with
// errno set when it cannot be made; BezPlikowBezNazwy tells whether the file
// system (or a system without /proc) lacks them.
int OtworzBezNazwy(const QByteArray& folder)
{
    static const bool proc = ::access("/proc/self/fd", X_OK) == 0;
    if (!proc) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
}

bool BezPlikowBezNazwy(int kod) { return kod == EOPNOTSUPP || kod == EISDIR || kod == EINVAL || kod == ENOSYS; }

// Six random letters and digits, one at least no lower-case letter.
QByteArray SzescZnakow()
{
    static constexpr char znaki[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz";
    QRandomGenerator* los = QRandomGenerator::global();
    char przyrostek[7] = {};
    for (int i = 0; i < 6; ++i)
        przyrostek[i] = znaki[los->bounded(62)];
    przyrostek[los->bounded(6)] = znaki[los->bounded(36)]; // an upper-case letter or a digit
    return QByteArray(przyrostek, 6);
}

// A name of the program's one temporary naming beside the file nazwa:
// ".<nazwa>.XXXXXX", the suffix of SzescZnakow, so the cleanup never takes it
// for a user's file.
QByteArray NazwaTymczasowaObok(const QString& folder, const QString& nazwa)
{
    return Nazwa(folder + QStringLiteral("/.") + nazwa + u'.') + SzescZnakow();
}

// The byte a work file's writer holds locked (TplikRoboczyWlasny): past the
// largest database the engine can write (2^48 bytes), so the lock touches
// neither the engine's own lock bytes nor data (some network file systems
// bar writes under another's lock).
constexpr off_t BajtBlokadyRoboczej = off_t(1) << 62;

struct flock OpisBlokadyRoboczej()
{
    struct flock f{};
    f.l_type = F_WRLCK;
    f.l_whence = SEEK_SET;
    f.l_start = BajtBlokadyRoboczej;
    f.l_len = 1;
    return f;
}

// Whether a writer (an open file of any process but this descriptor's own)
// holds the work file's lock. A file system without locks answers no.
bool TrzymanyPrzezPiszacego(int fd)
{
    struct flock f = OpisBlokadyRoboczej();
    return ::fcntl(fd, F_OFD_GETLK, &f) == 0 && f.l_type != F_UNLCK;
}

// Creates a new owner-only file under such a name; its descriptor (the path
// in sciezka), or -1 with errno set.
int UtworzTymczasowyObok(const QString& folder, const QString& nazwa, QByteArray& sciezka)
{
    for (int proba = 0; proba < 100; ++proba) {
        sciezka = NazwaTymczasowaObok(folder, nazwa);
        const int fd = ::open(sciezka.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Gives an unnamed file a hidden name of the same naming; 0 or the errno.
int NazwijUkryty(int fd, const QString& folder, const QString& nazwa, QByteArray& sciezka)
{
    for (int proba = 0; proba < 100; ++proba) {
        sciezka = NazwaTymczasowaObok(folder, nazwa);
        const int kod =
            ::linkat(AT_FDCWD, SciezkaDeskryptora(fd).constData(), AT_FDCWD, sciezka.constData(), AT_SYMLINK_FOLLOW) == 0
                ? 0
                : errno;
        if (kod != EEXIST)
            return kod;
    }
    return EEXIST;
}

// A temporary file beside the file cel, for writing it whole: unnamed where
// the file system has such files, else under the one hidden naming (its
// path in nazwany, empty for an unnamed file). Raises naming cel.
int OtworzTymczasowy(const QString& cel, QByteArray& nazwany)
{
    const QFileInfo info(cel);
    const QString folder = info.absolutePath();
    nazwany.clear();
    int fd = OtworzBezNazwy(Nazwa(folder));
    if (fd < 0) {
        const QString tekst = QStringLiteral("Nie można zapisać pliku \"%1\" (%2).");
        if (!BezPlikowBezNazwy(errno))
            Odmow(tekst, cel, errno);
        fd = UtworzTymczasowyObok(folder, info.fileName(), nazwany);
        if (fd < 0) {
            nazwany.clear();
            Odmow(tekst, cel, errno);
        }
    }
    return fd;
}

// Gives an unnamed file its name, never replacing an entry: 0 or the errno
// (EEXIST when the name is taken).
int NadajNazwePlikowiBezNazwy(int fd, const QByteArray& c)
{
    return ::linkat(AT_FDCWD, SciezkaDeskryptora(fd).constData(), AT_FDCWD, c.constData(), AT_SYMLINK_FOLLOW) == 0
               ? 0
               : errno;
}

// A hidden temporary name of this program's: ".<name>.XXXXXX", the one
// naming of every writer (NazwaTymczasowaObok; a suffix of lower-case letters
// alone is left, as a user's ".bashrc.backup" is), or ".wydruk-XXXXXX.pdf"
// (a print to PDF of earlier versions).
bool NazwaTymczasowa(const char* n)
{
    const auto alnum = [](const char* p, int ile, bool* tylkoMale) {
        for (int i = 0; i < ile; ++i) {
            const char c = p[i];
            const bool mala = c >= 'a' && c <= 'z';
            if (!mala && !(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9'))
                return false;
            if (tylkoMale && !mala)
                *tylkoMale = false;
        }
        return true;
    };
    const size_t dl = std::strlen(n);
    if (dl < 2 || n[0] != '.')
        return false;
    if (dl == 18 && std::strncmp(n, ".wydruk-", 8) == 0 && std::strcmp(n + 14, ".pdf") == 0)
        return alnum(n + 8, 6, nullptr);
    bool tylkoMale = true;
    return dl >= 9 && n[dl - 7] == '.' && alnum(n + dl - 6, 6, &tylkoMale) && !tylkoMale;
}

// Gives the file the name without replacing any entry there: 0, or the errno
// (EEXIST when the name is taken).
int NadajNazweBezZastepowania(const QByteArray& z, const QByteArray& c)
{
    if (::renameat2(AT_FDCWD, z.constData(), AT_FDCWD, c.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    // A file system without the no-replace rename: a hard link is just as
    // exclusive; without hard links the target is checked just before.
    if (::link(z.constData(), c.constData()) == 0) {
        ::unlink(z.constData());
        return 0;
    }
    if (errno != EPERM && errno != EOPNOTSUPP)
        return errno;
    struct stat st{};
    if (::lstat(c.constData(), &st) == 0)
        return EEXIST;
    return ::rename(z.constData(), c.constData()) == 0 ? 0 : errno;
}

// The name's entry in its folder reaches the disk too; a folder that cannot
// be flushed (some network file systems) is left to the system.
void UtrwalFolder(const QString& folder)
{
    const int fd = ::open(Nazwa(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

void UsunPozostalosciZapisow(const QString& folder)
{
    DIR* d = ::opendir(Nazwa(folder).constData());
    if (!d)
        return;
    const time_t granica = std::min(PoczatekProcesu, ::time(nullptr) - WiekPozostalosciZapisu);
    const uid_t ja = ::geteuid();
    while (const dirent* w = ::readdir(d)) {
        if (!NazwaTymczasowa(w->d_name))
            continue;
        struct stat st{};
        if (::fstatat(::dirfd(d), w->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)
            || st.st_uid != ja || st.st_mtime >= granica)
            continue;
        ::unlinkat(::dirfd(d), w->d_name, 0);
    }
    ::closedir(d);
}

void UsunPozostalosciWg(const QString& folder, const std::function<bool(const QByteArray& nazwa)>& nazwa,
                        const std::function<bool(const QByteArray& poczatek)>& naglowek)
{
    DIR* d = ::opendir(Nazwa(folder).constData());
    if (!d)
        return;
    const time_t granica = std::min(PoczatekProcesu, ::time(nullptr) - WiekPozostalosciZapisu);
    const uid_t ja = ::geteuid();
    while (const dirent* w = ::readdir(d)) {
        if (!nazwa(QByteArray(w->d_name)))
            continue;
        const int fd = ::openat(::dirfd(d), w->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st{};
        char poczatek[16];
        ssize_t n = -1;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ja && (st.st_mode & 07777) == 0600
            && st.st_mtime < granica && !TrzymanyPrzezPiszacego(fd))
            n = ::read(fd, poczatek, sizeof poczatek);
        ::close(fd);
        if (n >= 0 && naglowek(QByteArray(poczatek, static_cast<qsizetype>(n))))
            ::unlinkat(::dirfd(d), w->d_name, 0);
    }
    ::closedir(d);
}

TplikRoboczyWlasny::TplikRoboczyWlasny(const QString& cel, const QString& przyrostek) : Fcel(cel), Fprzyrostek(przyrostek)
{
    WymagajPelnejSciezki(cel);
    const QString tekst = QStringLiteral("Nie można utworzyć pliku \"%1\" (%2).");
    for (int proba = 0; proba < 100 && Ffd < 0; ++proba) {
        const QString sciezka = cel + u'.' + QString::fromLatin1(SzescZnakow()) + przyrostek;
        Ffd = ::open(Nazwa(sciezka).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (Ffd >= 0)
            Fsciezka = sciezka;
        else if (errno != EEXIST)
            Odmow(tekst, sciezka, errno);
    }
    if (Ffd < 0)
        Odmow(tekst, cel, EEXIST);
    if (::fchmod(Ffd, 0600) != 0) {
        const int kod = errno;
        Porzuc();
        Odmow(tekst, cel, kod);
    }
    // Refused only where the file system keeps no locks: the file is the
    // writer's own by its name all the same.
    struct flock f = OpisBlokadyRoboczej();
    ::fcntl(Ffd, F_OFD_SETLK, &f);
}

TplikRoboczyWlasny::~TplikRoboczyWlasny() { Porzuc(); }

bool TplikRoboczyWlasny::TenSam() const
{
    struct stat moj{}, pod{};
    return Ffd >= 0 && ::fstat(Ffd, &moj) == 0 && ::lstat(Nazwa(Fsciezka).constData(), &pod) == 0
           && moj.st_dev == pod.st_dev && moj.st_ino == pod.st_ino;
}

void TplikRoboczyWlasny::Porzuc()
{
    if (Ffd < 0)
        return;
    // Removed while still held: no other writer takes it for an orphan meanwhile.
    if (TenSam())
        ::unlink(Nazwa(Fsciezka).constData());
    ::close(Ffd);
    Ffd = -1;
}

bool TplikRoboczyWlasny::InnyZapisTegoPliku() const
{
    const QFileInfo info(Fcel);
    const QByteArray poczatek = Nazwa(info.fileName()) + '.';
    const QByteArray koniec = Nazwa(Fprzyrostek);
    const QByteArray wlasna = Nazwa(QFileInfo(Fsciezka).fileName());
    DIR* d = ::opendir(Nazwa(info.absolutePath()).constData());
    if (!d)
        return false;
    bool jest = false;
    while (const dirent* w = ::readdir(d)) {
        const QByteArray n(w->d_name);
        if (n == wlasna || n.size() != poczatek.size() + 6 + koniec.size() || !n.startsWith(poczatek)
            || !n.endsWith(koniec))
            continue;
        const int fd = ::openat(::dirfd(d), w->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        jest = TrzymanyPrzezPiszacego(fd);
        ::close(fd);
        if (jest)
            break;
    }
    ::closedir(d);
    return jest;
}

void TplikRoboczyWlasny::NadajNazwe(bool zastap)
{
    const QString tekst = QStringLiteral("Nie można zapisać pliku \"%1\" (%2).");
    if (Ffd < 0)
        Odmow(tekst, Fcel, EBADF);
    // Only this writer's own file ever takes the name.
    if (!TenSam())
        throw EMojeBledy(QStringLiteral("Plik roboczy \"%1\" został w trakcie zapisu usunięty lub podmieniony - "
                                        "plik \"%2\" nie zostanie zapisany.")
                             .arg(Fsciezka, Fcel));
    if (::fsync(Ffd) != 0)
        Odmow(tekst, Fcel, errno);
    PrzemianujPlik(Fsciezka, Fcel, zastap);
    UtrwalFolder(QFileInfo(Fcel).absolutePath());
    ::close(Ffd);
    Ffd = -1;
}

TplikRoboczy OtworzPlikRoboczy(const QString& cel)
{
    WymagajPelnejSciezki(cel);
    TplikRoboczy p;
    QByteArray nazwa;
    p.fd = OtworzTymczasowy(cel, nazwa);
    p.nazwany = !nazwa.isEmpty();
    p.sciezka = QFile::decodeName(p.nazwany ? nazwa : SciezkaDeskryptora(p.fd));
    if (::fchmod(p.fd, 0600) != 0) {
        const int kod = errno;
        ::close(p.fd);
        if (p.nazwany)
            ::unlink(Nazwa(p.sciezka).constData());
        Odmow(QStringLiteral("Nie można zapisać pliku \"%1\" (%2)."), cel, kod);
    }
    return p;
}

// ------------------------------------------------------ whole-file writes

TzapisPlikuPrywatnego::TzapisPlikuPrywatnego(const QString& plik) : Fplik(plik)
{
    WymagajPelnejSciezki(plik);
    OdrzucDowiazanie(plik);
    const QString tekst = QStringLiteral("Nie można zapisać pliku \"%1\" (%2).");
    const QFileInfo info(plik);
    const QString folder = info.absolutePath();
    UsunPozostalosciZapisow(folder);
    Ffd = OtworzTymczasowy(plik, Ftymczasowy);
    // Owner-only before the first byte, whatever the umask.
    if (::fchmod(Ffd, 0600) != 0) {
        const int kod = errno;
        Porzuc();
        Odmow(tekst, plik, kod);
    }
}

TzapisPlikuPrywatnego::~TzapisPlikuPrywatnego() { Porzuc(); }

void TzapisPlikuPrywatnego::Porzuc()
{
    if (Ffd >= 0)
        ::close(Ffd);
    Ffd = -1;
    if (!Ftymczasowy.isEmpty())
        ::unlink(Ftymczasowy.constData());
    Ftymczasowy.clear();
}

bool TzapisPlikuPrywatnego::Pisz(const QByteArray& dane)
{
    if (Fblad != 0)
        return false;
    if (Ffd < 0) {
        Fblad = EBADF;
        return false;
    }
    for (qsizetype zapisane = 0; zapisane < dane.size();) {
        const ssize_t n = ::write(Ffd, dane.constData() + zapisane, static_cast<size_t>(dane.size() - zapisane));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            Fblad = n < 0 ? errno : ENOSPC;
            return false;
        }
        zapisane += n;
        Fzapisane += n;
    }
    return true;
}

QString TzapisPlikuPrywatnego::Blad() const
{
    return Fblad == 0 ? QString()
                      : QStringLiteral("Błąd zapisu pliku \"%1\" (%2).").arg(Fplik, OpisBledu(Fblad));
}

void TzapisPlikuPrywatnego::Zatwierdz()
{
    const auto odmow = [this](int kod) {
        Porzuc();
        Odmow(QStringLiteral("Błąd zapisu pliku \"%1\" (%2)."), Fplik, kod);
    };
    if (Fblad != 0 || Ffd < 0)
        odmow(Fblad != 0 ? Fblad : EBADF);
    if (::fsync(Ffd) != 0)
        odmow(errno);
    const QFileInfo info(Fplik);
    const QString folder = info.absolutePath();
    if (Ftymczasowy.isEmpty()) {
        // rename() replaces a file in one step; an unnamed file takes a
        // hidden name of the one naming first.
        if (const int kod = NazwijUkryty(Ffd, folder, info.fileName(), Ftymczasowy); kod != 0) {
            Ftymczasowy.clear();
            odmow(kod);
        }
    }
    const int wynik = ::close(Ffd);
    Ffd = -1;
    if (wynik != 0)
        odmow(errno);
    if (HakPrzedZastapieniemPliku)
        HakPrzedZastapieniemPliku(QFile::decodeName(Ftymczasowy));
    // rename() replaces the entry itself and never follows a link in its place.
    if (::rename(Ftymczasowy.constData(), Nazwa(Fplik).constData()) != 0)
        odmow(errno);
    Ftymczasowy.clear();
    UtrwalFolder(folder);
}

void ZapiszPlikPrywatny(const QString& plik, const QByteArray& dane)
{
    TzapisPlikuPrywatnego z(plik);
    z.Pisz(dane);
    z.Zatwierdz();
}

void PrzemianujPlik(const QString& zrodlo, const QString& cel, bool zastap)
{
    WymagajPelnejSciezki(zrodlo);
    WymagajPelnejSciezki(cel);
    OdrzucDowiazanie(cel);
    const QByteArray z = Nazwa(zrodlo);
    const QByteArray c = Nazwa(cel);
    const QString tekst = QStringLiteral("Nie można zapisać pliku \"%1\" (%2).");
    if (zastap) {
        // rename() replaces the entry itself and never follows a link in its place.
        if (::rename(z.constData(), c.constData()) != 0)
            Odmow(tekst, cel, errno);
        return;
    }
    const int kod = NadajNazweBezZastepowania(z, c);
    if (kod != 0)
        Odmow(tekst, cel, kod);
}

QString ZapiszPlikPrywatnyPodWolnaNazwa(const QString& proponowana, const QByteArray& dane)
{
    if (TpartiaPlikowPrywatnych* partia = TpartiaPlikowPrywatnych::Biezaca())
        return partia->Dodaj(proponowana, dane);
    WymagajPelnejSciezki(proponowana);
    const QString tekst = QStringLiteral("Nie można zapisać pliku \"%1\" (%2).");
    const QFileInfo info(proponowana);
    const QString folder = info.absolutePath();
    const QString rdzen = folder + u'/' + info.completeBaseName();
    const QString rozsz = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    UsunPozostalosciZapisow(folder);
    // An unnamed file; else a hidden name no reader of the folder takes for a
    // finished file (wzor, empty for an unnamed one).
    QByteArray wzor;
    int fd = OtworzTymczasowy(proponowana, wzor);
    const auto usun = [&] {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
        if (!wzor.isEmpty())
            ::unlink(wzor.constData());
    };
    const auto porzuc = [&](int kod) {
        usun();
        Odmow(tekst, proponowana, kod);
    };
    if (::fchmod(fd, 0600) != 0)
        porzuc(errno);
    for (qsizetype zapisane = 0; zapisane < dane.size();) {
        const ssize_t n = ::write(fd, dane.constData() + zapisane, static_cast<size_t>(dane.size() - zapisane));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            porzuc(n < 0 ? errno : ENOSPC);
        zapisane += n;
    }
    if (::fsync(fd) != 0)
        porzuc(errno);
    if (!wzor.isEmpty()) {
        const int wynik = ::close(fd);
        fd = -1;
        if (wynik != 0)
            porzuc(errno);
    }
    try {
        if (HakPrzedNadaniemNazwy)
            HakPrzedNadaniemNazwy(QFile::decodeName(wzor.isEmpty() ? SciezkaDeskryptora(fd) : wzor));
        for (int n = 1; n < 100000; ++n) {
            const QString p = n > 1 ? rdzen + QStringLiteral("_%1").arg(n) + rozsz : proponowana;
            const int kod = wzor.isEmpty() ? NadajNazwePlikowiBezNazwy(fd, Nazwa(p))
                                           : NadajNazweBezZastepowania(wzor, Nazwa(p));
            if (kod == 0) {
                if (fd >= 0)
                    ::close(fd);
                UtrwalFolder(folder);
                return p;
            }
            if (kod != EEXIST)
                Odmow(tekst, p, kod);
        }
    } catch (...) {
        usun();
        throw;
    }
    usun();
    throw EMojeBledy(QStringLiteral("Brak wolnej nazwy pliku dla: ") + proponowana);
}

// ---------------------------------------------------------------- batches

namespace {
thread_local TpartiaPlikowPrywatnych* BiezacaPartia = nullptr;

// Writes the whole buffer; 0 or the errno.
int ZapiszCalosc(int fd, const QByteArray& dane)
{
    for (qsizetype zapisane = 0; zapisane < dane.size();) {
        const ssize_t n = ::write(fd, dane.constData() + zapisane, static_cast<size_t>(dane.size() - zapisane));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        zapisane += n;
    }
    return 0;
}

int UtrwalPlik(const QByteArray& nazwa)
{
    const int fd = ::open(nazwa.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int wynik = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return wynik;
}
} // namespace

TpartiaPlikowPrywatnych::TpartiaPlikowPrywatnych() : Fpoprzednia(BiezacaPartia) { BiezacaPartia = this; }

TpartiaPlikowPrywatnych::~TpartiaPlikowPrywatnych()
{
    if (!Fzamknieta)
        UsunTymczasowe();
    BiezacaPartia = Fpoprzednia;
}

TpartiaPlikowPrywatnych* TpartiaPlikowPrywatnych::Biezaca() { return BiezacaPartia; }

void TpartiaPlikowPrywatnych::Tplik::Usun()
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
    if (!tymczasowy.isEmpty())
        ::unlink(tymczasowy.constData());
}

void TpartiaPlikowPrywatnych::UsunTymczasowe()
{
    for (Tplik& p : Fpliki)
        p.Usun();
    Fpliki.clear();
    Fcele.clear();
    Fotwarte = 0;
}

void TpartiaPlikowPrywatnych::Porzuc()
{
    UsunTymczasowe();
    Fzamknieta = true;
}

QString TpartiaPlikowPrywatnych::Dodaj(const QString& proponowana, const QByteArray& dane)
{
    const QString tekst = QStringLiteral("Nie można zapisać pliku \"%1\" (%2).");
    if (Fzamknieta || Fzepsuta)
        Odmow(tekst, proponowana, EINVAL);
    try {
        WymagajPelnejSciezki(proponowana);
        const QFileInfo info(proponowana);
        const QString folder = info.absolutePath();
        const QString rdzen = folder + u'/' + info.completeBaseName();
        const QString rozsz = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
        // The first name neither in the folder nor taken by the batch.
        QString sciezka;
        QByteArray cel;
        for (int n = 1; sciezka.isEmpty(); ++n) {
            if (n >= 100000)
                throw EMojeBledy(QStringLiteral("Brak wolnej nazwy pliku dla: ") + proponowana);
            const QString p = n > 1 ? rdzen + QStringLiteral("_%1").arg(n) + rozsz : proponowana;
            const QByteArray c = Nazwa(p);
            if (Fcele.contains(c) || IstniejeWpis(p))
                continue;
            sciezka = p;
            cel = c;
        }
        if (!Fprzejrzane.contains(folder)) {
            UsunPozostalosciZapisow(folder);
            Fprzejrzane.insert(folder);
        }
        // An unnamed file while the batch holds few open ones; else a hidden
        // name, closed until the naming.
        Tplik plik{QByteArray(), cel, sciezka, -1};
        if (Fotwarte < NajwiecejOtwartychWPartii) {
            plik.fd = OtworzBezNazwy(Nazwa(folder));
            if (plik.fd < 0 && !BezPlikowBezNazwy(errno) && errno != EMFILE)
                Odmow(tekst, proponowana, errno);
        }
        if (plik.fd < 0) {
            plik.fd = UtworzTymczasowyObok(folder, info.fileName(), plik.tymczasowy);
            if (plik.fd < 0) {
                plik.tymczasowy.clear();
                Odmow(tekst, proponowana, errno);
            }
        }
        int kod = ::fchmod(plik.fd, 0600) == 0 ? ZapiszCalosc(plik.fd, dane) : errno;
        if (!plik.tymczasowy.isEmpty()) {
            if (::close(plik.fd) != 0 && kod == 0)
                kod = errno;
            plik.fd = -1;
        }
        if (kod != 0) {
            plik.Usun();
            Odmow(tekst, proponowana, kod);
        }
        Fotwarte += plik.fd >= 0;
        Fpliki.push_back(plik);
        Fcele.insert(cel);
        return sciezka;
    } catch (...) {
        Fzepsuta = true;
        UsunTymczasowe();
        throw;
    }
}

void TpartiaPlikowPrywatnych::Zatwierdz()
{
    const QString tekst = QStringLiteral("Nie można zapisać pliku \"%1\" (%2).");
    if (Fzamknieta || Fzepsuta)
        Odmow(tekst, Fpliki.empty() ? QString() : Fpliki.front().sciezka, EINVAL);
    size_t nazwane = 0;
    try {
        // Every file reaches the disk before any takes its name: one flush
        // of each file system, or of each file where that flush fails.
        std::set<QString> foldery;
        for (const Tplik& p : Fpliki)
            foldery.insert(QFileInfo(p.sciezka).absolutePath());
        for (const QString& folder : foldery) {
            const int fd = ::open(Nazwa(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            const bool calosc = fd >= 0 && ::syncfs(fd) == 0;
            if (fd >= 0)
                ::close(fd);
            if (calosc)
                continue;
            for (const Tplik& p : Fpliki)
                if (QFileInfo(p.sciezka).absolutePath() == folder)
                    if (const int kod = p.fd >= 0 ? (::fsync(p.fd) == 0 ? 0 : errno) : UtrwalPlik(p.tymczasowy);
                        kod != 0)
                        Odmow(tekst, p.sciezka, kod);
        }
        for (; nazwane < Fpliki.size(); ++nazwane) {
            Tplik& p = Fpliki[nazwane];
            if (HakPrzedNadaniemNazwy)
                HakPrzedNadaniemNazwy(QFile::decodeName(p.fd >= 0 ? SciezkaDeskryptora(p.fd) : p.tymczasowy));
            if (const int kod = p.fd >= 0 ? NadajNazwePlikowiBezNazwy(p.fd, p.cel)
                                          : NadajNazweBezZastepowania(p.tymczasowy, p.cel);
                kod != 0)
                Odmow(tekst, p.sciezka, kod);
            // Named: only the descriptor goes.
            if (p.fd >= 0)
                ::close(p.fd);
            p.fd = -1;
            p.tymczasowy.clear();
        }
        for (const QString& folder : foldery)
            UtrwalFolder(folder);
    } catch (...) {
        // The names already given go with the temporary files: a batch is whole or absent.
        for (size_t i = 0; i < nazwane; ++i)
            ::unlink(Fpliki[i].cel.constData());
        UsunTymczasowe();
        Fzepsuta = true;
        throw;
    }
    Fpliki.clear();
    Fcele.clear();
    Fzamknieta = true;
}

bool UtworzFolderPrywatny(const QString& folder)
{
    if (!folder.startsWith(QLatin1Char('/')))
        return false;
    const QString pelna = QDir::cleanPath(folder);
    const QStringList czesci = pelna.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString sciezka;
    for (const QString& czesc : czesci) {
        sciezka += QLatin1Char('/') + czesc;
        const QByteArray n = Nazwa(sciezka);
        struct stat st{};
        if (::stat(n.constData(), &st) == 0) {
            if (!S_ISDIR(st.st_mode))
                return false;
            continue; // an existing folder keeps its mode
        }
        if (::mkdir(n.constData(), 0700) != 0) {
            if (errno != EEXIST || ::stat(n.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
                return false;
            continue; // made meanwhile by someone else
        }
        if (::chmod(n.constData(), 0700) != 0)
            return false;
    }
    return true;
}
