// Owner-only files and folders, never written through a link, renamed without copying.
#include "framework/core/PlikiTekstowe.h"
#include "framework/core/PlikiPrywatne.h"

#include "framework/core/Bledy.h"
#include "framework/core/StronyKodowe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "framework/core/System.h"

#include <gtest/gtest.h>
#include <csignal>
#include <cstddef>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr QFileDevice::Permissions WszystkieBity =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
    | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
    | QFileDevice::ExeOther;

QFileDevice::Permissions Prawa(const QString& p) { return QFileInfo(p).permissions() & WszystkieBity; }

QByteArray CzytajPlikiPrywatne(const QString& p)
{
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ZapiszPlikiPrywatne(const QString& p, const QByteArray& b)
{
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(b), b.size());
}

class PlikiPrywatne : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QTemporaryDir obcy; // stands for any place outside the data folder
    mode_t poprzedniaMaska = 0;
    QString Sc(const QString& n) const { return tmp.filePath(n); }
    // Whether the test folder's file system has unnamed files (O_TMPFILE).
    bool BezNazwy() const
    {
        const int fd = ::open(QFile::encodeName(tmp.path()).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (fd >= 0)
            ::close(fd);
        return fd >= 0;
    }
    QStringList Wszystkie() const
    {
        return QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    // Sets a file's times that long ago.
    static void Postarz(const QString& p, int sekund)
    {
        const struct timespec t[2] = {{::time(nullptr) - sekund, 0}, {::time(nullptr) - sekund, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(p).constData(), t, AT_SYMLINK_NOFOLLOW), 0);
    }
    void SetUp() override { poprzedniaMaska = ::umask(022); } // the usual umask: new files would be 0644
    void TearDown() override { ::umask(poprzedniaMaska); }
};

TEST_F(PlikiPrywatne, ZapisTylkoDlaWlascicielaINiePrzezDowiazanie)
{
    const QString nowy = Sc("nowy.xml");
    ZapiszPlikPrywatny(nowy, "PESEL 44051401359");
    EXPECT_EQ(CzytajPlikiPrywatne(nowy), "PESEL 44051401359");
    EXPECT_EQ(Prawa(nowy), PrawaPlikuPrywatnego);

    // An existing world-readable file is replaced by an owner-only one.
    const QString stary = Sc("stary.xml");
    ZapiszPlikiPrywatne(stary, "stare");
    ASSERT_TRUE(QFile::setPermissions(stary, PrawaPlikuPrywatnego | QFileDevice::ReadOther));
    ZapiszPlikPrywatny(stary, "nowe");
    EXPECT_EQ(CzytajPlikiPrywatne(stary), "nowe");
    EXPECT_EQ(Prawa(stary), PrawaPlikuPrywatnego);

    // A link, pointing at a file or at nothing, is refused; nothing is written where it points.
    const QString poza = obcy.filePath("poza.xml");
    ZapiszPlikiPrywatne(poza, "cudze");
    ASSERT_TRUE(QFile::link(poza, Sc("link.xml")));
    ASSERT_TRUE(QFile::link(obcy.filePath("brak.xml"), Sc("wiszacy.xml")));
    for (const char* n : {"link.xml", "wiszacy.xml"}) {
        EXPECT_THROW(ZapiszPlikPrywatny(Sc(n), "dane"), EMojeBledy) << n;
        EXPECT_THROW(UtworzPustyPlikPrywatny(Sc(n)), EMojeBledy) << n;
        EXPECT_TRUE(JestDowiazaniem(Sc(n)));
        EXPECT_TRUE(IstniejeWpis(Sc(n)));
    }
    EXPECT_EQ(CzytajPlikiPrywatne(poza), "cudze");
    EXPECT_FALSE(QFileInfo::exists(obcy.filePath("brak.xml")));

    // Text files go the same way.
    ASSERT_TRUE(ZapiszPlikTekst(QStringLiteral("Łódź"), Sc("tekst.txt")));
    EXPECT_EQ(Prawa(Sc("tekst.txt")), PrawaPlikuPrywatnego);
    EXPECT_FALSE(ZapiszPlikTekst(QStringLiteral("x"), Sc("link.xml")));
    EXPECT_EQ(CzytajPlikiPrywatne(poza), "cudze");

    const QString pusty = Sc("pusty.sqlite");
    UtworzPustyPlikPrywatny(pusty);
    EXPECT_EQ(QFileInfo(pusty).size(), 0);
    EXPECT_EQ(Prawa(pusty), PrawaPlikuPrywatnego);
    EXPECT_THROW(UtworzPustyPlikPrywatny(pusty), EMojeBledy);
}

TEST_F(PlikiPrywatne, PrzemianowanieNigdyNieKopiuje)
{
    const QString roboczy = Sc("a.kopia");
    ZapiszPlikiPrywatne(roboczy, "baza");
    const QString zajety = Sc("zajety.sqlite");
    ZapiszPlikiPrywatne(zajety, "istniejaca");

    // Without replacing: an existing file, or a dangling link, stays as it was.
    ASSERT_TRUE(QFile::link(obcy.filePath("cel.sqlite"), Sc("wiszacy.sqlite")));
    for (const char* n : {"zajety.sqlite", "wiszacy.sqlite"})
        EXPECT_THROW(PrzemianujPlik(roboczy, Sc(n), false), EMojeBledy) << n;
    EXPECT_EQ(CzytajPlikiPrywatne(zajety), "istniejaca");
    EXPECT_FALSE(QFileInfo::exists(obcy.filePath("cel.sqlite")));
    EXPECT_EQ(CzytajPlikiPrywatne(roboczy), "baza");
    // Replacing: a file is replaced, a link is refused.
    EXPECT_THROW(PrzemianujPlik(roboczy, Sc("wiszacy.sqlite"), true), EMojeBledy);
    EXPECT_FALSE(QFileInfo::exists(obcy.filePath("cel.sqlite")));

    PrzemianujPlik(roboczy, Sc("b.sqlite"), false);
    EXPECT_FALSE(IstniejeWpis(roboczy));
    EXPECT_EQ(CzytajPlikiPrywatne(Sc("b.sqlite")), "baza");
    PrzemianujPlik(Sc("b.sqlite"), zajety, true);
    EXPECT_EQ(CzytajPlikiPrywatne(zajety), "baza");

    // Into another file system it fails instead of copying.
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable()) {
        QTemporaryDir shm(QStringLiteral("/dev/shm/zv-XXXXXX"));
        struct stat a{}, b{};
        if (shm.isValid() && ::stat(QFile::encodeName(shm.path()).constData(), &a) == 0
            && ::stat(QFile::encodeName(tmp.path()).constData(), &b) == 0 && a.st_dev != b.st_dev) {
            EXPECT_THROW(PrzemianujPlik(zajety, shm.filePath("x.sqlite"), false), EMojeBledy);
            EXPECT_THROW(PrzemianujPlik(zajety, shm.filePath("x.sqlite"), true), EMojeBledy);
            EXPECT_FALSE(IstniejeWpis(shm.filePath("x.sqlite")));
            EXPECT_EQ(CzytajPlikiPrywatne(zajety), "baza");
        }
    }
}

// A new file under a free name: the whole content is in a hidden owner-only
// temporary file before any final name exists; a taken name (a file, a
// dangling link, one that appears in that very moment) is never replaced but
// passed over for the next number.
TEST_F(PlikiPrywatne, ZapisPodWolnaNazwaNigdyNieZastepuje)
{
    ZapiszPlikiPrywatne(Sc("Kowalski.txt"), "stary");
    ASSERT_TRUE(QFile::link(obcy.filePath("cel.txt"), Sc("Kowalski_2.txt")));
    const QByteArray dane = "przelew 1234,56\r\n";
    int wywolan = 0;
    const bool bezNazwy = BezNazwy();
    HakPrzedNadaniemNazwy = [&](const QString& tymczasowy) {
        ++wywolan;
        // Unnamed where the file system allows; else hidden in the same folder.
        EXPECT_EQ(tymczasowy.startsWith(QStringLiteral("/proc/self/fd/")), bezNazwy) << tymczasowy.toStdString();
        if (!bezNazwy) {
            EXPECT_EQ(QFileInfo(tymczasowy).absolutePath(), QFileInfo(Sc("x")).absolutePath());
            EXPECT_TRUE(QFileInfo(tymczasowy).fileName().startsWith(u'.')) << tymczasowy.toStdString();
        }
        EXPECT_EQ(CzytajPlikiPrywatne(tymczasowy), dane);
        EXPECT_EQ(Prawa(tymczasowy), PrawaPlikuPrywatnego);
        EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot),
                  (QStringList{"Kowalski.txt", "Kowalski_2.txt"}));
        ZapiszPlikiPrywatne(Sc("Kowalski_3.txt"), "w tej chwili"); // another writer, just now
    };
    const QString plik = ZapiszPlikPrywatnyPodWolnaNazwa(Sc("Kowalski.txt"), dane);
    HakPrzedNadaniemNazwy = nullptr;
    EXPECT_EQ(wywolan, 1);
    EXPECT_EQ(plik, Sc("Kowalski_4.txt"));
    EXPECT_EQ(CzytajPlikiPrywatne(plik), dane);
    EXPECT_EQ(Prawa(plik), PrawaPlikuPrywatnego);
    EXPECT_EQ(CzytajPlikiPrywatne(Sc("Kowalski.txt")), "stary");
    EXPECT_EQ(CzytajPlikiPrywatne(Sc("Kowalski_3.txt")), "w tej chwili");
    EXPECT_TRUE(JestDowiazaniem(Sc("Kowalski_2.txt")));
    EXPECT_FALSE(IstniejeWpis(obcy.filePath("cel.txt")));
    // Nothing else is left in the folder; an empty content is a file too.
    EXPECT_EQ(ZapiszPlikPrywatnyPodWolnaNazwa(Sc("pusty"), QByteArray()), Sc("pusty"));
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{"Kowalski.txt", "Kowalski_2.txt", "Kowalski_3.txt", "Kowalski_4.txt", "pusty"}));

    // A failure before the naming leaves nothing behind; a folder that is not there is reported.
    HakPrzedNadaniemNazwy = [](const QString&) { throw EMojeBledy(QStringLiteral("przerwano")); };
    EXPECT_THROW(ZapiszPlikPrywatnyPodWolnaNazwa(Sc("Nowak.txt"), dane), EMojeBledy);
    HakPrzedNadaniemNazwy = nullptr;
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(),
              5);
    EXPECT_THROW(ZapiszPlikPrywatnyPodWolnaNazwa(Sc("brak/Nowak.txt"), dane), EMojeBledy);
    EXPECT_THROW(ZapiszPlikPrywatnyPodWolnaNazwa(QStringLiteral("wzgledna.txt"), dane), EMojeBledy);
}

// A process killed between writing and naming, of one file or of a batch,
// leaves no file under a final name, and no temporary one where the file
// system has unnamed files; elsewhere the hidden one it leaves goes at a later
// write into the folder once it is old.
TEST_F(PlikiPrywatne, ZabityMiedzyZapisemANadaniemNazwyNieZostawiaPliku)
{
    const QByteArray dane = "przelew 1234,56\r\n";
    for (const bool partia : {false, true}) {
        SCOPED_TRACE(partia ? "partia" : "jeden plik");
        const pid_t dziecko = ::fork();
        ASSERT_GE(dziecko, 0);
        if (dziecko == 0) {
            HakPrzedNadaniemNazwy = [](const QString&) { ::raise(SIGKILL); };
            try {
                if (partia) {
                    TpartiaPlikowPrywatnych p;
                    for (const char* n : {"A.xml", "B.xml", "C.xml"})
                        p.Dodaj(Sc(QString::fromLatin1(n)), dane);
                    p.Zatwierdz();
                } else {
                    ZapiszPlikPrywatnyPodWolnaNazwa(Sc("Kowalski.txt"), dane);
                }
            } catch (...) {
            }
            ::_exit(0);
        }
        int stan = 0;
        ASSERT_EQ(::waitpid(dziecko, &stan, 0), dziecko);
        ASSERT_TRUE(WIFSIGNALED(stan));
        EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot), QStringList());
        const QStringList ukryte = Wszystkie();
        if (BezNazwy()) {
            EXPECT_EQ(ukryte, QStringList());
            continue;
        }
        ASSERT_EQ(ukryte.size(), partia ? 3 : 1);
        EXPECT_EQ(CzytajPlikiPrywatne(Sc(ukryte[0])), dane);
        for (const QString& u : ukryte)
            Postarz(Sc(u), 2 * WiekPozostalosciZapisu);
        const QString nowy = ZapiszPlikPrywatnyPodWolnaNazwa(Sc("Nowak.txt"), dane);
        EXPECT_EQ(Wszystkie(), QStringList{QStringLiteral("Nowak.txt")});
        ASSERT_TRUE(QFile::remove(nowy));
    }
}

// Leftovers of writes killed before their end (the program's own hidden
// temporary names, this user's, older than the process and than an hour) go
// at the next write into the folder, by one file, by a batch; anything else
// stays: a user's hidden file, a fresh leftover (another instance may be
// writing it), a folder or a link of such a name.
TEST_F(PlikiPrywatne, PozostalosciZabitychZapisowUsuwanePrzyNastepnymZapisie)
{
    const QStringList stare{".Jan_Kowalski.txt.Ab12Cd", ".wydruk-x9YzQ1.pdf", ".A.xml.QWERTY"};
    const QStringList zostaja{".bashrc.backup", ".Nowak.txt.Zx81Qa", ".katalog.AB12CD", ".link.AB12CD",
                              ".wydruk-123.pdf", "Jan_Kowalski.txt.Ab12Cd"};
    const auto posadz = [&] {
        for (const QString& n : stare + zostaja) {
            if (IstniejeWpis(Sc(n)))
                continue;
            if (n.startsWith(QStringLiteral(".katalog"))) {
                ASSERT_TRUE(QDir(tmp.path()).mkdir(n));
            } else if (n.startsWith(QStringLiteral(".link"))) {
                ASSERT_TRUE(QFile::link(obcy.filePath("cel"), Sc(n)));
            } else {
                ASSERT_NO_FATAL_FAILURE(ZapiszPlikiPrywatne(Sc(n), "x"));
            }
            if (n != QStringLiteral(".Nowak.txt.Zx81Qa")) {
                ASSERT_NO_FATAL_FAILURE(Postarz(Sc(n), 2 * WiekPozostalosciZapisu));
            }
        }
    };
    for (const bool partia : {false, true}) {
        SCOPED_TRACE(partia ? "partia" : "jeden plik");
        ASSERT_NO_FATAL_FAILURE(posadz());
        if (partia) {
            TpartiaPlikowPrywatnych p;
            p.Dodaj(Sc("B.xml"), "b");
            p.Zatwierdz();
        } else {
            ZapiszPlikPrywatnyPodWolnaNazwa(Sc("B.xml"), "b");
        }
        QStringList oczekiwane = zostaja;
        oczekiwane << QStringLiteral("B.xml");
        oczekiwane.sort();
        QStringList sa = Wszystkie();
        sa.sort();
        EXPECT_EQ(sa, oczekiwane);
        ASSERT_TRUE(QFile::remove(Sc("B.xml")));
    }
}

namespace {

// From now on in this process an open with O_TMPFILE fails as on a file
// system without unnamed files (EOPNOTSUPP); with zabijPrzyUtrwaleniu the
// process is killed when it flushes a file to disk (a writer killed between
// writing and naming). False where it cannot be set.
bool BezPlikowBezNazwyWProcesie(bool zabijPrzyUtrwaleniu)
{
#if defined(__x86_64__)
    constexpr unsigned bitTmpfile = 020000000; // the kernel's __O_TMPFILE
    struct sock_filter filtr[] = {
        /* 0 */ BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, arch)),
        /* 1 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 0, 9),
        /* 2 */ BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
        /* 3 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 2),
        /* 4 */ BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, args[2])),
        /* 5 */ BPF_JUMP(BPF_JMP | BPF_JA, 2, 0, 0),
        /* 6 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_open, 0, 2),
        /* 7 */ BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, args[1])),
        /* 8 */ BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, bitTmpfile, 3, 2),
        /* 9 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fsync, 3, 0),
        /* 10 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fdatasync, 2, 0),
        /* 11 */ BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        /* 12 */ BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EOPNOTSUPP & SECCOMP_RET_DATA)),
        /* 13 */ BPF_STMT(BPF_RET | BPF_K, zabijPrzyUtrwaleniu ? SECCOMP_RET_KILL_PROCESS : SECCOMP_RET_ALLOW),
    };
    struct sock_fprog program = {static_cast<unsigned short>(sizeof filtr / sizeof filtr[0]), filtr};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
#else
    (void)zabijPrzyUtrwaleniu;
    return false;
#endif
}

} // namespace

// Where the file system has no unnamed files, every writer of this program
// (a whole file replaced, a stream copied, a new file under a free name, a
// batch, a print's working file) names its temporary file by the one naming
// the cleanup knows: a writer killed on the way leaves nothing visible, and
// what it leaves goes at a later write into the folder once it is old.
TEST_F(PlikiPrywatne, KazdyZapisBezPlikowBezNazwyZostawiaTylkoZnaneNazwy)
{
    const QByteArray dane = "PESEL 44051401359\r\n";
    const QString zrodlo = obcy.filePath("firma.sqlite");
    ASSERT_NO_FATAL_FAILURE(ZapiszPlikiPrywatne(zrodlo, dane.repeated(1000)));
    const struct {
        const char* opis;
        std::function<void()> zapis; // run in a child killed on the way
        bool zabijPrzyUtrwaleniu;    // killed as it flushes the file (else by a hook)
    } pisarze[] = {
        {"plik zastępowany", [&] {
             HakPrzedZastapieniemPliku = [](const QString&) { ::raise(SIGKILL); };
             ZapiszPlikPrywatny(Sc("lista.xml"), dane);
         }, false},
        {"kopia strumieniem", [&] { KopiujPlik(zrodlo, Sc("kopia.sqlite"), false); }, true},
        {"wolna nazwa", [&] {
             HakPrzedNadaniemNazwy = [](const QString&) { ::raise(SIGKILL); };
             ZapiszPlikPrywatnyPodWolnaNazwa(Sc("Kowalski.txt"), dane);
         }, false},
        {"partia", [&] {
             HakPrzedNadaniemNazwy = [](const QString&) { ::raise(SIGKILL); };
             TpartiaPlikowPrywatnych p;
             p.Dodaj(Sc("A.xml"), dane);
             p.Dodaj(Sc("B.xml"), dane);
             p.Zatwierdz();
         }, false},
        {"wydruk", [&] {
             const TplikRoboczy r = OtworzPlikRoboczy(Sc("Lista płac 2025-03.pdf"));
             if (!r.nazwany)
                 ::_exit(3);
             (void)!::write(r.fd, dane.constData(), static_cast<size_t>(dane.size()));
             ::raise(SIGKILL);
         }, false},
    };
    for (const auto& p : pisarze) {
        SCOPED_TRACE(p.opis);
        const pid_t dziecko = ::fork();
        ASSERT_GE(dziecko, 0);
        if (dziecko == 0) {
            if (!BezPlikowBezNazwyWProcesie(p.zabijPrzyUtrwaleniu))
                ::_exit(2);
            try {
                p.zapis();
            } catch (...) {
            }
            ::_exit(0);
        }
        int stan = 0;
        ASSERT_EQ(::waitpid(dziecko, &stan, 0), dziecko);
        if (WIFEXITED(stan) && WEXITSTATUS(stan) == 2)
            GTEST_SKIP() << "no seccomp filter here: the file system's unnamed files cannot be turned off";
        ASSERT_TRUE(WIFSIGNALED(stan)) << "the writer ended by itself, status " << stan;
        // Nothing under a visible name; each leftover hidden, owner-only.
        EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot), QStringList());
        const QStringList pozostale = Wszystkie();
        EXPECT_FALSE(pozostale.isEmpty()) << "the file system's unnamed files were used";
        for (const QString& n : pozostale) {
            EXPECT_TRUE(n.startsWith(u'.')) << n.toStdString();
            EXPECT_EQ(Prawa(Sc(n)), PrawaPlikuPrywatnego) << n.toStdString();
            Postarz(Sc(n), 2 * WiekPozostalosciZapisu);
        }
        // The cleanup knows every one of them.
        UsunPozostalosciZapisow(tmp.path());
        EXPECT_EQ(Wszystkie(), QStringList());
        for (const QString& n : Wszystkie())
            QFile::remove(Sc(n));
    }
}

TEST_F(PlikiPrywatne, FolderTworzonyPrywatnieIstniejacyZachowujeTryb)
{
    const QString nowy = Sc("a/b/FIRMY");
    ASSERT_TRUE(UtworzFolderPrywatny(nowy));
    for (const char* f : {"a", "a/b", "a/b/FIRMY"})
        EXPECT_EQ(Prawa(Sc(f)), PrawaFolderuPrywatnego) << f;

    // An administrator opened the folder to a group: a second start keeps it so.
    const auto grupa = PrawaFolderuPrywatnego | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup;
    ASSERT_TRUE(QFile::setPermissions(nowy, grupa));
    ASSERT_TRUE(UtworzFolderPrywatny(nowy));
    EXPECT_EQ(Prawa(nowy), grupa);

    ZapiszPlikiPrywatne(Sc("plik"), "x");
    EXPECT_FALSE(UtworzFolderPrywatny(Sc("plik")));
    EXPECT_FALSE(UtworzFolderPrywatny(Sc("plik/pod")));
}

// A batch: the bytes wait under hidden owner-only names until the whole
// batch is on disk; then each file takes its free name, the proposed one or
// the next "_n", never one in the folder nor one the batch gave already.
TEST_F(PlikiPrywatne, PartiaNadajeNazwyDopieroGdyCalaJestZapisana)
{
    ZapiszPlikiPrywatne(Sc("A.xml"), "obcy");
    const QStringList widoczne{"A.xml"};
    {
        TpartiaPlikowPrywatnych partia;
        EXPECT_EQ(ZapiszPlikPrywatnyPodWolnaNazwa(Sc("A.xml"), "pierwszy"), Sc("A_2.xml"));
        EXPECT_EQ(partia.Dodaj(Sc("A.xml"), "drugi"), Sc("A_3.xml"));
        EXPECT_EQ(partia.Dodaj(Sc("B.xml"), "trzeci"), Sc("B.xml"));
        EXPECT_EQ(partia.Ile(), 3);
        EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), widoczne);
        const QStringList ukryte = QDir(tmp.path()).entryList(QDir::Hidden | QDir::Files | QDir::NoDotAndDotDot);
        ASSERT_EQ(ukryte.size(), BezNazwy() ? 1 : 4);
        for (const QString& u : ukryte) {
            if (u != QStringLiteral("A.xml")) {
                EXPECT_EQ(Prawa(Sc(u)), PrawaPlikuPrywatnego) << u.toStdString();
            }
        }
        partia.Zatwierdz();
    }
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Hidden | QDir::Files | QDir::NoDotAndDotDot),
              (QStringList{"A.xml", "A_2.xml", "A_3.xml", "B.xml"}));
    EXPECT_EQ(CzytajPlikiPrywatne(Sc("A.xml")), "obcy");
    EXPECT_EQ(CzytajPlikiPrywatne(Sc("A_2.xml")), "pierwszy");
    EXPECT_EQ(CzytajPlikiPrywatne(Sc("A_3.xml")), "drugi");
    EXPECT_EQ(CzytajPlikiPrywatne(Sc("B.xml")), "trzeci");
    for (const char* f : {"A_2.xml", "A_3.xml", "B.xml"})
        EXPECT_EQ(Prawa(Sc(f)), PrawaPlikuPrywatnego) << f;
    // Without a batch the writer is on its own again.
    EXPECT_EQ(TpartiaPlikowPrywatnych::Biezaca(), nullptr);
    EXPECT_EQ(ZapiszPlikPrywatnyPodWolnaNazwa(Sc("B.xml"), "sam"), Sc("B_2.xml"));
}

// A failure at any file of a batch, while it is written or while it takes its
// name, or a batch dropped unfinished: no file of the batch under a final
// name, no temporary file left, what was in the folder untouched.
TEST_F(PlikiPrywatne, PartiaPrzerwanaNieZostawiaZadnegoPliku)
{
    ZapiszPlikiPrywatne(Sc("A.xml"), "obcy");
    const QStringList przedtem{"A.xml"};
    auto wszystkie = [&] { return QDir(tmp.path()).entryList(QDir::Hidden | QDir::Files | QDir::NoDotAndDotDot); };
    const QStringList nazwy{"A.xml", "B.xml", "C.xml"};
    enum Tgdzie { przyZapisie, przyNazwie, bezZatwierdzenia, nazwaZajeta };
    for (const Tgdzie gdzie : {przyZapisie, przyNazwie, bezZatwierdzenia, nazwaZajeta}) {
        for (int k = 0; k < nazwy.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "sposób " << gdzie << ", plik " << k + 1);
            int nadane = 0;
            if (gdzie == przyNazwie)
                HakPrzedNadaniemNazwy = [&](const QString&) {
                    if (nadane++ == k)
                        throw EMojeBledy(QStringLiteral("przerwano"));
                };
            bool zgloszono = false;
            try {
                TpartiaPlikowPrywatnych partia;
                for (int i = 0; i < nazwy.size(); ++i) {
                    // A file that cannot be written: its folder is missing.
                    const QString plik = gdzie == przyZapisie && i == k ? Sc("brak/") + nazwy[i] : Sc(nazwy[i]);
                    ZapiszPlikPrywatnyPodWolnaNazwa(plik, "dane " + QByteArray::number(i));
                }
                if (gdzie == nazwaZajeta)
                    ZapiszPlikiPrywatne(Sc(k == 0 ? "A_2.xml" : nazwy[k]), "zajęty");
                if (gdzie != bezZatwierdzenia)
                    partia.Zatwierdz();
            } catch (const EMojeBledy&) {
                zgloszono = true;
            }
            HakPrzedNadaniemNazwy = nullptr;
            EXPECT_EQ(zgloszono, gdzie != bezZatwierdzenia);
            QStringList oczekiwane = przedtem;
            if (gdzie == nazwaZajeta) {
                oczekiwane << (k == 0 ? QStringLiteral("A_2.xml") : nazwy[k]);
                oczekiwane.removeDuplicates();
                oczekiwane.sort();
            }
            EXPECT_EQ(wszystkie(), oczekiwane);
            EXPECT_EQ(CzytajPlikiPrywatne(Sc("A.xml")), "obcy");
            if (gdzie == nazwaZajeta)
                QFile::remove(Sc(k == 0 ? "A_2.xml" : nazwy[k]));
        }
    }
}

} // namespace
