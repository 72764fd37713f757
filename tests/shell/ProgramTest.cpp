// The real executable: single copy, a stale lock, and a whole scripted run.
#include "shell/JedynaKopia.h"
#include "framework/core/VirIni.h"
#include "framework/core/PlikiPrywatne.h"
#include "framework/ui/KanalyLokalne.h"
#include "framework/ui/ZadaniePomocy.h"

#include "OkienkaTestowe.h"
#include "ZestawTestowy.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Twynik {
    int kod = -1;
    QString bledy;
};

Twynik Uruchom(const QString& folder, const QByteArray& odpowiedzi)
{
    const QString plik = folder + QStringLiteral("odpowiedzi.txt");
    QFile f(plik);
    f.open(QIODevice::WriteOnly);
    f.write(odpowiedzi);
    f.close();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZORVANT_DIR"), folder + QStringLiteral("program"));
    env.insert(QStringLiteral("ZORVANT_ODPOWIEDZI"), plik);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("USER"), qEnvironmentVariable("USER"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ZV_PROGRAM), {});
    Twynik w;
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
    }
    w.kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    w.bledy = QString::fromUtf8(p.readAllStandardError());
    return w;
}

const QByteArray Pelny = "OK\n"                 // splash
                         "OK\n"                 // the resolution question of the 800 x 600 screen
                         "nowa:Nowa Firma\n"    // the firm choice: a new firm, opened
                         "OK\n"                 // the tips
                         "akcja:ACkoniec\n";

} // namespace

using ProgramTest = FolderPowloki;

TEST_F(ProgramTest, AFreshFolderRunsToTheFirmAndEndsCleanly)
{
    const Twynik w = Uruchom(Folder(), Pelny);
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_TRUE(w.bledy.contains(QStringLiteral("[okno]   ZORVANT  w firmie:  \"Nowa Firma\""))) << w.bledy.toStdString();
    // Beside the window its menus and actions, for the start benchmark's floor to match.
    const QRegularExpressionMatch menu =
        QRegularExpression(QStringLiteral("\\[okno\\][^\n]*\n\\[menu\\] (\\d+) (\\d+)\n")).match(w.bledy);
    ASSERT_TRUE(menu.hasMatch()) << w.bledy.toStdString();
    EXPECT_GE(menu.captured(1).toInt(), 7);
    EXPECT_GE(menu.captured(2).toInt(), 50);
    EXPECT_TRUE(QFile::exists(Folder() + QStringLiteral("program/FIRMY/Nowa Firma.sqlite")));
    EXPECT_TRUE(QFile::exists(Folder() + QStringLiteral("program/Program.ini")));
    // The second start on the same folder opens the firm that is there.
    const Twynik drugi = Uruchom(Folder(), "OK\nOK\notworz:Nowa Firma\nOK\nakcja:ACkoniec\n");
    EXPECT_EQ(drugi.kod, 0) << drugi.bledy.toStdString();
    EXPECT_TRUE(drugi.bledy.contains(QStringLiteral("w firmie:  \"Nowa Firma\"")));
}

// The session's settings, style and contact addresses all come from one
// reading of "Program.ini" (counted by the kernel: files closed unwritten;
// opens are watched too, as the kernel merges repeated identical events).
TEST_F(ProgramTest, OneSessionReadsProgramIniOnce)
{
    ASSERT_EQ(Uruchom(Folder(), Pelny).kod, 0); // the first start writes the file
    const int kolejka = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(kolejka, 0);
    ASSERT_GE(::inotify_add_watch(kolejka, QFile::encodeName(Folder() + QStringLiteral("program")).constData(),
                                  IN_OPEN | IN_CLOSE_NOWRITE),
              0);
    const Twynik w = Uruchom(Folder(), "OK\nOK\notworz:Nowa Firma\nOK\nakcja:ACkoniec\n");
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    int odczytow = 0;
    alignas(inotify_event) char bufor[1 << 16];
    for (ssize_t n; (n = ::read(kolejka, bufor, sizeof bufor)) > 0;) {
        for (const char* p = bufor; p < bufor + n;) {
            const auto* z = reinterpret_cast<const inotify_event*>(p);
            if ((z->mask & IN_CLOSE_NOWRITE) && z->len > 0 && qstrcmp(z->name, "Program.ini") == 0)
                ++odczytow;
            p += sizeof(inotify_event) + z->len;
        }
    }
    ::close(kolejka);
    EXPECT_EQ(odczytow, 1);
}

TEST_F(ProgramTest, AnAdministratorAddedInTheUsersEditorLogsInAtTheNextStart)
{
    const Twynik w = Uruchom(Folder(), "OK\nOK\nnowa:Firma\nOK\nakcja:AChaslaPrawa\nnowa:SZEF/Szef#2026\nakcja:ACkoniec\n");
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    // A wrong password ends the start; the right one, typed in lower case, opens the firm.
    const Twynik zle = Uruchom(Folder(), "OK\nszef/Szef#2025\n");
    EXPECT_TRUE(zle.bledy.contains(QStringLiteral("Nieprawidłowa nazwa użytkownika lub hasło !"))) << zle.bledy.toStdString();
    EXPECT_FALSE(zle.bledy.contains(QStringLiteral("[okno]")));
    const Twynik dobre =
        Uruchom(Folder(), "OK\nszef/Szef#2026\nOK\notworz:Firma\nOK\nakcja:ACparametry\nOK\nakcja:ACkoniec\n");
    EXPECT_EQ(dobre.kod, 0) << dobre.bledy.toStdString();
    EXPECT_TRUE(dobre.bledy.contains(QStringLiteral("[okno]   ZORVANT  w firmie:  \"Firma\""))) << dobre.bledy.toStdString();
    EXPECT_TRUE(dobre.bledy.contains(QStringLiteral("parametry: OK"))) << dobre.bledy.toStdString();
    EXPECT_FALSE(dobre.bledy.contains(QStringLiteral("nie jest jeszcze dostępna"))) << dobre.bledy.toStdString();
}

TEST_F(ProgramTest, ASecondCopyIsRefusedWhileTheLockIsHeld)
{
    QDir().mkpath(Folder() + QStringLiteral("program"));
    QLockFile blokada(Folder() + QStringLiteral("program/Zorvant.lock"));
    ASSERT_TRUE(blokada.tryLock(0));
    const Twynik w = Uruchom(Folder(), Pelny);
    EXPECT_EQ(w.kod, 1);
    EXPECT_TRUE(w.bledy.contains(QStringLiteral("Program został wcześniej uruchomiony"))) << w.bledy.toStdString();
    EXPECT_FALSE(QFile::exists(Folder() + QStringLiteral("program/Program.ini")));
}

TEST_F(ProgramTest, TheLockFileIsOwnerOnly)
{
    const ZwyklaMaska maska;
    TjedynaKopia kopia(Folder() + QStringLiteral("program"));
    ASSERT_FALSE(kopia.Zajeta());
    EXPECT_EQ(BityPraw(Folder() + QStringLiteral("program/Zorvant.lock")), 0600);
    // The process's own umask is left as it was.
    const mode_t teraz = ::umask(022);
    EXPECT_EQ(teraz, 022u);
}

// Another user's socket or file under the login-derived name in the shared
// temporary folder stops no start; a channel place that others could have
// prepared stops it with its reason.
TEST_F(ProgramTest, TheSingleCopyChannelTrustsOnlyThePlaceOnlyTheUserCanCreate)
{
    const QString stara = QStringLiteral("TCentrala") + qEnvironmentVariable("USER");
    QLocalServer::removeServer(stara);
    QLocalServer obcy;
    ASSERT_TRUE(obcy.listen(stara));
    {
        TjedynaKopia kopia(Folder() + QStringLiteral("program"));
        EXPECT_FALSE(kopia.Zajeta()) << kopia.Odmowa().toStdString();
        EXPECT_TRUE(kopia.NazwaSerwera().startsWith(FolderKanalow()));
        // The copy that runs is found at the new place.
        TjedynaKopia druga(Folder() + QStringLiteral("program2"));
        EXPECT_TRUE(druga.Zajeta());
        EXPECT_EQ(druga.Odmowa(), QString::fromUtf8(TjedynaKopia::TekstOdmowy()));
    }
    obcy.close();

    // A file in the channel's place, then a folder others may write in.
    const QString kanal = TjedynaKopia::NazwaSerwera();
    Zapisz(kanal, "");
    {
        TjedynaKopia kopia(Folder() + QStringLiteral("program"));
        EXPECT_TRUE(kopia.Zajeta());
        EXPECT_TRUE(kopia.Odmowa().startsWith(QStringLiteral("XNie można uruchomić programu: "))) << kopia.Odmowa().toStdString();
        EXPECT_TRUE(kopia.Odmowa().contains(QStringLiteral("nie jest kanałem"))) << kopia.Odmowa().toStdString();
    }
    QFile::remove(kanal);
    const QByteArray folderKanalow = QFile::encodeName(FolderKanalow());
    ASSERT_EQ(::chmod(folderKanalow.constData(), 0770), 0);
    {
        TjedynaKopia kopia(Folder() + QStringLiteral("program"));
        EXPECT_TRUE(kopia.Zajeta());
        EXPECT_TRUE(kopia.Odmowa().contains(QStringLiteral("mogą zapisywać inni użytkownicy"))) << kopia.Odmowa().toStdString();
        EXPECT_FALSE(IstniejeWpis(kanal));
    }
    ASSERT_EQ(::chmod(folderKanalow.constData(), 0700), 0);
    // The lock is given back with the refusal: the next start goes on.
    TjedynaKopia kopia(Folder() + QStringLiteral("program"));
    EXPECT_FALSE(kopia.Zajeta()) << kopia.Odmowa().toStdString();
}

TEST_F(ProgramTest, ACrashedCopysLockDoesNotBlock)
{
    QDir().mkpath(Folder() + QStringLiteral("program"));
    QFile f(Folder() + QStringLiteral("program/Zorvant.lock"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("2147483000\nZorvant\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    f.close();
    const Twynik w = Uruchom(Folder(), Pelny);
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
}

TEST_F(ProgramTest, CancellingTheFirmChoiceEndsTheProgram)
{
    const Twynik w = Uruchom(Folder(), "OK\nOK\nanuluj\n");
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_FALSE(w.bledy.contains(QStringLiteral("[okno]")));
}

TEST_F(ProgramTest, RestartStyleChoiceOfANewStyleSavesItAndEnds)
{
    QDir().mkpath(Folder() + QStringLiteral("program"));
    Zapisz(Folder() + QStringLiteral("program/Restart.ini"), "S");
    const Twynik w = Uruchom(Folder(), "2\n");
    EXPECT_NE(w.kod, 0);
    EXPECT_TRUE(w.bledy.contains(QStringLiteral("W celu zmiany stylu nastąpi zamknięcie programu"))) << w.bledy.toStdString();
    EXPECT_FALSE(w.bledy.contains(QStringLiteral("[okno]")));
    EXPECT_FALSE(QFile::exists(Folder() + QStringLiteral("program/Restart.ini")));
    EXPECT_TRUE(Czytaj(Folder() + QStringLiteral("program/Program.ini")).contains("NrStyluVCL=2"));
}

// A network folder named in "Program.ini": the start offers the location
// choice, which the test aid answers.
TEST_F(ProgramTest, TheStartOffersTheLocationChoiceWhenANetworkFolderIsNamed)
{
    ASSERT_EQ(Uruchom(Folder(), Pelny).kod, 0); // the first start writes the file
    QDir().mkpath(Folder() + QStringLiteral("siec"));
    {
        TvirIni ini(Folder() + QStringLiteral("program/Program.ini"));
        ini.WriteString(QStringLiteral("Sieć"), QStringLiteral("Folder0"), Folder() + QStringLiteral("siec"));
        ini.UpdateFile();
    }
    const Twynik w = Uruchom(Folder(), "OK\nlokalnie\nOK\notworz:Nowa Firma\nOK\nakcja:ACkoniec\n");
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_TRUE(w.bledy.contains(QStringLiteral("[odpowiedź] lokalizacja: lokalnie"))) << w.bledy.toStdString();
    EXPECT_TRUE(w.bledy.contains(QStringLiteral("w firmie:  \"Nowa Firma\""))) << w.bledy.toStdString();

    // Cancelling the choice ends the program before any firm.
    const Twynik anulowany = Uruchom(Folder(), "OK\nanuluj\n");
    EXPECT_TRUE(anulowany.bledy.contains(QStringLiteral("[odpowiedź] lokalizacja: anuluj")))
        << anulowany.bledy.toStdString();
    EXPECT_FALSE(anulowany.bledy.contains(QStringLiteral("[okno]")));
}

// "Tematy pomocy" starts the help viewer from beside the program; the
// program's end closes it through the per-user channel (a viewer that did not
// greet there would get no "CLOSE"). The viewer's lock file shows its life.
TEST_F(ProgramTest, TheHelpTopicsActionStartsTheViewerBesideTheProgram)
{
    ASSERT_EQ(Uruchom(Folder(), Pelny).kod, 0);
    const int kolejka = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(kolejka, 0);
    ASSERT_GE(::inotify_add_watch(kolejka, QFile::encodeName(Folder() + QStringLiteral("program")).constData(),
                                  IN_CREATE | IN_DELETE | IN_MOVED_TO),
              0);
    const Twynik w = Uruchom(Folder(), "OK\nOK\notworz:Nowa Firma\nOK\nakcja:ACpomocTematy\nakcja:ACkoniec\n");
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_FALSE(w.bledy.contains(QStringLiteral("przeglądarki plików pomocy"))) << w.bledy.toStdString();
    bool zalozona = false, zwolniona = false;
    Doczekaj([&] {
        alignas(inotify_event) char bufor[1 << 16];
        for (ssize_t n; (n = ::read(kolejka, bufor, sizeof bufor)) > 0;) {
            for (const char* p = bufor; p < bufor + n;) {
                const auto* z = reinterpret_cast<const inotify_event*>(p);
                if (z->len > 0 && qstrcmp(z->name, "Lumidoc.lck") == 0) {
                    zalozona |= (z->mask & (IN_CREATE | IN_MOVED_TO)) != 0;
                    zwolniona |= zalozona && (z->mask & IN_DELETE);
                }
                p += sizeof(inotify_event) + z->len;
            }
        }
        return zwolniona;
    });
    ::close(kolejka);
    EXPECT_TRUE(zalozona);
    EXPECT_TRUE(zwolniona);
}
