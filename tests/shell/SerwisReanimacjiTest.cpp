// The database service: dated backup copies, compaction and the refused
// repair, on a firm database and the technical one of a fresh program folder.
#include "../database/FirmaTestowa.h"
#include "../database/KopiaWInnymProcesie.h"
#include "DzisTestowy.h"
#include "Modalne.h"
#include "SkryptDialogowPlikow.h"
#include "ZestawTestowy.h"

#include "database/dostep/Polaczenie.h"
#include "framework/core/DataSeryjna.h"
#include "framework/core/PlikiPrywatne.h"
#include "framework/core/System.h"
#include "shell/Centrala.h"
#include "shell/SerwisReanimacji.h"

#include <QButtonGroup>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

#include <sqlite3.h>
#include <optional>

namespace {

class SerwisReanimacji : public FirmaTestowa {
protected:
    std::optional<TdzisTestowy> dzis;
    QTemporaryDir kopie;

    void SetUp() override
    {
        FirmaTestowa::SetUp();
        FirmaTestu().Zamknij();
        KopiujWzorDoFirmy(SciezkiTestu(), QStringLiteral("Firma"));
        FirmaTestu().Otworz(QStringLiteral("Firma"));
        ZalogujAdministratora(); // after the reopening: closing logs the user out
        dzis.emplace(QDate(2024, 3, 5));
        // The fixed date set here is the one the backup names carry, e.g. Firma_2024.03.05.sqlite.
        ASSERT_TRUE(kopie.isValid());
    }
    // The test date is released before the base TearDown runs, the reverse of the order in SetUp.
    void TearDown() override
    {
        dzis.reset();
        FirmaTestowa::TearDown();
    }
    // The backup card set to a folder and a database, the button pressed
    // with OK to the question; the messages that followed.
    QString Kopia(TservisReanimac& s, const QString& folder, int baza = 0)
    {
        s.EdyKatKopia->setText(folder);
        s.Wybor[TservisReanimac::KartaKopii]->button(baza)->setChecked(true);
        Skrypt().Wyczysc();
        Skrypt().odpowiedzi.push_back(mrOK);
        s.BtnWykonaj[TservisReanimac::KartaKopii]->click();
        EXPECT_FALSE(s.Zajety());
        EXPECT_TRUE(s.BtnZamknij->isEnabled());
        EXPECT_FALSE(s.LabCzekaj[TservisReanimac::KartaKopii]->isVisible());
        return Skrypt().OstatniTekst();
    }
    // Opens a separate connection to the copied file, so the count reads what was written to disk.
    // The table name is pasted into the SQL unquoted, so only fixed table names are passed.
    static int Wiersze(const QString& plik, const char* tabela)
    {
        Polaczenie p;
        p.BazaDanych = plik;
        p.Polacz();
        return p.Wartosc(TtekstSQL(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabela)))).toInt();
    }
};

TEST_F(SerwisReanimacji, TheBackupIsDatedWithTheStartDayOwnerOnlyAndNeverReplaced)
{
    // Two people, so a correct copy holds exactly 2 rows in TBL_KADRY.
    Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    Osoba(QStringLiteral("Nowak"), QStringLiteral("Anna"));
    // The name is the source file's base name plus the test date, with no folder:
    // /dane/FIRMY/Firma.sqlite gives Firma_2024.03.05.sqlite.
    EXPECT_EQ(TservisReanimac::NazwaKopii(QStringLiteral("/dane/FIRMY/Firma.sqlite")),
              QStringLiteral("Firma_2024.03.05.sqlite"));
    TservisReanimac s(nullptr, FirmaTestu());
    const QString folder = kopie.path() + QStringLiteral("/Kopie 'Jana'"); // a quote in the path
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString cel = folder + QStringLiteral("/Firma_2024.03.05.sqlite");
    EXPECT_EQ(Kopia(s, folder), QStringLiteral("Wykonano kopię zapasową bazy danych:\r") + cel);
    ASSERT_TRUE(QFileInfo::exists(cel));
    // Permission bits 0600 mean the copy is readable and writable by its owner only.
    EXPECT_EQ(BityPraw(cel), 0600);
    EXPECT_EQ(Wiersze(cel, "TBL_KADRY"), 2);

    // The time and size are taken now so the refused second attempt can be shown to leave the file
    // unchanged.
    const QDateTime czas = QFileInfo(cel).lastModified();
    const qint64 rozmiar = QFileInfo(cel).size();
    // A third person is added. If the first copy had been overwritten, it would count 3.
    Osoba(QStringLiteral("Wiśniewski"), QStringLiteral("Piotr"));
    EXPECT_EQ(Kopia(s, folder), QStringLiteral("Wybrany katalog zawiera już kopię z dzisiejszą datą."));
    EXPECT_EQ(Skrypt().pokazane.back().ikona, Tikony::icError);
    EXPECT_EQ(QFileInfo(cel).lastModified(), czas);
    EXPECT_EQ(QFileInfo(cel).size(), rozmiar);
    EXPECT_EQ(Wiersze(cel, "TBL_KADRY"), 2) << "the first copy is untouched";

    // Item 1 copies the technical database, whatever the other cards show.
    s.Wybor[TservisReanimac::KartaKompaktowania]->button(0)->setChecked(true);
    // The technical copy's name is derived the same way, from the technical database's own path.
    const QString techn = folder + QLatin1Char('/') + TservisReanimac::NazwaKopii(BazaTechnTestu()->BazaDanych);
    EXPECT_EQ(Kopia(s, folder, 1), QStringLiteral("Wykonano kopię zapasową bazy danych:\r") + techn);
    EXPECT_EQ(Wiersze(techn, "TBL_TYPYSKLADN"),
              BazaTechnTestu()->Wartosc(TtekstSQL("SELECT COUNT(*) FROM TBL_TYPYSKLADN")).toInt());
}

// Runs WykonajKopiePotomka as a plain test, outside the fixture, so no firm is opened or logged
// into for it.
TEST(KopiaBazyPotomek, Kopiuj) { WykonajKopiePotomka(); }

// The firm's copy of the day is being made at another workstation: the
// window says this one was not made and why, and the other ends whole.
TEST_F(SerwisReanimacji, TheSameDaysBackupUnderWayElsewhereIsReportedAndLeftToFinish)
{
    Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    Polaczenie* baza = FirmaTestu().Baza();
    // 1000 rows of 2000 random bytes make the database about 2 MB, large enough for the other
    // process's copy to be paused partway.
    baza->Wykonaj(TtekstSQL("CREATE TABLE BALAST (A BLOB)"));
    baza->Wykonaj(TtekstSQL("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
                            "INSERT INTO BALAST SELECT randomblob(2000) FROM n"));
    const QString cel = kopie.path() + QStringLiteral("/Firma_2024.03.05.sqlite");
    QTemporaryDir sygnaly;
    // The other process copies the same firm to the same dated target that this window will
    // choose.
    TkopiaWInnymProcesie inna(FirmaTestu().Plik(), cel, sygnaly.path());
    // Returns the path of the other process's unfinished file while that process is held paused;
    // its size is noted to show later that nothing here wrote into it.
    const QString robocza = inna.Wstrzymana();
    ASSERT_FALSE(robocza.isEmpty());
    const qint64 czesc = QFileInfo(robocza).size();

    TservisReanimac s(nullptr, FirmaTestu());
    EXPECT_EQ(Kopia(s, kopie.path()), QStringLiteral("NIE wykonano kopii zapasowej z powodu błędu."));
    EXPECT_EQ(Skrypt().pokazane.back().ikona, Tikony::icError);
    EXPECT_TRUE(OstatniBlad().contains(QStringLiteral("\"%1\" jest właśnie tworzona przez program uruchomiony na "
                                                      "tym lub innym stanowisku")
                                           .arg(cel)))
        << OstatniBlad().toStdString();
    // Neither the final copy nor any other entry may exist at the target while the other copy is
    // unfinished.
    EXPECT_FALSE(IstniejeWpis(cel));
    EXPECT_EQ(QFileInfo(robocza).size(), czesc);

    // Once released, the other copy must finish whole: all 1000 ballast rows and the one person.
    inna.Pusc();
    EXPECT_TRUE(inna.Skonczona());
    EXPECT_EQ(Wiersze(cel, "BALAST"), 1000);
    EXPECT_EQ(Wiersze(cel, "TBL_KADRY"), 1);
    // Hidden files are listed too, so the folder must hold only the finished copy and no leftover
    // working file.
    EXPECT_EQ(QDir(kopie.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(cel).fileName()});
}

TEST_F(SerwisReanimacji, RefusalsComeBeforeTheBusyStateAndWriteNothing)
{
    TservisReanimac s(nullptr, FirmaTestu());
    // Each case is a folder the backup must refuse, paired with the message expected last.
    const struct {
        QString folder;
        const char* komunikat;
    } przypadki[] = {
        {QString(), "Nie wybrano katalogu kopii zapasowej"},
        {SciezkiTestu().FolderProgramu + QStringLiteral("KOPIE"), "Katalog nie może być podkatalogiem programu."},
    };
    // The program subfolder really exists, so the refusal rests on where it lies, not on its
    // absence.
    QDir().mkpath(SciezkiTestu().FolderProgramu + QStringLiteral("KOPIE"));
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.komunikat);
        EXPECT_EQ(Kopia(s, p.folder), QString::fromUtf8(p.komunikat));
        // At least two messages: the confirmation question first, then the refusal, which comes
        // after OK.
        ASSERT_GE(Skrypt().pokazane.size(), 2u) << "the question came first";
        EXPECT_TRUE(Skrypt().pokazane.front().tekst.contains(QStringLiteral("Czy wykonać kopię zapasową ?")));
    }
    // Neither refusal created anything in the program subfolder.
    EXPECT_TRUE(QDir(SciezkiTestu().FolderProgramu + QStringLiteral("KOPIE")).isEmpty());

    // Cancel on the question: nothing else is said or written.
    s.EdyKatKopia->setText(kopie.path());
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi.push_back(mrAnuluj);
    s.BtnWykonaj[TservisReanimac::KartaKopii]->click();
    // Only the question itself was shown.
    EXPECT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_TRUE(QDir(kopie.path()).isEmpty());

    // Repair is refused for SQLite before anything is asked.
    s.PokazKarte(TservisReanimac::KartaNaprawy);
    Skrypt().Wyczysc();
    s.BtnWykonaj[TservisReanimac::KartaNaprawy]->click();
    // One message and no question: repair is refused at once.
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Operacja nie dotyczy tej wersji programu"));
}

TEST_F(SerwisReanimacji, CompactionShrinksTheFileAndABusyDatabaseIsReported)
{
    Polaczenie* baza = FirmaTestu().Baza();
    baza->Wykonaj(TtekstSQL("CREATE TABLE BALAST (T TEXT)"));
    // 40 rows of 20000 characters, about 800 kB, are written in one transaction and then deleted,
    // leaving free pages that only compaction gives back.
    baza->Wykonaj(TtekstSQL("BEGIN"));
    for (int i = 0; i < 40; ++i)
        baza->Wykonaj(TtekstSQL("INSERT INTO BALAST VALUES (") + TtekstSQL::Wartosc(QString(20000, QLatin1Char('x'))) +
                      ")");
    baza->Wykonaj(TtekstSQL("COMMIT"));
    baza->Wykonaj(TtekstSQL("DELETE FROM BALAST"));
    const qint64 przed = QFileInfo(FirmaTestu().Plik()).size();
    TservisReanimac s(nullptr, FirmaTestu());
    s.PokazKarte(TservisReanimac::KartaKompaktowania);
    EXPECT_EQ(s.Stos->currentIndex(), int(TservisReanimac::KartaKompaktowania));
    Skrypt().odpowiedzi.push_back(mrOK);
    s.BtnWykonaj[TservisReanimac::KartaKompaktowania]->click();
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Wykonano kompaktowanie bazy danych"));
    // After compaction the file must be under a quarter of its size before.
    EXPECT_LT(QFileInfo(FirmaTestu().Plik()).size(), przed / 4);

    // Another user holds a write lock: the failure message, then the engine's text.
    sqlite3* inny = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(FirmaTestu().Plik()).constData(), &inny), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(inny, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // With a 50 ms busy timeout on the window's own connection, compaction fails quickly against
    // the other connection's exclusive lock instead of waiting.
    sqlite3_busy_timeout(baza->Uchwyt(), 50); // the other user does not give way
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi.push_back(mrOK);
    s.BtnWykonaj[TservisReanimac::KartaKompaktowania]->click();
    // The lock is dropped only after the click, so compaction ran while it was held.
    sqlite3_exec(inny, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(inny);
    ASSERT_GE(Skrypt().pokazane.size(), 2u);
    // Index 0 is the confirmation question; the failure message comes next, and the engine's error
    // text is recorded separately in bledy.
    EXPECT_EQ(Skrypt().pokazane.at(1).tekst, QStringLiteral("Nie wykonano kompaktowania z powodu błędu."));
    EXPECT_FALSE(Skrypt().bledy.isEmpty()) << "the engine's text follows";
    // After the failure the window returns to idle: not busy, the button usable and no override
    // cursor left set.
    EXPECT_FALSE(s.Zajety());
    EXPECT_TRUE(s.BtnWykonaj[TservisReanimac::KartaKompaktowania]->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SerwisReanimacji, TheMainWindowsActionOpensTheServiceAndTheFolderComesFromTheChooser)
{
    TCentrala c(nullptr, &FirmaTestu());
    TskryptDialogowPlikow dialogi;
    // The queued answer is the folder the chooser will return when the folder button is pressed.
    dialogi.odpowiedzi.push_back(kopie.path());
    bool otwarte = false;
    // The callback runs on the service window once the main window's action has opened it, and
    // ends by closing it.
    WDialogu<TservisReanimac>([&](TservisReanimac* s) {
        otwarte = true;
        EXPECT_EQ(s->windowTitle().trimmed(), QStringLiteral("Reanimacja baz danych"));
        s->BtnKatKopia->click();
        EXPECT_EQ(s->EdyKatKopia->text(), kopie.path());
        // The screenshots go to the build folder's obrazy directory, which is created first if
        // missing.
        QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
        EXPECT_TRUE(s->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/SerwisReanimacji.png")));
        s->PokazKarte(TservisReanimac::KartaKompaktowania);
        EXPECT_TRUE(s->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/SerwisReanimacji_kompaktowanie.png")));
        s->BtnZamknij->click();
    });
    c.WykonajAkcje(QStringLiteral("ACreanimacja"));
    EXPECT_TRUE(otwarte);
    // Exactly one chooser was shown, the one opened by the folder button.
    ASSERT_EQ(dialogi.pokazane.size(), 1u);
    EXPECT_EQ(dialogi.pokazane[0].tytul, QStringLiteral("Wybierz katalog do zapisu kopii zapasowej bazy danych"));
}

} // namespace
