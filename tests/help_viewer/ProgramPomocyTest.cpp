// The real Lumidoc in a temporary program folder: it starts by itself, serves
// a topic, refuses a second copy and ends on "CLOSE".
#include "Podmiana.h"
#include "ZestawTestowy.h"

#include "framework/core/System.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QDir>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <map>

#include <sys/prctl.h>
#include <sys/wait.h>

namespace {

class ProgramPomocyTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    void SetUp() override { qputenv("USER", "zvlumidoc" + QByteArray::number(QCoreApplication::applicationPid())); }
    // Writes a fresh answers file holding "OK", then starts the built viewer offscreen with
    // ZORVANT_DIR under the temporary folder and this test's USER. The viewer therefore computes
    // the same channel name as this process.
    void Uruchom(QProcess& p)
    {
        QFile odp(dir.path() + QStringLiteral("/odpowiedzi.txt"));
        ASSERT_TRUE(odp.open(QIODevice::WriteOnly));
        odp.write("OK\n");
        odp.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZORVANT_DIR"), dir.path() + QStringLiteral("/program"));
        env.insert(QStringLiteral("ZORVANT_ODPOWIEDZI"), odp.fileName());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("USER"), qEnvironmentVariable("USER"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ZV_LUMIDOC), {});
    }
    // Sends one line to the viewer that greets on this user's name.
    bool Wyslij(const QByteArray& linia)
    {
        QLocalSocket s;
        s.connectToServer(NazwaSerweraPomocy());
        // Returns false until the viewer is listening and its first line equals the greeting, so
        // Doczekaj retries. The 500 ms and 1000 ms waits keep each try short.
        if (!s.waitForConnected(500) || !s.waitForReadyRead(1000) ||
            QString::fromUtf8(s.readLine()).trimmed() != PowitaniePomocy())
            return false;
        s.write(linia);
        return s.waitForBytesWritten(1000);
    }
};

} // namespace

TEST_F(ProgramPomocyTest, StartsByItselfServesATopicRefusesASecondCopyAndClosesOnRequest)
{
    QProcess pierwszy;
    Uruchom(pierwszy);
    // Keeps trying for up to 10 s while the viewer starts. The shown topic appears as a "[pomoc]
    // 3000 ..." line on the viewer's standard error, which is read in pieces and accumulated.
    ASSERT_TRUE(Doczekaj([&] { return Wyslij(LiniaTematu(3000)); }, 10000));
    QString bledy;
    EXPECT_TRUE(Doczekaj([&] {
        bledy += QString::fromUtf8(pierwszy.readAllStandardError());
        return bledy.contains(QStringLiteral("[pomoc] 3000 Okno główne programu"));
    })) << bledy.toStdString();

    QProcess drugi;
    Uruchom(drugi);
    // A second copy with the same USER and folder must exit with code 1 and the "already started"
    // message, while the first copy keeps running.
    ASSERT_TRUE(drugi.waitForFinished(10000));
    EXPECT_EQ(drugi.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(drugi.readAllStandardError()).contains(QStringLiteral("Program został wcześniej uruchomiony")));
    EXPECT_EQ(pierwszy.state(), QProcess::Running);

    // The close line must end the first copy normally, with exit code 0.
    ASSERT_TRUE(Wyslij(LiniaZamkniecia()));
    ASSERT_TRUE(pierwszy.waitForFinished(10000));
    EXPECT_EQ(pierwszy.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(pierwszy.exitCode(), 0);
}

namespace {

// This process's children and the state letter of each ('Z': ended and never
// collected).
std::map<int, char> Dzieci()
{
    std::map<int, char> dzieci;
    const QString zadania = QStringLiteral("/proc/self/task");
    for (const QString& t : QDir(zadania).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(zadania + u'/' + t + QStringLiteral("/children"));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& nr : f.readAll().simplified().split(' ')) {
            bool ok = false;
            const int pid = nr.toInt(&ok);
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!ok || !stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray linia = stat.readAll();
            const qsizetype koniecNazwy = linia.lastIndexOf(')');
            if (koniecNazwy > 0 && koniecNazwy + 2 < linia.size())
                dzieci[pid] = linia.at(koniecNazwy + 2);
        }
    }
    return dzieci;
}

} // namespace

// The help started as the program starts it and closed again leaves no dead
// process behind, also where orphans go to a first process that collects none
// (this process stands in for it).
TEST_F(ProgramPomocyTest, AViewerStartedForHelpAndClosedLeavesNoDeadProcess)
{
    ASSERT_TRUE(Dzieci().empty());
    // As a subreaper, this process receives orphaned descendants, so a process left behind shows
    // up in Dzieci. The guard clears the flag and reaps whatever is left, without blocking.
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    const auto wroc = qScopeGuard([] {
        ::prctl(PR_SET_CHILD_SUBREAPER, 0);
        while (::waitpid(-1, nullptr, WNOHANG) > 0) {
        }
    });
    QFile odp(dir.path() + QStringLiteral("/odpowiedzi.txt"));
    ASSERT_TRUE(odp.open(QIODevice::WriteOnly));
    odp.write("OK\n");
    odp.close();
    // Both variables are set in this process's environment for the start and are put back by the
    // guard afterwards.
    const QByteArray folder = qgetenv("ZORVANT_DIR"), odpowiedzi = qgetenv("ZORVANT_ODPOWIEDZI");
    const auto zmienne = qScopeGuard([&] {
        qputenv("ZORVANT_DIR", folder);
        qputenv("ZORVANT_ODPOWIEDZI", odpowiedzi);
    });
    qputenv("ZORVANT_DIR", QFile::encodeName(dir.path() + QStringLiteral("/program")));
    qputenv("ZORVANT_ODPOWIEDZI", QFile::encodeName(odp.fileName()));
    // The start hook runs the built viewer, and CzasStartuPomocy is set to 20000 while the test
    // runs.
    const Tpodmiana hak(HakStartuPomocy,
                        [](QString& blad) { return UruchomProgram(QStringLiteral(ZV_LUMIDOC), {}, blad); });
    const Tpodmiana czas(CzasStartuPomocy, 20000);

    ASSERT_NO_THROW(PokazPomoc(3000));
    // First there must be exactly one child and it must not be a zombie. After ZamknijPomoc there
    // must be no child at all, neither running nor dead.
    ASSERT_TRUE(Doczekaj([] {
        const auto d = Dzieci();
        return d.size() == 1 && d.begin()->second != 'Z';
    }));
    ZamknijPomoc();
    EXPECT_TRUE(Doczekaj([] { return Dzieci().empty(); }, 10000));
    for (const auto& [pid, stan] : Dzieci())
        ADD_FAILURE() << "child " << pid << " left in state " << stan;
}
