/*
 * Checks how a help topic reaches the help viewer over a local socket, using TfalszywaPomoc to
 * play the viewer and record the lines and connections it receives. A server whose greeting
 * differs from PowitaniePomocy is not used: the start hook is tried instead. If the start fails,
 * or the viewer never answers, one message is shown and EPrzerwanie is thrown. The fixture swaps
 * in the start hook, sets the start time to 800 and gives each process its own USER value, so runs
 * side by side use different server names.
 */
#include "FalszywaPomoc.h"
#include "Podmiana.h"
#include "ZestawTestowy.h"

#include "framework/core/Bledy.h"
#include "framework/core/System.h"
#include "framework/ui/KanalyLokalne.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QTest>
#include <memory>

#include <unistd.h>

namespace {

class ZadaniePomocyTest : public ::testing::Test {
protected:
    Tpodmiana<TstartPomocy> hakStartu{HakStartuPomocy};
    Tpodmiana<int> czasStartu{CzasStartuPomocy, 800};
    int startow = 0;
    void SetUp() override
    {
        // Server names carry the user name: a name of this process's own keeps
        // tests running side by side apart.
        qputenv("USER", "zvtest" + QByteArray::number(QCoreApplication::applicationPid()));
        // Deletes any server left behind under this name by an earlier run.
        QLocalServer::removeServer(NazwaSerweraPomocy());
    }
    // A start that fails with the given text and counts its calls.
    void StartNieudany(const QString& tekst)
    {
        // The error text's first character is dropped when it is shown: "XNie znaleziono…" appears
        // as "Nie znaleziono…".
        hakStartu.Zmien([this, tekst](QString& blad) {
            ++startow;
            blad = tekst;
            return false;
        });
    }
};

} // namespace

TEST_F(ZadaniePomocyTest, Topic9999AsksForNothing)
{
    TfalszywaPomoc pomoc;
    StartNieudany(QStringLiteral("X"));
    // Topic 9999 makes PokazPomoc do nothing: no connection is made and no start is tried.
    PokazPomoc(9999);
    QTest::qWait(50);
    EXPECT_EQ(pomoc.Polaczenia(), 0);
    EXPECT_EQ(startow, 0);
}

TEST_F(ZadaniePomocyTest, ARunningViewerGetsExactlyOneLineANegativeTopicAsZero)
{
    TfalszywaPomoc pomoc;
    // A negative topic is sent as 0. Each call opens its own connection, so two calls make two.
    PokazPomoc(-5);
    Doczekaj([&] { return !pomoc.Linie().isEmpty(); }, 2000);
    EXPECT_EQ(pomoc.Linie(), QStringList({"TOPIC 0\n"}));
    PokazPomoc(3310);
    Doczekaj([&] { return pomoc.Linie().size() >= 2; }, 2000);
    EXPECT_EQ(pomoc.Linie(), QStringList({"TOPIC 0\n", "TOPIC 3310\n"}));
    EXPECT_EQ(pomoc.Polaczenia(), 2);
}

TEST_F(ZadaniePomocyTest, AServerGreetingOtherwiseIsNotUsedAndAStartIsTried)
{
    TfalszywaPomoc obcy("Inny program");
    StartNieudany(QStringLiteral("XNie znaleziono programu Lumidoc"));
    EXPECT_THROW(PokazPomoc(10), EPrzerwanie);
    EXPECT_EQ(startow, 1);
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Nie znaleziono programu Lumidoc"));
    QTest::qWait(50);
    EXPECT_TRUE(obcy.Linie().isEmpty());
}

TEST_F(ZadaniePomocyTest, AMissingProgramShowsTheStartErrorOnce)
{
    // The real starter on a folder without Lumidoc (the build folder has one now).
    hakStartu.Zmien([](QString& blad) {
        return UruchomProgram(QDir::tempPath() + QStringLiteral("/zv_brak_pomocy/Lumidoc"), {}, blad);
    });
    EXPECT_THROW(PokazPomoc(10), EPrzerwanie);
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_FALSE(Skrypt().OstatniTekst().isEmpty());
}

TEST_F(ZadaniePomocyTest, AStartedViewerThatNeverAnswersIsReported)
{
    // The start reports success but no server appears, so after the wait the fixed message is
    // shown.
    hakStartu.Zmien([](QString&) { return true; });
    EXPECT_THROW(PokazPomoc(10), EPrzerwanie);
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Błąd otwarcia przeglądarki plików pomocy"));
}

TEST_F(ZadaniePomocyTest, AStartThatBringsTheViewerUpDeliversTheTopic)
{
    std::unique_ptr<TfalszywaPomoc> pomoc;
    hakStartu.Zmien([&](QString&) {
        pomoc = std::make_unique<TfalszywaPomoc>();
        return true;
    });
    PokazPomoc(1070);
    ASSERT_TRUE(pomoc);
    Doczekaj([&] { return !pomoc->Linie().isEmpty(); }, 2000);
    EXPECT_EQ(pomoc->Linie(), QStringList({"TOPIC 1070\n"}));
    EXPECT_TRUE(Skrypt().pokazane.empty());
}

TEST_F(ZadaniePomocyTest, CloseGoesOnlyToTheRealViewer)
{
    {
        TfalszywaPomoc obcy("Inny program");
        ZamknijPomoc();
        QTest::qWait(50);
        EXPECT_TRUE(obcy.Linie().isEmpty());
    }
    ZamknijPomoc(); // nobody there: nothing happens
    TfalszywaPomoc pomoc;
    ZamknijPomoc();
    Doczekaj([&] { return !pomoc.Linie().isEmpty(); }, 2000);
    EXPECT_EQ(pomoc.Linie(), QStringList({"CLOSE\n"}));
}

TEST_F(ZadaniePomocyTest, TheProtocolLines)
{
    EXPECT_EQ(LiniaTematu(3000), QByteArray("TOPIC 3000\n"));
    EXPECT_EQ(LiniaTematu(-1), QByteArray("TOPIC 0\n"));
    EXPECT_EQ(LiniaZamkniecia(), QByteArray("CLOSE\n"));
    EXPECT_EQ(PowitaniePomocy(), QStringLiteral("Pomoc dla programu  \"Zorvant\""));
    // The server name is built from the channel folder, a fixed prefix and the numeric user id,
    // not from the USER variable.
    EXPECT_EQ(NazwaSerweraPomocy(), FolderKanalow() + QStringLiteral("TQuorvexHelperXP") + QString::number(::getuid()));
}

// Another user listening in the shared temporary folder under the name the
// user's login would give never hears a topic.
TEST_F(ZadaniePomocyTest, AListenerAtTheSharedTemporaryPlaceGetsNoTopic)
{
    // The listener uses the correct greeting but a name built from USER, which the numeric uid
    // rule never produces, so it gets no connection.
    TfalszywaPomoc obcy(PowitaniePomocy().toUtf8(), QStringLiteral("TQuorvexHelperXP") + qEnvironmentVariable("USER"));
    StartNieudany(QStringLiteral("XNie uruchomiono"));
    EXPECT_THROW(PokazPomoc(3310), EPrzerwanie);
    EXPECT_EQ(startow, 1);
    EXPECT_EQ(obcy.Polaczenia(), 0);
    EXPECT_TRUE(obcy.Linie().isEmpty());
}
