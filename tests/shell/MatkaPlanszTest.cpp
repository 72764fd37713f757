// The record-board base over a real firm file: a small HR board and a small
// payroll-list board built on it, driven headless with scripted answers.
#include "Modalne.h"
#include "PlanszeTestowe.h"
#include "Podmiana.h"

#include "database/Schematy.h"
#include "dialogs/DrukFormy.h"
#include "database/ZbiorPol.h"
#include "framework/ui/HakiNarzedzi.h"
#include "framework/ui/Style.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The question a board shows before leaving a row with a pending edit. The grid-move and
// AkcjaBazaNext checks compare the last shown message with it, so those tests share one text.
const QString kPytanie = QStringLiteral("Czy zatwierdzić dokonane zmiany ?");
// The message expected when the focused field refuses a field operation. It is used by the case
// tables of FieldOperationsRefuseWhatTheFieldForbids.
const QString kZlePole = QStringLiteral("Nie można przeprowadzić operacji na wskazanym polu");

using plansze_testowe::FirmaPlansz;
using plansze_testowe::Kreuj;
using plansze_testowe::Tuklad;

// The shared boards with a card of bound controls.
class PlanszaKadrMatkaPlansz : public plansze_testowe::PlanszaKadr {
public:
    using plansze_testowe::PlanszaKadr::PlanszaKadr;
    // Each control below stays null until UlozKarte creates it, names it after its column and
    // binds it through Wiazania.
    QLineEdit* Telefon = nullptr;
    QLineEdit* Miasto = nullptr;
    QLineEdit* NormaCPgodz = nullptr;
    QLineEdit* Zatrudniony = nullptr;
    QLineEdit* UrlopDni = nullptr;
    QCheckBox* ObowUemeryt = nullptr;

    // Wiazania is created over M->Kadry first because the lambda binds through it. Each edit goes
    // into the card layout and is bound under the same name it carries as objectName. This method
    // sets no length limit and no read-only flag on the controls. Later tests still expect Telefon
    // to carry maxLength 25, and every control to follow the board's write state.
    void UlozKarte(const Tuklad& u) override
    {
        Wiazania = new TwiazaniaPol(M->Kadry, this);
        // The pointer is taken by reference, so the member field itself receives the new edit. The
        // objectName is printed in failure messages of the calculator and date cases.
        const auto edycja = [&](QLineEdit*& e, const char* pole) {
            e = new QLineEdit(u.karta);
            e->setObjectName(QString::fromLatin1(pole));
            u.kartaUklad->addWidget(e);
            Wiazania->Dodaj(e, QString::fromLatin1(pole));
        };
        edycja(Telefon, "Telefon");
        edycja(Miasto, "Miasto");
        edycja(NormaCPgodz, "NormaCPgodz");
        edycja(Zatrudniony, "Zatrudniony");
        edycja(UrlopDni, "UrlopDni");
        // The check box is bound like the edits. A person inserted through the board gets "0" in
        // this column, as OnlyTheBoardsOwnAddInsertsARow checks.
        ObowUemeryt = new QCheckBox(QStringLiteral("Emerytalne"), u.karta);
        u.kartaUklad->addWidget(ObowUemeryt);
        Wiazania->Dodaj(ObowUemeryt, QStringLiteral("ObowUemeryt"));
    }
};

// A payroll-list board whose card binds a rate edit and a label to M->Place. The payroll test
// types into Stawka and reads the recalculated net through DoWyplaty.
class PlanszaListyMatkaPlansz : public plansze_testowe::PlanszaListy {
public:
    QLineEdit* Stawka = nullptr;
    QLabel* DoWyplaty = nullptr;

    void UlozKarte(const Tuklad& u) override
    {
        Wiazania = new TwiazaniaPol(M->Place, this);
        Stawka = new QLineEdit(u.karta);
        DoWyplaty = new QLabel(u.karta);
        u.kartaUklad->addWidget(Stawka);
        u.kartaUklad->addWidget(DoWyplaty);
        Wiazania->Dodaj(Stawka, QStringLiteral("WarPlacyStaw"));
        // A QLabel bound like an edit shows the dataset value in the board's number format:
        // 3738.19 appears as "3.738,19" in the payroll test.
        Wiazania->Dodaj(DoWyplaty, QStringLiteral("DoWyplaty"));
    }
};

// Fixture over a real firm file. kalkulator and kalendarz wrap KalkulatorDlaPola and
// WybierzDateTekst, so a test can script their answers by calling Zmien.
class MatkaPlansz : public FirmaPlansz {
protected:
    Tpodmiana<TkalkulatorDlaPola> kalkulator{KalkulatorDlaPola};
    Tpodmiana<TwyborDatyTekst> kalendarz{WybierzDateTekst};
    // Clears HakEdycjiNazwiska before the base teardown. OnlyTheBoardsOwnAddInsertsARow sets it to
    // lambdas that capture locals by reference, so leaving it set would keep a hook that refers to
    // a finished test's stack.
    void TearDown() override
    {
        HakEdycjiNazwiska = nullptr;
        FirmaPlansz::TearDown();
    }
    // Counts the shown messages whose text contains the fragment. contains yields 0 or 1 for each
    // message, so two shown questions with the same text give 2.
    static int IlePytan(const QString& tekst)
    {
        int n = 0;
        for (const ZapisKomunikatu& z : Skrypt().pokazane)
            n += z.tekst.contains(tekst);
        return n;
    }
    // selectAll first, so the typed text replaces the old value instead of being inserted at the
    // cursor. The keys are real key events, and the tests rely on them to put the dataset into
    // edit.
    static void Wpisz(QLineEdit* e, const QString& tekst)
    {
        e->selectAll();
        QTest::keyClicks(e, tekst);
    }
    // Switches exStronice to page 1 when w sits directly on that page, and to page 0 otherwise, so
    // w is visible before it takes focus. processEvents lets the activation and focus change
    // settle before the tested action reads the focused field.
    static void Skup(T_matkaPlansz& p, QWidget* w)
    {
        p.activateWindow();
        QApplication::setActiveWindow(&p);
        p.exStronice->setCurrentWidget(w->parentWidget() == p.exStronice->widget(1) ? p.exStronice->widget(1)
                                                                                      : p.exStronice->widget(0));
        w->setFocus();
        QApplication::processEvents();
    }
};

} // namespace

// The firm comes with the board's description; a board without one is refused
// at once, before it takes the description or makes a data module, never left
// to find some other connection.
TEST_F(MatkaPlansz, ABoardWithoutAFirmIsRefusedBeforeItMakesAModule)
{
    // Only Firma differs from a normal description, so any refusal must come from the missing
    // firm.
    TmetkaMatki bezFirmy = plansze_testowe::Metka(tpKadrowa, QStringLiteral("Kadry"));
    bezFirmy.Firma = nullptr;
    auto p = std::make_unique<PlanszaKadrMatkaPlansz>();
    // KomunikatBledu runs the lambda and returns the error text it produced. The expected text
    // names the board title taken from the description.
    const QString blad = KomunikatBledu([&] { p->Kreuj(bezFirmy); });
    EXPECT_EQ(blad, QStringLiteral("Plansza \"Kadry\" nie ma otwartej firmy."));
    // A null M means no data module was made. tpNieznana means the description was never stored.
    // Together they show that Kreuj refused before doing either.
    EXPECT_EQ(p->M, nullptr);
    EXPECT_TRUE(p->ERR_KREOWANIA);
    EXPECT_EQ(p->MetkaMatki().TypPlanszy, tpNieznana);

    // The factory passes the refusal on and leaves no window behind.
    TCentrala c(nullptr, &FirmaTestu());
    // The factory must pass on the very same text and must not add a form to the main window's
    // screen list.
    const QString bladFabryki = KomunikatBledu([&] { FabrykaPlanszy<PlanszaKadrMatkaPlansz>()(c, bezFirmy); });
    EXPECT_EQ(bladFabryki, blad);
    // Lets events queued by the failed creation run before the screen list is read.
    QApplication::processEvents();
    EXPECT_TRUE(c.WydajSpisFormEkranu().isEmpty());
}

TEST_F(MatkaPlansz, ABoardWithoutItsMarkMenuIsNotCreatedAndLeavesTheDatasetAlone)
{
    // With the false argument Kreuj fails after it has stored the description, yet the Kadry
    // dataset's PrzedWstawieniem, PrzedZapisem and PoZapisie hooks stay unset.
    auto* p = new PlanszaKadrMatkaPlansz(false);
    EXPECT_FALSE(p->Kreuj(plansze_testowe::Metka(tpKadrowa, QStringLiteral("Kadry"))));
    EXPECT_TRUE(p->ERR_KREOWANIA);
    EXPECT_EQ(p->MetkaMatki().Firma, &FirmaTestu()); // the description handed in is the board's
    EXPECT_FALSE(p->M->Kadry->PrzedWstawieniem);
    EXPECT_FALSE(p->M->Kadry->PrzedZapisem);
    EXPECT_FALSE(p->M->Kadry->PoZapisie);
    // Deleted directly, because the failed board was never started.
    delete p;

    // Through the main window: the internal creation error, correctly spelt.
    const auto zapis = HakiCentrali().plansze;
    // Mirrors the real factory but builds the failing board. On a failed Kreuj it deletes the
    // board and returns nullptr, which OtworzPlansze must report as the internal creation error.
    HakiCentrali().plansze[tpKadrowa] = [](TCentrala& c, const TmetkaMatki& metka) -> QWidget* {
        auto* z = new PlanszaKadrMatkaPlansz(false);
        if (!z->Kreuj(metka)) {
            delete z;
            return nullptr;
        }
        // START places the board at the main window's next free window position.
        z->START(c.WolnaPozycjaOkna());
        return z;
    };
    {
        TCentrala c(nullptr, &FirmaTestu());
        c.OtworzPlansze(tpKadrowa, QString(), 0);
        EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Błąd wewnętrzny kreowania formy !"));
        EXPECT_TRUE(c.WydajSpisFormEkranu().isEmpty());

        // The factory every board type installs: an equal description shows the
        // open board, another firm path opens a new one.
        HakiCentrali().plansze[tpKadrowa] = FabrykaPlanszy<PlanszaKadrMatkaPlansz>();
        // Two opens with the same empty name and zero make only one form. The second open finds
        // the open board with an equal description.
        c.OtworzPlansze(tpKadrowa, QString(), 0);
        c.OtworzPlansze(tpKadrowa, QString(), 0);
        ASSERT_EQ(c.WydajSpisFormEkranu().size(), 1);
        auto* pierwsza = qobject_cast<T_matkaPlansz*>(c.WydajSpisFormEkranu().front());
        ASSERT_NE(pierwsza, nullptr);
        EXPECT_FALSE(pierwsza->ERR_KREOWANIA);
        EXPECT_EQ(pierwsza->windowTitle(), QStringLiteral("Kadry"));
        EXPECT_EQ(pierwsza->MetkaMatki().TypPlanszy, tpKadrowa);
        EXPECT_EQ(pierwsza->MetkaMatki().Firma, &c.Firma());
        // A second firm is copied from the template. After Otworz switches c's firm, the same call
        // has another firm path and adds a second board, so the count becomes 2.
        KopiujWzorDoFirmy(SciezkiTestu(), QStringLiteral("Inna"));
        c.Firma().Otworz(QStringLiteral("Inna"));
        c.OtworzPlansze(tpKadrowa, QString(), 0);
        EXPECT_EQ(c.WydajSpisFormEkranu().size(), 2);
        // Every board is closed before c goes out of scope at the end of the block.
        for (QWidget* w : c.WydajSpisFormEkranu())
            w->close();
        QApplication::processEvents();
    }
    HakiCentrali().plansze = zapis;
}

TEST_F(MatkaPlansz, LeavingAnEditedRowAsksAndCancelKeepsRowAndCursor)
{
    // Osoba inserts a person and returns its id. The assertions below show Kowalski as record 1
    // (grid row 0) and Nowak as record 2.
    const int kowalski = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    const int nowak = Osoba(QStringLiteral("Nowak"), QStringLiteral("Adam"));
    auto* p = Kreuj(tpKadrowa, new PlanszaKadrMatkaPlansz);
    ZbiorDanych* ds = p->exDaneSet;
    ASSERT_EQ(ds->LiczbaRekordow(), 2);
    // The card edits must carry the column's length limit, 25 for Telefon.
    EXPECT_EQ(p->Telefon->maxLength(), 25);

    Wpisz(p->Telefon, QStringLiteral("111"));
    ASSERT_TRUE(ds->JestEdycja());
    // Scripted answers are used in order. Cancel must keep both the dataset record and the grid
    // cursor on Kowalski and leave the edit pending, with nothing written to the table.
    Skrypt().odpowiedzi = {mrAnuluj};
    p->exSiatka->setFocus();
    QTest::keyClick(p->exSiatka, Qt::Key_Down);
    EXPECT_EQ(Skrypt().OstatniTekst(), kPytanie);
    // The question's title is the board's title.
    EXPECT_EQ(Skrypt().pokazane.back().naglowek, QStringLiteral("Kadry"));
    EXPECT_EQ(ds->NrRekordu(), 1);
    EXPECT_EQ(p->exSiatka->currentIndex().row(), 0);
    EXPECT_TRUE(ds->JestEdycja());
    EXPECT_EQ(Kolumna(kowalski, "Telefon"), QString());

    // Wyczysc empties the record of shown messages, so IlePytan counts only this move. OK posts
    // 111 and the move reaches record 2, where the card shows Nowak's empty Telefon.
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrOK};
    QTest::keyClick(p->exSiatka, Qt::Key_Down);
    EXPECT_EQ(IlePytan(kPytanie), 1);
    EXPECT_EQ(Kolumna(kowalski, "Telefon"), QStringLiteral("111"));
    EXPECT_EQ(ds->NrRekordu(), 2);
    EXPECT_EQ(p->Telefon->text(), QString()); // the card follows the row

    // An explicit post never asks; a module posting on its own is not asked either.
    Skrypt().Wyczysc();
    Wpisz(p->Telefon, QStringLiteral("222"));
    p->WykonajAkcje(QStringLiteral("AkcjaBazaPost"));
    EXPECT_TRUE(Skrypt().pokazane.empty()) << Pokazane().toStdString();
    EXPECT_EQ(Kolumna(nowak, "Telefon"), QStringLiteral("222"));
    Wpisz(p->Telefon, QStringLiteral("333"));
    // FCICHY_POST is set on the module only around this navigation, so the move posts 333 without
    // asking. It is reset so that later steps ask again.
    p->M->FCICHY_POST = true;
    p->WykonajAkcje(QStringLiteral("AkcjaBazaFirst"));
    p->M->FCICHY_POST = false;
    EXPECT_TRUE(Skrypt().pokazane.empty()) << Pokazane().toStdString();
    EXPECT_EQ(Kolumna(nowak, "Telefon"), QStringLiteral("333"));

    // Closing: Cancel keeps the board, No drops the edit.
    Wpisz(p->Telefon, QStringLiteral("444"));
    // Cancel on closing makes close return false and keeps the edit. No drops 444 and closes, so
    // Kowalski keeps the 111 posted earlier.
    Skrypt().odpowiedzi = {mrAnuluj};
    EXPECT_FALSE(p->close());
    EXPECT_TRUE(ds->JestEdycja());
    Skrypt().odpowiedzi = {mrNie};
    EXPECT_TRUE(p->close());
    EXPECT_EQ(Kolumna(kowalski, "Telefon"), QStringLiteral("111"));
}

TEST_F(MatkaPlansz, ARefusedWriteIsShownKeepsTheRowInEditAndTheBoardOpen)
{
    const int kowalski = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    Osoba(QStringLiteral("Nowak"), QStringLiteral("Adam"));
    // The trigger aborts every update of TBL_KADRY, so any post from the board fails in the
    // database.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("CREATE TRIGGER nie_zmieniaj BEFORE UPDATE ON TBL_KADRY "
                                       "BEGIN SELECT RAISE(ABORT, 'zapis zablokowany'); END"));
    auto* p = Kreuj(tpKadrowa, new PlanszaKadrMatkaPlansz);
    ZbiorDanych* ds = p->exDaneSet;
    Wpisz(p->Telefon, QStringLiteral("555"));
    // Moving the focus to Miasto leaves the Telefon edit pending. AkcjaPolePrzeslij must first
    // post it. That post fails with exactly one error, the row stays in edit, and the operation
    // stops before its copy question.
    Skup(*p, p->Miasto);
    p->WykonajAkcje(QStringLiteral("AkcjaPolePrzeslij"));
    ASSERT_EQ(Skrypt().bledy.size(), 1) << Pokazane().toStdString();
    EXPECT_TRUE(ds->JestEdycja());
    EXPECT_EQ(IlePytan(QStringLiteral("kopiować pole")), 0); // the operation ended there
    EXPECT_EQ(Kolumna(kowalski, "Telefon"), QString());

    // "&Zapisz zmiany" says so as well.
    Skrypt().Wyczysc();
    // The save action meets the same trigger and must report it once while keeping the edit.
    p->WykonajAkcje(QStringLiteral("AkcjaZapiszZmiany"));
    EXPECT_EQ(Skrypt().bledy.size(), 1);
    EXPECT_TRUE(ds->JestEdycja());

    // Yes on closing: the post fails, the error shows, the board stays.
    Skrypt().Wyczysc();
    // Yes on closing tries to post. The failure shows one error, close returns false and the board
    // stays visible. The later No drops the edit, so the board can close.
    Skrypt().odpowiedzi = {mrTak};
    EXPECT_FALSE(p->close());
    EXPECT_EQ(Skrypt().bledy.size(), 1);
    EXPECT_TRUE(p->isVisible());

    Skrypt().odpowiedzi = {mrNie};
    EXPECT_TRUE(p->close());
}

TEST_F(MatkaPlansz, ABroadcastIsOneTransactionAndAFailureRollsItBack)
{
    const int a = Osoba(QStringLiteral("Adamski"), QStringLiteral("Jan"));
    const int b = Osoba(QStringLiteral("Borek"), QStringLiteral("Jan"));
    const int c = Osoba(QStringLiteral("Cichy"), QStringLiteral("Jan"));
    // Only rows named Cichy are blocked, so the broadcast fails part-way through the rows.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("CREATE TRIGGER nie_cichy BEFORE UPDATE ON TBL_KADRY WHEN NEW.NAZWISKO = "
                                       "'Cichy' BEGIN SELECT RAISE(ABORT, 'zapis zablokowany'); END"));
    auto* p = Kreuj(tpKadrowa, new PlanszaKadrMatkaPlansz);
    // Adamski gets Radom directly in the table, and OdswiezWidok reloads it so the board sees it.
    // The test expects Borek and Cichy to keep an empty Miasto after the failure. It also expects
    // no count message, which starts with "Liczba" in the replacement test.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET Miasto = 'Radom' WHERE IDOSOBY = ") + TtekstSQL::Wartosc(a));
    p->OdswiezWidok();
    Skup(*p, p->Miasto);
    Skrypt().odpowiedzi = {mrOK};
    p->WykonajAkcje(QStringLiteral("AkcjaPolePrzeslij"));
    EXPECT_EQ(Skrypt().bledy.size(), 1) << Pokazane().toStdString();
    for (int id : {b, c})
        EXPECT_EQ(Kolumna(id, "Miasto"), QString()) << id;
    EXPECT_FALSE(Pokazane().contains(QStringLiteral("Liczba")));
    // Anuluj drops anything left in edit before closing; No answers any closing question.
    p->exDaneSet->Anuluj();
    Skrypt().odpowiedzi = {mrNie};
    p->close();
}

TEST_F(MatkaPlansz, OnlyTheBoardsOwnAddInsertsARow)
{
    Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    int pytania = 0;
    // Stands in for the name dialog. It counts calls, checks that this is a new-person call with
    // the insert title, and returns Nowak Adam as if confirmed.
    HakEdycjiNazwiska = [&](QWidget*, const QString& tytul, bool nowa, Tgodnosc& G) {
        ++pytania;
        EXPECT_TRUE(nowa);
        EXPECT_EQ(tytul, QStringLiteral("Wpisz nazwisko i imię"));
        G.nazwisko = QStringLiteral("Nowak");
        G.imie = QStringLiteral("Adam");
        return true;
    };
    auto* p = Kreuj(tpKadrowa, new PlanszaKadrMatkaPlansz);
    ZbiorDanych* ds = p->exDaneSet;
    // A plain insert is refused silently.
    EXPECT_THROW(ds->Wstaw(), EPrzerwanie);
    EXPECT_FALSE(ds->JestEdycja());

    // Insert in a read-only grid does nothing.
    p->ZapisDozwolony = false;
    p->UstawAkcje();
    QTest::keyClick(p->exSiatka, Qt::Key_Insert);
    EXPECT_EQ(pytania, 0);
    EXPECT_FALSE(p->Akcja(QStringLiteral("AkcjaBazaDodaj"))->isVisible());

    p->ZapisDozwolony = true;
    p->UstawAkcje();
    // With writing allowed, Insert calls the hook once and stores the person at once. No message
    // is shown, no edit stays pending, the table holds two rows, and the new row has a positive
    // NROSOBY.
    QTest::keyClick(p->exSiatka, Qt::Key_Insert);
    EXPECT_EQ(pytania, 1);
    EXPECT_TRUE(Skrypt().pokazane.empty()) << Pokazane().toStdString();
    EXPECT_FALSE(ds->JestEdycja());
    EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY")), 2);
    const int nowy = Wartosc(TtekstSQL("SELECT IDOSOBY FROM TBL_KADRY WHERE NAZWISKO = 'Nowak'")).toInt();
    EXPECT_GT(Kolumna(nowy, "NROSOBY").toInt(), 0);
    EXPECT_EQ(Kolumna(nowy, "ObowUemeryt"), QStringLiteral("0")); // the bound check box's default

    // The same person again: the information, nothing added.
    QTest::keyClick(p->exSiatka, Qt::Key_Insert);
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Taka osoba jest już wpisana")));
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("\nNowak Adam\n")) ||
                Skrypt().OstatniTekst().contains(QStringLiteral("Nowak Adam")));
    EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY")), 2);

    // A correction writes the three names and keeps the number.
    const QString numer = Kolumna(nowy, "NROSOBY");
    // Called with nowa false and the stored surname, this hook changes the surname and the mark.
    // The board must write NAZWISKO and CECHA and keep NROSOBY. The single shown message is still
    // the earlier duplicate information.
    HakEdycjiNazwiska = [&](QWidget*, const QString&, bool nowa, Tgodnosc& G) {
        EXPECT_FALSE(nowa);
        EXPECT_EQ(G.nazwisko, QStringLiteral("Nowak"));
        G.nazwisko = QStringLiteral("Nowakowski");
        G.cecha = QStringLiteral("B");
        return true;
    };
    ASSERT_TRUE(LokalizujID(ds, nowy, false));
    p->WykonajAkcje(QStringLiteral("AkcjaPoprawNazwisko"));
    EXPECT_EQ(Kolumna(nowy, "NAZWISKO"), QStringLiteral("Nowakowski"));
    EXPECT_EQ(Kolumna(nowy, "CECHA"), QStringLiteral("B"));
    EXPECT_EQ(Kolumna(nowy, "NROSOBY"), numer);
    EXPECT_TRUE(Skrypt().pokazane.size() == 1) << Pokazane().toStdString(); // only the earlier information

    // Names are not edited in the grid.
    const auto kolumna = [&](int k) {
        p->exSiatka->setCurrentIndex(p->exSiatka->model()->index(0, k));
        return p->exSiatka->editTriggers() == QAbstractItemView::NoEditTriggers;
    };
    EXPECT_TRUE(kolumna(0));
    EXPECT_TRUE(kolumna(1));
    EXPECT_FALSE(kolumna(2));
    p->close();
}

TEST_F(MatkaPlansz, FieldOperationsRefuseWhatTheFieldForbids)
{
    Osoba(QStringLiteral("Adamski"), QStringLiteral("Jan"));
    Osoba(QStringLiteral("Borek"), QStringLiteral("Jan"));
    auto* p = Kreuj(tpKadrowa, new PlanszaKadrMatkaPlansz);
    struct Tprzypadek {
        const char* pole;
        const char* akcja;
        QString komunikat;
    };
    const Tprzypadek przypadki[] = {
        {"Telefon", "AkcjaPolePrzeslij", kZlePole},  // writable, not for everyone
        {"Telefon", "AkcjaPoleWyczysc", kZlePole},
        {"NAZWISKO", "AkcjaPolePrzeslij", kZlePole}, // names only through the name dialog
    };
    for (const Tprzypadek& c : przypadki) {
        Skrypt().Wyczysc();
        // NAZWISKO has no card edit, so its case focuses the grid on row 0, column 0 instead of a
        // line edit.
        if (QString::fromLatin1(c.pole) == QLatin1String("NAZWISKO")) {
            Skup(*p, p->exSiatka);
            p->exSiatka->setCurrentIndex(p->exSiatka->model()->index(0, 0));
        } else {
            Skup(*p, p->Telefon);
        }
        p->WykonajAkcje(QString::fromLatin1(c.akcja));
        EXPECT_EQ(Skrypt().OstatniTekst(), c.komunikat) << c.pole << " " << c.akcja;
    }

    // Replacing an old text no row has.
    Skup(*p, p->Miasto);
    Skrypt().Wyczysc();
    // Replaces the old-text dialog. Neither person holds Kielce, since Miasto is empty for both,
    // so the replacement reports that nothing was replaced.
    p->ZapytajStaryTekst = [](QString& stary) {
        stary = QStringLiteral("Kielce");
        return true;
    };
    p->WykonajAkcje(QStringLiteral("AkcjaPoleZamien"));
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Nie dokonano żadnej zamiany - brak osób z taką wartością pola"));

    // Clearing a text holding a flag writes "0".
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET ObowUemeryt = '1'"));
    p->OdswiezWidok();
    Skup(*p, p->ObowUemeryt);
    Skrypt().odpowiedzi = {mrOK};
    p->WykonajAkcje(QStringLiteral("AkcjaPoleWyczysc"));
    EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY"), TtekstSQL("ObowUemeryt = '0'")), 2) << Pokazane().toStdString();

    // F5 and F9 through the calculator and the date picker.
    kalkulator.Zmien([](QWidget*, QWidget*, double& wynik, double) {
        wynik = 20.6;
        return true;
    });
    kalendarz.Zmien([](QWidget*, QWidget*, QString& tekst) {
        tekst = QStringLiteral("01.02.2025");
        return true;
    });
    struct Tprzypadek2 {
        QLineEdit* edycja;
        const char* akcja;
        QString komunikat; // empty: written
        QString tekst;
    };
    const Tprzypadek2 wstawienia[] = {
        {p->NormaCPgodz, "AkcjaRozwinKalkul", QString(), QStringLiteral("21")}, // rounded
        {p->UrlopDni, "AkcjaRozwinKalkul", QString(), QStringLiteral("20,6")},
        {p->Zatrudniony, "AkcjaRozwinKalkul", kZlePole, QString()},
        {p->UrlopDni, "AkcjaRozwinKalendarz", kZlePole, QString()},
        {p->Zatrudniony, "AkcjaRozwinKalendarz", QString(), QStringLiteral("01.02.2025")},
    };
    for (const Tprzypadek2& c : wstawienia) {
        Skrypt().Wyczysc();
        Skup(*p, c.edycja);
        // An empty komunikat marks a written case, whose text must become c.tekst. A refused case
        // must keep the text read here.
        const QString przed = c.edycja->text();
        p->WykonajAkcje(QString::fromLatin1(c.akcja));
        EXPECT_EQ(Skrypt().OstatniTekst(), c.komunikat) << c.akcja << c.edycja->objectName().toStdString();
        EXPECT_EQ(c.edycja->text(), c.komunikat.isEmpty() ? c.tekst : przed) << c.akcja;
    }
    // Drops the values written into the card before closing.
    p->exDaneSet->Anuluj();
    p->close();
}

// "Zamień pole każdemu" asks for the old text in its own dialog: every row
// holding it takes the current row's value; a cancel changes nothing; a board
// without the write right offers no replacement and writes nothing.
TEST_F(MatkaPlansz, ReplacingAFieldAsksForTheOldTextAndWritesOnlyRowsHoldingIt)
{
    const int a = Osoba(QStringLiteral("Adamski"), QStringLiteral("Jan"));
    const int b = Osoba(QStringLiteral("Borek"), QStringLiteral("Jan"));
    const int c = Osoba(QStringLiteral("Cichy"), QStringLiteral("Jan"));
    const int d = Osoba(QStringLiteral("Dudek"), QStringLiteral("Jan"));
    const auto miasto = [](int id, const char* m) {
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET Miasto = ") + TtekstSQL::Wartosc(QString::fromUtf8(m)) +
                                     TtekstSQL(" WHERE IDOSOBY = ") + TtekstSQL::Wartosc(id));
    };
    miasto(a, "Łódź");
    miasto(b, "Radom");
    miasto(c, "Kielce");
    miasto(d, "Radom");
    auto* p = Kreuj(tpKadrowa, new PlanszaKadrMatkaPlansz);
    // This header becomes the first part of the replacement dialog's title.
    p->NaglowekKomunikatu = QStringLiteral("Kadry");
    ASSERT_TRUE(LokalizujID(p->exDaneSet, a, false));
    Skup(*p, p->Miasto);

    // Cancel: no row changes and nothing is said.
    QString tytul;
    QString komentarz;
    // PrzyModalnym handles the next modal window. This handler reads its title and label texts,
    // saves a screenshot into the build folder and presses Escape, which must change no row and
    // show no message.
    PrzyModalnym([&](QWidget* w) {
        tytul = w->windowTitle();
        for (const QLabel* l : w->findChildren<QLabel*>())
            komentarz += l->text();
        EXPECT_TRUE(w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/ZamienPoleKazdemu.png")));
        QTest::keyClick(w, Qt::Key_Escape);
    });
    Skrypt().Wyczysc();
    p->WykonajAkcje(QStringLiteral("AkcjaPoleZamien"));
    EXPECT_EQ(tytul, QStringLiteral("Kadry - Zamień pole każdemu"));
    EXPECT_TRUE(komentarz.contains(QStringLiteral("Nastąpi wymiana"))) << komentarz.toStdString();
    EXPECT_TRUE(Skrypt().pokazane.empty()) << Pokazane().toStdString();
    for (int id : {b, d})
        EXPECT_EQ(Kolumna(id, "Miasto"), QStringLiteral("Radom"));

    // "Radom" typed as the old text: the two rows holding it take "Łódź".
    Skup(*p, p->Miasto);
    // The second handler types Radom and confirms. The located row, Adamski with Łódź, is the
    // source, so Borek and Dudek change, Cichy keeps Kielce, and the count message says 2.
    PrzyModalnym([](QWidget* w) {
        auto* e = w->findChild<QLineEdit*>();
        ASSERT_NE(e, nullptr);
        QTest::keyClicks(e, QStringLiteral("Radom"));
        QTest::keyClick(e, Qt::Key_Return);
    });
    p->WykonajAkcje(QStringLiteral("AkcjaPoleZamien"));
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Liczba dokonanych zamian = 2"));
    for (int id : {a, b, d})
        EXPECT_EQ(Kolumna(id, "Miasto"), QStringLiteral("Łódź")) << id;
    EXPECT_EQ(Kolumna(c, "Miasto"), QStringLiteral("Kielce"));

    // Without the write right the action is off and running it writes nothing.
    p->ZapisDozwolony = false;
    p->UstawAkcje();
    EXPECT_FALSE(p->Akcja(QStringLiteral("AkcjaPoleZamien"))->isEnabled());
    bool zapytano = false;
    p->ZapytajStaryTekst = [&](QString& stary) {
        zapytano = true;
        stary = QStringLiteral("Kielce");
        return true;
    };
    p->Akcja(QStringLiteral("AkcjaPoleZamien"))->trigger();
    EXPECT_FALSE(zapytano);
    EXPECT_EQ(Kolumna(c, "Miasto"), QStringLiteral("Kielce"));
    p->close();
}

TEST_F(MatkaPlansz, OnAFilteredBoardEveryRowOfTheStartingFilterIsWrittenOnce)
{
    // Four persons are added and three of them get Radom. The filter keeps rows whose Miasto reads
    // Radom, which leaves three.
    for (const char* n : {"Adamski", "Borek", "Cichy", "Dudek"})
        Osoba(QString::fromLatin1(n), QStringLiteral("Jan"));
    auto* p = Kreuj(tpKadrowa, new PlanszaKadrMatkaPlansz);
    ZbiorDanych* ds = p->exDaneSet;
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET Miasto = 'Radom' WHERE NAZWISKO <> 'Dudek'"));
    p->OdswiezWidok();
    Pole* miasto = ds->PoleONazwie(QStringLiteral("Miasto"));
    ds->FiltrujRekord = [miasto](ZbiorDanych&) { return miasto->Tekst() == QLatin1String("Radom"); };
    ds->UstawFiltrowany(true);
    ASSERT_EQ(ds->LiczbaRekordow(), 3);
    // Every written row leaves the filter at once.
    TzbiorPolDS pola(*ds);
    TXpole X;
    X.Pole = TpoleZbioru{&pola, miasto->Indeks()};
    X.WarPol = QStringLiteral("Kielce");
    // Writing Kielce pushes each row out of the filter as it is written. UstawPoleWszystkim must
    // still return 3, write each of the three rows once, leave Dudek empty and show nothing.
    EXPECT_EQ(p->UstawPoleWszystkim(X), 3);
    EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY"), TtekstSQL("Miasto = 'Kielce'")), 3) << Pokazane().toStdString();
    EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY"), TtekstSQL("COALESCE(Miasto, '') = ''")), 1);
    EXPECT_TRUE(Skrypt().pokazane.empty()) << Pokazane().toStdString();
    p->close();
}

TEST_F(MatkaPlansz, GroupDeleteAndTheArchiveMoveAskAsOftenAsTheyShould)
{
    // Twenty persons named Osoba00 to Osoba19; arg pads the number to two digits with zeros.
    for (int i = 0; i < 20; ++i)
        Osoba(QStringLiteral("Osoba%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Jan"));
    auto* p = Kreuj(tpKadrowa, new PlanszaKadrMatkaPlansz);
    ZbiorDanych* ds = p->exDaneSet;

    // From the last row: one question for the group, one for the person.
    ds->Ostatni();
    Skrypt().odpowiedzi = {mrOK, mrOK};
    p->WykonajAkcje(QStringLiteral("AkcjaUsunGrupe"));
    EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY")), 19);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Usunięto komplet osób"));
    EXPECT_EQ(Skrypt().pokazane.size(), 3u);

    // 19 persons: asked once; 20: twice.
    struct Tprzypadek {
        int osob;
        size_t pytan;
    };
    // 19 rows ask once before the archive move, and 20 ask twice. Each round first resets
    // ToArchiwum. The 20-row round adds Zieliński to the 19 left after the deletion.
    for (const Tprzypadek& c : {Tprzypadek{19, 1}, Tprzypadek{20, 2}}) {
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET ToArchiwum = '0'"));
        if (c.osob == 20)
            Osoba(QStringLiteral("Zieliński"), QStringLiteral("Jan"));
        p->OdswiezWidok();
        ASSERT_EQ(ds->LiczbaRekordow(), c.osob);
        Skrypt().Wyczysc();
        // No answers are scripted, so the first question is cancelled and nothing else is shown.
        p->WykonajAkcje(QStringLiteral("AkcjaExportArchiwum"));
        EXPECT_EQ(Skrypt().pokazane.size(), 1u); // Cancel on the first question by default
        Skrypt().Wyczysc();
        Skrypt().odpowiedzi = {mrOK, mrOK};
        p->WykonajAkcje(QStringLiteral("AkcjaExportArchiwum"));
        // With two OKs the shown count is the questions plus the closing message. Every row is
        // flagged ToArchiwum '1', and the dataset then holds none.
        EXPECT_EQ(Skrypt().pokazane.size(), c.pytan + 1) << Pokazane().toStdString();
        EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Przesunięto grupę osób")));
        EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY"), TtekstSQL("ToArchiwum = '1'")), c.osob);
        EXPECT_EQ(ds->LiczbaRekordow(), 0);
    }
    p->close();
}

TEST_F(MatkaPlansz, APersonWithPaymentsIsNotDeletedAndTheRefusalIsReadable)
{
    const int id = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    // The payment ties the person to a payroll list, which is what blocks the delete.
    Wyplata(Lista(QStringLiteral("Lista"), 2025 * 12 + 3), id, 1000);
    auto* p = Kreuj(tpKadrowa, new PlanszaKadrMatkaPlansz);
    // Yes answers the delete question, whose default button is 2. The refusal must come as a
    // message with the error icon, not as a recorded error. The row stays in both the table and
    // the dataset.
    Skrypt().odpowiedzi = {mrTak};
    p->WykonajAkcje(QStringLiteral("AkcjaBazaUsun"));
    EXPECT_TRUE(Skrypt().pokazane.front().tekst.contains(QStringLiteral("Chcesz usunąć osobę wraz z danymi")));
    EXPECT_EQ(Skrypt().pokazane.front().domyslny, 2);
    EXPECT_TRUE(Skrypt().bledy.empty());
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Nie usunięto osoby")));
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("\"Kowalski Jan\"")));
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Osoba ma wypłaty na listach płac")));
    EXPECT_EQ(Skrypt().pokazane.back().ikona, Tikony::icError);
    EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY")), 1);
    EXPECT_EQ(p->exDaneSet->LiczbaRekordow(), 1);
    p->close();
}

TEST_F(MatkaPlansz, TheNameSearchTakesSemicolonsOrBlanks)
{
    struct Tprzypadek {
        const char* tekst;
        const char* nazwisko;
        const char* imie;
        const char* cecha;
    };
    // Semicolons split the surname, first name and mark, and a part may hold blanks ("Jan Maria").
    // Without semicolons, blanks split the parts, and leading or repeated blanks are skipped. A
    // trailing blank is dropped from the mark. A single word fills only the surname.
    const Tprzypadek przypadki[] = {
        {"Kowalski;Jan", "Kowalski", "Jan", ""},
        {"Kowalski Jan", "Kowalski", "Jan", ""},
        {"Kowalski;Jan Maria;B ", "Kowalski", "Jan Maria", "B"},
        {"  Kowalski  Jan  B", "Kowalski", "Jan", "B"},
        {"Kow", "Kow", "", ""},
    };
    for (const Tprzypadek& c : przypadki) {
        const Tgodnosc G = T_matkaPlansz::RozbijSzukane(QString::fromUtf8(c.tekst));
        EXPECT_EQ(G.nazwisko, QString::fromUtf8(c.nazwisko)) << c.tekst;
        EXPECT_EQ(G.imie, QString::fromUtf8(c.imie)) << c.tekst;
        EXPECT_EQ(G.cecha, QString::fromUtf8(c.cecha)) << c.tekst;
    }
    Osoba(QStringLiteral("Adamski"), QStringLiteral("Piotr"));
    const int jan = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    Osoba(QStringLiteral("Kowalski"), QStringLiteral("Adam"));
    Osoba(QStringLiteral("Zieliński"), QStringLiteral("Jan"));
    // Persons entered through the program carry an empty mark.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET CECHA = ''"));
    auto* p = Kreuj(tpKadrowa, new PlanszaKadrMatkaPlansz);
    // Each search starts from the first row. Both spellings must find Kowalski Jan, not Kowalski
    // Adam.
    for (const char* t : {"Kowalski;Jan", "Kowalski Jan"}) {
        p->exDaneSet->Pierwszy();
        p->exCboSzukaj->setEditText(QString::fromLatin1(t));
        EXPECT_EQ(IDRekordu(p->exDaneSet), jan) << t;
    }
    // Adding the same bookmark twice keeps one combo item, in semicolon form. Clearing empties the
    // list.
    p->WykonajAkcje(QStringLiteral("AkcjaZakladkiWstaw"));
    p->WykonajAkcje(QStringLiteral("AkcjaZakladkiWstaw"));
    ASSERT_EQ(p->exCboSzukaj->count(), 1);
    EXPECT_EQ(p->exCboSzukaj->itemText(0), QStringLiteral("Kowalski;Jan"));
    p->WykonajAkcje(QStringLiteral("AkcjaZakladkiCzysc"));
    EXPECT_EQ(p->exCboSzukaj->count(), 0);
    p->close();
}

TEST_F(MatkaPlansz, TheActionStateFollowsRightsAndTheDataset)
{
    Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    auto* p = Kreuj(tpKadrowa, new PlanszaKadrMatkaPlansz);
    struct Tprzypadek {
        bool dozwolony;
        bool tylkoOdczyt;
        bool zapis;      // AktualnieZapis
    };
    // The write state is on only when writing is allowed and the dataset is not read-only.
    // Visibility of the add, delete and field actions follows ZapisDozwolony alone. Enabling of
    // the write actions and the bound controls' state follow AktualnieZapis.
    for (const Tprzypadek& c : {Tprzypadek{true, false, true}, Tprzypadek{true, true, false},
                                Tprzypadek{false, false, false}}) {
        p->ZapisDozwolony = c.dozwolony;
        p->exDaneSet->TylkoDoOdczytu = c.tylkoOdczyt;
        p->UstawAkcje();
        const std::string opis = std::to_string(c.dozwolony) + std::to_string(c.tylkoOdczyt);
        EXPECT_EQ(p->AktualnieZapis, c.zapis) << opis;
        EXPECT_EQ(p->exSiatka->TylkoOdczyt(), !c.zapis) << opis;
        EXPECT_EQ(p->Telefon->isReadOnly(), !c.zapis) << opis;
        EXPECT_EQ(p->ObowUemeryt->isEnabled(), c.zapis) << opis;
        for (const char* n : {"AkcjaBazaDodaj", "AkcjaBazaUsun", "AkcjaPolePrzeslij", "AkcjaRozwinKalkul"})
            EXPECT_EQ(p->Akcja(QString::fromLatin1(n))->isVisible(), c.dozwolony) << opis << n;
        for (const char* n : {"AkcjaPolePrzeslij", "AkcjaUsunGrupe", "AkcjaExportArchiwum", "AkcjaZapiszZmiany"})
            EXPECT_EQ(p->Akcja(QString::fromLatin1(n))->isEnabled(), c.zapis) << opis << n;
        EXPECT_EQ(p->Akcja(QStringLiteral("AkcjaEdycjaTak"))->isChecked(), c.zapis) << opis;
        EXPECT_TRUE(p->Akcja(QStringLiteral("AkcjaPoprawNazwisko"))->isVisible());
        EXPECT_EQ(p->Akcja(QStringLiteral("AkcjaPoprawNazwisko"))->isEnabled(), c.zapis);
        EXPECT_TRUE(p->Akcja(QStringLiteral("AkcjaZakladkiCzysc"))->isEnabled());
        EXPECT_TRUE(p->Akcja(QStringLiteral("AkcjaFiltrUsun"))->isChecked());
    }
    p->exDaneSet->TylkoDoOdczytu = false;
    p->ZapisDozwolony = true;
    // During printing AkcjaDaneOsob is disabled. Closing asks first with No as default button 2;
    // with no scripted answer, close returns false.
    p->TrwaDrukowanie = true;
    p->UstawAkcje();
    EXPECT_FALSE(p->Akcja(QStringLiteral("AkcjaDaneOsob"))->isEnabled());
    // Closing while printing asks first, No by default.
    EXPECT_FALSE(p->close());
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Czy mimo wszystko zamknąć planszę ?")));
    EXPECT_EQ(Skrypt().pokazane.back().domyslny, 2);
    // Printing is switched off so the final close succeeds.
    p->TrwaDrukowanie = false;
    EXPECT_EQ(p->Akcja(QStringLiteral("AkcjaWyslijEmail"))->text(), QStringLiteral("Wyślij e-mail do producenta"));
    EXPECT_EQ(p->Akcja(QStringLiteral("AkcjaRozwinKalkul"))->property("kategoria").toString(), QStringLiteral("Rozwin"));
    EXPECT_EQ(p->Akcja(QStringLiteral("AkcjaZnajdzNext"))->shortcut(), QKeySequence(Qt::Key_F3));
    p->close();
}

// "&Drukuj planszę" asks which pages to print in a dialog titled for the
// printout, not after the board it was started from.
TEST_F(MatkaPlansz, ThePrintBoardDialogIsTitledForThePrintout)
{
    Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    auto* p = Kreuj(tpKadrowa, new PlanszaKadrMatkaPlansz);
    p->setWindowTitle(QStringLiteral("Kadry"));
    QString tytul;
    bool pokazany = false;
    // WDialogu handles the next TdlgDrukFormy. This handler records its title, saves a screenshot
    // and rejects it.
    WDialogu<TdlgDrukFormy>([&](TdlgDrukFormy* d) {
        pokazany = true;
        tytul = d->windowTitle();
        EXPECT_TRUE(d->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/WydrukPlanszy.png")));
        d->reject();
    });
    p->Akcja(QStringLiteral("AkcjaDrukPlanszy"))->trigger();
    EXPECT_TRUE(pokazany);
    EXPECT_EQ(tytul, QStringLiteral("Wydruk planszy"));
    p->close();
}

TEST_F(MatkaPlansz, APayrollBoardShowsTheRecalculatedNetBeforeThePost)
{
    const int idListy = Lista(TnazwyList::UtworzNazwe(2025, 3, QStringLiteral("Płace")), 2025 * 12 + 3);
    // R is cleared, then given the list name, the pay type and the scheme with 1.67. The same R is
    // written twice with a different person each time; id is Kowalski's payment.
    TrekordPlac R;
    R.Czysc();
    R.NazwaListy = TnazwyList::UtworzNazwe(2025, 3, QStringLiteral("Płace"));
    R.TypPlacy = tp_Pensja;
    R.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
    R.Godnosc.IDosoby = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    const qint64 id = DopiszWyplate(*FirmaTestu().Baza(), idListy, R);
    R.Godnosc.IDosoby = Osoba(QStringLiteral("Nowak"), QStringLiteral("Adam"));
    DopiszWyplate(*FirmaTestu().Baza(), idListy, R);
    auto* p = new PlanszaListyMatkaPlansz;
    // idListy is set before Kreuj, which opens the board on that list.
    p->idListy = idListy;
    Kreuj(tpPlacowa, p, QStringLiteral("Płace"));
    ASSERT_EQ(p->exDaneSet->LiczbaRekordow(), 2);
    // A payroll board hides the name correction and the archive move.
    EXPECT_FALSE(p->Akcja(QStringLiteral("AkcjaPoprawNazwisko"))->isVisible());
    EXPECT_FALSE(p->Akcja(QStringLiteral("AkcjaExportArchiwum"))->isVisible());
    p->exDaneSet->Pierwszy();
    // Typing the rate recalculates the bound DoWyplaty to 3738.19 before any post. Cancel on the
    // move question then keeps the edit, and the table still holds 0 for WarPlacyStaw.
    Wpisz(p->Stawka, QStringLiteral("5 000,00"));
    EXPECT_DOUBLE_EQ(p->exDaneSet->PoleONazwie(QStringLiteral("DoWyplaty"))->Liczba(), 3738.19);
    EXPECT_EQ(p->DoWyplaty->text(), QStringLiteral("3.738,19"));
    Skrypt().odpowiedzi = {mrAnuluj};
    p->WykonajAkcje(QStringLiteral("AkcjaBazaNext"));
    EXPECT_EQ(Skrypt().OstatniTekst(), kPytanie);
    EXPECT_TRUE(p->exDaneSet->JestEdycja());
    EXPECT_DOUBLE_EQ(Wartosc(TtekstSQL("SELECT COALESCE(WarPlacyStaw, 0) FROM TBL_WYPLATY WHERE IDWYPLATY = ") +
                             TtekstSQL::Wartosc(id))
                         .toDouble(),
                     0);
    // The board in each look, its list page and its card.
    QString blad;
    // Screenshots of both pages in styles 0 to 3. Style 0 is set again afterwards so later tests
    // start from it.
    for (int styl = 0; styl <= 3; ++styl) {
        ZmienStylVcl(styl, 0, blad);
        for (int strona : {0, 1}) {
            p->exStronice->setCurrentIndex(strona);
            EXPECT_TRUE(p->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/plansza_listy_styl%1_strona%2.png")
                                           .arg(styl)
                                           .arg(strona)));
        }
    }
    ZmienStylVcl(0, 0, blad);

    // Deleting from the filtered list: the numbering-gap notice until its box is ticked.
    p->exDaneSet->Anuluj();
    p->exDaneSet->FiltrujRekord = [](ZbiorDanych&) { return true; };
    p->exDaneSet->UstawFiltrowany(true);
    for (int raz = 0; raz < 2; ++raz) {
        QString powiadomienie;
        if (raz == 0)
            PrzyModalnym([&](QWidget* w) {
                powiadomienie = w->findChild<QLabel*>() ? w->windowTitle() : QString();
                w->findChild<QCheckBox*>(QStringLiteral("niePokazuj"))->setChecked(true);
                for (QPushButton* b : w->findChildren<QPushButton*>())
                    if (b->text().contains(QStringLiteral("OK")))
                        b->click();
            });
        Skrypt().Wyczysc();
        Skrypt().odpowiedzi = {mrTak};
        p->WykonajAkcje(QStringLiteral("AkcjaBazaUsun"));
        EXPECT_EQ(Skrypt().pokazane.front().tekst, QStringLiteral("CZY  USUNĄĆ  OSOBĘ  WRAZ  Z  DANYMI ?"));
        if (raz == 0) {
            EXPECT_EQ(powiadomienie, QStringLiteral("Płace"));
        }
    }
    // Both payments are deleted, and the board then closes without a question.
    EXPECT_EQ(Licz(QStringLiteral("TBL_WYPLATY")), 0);
    EXPECT_TRUE(p->close());
}
