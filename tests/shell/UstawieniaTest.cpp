/*
 * Tests that program settings survive a round trip through the program's ini file, and check what
 * happens when that file is missing, unreadable or replaced by a folder. Most tests write with
 * UstawieniaIO(u, group, true) or a dialog, call ZapomnijStanUstawien, then read into a fresh
 * TustawieniaProgramu. That call drops the session's in-memory copy, so the read has to come from
 * the file. Restart.ini is read apart from the main file, and reading it deletes it. Messages the
 * code shows are captured by Skrypt(), so each test can count them and check their text.
 */
#include "OkienkaTestowe.h"
#include "SzataGrafTestowa.h"
#include "ZestawTestowy.h"

#include "framework/ui/Style.h"
#include "shell/Start.h"
#include "shell/Ustawienia.h"

#include "shell/Centrala.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QTableWidget>

using UstawieniaTest = FolderPowloki;

TEST_F(UstawieniaTest, RestartIniLettersAreCaseSensitiveAndTheFileIsAlwaysDeleted)
{
    // Each case pairs the file's text with the expected flags. Only an uppercase K anywhere sets
    // komunikaty and only an uppercase S sets styl: "xKx" gives komunikaty alone, and "ks" gives
    // nothing.
    struct {
        const char* tresc;
        bool komunikaty, styl;
    } przypadki[] = {{"SK", true, true}, {"ks", false, false}, {"xKx", true, false}, {"S", false, true}, {"", false, false}};
    // The file the installation names, not one the program folder would.
    const QString plik = Folder() + QStringLiteral("inny/Restart.ini");
    ASSERT_TRUE(QDir().mkpath(Folder() + QStringLiteral("inny")));
    // Each read has to remove the file, or the next case's Zapisz would not start from a new file
    // and the check below it would fail.
    for (const auto& p : przypadki) {
        Zapisz(plik, p.tresc);
        const QString tekst = CzytajRestartIni(plik);
        EXPECT_EQ(tekst, QString::fromLatin1(p.tresc));
        EXPECT_EQ(RestartKomunikaty(tekst), p.komunikaty) << p.tresc;
        EXPECT_EQ(RestartStyl(tekst), p.styl) << p.tresc;
        EXPECT_FALSE(QFile::exists(plik)) << p.tresc;
    }
    // Once the loop has deleted the file, a read returns an empty string with no error, the same
    // as the empty-file case.
    EXPECT_TRUE(CzytajRestartIni(plik).isEmpty()); // no file: nothing at all
}

TEST_F(UstawieniaTest, EveryGroupRoundTripsThroughTheFile)
{
    TustawieniaProgramu u;
    u.Foldery[3] = QStringLiteral("/mnt/dane/");
    u.DialogSieci = false;
    u.NiePytaj = true;
    u.nie_res800x600 = true;
    u.TabeleRTFwers1 = true;
    u.KatalogCel = QStringLiteral("/tmp/fk");
    u.SumListTak = false;
    u.NumerSesjiDoZus = 17;
    // The test's appearance carries style number 2. The NrStyluVCL check below expects that 2 back
    // from the file.
    const TszataGrafTestowa szata(2, false, false);
    u.DowolneKatPit = true;
    // Every group from 0 to LiczbaGrupUstawien-1 is written in turn, so no field is left only in
    // memory.
    for (int g = 0; g < LiczbaGrupUstawien; ++g)
        UstawieniaIO(u, g, true);
    const TustawieniaProgramu zapisane = u;
    // Without this the read could be served from the session's copy, and the test would not prove
    // the file holds the values.
    ZapomnijStanUstawien();
    TustawieniaProgramu wczytane;
    CzytajUstawienia(wczytane);
    EXPECT_EQ(wczytane.Foldery, zapisane.Foldery);
    EXPECT_FALSE(wczytane.DialogSieci);
    EXPECT_TRUE(wczytane.NiePytaj);
    EXPECT_TRUE(wczytane.nie_res800x600);
    EXPECT_TRUE(wczytane.TabeleRTFwers1);
    EXPECT_EQ(wczytane.KatalogCel, QStringLiteral("/tmp/fk"));
    EXPECT_FALSE(wczytane.SumListTak);
    EXPECT_EQ(wczytane.NumerSesjiDoZus, 17);
    EXPECT_EQ(WygladAplikacji.NrStyluVCL, 2);
    EXPECT_TRUE(wczytane.DowolneKatPit);
    // The whole write and read cycle must show no message.
    EXPECT_TRUE(Skrypt().pokazane.empty());
}

TEST_F(UstawieniaTest, ReadOnlyKeysAreReadButNeverWritten)
{
    const TszataGrafTestowa szata;
    TustawieniaProgramu u;
    // These three keys are set to 1 in the file. The code reads them but must not write them back.
    Zapisz(PlikProgramIni, "[Komunikaty]\r\nnie_instalacja=1\r\n[SzataGraf]\r\nKolorPytaj=1\r\nWinZapytaj=1\r\n");
    CzytajUstawienia(u);
    EXPECT_TRUE(u.nie_instalacja);
    EXPECT_TRUE(WygladAplikacji.KolorPytaj);
    EXPECT_TRUE(WygladAplikacji.WinZapytaj);
    u.nie_instalacja = false;
    // Style 0 makes a later NrStyluVCL=0 in the file the proof that the writes really reached it.
    ASSERT_TRUE(TszataGrafTestowa::Ustaw(0, false, true));
    UstawieniaIO(u, 2, true);
    UstawieniaIO(u, 6, true);
    const QByteArray plik = Czytaj(PlikProgramIni);
    // nie_instalacja was set to false in memory, but the file still holds 1.
    EXPECT_TRUE(plik.contains("nie_instalacja=1"));
    EXPECT_TRUE(plik.contains("KolorPytaj=1"));
    EXPECT_TRUE(plik.contains("NrStyluVCL=0"));
}

TEST_F(UstawieniaTest, RestoringMessagesClearsTheFlagsInTheFileExceptTheInstallationOne)
{
    TustawieniaProgramu u;
    Zapisz(PlikProgramIni, "[Komunikaty]\r\nnie_instalacja=1\r\nnie_fontSkalow=1\r\nnie_res800x600=1\r\n"
                           "nie_ListaRonly=1\r\nnie_UzyjPomocy=1\r\nnie_sprawdzWWW=1\r\n");
    CzytajUstawienia(u);
    // Every nie_ flag in the file is cleared except nie_instalacja, which is cleared only in
    // memory for this run.
    PrzywrocKomunikaty(u);
    EXPECT_FALSE(u.nie_instalacja); // for this run
    const QByteArray plik = Czytaj(PlikProgramIni);
    for (const char* k : {"nie_fontSkalow=0", "nie_res800x600=0", "nie_ListaRonly=0", "nie_UzyjPomocy=0", "nie_sprawdzWWW=0"})
        EXPECT_TRUE(plik.contains(k)) << k;
    EXPECT_TRUE(plik.contains("nie_instalacja=1"));
}

TEST_F(UstawieniaTest, ATickedScalingBoxIsWrittenAndReadBack)
{
    TustawieniaProgramu u;
    u.nie_fontSkalow = true;
    UstawieniaIO(u, 2, true);
    ZapomnijStanUstawien();
    TustawieniaProgramu wczytane;
    CzytajUstawienia(wczytane);
    EXPECT_TRUE(wczytane.nie_fontSkalow);
}

TEST_F(UstawieniaTest, AMissingFileGetsTheDefaultsWithoutAMessage)
{
    TustawieniaProgramu u;
    // The fixture starts with no ini file. The read must create it with the defaults and stay
    // silent.
    ASSERT_FALSE(QFile::exists(PlikProgramIni));
    CzytajUstawienia(u);
    EXPECT_TRUE(Skrypt().pokazane.empty());
    EXPECT_TRUE(QFile::exists(PlikProgramIni));
    EXPECT_TRUE(u.DialogSieci);
    EXPECT_TRUE(u.SumListTak);
    // The default SumListTak is written to the new file as 1.
    EXPECT_TRUE(Czytaj(PlikProgramIni).contains("SumListTak=1"));
}

TEST_F(UstawieniaTest, AnUnreadableFileIsKeptAsBakBeforeTheFirstWrite)
{
    TustawieniaProgramu u;
    Zapisz(PlikProgramIni, "[Komunikaty]\r\nnie_res800x600=1\r\n");
    // A write-only mode makes the read fail for an ordinary user. If the file can still be opened
    // (as root), a folder is used in its place instead.
    QFile(PlikProgramIni).setPermissions(QFileDevice::WriteOwner);
    if (QFile(PlikProgramIni).open(QIODevice::ReadOnly)) {
        // Root reads any file: a folder in the file's place cannot be read, nor kept aside, so the
        // write is refused and nothing is overwritten.
        QFile::remove(PlikProgramIni);
        QDir().mkpath(PlikProgramIni + QStringLiteral("/wnetrze"));
        CzytajUstawienia(u);
        ASSERT_EQ(Skrypt().pokazane.size(), 1u);
        EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("NIE WCZYTANO PARAMETRÓW PROGRAMU")));
        // The write throws and leaves the folder in place, because there is no file to keep aside.
        EXPECT_ANY_THROW(UstawieniaIO(u, 2, true));
        EXPECT_TRUE(QFileInfo(PlikProgramIni + QStringLiteral("/wnetrze")).isDir());
        return;
    }
    CzytajUstawienia(u);
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("NIE WCZYTANO PARAMETRÓW PROGRAMU")));
    // The file says 1, but a failed read keeps the default.
    EXPECT_FALSE(u.nie_res800x600);
    u.nie_UzyjPomocy = true;
    // The first write after the failed read keeps the unreadable file as .bak before it writes a
    // new one.
    UstawieniaIO(u, 2, true);
    // The .bak is made readable before its contents are compared byte for byte with the original.
    QFile(PlikProgramIni + QStringLiteral(".bak")).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(Czytaj(PlikProgramIni + QStringLiteral(".bak")), QByteArray("[Komunikaty]\r\nnie_res800x600=1\r\n"));
    EXPECT_TRUE(Czytaj(PlikProgramIni).contains("nie_UzyjPomocy=1"));
}

TEST_F(UstawieniaTest, AWriteReachesTheSessionsCopyAndAFailedOneDropsIt)
{
    TustawieniaProgramu u;
    CzytajUstawienia(u);
    u.NiePytaj = true;
    UstawieniaIO(u, 1, true);
    u.NiePytaj = false;
    // The false argument reads. NiePytaj comes back true from the session's copy even though u
    // holds false.
    UstawieniaIO(u, 1, false); // from the session's copy
    EXPECT_TRUE(u.NiePytaj);
    EXPECT_TRUE(Czytaj(PlikProgramIni).contains("NiePytaj=1"));

    // A folder in the file's place: the write fails, and the copy that holds
    // what the file does not is dropped; the next read takes the file again.
    QFile::remove(PlikProgramIni);
    ASSERT_TRUE(QDir().mkpath(PlikProgramIni + QStringLiteral("/wnetrze")));
    u.NiePytaj = false;
    // The failed write would have put NiePytaj=0 into the copy. The copy is dropped instead, so
    // that stale value cannot be read back.
    EXPECT_ANY_THROW(UstawieniaIO(u, 1, true));
    ASSERT_TRUE(QDir(PlikProgramIni).removeRecursively());
    Zapisz(PlikProgramIni, "[AutoZapis]\r\nNiePytaj=1\r\n");
    // With the copy gone, the read takes NiePytaj=1 from the file written just above.
    UstawieniaIO(u, 1, false);
    EXPECT_TRUE(u.NiePytaj);
}

TEST_F(UstawieniaTest, ZusCountersWrapAtAThousand)
{
    TustawieniaProgramu u;
    u.NumerSesjiDoZus = 999;
    // 999 wraps to 0.
    EXPECT_EQ(NastepnyNumerSesjiZus(u), 0);
    ZapiszNumerSesjiZus(u, 5);
    ZapiszNumerDokZswa(u, 998);
    ZapomnijStanUstawien();
    TustawieniaProgramu wczytane;
    CzytajUstawienia(wczytane);
    // The stored 5 gives 6 after reloading from the file, and the stored 998 gives 999. Both
    // counters survive a fresh read.
    EXPECT_EQ(NastepnyNumerSesjiZus(wczytane), 6);
    EXPECT_EQ(NastepnyNumerDokZswa(wczytane), 999);
}

namespace {
// Returns the first push button labelled exactly "OK", or nullptr if there is none. Callers click
// it without checking for null.
QPushButton* PrzyciskOk(QWidget* w)
{
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("OK"))
            return b;
    return nullptr;
}
} // namespace

TEST_F(UstawieniaTest, TheSettingsDialogWritesItsGroupsAndNeedsTheWriteRight)
{
    TustawieniaProgramu u;
    Zapisz(PlikProgramIni, "[Komunikaty]\r\nnie_res800x600=1\r\nnie_UzyjPomocy=1\r\n[AutoZapis]\r\nNiePytaj=1\r\n");
    CzytajUstawienia(u);
    // The callback acts on the modal dialog that PokazUstawienia opens. It edits the dialog and
    // then confirms it.
    PrzyModalnym([](QWidget* w) {
        auto* grid = w->findChild<QTableWidget*>(QStringLiteral("GridLan"));
        // Row 2 of GridLan maps to Foldery[2]. The surrounding spaces are trimmed before storing,
        // so "/mnt/siec" is read back.
        grid->item(2, 0)->setText(QStringLiteral("  /mnt/siec  "));
        // Ticking every "Przywróć" box clears nie_res800x600 and nie_UzyjPomocy in the file.
        for (QCheckBox* c : w->findChildren<QCheckBox*>())
            if (c->text().startsWith(QStringLiteral("Przywróć")))
                c->setChecked(true);
        PrzyciskOk(w)->click();
    });
    PokazUstawienia(nullptr, FirmaTestu().Uzytkownik(), u, 0);
    ZapomnijStanUstawien();
    TustawieniaProgramu wczytane;
    CzytajUstawienia(wczytane);
    EXPECT_EQ(wczytane.Foldery[2], QStringLiteral("/mnt/siec"));
    EXPECT_FALSE(wczytane.nie_res800x600);
    EXPECT_FALSE(wczytane.nie_UzyjPomocy);
    EXPECT_TRUE(wczytane.NiePytaj); // group 1 is never shown nor written

    Tuzytkownik czytelnik;
    // With uuPar set to 1, the dialog opens with OK disabled and shows the message about the
    // missing write right.
    czytelnik.uuPar = 1;
    FirmaTestu().UstawUzytkownika(czytelnik);
    bool okCzynne = true;
    PrzyModalnym([&](QWidget* w) {
        okCzynne = PrzyciskOk(w)->isEnabled();
        // OK cannot be clicked, so the dialog is rejected to close it.
        static_cast<QDialog*>(w)->reject();
    });
    PokazUstawienia(nullptr, FirmaTestu().Uzytkownik(), u, 0);
    EXPECT_FALSE(okCzynne);
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("nie ma uprawnień do zapisywania")));
}

TEST_F(UstawieniaTest, TheScreenSettingsShowTheWallpaperAgainAndStoreTheStyle)
{
    // The firm's installation settings are read first, so the dialog works on loaded values.
    CzytajUstawienia(FirmaTestu().Instalacja().Ustawienia());
    TCentrala c(nullptr, &FirmaTestu());
    // The test's firm is open already: the start's firm choice, due 100 ms
    // after the first activation, would open its own dialog under load.
    c.PIERWSZE_ACTIVATE = false;
    c.show();
    // The wallpaper is hidden here so the test can see the dialog's OK show it again.
    c.UstawTapeteWidoczna(false);
    PrzyModalnym([](QWidget* w) {
        // Choosing index 3 must set NrStyluVCL to 3 in memory and in the file, and must show the
        // style-change message.
        w->findChild<QComboBox*>(QStringLiteral("cbSpisStyle"))->setCurrentIndex(3);
        PrzyciskOk(w)->click();
    });
    PokazSzateGraf(&c, FirmaTestu().Uzytkownik(), 0);
    EXPECT_TRUE(c.TapetaWidoczna());
    EXPECT_EQ(WygladAplikacji.NrStyluVCL, 3);
    EXPECT_TRUE(Czytaj(PlikProgramIni).contains("NrStyluVCL=3"));
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Żądana zmiana stylu graficznego")));
}
