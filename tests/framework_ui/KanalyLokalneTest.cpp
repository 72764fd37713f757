// This user's local channels: their place, the checks of the place and of the
// process at the other end.
#include "ZestawTestowy.h"

#include "framework/core/PlikiPrywatne.h"
#include "framework/ui/KanalyLokalne.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The test process's channel folder replaced for one test.
class KanalyLokalneTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QByteArray poprzedni = qgetenv("XDG_RUNTIME_DIR");
    QString folder;
    void SetUp() override
    {
        folder = dir.path() + QStringLiteral("/kanaly");
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", poprzedni); }
};

} // namespace

TEST_F(KanalyLokalneTest, TheChannelLiesInTheUsersFolderNamedByTheUserId)
{
    const QString uid = QString::number(::getuid());
    EXPECT_EQ(FolderKanalow(), folder + u'/');
    EXPECT_EQ(SciezkaKanalu(QStringLiteral("TCentrala")), folder + QStringLiteral("/TCentrala") + uid);
    // Zorvant and Lumidoc meet at the same place whatever the login name says.
    qputenv("USER", "ktos_inny");
    EXPECT_EQ(NazwaSerweraPomocy(), folder + QStringLiteral("/TQuorvexHelperXP") + uid);
    // Without the runtime folder: the program folder.
    const QByteArray program = qgetenv("ZORVANT_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("ZORVANT_DIR", QFile::encodeName(dir.path()));
    EXPECT_EQ(SciezkaKanalu(QStringLiteral("TCentrala")), dir.path() + QStringLiteral("/TCentrala") + uid);
    qputenv("ZORVANT_DIR", program);
}

TEST_F(KanalyLokalneTest, APlaceOthersCouldPrepareIsRefusedWithItsReason)
{
    const QString kanal = SciezkaKanalu(QStringLiteral("TKanal"));
    EXPECT_EQ(SprawdzMiejsceKanalu(kanal), QString());
    {
        QLocalServer s;
        ASSERT_EQ(OtworzKanal(s, kanal), QString());
        EXPECT_EQ(BityPraw(kanal) & 077, 0);
        EXPECT_EQ(SprawdzMiejsceKanalu(kanal), QString()); // the user's own socket
    }
    // Another owner of the folder or of the entry (the check takes the uid).
    EXPECT_TRUE(SprawdzMiejsceKanalu(kanal, ::getuid() + 1).contains(QStringLiteral("należy do innego użytkownika")));

    QFile plik(kanal);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.close();
    const QString zwykly = SprawdzMiejsceKanalu(kanal);
    EXPECT_TRUE(zwykly.contains(QStringLiteral("który nie jest kanałem"))) << zwykly.toStdString();
    QLocalServer s;
    EXPECT_EQ(OtworzKanal(s, kanal), zwykly);
    EXPECT_FALSE(s.isListening());
    QLocalSocket k;
    EXPECT_FALSE(PolaczZKanalem(k, kanal, 100));
    if (::getuid() == 0) {
        // As the administrator the planted entry can truly belong to someone else.
        ASSERT_EQ(::chown(QFile::encodeName(kanal).constData(), 4321, 4321), 0);
        EXPECT_TRUE(SprawdzMiejsceKanalu(kanal).contains(QStringLiteral("plik kanału programu")));
    }
    QFile::remove(kanal);

    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0770), 0);
    const QString grupa = SprawdzMiejsceKanalu(kanal);
    EXPECT_TRUE(grupa.contains(QStringLiteral("mogą zapisywać inni użytkownicy"))) << grupa.toStdString();
    EXPECT_FALSE(OtworzKanal(s, kanal).isEmpty());
    EXPECT_FALSE(IstniejeWpis(kanal));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
}

// The process at the other end is known by the kernel's account of it, not by
// anything it says.
TEST_F(KanalyLokalneTest, ThePeerIsKnownByItsUserId)
{
    // A world-reachable socket, so that a process of another user can connect.
    QTemporaryDir otwarty;
    ASSERT_EQ(::chmod(QFile::encodeName(otwarty.path()).constData(), 0755), 0);
    const QString nazwa = otwarty.path() + QStringLiteral("/s");
    QLocalServer serwer;
    serwer.setSocketOptions(QLocalServer::WorldAccessOption);
    ASSERT_TRUE(serwer.listen(nazwa));
    const bool administrator = ::getuid() == 0;
    const uid_t obcy = administrator ? 4321 : ::getuid();
    const QByteArray sciezka = QFile::encodeName(nazwa);
    int potok[2];
    ASSERT_EQ(::pipe(potok), 0);
    const pid_t dziecko = ::fork();
    ASSERT_GE(dziecko, 0);
    if (dziecko == 0) {
        ::close(potok[1]);
        if (administrator && (::setgid(4321) != 0 || ::setuid(4321) != 0))
            ::_exit(2);
        const int g = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::memcpy(a.sun_path, sciezka.constData(), static_cast<size_t>(sciezka.size()));
        if (::connect(g, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
            ::_exit(3);
        char c;
        (void)!::read(potok[0], &c, 1); // until the parent has looked
        ::_exit(0);
    }
    ::close(potok[0]);
    const bool jest = serwer.waitForNewConnection(5000);
    QLocalSocket* s = jest ? serwer.nextPendingConnection() : nullptr;
    const bool tenUzytkownik = s && PartnerUzytkownika(*s, ::getuid());
    const bool tamten = s && PartnerUzytkownika(*s, obcy);
    ::close(potok[1]);
    int status = 0;
    ::waitpid(dziecko, &status, 0);
    ASSERT_TRUE(jest);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(tamten);
    EXPECT_EQ(tenUzytkownik, !administrator);
}
