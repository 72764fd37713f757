/*
 * Tests of the start road as the shell walks it: choosing and opening a firm through TCentrala,
 * closing it, the screen-resolution question, logging in when there are no users, leaving the
 * clipboard alone, naming contact books from their stored titles, and F1 help inside a dialog. The
 * fixture scripts dialog answers through a file whose path is put into ZORVANT_ODPOWIEDZI. Each
 * test sets its answers before it starts the step they belong to. TearDown drops the variable so
 * no answers reach a later test.
 */
#include "FalszywaPomoc.h"
#include "OkienkaTestowe.h"
#include "ZestawTestowy.h"

#include "database/ModulBazy.h"
#include "database/PlikiProgramu.h"
#include "dialogs/Adresy.h"
#include "dialogs/Etykiety.h"
#include "dialogs/KontaktyOpcje.h"
#include "framework/core/PlikiPrywatne.h"
#include "framework/ui/OdpowiedziTestowe.h"
#include "framework/ui/Style.h"
#include "shell/Centrala.h"
#include "shell/Start.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QTest>
#include <QImage>
#include <QPushButton>
#include <QScopeGuard>

namespace {

// Answers for the dialogs of this test only; the technical database module a
// start makes for the program goes with the test firm's installation's
// modules (the program folder's fixture drops them), so the next test does
// not reach the technical database through a module on a closed connection.
class FirmaStartTest : public FolderPowloki {
protected:
    // The file is written in full before the variable names it and before
    // ZapomnijOdpowiedziTestowe is called, so anything that reads answers afterwards sees only
    // these lines.
    void Odpowiedzi(const QByteArray& linie)
    {
        Zapisz(Folder() + QStringLiteral("odp.txt"), linie);
        qputenv("ZORVANT_ODPOWIEDZI", (Folder() + QStringLiteral("odp.txt")).toUtf8());
        ZapomnijOdpowiedziTestowe();
    }
    void TearDown() override
    {
        // The variable goes first, so nothing after this test reads these answers, and only then
        // does the base fixture tear the folder down.
        qunsetenv("ZORVANT_ODPOWIEDZI");
        ZapomnijOdpowiedziTestowe();
        FolderPowloki::TearDown();
    }
};

} // namespace

TEST_F(FirmaStartTest, AFirmThatFailsToOpenStaysClosedAndTheChoiceComesAgain)
{
    OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
    // 4096 'x' bytes are not a database, so opening "Zla" fails and the firm choice has to come a
    // second time for "Dobra".
    ZapiszPlikPrywatny(SciezkiTestu().FolderBazFirm + QStringLiteral("Zla.sqlite"), QByteArray(4096, 'x'));
    KopiujWzorDoFirmy(SciezkiTestu(), QStringLiteral("Dobra"));
    Odpowiedzi("otworz:Zla\notworz:Dobra\n");
    ZalogujAdministratora();
    TCentrala c(nullptr, &FirmaTestu());
    ASSERT_TRUE(c.OtworzFirme());
    EXPECT_EQ(c.Firma().Nazwa(), QStringLiteral("Dobra"));
    EXPECT_EQ(c.windowTitle(), QStringLiteral("  ZORVANT  w firmie:  \"Dobra\""));
    // The failed open of "Zla" is reported exactly once, whether as a shown message or as a
    // recorded error.
    EXPECT_EQ(Skrypt().pokazane.size() + static_cast<size_t>(Skrypt().bledy.size()), 1u);
}

TEST_F(FirmaStartTest, ClosingTheFirmClosesItsConnectionBeforeTheChoice)
{
    OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
    KopiujWzorDoFirmy(SciezkiTestu(), QStringLiteral("Dobra"));
    Odpowiedzi("otworz:Dobra\n");
    ZalogujAdministratora();
    TCentrala c(nullptr, &FirmaTestu());
    ASSERT_TRUE(c.OtworzFirme());
    ASSERT_TRUE(c.Firma().Baza()->Polaczone());
    // Without the variable the choice dialog after closing gets no scripted answer, so the
    // PrzyModalnym callback below drives it instead.
    qunsetenv("ZORVANT_ODPOWIEDZI");
    bool polaczonaWdialogu = true;
    PrzyModalnym([&](QWidget* w) {
        // This is recorded when the choice dialog appears, so the check below shows that the
        // connection was already closed by then.
        polaczonaWdialogu = c.Firma().Baza()->Polaczone();
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("&Koniec sesji"))
                b->click();
    });
    c.WykonajAkcje(QStringLiteral("ACcloseFirma"));
    EXPECT_FALSE(polaczonaWdialogu);
    // "&Koniec sesji" leaves the program with no firm, so the name is empty.
    EXPECT_TRUE(c.Firma().Nazwa().isEmpty());
}

TEST_F(FirmaStartTest, ATickedResolutionBoxIsWrittenToTheFile)
{
    // A screen of 800 x 600 is too small: a question.
    if (!NaEkranie(800, 600)) {
        // Otherwise UruchomNaEkranie is given the 800 x 600 size and this run returns without
        // checking anything.
        UruchomNaEkranie(800, 600);
        return;
    }
    CzytajUstawienia(FirmaTestu().Instalacja().Ustawienia());
    // "OK nie_pokazuj" answers OK with the do-not-show box ticked, which must end up as
    // nie_res800x600=1 in the program's ini file.
    Odpowiedzi("OK nie_pokazuj\n");
    EXPECT_TRUE(BadajRozdzielczosc(nullptr, FirmaTestu().Instalacja().Ustawienia()));
    EXPECT_TRUE(Czytaj(PlikProgramIni).contains("nie_res800x600=1"));
    // If the question came again, Anuluj would answer it.
    Odpowiedzi("Anuluj\n");
    EXPECT_TRUE(BadajRozdzielczosc(nullptr, FirmaTestu().Instalacja().Ustawienia())); // ticked: asked no more
}

TEST_F(FirmaStartTest, NoUsersLogsInTheAdministratorWithoutADialog)
{
    OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
    Tuzytkownik zalogowany;
    // No answers are scripted, so a login that opened a dialog could not complete. With no users
    // stored, the administrator comes back logged in.
    ASSERT_TRUE(ZalogujUzytkownika(nullptr, zalogowany, FirmaTestu().Instalacja().Serwis().ustawienia, ModulBazyTestuLubNic()));
    EXPECT_TRUE(zalogowany.Admin);
}

TEST_F(FirmaStartTest, TheStartStepsLeaveAClipboardPictureAlone)
{
    // A 4 x 4 red picture is put on the clipboard. After NaCreate it must still be there, and no
    // text may have been put there in its place.
    QImage obraz(4, 4, QImage::Format_RGB32);
    obraz.fill(Qt::red);
    QApplication::clipboard()->setImage(obraz);
    Odpowiedzi("OK\nOK\n"); // the splash, the resolution question
    InicjujStylAplikacji(true); // the system checks read what it detects
    TCentrala c(nullptr, &FirmaTestu());
    // On failure the last shown text and all errors are printed, so the step that stopped the
    // start can be seen.
    ASSERT_TRUE(c.NaCreate()) << Skrypt().OstatniTekst().toStdString() << Skrypt().bledy.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    EXPECT_TRUE(c.Zalogowany().Admin);
    EXPECT_FALSE(WitamyWidoczne());
    EXPECT_TRUE(QFile::exists(SciezkiTestu().SciezkaBazyTechn));
    // The start fills the installation's mail and web record.
    const TdaneInternet& internet = FirmaTestu().Instalacja().Serwis().internet;
    EXPECT_EQ(internet.mail_prgTemat, QStringLiteral("Wiadomość z programu Zorvant"));
    EXPECT_TRUE(internet.mail_prgTresc.startsWith(QStringLiteral("Posiadana wersja programu: ")));
    EXPECT_TRUE(internet.login_Haslo.isEmpty());
}

TEST_F(FirmaStartTest, TheStartNamesContactBooksFromTheirStoredTitles)
{
    {
        auto baza = BazaTechnZAdminem();
        // The inner scope ends the technical database handle before the start opens it. Only book
        // 5 gets a stored title.
        TopisKontaktow o;
        o.Rodzaj = 5;
        o.TytulKont = QStringLiteral("Dostawcy");
        Trw_kontaktyIni(baza.get()).PiszKontakty(o);
    }
    Odpowiedzi("OK\nOK\n"); // the splash, the resolution question
    InicjujStylAplikacji(true);
    // Three of the books' rows, as the transfers library registers them.
    const THakiCentrali haki = HakiCentrali();
    // The hooks are copied and put back when the test ends, so the three rows registered below do
    // not reach other tests.
    const auto przywroc = qScopeGuard([&haki] { HakiCentrali() = haki; });
    for (const TopisAkcji& o : {TopisAkcji{"ACkontakty4", "&Kontakty 4", "", "&Wykazy/&Inne kontakty"},
                                TopisAkcji{"ACkontakty5", "K&ontakty 5", "", "&Wykazy/&Inne kontakty"},
                                TopisAkcji{"ACkontakty9", "Kontakt&y 9", "", "&Wykazy/&Inne kontakty"}})
        RejestrujMenu({200, o, 0, QStyle::SP_FileIcon, {}, {}, {}});
    TCentrala c(nullptr, &FirmaTestu());
    ASSERT_TRUE(c.NaCreate()) << Skrypt().OstatniTekst().toStdString();
    // Only ACkontakty5 matches the stored book 5 and takes its title. Books 4 and 9 keep their
    // registered captions.
    EXPECT_EQ(c.Akcja("ACkontakty5")->text(), QStringLiteral("Dostawcy"));
    EXPECT_EQ(c.Akcja("ACkontakty4")->text(), QStringLiteral("&Kontakty 4"));
    EXPECT_EQ(c.Akcja("ACkontakty9")->text(), QStringLiteral("Kontakt&y 9"));
    // The help topics of the address export and label modules are looked up by name: 4675 and
    // 4670.
    EXPECT_EQ(TematPomocyModulu(QStringLiteral("eksport adresów")), 4675);
    EXPECT_EQ(TematPomocyModulu(QStringLiteral("etykiety adresowe")), 4670);
}

TEST_F(FirmaStartTest, F1InADialogAsksItsTopicThroughTheHelpHook)
{
    OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
    TfalszywaPomoc pomoc;
    ZainstalujKlawiszPomocy();
    QStringList linie;
    PrzyModalnym([&](QWidget* w) {
        QTest::keyClick(w, Qt::Key_F1);
        // The wait lasts at most 3000 ms for the fake help to receive a line. Then the dialog is
        // rejected, so WybierzFirme returns false.
        Doczekaj([&] { return !pomoc.Linie().isEmpty(); }, 3000);
        linie = pomoc.Linie();
        static_cast<QDialog*>(w)->reject();
    });
    QString nazwa;
    EXPECT_FALSE(WybierzFirme(nullptr, ModulBazyTestuLubNic(), nazwa, FirmaTestu().Uzytkownik(), FirmaTestu().Instalacja()));
    EXPECT_EQ(linie, QStringList({"TOPIC 3110\n"}));
}
