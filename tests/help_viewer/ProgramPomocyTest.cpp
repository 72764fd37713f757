// The real Lumidoc in a temporary program folder: it starts by itself, serves
// a topic, refuses a second copy and ends on "CLOSE".
#include "ZestawTestowy.h"

#include "framework/ui/ZadaniePomocy.h"

#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>

namespace {

class ProgramPomocyTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    void SetUp() override { qputenv("USER", "zvlumidoc" + QByteArray::number(QCoreApplication::applicationPid())); }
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
    ASSERT_TRUE(Doczekaj([&] { return Wyslij(LiniaTematu(3000)); }, 10000));
    QString bledy;
    EXPECT_TRUE(Doczekaj([&] {
        bledy += QString::fromUtf8(pierwszy.readAllStandardError());
        return bledy.contains(QStringLiteral("[pomoc] 3000 Okno główne programu"));
    })) << bledy.toStdString();

    QProcess drugi;
    Uruchom(drugi);
    ASSERT_TRUE(drugi.waitForFinished(10000));
    EXPECT_EQ(drugi.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(drugi.readAllStandardError()).contains(QStringLiteral("Program został wcześniej uruchomiony")));
    EXPECT_EQ(pierwszy.state(), QProcess::Running);

    ASSERT_TRUE(Wyslij(LiniaZamkniecia()));
    ASSERT_TRUE(pierwszy.waitForFinished(10000));
    EXPECT_EQ(pierwszy.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(pierwszy.exitCode(), 0);
}
