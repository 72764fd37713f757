/*
 * Exercises the file and process services. It covers path containment after links and ".." are
 * resolved, copying and deleting with errors recorded by the test message service Skrypt(),
 * listing and pattern deletion behind a confirmation question, and launching programs with
 * verbatim arguments. It also covers launch error texts, the service password and the start values
 * in ProcesProgramu(). File tests run in a fresh QTemporaryDir through the SystemPliki fixture.
 * Tests that change an environment variable or the message service restore it before asserting, so
 * a failed check leaves no state behind for later tests.
 */
#include "framework/core/System.h"

#include "DzisTestowy.h"
#include "ZestawTestowy.h"
#include "WersjaProgramu.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Returns false when opening fails or the write is short, so the setup ASSERTs catch either case.
bool ZapiszSystem(const QString& sciezka, const QByteArray& tresc)
{
    QFile f(sciezka);
    return f.open(QIODevice::WriteOnly) && f.write(tresc) == tresc.size();
}

QByteArray CzytajSystem(const QString& sciezka)
{
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gives every test its own temporary folder, which is removed with the fixture. Sc builds a path
// inside that folder.
class SystemPliki : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString Sc(const QString& nazwa) const { return tmp.path() + u'/' + nazwa; }
};

} // namespace

TEST_F(SystemPliki, JestWfolderzePorownujeSkladnikami)
{
    ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("Dane/a")));
    ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("Dane2")));
    ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("Inne")));
    // Dane/wyjscie is a link leading out to Inne, and Skrot is a link from outside leading into
    // Dane/a. Containment must therefore be judged on resolved paths, not on the text of the path.
    ASSERT_TRUE(QFile::link(Sc(QStringLiteral("Inne")), Sc(QStringLiteral("Dane/wyjscie"))));
    ASSERT_TRUE(QFile::link(Sc(QStringLiteral("Dane/a")), Sc(QStringLiteral("Skrot"))));
    const QString dane = Sc(QStringLiteral("Dane"));

    struct { QString sciezka; bool w; } przypadki[] = {
        {Sc(QStringLiteral("Dane/a/x.txt")), true},
        {Sc(QStringLiteral("Dane/nowy/plik.txt")), true},     // not existing yet
        {dane, true},
        {dane + u'/', true},
        {Sc(QStringLiteral("Dane2/x.txt")), false},           // sibling with the same prefix
        {Sc(QStringLiteral("Dane/../Dane2/x.txt")), false},
        {Sc(QStringLiteral("Dane/a/../../Inne/x")), false},
        {Sc(QStringLiteral("Dane/brak/../../Inne/x")), false},
        {Sc(QStringLiteral("Dane/wyjscie/x.txt")), false},    // a link out of the folder
        {Sc(QStringLiteral("Dane/wyjscie/../a/x.txt")), false}, // ".." after a link leaves it
        {Sc(QStringLiteral("Skrot/x.txt")), true},            // a link into it
        {Sc(QStringLiteral("dane/a/x.txt")), false},          // case matters
        {tmp.path(), false},
        {QString(), false},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(JestWfolderze(p.sciezka, dane), p.w) << qPrintable(p.sciezka);
    // An empty folder contains nothing. A folder given with ".." is resolved before the
    // comparison, so Dane/../Dane2 contains Dane2/x.
    EXPECT_FALSE(JestWfolderze(Sc(QStringLiteral("Dane/a")), QString()));
    EXPECT_TRUE(JestWfolderze(Sc(QStringLiteral("Dane2/x")), tmp.path() + QStringLiteral("/Dane/../Dane2")));
}

TEST_F(SystemPliki, KopiujPlikNadpisujeIZglaszaBlad)
{
    const QString a = Sc(QStringLiteral("a.txt")), b = Sc(QStringLiteral("b.txt"));
    ASSERT_TRUE(ZapiszSystem(a, "nowa treść"));
    ASSERT_TRUE(ZapiszSystem(b, "stara, dłuższa treść pliku"));
    ASSERT_TRUE(QFile::setPermissions(a, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // Copying onto the longer b must truncate it: the check expects exactly the source bytes, with
    // no tail of the old file left over.
    EXPECT_TRUE(KopiujPlik(a, b, true));
    EXPECT_EQ(CzytajSystem(b), QByteArray("nowa treść"));
    const QString c = Sc(QStringLiteral("c.txt"));
    EXPECT_TRUE(KopiujPlik(a, c, true));
    // An owner-only source gives an owner-only copy.
    EXPECT_FALSE(QFile::permissions(c) & (QFileDevice::ReadGroup | QFileDevice::ReadOther));
    EXPECT_TRUE(Skrypt().pokazane.empty() && Skrypt().bledy.empty());

    const QString brak = Sc(QStringLiteral("brak.txt"));
    // The third argument decides whether a failure is reported. With false, a missing source fails
    // silently. With true, exactly one error is recorded: a heading, a CR and the source path.
    // Either way the target keeps its content.
    EXPECT_FALSE(KopiujPlik(brak, b, false));
    EXPECT_TRUE(Skrypt().pokazane.empty() && Skrypt().bledy.empty());
    EXPECT_FALSE(KopiujPlik(brak, b, true));
    ASSERT_EQ(Skrypt().bledy.size(), 1);
    EXPECT_TRUE(Skrypt().bledy.front().startsWith(QStringLiteral("Błąd kopiowania pliku:\r") + brak))
        << qPrintable(Skrypt().bledy.front());
    EXPECT_EQ(CzytajSystem(b), QByteArray("nowa treść"));
    // A target in a missing folder is refused and leaves nothing behind.
    EXPECT_FALSE(KopiujPlik(a, Sc(QStringLiteral("nie/ma/c.txt")), false));
}

TEST_F(SystemPliki, KopiujPlikTylkoDlaWlascicielaIOdrzucaDowiazanie)
{
    const ZwyklaMaska maska;
    const QString a = Sc(QStringLiteral("a.txt")), b = Sc(QStringLiteral("b.txt")), c = Sc(QStringLiteral("c.txt"));
    ASSERT_TRUE(ZapiszSystem(a, "dane osobowe"));
    ASSERT_TRUE(ZapiszSystem(b, "stara treść"));
    // With ZwyklaMaska in scope, freshly written files are 0644. The rights checks below start
    // from that value.
    ASSERT_EQ(BityPraw(a), 0644);
    ASSERT_EQ(BityPraw(b), 0644);
    // Neither an existing target's mode nor the source's opens the copy to others.
    EXPECT_TRUE(KopiujPlik(a, b, false));
    EXPECT_EQ(BityPraw(b), 0600);
    EXPECT_TRUE(KopiujPlik(a, c, false));
    EXPECT_EQ(BityPraw(c), 0600);
    EXPECT_EQ(CzytajSystem(c), QByteArray("dane osobowe"));

    // A link as the target, dangling or not, is refused; nothing is written where it points.
    const QString gdzies = Sc(QStringLiteral("gdzies.txt")), link = Sc(QStringLiteral("link.txt"));
    // gdzies.txt is never created, so this link dangles, and the failed copy must not create the
    // file it points to.
    ASSERT_TRUE(QFile::link(gdzies, link));
    EXPECT_FALSE(KopiujPlik(a, link, false));
    EXPECT_FALSE(QFileInfo::exists(gdzies));
    ASSERT_TRUE(ZapiszSystem(b, "cel dowiązania"));
    ASSERT_TRUE(QFile::link(b, Sc(QStringLiteral("link2.txt"))));
    // A link to an existing file is refused as well. With reporting on, one error is recorded and
    // the linked file is unchanged.
    EXPECT_FALSE(KopiujPlik(c, Sc(QStringLiteral("link2.txt")), true));
    EXPECT_EQ(Skrypt().bledy.size(), 1);
    EXPECT_EQ(CzytajSystem(b), QByteArray("cel dowiązania"));
}

TEST_F(SystemPliki, UsunPlik)
{
    const QString ro = Sc(QStringLiteral("tylko_odczyt.txt"));
    ASSERT_TRUE(ZapiszSystem(ro, "x"));
    ASSERT_TRUE(QFile::setPermissions(ro, QFileDevice::ReadOwner));
    // A file that is read-only for its owner can still be deleted. Deleting it a second time fails
    // and records a single error that starts with the delete heading and the path.
    EXPECT_TRUE(UsunPlik(ro, true));
    EXPECT_FALSE(QFileInfo::exists(ro));
    EXPECT_FALSE(UsunPlik(ro, true));
    ASSERT_EQ(Skrypt().bledy.size(), 1);
    EXPECT_TRUE(Skrypt().bledy.front().startsWith(QStringLiteral("Błąd usuwania pliku:\r") + ro));
}

TEST_F(SystemPliki, ListaPlikowIUsuwanieWzorcem)
{
    for (const char* n : {"b.xml", "a.xml", "c.txt", "d.e.xml"})
        ASSERT_TRUE(ZapiszSystem(Sc(QString::fromLatin1(n)), "x"));
    ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("f.xml")));
    QStringList lista{QStringLiteral("było")};
    // ListaPlikow appends to the list it is given and sorts by name. With true, the last extension
    // is cut, so d.e keeps its inner dot. With false, names stay whole, and QDir::Dirs lists the
    // folder f.xml instead of the files.
    ListaPlikow(tmp.path(), QStringLiteral("*.xml"), lista, true);
    EXPECT_EQ(lista, (QStringList{QStringLiteral("było"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("d.e")}));
    lista.clear();
    ListaPlikow(tmp.path(), QStringLiteral("*.xml"), lista, false, QDir::Dirs);
    EXPECT_EQ(lista, QStringList{QStringLiteral("f.xml")});

    // Refused at the question: nothing goes.
    Skrypt().odpowiedzi.push_back(mrNie);
    EXPECT_FALSE(UsunPlikiShell(Sc(QStringLiteral("*.xml")), true, true, false, false));
    EXPECT_TRUE(QFileInfo::exists(Sc(QStringLiteral("a.xml"))));
    // The question defaults to "Nie": left unanswered, or asked with no
    // message service at all, it deletes nothing.
    EXPECT_FALSE(UsunPlikiShell(Sc(QStringLiteral("*.xml")), true, true, false, false));
    // Both calls showed a question in group grpYN with default 2, and no file was deleted.
    ASSERT_EQ(Skrypt().pokazane.size(), 2u);
    EXPECT_EQ(Skrypt().pokazane.back().grupa, TGrupy::grpYN);
    EXPECT_EQ(Skrypt().pokazane.back().domyslny, 2);
    EXPECT_TRUE(QFileInfo::exists(Sc(QStringLiteral("a.xml"))));
    // The result is kept in a local, so the message service is restored before any check can fail.
    UstawUslugeKomunikatow(nullptr);
    const bool bezUslugi = UsunPlikiShell(Sc(QStringLiteral("*.xml")), true, true, false, false);
    UstawUslugeKomunikatow(&Skrypt());
    EXPECT_FALSE(bezUslugi);
    EXPECT_TRUE(QFileInfo::exists(Sc(QStringLiteral("a.xml"))));
    // With the question off, every matching file is removed, including d.e.xml.
    EXPECT_TRUE(UsunPlikiShell(Sc(QStringLiteral("*.xml")), false, true, false, false));
    EXPECT_FALSE(QFileInfo::exists(Sc(QStringLiteral("a.xml"))));
    EXPECT_FALSE(QFileInfo::exists(Sc(QStringLiteral("d.e.xml"))));
    EXPECT_TRUE(QFileInfo::exists(Sc(QStringLiteral("f.xml"))));   // files only
    EXPECT_TRUE(QFileInfo::exists(Sc(QStringLiteral("c.txt"))));
}

TEST_F(SystemPliki, UsunPlikiDoKosza)
{
    // The trash of this test lives in its own data folder.
    const QByteArray staryXdg = qgetenv("XDG_DATA_HOME");
    ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("xdg")));
    qputenv("XDG_DATA_HOME", Sc(QStringLiteral("xdg")).toLocal8Bit());
    ASSERT_TRUE(ZapiszSystem(Sc(QStringLiteral("kosz.txt")), "x"));
    const bool ok = UsunPlikiShell(Sc(QStringLiteral("kosz.txt")), false, true, true, false);
    if (staryXdg.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", staryXdg);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(QFileInfo::exists(Sc(QStringLiteral("kosz.txt"))));
    // The file ends up under Trash/files inside the folder named by XDG_DATA_HOME.
    EXPECT_TRUE(QFileInfo::exists(Sc(QStringLiteral("xdg/Trash/files/kosz.txt"))));
}

namespace {

// Children of this process the system keeps as zombies (state Z).
QStringList DzieciZombie()
{
    QStringList w;
    const QString ja = QString::number(QCoreApplication::applicationPid());
    for (const QString& nr : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile f(QStringLiteral("/proc/") + nr + QStringLiteral("/stat"));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray stat = f.readAll();
        // The process name in /proc/<pid>/stat sits in parentheses and may itself hold blanks or
        // ')'. Splitting after the last ')' plus a blank makes field 0 the state and field 1 the
        // parent pid.
        const QList<QByteArray> pola = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (pola.size() > 1 && pola.at(1) == ja.toLatin1() && pola.at(0) == "Z")
            w << nr;
    }
    return w;
}

} // namespace

// A started program (the help viewer, an editor) that ends leaves no zombie
// behind while this program runs on.
TEST_F(SystemPliki, UruchomionyProgramPoZakonczeniuNieZostajeZombie)
{
    const QString znak = Sc(QStringLiteral("koniec.txt"));
    QString blad;
    // "sh" fills $0, so the path reaches the command untouched as $1.
    ASSERT_TRUE(UruchomProgram(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral(": > \"$1\""),
                                                            QStringLiteral("sh"), znak},
                               blad))
        << qPrintable(blad);
    QElapsedTimer zegar;
    zegar.start();
    // Polls every 20 ms for up to 10 s, since the file appears only once the child has run.
    while (!QFileInfo::exists(znak) && zegar.elapsed() < 10000)
        QThread::msleep(20);
    ASSERT_TRUE(QFileInfo::exists(znak));
    QThread::msleep(200); // the shell ends right after the file
    // A zombie here would be a child that ended but was never reaped. The pids of any such
    // children are printed on failure.
    EXPECT_TRUE(DzieciZombie().isEmpty()) << DzieciZombie().join(u' ').toStdString();
}

TEST_F(SystemPliki, UruchomProgramPrzekazujeArgumentBezZmian)
{
    // The argument holds a double quote, blanks, a dollar and a semicolon: any
    // pasted command line would split or expand it.
    const QString wyjscie = Sc(QStringLiteral("wynik.txt"));
    const QString argument = QStringLiteral("lista \"płac\" $HOME; rm x.txt");
    QString blad = QStringLiteral("stary");
    // The output is written to a temporary name and then renamed, so the polling loop never reads
    // a half-written file.
    ASSERT_TRUE(UruchomProgram(QStringLiteral("/bin/sh"),
                               {QStringLiteral("-c"), QStringLiteral("printf %s \"$1\" > \"$2.tmp\" && mv \"$2.tmp\" \"$2\""),
                                QStringLiteral("sh"), argument, wyjscie},
                               blad));
    EXPECT_TRUE(blad.isEmpty());
    QElapsedTimer zegar;
    zegar.start();
    while (!QFileInfo::exists(wyjscie) && zegar.elapsed() < 10000)
        QThread::msleep(20);
    EXPECT_EQ(QString::fromUtf8(CzytajSystem(wyjscie)), argument);

    // A program whose own path holds a quote and blanks.
    const QString skrypt = Sc(QStringLiteral("mój \"program\" 2.sh"));
    ASSERT_TRUE(ZapiszSystem(skrypt, "#!/bin/sh\nprintf %s \"$1\" > \"$2.tmp\" && mv \"$2.tmp\" \"$2\"\n"));
    ASSERT_TRUE(QFile::setPermissions(skrypt, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QString wyjscie2 = Sc(QStringLiteral("wynik 2.txt"));
    // The quote and the double blank must reach the script as one unchanged argument.
    ASSERT_TRUE(UruchomProgram(skrypt, {QStringLiteral("a \"b\"  c"), wyjscie2}, blad)) << qPrintable(blad);
    zegar.restart();
    while (!QFileInfo::exists(wyjscie2) && zegar.elapsed() < 10000)
        QThread::msleep(20);
    EXPECT_EQ(QString::fromUtf8(CzytajSystem(wyjscie2)), QStringLiteral("a \"b\"  c"));

    // A missing file gives the open heading, the path and a not-found line, joined with CR LF. A
    // plain non-executable file ends with the access-denied line. An unknown program name, or a
    // missing document given to OtworzShell, also fails.
    EXPECT_FALSE(UruchomProgram(Sc(QStringLiteral("nie ma.exe")), {}, blad));
    EXPECT_EQ(blad, QStringLiteral("Błąd podczas otwierania pliku:\r\n") + Sc(QStringLiteral("nie ma.exe")) +
                        QStringLiteral("\r\nNie znaleziono pliku"));
    ASSERT_TRUE(ZapiszSystem(Sc(QStringLiteral("dokument.txt")), "x"));
    EXPECT_FALSE(UruchomProgram(Sc(QStringLiteral("dokument.txt")), {}, blad));
    EXPECT_TRUE(blad.endsWith(QStringLiteral("Zabroniony dostęp do pliku")));
    EXPECT_FALSE(UruchomProgram(QStringLiteral("zv-nie-ma-takiego-programu"), {}, blad));
    EXPECT_FALSE(OtworzShell(Sc(QStringLiteral("brak.pdf")), {}, blad));
    EXPECT_TRUE(blad.endsWith(QStringLiteral("Nie znaleziono pliku")));
}

TEST(System, OpisBleduUruchomienia)
{
    QString t = QStringLiteral("stary");
    // Code 17 leaves the reason line empty. Code 33 returns true and empties the text, overwriting
    // the old value.
    EXPECT_FALSE(OpisBleduUruchomienia(2, QStringLiteral("x.exe"), t));
    EXPECT_EQ(t, QStringLiteral("Błąd podczas otwierania pliku:\r\nx.exe\r\nNie znaleziono pliku"));
    EXPECT_FALSE(OpisBleduUruchomienia(29, QStringLiteral("x"), t));
    EXPECT_TRUE(t.endsWith(QStringLiteral("\r\nBłąd transakcji DDE")));
    EXPECT_FALSE(OpisBleduUruchomienia(17, QStringLiteral("x"), t));
    EXPECT_EQ(t, QStringLiteral("Błąd podczas otwierania pliku:\r\nx\r\n"));
    EXPECT_TRUE(OpisBleduUruchomienia(33, QStringLiteral("x"), t));
    EXPECT_TRUE(t.isEmpty());
}

TEST(System, HasloSerwisoweBezUstawieniaNieIstnieje)
{
    // Fixes the start moment for this scope, so the password derived from it is fixed as well.
    const TdzisTestowy chwila(QDateTime(QDate(2026, 3, 5), QTime(14, 7)));
    TustawieniaSerwisu serwis;
    EXPECT_TRUE(HasloSerwisowe(serwis).isEmpty());
    serwis.hasloZapasowe = QStringLiteral("zapas");
    EXPECT_TRUE(HasloSerwisowe(serwis).isEmpty());   // a fallback alone gives no login

    // 5 March 2026: day 64 = 040, day 05, month 03, 14:07 = 0E 07, year 2026 = 07EA.
    serwis.prefiksHasla = QStringLiteral("Qx7");
    EXPECT_EQ(HasloSerwisowe(serwis), QStringLiteral("Qx70400503" "0E07" "07EA"));
    EXPECT_EQ(HasloSerwisowe(serwis).size(), 18);
    {
        // With an invalid start moment no time-based password can be built, and the fallback is
        // returned instead.
        const TdzisTestowy bezChwili{QDateTime()};
        EXPECT_EQ(HasloSerwisowe(serwis), QStringLiteral("zapas"));
    }
    // No credential is built in.
    const TserwisInstalacji nowy{};
    EXPECT_TRUE(nowy.internet.login_Haslo.isEmpty() && nowy.internet.mail_programu.isEmpty());
    EXPECT_TRUE(nowy.loginSerwera.haslo.isEmpty() && nowy.loginSerwera.uzytkownik.isEmpty());
    EXPECT_TRUE(nowy.ustawienia.prefiksHasla.isEmpty() && nowy.ustawienia.hasloZapasowe.isEmpty());
}

// Today always agrees with the start moment: its serial date, year, month
// and day are set together, and a test's own today goes when its guard does.
TEST(System, ChwilaStartuUstalaDzisiajCale)
{
    // Taken first, so that each case can check that leaving a TdzisTestowy scope restores the real
    // values.
    const TprocesProgramu przed = ProcesProgramu();
    struct {
        QDateTime chwila;
        int rok, miesiac, dzien;
    } przypadki[] = {
        {QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)), 2026, 12, 31},
        {QDateTime(QDate(2028, 2, 29), QTime(0, 0)), 2028, 2, 29},
        {QDateTime(QDate(1999, 1, 1), QTime(8, 30)), 1999, 1, 1},
        {QDateTime(), 0, 0, 0},
    };
    for (const auto& p : przypadki) {
        {
            const TdzisTestowy dzis(p.chwila);
            const TprocesProgramu& proces = ProcesProgramu();
            EXPECT_EQ(proces.ChwilaStartu, p.chwila);
            // The row with no year expects a serial date of 0, which matches its invalid moment.
            EXPECT_EQ(proces.DzisData, p.rok ? DataZQDate(QDate(p.rok, p.miesiac, p.dzien)) : 0);
            EXPECT_EQ(proces.DzisRok, p.rok);
            EXPECT_EQ(proces.DzisMiesiac, p.miesiac);
            EXPECT_EQ(proces.DzisDzien, p.dzien);
        }
        EXPECT_EQ(ProcesProgramu().ChwilaStartu, przed.ChwilaStartu);
        EXPECT_EQ(ProcesProgramu().DzisData, przed.DzisData);
        EXPECT_EQ(ProcesProgramu().DzisRok, przed.DzisRok);
        EXPECT_EQ(ProcesProgramu().DzisDzien, przed.DzisDzien);
    }
    {
        const TdzisTestowy dzis(QDate(2024, 3, 5));
        EXPECT_EQ(ProcesProgramu().DzisData, DataZQDate(QDate(2024, 3, 5)));
        EXPECT_EQ(ProcesProgramu().DzisMiesiac, 3);
    }
    EXPECT_EQ(ProcesProgramu().DzisMiesiac, przed.DzisMiesiac);
}

TEST(System, FolderProgramuIWartosciStartowe)
{
    QTemporaryDir tmp;
    const QByteArray stary = qgetenv("ZORVANT_DIR");
    // The folder from the variable is normalised: "x/.." is removed and a trailing slash is added.
    qputenv("ZORVANT_DIR", (tmp.path() + QStringLiteral("/x/../Zorvant")).toLocal8Bit());
    InicjujUslugiSystemu();
    EXPECT_EQ(FolderProgramu, tmp.path() + QStringLiteral("/Zorvant/"));
    qunsetenv("ZORVANT_DIR");
    // The test executable's folder holds no "Program.ini".
    EXPECT_EQ(UstalFolderProgramu(), QDir::homePath() + QStringLiteral("/.local/share/Zorvant/"));
    if (!stary.isNull())
        qputenv("ZORVANT_DIR", stary);

    const TprocesProgramu& proces = ProcesProgramu();
    // These values come from the test run itself: the executable name without a path, three start
    // parameters, the real current date, and this computer as the program's computer.
    EXPECT_EQ(proces.PlikProgramu, QStringLiteral("test_framework_core"));
    EXPECT_EQ(proces.ParametryStartu.size(), 3);
    EXPECT_EQ(proces.DzisData, DataZQDate(QDate::currentDate()));
    EXPECT_FALSE(ProgramZSieci);
    EXPECT_EQ(proces.KomputerProgramu, proces.NazwaTegoKomputera);
    EXPECT_FALSE(NazwaUzytkownika().isEmpty());
    EXPECT_EQ(NrKompilacji(), WersjaProgramuKompilacja);
}
