// The board hooks the shell installs: a real HR board over a temporary firm
// filtered by an HR condition and by its marks, and adding a person through
// the name dialog.
#include "../database/FirmaTestowa.h"
#include "OkienkaTestowe.h"
#include "PlanszeTestowe.h"

#include "database/ModKadryPrv.h"
#include "database/ModulKadry.h"
#include "database/ModulListy.h"
#include "database/ModulPlace.h"
#include "dialogs/OknoOprogramie.h"
#include "dialogs/WiazaniaPol.h"
#include "domain/Swiadczenia.h"
#include "domain/Uzytkownik.h"
#include "framework/ui/MojeGrid.h"
#include "framework/ui/Obrazki.h"
#include "framework/ui/OkienkaEdycji.h"
#include "framework/ui/WygladFormy.h"
#include "shell/DefNazwisko.h"
#include "shell/DialogFiltrPK.h"
#include "shell/HakiPlanszy.h"
#include "shell/HakiPowloki.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// An HR board over a full TModulKadry. PodlaczDane fills the ex* members with the module's Kadry
// dataset and a minimal set of widgets. OtworzDane then opens that dataset, so the filter tests
// see the rows the fixture wrote.
class PlanszaKadr : public T_matkaPlansz {
public:
    // Null until PodlaczDane runs. OtworzDane and the tests dereference it without a check.
    TModulKadry* M = nullptr;

    void PodlaczDane() override
    {
        // Built over the test firm's database, the installation's technical database and the
        // firm's user, in the same way PlanszaListy builds K.
        M = new TModulKadry(this, TModKadryPrv::tkCREATE_FULL, BazaFirmy(), Firma().Instalacja().BazaTechniczna().Baza(), Firma().Uzytkownik());
        // exDaneSet and the grid both use the same Kadry dataset, which is the one Widoczne walks
        // to read what the board shows.
        exModulik = std::make_unique<TmodulPlanszyKadry>(*M, M->OpisyPol);
        exDaneSet = M->Kadry;
        auto* srodek = new QWidget(this);
        auto* uklad = new QVBoxLayout(srodek);
        exPanTytuly = new QLabel(QStringLiteral("Plansza"), srodek);
        exCboSzukaj = new QComboBox(srodek);
        exCboSzukaj->setEditable(true);
        exStronice = new QTabWidget(srodek);
        // Made without a parent. addTab reparents the grid to the tab widget.
        exSiatka = new TmojeGrid;
        exStronice->addTab(exSiatka, QStringLiteral("Lista"));
        exButtPrior = new QToolButton(srodek);
        exButtNext = new QToolButton(srodek);
        exPopPDF = new QMenu(this);
        uklad->addWidget(exPanTytuly);
        uklad->addWidget(exCboSzukaj);
        uklad->addWidget(exStronice);
        setCentralWidget(srodek);
        // The grid's source is set before its columns, which are named by field.
        exSiatka->UstawZrodlo(M->Kadry);
        std::vector<TkolumnaSiatki> kolumny;
        // Miasto is a grid column and is also the field the filter tests write through Miasto()
        // and filter on.
        for (const char* p : {"NAZWISKO", "IMIE", "Miasto"}) {
            TkolumnaSiatki k;
            k.pole = QString::fromLatin1(p);
            kolumny.push_back(k);
        }
        exSiatka->UstawKolumny(kolumny);
        Wiazania = new TwiazaniaPol(M->Kadry, this);
    }
    void OtworzDane() override
    {
        // The list board opens the same HR data with OtworzKadry(false). This board passes true.
        M->ParametryOtwarciaKadr(1);
        M->OtworzKadry(true);
    }
};

// A payroll-list board that also owns an HR module, as the list boards do
// for filtering by HR data.
class PlanszaListy : public T_matkaPlansz {
public:
    // The payroll list to open. The test sets it before Kreuj, and OtworzDane passes it to
    // OtworzListePlac.
    int idListy = 0;
    TModulPlace* M = nullptr;
    // Opened only so the filter has HR data for the payments' persons. The test checks that
    // Filtr.ModKad() returns this pointer.
    TModulKadry* K = nullptr;

    void PodlaczDane() override
    {
        K = new TModulKadry(this, TModKadryPrv::tkCREATE_FULL, BazaFirmy(), Firma().Instalacja().BazaTechniczna().Baza(), Firma().Uzytkownik());
        M = new TModulPlace(this, TModPlacePrv::cel_Lista, BazaFirmy(), &Firma().Parametry(), &Firma().Wartosci(), &Firma().Skladniki());
        exModulik = std::make_unique<TmodulPlanszyPlace>(*M, M->OpisyPol);
        // The board's rows are payments, so the test reads IDOSOBY from each row rather than a
        // surname.
        exDaneSet = M->Place;
        auto* srodek = new QWidget(this);
        auto* uklad = new QVBoxLayout(srodek);
        exPanTytuly = new QLabel(QStringLiteral("Lista"), srodek);
        exCboSzukaj = new QComboBox(srodek);
        exStronice = new QTabWidget(srodek);
        exSiatka = new TmojeGrid;
        exStronice->addTab(exSiatka, QStringLiteral("Lista"));
        exButtPrior = new QToolButton(srodek);
        exButtNext = new QToolButton(srodek);
        exPopPDF = new QMenu(this);
        // Only the tab widget goes into the layout. The title label and the search combo exist but
        // are not placed.
        uklad->addWidget(exStronice);
        setCentralWidget(srodek);
        exSiatka->UstawZrodlo(M->Place);
        Wiazania = new TwiazaniaPol(M->Place, this);
    }
    void OtworzDane() override
    {
        // HR data is opened first, then the payments of list idListy.
        K->ParametryOtwarciaKadr(1);
        K->OtworzKadry(false);
        M->OtworzListePlac(idListy, true);
    }
};

// A FirmaTestowa firm with the shell hooks installed and an administrator user. Each test builds
// its board through Kreuj or by hand and answers its dialogs through Skrypt, PrzyModalnym,
// PrzyOknie or WDialogu.
class HakiPlanszy : public FirmaTestowa {
protected:
    // Copied when the fixture object is constructed, before SetUp installs the shell's hooks, so
    // TearDown restores what was there before this test.
    THakiCentrali haki = HakiCentrali();
    TakcjeOprogramie akcje = AkcjeOprogramie();
    // The board made by Kreuj. A test that closes and deletes it itself sets this to null so
    // TearDown does not delete it a second time.
    PlanszaKadr* p = nullptr;

    void SetUp() override
    {
        FirmaTestowa::SetUp();
        Tuzytkownik admin;
        admin.Admin = true;
        FirmaTestu().UstawUzytkownika(admin);
        ZainstalujHakiPowloki(SciezkiTestu());
    }
    void TearDown() override
    {
        if (p) {
            // A No answer is queued for any question that closing the board asks, before the board
            // is closed and deleted.
            Skrypt().odpowiedzi = {mrNie};
            p->close();
            delete p;
        }
        // Hooks set by the shell are cleared, and the hook table and actions are restored from the
        // copies, before the firm is torn down.
        HakFiltraPlanszy = nullptr;
        HakEdycjiNazwiska = nullptr;
        HakiCentrali() = haki;
        AkcjeOprogramie() = akcje;
        FirmaTestowa::TearDown();
    }
    static TmetkaMatki Metka(TtypPlanszy typ, const QString& nazwa) { return plansze_testowe::Metka(typ, nazwa); }
    // Builds an HR board labelled "Kadry", starts it at the origin and processes pending events.
    // If Kreuj fails, the ASSERT returns early with p already set, so TearDown still deletes the
    // board.
    void Kreuj()
    {
        p = new PlanszaKadr;
        ASSERT_TRUE(p->Kreuj(Metka(tpKadrowa, QStringLiteral("Kadry"))));
        p->START(QPoint(0, 0));
        QApplication::processEvents();
    }
    // Writes the city straight into TBL_KADRY by SQL, outside the module. It has to run before
    // Kreuj, because the board's dataset is read when it opens.
    static void Miasto(int id, const char* miasto)
    {
        FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET Miasto = ") + TtekstSQL::Wartosc(QString::fromLatin1(miasto))
                                 + TtekstSQL(" WHERE IDOSOBY = ") + TtekstSQL::Wartosc(id));
    }
    // The surnames the board shows, in its order.
    QStringList Widoczne() const
    {
        // Walks exDaneSet from the first record to Eof, which leaves the dataset's cursor at the
        // end.
        QStringList n;
        ZbiorDanych* ds = p->exDaneSet;
        for (ds->Pierwszy(); !ds->Eof(); ds->Nastepny())
            n << ds->PoleONazwie(QStringLiteral("NAZWISKO"))->Tekst();
        return n;
    }
};

} // namespace

TEST_F(HakiPlanszy, TheBoardFiltersByAnHRConditionInvertsAndShowsAllWhenOff)
{
    // Three persons: Kowalski and Zielińska live in Radom, Nowak in Opole.
    const int kowalski = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    const int nowak = Osoba(QStringLiteral("Nowak"), QStringLiteral("Adam"));
    const int zielinska = Osoba(QStringLiteral("Zielińska"), QStringLiteral("Ewa"));
    Miasto(kowalski, "Radom");
    Miasto(nowak, "Opole");
    Miasto(zielinska, "Radom");
    Kreuj();
    auto* f = dynamic_cast<TfiltrPlanszy*>(p->FiltrPK.get());
    ASSERT_NE(f, nullptr);
    // An HR board's filter is on subject 10 and is tied to HR data, not to payroll.
    EXPECT_EQ(f->Filtr.NrTematuFiltra(), 10);
    EXPECT_TRUE(f->Filtr.PrzypisaneKadry());
    EXPECT_FALSE(f->Filtr.PrzypisanePlace());

    // Switching on with no conditions leaves the board unfiltered, without a message.
    p->WykonajAkcje(QStringLiteral("AkcjaFiltrFiltruj"));
    // With no conditions the filter stays off and all three persons show.
    EXPECT_FALSE(p->FiltrPK->Wlaczony());
    EXPECT_EQ(Widoczne().size(), 3);

    // The value is lower-case "radom" against stored "Radom". Kowalski and Zielińska pass, which
    // shows the comparison does not depend on case.
    f->Filtr.DopiszWarunek(false, rwar_Kadry, QStringLiteral("Miasto"), QStringLiteral("Miasto"), fo_Rowne,
                           QStringLiteral("radom"), QString());
    p->WykonajAkcje(QStringLiteral("AkcjaFiltrFiltruj"));
    EXPECT_TRUE(p->FiltrPK->Wlaczony());
    EXPECT_TRUE(p->Akcja(QStringLiteral("AkcjaFiltrFiltruj"))->isChecked());
    EXPECT_EQ(Widoczne(), QStringList({QStringLiteral("Kowalski"), QStringLiteral("Zielińska")}));

    // Inverting leaves only the person outside Radom, Nowak.
    p->WykonajAkcje(QStringLiteral("AkcjaFiltrInvers"));
    EXPECT_TRUE(p->FiltrPK->Odwrocony());
    EXPECT_TRUE(p->Akcja(QStringLiteral("AkcjaFiltrInvers"))->isChecked());
    EXPECT_EQ(Widoczne(), QStringList({QStringLiteral("Nowak")}));

    // After AkcjaFiltrUsun the filter is off, yet the action itself is reported as checked.
    p->WykonajAkcje(QStringLiteral("AkcjaFiltrUsun"));
    EXPECT_FALSE(p->FiltrPK->Wlaczony());
    EXPECT_TRUE(p->Akcja(QStringLiteral("AkcjaFiltrUsun"))->isChecked());
    EXPECT_EQ(Widoczne().size(), 3);
    EXPECT_EQ(f->Filtr.LiczbaWarunkow(), 1); // conditions outlive switching off
    // Nothing in the whole sequence was reported as an error.
    EXPECT_TRUE(Skrypt().bledy.empty());
}

TEST_F(HakiPlanszy, TheBoardFiltersByItsMarks)
{
    Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    const int nowak = Osoba(QStringLiteral("Nowak"), QStringLiteral("Adam"));
    Osoba(QStringLiteral("Zielińska"), QStringLiteral("Ewa"));
    Kreuj();
    // Moves Kadry to Nowak's record and marks it as the current one.
    ASSERT_TRUE(p->M->Kadry->Lokalizuj(QStringLiteral("IDOSOBY"), nowak));
    p->M->ZaznaczBiezaca(true, true);

    // AkcjaPDFaktywuj turns the marks into one filter condition, titled "Pole Kadr dla FILTRA",
    // and switches the filter on.
    p->WykonajAkcje(QStringLiteral("AkcjaPDFaktywuj"));
    EXPECT_TRUE(p->FiltrPK->Wlaczony());
    EXPECT_EQ(Widoczne(), QStringList({QStringLiteral("Nowak")}));
    auto* f = dynamic_cast<TfiltrPlanszy*>(p->FiltrPK.get());
    ASSERT_EQ(f->Filtr.LiczbaWarunkow(), 1);
    EXPECT_EQ(f->Filtr.WarunkiFiltra()[0].TytPola, QStringLiteral("Pole Kadr dla FILTRA"));

    // Inverted: all the unmarked ones.
    p->WykonajAkcje(QStringLiteral("AkcjaFiltrInvers"));
    // Inverting shows the unmarked persons, in the board's order.
    EXPECT_EQ(Widoczne(), QStringList({QStringLiteral("Kowalski"), QStringLiteral("Zielińska")}));
    p->WykonajAkcje(QStringLiteral("AkcjaFiltrUsun"));
    EXPECT_EQ(Widoczne().size(), 3);
}

TEST_F(HakiPlanszy, AListBoardFiltersItsPaymentsByTheHRDataOfTheirPersons)
{
    const int kowalski = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    const int nowak = Osoba(QStringLiteral("Nowak"), QStringLiteral("Adam"));
    Miasto(kowalski, "Radom");
    Miasto(nowak, "Opole");
    // A payroll list holding two payments, one for each person.
    const int lista = Lista(QStringLiteral("Styczeń"), 202601);
    Wyplata(lista, kowalski, 5000);
    Wyplata(lista, nowak, 6000);
    auto* l = new PlanszaListy;
    l->idListy = lista;
    ASSERT_TRUE(l->Kreuj(Metka(tpPlacowa, QStringLiteral("Lista"))));
    l->START(QPoint(0, 0));
    QApplication::processEvents();
    auto* f = dynamic_cast<TfiltrPlanszy*>(l->FiltrPK.get());
    ASSERT_NE(f, nullptr);
    // A list board's filter is on subject 30 and uses the board's own payroll module and HR
    // module.
    EXPECT_EQ(f->Filtr.NrTematuFiltra(), 30);
    EXPECT_EQ(f->Filtr.ModPla(), l->M);
    EXPECT_EQ(f->Filtr.ModKad(), l->K);

    // Upper-case "RADOM" matches Kowalski's record. Only his payment passes, though the condition
    // is on HR data and the rows are payments.
    f->Filtr.DopiszWarunek(false, rwar_Kadry, QStringLiteral("Miasto"), QStringLiteral("Miasto"), fo_Rowne,
                           QStringLiteral("RADOM"), QString());
    l->WykonajAkcje(QStringLiteral("AkcjaFiltrFiltruj"));
    QList<qlonglong> osoby;
    ZbiorDanych* ds = l->exDaneSet;
    for (ds->Pierwszy(); !ds->Eof(); ds->Nastepny())
        osoby << ds->PoleONazwie(QStringLiteral("IDOSOBY"))->Calkowita();
    EXPECT_EQ(osoby, QList<qlonglong>({kowalski}));
    l->WykonajAkcje(QStringLiteral("AkcjaFiltrUsun"));
    // With the filter removed, both payments are back.
    EXPECT_EQ(ds->LiczbaRekordow(), 2);
    // This board is not stored in p, so the test answers the closing question and deletes it
    // itself.
    Skrypt().odpowiedzi = {mrNie};
    l->close();
    delete l;
}

TEST_F(HakiPlanszy, AddingAPersonGoesThroughTheNameDialog)
{
    Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    Kreuj();
    QString tytul;
    // The handler is registered before the action that opens the modal name dialog, and it answers
    // that dialog.
    PrzyModalnym([&](QWidget* w) {
        auto* d = dynamic_cast<TDefNazwisko*>(w);
        ASSERT_NE(d, nullptr);
        tytul = d->windowTitle();
        // The input "  wiśniewska", "anna" is stored as 'Wiśniewska', 'Anna'. Leading spaces are
        // dropped and the first letter is upper-cased.
        d->EdyNazw->setText(QStringLiteral("  wiśniewska"));
        d->EdyImie->setText(QStringLiteral("anna"));
        d->EdyCecha->setText(QStringLiteral("2"));
        d->BtnOk->click();
    });
    p->WykonajAkcje(QStringLiteral("AkcjaBazaDodaj"));
    EXPECT_EQ(tytul, FormatujTytul(QStringLiteral("Wpisz nazwisko i imię"))); // the program's caption form under any look
    // Two rows: the existing Kowalski and the new person.
    EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY")), 2);
    EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY"),
                   TtekstSQL("NAZWISKO = 'Wiśniewska' AND IMIE = 'Anna' AND CECHA = '2'")), 1);
    EXPECT_TRUE(Widoczne().contains(QStringLiteral("Wiśniewska")));

    // Cancel adds nobody.
    PrzyModalnym([](QWidget* w) { dynamic_cast<QDialog*>(w)->reject(); });
    p->WykonajAkcje(QStringLiteral("AkcjaBazaDodaj"));
    EXPECT_EQ(Licz(QStringLiteral("TBL_KADRY")), 2);
}

namespace {

// Saves a grab of the widget under the build folder's obrazy subfolder, creating the folder when
// it is missing.
void Zrzut(QWidget* w, const char* nazwa)
{
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + QString::fromLatin1(nazwa));
}

// The condition dialog answered: the field row of that text, the comparison,
// the value and the remark; with zrzut grabbed first.
void WarunekFPK(const QString& pole, TfiltrOper op, const QString& wartosc, const QString& uwagi = {},
                const char* zrzut = nullptr)
{
    // Answers the next TKLZFiltrwar window. The field row is chosen by its exact text. findText
    // gives -1 for text it does not find, which leaves no row selected. The comparison is set by
    // index, so the TfiltrOper value has to match the combo's order.
    PrzyOknie(QStringLiteral("TKLZFiltrwar"), [=](QWidget* w) {
        auto* cbo = w->findChild<QComboBox*>(QStringLiteral("CboPole"));
        cbo->setCurrentIndex(cbo->findText(pole));
        w->findChild<QComboBox*>(QStringLiteral("CboOperacja"))->setCurrentIndex(op);
        // insert adds at the cursor, so any text already in the value box is kept.
        w->findChild<QLineEdit*>(QStringLiteral("EdWartosc"))->insert(wartosc);
        w->findChild<QLineEdit*>(QStringLiteral("EdUwagi"))->setText(uwagi);
        if (zrzut)
            Zrzut(w, zrzut);
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("BtnOK")), Qt::LeftButton);
    });
}

// Reads every column of grid row w. A missing cell reads as an empty string, so a cleared row
// comes out as six empty strings.
QStringList WierszSiatki(TKLZFiltrDial* d, int w)
{
    QStringList k;
    for (int i = 0; i < d->Siatka()->columnCount(); ++i)
        k << (d->Siatka()->item(w, i) ? d->Siatka()->item(w, i)->text() : QString());
    return k;
}

} // namespace

TEST_F(HakiPlanszy, AltFOpensTheConditionsDialogAndItsButtonSwitchesTheFilter)
{
    const int kowalski = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    const int nowak = Osoba(QStringLiteral("Nowak"), QStringLiteral("Adam"));
    const int zielinska = Osoba(QStringLiteral("Zielińska"), QStringLiteral("Ewa"));
    Miasto(kowalski, "Radom");
    Miasto(nowak, "Opole");
    Miasto(zielinska, "Radom");
    Kreuj();
    auto* f = dynamic_cast<TfiltrPlanszy*>(p->FiltrPK.get());
    ASSERT_NE(f, nullptr);
    // The field's title, which is the text the field combo shows for Miasto.
    const QString miasto = p->M->OpisyPol.OpisDlaNazwy(QStringLiteral("Miasto")).opTytul;
    // The board is made the active window so that the Alt+F key click reaches it.
    QApplication::setActiveWindow(p);

    // "Anuluj" at once leaves the filter as it was.
    QString tytul;
    QImage ikona;
    bool kadry = false, place = true;
    // The handler answers the next TKLZFiltrDial. It records what the dialog shows and then
    // cancels.
    WDialogu<TKLZFiltrDial>([&](TKLZFiltrDial* d) {
        tytul = d->windowTitle();
        ikona = d->windowIcon().pixmap(16).toImage();
        // On an HR board the HR button is enabled and the pay-component button is not.
        kadry = d->findChild<QToolButton*>(QStringLiteral("BtnKadry"))->isEnabled();
        place = d->findChild<QToolButton*>(QStringLiteral("BtnSkladniki"))->isEnabled();
        d->findChild<QPushButton*>(QStringLiteral("BtnAnuluj"))->click();
    });
    QTest::keyClick(p, Qt::Key_F, Qt::AltModifier);
    // If the dialog never opened, tytul stays empty and this assertion stops the test.
    ASSERT_EQ(tytul, FormatujTytul(QStringLiteral("Kadry - filtrowanie ( selekcja ) osób")));
    // The window's icon: picture 39 of the application's 16-pixel list.
    EXPECT_FALSE(ikona.isNull());
    EXPECT_EQ(ikona, Obrazki::IkoApli16().Obrazek(39, QSize(16, 16)).toImage());
    EXPECT_TRUE(kadry);
    EXPECT_FALSE(place);
    EXPECT_EQ(f->Filtr.LiczbaWarunkow(), 0);
    EXPECT_FALSE(f->Wlaczony());

    // One condition: "Anuluj" and the close box are gone; "Załącz filtr" filters the board.
    bool anuluj = true, otwarte = false;
    QStringList wiersz;
    // WarunekFPK is registered first, so clicking BtnKadry opens the condition window and that
    // window is answered. Once one condition exists, Anuluj is disabled and close() leaves the
    // dialog visible. Only BtnZalacz ends it.
    WDialogu<TKLZFiltrDial>([&](TKLZFiltrDial* d) {
        WarunekFPK(miasto, fo_Rowne, QStringLiteral("radom"), QStringLiteral("  miasto wojewódzkie  "),
                   "FiltrPK_warunek.png");
        d->findChild<QToolButton*>(QStringLiteral("BtnKadry"))->click();
        anuluj = d->findChild<QPushButton*>(QStringLiteral("BtnAnuluj"))->isEnabled();
        d->close();
        otwarte = d->isVisible();
        wiersz = WierszSiatki(d, 0);
        Zrzut(d, "FiltrPK.png");
        d->findChild<QPushButton*>(QStringLiteral("BtnZalacz"))->click();
    });
    // The dialog took activation, so the board is activated again before the next key click.
    QApplication::setActiveWindow(p);
    QTest::keyClick(p, Qt::Key_F, Qt::AltModifier);
    EXPECT_FALSE(anuluj);
    EXPECT_TRUE(otwarte);
    // The first row has an empty connective and HR type "K". The value "radom" is shown as
    // "RADOM", and the remark is shown trimmed of its spaces.
    EXPECT_EQ(wiersz, (QStringList{"", "K", miasto, " jest równe ", "RADOM", "miasto wojewódzkie"}));
    EXPECT_TRUE(f->Wlaczony());
    EXPECT_EQ(Widoczne(), QStringList({QStringLiteral("Kowalski"), QStringLiteral("Zielińska")}));

    // "Wyłącz filtr" keeps the conditions with filtering off.
    WDialogu<TKLZFiltrDial>([](TKLZFiltrDial* d) { d->findChild<QPushButton*>(QStringLiteral("BtnWylacz"))->click(); });
    p->WykonajAkcje(QStringLiteral("AkcjaFiltrWarunki"));
    EXPECT_FALSE(f->Wlaczony());
    EXPECT_EQ(f->Filtr.LiczbaWarunkow(), 1);
    EXPECT_EQ(Widoczne().size(), 3);
    EXPECT_TRUE(Skrypt().bledy.empty());
}

TEST_F(HakiPlanszy, TheConditionsGridInsertsAtItsRowAndRefusesACardHeader)
{
    Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    Kreuj();
    auto* f = dynamic_cast<TfiltrPlanszy*>(p->FiltrPK.get());
    // Three conditions A, B and C on NAZWISKO, each with a remark equal to its value.
    for (const char* w : {"A", "B", "C"})
        f->Filtr.DopiszWarunek(false, rwar_Kadry, QStringLiteral("NAZWISKO"), QString(), fo_Rowne,
                               QString::fromLatin1(w), QString::fromLatin1(w));
    const QString nazwisko = p->M->OpisyPol.OpisDlaNazwy(QStringLiteral("NAZWISKO")).opTytul;
    QStringList trzeci, czwartyPoUsunieciu, naglowek;
    int poNaglowku = -1;
    WDialogu<TKLZFiltrDial>([&](TKLZFiltrDial* d) {
        // The grid's third row: the new condition becomes the third.
        d->Siatka()->setCurrentCell(2, 0);
        WarunekFPK(nazwisko, fo_Wieksze, QStringLiteral("N"), QStringLiteral("nowy"));
        d->NowyWarunek(rwar_Kadry);
        trzeci = WierszSiatki(d, 2);
        // Back to A, B, C; removing the second of three empties the grid's
        // fourth row (its third condition row), the remark included.
        d->Siatka()->setCurrentCell(2, 0);
        // Removing row 2 drops the new condition again. Removing row 1 then drops B, which leaves
        // A and C and empties grid row 2.
        d->UsunWarunekWiersza();
        d->Siatka()->setCurrentCell(1, 0);
        d->UsunWarunekWiersza();
        czwartyPoUsunieciu = WierszSiatki(d, 2);
        // A card header is not a field: the dialog stays open with the message.
        PrzyOknie(QStringLiteral("TKLZFiltrwar"), [&](QWidget* w) {
            auto* cbo = w->findChild<QComboBox*>(QStringLiteral("CboPole"));
            cbo->setCurrentIndex(0);
            naglowek << cbo->currentText();
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("BtnOK")), Qt::LeftButton);
            naglowek << Skrypt().OstatniTekst();
            poNaglowku = w->isVisible() ? 1 : 0;
            w->findChild<QPushButton*>(QStringLiteral("BtnAnuluj"))->click();
        });
        d->NowyWarunek(rwar_Kadry);
        d->findChild<QPushButton*>(QStringLiteral("BtnWylacz"))->click();
    });
    p->WykonajAkcje(QStringLiteral("AkcjaFiltrWarunki"));
    EXPECT_EQ(trzeci, (QStringList{"ORAZ", "K", nazwisko, " większe od ", "N", "nowy"}));
    // A and C are left, so the second condition's value is "C".
    ASSERT_EQ(f->Filtr.LiczbaWarunkow(), 2);
    EXPECT_EQ(f->Filtr.WarunkiFiltra()[1].Wartosc, "C");
    EXPECT_EQ(czwartyPoUsunieciu, QStringList(6, QString()));
    ASSERT_EQ(naglowek.size(), 2);
    EXPECT_TRUE(naglowek[0].startsWith(QLatin1Char('>')));
    EXPECT_EQ(naglowek[1], "Wybrano tytuł grupy pól - należy wybrać pole danych");
    EXPECT_EQ(poNaglowku, 1);
    EXPECT_EQ(f->Filtr.LiczbaWarunkow(), 2);
}

TEST_F(HakiPlanszy, AListBoardsComponentAndBenefitConditions)
{
    const int kowalski = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    const int lista = Lista(QStringLiteral("Styczeń"), 202601);
    Wyplata(lista, kowalski, 5000);
    auto* l = new PlanszaListy;
    l->idListy = lista;
    ASSERT_TRUE(l->Kreuj(Metka(tpPlacowa, QStringLiteral("Lista"))));
    l->START(QPoint(0, 0));
    auto* f = dynamic_cast<TfiltrPlanszy*>(l->FiltrPK.get());
    int operacjeSkladnika = 0;
    QString pierwszeSwiadczenie;
    QStringList wiersz;
    WDialogu<TKLZFiltrDial>([&](TKLZFiltrDial* d) {
        // Both PrzyOknie handlers are registered before the NowyWarunek call they answer. The
        // first counts the comparisons offered for a component condition and cancels. The second
        // builds a benefit condition.
        PrzyOknie(QStringLiteral("TKLZFiltrwar"), [&](QWidget* w) {
            operacjeSkladnika = w->findChild<QComboBox*>(QStringLiteral("CboOperacja"))->count();
            w->findChild<QPushButton*>(QStringLiteral("BtnAnuluj"))->click();
        });
        d->NowyWarunek(rwar_Skladn);
        PrzyOknie(QStringLiteral("TKLZFiltrwar"), [&](QWidget* w) {
            auto* cbo = w->findChild<QComboBox*>(QStringLiteral("CboPole"));
            pierwszeSwiadczenie = cbo->itemText(0);
            // Benefit rows read as the code padded to seven characters followed by the name. The
            // row starting with "313" is picked, and its condition is set to greater than 3.
            cbo->setCurrentIndex(cbo->findText(QStringLiteral("313"), Qt::MatchStartsWith));
            w->findChild<QComboBox*>(QStringLiteral("CboOperacja"))->setCurrentIndex(fo_Wieksze);
            w->findChild<QLineEdit*>(QStringLiteral("EdWartosc"))->insert(QStringLiteral("3"));
            Zrzut(w, "FiltrPK_swiadczenie.png");
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("BtnOK")), Qt::LeftButton);
        });
        d->NowyWarunek(rwar_Absenc);
        // Row 0 holds the benefit condition. Its connective is empty and its type is "A".
        wiersz = WierszSiatki(d, 0);
        d->findChild<QPushButton*>(QStringLiteral("BtnWylacz"))->click();
    });
    l->WykonajAkcje(QStringLiteral("AkcjaFiltrWarunki"));
    EXPECT_EQ(operacjeSkladnika, 4);
    // Both are given a starting value and then looked up by code. The lookups must succeed before
    // their names are compared.
    TabsencSwiadcz r212 = as_InneSwiadczenia, r313 = as_InneSwiadczenia;
    ASSERT_TRUE(RodzajAbsencSwiadcz(212, r212));
    ASSERT_TRUE(RodzajAbsencSwiadcz(313, r313));
    EXPECT_EQ(pierwszeSwiadczenie, "212    " + NazwaAbsencSwiadcz(r212));
    ASSERT_EQ(f->Filtr.LiczbaWarunkow(), 1);
    EXPECT_EQ(f->Filtr.WarunkiFiltra()[0].NazPola, "313");
    EXPECT_EQ(wiersz.mid(0, 2), (QStringList{"", "A"}));
    // The grid cell is compared with the trimmed name, and only as a prefix.
    EXPECT_TRUE(wiersz[2].startsWith("313    " + NazwaAbsencSwiadcz(r313).trimmed())) << wiersz[2].toStdString();
    EXPECT_EQ(wiersz[3], " większe od ");
    Skrypt().odpowiedzi = {mrNie};
    l->close();
    delete l;
}

// Saved filters live in the technical database: one firm's HR board offers
// what another firm's HR board saved.
TEST_F(HakiPlanszy, AFilterSavedOnOneFirmsBoardIsOfferedOnAnothers)
{
    Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    Kreuj();
    auto* f = dynamic_cast<TfiltrPlanszy*>(p->FiltrPK.get());
    // A "starts with KOW" condition with a remark, so the test can check that the remark is saved
    // and read back.
    f->Filtr.DopiszWarunek(false, rwar_Kadry, QStringLiteral("NAZWISKO"), QString(), fo_ZaczynaSie,
                           QStringLiteral("KOW"), QStringLiteral("uwaga"));
    WDialogu<TKLZFiltrDial>([](TKLZFiltrDial* d) {
        // Answers the name prompt that PiszFiltr opens. Return accepts "Na K", and the filter is
        // saved under that name.
        PrzyOknie(QStringLiteral("Edycja1param"), [](QWidget* e) {
            auto* ed = e->findChild<QLineEdit*>(QStringLiteral("edycja"));
            ed->insert(QStringLiteral("Na K"));
            QTest::keyClick(ed, Qt::Key_Return);
        });
        d->PiszFiltr();
        d->findChild<QPushButton*>(QStringLiteral("BtnWylacz"))->click();
    });
    p->WykonajAkcje(QStringLiteral("AkcjaFiltrWarunki"));
    EXPECT_EQ(f->Filtr.NazwaFiltra(), "Na K");
    // The first firm's board is closed and deleted by hand. p is set to null so that TearDown
    // skips it.
    Skrypt().odpowiedzi = {mrNie};
    p->close();
    delete p;
    p = nullptr;

    // A second firm copied from the template. Its board is built over the same technical database.
    KopiujWzorDoFirmy(SciezkiTestu(), QStringLiteral("Druga"));
    FirmaTestu().Otworz(QStringLiteral("Druga"));
    Osoba(QStringLiteral("Kowalska"), QStringLiteral("Ewa"));
    Osoba(QStringLiteral("Nowak"), QStringLiteral("Adam"));
    Kreuj();
    f = dynamic_cast<TfiltrPlanszy*>(p->FiltrPK.get());
    QString etykieta;
    WDialogu<TKLZFiltrDial>([&](TKLZFiltrDial* d) {
        // Reads the saved filters, and OkGotowe loads the selected one into the board's filter.
        // Switching it on leaves only Kowalska, because Nowak does not start with KOW.
        d->CzytajGotowe(1);
        etykieta = d->findChild<QLabel*>(QStringLiteral("EtykietaGotowych"))->text();
        Zrzut(d, "FiltrPK_gotowe.png");
        d->OkGotowe();
        d->findChild<QPushButton*>(QStringLiteral("BtnZalacz"))->click();
    });
    p->WykonajAkcje(QStringLiteral("AkcjaFiltrWarunki"));
    EXPECT_EQ(etykieta, "Wybierz jeden z gotowych filtrów");
    EXPECT_EQ(f->Filtr.NazwaFiltra(), "Na K");
    ASSERT_EQ(f->Filtr.LiczbaWarunkow(), 1);
    EXPECT_EQ(f->Filtr.WarunkiFiltra()[0].OpisUser, "uwaga");
    EXPECT_EQ(Widoczne(), QStringList{QStringLiteral("Kowalska")});

    // A stored filter that no longer reads is refused whole; the board's filter stays as it was.
    BazaTechnTestu()->Wykonaj(TtekstSQL("UPDATE TBL_FILTRY SET WARUNKI1 = REPLACE(WARUNKI1, 'NAZWISKO', 'NIEMA')"));
    Skrypt().Wyczysc();
    int poOdmowie = -1;
    WDialogu<TKLZFiltrDial>([&](TKLZFiltrDial* d) {
        // The conditions are cleared first, so the count of 0 after the refused load shows that no
        // part of the stored filter was taken in. The message names the unknown field.
        d->WyczyscWszystko();
        d->CzytajGotowe(1);
        d->findChild<QPushButton*>(QStringLiteral("BtnOkGotowe"))->click();
        poOdmowie = f->Filtr.LiczbaWarunkow();
        d->findChild<QPushButton*>(QStringLiteral("BtnWylacz"))->click();
    });
    p->WykonajAkcje(QStringLiteral("AkcjaFiltrWarunki"));
    EXPECT_EQ(poOdmowie, 0);
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("NIEMA"))) << Skrypt().OstatniTekst().toStdString();
}
