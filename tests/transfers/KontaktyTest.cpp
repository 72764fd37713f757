/*
 * Drives the contacts main window end to end in a test firm with the transfers installed, signed
 * in as an administrator. Each test seeds TBL_KONTAKTY rows with raw SQL, opens a book window
 * through a central action by name, and works it through its named actions, pages and grid.
 * Dialogs and message boxes are answered by scripted hooks (WDialogu, Skrypt(),
 * TskryptDialogowPlikow). Results are read back from the window, its data module or the database
 * directly. The fixture closes every opened window before it drops the central object and the
 * database module, and it restores the hooks it replaced.
 */
#include "transfers/Kontakty.h"

#include "../database/FirmaTestowa.h"
#include "KlawiszeMenu.h"
#include "Modalne.h"
#include "Podmiana.h"
#include "SkryptDialogowPlikow.h"
#include "TabeleStron.h"

#include "database/ModulBazy.h"
#include "database/UslugiZbiorow.h"
#include "database/dostep/Pole.h"
#include "database/dostep/Polaczenie.h"
#include "database/dostep/ZbiorDanych.h"
#include "dialogs/Adresy.h"
#include "dialogs/DrukFormy.h"
#include "dialogs/Edytorek.h"
#include "dialogs/KontaktyOpcje.h"
#include "framework/core/Czcionki.h"
#include "framework/core/SchowekRekordow.h"
#include "framework/ui/Drukarka.h"
#include "framework/ui/HakiNarzedzi.h"
#include "framework/ui/ModulApli.h"
#include "framework/ui/MojeGrid.h"
#include "shell/Centrala.h"
#include "tests/framework_core/ArkuszTestowy.h"
#include "transfers/InstalatorPrzelewow.h"
#include "transfers/ModKontakty.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Saves a grab of the widget as a PNG under the build folder, creating the folder first; a failed
// save is reported but does not stop the test.
void ZrzutKontakty(QWidget* w, const QString& nazwa)
{
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    EXPECT_TRUE(w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + nazwa));
}

class Kontakty : public FirmaTestowa {
protected:
    // Copy of the central hooks taken when the fixture is built, so TearDown can put back whatever
    // a test or the central object changed.
    THakiCentrali zapisHakow = HakiCentrali();
    std::unique_ptr<TCentrala> centrala;
    TModulBazy* baza = nullptr; // held by the test firm's installation

    static void SetUpTestSuite() { PodstawCzcionkiZastepcze(); }
    void SetUp() override
    {
        FirmaTestowa::SetUp();
        baza = &NowyModulBazy(); // the books' titles and kinds
        // Order matters: the technical database must be open and the user an administrator before
        // the transfers are installed and the central object is created over the test firm.
        OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
        Admin();
        ZainstalujPrzelewow();
        centrala = std::make_unique<TCentrala>(nullptr, &FirmaTestu());
    }
    void TearDown() override
    {
        // Windows are deleted here, before the central object goes, with ZamknijNiePytaj set so
        // that a window holding an unsaved edit closes without a scripted question; empty entries
        // are skipped.
        for (auto& o : OknaKontaktow)
            if (o) {
                o->ZamknijNiePytaj = true;
                delete o.data();
            }
        centrala.reset();
        HakiCentrali() = zapisHakow;
        ZwolnijModulBazy();
        baza = nullptr;
        FirmaTestowa::TearDown();
    }
    static void Admin()
    {
        Tuzytkownik admin;
        admin.Admin = true;
        FirmaTestu().UstawUzytkownika(admin);
    }
    // Inserts one contact straight into the technical database under book number ksiazka,
    // bypassing the window's checks, and returns its new key; the email defaults to an empty
    // string.
    static int Kontakt(int ksiazka, const QString& firma, const QString& email = {})
    {
        BazaTechnTestu()->Wykonaj(TtekstSQL("INSERT INTO TBL_KONTAKTY (RODZAJ, F_FIRMA, F_EMAIL) VALUES (")
                                  + TtekstSQL::Wartosc(QString::number(ksiazka)) + ", "
                                  + TtekstSQL::Wartosc(firma) + ", " + TtekstSQL::Wartosc(email) + ")");
        return int(BazaTechnTestu()->OstatniKlucz());
    }
    // Runs the central action of that name and returns the window registered at index n, which is
    // the book number for books and 10 for the firm archive; running the same action again returns
    // the same window.
    TFormaKlienci* Otworz(const char* akcja, int n)
    {
        centrala->WykonajAkcje(QString::fromLatin1(akcja));
        return OknaKontaktow[n];
    }
    // Finds the window's action by its menu text, ampersand included, and triggers it; the ASSERT
    // only leaves this helper, so the calling test carries on after a missing action.
    static void Wykonaj(TFormaKlienci* o, const char* tekst)
    {
        QAction* a = o->Akcja(QString::fromUtf8(tekst));
        ASSERT_NE(a, nullptr) << tekst;
        a->trigger();
    }
};

// The record pages come from one table: every field row names a field of the
// contacts and is bound to its control, as are the lines of several fields
// (the window's own controls) and the notes page made beside the table.
TEST_F(Kontakty, TheRecordPagesAreOneTableBoundByName)
{
    Kontakt(1, QStringLiteral("Firma A"));
    TFormaKlienci* o = Otworz("ACkontakty1", 1);
    ASSERT_NE(o, nullptr);
    // SprawdzTabeleStron checks the page table against the contacts data set and the window's
    // bindings, and its result is pinned at 18.
    EXPECT_EQ(SprawdzTabeleStron(TFormaKlienci::TabelaStron(), *o->Modulik->Kontakty, *o->Wiazania), 18);
    QStringList strony;
    for (int s = 0; s < o->Strony->count(); ++s)
        strony << o->Strony->tabText(s);
    // Tab captions keep their padding spaces and are compared exactly.
    EXPECT_EQ(strony, QStringList({"  Lista  ", " Firma ", " Osoba( y ) ", "  Inne   ", " Notatki "}));
    // These fields are bound outside the page table, so each must still have at least one control
    // of its own.
    for (const char* p : {"F_TELEFON1", "F_TELEFON2", "F_FAX", "F_KOD", "F_MIASTO", "K_KOD", "K_MIASTO", "O_TELEF",
                          "O_FAX", "O_EMAIL", "O_WWW", "O_KOD", "O_MIASTO", "NOTATKI1", "NOTATKI2"})
        EXPECT_FALSE(o->Wiazania->Kontrolki(QString::fromLatin1(p)).isEmpty()) << p;
    // Both pages' dates have their calendar button beside them.
    for (const char* b : {"Kalendarz0", "Kalendarz1"})
        EXPECT_NE(o->Strony->findChild<QToolButton*>(QString::fromLatin1(b)), nullptr) << b;
}

TEST_F(Kontakty, MainWindowOpensEachBookOnceWithItsPages)
{
    // Declares book 4 a book of persons with its own title, so its window title and opening page
    // can be checked below.
    TopisKontaktow osoby;
    osoby.Rodzaj = 4;
    osoby.TytulKont = QStringLiteral("Lekarze");
    osoby.TypOsoba = true;
    Trw_kontaktyIni(baza).PiszKontakty(osoby);
    Kontakt(1, QStringLiteral("Firma A"));
    TFormaKlienci* o = Otworz("ACkontakty1", 1);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->isVisible());
    EXPECT_EQ(WspolneSkrotyMenu(o), QStringList());
    EXPECT_EQ(o->Strony->count(), 5);
    EXPECT_EQ(o->Strony->currentIndex(), 1) << "a book of firms opens on the firm page";
    EXPECT_EQ(o->NazwaFirmy->text(), QStringLiteral("Firma A"));
    // Each of the five pages is made current in turn before its screenshot, which leaves the last
    // page current.
    for (int s = 0; s < o->Strony->count(); ++s) {
        o->Strony->setCurrentIndex(s);
        ZrzutKontakty(o, QStringLiteral("kontakty_strona%1.png").arg(s));
    }
    EXPECT_EQ(Otworz("ACkontakty1", 1), o) << "a second start shows the same window";
    TFormaKlienci* p = Otworz("ACkontakty4", 4);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Lekarze"));
    EXPECT_EQ(p->Strony->currentIndex(), 2) << "a book of persons opens on the person page";
    // The firm archive window is registered at index 10 rather than under a book number.
    TFormaKlienci* a = Otworz("ACarchFirm", 10);
    ASSERT_NE(a, nullptr);
    ZrzutKontakty(a, QStringLiteral("kontakty_archiwum.png"));

    // The options come from the window's menu.
    bool opcje = false;
    // The handler is queued before the action fires; it records that the options dialog appeared
    // and rejects it, so the modal call returns.
    WDialogu<T_FirmyOpcje>([&](T_FirmyOpcje* d) {
        opcje = true;
        ZrzutKontakty(d, QStringLiteral("kontakty_opcje.png"));
        d->reject();
    });
    Wykonaj(o, "&Menedżer kontaktów");
    EXPECT_TRUE(opcje);
}

// The help menu carries the program's shared help actions: the important
// information choice of the main window, the home and update pages and the
// mail to the maker, each through the application module.
TEST_F(Kontakty, TheHelpMenuOffersTheProgramsWebAndMailActions)
{
    // ModulApli may be absent in tests; a local one is then created so its web action exists, and
    // it is destroyed when the test ends.
    std::unique_ptr<TModulApli> wlasny;
    if (!ModulApli)
        wlasny = std::make_unique<TModulApli>();
    // The addresses are the book's firm's installation's.
    TdaneInternet& internet = FirmaTestu().Instalacja().Serwis().internet;
    // The installation's internet data is saved here and restored at the end; clearing
    // mail_programu makes the mail action end on the invalid-address message below.
    const TdaneInternet bylo = internet;
    internet.mail_programu.clear();
    int strony = 0;
    // Counts triggers of the shared web action; both the home page and the update check go through
    // it, hence 2 below.
    QObject::connect(ModulApli->A_stronaWww, &QAction::triggered, [&] { ++strony; });
    QWidget* zapytany = nullptr;
    const TdaneInternet* podane = nullptr;
    const auto hak = HakWaznychInformacji;
    // Replaces the handler with one that only records which window asked and with which data.
    HakWaznychInformacji = [&](QWidget* w, const TdaneInternet& d) {
        zapytany = w;
        podane = &d;
    };

    TFormaKlienci* o = Otworz("ACkontakty1", 1);
    ASSERT_NE(o, nullptr);
    QMenu* pomoc = nullptr;
    // The help menu is found by its caption, ampersand included.
    for (QAction* a : o->menuBar()->actions())
        if (a->text() == QStringLiteral("Po&moc"))
            pomoc = a->menu();
    ASSERT_NE(pomoc, nullptr);
    QStringList pozycje;
    for (QAction* a : pomoc->actions())
        if (!a->isSeparator())
            pozycje << a->text();
    EXPECT_EQ(pozycje, (QStringList{QStringLiteral("&Tematy pomocy"), QStringLiteral("&Pomoc do planszy"),
                                    QStringLiteral("&Wizytówka - O programie ..."),
                                    QStringLiteral("P&obierz ważne informacje"),
                                    QStringLiteral("&Strona domowa programu"),
                                    QStringLiteral("Sp&rawdź czy są aktualizacje"),
                                    QStringLiteral("W&yślij e-mail do producenta")}));
    // The menu is popped up only to grab a screenshot and is hidden again.
    pomoc->popup(o->mapToGlobal(QPoint(0, 0)));
    ZrzutKontakty(pomoc, QStringLiteral("kontakty_pomoc.png"));
    pomoc->hide();

    Wykonaj(o, "P&obierz ważne informacje");
    EXPECT_EQ(zapytany, o);
    EXPECT_EQ(podane, &internet);
    Wykonaj(o, "&Strona domowa programu");
    Wykonaj(o, "Sp&rawdź czy są aktualizacje");
    EXPECT_EQ(strony, 2);
    Skrypt().Wyczysc();
    // mrNie answers the first question, about ordering a new version; the second message is the
    // invalid-address error, since the address was cleared.
    Skrypt().odpowiedzi = {mrNie};
    Wykonaj(o, "W&yślij e-mail do producenta");
    ASSERT_EQ(Skrypt().pokazane.size(), 2u);
    EXPECT_TRUE(Skrypt().pokazane[0].tekst.contains(QStringLiteral("zamówienia nowej wersji")));
    EXPECT_TRUE(Skrypt().pokazane[1].tekst.contains(QStringLiteral("Niepoprawny adres poczty elektronicznej")));
    // The main window always registers the handler: its absence is the
    // program's fault, said as such.
    HakWaznychInformacji = nullptr;
    Skrypt().Wyczysc();
    Wykonaj(o, "P&obierz ważne informacje");
    // With no handler, the action records the missing-handler error under its caption without the
    // ampersand.
    EXPECT_EQ(OstatniBlad(), BladBrakuObslugi(QStringLiteral("Pobierz ważne informacje")));
    HakWaznychInformacji = hak;
    internet = bylo;
}

TEST_F(Kontakty, EnvelopesAskForTheCorrespondenceAddressOnlyInFirmBooks)
{
    // Book 5 is made a book of persons; book 6 keeps the default, which this test treats as a firm
    // book.
    TopisKontaktow osoby;
    osoby.Rodzaj = 5;
    osoby.TypOsoba = true;
    Trw_kontaktyIni(baza).PiszKontakty(osoby);
    // One statement adds a row to each book: the person row has a full O_ address, and the firm
    // row has only a correspondence town besides its own street.
    BazaTechnTestu()->Wykonaj(TtekstSQL(
        "INSERT INTO TBL_KONTAKTY (RODZAJ, F_FIRMA, F_ULICADOM, O_OSOBA, O_ULICADOM, O_KOD, O_MIASTO, K_MIASTO) VALUES "
        "('5', 'Firma', 'y', 'Jan Nowak', 'Polna 1', '00-001', 'Warszawa', 'Kraków'), "
        "('6', 'Firma B', 'x', '', '', '', '', 'Kraków')"));
    for (const int n : {5, 6}) {
        TFormaKlienci* o = Otworz(n == 5 ? "ACkontakty5" : "ACkontakty6", n);
        ASSERT_NE(o, nullptr);
        std::vector<TAdresat> adresy;
        // The export dialog handler copies the addresses it was given and rejects the dialog, so
        // the list checked is the one the window built.
        WDialogu<TAdresyExport>([&](TAdresyExport* d) {
            adresy = d->Lista->Adresy.Adr;
            d->reject();
        });
        Skrypt().Wyczysc();
        // A No answer is queued for both books; only the firm book uses it, when it asks about the
        // correspondence address.
        Skrypt().odpowiedzi.push_back(mrNie);
        Wykonaj(o, "&Nadruk kopert,  eksport adresów");
        ASSERT_EQ(adresy.size(), 1u);
        if (n == 5) {
            EXPECT_TRUE(Skrypt().pokazane.empty()) << "a book of persons asks nothing";
            EXPECT_EQ(adresy[0].Padresat, QStringLiteral("Jan Nowak"));
            // Postal code and town are joined with two spaces.
            EXPECT_EQ(adresy[0].PkodMias, QStringLiteral("00-001  Warszawa"));
        } else {
            ASSERT_EQ(Skrypt().pokazane.size(), 1u);
            EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Czy wpisać adres do korespondencji")));
            EXPECT_EQ(adresy[0].PulicaNr, QStringLiteral("x")) << "No keeps the firm's own address";
        }
    }
}

TEST_F(Kontakty, QuickSearchAndTheCalendarButton)
{
    for (const char* f : {"Alfa", "Beta", "Gamma"})
        Kontakt(1, QString::fromLatin1(f));
    TFormaKlienci* o = Otworz("ACkontakty1", 1);
    ASSERT_NE(o, nullptr);
    // Typing into the search box moves the current record as it goes, so "be" lands on Beta rather
    // than Alfa or Gamma.
    QTest::keyClicks(o->Szukaj, QStringLiteral("be"));
    EXPECT_EQ(o->NazwaFirmy->text(), QStringLiteral("Beta")) << "found by the start of the main field, case-blind";
    {
        // Tpodmiana swaps the date picker for one that returns a fixed day, only until the end of
        // this block.
        const Tpodmiana kalendarz(WybierzDateTekst, [](QWidget*, QWidget*, QString& tekst) {
            tekst = QStringLiteral("15.03.2026");
            return true;
        });
        o->findChild<QToolButton*>(QStringLiteral("Kalendarz0"))->click();
    }
    // Picking a date puts the record into edit, and confirming posts it.
    EXPECT_TRUE(o->Modulik->WstanieEdycji());
    o->Akcja(QStringLiteral(" Zatwierdź zmiany "))->trigger();
    EXPECT_FALSE(o->Modulik->WstanieEdycji());
    // The stored value is ISO text, so its first ten characters are the picked day in
    // year-month-day order.
    EXPECT_EQ(BazaTechnTestu()->Wartosc(TtekstSQL("SELECT substr(DATA_MODYF, 1, 10) FROM TBL_KONTAKTY WHERE "
                                                  "F_FIRMA = 'Beta'"))
                  .toString(),
              QStringLiteral("2026-03-15"));
}

TEST_F(Kontakty, DragFromOneBookOntoTheGridOfAnother)
{
    const int id = Kontakt(1, QStringLiteral("Przenoszona"));
    Kontakt(2, QStringLiteral("Zostaje"));
    TFormaKlienci* z = Otworz("ACkontakty1", 1);
    TFormaKlienci* c = Otworz("ACkontakty2", 2);
    ASSERT_TRUE(z && c);
    // Begins the drag from the current record of book 1; SejfNaMimeData then wraps the record
    // clipboard as the drop payload.
    z->PoczatekPrzeciagania();
    std::unique_ptr<QMimeData> dane(SejfNaMimeData());
    // A window refuses a drop that comes from its own book.
    EXPECT_FALSE(z->PrzyjmujeUpuszczenie(dane.get(), z->Siatka->viewport())) << "not onto its own book";
    ASSERT_TRUE(c->PrzyjmujeUpuszczenie(dane.get(), c->Siatka->viewport()));
    // Dropping moves the contact into book 2 and makes it current there; ending the drag leaves
    // the source book empty with no drag in progress.
    c->Upusc(dane.get(), c->Siatka->viewport());
    z->KoniecPrzeciagania();
    EXPECT_EQ(IDRekordu(c->Modulik->Kontakty), id);
    EXPECT_EQ(c->NazwaFirmy->text(), QStringLiteral("Przenoszona"));
    EXPECT_TRUE(z->Modulik->Kontakty->Pusty());
    EXPECT_FALSE(TModKontakty::TrwaProcesDrag());
}

TEST_F(Kontakty, ReadOnlyBookOffersNoEditAndRefusesAForcedPost)
{
    const int id = Kontakt(3, QStringLiteral("Stała"));
    // uuPar = 1 gives a user who may read but not write, so book 3 opens read-only.
    Tuzytkownik czytelnik;
    czytelnik.uuPar = 1;
    FirmaTestu().UstawUzytkownika(czytelnik);
    TFormaKlienci* o = Otworz("ACkontakty3", 3);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->FtylkoOdczyt);
    EXPECT_FALSE(o->Akcja(QStringLiteral("&Edycja"))->isEnabled());
    EXPECT_FALSE(o->Akcja(QStringLiteral("&Zapisz zmiany na dysk"))->isEnabled());
    EXPECT_FALSE(o->Akcja(QStringLiteral(" Wstaw nowy "))->isEnabled());
    ZbiorDanych* ds = o->Modulik->Kontakty;
    // The window's guards refuse to start an edit.
    EXPECT_ANY_THROW(ds->Edytuj());
    // Past every guard of the window, the post itself is refused.
    ds->PrzedEdycja = nullptr;
    ds->TylkoDoOdczytu = false;
    ds->Edytuj();
    ds->PoleONazwie(QStringLiteral("F_FIRMA"))->UstawTekst(QStringLiteral("Zmieniona"));
    EXPECT_ANY_THROW(ds->Zatwierdz());
    ds->Anuluj();
    EXPECT_EQ(BazaTechnTestu()
                  ->Wartosc(TtekstSQL("SELECT F_FIRMA FROM TBL_KONTAKTY WHERE IDKONTAKTY = ") + TtekstSQL::Wartosc(id))
                  .toString(),
              QStringLiteral("Stała"));
}

TEST_F(Kontakty, RefusedUpdateShowsTheErrorAndKeepsTheEdit)
{
    Kontakt(1, QStringLiteral("Firma"));
    TFormaKlienci* o = Otworz("ACkontakty1", 1);
    ASSERT_NE(o, nullptr);
    // A trigger that aborts every update makes the post fail inside the database with its own
    // message.
    BazaTechnTestu()->Wykonaj(TtekstSQL(
        "CREATE TRIGGER odmowa BEFORE UPDATE ON TBL_KONTAKTY BEGIN SELECT RAISE(ABORT, 'odmowa zapisu'); END"));
    ASSERT_TRUE(o->Modulik->UstawEdycje());
    o->Modulik->Kontakty->PoleONazwie(QStringLiteral("F_NIP"))->UstawTekst(QStringLiteral("123"));
    Skrypt().Wyczysc();
    o->Akcja(QStringLiteral(" Zatwierdź zmiany "))->trigger();
    ASSERT_FALSE(Skrypt().bledy.isEmpty());
    // The database's message is what reaches the shown error.
    EXPECT_TRUE(Skrypt().bledy.back().contains(QStringLiteral("odmowa zapisu"))) << Skrypt().bledy.back().toStdString();
    EXPECT_TRUE(o->Modulik->WstanieEdycji());
    // Closing cannot post either: the window stays with the edit.
    EXPECT_FALSE(o->close());
    EXPECT_TRUE(o->Modulik->WstanieEdycji());
    // Cancelling leaves the data set out of edit before the fixture tears the window down.
    o->Modulik->Kontakty->Anuluj();
}

TEST_F(Kontakty, SecondCloseAsksBeforeDroppingTheChange)
{
    Kontakt(1, QStringLiteral("Firma"));
    TFormaKlienci* o = Otworz("ACkontakty1", 1);
    ASSERT_NE(o, nullptr);
    // A new record with an empty firm name cannot be posted.
    o->Modulik->Kontakty->Dopisz();
    Skrypt().Wyczysc();
    // First close: only the missing-field warning is shown.
    EXPECT_FALSE(o->close());
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Nie wypełniono pola \"Firma nazwa\" - należy wypełnić to pole"));
    Skrypt().odpowiedzi.push_back(mrNie);
    // Second close: one more message at once, a question whose default button is 2; No keeps the
    // window.
    EXPECT_FALSE(o->close());
    EXPECT_EQ(Skrypt().pokazane.size(), 2u) << "the second close asks at once";
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Zmiana nie została zapisana.")));
    EXPECT_TRUE(Skrypt().OstatniTekst().endsWith(QStringLiteral("Czy zamknąć planszę bez zapisania zmian ?")));
    EXPECT_EQ(Skrypt().pokazane.back().domyslny, 2);
    EXPECT_TRUE(o->Modulik->WstanieEdycji()) << "No keeps the window and the edit";
    // Yes closes without saving; processEvents lets queued events run, and the count stays at 1,
    // the seeded row only.
    Skrypt().odpowiedzi.push_back(mrTak);
    EXPECT_TRUE(o->close());
    QApplication::processEvents();
    EXPECT_EQ(BazaTechnTestu()->Wartosc(TtekstSQL("SELECT COUNT(*) FROM TBL_KONTAKTY")).toInt(), 1);
}

TEST_F(Kontakty, EmailListFileAndBoardPrintout)
{
    Kontakt(1, QStringLiteral("Firma A"), QStringLiteral("jan@firma.pl"));
    TFormaKlienci* o = Otworz("ACkontakty1", 1);
    ASSERT_NE(o, nullptr);
    QTemporaryDir katalog;
    TskryptDialogowPlikow dialogi;
    const QString plik = katalog.filePath(QStringLiteral("spis.txt"));
    // The scripted file dialog answers with a path in the temporary folder, and Yes answers the
    // window's question.
    dialogi.odpowiedzi.push_back(plik);
    Skrypt().odpowiedzi.push_back(mrTak);
    Wykonaj(o, "&Spis adresów e-mail");
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // One line: the address and semicolon take 13 characters and 27 spaces pad them to 40, so the
    // firm starts at column 41, followed by CR LF.
    EXPECT_EQ(f.readAll(), QByteArray("jan@firma.pl;") + QByteArray(27, ' ') + QByteArray("Firma A\r\n"));
    // The written file may not be read by group or others.
    EXPECT_EQ(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions{});
    ASSERT_EQ(dialogi.pokazane.size(), 1u);
    // The suggested name, as offered to the file dialog.
    EXPECT_EQ(dialogi.pokazane[0].nazwaPliku, QStringLiteral("Spis Adresów Email.txt"));
    // The working list is emptied once the file is written.
    EXPECT_TRUE(o->ListaRob.isEmpty());

    // The printout is checked through the pdftotext tool, which must be installed.
    ASSERT_TRUE(JestPdftotext()) << "pdftotext (poppler-utils) is required";
    const QString pdf = katalog.filePath(QStringLiteral("plansza.pdf"));
    dialogi.odpowiedzi.push_back(pdf);
    bool dialog = false;
    // The print dialog offers five cards; one per page is chosen and confirmed.
    WDialogu<TdlgDrukFormy>([&](TdlgDrukFormy* d) {
        dialog = true;
        EXPECT_EQ(d->Karty->count(), 5);
        d->NaStronie->setValue(1);
        d->OK->click();
    });
    Wykonaj(o, "Drukuj &planszę");
    EXPECT_TRUE(dialog);
    // pdftotext ends each page with a form feed, so five form feeds mean five pages for the five
    // cards.
    EXPECT_EQ(int(TekstPdf(pdf).count(u'\f')), 5);
}

} // namespace
