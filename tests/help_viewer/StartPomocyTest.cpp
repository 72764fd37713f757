// The viewer's start: the style read from "Program.ini" (never written), one
// copy per user, and the program folder's own help set.
#include "ZestawTestowy.h"
#include "SzataGrafTestowa.h"

#include "framework/ui/Style.h"
#include "framework/ui/ZadaniePomocy.h"
#include "help_viewer/StartPomocy.h"

#include <QLocalServer>

#include <QTemporaryDir>

namespace {

class StartPomocyTest : public ::testing::Test {
protected:
    const TszataGrafTestowa szata; // the start reads the settings of its own Program.ini
    QTemporaryDir dir;
    QString folder;
    QByteArray poprzedniFolder;
    void SetUp() override
    {
        // The USER value is unique to this process, so the lock and the channel of this test do
        // not meet those of other runs.
        qputenv("USER", "zvstartpomocy" + QByteArray::number(QCoreApplication::applicationPid()));
        poprzedniFolder = qgetenv("ZORVANT_DIR");
        folder = dir.path() + QStringLiteral("/program/");
        // ZORVANT_DIR points the start at the temporary program folder; TearDown restores it and
        // the natural look.
        qputenv("ZORVANT_DIR", folder.toUtf8());
    }
    void TearDown() override
    {
        qputenv("ZORVANT_DIR", poprzedniFolder);
        ZastosujWygladNaturalny();
    }
};

} // namespace

TEST_F(StartPomocyTest, TakesTheStyleWithoutWritingAndRefusesASecondCopy)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    // Style number 2 must be taken and the file must stay byte for byte as written, CRLF included.
    const QByteArray ini = "[SzataGraf]\r\nNrStyluVCL=2\r\n";
    QFile f(folder + QStringLiteral("Program.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ini);
    f.close();

    std::unique_ptr<QLockFile> pierwsza;
    ASSERT_TRUE(StartPomocy(pierwsza));
    EXPECT_EQ(WygladAplikacji.NrStyluVCL, 2);
    EXPECT_TRUE(Skrypt().pokazane.empty());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), ini);

    std::unique_ptr<QLockFile> druga;
    // While pierwsza still holds the lock, the second start fails, shows one message that contains
    // both texts, and leaves druga null.
    EXPECT_FALSE(StartPomocy(druga));
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Program został wcześniej uruchomiony")));
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Nie można uruchomić kopii programu")));
    EXPECT_EQ(druga, nullptr);
}

TEST_F(StartPomocyTest, WithoutProgramIniTheStyleIsThePlainOneAndTheFolderIsCreated)
{
    const ZwyklaMaska maska;
    // A style set beforehand (3) must go back to 0 when there is no Program.ini. The start creates
    // the program folder with mode 0700 and the lock file with mode 0600, and it does not write
    // Program.ini.
    ASSERT_TRUE(TszataGrafTestowa::Ustaw(3, false, false));
    std::unique_ptr<QLockFile> blokada;
    ASSERT_TRUE(StartPomocy(blokada));
    EXPECT_EQ(WygladAplikacji.NrStyluVCL, 0);
    EXPECT_EQ(BityPraw(dir.path() + QStringLiteral("/program")), 0700);
    EXPECT_EQ(BityPraw(folder + QStringLiteral("Lumidoc.lck")), 0600);
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("Program.ini")));
}

// A listener under the login-derived name in the shared temporary folder
// stops no start; a file in the channel's own place stops it with its reason.
TEST_F(StartPomocyTest, OnlyTheUsersOwnChannelPlaceCounts)
{
    // The class name followed by USER, held by another listener, must not block the start.
    const QString stara = QStringLiteral("TQuorvexHelperXP") + qEnvironmentVariable("USER");
    QLocalServer::removeServer(stara);
    QLocalServer obcy;
    ASSERT_TRUE(obcy.listen(stara));
    {
        std::unique_ptr<QLockFile> blokada;
        EXPECT_TRUE(StartPomocy(blokada)) << Skrypt().OstatniTekst().toStdString();
    }
    const QString kanal = NazwaSerweraPomocy();
    // A plain file at the channel's own path makes the start fail with the "not a channel" reason
    // and leaves blokada null.
    QFile f(kanal);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    std::unique_ptr<QLockFile> blokada;
    EXPECT_FALSE(StartPomocy(blokada));
    EXPECT_EQ(blokada, nullptr);
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Nie można uruchomić pomocy: ")))
        << Skrypt().OstatniTekst().toStdString();
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("nie jest kanałem")));
    QFile::remove(kanal);
}

TEST_F(StartPomocyTest, AnInstallationsOwnIndexTakesThePlaceOfTheBuiltInSet)
{
    // With no index in the folder, the built-in resource set :/pomoc/ is used. Once the folder
    // holds NazwaSpisuPomocy, the folder itself is used.
    EXPECT_EQ(FolderZestawuPomocy(folder), QStringLiteral(":/pomoc/"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile f(folder + QLatin1String(NazwaSpisuPomocy));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Własna|wlasna.html|0\n");
    f.close();
    EXPECT_EQ(FolderZestawuPomocy(folder), folder);
}

TEST_F(StartPomocyTest, AFolderThatRefusesTheLockIsReportedAsSuchNotAsASecondCopy)
{
    // The program folder's place holds a file: no lock file can be made there.
    QFile zajete(dir.path() + QStringLiteral("/program"));
    ASSERT_TRUE(zajete.open(QIODevice::WriteOnly));
    zajete.close();
    std::unique_ptr<QLockFile> blokada;
    // A lock that cannot be created is reported with its own message, not with the second-copy
    // message.
    EXPECT_FALSE(StartPomocy(blokada));
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Nie można utworzyć pliku blokady")))
        << Skrypt().OstatniTekst().toStdString();
}
