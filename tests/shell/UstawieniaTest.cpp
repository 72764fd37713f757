#include "OkienkaTestowe.h"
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
    struct {
        const char* tresc;
        bool komunikaty, styl;
    } przypadki[] = {{"SK", true, true}, {"ks", false, false}, {"xKx", true, false}, {"S", false, true}, {"", false, false}};
    for (const auto& p : przypadki) {
        Zapisz(PlikRestartIni, p.tresc);
        CzytajRestartIni();
        EXPECT_EQ(RestartKomunikaty(), p.komunikaty) << p.tresc;
        EXPECT_EQ(RestartStyl(), p.styl) << p.tresc;
        EXPECT_FALSE(QFile::exists(PlikRestartIni)) << p.tresc;
    }
    CzytajRestartIni(); // no file: nothing at all
    EXPECT_FALSE(RestartKomunikaty() || RestartStyl());
}

TEST_F(UstawieniaTest, EveryGroupRoundTripsThroughTheFile)
{
    Ustawienia.Foldery[3] = QStringLiteral("/mnt/dane/");
    Ustawienia.DialogSieci = false;
    Ustawienia.NiePytaj = true;
    Ustawienia.nie_res800x600 = true;
    Ustawienia.TabeleRTFwers1 = true;
    Ustawienia.KatalogCel = QStringLiteral("/tmp/fk");
    Ustawienia.SumListTak = false;
    Ustawienia.NumerSesjiDoZus = 17;
    NrStyluVCL = 2;
    Ustawienia.DowolneKatPit = true;
    for (int g = 0; g < LiczbaGrupUstawien; ++g)
        UstawieniaIO(g, true);
    const TustawieniaProgramu zapisane = Ustawienia;
    ZapomnijStanUstawien();
    CzytajUstawienia();
    EXPECT_EQ(Ustawienia.Foldery, zapisane.Foldery);
    EXPECT_FALSE(Ustawienia.DialogSieci);
    EXPECT_TRUE(Ustawienia.NiePytaj);
    EXPECT_TRUE(Ustawienia.nie_res800x600);
    EXPECT_TRUE(Ustawienia.TabeleRTFwers1);
    EXPECT_EQ(Ustawienia.KatalogCel, QStringLiteral("/tmp/fk"));
    EXPECT_FALSE(Ustawienia.SumListTak);
    EXPECT_EQ(Ustawienia.NumerSesjiDoZus, 17);
    EXPECT_EQ(NrStyluVCL, 2);
    EXPECT_TRUE(Ustawienia.DowolneKatPit);
    EXPECT_TRUE(Skrypt().pokazane.empty());
}

TEST_F(UstawieniaTest, ReadOnlyKeysAreReadButNeverWritten)
{
    Zapisz(PlikProgramIni, "[Komunikaty]\r\nnie_instalacja=1\r\n[SzataGraf]\r\nKolorPytaj=1\r\nWinZapytaj=1\r\n");
    CzytajUstawienia();
    EXPECT_TRUE(Ustawienia.nie_instalacja);
    EXPECT_TRUE(KolorPytaj);
    EXPECT_TRUE(WinZapytaj);
    Ustawienia.nie_instalacja = false;
    KolorPytaj = false;
    UstawieniaIO(2, true);
    UstawieniaIO(6, true);
    const QByteArray plik = Czytaj(PlikProgramIni);
    EXPECT_TRUE(plik.contains("nie_instalacja=1"));
    EXPECT_TRUE(plik.contains("KolorPytaj=1"));
    EXPECT_TRUE(plik.contains("NrStyluVCL=0"));
}

TEST_F(UstawieniaTest, RestoringMessagesClearsTheFlagsInTheFileExceptTheInstallationOne)
{
    Zapisz(PlikProgramIni, "[Komunikaty]\r\nnie_instalacja=1\r\nnie_fontSkalow=1\r\nnie_res800x600=1\r\n"
                           "nie_ListaRonly=1\r\nnie_UzyjPomocy=1\r\nnie_sprawdzWWW=1\r\n");
    CzytajUstawienia();
    PrzywrocKomunikaty();
    EXPECT_FALSE(Ustawienia.nie_instalacja); // for this run
    const QByteArray plik = Czytaj(PlikProgramIni);
    for (const char* k : {"nie_fontSkalow=0", "nie_res800x600=0", "nie_ListaRonly=0", "nie_UzyjPomocy=0", "nie_sprawdzWWW=0"})
        EXPECT_TRUE(plik.contains(k)) << k;
    EXPECT_TRUE(plik.contains("nie_instalacja=1"));
}

TEST_F(UstawieniaTest, ATickedScalingBoxIsWrittenAndReadBack)
{
    Ustawienia.nie_fontSkalow = true;
    UstawieniaIO(2, true);
    ZapomnijStanUstawien();
    CzytajUstawienia();
    EXPECT_TRUE(Ustawienia.nie_fontSkalow);
}

TEST_F(UstawieniaTest, AMissingFileGetsTheDefaultsWithoutAMessage)
{
    ASSERT_FALSE(QFile::exists(PlikProgramIni));
    CzytajUstawienia();
    EXPECT_TRUE(Skrypt().pokazane.empty());
    EXPECT_TRUE(QFile::exists(PlikProgramIni));
    EXPECT_TRUE(Ustawienia.DialogSieci);
    EXPECT_TRUE(Ustawienia.SumListTak);
    EXPECT_TRUE(Czytaj(PlikProgramIni).contains("SumListTak=1"));
}

TEST_F(UstawieniaTest, AnUnreadableFileIsKeptAsBakBeforeTheFirstWrite)
{
    Zapisz(PlikProgramIni, "[Komunikaty]\r\nnie_res800x600=1\r\n");
    QFile(PlikProgramIni).setPermissions(QFileDevice::WriteOwner);
    if (QFile(PlikProgramIni).open(QIODevice::ReadOnly)) {
        // Root reads any file: a folder in the file's place cannot be read, nor kept aside, so the
        // write is refused and nothing is overwritten.
        QFile::remove(PlikProgramIni);
        QDir().mkpath(PlikProgramIni + QStringLiteral("/wnetrze"));
        CzytajUstawienia();
        ASSERT_EQ(Skrypt().pokazane.size(), 1u);
        EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("NIE WCZYTANO PARAMETRÓW PROGRAMU")));
        EXPECT_ANY_THROW(UstawieniaIO(2, true));
        EXPECT_TRUE(QFileInfo(PlikProgramIni + QStringLiteral("/wnetrze")).isDir());
        return;
    }
    CzytajUstawienia();
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("NIE WCZYTANO PARAMETRÓW PROGRAMU")));
    EXPECT_FALSE(Ustawienia.nie_res800x600);
    Ustawienia.nie_UzyjPomocy = true;
    UstawieniaIO(2, true);
    QFile(PlikProgramIni + QStringLiteral(".bak")).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(Czytaj(PlikProgramIni + QStringLiteral(".bak")), QByteArray("[Komunikaty]\r\nnie_res800x600=1\r\n"));
    EXPECT_TRUE(Czytaj(PlikProgramIni).contains("nie_UzyjPomocy=1"));
}

TEST_F(UstawieniaTest, AWriteReachesTheSessionsCopyAndAFailedOneDropsIt)
{
    CzytajUstawienia();
    Ustawienia.NiePytaj = true;
    UstawieniaIO(1, true);
    Ustawienia.NiePytaj = false;
    UstawieniaIO(1, false); // from the session's copy
    EXPECT_TRUE(Ustawienia.NiePytaj);
    EXPECT_TRUE(Czytaj(PlikProgramIni).contains("NiePytaj=1"));

    // A folder in the file's place: the write fails, and the copy that holds
    // what the file does not is dropped; the next read takes the file again.
    QFile::remove(PlikProgramIni);
    ASSERT_TRUE(QDir().mkpath(PlikProgramIni + QStringLiteral("/wnetrze")));
    Ustawienia.NiePytaj = false;
    EXPECT_ANY_THROW(UstawieniaIO(1, true));
    ASSERT_TRUE(QDir(PlikProgramIni).removeRecursively());
    Zapisz(PlikProgramIni, "[AutoZapis]\r\nNiePytaj=1\r\n");
    UstawieniaIO(1, false);
    EXPECT_TRUE(Ustawienia.NiePytaj);
}

TEST_F(UstawieniaTest, ZusCountersWrapAtAThousand)
{
    Ustawienia.NumerSesjiDoZus = 999;
    EXPECT_EQ(NastepnyNumerSesjiZus(), 0);
    ZapiszNumerSesjiZus(5);
    ZapiszNumerDokZswa(998);
    ZapomnijStanUstawien();
    CzytajUstawienia();
    EXPECT_EQ(NastepnyNumerSesjiZus(), 6);
    EXPECT_EQ(NastepnyNumerDokZswa(), 999);
}

namespace {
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
    Zapisz(PlikProgramIni, "[Komunikaty]\r\nnie_res800x600=1\r\nnie_UzyjPomocy=1\r\n[AutoZapis]\r\nNiePytaj=1\r\n");
    CzytajUstawienia();
    PrzyModalnym([](QWidget* w) {
        auto* grid = w->findChild<QTableWidget*>(QStringLiteral("GridLan"));
        grid->item(2, 0)->setText(QStringLiteral("  /mnt/siec  "));
        for (QCheckBox* c : w->findChildren<QCheckBox*>())
            if (c->text().startsWith(QStringLiteral("Przywróć")))
                c->setChecked(true);
        PrzyciskOk(w)->click();
    });
    PokazUstawienia(nullptr, FirmaTestu().Uzytkownik(), 0);
    ZapomnijStanUstawien();
    CzytajUstawienia();
    EXPECT_EQ(Ustawienia.Foldery[2], QStringLiteral("/mnt/siec"));
    EXPECT_FALSE(Ustawienia.nie_res800x600);
    EXPECT_FALSE(Ustawienia.nie_UzyjPomocy);
    EXPECT_TRUE(Ustawienia.NiePytaj); // group 1 is never shown nor written

    Tuzytkownik czytelnik;
    czytelnik.uuPar = 1;
    FirmaTestu().UstawUzytkownika(czytelnik);
    bool okCzynne = true;
    PrzyModalnym([&](QWidget* w) {
        okCzynne = PrzyciskOk(w)->isEnabled();
        static_cast<QDialog*>(w)->reject();
    });
    PokazUstawienia(nullptr, FirmaTestu().Uzytkownik(), 0);
    EXPECT_FALSE(okCzynne);
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("nie ma uprawnień do zapisywania")));
}

TEST_F(UstawieniaTest, TheScreenSettingsShowTheWallpaperAgainAndStoreTheStyle)
{
    CzytajUstawienia();
    TCentrala c(nullptr, &FirmaTestu());
    // The test's firm is open already: the start's firm choice, due 100 ms
    // after the first activation, would open its own dialog under load.
    c.PIERWSZE_ACTIVATE = false;
    c.show();
    c.UstawTapeteWidoczna(false);
    PrzyModalnym([](QWidget* w) {
        w->findChild<QComboBox*>(QStringLiteral("cbSpisStyle"))->setCurrentIndex(3);
        PrzyciskOk(w)->click();
    });
    PokazSzateGraf(&c, FirmaTestu().Uzytkownik(), 0);
    EXPECT_TRUE(c.TapetaWidoczna());
    EXPECT_EQ(NrStyluVCL, 3);
    EXPECT_TRUE(Czytaj(PlikProgramIni).contains("NrStyluVCL=3"));
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Żądana zmiana stylu graficznego")));
}
