/*
 * Tests TCentrala, the main window, whose menus, toolbar and shortcuts are built from menu rows
 * registered through RejestrujMenu and whose actions run hooks in the shared HakiCentrali table.
 * Tests that add rows or hooks restore that table, either through TwierszeZastepcze or by clearing
 * their hook right after use, because it outlives each window. Other tests cover the rights check
 * before an action, the cascade and free window positions, the order in which ZamknijPlansze
 * closes forms, the open-windows list, F1 help, one screenshot per style and the clock action.
 */
#include "OkienkaTestowe.h"
#include "FalszywaPomoc.h"
#include "ZestawTestowy.h"

#include "framework/ui/Style.h"
#include "framework/ui/ZadaniePomocy.h"
#include "shell/Centrala.h"
#include "dialogs/Zegary.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QListWidget>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMenuBar>
#include <QStyle>
#include <QTest>
#include <QToolBar>
#include <set>

using CentralaTest = FolderPowloki;

namespace {
// The main window's menu rows registered while the object lives, as another
// library's installer registers them; the rows and hooks before come back after.
class TwierszeZastepcze {
public:
    // The copy is taken before any registration. Assigning it back in the destructor therefore
    // drops every row and hook added in between, including hooks a test set by hand.
    explicit TwierszeZastepcze(std::initializer_list<TwierszMenu> wiersze) : Fhaki(HakiCentrali())
    {
        for (const TwierszMenu& w : wiersze)
            RejestrujMenu(w);
    }
    ~TwierszeZastepcze() { HakiCentrali() = Fhaki; }

private:
    THakiCentrali Fhaki;
};

// Lists a menu's entries in order, with a separator shown as "-".
QStringList Pozycje(const QMenu* m)
{
    QStringList p;
    for (const QAction* a : m->actions())
        p << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return p;
}
} // namespace

// The shell's own rows alone; the rows of the other libraries' windows come
// from their installers (the whole program's menus are checked where every
// library is installed).
TEST_F(CentralaTest, TheShellsRowsBuildMenusToolbarAndShortcuts)
{
    TCentrala c(nullptr, &FirmaTestu());
    std::set<QString> nazwy;
    for (const TwierszMenu* w : WierszeMenu()) {
        // Every row name must be unique and must have an action. The counts of 37 rows and 16
        // toolbar rows hold only while no other library is installed.
        EXPECT_TRUE(nazwy.insert(QString::fromLatin1(w->opis.nazwa)).second) << w->opis.nazwa;
        ASSERT_NE(c.Akcja(QString::fromLatin1(w->opis.nazwa)), nullptr) << w->opis.nazwa;
    }
    EXPECT_EQ(nazwy.size(), 37u);
    EXPECT_EQ(WierszePaska().size(), 16u);
    const QStringList menu = [&] {
        QStringList m;
        for (QAction* a : c.menuBar()->actions())
            m << a->text();
        return m;
    }();
    EXPECT_EQ(menu, QStringList({"&Plik", "&Wykazy", "&Dostosuj", "&Narzędzia", "&Okna", "Po&moc"}));
    EXPECT_EQ(c.Akcja("ACkoniec")->shortcut(), QKeySequence("Alt+X"));
    EXPECT_EQ(c.Akcja("ACpomoc")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(c.Akcja("ACwyslijEmail")->text(), QStringLiteral("W&yślij e-mail do producenta"));
    EXPECT_EQ(c.Akcja("ACbanki")->statusTip(), QStringLiteral(" Banki - spis "));
    EXPECT_EQ(c.Akcja("ACbanki")->toolTip(), QStringLiteral("Banki - spis"));
    EXPECT_TRUE(c.Akcja("ACopenOkna")->isCheckable());
    // The toolbar-only row stands in no menu.
    for (QMenu* m : c.menuBar()->findChildren<QMenu*>())
        EXPECT_FALSE(m->actions().contains(c.Akcja("ACmenuTak"))) << m->title().toStdString();
}

// A library's rows take their places in the menus and on the toolbar by their
// keys, whatever the order they were registered in; a separator only between rows.
TEST_F(CentralaTest, RowsOfAnotherLibraryTakeThePlacesOfTheirKeys)
{
    const auto akcja = [](TCentrala&, bool) {};
    bool aktywny = false;
    // Each row holds a menu key, a description, a toolbar key, an icon, an optional enabling check
    // and an action. A toolbar key of 0 keeps a row off the toolbar, which is why the toolbar
    // grows from 16 to 18 and not 19.
    TwierszeZastepcze wiersze{
        {115, {"ACpozniej", "&Później", "Ctrl+P", "&Plik", " Później ", TprawoAkcji::Brak, false}, 295, QStyle::SP_FileIcon, {}, {}, akcja},
        {5, {"ACpierwszy", "&Pierwszy", "", "&Plik", "", TprawoAkcji::Brak, true}, 5, QStyle::SP_FileIcon, {},
         [&aktywny](const TCentrala&) { return aktywny; }, akcja},
        {705, {"ACnowe", "&Nowe", "", "&Nowe menu/&Pod", "", TprawoAkcji::Brak, false}, 0, QStyle::SP_FileIcon, {}, {}, akcja},
    };
    TCentrala c(nullptr, &FirmaTestu());
    const QList<QAction*> menu = c.menuBar()->actions();
    // The path "&Nowe menu/&Pod" creates a seventh top menu at the end, holding one entry. In the
    // file menu, key 5 comes before every shell row, and key 115 falls between Zamknij Firmę and
    // KONIEC.
    ASSERT_EQ(menu.size(), 7);
    EXPECT_EQ(menu.last()->text(), QStringLiteral("&Nowe menu"));
    EXPECT_EQ(Pozycje(menu.last()->menu()), QStringList({"&Pod"}));
    EXPECT_EQ(Pozycje(menu.first()->menu()), QStringList({"&Pierwszy", "O&chrona list przed zapisem", "-",
                                                          "Zamknij &Firmę", "&Później", "KON&IEC"}));
    const QList<QAction*> pasek = c.findChild<QToolBar*>(QStringLiteral("ToolBar"))->actions();
    ASSERT_EQ(pasek.size(), 18);
    EXPECT_EQ(pasek.first()->objectName(), QStringLiteral("ACpierwszy"));
    EXPECT_EQ(pasek.at(pasek.size() - 2)->objectName(), QStringLiteral("ACpozniej"));
    EXPECT_EQ(pasek.last()->objectName(), QStringLiteral("ACkoniec"));
    EXPECT_EQ(c.Akcja("ACpozniej")->shortcut(), QKeySequence("Ctrl+P"));
    // The row says when it may be chosen: asked as its menu opens.
    EXPECT_FALSE(c.Akcja("ACpierwszy")->isEnabled());
    aktywny = true;
    emit menu.first()->menu()->aboutToShow();
    EXPECT_TRUE(c.Akcja("ACpierwszy")->isEnabled());
    EXPECT_TRUE(c.Akcja("ACpozniej")->isEnabled());
}

// A row's action fills its hook; a hook filled before (a stand-in) stays.
TEST_F(CentralaTest, ARowsActionFillsItsHookUnlessOneIsThere)
{
    int wiersza = 0, zastepcza = 0;
    // An empty list only takes the snapshot, so the hooks set below are dropped again at the end
    // of the test.
    TwierszeZastepcze wiersze{};
    // The ACdrugi hook exists before the rows register. Each trigger must then reach exactly one
    // function: the row's action for ACpierwszy, and the earlier hook for ACdrugi.
    HakiCentrali().akcje["ACdrugi"] = [&zastepcza](TCentrala&, bool) { ++zastepcza; };
    for (const char* n : {"ACpierwszy", "ACdrugi"})
        RejestrujMenu({5, {n, n, "", "&Plik", "", TprawoAkcji::Brak, false}, 0, QStyle::SP_FileIcon, {}, {},
                       [&wiersza](TCentrala&, bool) { ++wiersza; }});
    TCentrala c(nullptr, &FirmaTestu());
    c.Akcja("ACpierwszy")->trigger();
    c.Akcja("ACdrugi")->trigger();
    EXPECT_EQ(wiersza, 1);
    EXPECT_EQ(zastepcza, 1);
}

// A tool no installer filled is a fault of the program, named by its caption.
TEST_F(CentralaTest, RightsComeFirstThenAMissingToolIsAProgramFaultWithTheCaption)
{
    // Two rows of the payroll lists, their library not installed.
    TwierszeZastepcze wiersze{
        {10, {"ACnowaLista", "&NowaLista ...", "", "&Plik", " Nowa lista ", TprawoAkcji::PlaceZapis, false}, 0, QStyle::SP_FileIcon, {}, {}, {}},
        {60, {"ACotworzListe", "Otwórz &listę", "Ctrl+L", "&Plik", " Otwórz listę ", TprawoAkcji::PlaceOdczyt, false}, 0, QStyle::SP_FileIcon, {}, {}, {}},
    };
    TCentrala c(nullptr, &FirmaTestu());
    Tuzytkownik czytelnik;
    // Read-only payroll rights: ACnowaLista, which needs PlaceZapis, only shows the no-rights
    // message. ACotworzListe, which needs PlaceOdczyt, passes the check and then fails because it
    // has no action, with the error named by its caption.
    czytelnik.uuPla = 1; // payroll: use only
    FirmaTestu().UstawUzytkownika(czytelnik);
    c.WykonajAkcje(QStringLiteral("ACnowaLista"));
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("nie ma uprawnień do zapisywania")));
    Skrypt().Wyczysc();
    EXPECT_EQ(KomunikatBledu([&] { c.WykonajAkcje(QStringLiteral("ACotworzListe")); }),
              BladBrakuObslugi(QStringLiteral("Otwórz listę")));
}

TEST_F(CentralaTest, AFilledHookRunsInsteadOfTheMessageWithTheWriteAnswer)
{
    TCentrala c(nullptr, &FirmaTestu());
    Tuzytkownik u;
    // Read-only rights for other data: the ACbanki hook runs once and gets false as its write
    // answer, and one message about missing write rights is recorded as well. The hook is erased
    // right away so that it does not reach later tests.
    u.uuPar = 1; // other data: read only
    FirmaTestu().UstawUzytkownika(u);
    int wywolan = 0;
    bool zapis = true;
    HakiCentrali().akcje["ACbanki"] = [&](TCentrala&, bool z) { ++wywolan; zapis = z; };
    c.WykonajAkcje(QStringLiteral("ACbanki"));
    HakiCentrali().akcje.erase("ACbanki");
    EXPECT_EQ(wywolan, 1);
    EXPECT_FALSE(zapis);
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("nie ma uprawnień do zapisywania danych")));
}

TEST_F(CentralaTest, CascadePositions)
{
    TCentrala c(nullptr, &FirmaTestu());
    const int h = c.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &c);
    // Place 0 is at (20, 100), scaled to the screen, and negative indices give place 0. Each step
    // moves right by one title-bar height h and down by h plus 8. Place 10 starts again at the top
    // row, 10·h to the right, so place 31 shares place 1's row.
    const int s20 = SkalujWartosc(20, &c), s100 = SkalujWartosc(100, &c), s8 = SkalujWartosc(8, &c);
    EXPECT_EQ(c.PozycjaOkna(0), QPoint(s20, s100));
    EXPECT_EQ(c.PozycjaOkna(-3), c.PozycjaOkna(0));
    EXPECT_EQ(c.PozycjaOkna(9), QPoint(s20 + 9 * h, s100 + 9 * (h + s8)));
    EXPECT_EQ(c.PozycjaOkna(10), QPoint(s20 + 10 * h, s100));
    EXPECT_EQ(c.PozycjaOkna(31).y(), c.PozycjaOkna(1).y());
}

TEST_F(CentralaTest, FreePositionSkipsTakenOnesAndGoesPastThirtyOne)
{
    TCentrala c(nullptr, &FirmaTestu());
    EXPECT_EQ(c.WolnaPozycjaOkna(), c.PozycjaOkna(0));
    std::vector<std::unique_ptr<QWidget>> okna;
    for (int i = 0; i < 32; ++i) {
        okna.push_back(std::make_unique<QWidget>());
        okna.back()->setWindowTitle(QString::number(i));
        okna.back()->show();
        okna.back()->move(c.PozycjaOkna(i));
    }
    // Processing events lets the moves take effect before free places are searched.
    QCoreApplication::processEvents();
    // Every place 0 .. 30 taken: the 32nd place, on the top row of the 2nd.
    EXPECT_EQ(c.WolnaPozycjaOkna(), c.PozycjaOkna(31));
    EXPECT_EQ(c.WolnaPozycjaOkna().y(), c.PozycjaOkna(1).y());
    // Moving window 5 to the origin frees place 5, which is returned ahead of place 31.
    okna[5]->move(0, 0);
    EXPECT_EQ(c.WolnaPozycjaOkna(), c.PozycjaOkna(5));
}

namespace {
// A board or window that may refuse to close, recording the order of closing.
class TformaTestowa : public QWidget {
public:
    // With a parent the form gets the Dialog flag and counts as that board's dialog; without one
    // it is a top-level window. The referenced list must outlive the form.
    TformaTestowa(const QString& nazwa, QStringList& kolejnosc, QWidget* rodzic = nullptr)
        : QWidget(rodzic, rodzic ? Qt::Dialog : Qt::Window), Fnazwa(nazwa), Fkolejnosc(kolejnosc)
    {
        setWindowTitle(nazwa);
    }
    bool odmow = false;

protected:
    // A refusal ignores the event and records nothing. An accepted close appends the form's name,
    // which gives the closing order.
    void closeEvent(QCloseEvent* e) override
    {
        if (odmow) {
            e->ignore();
            return;
        }
        Fkolejnosc << Fnazwa;
        e->accept();
    }

private:
    QString Fnazwa;
    QStringList& Fkolejnosc;
};
} // namespace

TEST_F(CentralaTest, ClosingGoesBoardDialogsThenOtherFormsThenBoards)
{
    TCentrala c(nullptr, &FirmaTestu());
    QStringList kolejnosc;
    TformaTestowa* plansza = nullptr;
    // The board opened for tpKadrowa takes its name from the board label, which appears as "Kadry"
    // in the closing order. The hook is cleared after use because it captures locals of this test.
    HakiCentrali().plansze[tpKadrowa] = [&](TCentrala&, const TmetkaMatki& m) {
        plansza = new TformaTestowa(m.NazPlanszy, kolejnosc);
        return plansza;
    };
    c.OtworzPlansze(tpKadrowa, QString(), 0);
    c.OtworzPlansze(tpKadrowa, QString(), 0); // the same board: shown again
    HakiCentrali().plansze[tpKadrowa] = nullptr;
    ASSERT_NE(plansza, nullptr);
    TformaTestowa inna(QStringLiteral("Kalkulator"), kolejnosc);
    inna.show();
    auto* dialog = new TformaTestowa(QStringLiteral("Dialog planszy"), kolejnosc, plansza);
    dialog->show();
    EXPECT_EQ(c.WydajSpisFormEkranu().size(), 3);
    // All three forms close: the board's dialog first, then the other window, then the board.
    // ZamykanieProgramu stays false, because only the boards are closed, not the program. Closing
    // does not delete the board, so the test deletes it.
    EXPECT_TRUE(c.ZamknijPlansze());
    EXPECT_EQ(kolejnosc, QStringList({"Dialog planszy", "Kalkulator", "Kadry"}));
    EXPECT_FALSE(ZamykanieProgramu);
    delete plansza;
}

TEST_F(CentralaTest, ABoardThatRefusesKeepsTheAnswerFalse)
{
    TCentrala c(nullptr, &FirmaTestu());
    QStringList kolejnosc;
    TformaTestowa plansza(QStringLiteral("Lista"), kolejnosc);
    plansza.odmow = true;
    plansza.show();
    // One refusing board makes the answer false, and the board stays on screen.
    EXPECT_FALSE(c.ZamknijPlansze());
    EXPECT_TRUE(plansza.isVisible());
}

TEST_F(CentralaTest, OpenWindowsWithNoWindowShowsTheSingleLine)
{
    TCentrala c(nullptr, &FirmaTestu());
    QString linie;
    // The handler runs on the modal list window: it collects its lines and then presses Return on
    // the list.
    PrzyModalnym([&](QWidget* w) {
        auto* lista = w->findChild<QListWidget*>(QStringLiteral("lista"));
        for (int i = 0; lista && i < lista->count(); ++i)
            linie += lista->item(i)->text();
        w->setWindowTitle(w->windowTitle() + QStringLiteral("!"));
        QTest::keyClick(lista, Qt::Key_Return); // picking the line restores nothing
    });
    c.WykonajAkcje(QStringLiteral("ACopenOkna"));
    EXPECT_EQ(linie, QStringLiteral("Brak otwartych okien !"));
}

// A window may go while the list stands (a note that closes itself after its
// time): its line then restores nothing, and the other windows stay as they were.
TEST_F(CentralaTest, OpenWindowsPickingAWindowGoneWhileTheListStoodRestoresNothing)
{
    TCentrala c(nullptr, &FirmaTestu());
    QStringList kolejnosc;
    TformaTestowa kadry(QStringLiteral("Kadry"), kolejnosc);
    kadry.show();
    auto* notka = new TformaTestowa(QStringLiteral("Notka"), kolejnosc);
    notka->show();
    kadry.showMinimized();
    QStringList linie;
    // notka is deleted while the list is still open. Its line is then picked: nothing is restored,
    // and kadry, minimised before the list opened, stays minimised.
    PrzyModalnym([&](QWidget* w) {
        auto* lista = w->findChild<QListWidget*>(QStringLiteral("lista"));
        ASSERT_NE(lista, nullptr);
        for (int i = 0; i < lista->count(); ++i)
            linie << lista->item(i)->text().trimmed();
        delete notka; // gone by its own timer while the clerk reads the list
        const QList<QListWidgetItem*> jej = lista->findItems(QStringLiteral("Notka"), Qt::MatchContains);
        ASSERT_EQ(jej.size(), 1);
        lista->setCurrentItem(jej.first());
        QTest::keyClick(lista, Qt::Key_Return);
    });
    c.WykonajAkcje(QStringLiteral("ACopenOkna"));
    linie.sort();
    EXPECT_EQ(linie, QStringList({"Kadry", "Notka"}));
    EXPECT_TRUE(kadry.isMinimized()) << "a line of a window gone restores no other";
}

TEST_F(CentralaTest, F1OnTheMainWindowAsksTopic3000)
{
    // The fake help records each request as a line, and the test waits until one arrives. The main
    // window must be active for F1 to reach it.
    TfalszywaPomoc pomoc;
    TCentrala c(nullptr, &FirmaTestu());
    c.PIERWSZE_ACTIVATE = false; // no start-up firm choice over the test's open firm
    c.show();
    QApplication::setActiveWindow(&c);
    QTest::keyClick(&c, Qt::Key_F1);
    Doczekaj([&] { return !pomoc.Linie().isEmpty(); }, 3000);
    EXPECT_EQ(pomoc.Linie(), QStringList({"TOPIC 3000\n"}));
}

TEST_F(CentralaTest, TheMainWindowIsGrabbedInEveryStyle)
{
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    // Style 0 is the native look, and 1 to 3 go through ZmienStylVcl. A new main window is built
    // under each style, so the screenshot shows that style from the start.
    for (int styl = 0; styl <= 3; ++styl) {
        QString blad;
        if (styl == 0)
            ZastosujWygladNaturalny();
        else
            ASSERT_TRUE(ZmienStylVcl(styl, 0, blad)) << blad.toStdString();
        TCentrala c(nullptr, &FirmaTestu());
        c.setWindowTitle(QStringLiteral("  ZORVANT  w firmie:  \"Firma\""));
        c.UstawWyglad();
        c.resize(800, 600);
        c.show();
        c.UstawTapeteWidoczna(true);
        QCoreApplication::processEvents();
        const QImage obraz = c.grab().toImage();
        EXPECT_FALSE(obraz.isNull());
        EXPECT_TRUE(obraz.save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/Centrala_styl%1.png").arg(styl)));
    }
}

TEST_F(CentralaTest, TheClockActionOpensTheAnalogueClockTheFirstTime)
{
    TCentrala c(nullptr, &FirmaTestu());
    c.WykonajAkcje(QStringLiteral("ACzegar"));
    // No message may be shown. OtwartyZegar(1) must return the visible clock, which the test
    // deletes itself.
    EXPECT_TRUE(Skrypt().pokazane.empty()) << Skrypt().OstatniTekst().toStdString();
    TDlgZegarPokaz* z = OtwartyZegar(1);
    ASSERT_NE(z, nullptr);
    EXPECT_TRUE(z->isVisible());
    delete z;
}
