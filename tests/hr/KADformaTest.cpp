// The HR board over a real firm file, opened through the main window's action
// as the program's installer leaves it, driven headless.
#include "../database/FirmaTestowa.h"
#include "CzystySchowekRekordow.h"
#include "Modalne.h"
#include "PolskieLitery.h"
#include "TabeleStron.h"

#include "database/ModulKadry.h"
#include "database/ModulSpisy.h"
#include "database/dostep/Pole.h"
#include "dialogs/Kontekst.h"
#include "domain/Uzytkownik.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/Daty.h"
#include "framework/core/SchowekRekordow.h"
#include "framework/ui/MojeGrid.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/ZadaniePomocy.h"
#include "hr/AkcjeKadr.h"
#include "hr/InstalatorKadr.h"
#include "hr/KADforma.h"
#include "domain/ListyKodow.h"
#include "hr/RejestrCzasu.h"
#include "shell/Centrala.h"
#include "shell/DialogFiltrPK.h"
#include "shell/HakiPlanszy.h"
#include "shell/ListyKontekstu.h"
#include "shell/SerwisReanimacji.h"
#include "shell/SpisyBankow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <sqlite3.h>
#include <QToolButton>

namespace {

const QString kPesel = QStringLiteral("44051401359"); // a man born 14 May 1944

// Works over a test firm with an admin user and HR installed. It swaps the browser and two HR
// actions for recorders, and TearDown restores every hook the fixture or a test changes.
class KADforma : public FirmaTestowa {
protected:
    // These copies are taken when the fixture is constructed, before SetUp or a test replaces the
    // hooks, and TearDown writes them back.
    THakiCentrali zapisHakow = HakiCentrali();
    decltype(HakFiltraPlanszy) zapisFiltra = HakFiltraPlanszy;
    decltype(HakEdycjiNazwiska) zapisNazwiska = HakEdycjiNazwiska;
    std::map<QString, std::function<void(TKADforma&)>> zapisAkcji = HakiAkcjiKadr();
    std::vector<QUrl> otwarte; // what the browser was asked to open
    QStringList wykonane;      // the HR actions that ran
    TczystySchowekRekordow czystySchowek;

    void SetUp() override
    {
        FirmaTestowa::SetUp();
        Tuzytkownik admin;
        admin.Admin = true;
        FirmaTestu().UstawUzytkownika(admin);
        ZainstalujKadr();
        ListyKontekstu().Czysc();
        // The browser hook records each address and reports success, so no real browser is
        // started.
        HakPrzegladarki = [this](const QUrl& u) {
            otwarte.push_back(u);
            return true;
        };
        // These two actions only append their names to wykonane. The pick-list test reads it to
        // tell which editor a list line ran.
        for (const char* n : {"AkcjaKadryWydzialy", "AkcjaKadryRozwijalne"})
            HakiAkcjiKadr()[QString::fromLatin1(n)] = [this, n](TKADforma&) { wykonane << QString::fromLatin1(n); };
    }
    void TearDown() override
    {
        // Every open board is closed and events processed, so the closing finishes before the
        // hooks it may use are restored.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TKADforma*>(w))
                w->close();
        QApplication::processEvents();
        HakiCentrali() = zapisHakow;
        HakFiltraPlanszy = zapisFiltra;
        HakEdycjiNazwiska = zapisNazwiska;
        HakiAkcjiKadr() = zapisAkcji;
        HakPrzegladarki = nullptr;
        ListyKontekstu().Czysc();
        FirmaTestowa::TearDown();
    }
    // The board the main window opens (the HR board or the archive).
    static TKADforma* Otworz(TCentrala& c, bool archiwum = false)
    {
        // The main window's action opens the board. The first TKADforma among its screen forms is
        // returned, or nullptr when none opened.
        c.WykonajAkcje(archiwum ? QStringLiteral("ACotworzArchKadr") : QStringLiteral("ACotworzKadry"));
        for (QWidget* w : c.WydajSpisFormEkranu())
            if (auto* p = qobject_cast<TKADforma*>(w))
                return p;
        return nullptr;
    }
    static void Ustaw(int id, const char* kolumna, const QVariant& wartosc)
    {
        // The column name is spliced into the SQL text, so it must be one of the table's own
        // columns. The value and the id go through TtekstSQL::Wartosc.
        FirmaTestu().Baza()->Wykonaj(TtekstSQL(QStringLiteral("UPDATE TBL_KADRY SET %1 = ").arg(QLatin1String(kolumna)))
                                 + TtekstSQL::Wartosc(wartosc) + " WHERE IDOSOBY = " + TtekstSQL::Wartosc(id));
    }
    static QString Pole(TKADforma& p, const char* pole)
    {
        // Reads the field from the board's data set, so it sees edits not yet posted. Kolumna, by
        // contrast, reads the stored row.
        return p.exDaneSet->PoleONazwie(QLatin1String(pole))->Tekst();
    }
    static bool Idz(TKADforma& p, int id)
    {
        // Walks from the first row and stops on the person, leaving the data set there. When it
        // returns false the data set is left at its end.
        for (p.exDaneSet->Pierwszy(); !p.exDaneSet->Eof(); p.exDaneSet->Nastepny())
            if (p.MK->KadryIDOSOBY->Calkowita() == id)
                return true;
        return false;
    }
    static bool Pokazano(const QString& fragment)
    {
        // Searches every message shown since the last Wyczysc, not only the last one.
        for (const ZapisKomunikatu& k : Skrypt().pokazane)
            if (k.tekst.contains(fragment))
                return true;
        return false;
    }
    static QString Kolumna(int id, const char* kolumna)
    {
        // Reads straight from the database, so it sees only posted values. Dates come back as
        // yyyy-MM-dd text and NULL as an empty string.
        return Wartosc(TtekstSQL(QStringLiteral("SELECT %1 FROM TBL_KADRY WHERE IDOSOBY = ").arg(QLatin1String(kolumna)))
                       + TtekstSQL::Wartosc(id))
            .toString();
    }
    // Leaves the edit with the text typed in, as the user would.
    static void Wpisz(TKADforma& p, QLineEdit* e, const QString& tekst)
    {
        // The window is activated and the edit's page made current so the edit can take focus.
        // selectAll makes the typed text replace the old text, and Return ends editing, after
        // which the field's checks show their messages.
        p.activateWindow();
        QApplication::setActiveWindow(&p);
        for (int i = 0; i < p.exStronice->count(); ++i)
            if (p.exStronice->widget(i)->isAncestorOf(e))
                p.exStronice->setCurrentIndex(i);
        e->setFocus();
        QApplication::processEvents();
        e->selectAll();
        QTest::keyClicks(e, tekst);
        QTest::keyClick(e, Qt::Key_Return);
        QApplication::processEvents();
    }
};

} // namespace

// A good PESEL typed on a card without a date of birth gives the date (which the
// PIT-11 needs); a date already there stays as it is, and a refused PESEL
// gives none.
TEST_F(KADforma, AGoodPeselFillsAnEmptyDateOfBirth)
{
    struct Tprzypadek {
        const char* urodzony;
        const char* pesel;
        const char* potem; // the stored date of birth afterwards
        const char* komunikat;
    };
    // Each row gives the stored birth date (or none) and the PESEL typed, then the stored date and
    // the message expected. The second row expects a birth year after 1999; the last two show that
    // a date already there is never replaced.
    const Tprzypadek przypadki[] = {
        {"", "44051401359", "1944-05-14", ""},
        {"", "02270803631", "2002-07-08", ""},
        {"", "44051401358", "", "Niepoprawna suma kontrolna numeru PESEL."},
        {"1944-05-14", "44051401359", "1944-05-14", ""},
        {"1944-05-15", "44051401359", "1944-05-15", "Numer PESEL niezgodny z datą urodzenia"},
    };
    std::vector<int> id;
    for (const Tprzypadek& t : przypadki) {
        // The PESEL string doubles as each person's first name. PanPani "0" leaves Kobieta
        // unticked.
        id.push_back(Osoba(QStringLiteral("Nowak"), QString::fromLatin1(t.pesel)));
        Ustaw(id.back(), "PanPani", QStringLiteral("0"));
        if (*t.urodzony)
            Ustaw(id.back(), "Urodzony", QString::fromLatin1(t.urodzony));
    }
    TCentrala c(nullptr, &FirmaTestu());
    TKADforma* p = Otworz(c);
    ASSERT_NE(p, nullptr);
    for (size_t i = 0; i < std::size(przypadki); ++i) {
        const Tprzypadek& t = przypadki[i];
        SCOPED_TRACE(std::string(t.pesel) + " on " + t.urodzony);
        ASSERT_TRUE(Idz(*p, id[i]));
        Skrypt().Wyczysc();
        Wpisz(*p, p->EdyPesel, QString::fromLatin1(t.pesel));
        EXPECT_EQ(Skrypt().OstatniTekst(), QString::fromUtf8(t.komunikat));
        // Posting writes the row, so the stored columns show whether the date was filled and
        // whether the PESEL was kept.
        p->ZapiszZmiany();
        EXPECT_EQ(Kolumna(id[i], "Urodzony"), QString::fromLatin1(t.potem));
        // A number that raised a message is not stored, and Pesel stays empty.
        EXPECT_EQ(Kolumna(id[i], "Pesel"), *t.komunikat ? QString() : QString::fromLatin1(t.pesel));
        if (*t.potem) {
            const QDate data = QDate::fromString(QString::fromLatin1(t.potem), Qt::ISODate);
            // The card shows the date day first with dots, so 1944-05-14 appears as 14.05.1944.
            EXPECT_EQ(p->EdyUrodzony->text(), data.toString(QStringLiteral("dd.MM.yyyy")));
        }
    }
}

TEST_F(KADforma, TheMainWindowsActionOpensTheBoardAndAWrongNumberIsRefusedWithItsMessage)
{
    const int kowalski = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    // The UPDATE has no WHERE clause: every row, here only Kowalski's, gets kPesel.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET Pesel = ") + TtekstSQL::Wartosc(kPesel));

    TCentrala c(nullptr, &FirmaTestu());
    c.WykonajAkcje(QStringLiteral("ACotworzKadry"));
    // Exactly one form is open, so the action opened the board alone.
    ASSERT_EQ(c.WydajSpisFormEkranu().size(), 1);
    auto* p = qobject_cast<TKADforma*>(c.WydajSpisFormEkranu().front());
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->ERR_KREOWANIA);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Kadry"));
    // The titles are compared with their padding spaces, as the tab bar shows them.
    const QStringList strony = {QStringLiteral("   Spis   "), QStringLiteral("  Osoba  "), QStringLiteral("  Adres  "),
                                QStringLiteral(" Adres z. "), QStringLiteral(" Praca 1 "), QStringLiteral(" Praca 2 "),
                                QStringLiteral(" Praca 3 "), QStringLiteral("   ZUS  "), QStringLiteral(" Urzędy "), QStringLiteral(" Własne "),
                                QStringLiteral(" Notatki ")};
    ASSERT_EQ(p->exStronice->count(), strony.size());
    for (int i = 0; i < strony.size(); ++i)
        EXPECT_EQ(p->exStronice->tabText(i), strony[i]);

    // The list shows the person; the card's bound edits follow the row.
    const QAbstractItemModel* m = p->exSiatka->model();
    ASSERT_NE(m, nullptr);
    ASSERT_GE(m->rowCount(), 1);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Numer"));
    // Column 2 of the first row holds the surname, and the title panel repeats it.
    EXPECT_EQ(m->index(0, 2).data().toString(), QStringLiteral("Kowalski"));
    EXPECT_EQ(p->EdyPesel->text(), kPesel);
    EXPECT_TRUE(qobject_cast<QLabel*>(p->exPanTytuly)->text().contains(QStringLiteral("Kowalski")));

    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    p->resize(900, 600);
    p->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/kadry_spis.png"));

    // Each wrong number: the first failed test's message with the error
    // icon; the edit and the row keep the number they had.
    struct Tprzypadek {
        QLineEdit* TKADforma::*edycja;
        const char* numer;
        const char* komunikat;
    };
    const Tprzypadek przypadki[] = {
        {&TKADforma::EdyPesel, "44051401358", "Niepoprawna suma kontrolna numeru PESEL."},
        {&TKADforma::EdyPesel, "4405140135", "Niedozwolona długość numeru PESEL"},
        {&TKADforma::EdyPesel, "44051401368", "Numer PESEL niezgodny z płcią osoby"},
        {&TKADforma::EdyNip, "1234567890", "Niepoprawna suma kontrolna numeru NIP."},
        {&TKADforma::EdyNip, "12345678", "Niedozwolona długość numeru NIP"},
        {&TKADforma::EdyRachunek, "61 1090 1014 0000 0712 1981 2875",
         "Niepoprawna suma kontrolna rachunku\r\nlub to nie jest rachunek krajowy"},
        {&TKADforma::EdyRachunek, "61 1090 1014", "Niedozwolona długość numeru rachunku"},
    };
    for (const Tprzypadek& t : przypadki) {
        SCOPED_TRACE(t.numer);
        Skrypt().Wyczysc();
        // The pointer to member picks the edit of this case from the board.
        QLineEdit* e = p->*t.edycja;
        const QString przed = e->text();
        Wpisz(*p, e, QString::fromLatin1(t.numer));
        // Exactly one message is shown, because the checks stop at the first one that fails.
        ASSERT_EQ(Skrypt().pokazane.size(), 1u);
        EXPECT_EQ(Skrypt().pokazane.back().tekst, QString::fromUtf8(t.komunikat));
        EXPECT_EQ(Skrypt().pokazane.back().ikona, Tikony::icError);
        EXPECT_EQ(e->text(), przed);
        // The field behind the edit, found by the edit's object name, also keeps the old value, so
        // the refused number never reaches the row.
        EXPECT_EQ(p->exDaneSet->PoleONazwie(e->objectName())->Tekst(), przed);
    }

    // The PESEL is checked against the date of birth on the card.
    Wpisz(*p, p->EdyUrodzony, QStringLiteral("15.05.1944"));
    Skrypt().Wyczysc();
    Wpisz(*p, p->EdyPesel, kPesel);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Numer PESEL niezgodny z datą urodzenia"));
    Wpisz(*p, p->EdyUrodzony, QStringLiteral("14.05.1944"));
    Skrypt().Wyczysc();
    Wpisz(*p, p->EdyPesel, kPesel);
    EXPECT_TRUE(Skrypt().pokazane.empty()) << Skrypt().OstatniTekst().toStdString();

    // A good NIP (dashes allowed) passes silently and is posted with the row.
    Skrypt().Wyczysc();
    Wpisz(*p, p->EdyNip, QStringLiteral("123-456-32-18"));
    EXPECT_TRUE(Skrypt().pokazane.empty()) << Skrypt().OstatniTekst().toStdString();
    // This account differs from the one refused above only in its last digit, 4 against 5, and
    // passes.
    Wpisz(*p, p->EdyRachunek, QStringLiteral("61 1090 1014 0000 0712 1981 2874"));
    EXPECT_TRUE(Skrypt().pokazane.empty()) << Skrypt().OstatniTekst().toStdString();
    // ZapiszZmiany posts the row. The columns then hold the account, PESEL and NIP exactly as
    // typed, spaces and dashes included.
    p->ZapiszZmiany();
    EXPECT_EQ(Kolumna(kowalski, "Konto"), QStringLiteral("61 1090 1014 0000 0712 1981 2874"));
    EXPECT_EQ(Kolumna(kowalski, "Pesel"), kPesel);
    EXPECT_EQ(Kolumna(kowalski, "Nip"), QStringLiteral("123-456-32-18"));
    p->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/kadry_osoba.png"));

    for (QWidget* w : c.WydajSpisFormEkranu())
        w->close();
    QApplication::processEvents();
}

TEST_F(KADforma, TheArchiveActionOpensTheSameBoardOverTheArchive)
{
    Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    TCentrala c(nullptr, &FirmaTestu());
    c.WykonajAkcje(QStringLiteral("ACotworzArchKadr"));
    ASSERT_EQ(c.WydajSpisFormEkranu().size(), 1);
    auto* p = qobject_cast<TKADforma*>(c.WydajSpisFormEkranu().front());
    ASSERT_NE(p, nullptr);
    // The archive opens the same board class, with ToPlanszaArchiwum set and ToPlanszaKadrowa
    // cleared.
    EXPECT_TRUE(p->ToPlanszaArchiwum);
    EXPECT_FALSE(p->ToPlanszaKadrowa);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Archiwum kadrowe"));
    EXPECT_EQ(p->exSiatka->model()->rowCount(), 0); // the current staff stays out
    for (QWidget* w : c.WydajSpisFormEkranu())
        w->close();
    QApplication::processEvents();
}

TEST_F(KADforma, AddedPersonsTakeTheDefaultsAndTheFirstStoredEmploymentPeriod)
{
    // The name editor is replaced, so adding a person takes the name from nowa at once instead of
    // opening a dialog.
    Tgodnosc nowa;
    HakEdycjiNazwiska = [&nowa](QWidget*, const QString&, bool, Tgodnosc& G) {
        G = nowa;
        return true;
    };
    // Adds a person through the board's action and returns the new id, looked up by first name;
    // the first names are unique among the persons this test adds.
    const auto dodaj = [&](TKADforma& p, const char* nazwisko, const char* imie) {
        nowa.Wyczysc();
        nowa.nazwisko = QString::fromUtf8(nazwisko);
        nowa.imie = QString::fromUtf8(imie);
        p.WykonajAkcje(QStringLiteral("AkcjaBazaDodaj"));
        return static_cast<int>(Wartosc(TtekstSQL("SELECT IDOSOBY FROM TBL_KADRY WHERE IMIE = ") +
                                        TtekstSQL::Wartosc(nowa.imie))
                                    .toInt());
    };
    {
        TCentrala c(nullptr, &FirmaTestu());
        TKADforma* p = Otworz(c);
        ASSERT_NE(p, nullptr);
        // With the installed lists, the first employment period is "na czas nieokreślony".
        EXPECT_EQ(p->sNaCzasNieokreślony, QStringLiteral("na czas nieokreślony"));
        const int anna = dodaj(*p, "Nowak", "Anna");
        const int jan = dodaj(*p, "Nowak", "Jan");
        ASSERT_GT(anna, 0);
        ASSERT_GT(jan, 0);
        // Neither person's sex is set by the test, yet Anna is stored with PanPani 1 and Jan with
        // 0.
        EXPECT_EQ(Kolumna(anna, "PanPani"), QStringLiteral("1"));
        EXPECT_EQ(Kolumna(jan, "PanPani"), QStringLiteral("0"));
        // Each pair is a column and the default the added row must hold. NazwRodowe repeats the
        // surname, and CzasPracy is the board's first period.
        const std::pair<const char*, const char*> domyslne[] = {
            {"NazwRodowe", "Nowak"}, {"Obywatel", "Polskie"}, {"KodDokum", "P"}, {"Kraj", "Polska"},
            {"TypWynagrodz", "P"}, {"Etat", "001001"}, {"CzasPracy", "na czas nieokreślony"}, {"UrlopDni", "26"},
            {"NormaCPgodz", "8"}, {"NormaCPminut", "0"}, {"KodZglosz1", "0110"}, {"KodZglosz2", "0"},
            {"KodZglosz3", "0"}, {"IDDZIALY", "0"}, {"Xznk1", "0"}, {"Xznk3", "0"}, {"Xznk4", "0"},
            {"ObowUemeryt", "0"},
        };
        for (const auto& [kolumna, wartosc] : domyslne) {
            SCOPED_TRACE(kolumna);
            EXPECT_EQ(Kolumna(jan, kolumna), QString::fromUtf8(wartosc));
        }
        // The board is closed before the list changes, so the next board reads the list afresh.
        p->close();
    }
    // The user put "na okres próbny" first: a board opened afterwards writes it.
    // (the editor's OK leaves the new order in the program-wide store)
    ListyKontekstu().aPozycje[2] = QStringLiteral("na okres próbny\r\nna czas nieokreślony\r\n");
    TCentrala c(nullptr, &FirmaTestu());
    TKADforma* p = Otworz(c);
    ASSERT_NE(p, nullptr);
    // The board takes its default period from the first line of list 2, which is now "na okres
    // próbny".
    EXPECT_EQ(p->sNaCzasNieokreślony, QStringLiteral("na okres próbny"));
    const int ewa = dodaj(*p, "Lis", "Ewa");
    EXPECT_EQ(Kolumna(ewa, "CzasPracy"), QStringLiteral("na okres próbny"));
}

TEST_F(KADforma, EveryFieldOfTheCardsPageTableIsAFieldOfTheStaffAndIsBound)
{
    TCentrala c(nullptr, &FirmaTestu());
    TKADforma* p = Otworz(c);
    ASSERT_NE(p, nullptr);
    // SprawdzTabeleStron checks the page table against the data set and the bindings. Its result
    // is expected above 150.
    EXPECT_GT(SprawdzTabeleStron(TKADforma::TabelaStron(), *p->exDaneSet, *p->Wiazania), 150);
    // Each pick list has its button and the edit taking its code.
    for (const TdefKontekstKadr& d : p->DefinicjeKontekstu) {
        ASSERT_NE(d.Nadawca, nullptr);
        // Each pick list's edit is bound to the field whose name is the edit's object name.
        EXPECT_EQ(p->Wiazania->PoleKontrolki(d.OknoEdy)->NazwaPola(), d.OknoEdy->objectName());
    }
    p->close();
}

TEST_F(KADforma, AReadOnlyUserIsToldOnceAndEveryWritingControlIsOff)
{
    Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    // uuKad 1 without the admin flag. Opening the board shows the permission message, and the
    // board then works read-only.
    Tuzytkownik czytelnik;
    czytelnik.uuKad = 1;
    FirmaTestu().UstawUzytkownika(czytelnik);
    TCentrala c(nullptr, &FirmaTestu());
    TKADforma* p = Otworz(c);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(Pokazano(QStringLiteral("Użytkownik nie ma uprawnień do zapisywania danych.")));
    EXPECT_FALSE(p->ZapisDozwolony);
    EXPECT_FALSE(p->AktualnieZapis);
    // The board's flags and its data set both report read-only.
    EXPECT_TRUE(p->exDaneSet->TylkoDoOdczytu);
    // Every button and link listed here is expected disabled; the object name of any that is not
    // gets printed.
    for (QWidget* w : std::initializer_list<QWidget*>{p->BtnNrPrac, p->BtnOkresyEdy, p->BtnStazEdy, p->BtnUrlopEdy,
                                                      p->BtnMoveOkresy, p->BtnCzyscBank, p->BtnCzyscSkarb,
                                                      p->BtnCzyscKasa, p->LabUrlopLicz, p->LabImportPlac})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(qobject_cast<QLineEdit*>(p->Kontrolka(QStringLiteral("Imie2")))->isReadOnly());
    // The spare module a tool writes through is read-only for this user too.
    const TparamKadry P = p->ParamZapas(false);
    EXPECT_EQ(P.MK, p->MKzapas);
    EXPECT_EQ(P.Firma, &p->Firma());
    EXPECT_TRUE(P.Kadry->TylkoDoOdczytu);
}

TEST_F(KADforma, PickListsWriteTheChosenCodeOrRunTheirEditorOrTheBrowser)
{
    const int id = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    Ustaw(id, "StanCywilny", QStringLiteral("kawaler"));
    Ustaw(id, "KodZawodu", QStringLiteral("241103"));
    // The firm's departments and list 0 are set before the board opens. They appear below as the
    // lines of pick lists 9 and 10, for JednOrg and GrupaOsob.
    FirmaTestu().Wartosci().W_WYDZIALY = QStringLiteral("Kadry\r\nPłace");
    ListyKontekstu().aPozycje[0] = QStringLiteral("Biuro\r\nMagazyn\r\n");
    TCentrala c(nullptr, &FirmaTestu());
    TKADforma* p = Otworz(c);
    ASSERT_NE(p, nullptr);

    // Which line the "user" picks; the code is what the popup gives for it.
    int linia = 0;
    // Replaces the popup with one that takes line linia of the list. When Lkod is positive, the
    // code is the line's first Lkod characters trimmed; otherwise it is the whole trimmed line.
    p->WybierzZListy = [&linia](const TdefKontekstKadr& d, QString& kod) {
        const QString l = d.Spis.split(QLatin1Char('\n')).value(linia);
        kod = d.Lkod > 0 ? l.left(d.Lkod).trimmed() : l.trimmed();
        return true;
    };
    struct Tprzypadek {
        int lista;
        const char* wybor; // the line's start
        const char* pole;
        const char* wynik;   // the field afterwards
        const char* akcja;   // the editor that ran, or ""
        int przegladarka;    // addresses opened
    };
    // Each case names the list, the start of the line picked, the field, its value afterwards, the
    // editor action that must run and how many addresses must open. The blank line of list 0
    // clears "kawaler", the "Dodaj nową pozycję" lines run the list's editor and leave the field
    // alone, and "1 WYBIERZ" on list 4 opens the browser and keeps 241103.
    const Tprzypadek przypadki[] = {
        {0, "          ", "StanCywilny", "", "", 0},
        {2, "N   NIP", "KodDokum", "N", "", 0},
        {14, "0411", "KodZglosz1", "0411", "", 0},
        {13, "224", "KodPwsw", "224", "", 0},
        {17, "800", "KodWyrejEmeryt", "800", "", 0},
        {9, "Płace", "JednOrg", "Płace", "", 0},
        {9, "Dodaj nową pozycję", "JednOrg", "Płace", "AkcjaKadryWydzialy", 0},
        {11, "Dodaj nową pozycję", "CharZatrud", "", "AkcjaKadryRozwijalne", 0},
        {11, "X Umowa zlecenie", "CharZatrud", "X Umowa zlecenie", "", 0},
        {10, "Magazyn", "GrupaOsob", "Magazyn", "", 0},
        {4, "1  WYBIERZ", "KodZawodu", "241103", "", 1},
        {21, "1", "IDDZIALY", "1", "", 0},
    };
    for (const Tprzypadek& t : przypadki) {
        SCOPED_TRACE(t.wybor);
        wykonane.clear();
        otwarte.clear();
        const QStringList linie = p->DefinicjeKontekstu[static_cast<size_t>(t.lista)].Spis.split(QLatin1Char('\n'));
        linia = -1;
        // Takes the first line starting with wybor. If linia is still -1, no line matched and the
        // case fails.
        for (int i = 0; i < linie.size() && linia < 0; ++i)
            if (linie[i].startsWith(QString::fromUtf8(t.wybor)))
                linia = i;
        ASSERT_GE(linia, 0);
        // The edit state before the click, compared afterwards for the cases that only run an
        // editor or the browser.
        const bool bylaEdycja = p->exDaneSet->JestEdycja();
        // Nadawca is the pick list's button. The field is checked right after the click.
        p->DefinicjeKontekstu[static_cast<size_t>(t.lista)].Nadawca->click();
        EXPECT_EQ(Pole(*p, t.pole), QString::fromUtf8(t.wynik));
        EXPECT_EQ(wykonane.join(QLatin1Char(',')), QString::fromUtf8(t.akcja));
        EXPECT_EQ(static_cast<int>(otwarte.size()), t.przegladarka);
        if (*t.akcja || t.przegladarka) { // nothing is written: no edit begins
            EXPECT_EQ(p->exDaneSet->JestEdycja(), bylaEdycja);
        }
    }
    ASSERT_EQ(otwarte.size(), 0u);
    p->WybierzZListy = [](const TdefKontekstKadr& d, QString& kod) {
        kod = d.Spis.split(QLatin1Char('\n')).value(1).left(1);
        return true;
    };
    p->DefinicjeKontekstu[4].Nadawca->click();
    ASSERT_EQ(otwarte.size(), 1u);
    EXPECT_EQ(otwarte[0].scheme(), QStringLiteral("https"));
    p->ZapiszZmiany();
    EXPECT_EQ(Kolumna(id, "KodZglosz1"), QStringLiteral("0411"));
    EXPECT_EQ(Kolumna(id, "StanCywilny"), QString());
}

TEST_F(KADforma, TheLongCodedListsHoldTheirCodesAndTheirHeadingsCannotBeChosen)
{
    const QStringList szczegolne = LiniePracySzczegolnej();
    const QStringList tytuly = LinieTytulowUbezpieczen();
    // 67 special-work lines give 64 codes, so three of them are blank in their first three
    // characters. The title lines' codes, in list order, must equal the string below.
    EXPECT_EQ(szczegolne.size(), 67);
    EXPECT_EQ(tytuly.size(), 143);
    const QString kody = QStringLiteral(
        "0110 0111 0112 0120 0124 0125 0126 0200 0310 0320 0411 0417 0421 0424 0426 0428 0430 0431 0510 0511 0512 "
        "0520 0530 0540 0543 0544 0545 0570 0572 0580 0581 0590 0592 0610 0710 0720 0800 0910 0911 0920 0940 0941 "
        "0942 1010 1012 1020 1050 1110 1111 1114 1120 1130 1131 1132 1133 1134 1135 1140 1150 1151 1152 1153 1211 "
        "1240 1250 1260 1270 1280 1290 1310 1320 1321 1322 1422 1430 1431 1432 1433 1811 1812 1813 1823 1830 1900 "
        "1910 2010 2020 2030 2110 2210 2230 2240 2241 2242 2250 2330 2410 2500 2501 2510 2511 2600 2601 2700 2701 "
        "3000 5000");
    QStringList kodyTytulow, kodySzczegolne;
    // Only lines with something in their first four characters carry a code; the others are
    // headings or blank.
    for (const QString& l : tytuly)
        if (!l.left(4).trimmed().isEmpty())
            kodyTytulow << l.left(4);
    for (const QString& l : szczegolne)
        if (!l.left(3).trimmed().isEmpty())
            kodySzczegolne << l.left(3);
    EXPECT_EQ(kodyTytulow.join(QLatin1Char(' ')), kody);
    ASSERT_EQ(kodySzczegolne.size(), 64);
    EXPECT_EQ(kodySzczegolne.front(), QStringLiteral("101"));
    // Index 39 is 140 and index 40 is 201, where the codes move from the 1xx group to the 2xx
    // group.
    EXPECT_EQ(kodySzczegolne[39], QStringLiteral("140"));
    EXPECT_EQ(kodySzczegolne[40], QStringLiteral("201"));
    EXPECT_EQ(kodySzczegolne.back(), QStringLiteral("224"));

    // The real popup: Enter on a heading keeps it open; on a code it chooses.
    const int id = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    TCentrala c(nullptr, &FirmaTestu());
    TKADforma* p = Otworz(c);
    ASSERT_NE(p, nullptr);
    bool nadalOtwarte = false;
    // A zero-delay timer fires inside the popup's own event loop, which the click below starts, so
    // it drives the real popup.
    QTimer::singleShot(0, [&] {
        auto* okno = qobject_cast<TdlgKontekst*>(TOknoWyboru::Otwarte());
        ASSERT_NE(okno, nullptr);
        okno->Siatka->setCurrentCell(1, 0); // "      01 - PRACOWNIK"
        QTest::keyClick(okno->Siatka, Qt::Key_Return);
        // WPetli is read after Enter on the heading, while the popup still runs. The second Enter,
        // on a code line, ends the popup with that code.
        nadalOtwarte = okno->WPetli();
        okno->Siatka->setCurrentCell(4, 0);
        QTest::keyClick(okno->Siatka, Qt::Key_Return);
    });
    p->DefinicjeKontekstu[14].Nadawca->click();
    EXPECT_TRUE(nadalOtwarte);
    EXPECT_EQ(Pole(*p, "KodZglosz1"), tytuly[3].left(4)); // the popup's line 4: the list's blank line comes first
    // Choosing from the popup leaves the board on the same person.
    EXPECT_EQ(id, static_cast<int>(p->MK->KadryIDOSOBY->Calkowita()));
}

TEST_F(KADforma, TheWorkTimeFractionShowsItsSeparatorAndStoresTheDigitsAlone)
{
    const int id = Osoba(QStringLiteral("Kowalska"), QStringLiteral("Anna"));
    Ustaw(id, "Etat", QStringLiteral("001001"));
    TCentrala c(nullptr, &FirmaTestu());
    TKADforma* p = Otworz(c);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(Idz(*p, id));
    auto* etat = qobject_cast<QLineEdit*>(p->Kontrolka(QStringLiteral("Etat")));
    ASSERT_NE(etat, nullptr);
    // The display splits the six digits as 001 | 001.
    EXPECT_EQ(etat->displayText(), QStringLiteral("001 | 001"));
    ASSERT_TRUE(p->WlaczEdycje());
    etat->setCursorPosition(0);
    Wpisz(*p, etat, QStringLiteral("001002"));
    EXPECT_EQ(etat->displayText(), QStringLiteral("001 | 002"));
    // The separator never reaches the field: the six digits 001002 are stored alone.
    EXPECT_EQ(Pole(*p, "Etat"), QStringLiteral("001002"));
}

TEST_F(KADforma, EveryPolishLetterTypedIntoTheCardsTextBoxesIsStored)
{
    const int id = Osoba(QStringLiteral("Kowalska"), QStringLiteral("Anna"));
    TCentrala c(nullptr, &FirmaTestu());
    TKADforma* p = Otworz(c);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(Idz(*p, id));
    // Four text boxes on different pages. Each gets as many Polish letters as its maxLength
    // allows, or 100 when the length reads as zero.
    for (const char* pole : {"Ojciec", "Imie2", "Zawod", "MsceUrodz"}) {
        SCOPED_TRACE(pole);
        auto* e = qobject_cast<QLineEdit*>(p->Kontrolka(QLatin1String(pole)));
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(p->WlaczEdycje());
        p->activateWindow();
        QApplication::setActiveWindow(p);
        for (int i = 0; i < p->exStronice->count(); ++i)
            if (p->exStronice->widget(i)->isAncestorOf(e))
                p->exStronice->setCurrentIndex(i);
        e->setFocus();
        QApplication::processEvents();
        e->selectAll();
        const QString litery = WszystkiePolskieLitery().left(e->maxLength() > 0 ? e->maxLength() : 100);
        PiszKlawiszami(e, litery);
        QTest::keyClick(e, Qt::Key_Return);
        QApplication::processEvents();
        // The field behind the box holds exactly the letters typed, none lost or changed.
        EXPECT_EQ(Pole(*p, pole), litery);
    }
}

// "ś" as a window system may deliver it (the key code of "Ś", the text "ś",
// the third-level key reported as nothing, as a group switch, as Alt or as
// Ctrl+Alt) reaches the card's text boxes and the notes box like any letter,
// past the window's shortcuts (Ctrl+S, the "Szukaj" menu).
TEST_F(KADforma, TheLetterSAcuteWithTheModifiersOfAThirdLevelKeyIsStored)
{
    const int id = Osoba(QStringLiteral("Kowalska"), QStringLiteral("Anna"));
    TCentrala c(nullptr, &FirmaTestu());
    TKADforma* p = Otworz(c);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(Idz(*p, id));
    const QString tekst = QStringLiteral("Wiśniewska ąęółńźżć");
    // Each way the modifiers may come with a third-level key is tried on two line edits and on the
    // notes box.
    const std::pair<Qt::KeyboardModifiers, const char*> sposoby[] = {
        {Qt::NoModifier, "none"},
        {Qt::GroupSwitchModifier, "group switch"},
        {Qt::AltModifier, "Alt"},
        {Qt::ControlModifier | Qt::AltModifier, "Ctrl+Alt"},
    };
    for (const auto& [modyfikatory, nazwa] : sposoby) {
        for (const char* pole : {"Ojciec", "MsceUrodz", "Notes"}) {
            SCOPED_TRACE(std::string(nazwa) + " into " + pole);
            QWidget* e = p->Kontrolka(QLatin1String(pole));
            ASSERT_NE(e, nullptr);
            ASSERT_TRUE(p->WlaczEdycje());
            p->activateWindow();
            QApplication::setActiveWindow(p);
            for (int i = 0; i < p->exStronice->count(); ++i)
                if (p->exStronice->widget(i)->isAncestorOf(e))
                    p->exStronice->setCurrentIndex(i);
            e->setFocus();
            QApplication::processEvents();
            // Ctrl+A selects all the box holds, so the typed text replaces it instead of
            // appending.
            QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier); // all of it replaced
            const auto* linia = qobject_cast<QLineEdit*>(e);
            // A line edit with a length limit keeps only that many characters, so the expectation
            // is cut to match. The notes box gets the whole text.
            const QString oczekiwany = linia && linia->maxLength() > 0 ? tekst.left(linia->maxLength()) : tekst;
            PiszKlawiszami(e, oczekiwany, modyfikatory);
            p->exSiatka->setFocus(); // leaving the box gives its text to the row
            QApplication::processEvents();
            EXPECT_EQ(Pole(*p, pole), oczekiwany);
            // The board's window still has focus, so no shortcut took the keys away to a menu or
            // another window.
            EXPECT_EQ(p->windowHandle(), QGuiApplication::focusWindow());
        }
    }
    p->ZapiszZmiany();
    // Ojciec's stored value is the text cut to its edit's maxLength, from the last round.
    EXPECT_EQ(Kolumna(id, "Ojciec"), tekst.left(qobject_cast<QLineEdit*>(p->Kontrolka(QStringLiteral("Ojciec")))->maxLength()));
}

TEST_F(KADforma, LeavingAnIdentityFieldIsCheckedAgainstTheCard)
{
    Osoba(QStringLiteral("Kowalska"), QStringLiteral("Anna"));
    TCentrala c(nullptr, &FirmaTestu());
    TKADforma* p = Otworz(c);
    ASSERT_NE(p, nullptr);
    struct Tprzypadek {
        QLineEdit* TKADforma::*edycja;
        const char* kobieta; // "Kobieta": "1" ticked, "0" not, "" undetermined
        const char* numer;
        const char* komunikat; // "" silent
    };
    // Each case sets Kobieta and then types or clears a number. An empty number and an account
    // with a PL prefix pass silently, and an empty Kobieta accepts a number of either sex.
    const Tprzypadek przypadki[] = {
        {&TKADforma::EdyPesel, "0", "", ""},
        // 44051401359 is a man's number: against an unticked box it passes,
        // a woman's number (sex digit 8) does not.
        {&TKADforma::EdyPesel, "0", "44051401359", ""},
        {&TKADforma::EdyPesel, "0", "44051401380", "Numer PESEL niezgodny z płcią osoby"},
        {&TKADforma::EdyPesel, "", "44051401380", ""},
        {&TKADforma::EdyPesel, "1", "44051401380", ""},
        {&TKADforma::EdyPesel, "1", "44051401359", "Numer PESEL niezgodny z płcią osoby"},
        {&TKADforma::EdyPesel, "", "44051401358", "Niepoprawna suma kontrolna numeru PESEL."},
        {&TKADforma::EdyNip, "0", "123-456-32-18", ""},
        {&TKADforma::EdyNip, "0", "123-456-32-19", "Niepoprawna suma kontrolna numeru NIP."},
        {&TKADforma::EdyRachunek, "0", "PL61 1090 1014 0000 0712 1981 2874", ""},
    };
    for (const Tprzypadek& t : przypadki) {
        SCOPED_TRACE(t.numer);
        ASSERT_TRUE(p->WlaczEdycje());
        // PanPani is the field behind "Kobieta". Its text is set directly before each case, with
        // "" for undetermined.
        p->exDaneSet->PoleONazwie(QStringLiteral("PanPani"))->UstawTekst(QString::fromLatin1(t.kobieta));
        Skrypt().Wyczysc();
        QLineEdit* e = p->*t.edycja;
        // An empty number cannot be typed, so the edit is cleared and editingFinished is emitted
        // by hand, as leaving the box would.
        if (!*t.numer) {
            // Page 1 is the "Osoba" page that holds the number edits.
            p->exStronice->setCurrentIndex(1);
            e->clear();
            e->setFocus();
            emit e->editingFinished();
        } else {
            Wpisz(*p, e, QString::fromLatin1(t.numer));
        }
        if (!*t.komunikat) {
            EXPECT_TRUE(Skrypt().pokazane.empty()) << Skrypt().OstatniTekst().toStdString();
            continue;
        }
        ASSERT_EQ(Skrypt().pokazane.size(), 1u);
        EXPECT_EQ(Skrypt().pokazane.back().tekst, QString::fromUtf8(t.komunikat));
        EXPECT_EQ(Skrypt().pokazane.back().ikona, Tikony::icError);
    }
}

TEST_F(KADforma, APersonNumberFollowsItsRegimeAndNeverTakesAnotherPersonsNumber)
{
    // Three persons, each with the same id and number. The archived 99 still counts as taken.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("INSERT INTO TBL_KADRY (IDOSOBY, NROSOBY, NAZWISKO, IMIE) VALUES "
                                       "(1, 1, 'Adamski', 'Jan'), (99, 99, 'Archiwalny', 'Jan'), "
                                       "(120, 120, 'Zalewski', 'Jan')"));
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET ToArchiwum = '1' WHERE IDOSOBY = 99"));
    TCentrala c(nullptr, &FirmaTestu());
    TKADforma* p = Otworz(c);
    ASSERT_NE(p, nullptr);
    int proponowany = 0, wpisany = 0;
    QString komentarz;
    // ZapytajNumer is replaced: it records the proposal and the comment, then answers with
    // wpisany.
    p->ZapytajNumer = [&](int& numer, const QString& k) {
        proponowany = numer;
        komentarz = k;
        numer = wpisany;
        return true;
    };
    const QString dlugie = QStringLiteral("Aktualnie numery te są przydzielane automatycznie.");
    const QString utrata = QStringLiteral("utracisz");

    // Automatic numbering (maxID 120 = maxNR 120): 57, freed, needs no loss question.
    ASSERT_TRUE(Idz(*p, 1));
    Skrypt().Wyczysc();
    // The test's replies to the questions shown, in the order they are asked.
    Skrypt().odpowiedzi = {mrOK, mrOK};
    wpisany = 57;
    p->BtnNrPrac->click();
    // The proposal is maxNR + 1, here 120 + 1 = 121.
    EXPECT_EQ(proponowany, 121);
    EXPECT_TRUE(komentarz.contains(QStringLiteral("bez utraty automatycznej numeracji")));
    EXPECT_TRUE(Pokazano(dlugie));
    EXPECT_FALSE(Pokazano(utrata));
    // 57 is free below maxNR, so it is written with no question about losing automatic numbering.
    EXPECT_EQ(Kolumna(1, "NROSOBY"), QStringLiteral("57"));
    // One's own number is no other person's.
    ASSERT_TRUE(Idz(*p, 120));
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrOK};
    wpisany = 120;
    p->BtnNrPrac->click();
    // Giving a person back its own number raises no "already assigned" warning.
    EXPECT_FALSE(Pokazano(QStringLiteral("przypisany")));
    EXPECT_EQ(Kolumna(120, "NROSOBY"), QStringLiteral("120"));
    // The archive's numbers are taken too.
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrOK};
    wpisany = 99;
    p->BtnNrPrac->click();
    // 99 belongs to the archived person, so it is refused and 120 stays.
    EXPECT_TRUE(Pokazano(QStringLiteral("do innej osoby w kadrach lub w archiwum")));
    EXPECT_EQ(Kolumna(120, "NROSOBY"), QStringLiteral("120"));
    // Above maxNR the user is asked about losing automatic numbering; Cancel writes nothing.
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrOK, mrAnuluj};
    // 121 is above maxNR 120, so the loss question follows. Cancel, the second reply, writes
    // nothing.
    wpisany = 121;
    p->BtnNrPrac->click();
    EXPECT_TRUE(Pokazano(utrata));
    EXPECT_EQ(Kolumna(120, "NROSOBY"), QStringLiteral("120"));
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrOK, mrOK};
    // The last test of the number and its write share one write transaction.
    QStringList sql;
    // With SQLITE_TRACE_STMT, the callback receives each statement's SQL text as it starts, and
    // the list records it simplified. The trace is removed below by passing mask 0.
    sqlite3_trace_v2(
        FirmaTestu().Baza()->Uchwyt(), SQLITE_TRACE_STMT,
        [](unsigned, void* l, void*, void* x) {
            static_cast<QStringList*>(l)->append(QString::fromUtf8(static_cast<const char*>(x)).simplified());
            return 0;
        },
        &sql);
    // The same 121 is written now, with OK to both questions.
    p->BtnNrPrac->click();
    sqlite3_trace_v2(FirmaTestu().Baza()->Uchwyt(), 0, nullptr, nullptr);
    EXPECT_EQ(Kolumna(120, "NROSOBY"), QStringLiteral("121"));
    // No transaction is left open after the click.
    EXPECT_FALSE(FirmaTestu().Baza()->WTransakcji());
    // Returns the index of the first recorded statement from od onward that starts with the
    // prefix, ignoring case, or -1 when there is none.
    const auto pozycja = [&sql](const QString& poczatek, int od) {
        for (int i = od; i < sql.size(); ++i)
            if (sql[i].startsWith(poczatek, Qt::CaseInsensitive))
                return i;
        return -1;
    };
    // The statements must run in this order: BEGIN IMMEDIATE, then the SELECT checking the number,
    // then the UPDATE writing it, then COMMIT. The check and the write share one write lock.
    const int begin = pozycja(QStringLiteral("BEGIN IMMEDIATE"), 0);
    ASSERT_GE(begin, 0) << sql.join(QLatin1Char('\n')).toStdString();
    const int test = pozycja(QStringLiteral("SELECT IDOSOBY FROM TBL_KADRY WHERE NROSOBY"), begin);
    const int zapis = pozycja(QStringLiteral("UPDATE \"TBL_KADRY\" SET \"NROSOBY\""), begin);
    const int commit = pozycja(QStringLiteral("COMMIT"), begin);
    EXPECT_GT(test, begin);
    EXPECT_GT(zapis, test);
    EXPECT_GT(commit, zapis);
    // Numbering by the program (maxNR 121 > maxID 120): the short question.
    Skrypt().Wyczysc();
    // With 120 now holding 121, maxNR 121 exceeds maxID 120. The program-numbering wording is
    // used, and there is no loss question.
    Skrypt().odpowiedzi = {mrOK};
    wpisany = 122;
    p->BtnNrPrac->click();
    EXPECT_TRUE(Pokazano(QStringLiteral("Zwykle numery te są przydzielane programowo.")));
    EXPECT_EQ(komentarz, QStringLiteral("W okienku widnieje numer kolejny. "));
    EXPECT_FALSE(Pokazano(utrata));
    EXPECT_EQ(Kolumna(120, "NROSOBY"), QStringLiteral("122"));
    // maxNR 15000: no question before the number dialog.
    Ustaw(99, "NROSOBY", 15000);
    Skrypt().Wyczysc();
    wpisany = 123;
    p->BtnNrPrac->click();
    // 15000 + 1 = 15001 is proposed, with no message before the number dialog.
    EXPECT_EQ(proponowany, 15001);
    EXPECT_TRUE(Skrypt().pokazane.empty()) << Skrypt().OstatniTekst().toStdString();
    EXPECT_EQ(Kolumna(120, "NROSOBY"), QStringLiteral("123"));
}

TEST_F(KADforma, OnePersonsLeaveIsRecalculatedFromSeniorityAndWrittenIntoTheRow)
{
    const int id = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    Ustaw(id, "Zatrudniony", QStringLiteral("2008-01-01"));
    Ustaw(id, "Zwolniony", QStringLiteral("2018-12-31"));
    Ustaw(id, "Etat", QStringLiteral("001002"));
    TCentrala c(nullptr, &FirmaTestu());
    TKADforma* p = Otworz(c);
    ASSERT_NE(p, nullptr);
    bool zapytano = false;
    // Records that the end-of-count date was asked for, and cancels.
    p->ZapytajDateKonca = [&zapytano](TDataSeryjna&) {
        zapytano = true;
        return false;
    };
    struct Tprzypadek {
        double zapisany;
        int odpowiedz;      // to the question, when one is asked
        const char* tekst;  // the message shown
        const char* wynik;  // UrlopDni in the row afterwards
        bool edycja;        // the row is left in edit
    };
    // The period runs 2008-01-01 to 2018-12-31 with the fraction 001/002, and the computed leave
    // is 13 days, half of 26. A stored 13 agrees; a stored 20 with Cancel is kept; 26 with OK
    // becomes 13 in edit; 10 becomes 13 with no message.
    const Tprzypadek przypadki[] = {
        {13, mrOK, "Wyliczony wymiar jest zgodny z wpisanym", "13", false},
        {20, mrAnuluj, "od wpisanego i wynosi:  13 dni", "20", false},
        {26, mrOK, "od wpisanego i wynosi:  13 dni", "13", true},
        {10, mrOK, "", "13", true},
    };
    for (const Tprzypadek& t : przypadki) {
        SCOPED_TRACE(t.zapisany);
        // An edit left from the previous case is cancelled, so the value stored next is what the
        // board shows.
        if (p->exDaneSet->JestEdycja())
            p->exDaneSet->Anuluj();
        Ustaw(id, "UrlopDni", t.zapisany);
        p->OdswiezWidok();
        Skrypt().Wyczysc();
        Skrypt().odpowiedzi = {t.odpowiedz};
        // linkActivated is emitted directly, as a click on the label's link would emit it.
        p->LabUrlopLicz->linkActivated(QStringLiteral("#"));
        if (*t.tekst)
            EXPECT_TRUE(Pokazano(QString::fromUtf8(t.tekst))) << Skrypt().OstatniTekst().toStdString();
        else
            EXPECT_TRUE(Skrypt().pokazane.empty()) << Skrypt().OstatniTekst().toStdString();
        EXPECT_EQ(Pole(*p, "UrlopDni"), QString::fromUtf8(t.wynik));
        EXPECT_EQ(p->exDaneSet->JestEdycja(), t.edycja);
        // Written into the row, posted only later.
        EXPECT_EQ(Kolumna(id, "UrlopDni").toDouble(), t.zapisany);
    }
    // The closed period needs no end date, so the cancelling hook was never called.
    EXPECT_FALSE(zapytano);
    p->ZapiszZmiany();
    EXPECT_EQ(Kolumna(id, "UrlopDni").toDouble(), 13);
    // An open current period asks for the end of the count; Cancel stops.
    Ustaw(id, "Zwolniony", QVariant());
    Ustaw(id, "UrlopDni", 26);
    p->OdswiezWidok();
    Skrypt().Wyczysc();
    // With Zwolniony now NULL the current period is open. The hook is asked for the end date and
    // cancels, so no message is shown and 26 stays.
    p->LabUrlopLicz->linkActivated(QStringLiteral("#"));
    EXPECT_TRUE(zapytano);
    EXPECT_TRUE(Skrypt().pokazane.empty());
    EXPECT_EQ(Pole(*p, "UrlopDni"), QStringLiteral("26"));
}

TEST_F(KADforma, MovingPeriodsAddsTheOlderOneToTheFirmSeniority)
{
    const int id = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    const int pusty = Osoba(QStringLiteral("Nowak"), QStringLiteral("Jan"));
    // Three periods, current, previous and older, each stored as two dates.
    const std::pair<const char*, const char*> okresy[] = {
        {"Zatrudniony", "2020-01-01"}, {"Zwolniony", "2021-12-31"},   {"ZatrPoprzed", "2015-01-01"},
        {"ZwolPoprzed", "2016-12-31"}, {"ZatrStarszy", "2010-01-01"}, {"ZwolStarszy", "2010-12-31"},
    };
    for (const auto& [k, w] : okresy)
        Ustaw(id, k, QString::fromLatin1(w));
    TCentrala c(nullptr, &FirmaTestu());
    TKADforma* p = Otworz(c);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(Idz(*p, id));
    Skrypt().odpowiedzi = {mrOK};
    // The current period moves to the previous slot and the previous one to the older slot,
    // pushing the 2010 period out. Firm seniority becomes 1 year, 0 months and 0 days, the span of
    // 2010-01-01 to 2010-12-31.
    p->BtnMoveOkresy->click();
    EXPECT_EQ(Pole(*p, "Zatrudniony"), QString());
    EXPECT_EQ(Pole(*p, "Zwolniony"), QString());
    EXPECT_EQ(p->exDaneSet->PoleONazwie(QStringLiteral("ZatrPoprzed"))->Data(), KodujDate(2020, 1, 1));
    EXPECT_EQ(p->exDaneSet->PoleONazwie(QStringLiteral("ZatrStarszy"))->Data(), KodujDate(2015, 1, 1));
    EXPECT_EQ(p->exDaneSet->PoleONazwie(QStringLiteral("ZwolStarszy"))->Data(), KodujDate(2016, 12, 31));
    EXPECT_EQ(Pole(*p, "StazFirmaLat"), QStringLiteral("1"));
    EXPECT_EQ(Pole(*p, "StazFirmaMies"), QStringLiteral("0"));
    EXPECT_EQ(Pole(*p, "StazFirmaDni"), QStringLiteral("0"));
    p->ZapiszZmiany();
    EXPECT_EQ(Kolumna(id, "StazFirmaLat"), QStringLiteral("1"));

    ASSERT_TRUE(Idz(*p, pusty));
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrOK};
    p->BtnMoveOkresy->click();
    // With the current period empty the move is refused, and no edit begins.
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Okres \"Aktualny\" jest pusty - nie można go przesunąć."));
    EXPECT_FALSE(p->exDaneSet->JestEdycja());
}

TEST_F(KADforma, TheSpareModuleWalksTheFilteredPersonsAndLeavesTheBoardAlone)
{
    InstalujHakiPlanszy();
    for (const char* n : {"Adamski", "Borowski", "Cichy", "Dudek"})
        Osoba(QString::fromLatin1(n), QStringLiteral("Jan"));
    TCentrala c(nullptr, &FirmaTestu());
    TKADforma* p = Otworz(c);
    ASSERT_NE(p, nullptr);
    // Mark the second and the fourth person and filter by the mark.
    for (p->exDaneSet->Pierwszy(); !p->exDaneSet->Eof(); p->exDaneSet->Nastepny())
        if (Pole(*p, "NAZWISKO") == QLatin1String("Borowski") || Pole(*p, "NAZWISKO") == QLatin1String("Dudek"))
            p->MK->ZaznaczBiezaca(true, true);
    // The filter action keeps the two marked persons.
    p->WykonajAkcje(QStringLiteral("AkcjaPDFaktywuj"));
    ASSERT_TRUE(p->AktualnieFiltr);
    ASSERT_EQ(p->exDaneSet->LiczbaRekordow(), 2);
    p->exDaneSet->Ostatni();
    // The board's row and person are remembered, to show that the walk below does not move them.
    const int wiersz = p->exDaneSet->NrRekordu();
    const QString kto = Pole(*p, "NAZWISKO");

    // With true, the spare module walks only the filtered persons, two of four. With false, below,
    // it sees all four and is writable.
    const TparamKadry P = p->ParamZapas(true);
    ASSERT_EQ(P.MK, p->MKzapas);
    QStringList przejrzane;
    for (P.Kadry->Pierwszy(); !P.Kadry->Eof(); P.Kadry->Nastepny())
        przejrzane << P.Kadry->PoleONazwie(QStringLiteral("NAZWISKO"))->Tekst();
    EXPECT_EQ(przejrzane, QStringList({QStringLiteral("Borowski"), QStringLiteral("Dudek")}));
    EXPECT_EQ(p->exDaneSet->NrRekordu(), wiersz);
    EXPECT_EQ(Pole(*p, "NAZWISKO"), kto);
    EXPECT_EQ(p->exDaneSet->LiczbaRekordow(), 2);
    // Without the import the spare module sees everyone.
    const TparamKadry Q = p->ParamZapas(false);
    EXPECT_EQ(Q.Kadry->LiczbaRekordow(), 4);
    EXPECT_FALSE(Q.Kadry->TylkoDoOdczytu);
}

TEST_F(KADforma, ABankIsTakenFromADropOnlyOnAWritableBoardAndOnlyAsABank)
{
    Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    TCentrala c(nullptr, &FirmaTestu());
    TKADforma* p = Otworz(c);
    ASSERT_NE(p, nullptr);
    // The store holds what is being dragged: the bank, or the office.
    const auto wlozBank = [](const char* symbol) {
        TpublSejfBankowy b;
        b.bnkSymbol = QString::fromLatin1(symbol);
        SchowekRekordow.WlozBank(b);
    };
    const auto wlozUrzad = [] {
        TpublSejfSkarbowy u;
        u.UsSymbol = QStringLiteral("1435");
        SchowekRekordow.WlozUrzad(u);
    };
    wlozBank("10201026");
    // Drag data is made from the store twice: once while it holds the bank, once after it holds
    // the office.
    std::unique_ptr<QMimeData> bank(SejfNaMimeData());
    wlozUrzad();
    std::unique_ptr<QMimeData> urzad(SejfNaMimeData());

    // An office dragged over the bank frame is not accepted, and PrzyjmijUpuszczenie refuses it
    // too.
    QDragEnterEvent nad(QPoint(5, 5), Qt::CopyAction, urzad.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(p->GrpBank, &nad);
    EXPECT_FALSE(nad.isAccepted());
    EXPECT_FALSE(p->PrzyjmijUpuszczenie(p->GrpBank, urzad.get(), true));
    QDragEnterEvent bankNad(QPoint(5, 5), Qt::CopyAction, bank.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(p->GrpBank, &bankNad);
    EXPECT_TRUE(bankNad.isAccepted());
    // The store last held the office, so the bank is put back before the drop is accepted.
    wlozBank("10201026");
    EXPECT_TRUE(p->PrzyjmijUpuszczenie(p->GrpBank, bank.get(), true));
    EXPECT_EQ(Pole(*p, "BankSymbol"), QStringLiteral("10201026"));
    wlozUrzad();
    // An office dropped on the tax-office frame sets its symbol.
    EXPECT_TRUE(p->PrzyjmijUpuszczenie(p->GrpSkarb, urzad.get(), true));
    EXPECT_EQ(Pole(*p, "SkarbSymbol"), QStringLiteral("1435"));
    p->ZapiszZmiany();

    // Dragged from the card, the person carries its documents, address and account.
    const int id = static_cast<int>(p->MK->KadryIDOSOBY->Calkowita());
    Ustaw(id, "Dowod", QStringLiteral("ABC123456"));
    Ustaw(id, "Ulica", QStringLiteral("Polna"));
    Ustaw(id, "Dom", QStringLiteral("7"));
    Ustaw(id, "Kod", QStringLiteral("00-950"));
    Ustaw(id, "Miasto", QStringLiteral("Warszawa"));
    Ustaw(id, "Konto", QStringLiteral("61 1090 1014 0000 0712 1981 2874"));
    p->OdswiezWidok();
    // Starting a drag from the card puts the person in the store, with its document, address lines
    // and account.
    p->PoczatekPrzeciagania();
    EXPECT_EQ(SchowekRekordow.Rodzaj(), sejfOsoba);
    const TpublSejfOsobowy& osoba = SchowekRekordow.Osoba();
    EXPECT_EQ(osoba.sosNazwisko, QStringLiteral("Kowalski"));
    EXPECT_EQ(osoba.sosDowod, QStringLiteral("ABC123456"));
    EXPECT_TRUE(osoba.sosUlicaDom.contains(QStringLiteral("Polna")));
    EXPECT_TRUE(osoba.sosKodMiast.contains(QStringLiteral("00-950")));
    EXPECT_EQ(osoba.sosKonto, QStringLiteral("61 1090 1014 0000 0712 1981 2874"));

    // AkcjaEdycjaTak toggles write mode. The board was writable, so it is read-only now.
    p->WykonajAkcje(QStringLiteral("AkcjaEdycjaTak")); // read-only now
    ASSERT_FALSE(p->AktualnieZapis);
    wlozBank("11602202");
    // In read-only mode the drop is refused, and BankSymbol keeps 10201026 though the store holds
    // another bank.
    EXPECT_FALSE(p->PrzyjmijUpuszczenie(p->GrpBank, bank.get(), true));
    EXPECT_EQ(Pole(*p, "BankSymbol"), QStringLiteral("10201026"));
}

TEST_F(KADforma, TheActionsFollowTheWriteModeAndPrintingAndTheArchiveHidesItsOwn)
{
    Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    // The rules: enabled always, only in write mode, only when not printing, or only in write mode
    // and not printing.
    enum Treg { Zawsze, Zapis, NieDruk, ZapisNieDruk };
    const std::pair<const char*, Treg> reguly[] = {
        {"AkcjaKadryEksportXML", Zawsze},     {"AkcjaKadryUrlopWymiar", Zapis},     {"AkcjaKadryImportPlac", Zapis},
        {"AkcjaKadryKCPgrupy", Zapis},        {"AkcjaKadryKCPosoby", Zapis},        {"AkcjaKadrySkladniki", Zapis},
        {"AkcjaKadryAlarmDat", NieDruk},      {"AkcjaKadryKCPniema", ZapisNieDruk}, {"AkcjaKadryDokSyst", NieDruk},
        {"AkcjaKadryDokWlasne", NieDruk},     {"AkcjaKadryDokPPK", NieDruk},        {"AkcjaKadryDokZus", NieDruk},
        {"AkcjaKadryDokRUD", NieDruk},        {"AkcjaKadryCPewidenc", NieDruk},     {"AkcjaKadryCPkartoteka", NieDruk},
        {"AkcjaKadryCPrejDruk", NieDruk},     {"AkcjaKadryCPsumuj", NieDruk},       {"AkcjaKadryCPsuma1", NieDruk},
        {"AkcjaKadryWykazUrlopow", NieDruk},  {"AkcjaKadryWykazNiezdoln", NieDruk}, {"AkcjaKadryNalepki", NieDruk},
        {"AkcjaKadryKoperty", NieDruk},       {"AkcjaKadryImportCsv", Zapis},       {"AkcjaKadryBackup", Zawsze},
        {"AkcjaKadryCPrejestr", Zawsze},      {"AkcjaKadryWydzialy", Zawsze},       {"AkcjaKadryRozwijalne", Zawsze},
    };
    for (bool archiwum : {false, true}) {
        SCOPED_TRACE(archiwum ? "archiwum" : "kadry");
        TCentrala c(nullptr, &FirmaTestu());
        TKADforma* p = Otworz(c, archiwum);
        ASSERT_NE(p, nullptr);
        // The board carries every action of the HR table, in the archive as well.
        EXPECT_EQ(p->Akcje_Kadry->Akcje().size(), static_cast<int>(TabelaAkcjiKadr().size()));
        for (bool zapis : {true, false})
            for (bool druk : {false, true}) {
                // Toggles write mode only when it differs from the mode wanted.
                if (p->AktualnieZapis != zapis)
                    p->WykonajAkcje(QStringLiteral("AkcjaEdycjaTak"));
                ASSERT_EQ(p->AktualnieZapis, zapis);
                p->TrwaDrukowanie = druk;
                // UstawAkcje recomputes the actions' enabled and visible states from the flags
                // just set.
                p->UstawAkcje();
                for (const auto& [nazwa, r] : reguly) {
                    SCOPED_TRACE(nazwa);
                    const QString n = QString::fromLatin1(nazwa);
                    // Being hidden in the archive overrides every rule: such an action is neither
                    // visible nor enabled. For example, AkcjaKadryKCPniema in write mode is
                    // enabled only while not printing.
                    const bool ukryta = archiwum && AkcjeUkryteWarchiwum().contains(n);
                    const bool wlaczona = !ukryta && (r == Zawsze || (r == Zapis && zapis) || (r == NieDruk && !druk) ||
                                                      (r == ZapisNieDruk && zapis && !druk));
                    const QAction* a = p->Akcje_Kadry->Akcja(n);
                    ASSERT_NE(a, nullptr);
                    EXPECT_EQ(a->isVisible(), !ukryta);
                    EXPECT_EQ(a->isEnabled(), wlaczona) << zapis << druk;
                }
                for (QWidget* w : std::initializer_list<QWidget*>{p->BtnNrPrac, p->BtnMoveOkresy, p->BtnCzyscKasa})
                    EXPECT_EQ(w->isEnabled(), zapis);
                // The leave link needs write mode and is always off in the archive.
                EXPECT_EQ(p->LabUrlopLicz->isEnabled(), zapis && !archiwum);
                EXPECT_EQ(p->LabAlarmDat->isEnabled(), !druk);
                EXPECT_EQ(p->Akcja(QStringLiteral("AkcjaEdycjaTak"))->isChecked(), zapis);
            }
        for (const char* n : {"AkcjaPolePrzeslij", "AkcjaPoleWyczysc", "AkcjaPoleZamien"})
            EXPECT_EQ(p->Akcja(QString::fromLatin1(n))->isVisible(), !archiwum) << n;
        EXPECT_EQ(AkcjeUkryteWarchiwum().size(), 24);
        p->TrwaDrukowanie = false;
        // An action without its tool says so (the tool taken away here).
        if (!archiwum) {
            p->WykonajAkcje(QStringLiteral("AkcjaEdycjaTak"));
            Skrypt().Wyczysc();
            // With its hook erased, the action's error names its own caption.
            HakiAkcjiKadr().erase(QStringLiteral("AkcjaKadryWykazUrlopow"));
            p->Akcje_Kadry->Akcja(QStringLiteral("AkcjaKadryWykazUrlopow"))->trigger();
            EXPECT_EQ(OstatniBlad(), BladBrakuObslugi(QStringLiteral("Zestawienie wykorzystanych urlopów")));
        }
        p->close();
        QApplication::processEvents();
    }
}

TEST_F(KADforma, OnlyAWebAddressOfTheTaxOfficeIsOpened)
{
    const std::pair<const char*, bool> adresy[] = {
        {"https://www.podatki.gov.pl/", true}, {"http://us.example.pl/kontakt", true}, {"file:///bin/sh", false},
        {"javascript:alert(1)", false},        {"ftp://us.example.pl/", false},        {"https://", false},
        {"", false},                           {"/bin/sh", false},
    };
    for (const auto& [adres, otwiera] : adresy) {
        SCOPED_TRACE(adres);
        otwarte.clear();
        EXPECT_EQ(OtworzAdresWww(QString::fromLatin1(adres)), otwiera);
        EXPECT_EQ(otwarte.size(), otwiera ? 1u : 0u);
    }
    // A person without a tax office is told so, nothing opens.
    Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    TCentrala c(nullptr, &FirmaTestu());
    TKADforma* p = Otworz(c);
    ASSERT_NE(p, nullptr);
    otwarte.clear();
    Skrypt().Wyczysc();
    p->BtnSkarbWww->click();
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Nie przypisano urzędu skarbowego"));
    EXPECT_TRUE(otwarte.empty());
}

TEST_F(KADforma, TheRowChangeShowsComponentsAndTheMarkAndTheLocksRepaintTheirFields)
{
    const int a = Osoba(QStringLiteral("Adamski"), QStringLiteral("Jan"));
    Osoba(QStringLiteral("Borowski"), QStringLiteral("Jan"));
    // Components are stored as pairs joined by '|', each pair a code and an amount joined by ';'.
    // The list shows them with a tab between, as "PREMI\t250,00".
    Ustaw(a, "SkladnikiPla", QStringLiteral("PREMI;250,00|DODAT;100,00"));
    TCentrala c(nullptr, &FirmaTestu());
    TKADforma* p = Otworz(c);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(Idz(*p, a));
    p->MK->ZaznaczBiezaca(true, true);
    p->exDaneSet->Nastepny();
    // Borowski has no components and no mark, so the list is empty and the box unticked.
    EXPECT_EQ(p->ListBoxSkladniki->count(), 0);
    EXPECT_FALSE(p->CheckDoFiltra->isChecked());
    p->exDaneSet->Pierwszy();
    ASSERT_EQ(p->ListBoxSkladniki->count(), 2);
    EXPECT_EQ(p->ListBoxSkladniki->item(0)->text(), QStringLiteral("PREMI\t250,00"));
    // Ticked from the mark, its handler not run: the mark stays.
    EXPECT_TRUE(p->CheckDoFiltra->isChecked());
    EXPECT_TRUE(p->MK->Zaznaczona(a));
    // Clicking the box runs its handler, which removes the mark.
    p->CheckDoFiltra->click();
    EXPECT_FALSE(p->MK->Zaznaczona(a));
    EXPECT_FALSE(p->CheckDoFiltra->isChecked());
    // The component list stands for the column of the fixed components.
    p->exStronice->setCurrentIndex(5);
    p->activateWindow();
    QApplication::setActiveWindow(p);
    p->ListBoxSkladniki->setFocus();
    QApplication::processEvents();
    TXpole X;
    // WskazPole reports the field the focused control stands for. With the component list focused,
    // that is SkladnikiPla.
    ASSERT_TRUE(p->WskazPole(X));
    EXPECT_EQ(X.Pole.Nazwa(), QStringLiteral("SkladnikiPla"));

    // A row change reads no field from the database.
    int instrukcje = 0;
    // Counts the statements started during four row changes; the count must stay zero.
    sqlite3_trace_v2(
        FirmaTestu().Baza()->Uchwyt(), SQLITE_TRACE_STMT,
        [](unsigned, void* n, void*, void*) {
            ++*static_cast<int*>(n);
            return 0;
        },
        &instrukcje);
    // Alternates Nastepny and Pierwszy, moving between the first two rows.
    for (int i = 0; i < 4; ++i)
        i % 2 ? p->exDaneSet->Pierwszy() : p->exDaneSet->Nastepny();
    QApplication::processEvents();
    sqlite3_trace_v2(FirmaTestu().Baza()->Uchwyt(), 0, nullptr, nullptr);
    EXPECT_EQ(instrukcje, 0);

    // F1 follows the page.
    for (const auto& [strona, temat] : {std::pair{6, 4100}, {5, 4151}, {7, 4160}, {10, 4190}, {0, 4100}}) {
        // Each pair is a page index and its help topic; pages 6 and 0 share 4100.
        p->exStronice->setCurrentIndex(strona);
        EXPECT_EQ(TematPomocy(p), temat) << p->exStronice->tabText(strona).toStdString();
    }
    // The list's document-code column is filled from its pick list only.
    const QAbstractItemModel* m = p->exSiatka->model();
    bool kolumna = false;
    // Finds the column titled with KodDokum's label. Its cells take no typing, while the column on
    // its left does.
    for (int k = 0; k < m->columnCount(); ++k)
        if (m->headerData(k, Qt::Horizontal).toString() == p->exDaneSet->PoleONazwie(QStringLiteral("KodDokum"))->Etykieta()) {
            kolumna = true;
            p->exSiatka->setCurrentIndex(m->index(0, k));
            EXPECT_EQ(p->exSiatka->editTriggers(), QAbstractItemView::NoEditTriggers);
            p->exSiatka->setCurrentIndex(m->index(0, k - 1)); // "Obywatel" is typed in
            EXPECT_NE(p->exSiatka->editTriggers(), QAbstractItemView::NoEditTriggers);
        }
    EXPECT_TRUE(kolumna);

    auto* kod = qobject_cast<QLineEdit*>(p->Kontrolka(QStringLiteral("KodWykszt")));
    auto* imie2 = qobject_cast<QLineEdit*>(p->Kontrolka(QStringLiteral("Imie2")));
    auto* okres = qobject_cast<QLineEdit*>(p->Kontrolka(QStringLiteral("ZatrPoprzed")));
    // KodWykszt is read-only with the read-only colour, and Imie2 is writable with the write
    // colour.
    EXPECT_TRUE(kod->isReadOnly());
    EXPECT_EQ(kod->palette().color(QPalette::Base), TKADforma::KolorTylkoOdczyt());
    EXPECT_FALSE(imie2->isReadOnly());
    EXPECT_EQ(imie2->palette().color(QPalette::Base), TKADforma::KolorZapisu());
    EXPECT_TRUE(okres->isReadOnly());
    // BtnOkresyEdy unlocks the period fields and a second click locks them again, repainting the
    // base colour each time.
    p->BtnOkresyEdy->click();
    EXPECT_FALSE(okres->isReadOnly());
    EXPECT_EQ(okres->palette().color(QPalette::Base), TKADforma::KolorZapisu());
    p->exDaneSet->Nastepny(); // a row change keeps the unlocked state
    EXPECT_FALSE(okres->isReadOnly());
    p->BtnOkresyEdy->click();
    EXPECT_TRUE(okres->isReadOnly());
    EXPECT_EQ(okres->palette().color(QPalette::Base), TKADforma::KolorTylkoOdczyt());
    EXPECT_TRUE(qobject_cast<QLineEdit*>(p->Kontrolka(QStringLiteral("UrlPoprzDni")))->isReadOnly());
}

TEST_F(KADforma, InformationLinksShowTheirPostersOrRunTheirAction)
{
    Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    TCentrala c(nullptr, &FirmaTestu());
    TKADforma* p = Otworz(c);
    ASSERT_NE(p, nullptr);
    // Finds the first label whose text contains the caption HTML-escaped, as it appears in the
    // label's rich text.
    const auto link = [p](const char* tekst) -> QLabel* {
        for (QLabel* l : p->findChildren<QLabel*>())
            if (l->text().contains(QString::fromUtf8(tekst).toHtmlEscaped()))
                return l;
        return nullptr;
    };
    for (const char* tekst : {"Kod  dokumentu  dla ZUS", "Informacje  o listach pomocniczych w tej ramce",
                              "Info - przesuwanie pól - współpraca z ramką stażu pracy", "Pomoc dla tej ramki",
                              "Ważne informacje", "Jak można łatwo  wyszukiwać i  wprowadzać  urzędy do tego pola",
                              "scalaniu"}) {
        SCOPED_TRACE(tekst);
        QLabel* l = link(tekst);
        ASSERT_NE(l, nullptr);
        // Any poster left open is closed first, so the check sees the one this link opened.
        ZamknijPlakat();
        l->linkActivated(QStringLiteral("#"));
        EXPECT_NE(AktualnyPlakat, nullptr);
    }
    ZamknijPlakat();
    bool wlasnePola = false;
    HakiAkcjiKadr()[QStringLiteral("AkcjaKadryWlasnePola")] = [&wlasnePola](TKADforma&) { wlasnePola = true; };
    link("Ustawienia – Własne nazwy pól")->linkActivated(QStringLiteral("#"));
    EXPECT_TRUE(wlasnePola) << "the link runs the user field names action";
    // A forbidden link: the deadlines search while printing.
    p->TrwaDrukowanie = true;
    p->UstawAkcje();
    EXPECT_FALSE(p->LabAlarmDat->isEnabled());
    p->TrwaDrukowanie = false;
    p->UstawAkcje();
    EXPECT_TRUE(p->LabAlarmDat->isEnabled());
    // Each page grabbed for review.
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    p->resize(900, 700);
    for (int i = 0; i < p->exStronice->count(); ++i) {
        p->exStronice->setCurrentIndex(i);
        p->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/kadry_strona%1.png").arg(i));
    }
}

TEST_F(KADforma, TheTaxOfficeOfThePersonIsCopiedOrOpenedOnlyAtItsWebAddress)
{
    // The list hook is saved here and restored at the end. InstalujSpisyKadr installs the lists
    // the board reads offices from.
    const auto zapisSpisow = HakSpisowKadr;
    InstalujSpisyKadr();
    // The test's own offices in place of the installation's.
    BazaTechnTestu()->Wykonaj(TtekstSQL("DELETE FROM TBL_URZEDY"));
    // Office 1435 stores two addresses joined by " ; ", and office 0271 a file address.
    BazaTechnTestu()->Wykonaj(
        TtekstSQL("INSERT INTO TBL_URZEDY (SYMBOL, NAZWA, WOJEW, KOD, MIASTO, ULICA, DOM, WWW) VALUES ('1435', "
                  "'Urząd Skarbowy Warszawa-Wola', 'mazowieckie', '01-200', 'Warszawa', 'Wolska', '1', "
                  "'https://www.us.example.pl ; http://druga.example.pl'), ('0271', 'Urząd Skarbowy Inny', "
                  "'śląskie', '40-001', 'Katowice', 'Długa', '2', 'file:///bin/sh')"));
    const int a = Osoba(QStringLiteral("Adamski"), QStringLiteral("Jan"));
    const int b = Osoba(QStringLiteral("Borowski"), QStringLiteral("Jan"));
    Ustaw(a, "SkarbSymbol", QStringLiteral("1435"));
    Ustaw(b, "SkarbSymbol", QStringLiteral("0271"));
    {
        TCentrala c(nullptr, &FirmaTestu());
        TKADforma* p = Otworz(c);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(Idz(*p, a));
        Skrypt().Wyczysc();
        p->BtnSkarbWww->click();
        ASSERT_EQ(otwarte.size(), 1u);
        // Only the first of the two addresses is opened.
        EXPECT_EQ(otwarte[0].toString(), QStringLiteral("https://www.us.example.pl"));
        p->BtnSkarbClip->click();
        EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Opis urzędu został skopiowany do schowka"));
        // The copied description holds the office name followed by CRLF.
        EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("Urząd Skarbowy Warszawa-Wola\r\n")));
        // A stored address that is no web page is not opened.
        ASSERT_TRUE(Idz(*p, b));
        otwarte.clear();
        Skrypt().Wyczysc();
        p->BtnSkarbWww->click();
        EXPECT_TRUE(otwarte.empty());
        // The stored address that is no web page is named in a message, and nothing opens.
        EXPECT_TRUE(Pokazano(QStringLiteral("file:///bin/sh")));
        p->close();
    }
    HakSpisowKadr = zapisSpisow;
}

// The office of a person could only be dropped from the list window: its
// symbol is typed now, and one the list lacks is refused with a message.
TEST_F(KADforma, ATaxOfficeIsTakenByItsTypedSymbolOnlyWhenTheListHasIt)
{
    const auto zapisSpisow = HakSpisowKadr;
    InstalujSpisyKadr();
    const int a = Osoba(QStringLiteral("Adamski"), QStringLiteral("Jan"));
    {
        TCentrala c(nullptr, &FirmaTestu());
        TKADforma* p = Otworz(c);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(Idz(*p, a));
        auto* e = qobject_cast<QLineEdit*>(p->Kontrolka(QStringLiteral("SkarbSymbol")));
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(p->WlaczEdycje());
        Skrypt().Wyczysc();
        Wpisz(*p, e, QStringLiteral("1435")); // an office of a new installation's list
        EXPECT_TRUE(Skrypt().pokazane.empty() && Skrypt().bledy.isEmpty()) << Skrypt().OstatniTekst().toStdString();
        EXPECT_EQ(Pole(*p, "SkarbSymbol"), QStringLiteral("1435"));
        // Typing a symbol the list has also fills SkarbNazwa from the list.
        EXPECT_EQ(Pole(*p, "SkarbNazwa"), QStringLiteral("PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE"));

        // An unknown symbol, one with a letter and one of three digits are each refused, and the
        // edit shows the stored 1435 again.
        for (const char* zly : {"9999", "14a2", "143"}) {
            SCOPED_TRACE(zly);
            Skrypt().Wyczysc();
            Wpisz(*p, e, QString::fromLatin1(zly));
            // The refusal may be recorded as an error or shown; the last of whichever exists is
            // read.
            const QString komunikat = Skrypt().bledy.isEmpty() ? Skrypt().OstatniTekst() : Skrypt().bledy.back();
            EXPECT_TRUE(komunikat.contains(QStringLiteral("nie ma urzędu o symbolu \"%1\"").arg(QLatin1String(zly))))
                << komunikat.toStdString();
            EXPECT_EQ(Pole(*p, "SkarbSymbol"), QStringLiteral("1435"));
            EXPECT_EQ(e->text(), QStringLiteral("1435")) << "the refused symbol gives way to the stored one";
        }
        // Zatwierdz posts the row, so the stored column can be checked.
        p->exDaneSet->Zatwierdz();
        EXPECT_EQ(Kolumna(a, "SkarbSymbol"), QStringLiteral("1435"));

        // An office added to the list while the board is open is taken too.
        BazaTechnTestu()->Wykonaj(TtekstSQL("INSERT INTO TBL_URZEDY (SYMBOL, NAZWA) VALUES ('9471', 'Urząd Nowy')"));
        ASSERT_TRUE(p->WlaczEdycje());
        Skrypt().Wyczysc();
        Wpisz(*p, e, QStringLiteral("9471"));
        EXPECT_TRUE(Skrypt().pokazane.empty() && Skrypt().bledy.isEmpty()) << Skrypt().OstatniTekst().toStdString();
        p->exDaneSet->Zatwierdz();
        EXPECT_EQ(Kolumna(a, "SkarbSymbol"), QStringLiteral("9471"));
        p->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/kadry_urzad_wpisany.png"));
        p->close();
    }
    HakSpisowKadr = zapisSpisow;
}

TEST_F(KADforma, TheRegisterOfWorkingTimeOpensForTheCurrentPerson)
{
    Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    TCentrala c(nullptr, &FirmaTestu());
    TKADforma* p = Otworz(c);
    ASSERT_NE(p, nullptr);
    QString tytul;
    // A 50 ms timer finds the register's modal window once it is shown, reads the person it opened
    // for and closes it.
    QTimer::singleShot(50, [&tytul] {
        auto* okno = dynamic_cast<TCPrejEdyc*>(QApplication::activeModalWidget());
        ASSERT_NE(okno, nullptr);
        tytul = okno->Fgodnosc.nazwisko;
        okno->reject();
    });
    p->WykonajAkcjeKadr(QStringLiteral("AkcjaKadryCPrejestr"));
    EXPECT_EQ(tytul, QStringLiteral("Kowalski")) << Skrypt().OstatniTekst().toStdString() << Skrypt().bledy.join("/").toStdString();
}

// "Data urodz." and "Cecha" were cut: every column of the list page is at
// least as wide as its title in the header's font, on the board as it opens.
TEST_F(KADforma, NoColumnOfTheListIsNarrowerThanItsTitle)
{
    Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    TCentrala c(nullptr, &FirmaTestu());
    TKADforma* p = Otworz(c);
    ASSERT_NE(p, nullptr);
    // Shown and exposed, so the header has its real section sizes and font.
    p->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p));
    p->exStronice->setCurrentIndex(0);
    QApplication::processEvents();
    const QHeaderView* n = p->exSiatka->horizontalHeader();
    const QAbstractItemModel* m = p->exSiatka->model();
    ASSERT_GT(m->columnCount(), 20);
    QStringList tytuly;
    for (int k = 0; k < m->columnCount(); ++k) {
        const QString t = m->headerData(k, Qt::Horizontal).toString();
        tytuly << t;
        // Each section must be at least its title's advance plus 4 pixels.
        EXPECT_GE(n->sectionSize(k), n->fontMetrics().horizontalAdvance(t) + 4) << "\"" << t.toStdString() << "\"";
    }
    EXPECT_TRUE(tytuly.contains(QStringLiteral("Data urodz.")) && tytuly.contains(QStringLiteral("Cecha")))
        << tytuly.join(QStringLiteral(" | ")).toStdString();
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    p->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/kadry_tytuly_kolumn.png"));
}

// Alt+F on the HR board opens the conditions dialog over the board's own
// filter; a condition added there and "Załącz filtr" filter the board.
TEST_F(KADforma, AltFFiltersTheBoardThroughTheConditionsDialog)
{
    InstalujHakiPlanszy();
    Ustaw(Osoba(QStringLiteral("Adamski"), QStringLiteral("Jan")), "Miasto", QStringLiteral("Radom"));
    Ustaw(Osoba(QStringLiteral("Borowski"), QStringLiteral("Jan")), "Miasto", QStringLiteral("Opole"));
    Ustaw(Osoba(QStringLiteral("Cichy"), QStringLiteral("Jan")), "Miasto", QStringLiteral("Radom"));
    TCentrala c(nullptr, &FirmaTestu());
    TKADforma* p = Otworz(c);
    ASSERT_NE(p, nullptr);
    // The condition window lists fields by title, so Miasto's title is looked up to choose it.
    const QString miasto = p->MK->OpisyPol.OpisDlaNazwy(QStringLiteral("Miasto")).opTytul;
    bool otwarty = false;
    // Runs when the conditions dialog opens. It prepares the condition window to take Miasto and
    // "radom" and press OK, then clicks BtnKadry and BtnZalacz.
    WDialogu<TKLZFiltrDial>([&](TKLZFiltrDial* d) {
        otwarty = true;
        PrzyOknie(QStringLiteral("TKLZFiltrwar"), [&](QWidget* w) {
            auto* cbo = w->findChild<QComboBox*>(QStringLiteral("CboPole"));
            cbo->setCurrentIndex(cbo->findText(miasto));
            // "radom" is typed in lower case, yet the result below holds the rows stored as
            // "Radom".
            w->findChild<QLineEdit*>(QStringLiteral("EdWartosc"))->insert(QStringLiteral("radom"));
            w->findChild<QPushButton*>(QStringLiteral("BtnOK"))->click();
        });
        d->findChild<QToolButton*>(QStringLiteral("BtnKadry"))->click();
        d->findChild<QPushButton*>(QStringLiteral("BtnZalacz"))->click();
    });
    p->activateWindow();
    QApplication::setActiveWindow(p);
    // Alt+F goes to the active board, and the whole dialog chain runs inside this call.
    QTest::keyClick(p, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(otwarty);
    EXPECT_TRUE(p->AktualnieFiltr);
    QStringList widoczne;
    for (p->exDaneSet->Pierwszy(); !p->exDaneSet->Eof(); p->exDaneSet->Nastepny())
        widoczne << Pole(*p, "NAZWISKO");
    // Only the two persons from Radom remain.
    EXPECT_EQ(widoczne, (QStringList{"Adamski", "Cichy"}));
}

namespace {

TEST_F(KADforma, ABankDraggedFromTheBanksListFillsTheBoardsBankField)
{
    Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
    BazaTechnTestu()->Wykonaj(TtekstSQL("INSERT INTO TBL_BANKI (SYMBOL, NAZWA, MIASTO) VALUES ('10201026', "
                                        "'PKO Bank Polski', 'Warszawa')"));
    TCentrala c(nullptr, &FirmaTestu());
    TKADforma* p = Otworz(c);
    ASSERT_NE(p, nullptr);
    // BtnSpisBanki opens the banks list window, reached here through SpisBankow.
    p->BtnSpisBanki->click();
    ASSERT_TRUE(SpisBankow);
    QPointer<TspisOkno> spis = SpisBankow;
    // Lokalizuj moves the list to the bank with that symbol, the one about to be dragged.
    ASSERT_TRUE(spis->Zbior()->Lokalizuj(QStringLiteral("SYMBOL"), QStringLiteral("10201026")));
    // QDrag::exec returns at once offscreen: its start and the drop are called directly.
    spis->PoczatekPrzeciagania();
    std::unique_ptr<QMimeData> dane(SejfNaMimeData());
    QDragEnterEvent nad(QPoint(5, 5), Qt::CopyAction, dane.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(p->GrpBank, &nad);
    EXPECT_TRUE(nad.isAccepted());
    QDropEvent upusc(QPointF(5, 5), Qt::CopyAction, dane.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(p->GrpBank, &upusc);
    spis->KoniecPrzeciagania();
    // Once the drag ends the store is empty.
    EXPECT_EQ(SchowekRekordow.Rodzaj(), int(sejfBrak));
    EXPECT_EQ(Pole(*p, "BankSymbol"), QStringLiteral("10201026"));
    // The list window is deleted through the guarded pointer.
    delete spis.data();
}

TEST_F(KADforma, TheBackupActionAsksThenClosesTheBoardAroundTheDatabaseService)
{
    TCentrala c(nullptr, &FirmaTestu());
    QPointer<TKADforma> p = Otworz(c);
    ASSERT_TRUE(p);
    // mrNie answers the question, and the board stays visible.
    Skrypt().odpowiedzi.push_back(mrNie);
    p->WykonajAkcjeKadr(QStringLiteral("AkcjaKadryBackup"));
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Czy wywołać planszę reanimacji danych ?")));
    EXPECT_TRUE(p->isVisible()) << "No keeps the board";

    Skrypt().odpowiedzi.push_back(mrTak);
    bool serwis = false;
    // Runs while the service dialog is open: the board is hidden then, and BtnZamknij closes the
    // service.
    WDialogu<TservisReanimac>([&](TservisReanimac* s) {
        serwis = true;
        EXPECT_FALSE(p && p->isVisible()) << "the board is hidden meanwhile";
        s->BtnZamknij->click();
    });
    p->WykonajAkcjeKadr(QStringLiteral("AkcjaKadryBackup"));
    EXPECT_TRUE(serwis);
    QApplication::processEvents();
    // The QPointer becomes null if the board was deleted, so either null or hidden passes.
    EXPECT_TRUE(!p || !p->isVisible()) << "the board is closed afterwards";
}

} // namespace

// The PESEL is checked against the sex and the date of birth when the row is
// posted too, not only on leaving the number: "Kobieta" may be unticked, or
// the date of birth typed, after the number. The post is refused with the
// reason, the row stays in edit and nothing is stored.
TEST_F(KADforma, APostWhosePeselContradictsTheSexOrTheBirthDateIsRefusedWithItsReason)
{
    const QString kobiety = QStringLiteral("44051401380"); // a woman born 14 May 1944
    const int maria = Osoba(QStringLiteral("Nowak"), QStringLiteral("Maria"));
    Ustaw(maria, "PanPani", QStringLiteral("1"));
    TCentrala c(nullptr, &FirmaTestu());
    TKADforma* p = Otworz(c);
    ASSERT_NE(p, nullptr);
    // Joins the last shown text with the recorded errors, so a reason is found however it was
    // reported.
    const auto komunikat = [] {
        return (QStringList{Skrypt().OstatniTekst()} + Skrypt().bledy).join(QLatin1String(" / "));
    };
    // Posts through the board's action and processes events, so a message queued after the post
    // arrives.
    const auto zapisz = [&] {
        Skrypt().Wyczysc();
        p->WykonajAkcje(QStringLiteral("AkcjaBazaPost"));
        QApplication::processEvents();
    };

    // A woman's number passes with the box ticked; the box unticked afterwards.
    ASSERT_TRUE(Idz(*p, maria));
    Skrypt().Wyczysc();
    Wpisz(*p, p->EdyPesel, kobiety);
    EXPECT_TRUE(Skrypt().pokazane.empty()) << Skrypt().OstatniTekst().toStdString();
    p->exStronice->setCurrentIndex(1);
    ASSERT_TRUE(p->ChkKobieta->isChecked());
    // Unticking sets PanPani to 0 in the row, while the stored value stays 1 until a post
    // succeeds.
    p->ChkKobieta->click();
    EXPECT_EQ(Pole(*p, "PanPani"), QStringLiteral("0"));
    // The post is refused: the unticked box contradicts the woman's number.
    zapisz();
    EXPECT_TRUE(komunikat().contains(QStringLiteral("Numer PESEL niezgodny z płcią osoby"))) << komunikat().toStdString();
    EXPECT_TRUE(p->exDaneSet->JestEdycja());
    EXPECT_EQ(Kolumna(maria, "Pesel"), QString());
    EXPECT_EQ(Kolumna(maria, "PanPani"), QStringLiteral("1"));
    p->ChkKobieta->click();
    zapisz();
    EXPECT_TRUE(komunikat().isEmpty()) << komunikat().toStdString();
    // With the box ticked again the post succeeds and the PESEL is stored.
    EXPECT_EQ(Kolumna(maria, "Pesel"), kobiety);

    // The date of birth typed after the number is checked against it too.
    Wpisz(*p, p->EdyUrodzony, QStringLiteral("15.05.1944"));
    zapisz();
    EXPECT_TRUE(komunikat().contains(QStringLiteral("Numer PESEL niezgodny z datą urodzenia"))) << komunikat().toStdString();
    // The stored 1944-05-14 was filled from the PESEL by the successful post above. The refused
    // post leaves it as it is.
    EXPECT_EQ(Kolumna(maria, "Urodzony"), QStringLiteral("1944-05-14"));
    p->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/kadry_pesel_przy_zapisie.png"));
    // Anuluj drops the refused edit before the board closes.
    p->exDaneSet->Anuluj();
    p->close();
}

// The Labour Fund and FGŚP dates the clerk left empty come from the
// social-insurance date when the post sets an employee's title or that date;
// a fund with a deferral or a date of its own keeps it, another title gets
// none, and dates the clerk clears later (an exemption) stay empty.
TEST_F(KADforma, ThePostFillsTheEmptyFundDatesOfAPensionInsuredPersonFromTheInsuranceDate)
{
    struct Tprzypadek {
        const char* nazwisko;
        const char* tytul;     // KodZglosz1 (the other two codes "0")
        bool emerytalne;       // compulsory pension insurance ticked
        const char* kolumna;   // a fund date stored beforehand, or nullptr
        const char* wartosc;
        const char* fp;        // DataObowFpracy afterwards
        const char* fgsp;      // DataObowFGSP afterwards
    };
    // Each row gives the title, the pension box and a fund date stored beforehand, and then both
    // fund dates after 01.03.2026 is typed as the insurance date and the row posted.
    const Tprzypadek przypadki[] = {
        {"Adamski", "0110", false, nullptr, nullptr, "2026-03-01", "2026-03-01"},
        {"Bąk", "0110", true, "DataOdroFpracy", "2027-01-31", "", "2026-03-01"},
        {"Cichy", "0110", true, "DataObowFGSP", "2026-05-01", "2026-03-01", "2026-05-01"},
        // A mandate with compulsory pension insurance owes both funds too;
        // a student's mandate without it owes neither.
        {"Dudek", "0411", true, nullptr, nullptr, "2026-03-01", "2026-03-01"},
        {"Ełk", "0411", false, nullptr, nullptr, "", ""},
    };
    std::vector<int> id;
    for (const Tprzypadek& t : przypadki) {
        id.push_back(Osoba(QString::fromUtf8(t.nazwisko), QStringLiteral("Jan")));
        Ustaw(id.back(), "KodZglosz1", QString::fromLatin1(t.tytul));
        Ustaw(id.back(), "KodZglosz2", QStringLiteral("0"));
        Ustaw(id.back(), "KodZglosz3", QStringLiteral("0"));
        Ustaw(id.back(), "ObowUemeryt", QLatin1String(t.emerytalne ? "1" : "0"));
        if (t.kolumna)
            Ustaw(id.back(), t.kolumna, QString::fromLatin1(t.wartosc));
    }
    TCentrala c(nullptr, &FirmaTestu());
    TKADforma* p = Otworz(c);
    ASSERT_NE(p, nullptr);
    auto* data = qobject_cast<QLineEdit*>(p->Kontrolka(QStringLiteral("DataObowUspole")));
    ASSERT_NE(data, nullptr);
    for (size_t i = 0; i < std::size(przypadki); ++i) {
        const Tprzypadek& t = przypadki[i];
        SCOPED_TRACE(t.nazwisko);
        ASSERT_TRUE(Idz(*p, id[i]));
        Skrypt().Wyczysc();
        Wpisz(*p, data, QStringLiteral("01.03.2026"));
        p->WykonajAkcje(QStringLiteral("AkcjaBazaPost"));
        QApplication::processEvents();
        // A fund date filled is named.
        const QLatin1String marzec("2026-03-01");
        // A message is expected exactly when at least one fund date got the March date.
        const bool wpisane = QLatin1String(t.fp) == marzec || QLatin1String(t.fgsp) == marzec;
        EXPECT_EQ(Skrypt().pokazane.size(), wpisane ? 1u : 0u) << Skrypt().OstatniTekst().toStdString();
        EXPECT_TRUE(Skrypt().bledy.isEmpty()) << OstatniBlad().toStdString();
        EXPECT_EQ(Kolumna(id[i], "DataObowUspole"), QStringLiteral("2026-03-01"));
        EXPECT_EQ(Kolumna(id[i], "DataObowFpracy"), QString::fromLatin1(t.fp));
        EXPECT_EQ(Kolumna(id[i], "DataObowFGSP"), QString::fromLatin1(t.fgsp));
    }
    p->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/kadry_fundusze_z_daty_ubezpieczen.png"));

    // Adamski is exempt from the Labour Fund: the cleared date stays empty.
    ASSERT_TRUE(Idz(*p, id[0]));
    ASSERT_TRUE(p->WlaczEdycje());
    // Clearing the Labour Fund date records an exemption. The post leaves it empty, and FGŚP keeps
    // its date.
    p->exDaneSet->PoleONazwie(QStringLiteral("DataObowFpracy"))->Czysc();
    p->WykonajAkcje(QStringLiteral("AkcjaBazaPost"));
    EXPECT_EQ(Kolumna(id[0], "DataObowFpracy"), QString());
    EXPECT_EQ(Kolumna(id[0], "DataObowFGSP"), QStringLiteral("2026-03-01"));
    p->close();
}

namespace {
// The plain text of the help page of the card's "Urzędy" page (topic 4170),
// empty when it cannot be read.
QString TekstStronyUrzedow()
{
    // Reads the HTML from the test source tree's resources.
    QFile f(QStringLiteral(QT_TESTCASE_SOURCEDIR "/resources/pomoc/t4170.html"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QTextDocument d;
    d.setHtml(QString::fromUtf8(f.readAll()));
    return d.toPlainText().simplified();
}
} // namespace

// The help page of the card's "Urzędy" page (topic 4170) describes what the
// page holds: each of its frames by its caption, as the page table builds them.
TEST(KADformaPomoc, TheOfficesPagesHelpNamesEveryFrameOfThePage)
{
    const QString tekst = TekstStronyUrzedow();
    ASSERT_FALSE(tekst.isEmpty());
    QStringList ramki;
    // Collects the distinct frame captions of the Urzędy page, in table order. The page name is
    // trimmed and captions simplified before comparing.
    for (const TpoleStrony& w : TKADforma::TabelaStron())
        if (QString::fromUtf8(w.strona).trimmed() == QStringLiteral("Urzędy") &&
            !ramki.contains(QString::fromUtf8(w.grupa).simplified()))
            ramki << QString::fromUtf8(w.grupa).simplified();
    EXPECT_EQ(ramki, (QStringList{QStringLiteral("Bank"), QStringLiteral("Urząd skarbowy"),
                                  QStringLiteral("Narodowy Fundusz Zdrowia")}));
    // Each frame must be named in „…” quotes.
    for (const QString& r : ramki)
        EXPECT_TRUE(tekst.contains(QStringLiteral("„%1”").arg(r))) << r.toStdString() << ": " << tekst.toStdString();
}

// What that page says of the card is so, checked on the board: it names
// every push button of the page by its caption, and a button it says stands
// "pod polami ramki „…”" stands in that frame below every field of it (no
// button of the page is said to stand beside anything, nor by the page's
// posters on finding a bank or an office); a frame it places
// "w ramce „…” na stronie „…”" is one of that page; and the tax-deductible
// costs, which no field of the card holds (the payment takes them from the
// pay scheme), are never said to be on a page of the card.
TEST_F(KADforma, TheOfficesPagesHelpPlacesButtonsFramesAndCostsWhereTheyAre)
{
    const QString tekst = TekstStronyUrzedow();
    ASSERT_FALSE(tekst.isEmpty());
    // Splits the text into sentences after ., ! or ? followed by whitespace and an upper-case
    // letter, keeping the punctuation with its sentence.
    const QStringList zdania = tekst.split(QRegularExpression(QStringLiteral("(?<=[.!?])\\s+(?=\\p{Lu})")));
    // Turns a table string that may be null into simplified text, empty for null.
    const auto pelne = [](const char* t) { return QString::fromUtf8(t ? t : "").simplified(); };
    const std::span<const TpoleStrony> tabela = TKADforma::TabelaStron();
    QStringList strony;
    for (const TpoleStrony& w : tabela)
        if (!strony.contains(pelne(w.strona)))
            strony << pelne(w.strona);

    TCentrala c(nullptr, &FirmaTestu());
    TKADforma* p = Otworz(c);
    ASSERT_NE(p, nullptr);
    p->show();
    for (int i = 0; i < p->exStronice->count(); ++i)
        if (p->exStronice->tabText(i).simplified() == QStringLiteral("Urzędy"))
            p->exStronice->setCurrentIndex(i);
    QApplication::processEvents();
    p->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/kadry_strona_urzedy.png"));

    // For each push button of the Urzędy page, its caption in „…” must appear in the text, and no
    // sentence naming it may say "obok".
    int guzikow = 0;
    for (const TpoleStrony& w : tabela) {
        if (pelne(w.strona) != QStringLiteral("Urzędy") || w.rodzaj != TrodzajKontrolki::Guzik)
            continue;
        ++guzikow;
        const QString nazwa = QStringLiteral("„%1”").arg(pelne(w.etykieta));
        EXPECT_TRUE(tekst.contains(nazwa)) << nazwa.toStdString() << " is not named";
        for (const QString& z : zdania)
            EXPECT_FALSE(z.contains(nazwa) && z.contains(QStringLiteral("obok"))) << z.toStdString();
    }
    EXPECT_EQ(guzikow, 7); // "Wyczyść to pole" in each frame
    // The page's own posters on finding a bank or an office say the same.
    int plakatow = 0;
    // Pairs each information entry of the page that has a tooltip with each "Spis …" button of the
    // same frame. The tooltip must place the button under the fields and never say "obok".
    for (const TpoleStrony& w : tabela) {
        if (pelne(w.strona) != QStringLiteral("Urzędy") || w.rodzaj != TrodzajKontrolki::Informacja || !w.podpowiedz)
            continue;
        for (const TpoleStrony& g : tabela)
            if (g.rodzaj == TrodzajKontrolki::Guzik && pelne(g.grupa) == pelne(w.grupa) &&
                pelne(g.etykieta).startsWith(QStringLiteral("Spis "))) {
                ++plakatow;
                const QString plakat = QString::fromUtf8(w.podpowiedz);
                EXPECT_TRUE(plakat.contains(QStringLiteral("przyciskiem \"%1\" pod polami").arg(pelne(g.etykieta))))
                    << w.podpowiedz;
                EXPECT_FALSE(plakat.contains(QStringLiteral("obok"))) << w.podpowiedz;
            }
    }
    EXPECT_EQ(plakatow, 2);

    static const QRegularExpression pod(QStringLiteral("„([^”]+)” pod polami ramki „([^”]+)”"));
    int podPolami = 0;
    // For each "pod polami ramki" phrase, the button must exist in that frame, be visible, and
    // have its top at or below the bottom of every field of the frame, in screen coordinates.
    for (auto m = pod.globalMatch(tekst); m.hasNext();) {
        const auto z = m.next();
        ++podPolami;
        SCOPED_TRACE(z.captured().toStdString());
        const TpoleStrony* guzik = nullptr;
        for (const TpoleStrony& w : tabela)
            if (w.rodzaj == TrodzajKontrolki::Guzik && pelne(w.etykieta) == z.captured(1) &&
                pelne(w.grupa) == z.captured(2))
                guzik = &w;
        ASSERT_NE(guzik, nullptr) << "no such button in that frame";
        const QWidget* b = p->findChild<QPushButton*>(QString::fromLatin1(guzik->przycisk));
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisible());
        int pola = 0;
        for (const TpoleStrony& w : tabela)
            if (w.pole && pelne(w.strona) == pelne(guzik->strona) && pelne(w.grupa) == z.captured(2)) {
                const QWidget* e = p->findChild<QWidget*>(QString::fromLatin1(w.pole));
                ASSERT_NE(e, nullptr) << w.pole;
                ++pola;
                EXPECT_GE(b->mapToGlobal(QPoint(0, 0)).y(), e->mapToGlobal(QPoint(0, e->height())).y()) << w.pole;
            }
        EXPECT_GT(pola, 0);
    }
    EXPECT_EQ(podPolami, 2);

    static const QRegularExpression wRamce(QStringLiteral("ramce „([^”]+)” na stronie „([^”]+)”"));
    int ramek = 0;
    for (auto m = wRamce.globalMatch(tekst); m.hasNext();) {
        const auto z = m.next();
        ++ramek;
        bool jest = false;
        for (const TpoleStrony& w : tabela)
            jest = jest || (pelne(w.grupa) == z.captured(1) && pelne(w.strona) == z.captured(2));
        EXPECT_TRUE(jest) << z.captured().toStdString();
    }
    EXPECT_EQ(ramek, 1);

    // No label of the card mentions "uzyskania", so no card field holds the tax-deductible costs.
    for (const TpoleStrony& w : tabela)
        EXPECT_FALSE(pelne(w.etykieta).contains(QStringLiteral("uzyskania"), Qt::CaseInsensitive)) << w.etykieta;
    int oKosztach = 0;
    // Each sentence on those costs names "Schematy wypłat" and no card page in „…” quotes.
    for (const QString& z : zdania) {
        if (!z.contains(QStringLiteral("uzyskania przychodu")))
            continue;
        ++oKosztach;
        for (const QString& s : strony)
            EXPECT_FALSE(z.contains(QStringLiteral("„%1”").arg(s))) << z.toStdString();
        EXPECT_TRUE(z.contains(QStringLiteral("„Schematy wypłat”"))) << z.toStdString();
    }
    EXPECT_EQ(oKosztach, 1);
}

// The payer owes neither fund for a woman of 55 or a man of 60 (from the
// month after the birthday, or its own month for a birthday on the 1st): the
// card does not fill the funds' dates of a person already freed by age in the
// month of the insurance date (the PESEL's date of birth where the card holds
// none), and once the card had its insurance it never fills again a date the
// clerk cleared, whatever title or insurance date is saved later.
TEST_F(KADforma, TheCardFillsNoFundDateOfAPersonFreedByAgeAndNeverRefillsAClearedOne)
{
    struct Tprzypadek {
        const char* nazwisko;
        const char* urodzony; // nullptr: none
        bool kobieta;
        const char* pesel;
        const char* fundusze; // both dates afterwards
    };
    // Each row is a person with a stored birth date, or with only a PESEL, and the fund dates
    // expected after 01.03.2026. Zenon, 60 since May 2025, and Ewa, 55 on 1 March 2026, are freed
    // in March; Olga turns 55 on 2 March and is freed only from April; Adam is under 60.
    const Tprzypadek przypadki[] = {
        {"Zenon", "1965-05-05", false, nullptr, ""},
        {"Ewa", "1971-03-01", true, nullptr, ""},
        {"Olga", "1971-03-02", true, nullptr, "2026-03-01"},
        {"Adam", "1970-04-04", false, nullptr, "2026-03-01"},
        {"Pesel", nullptr, true, "70040400029", ""},
    };
    std::vector<int> id;
    for (const Tprzypadek& t : przypadki) {
        id.push_back(Osoba(QString::fromUtf8(t.nazwisko), QStringLiteral("Jan")));
        Ustaw(id.back(), "KodZglosz1", QStringLiteral("0110"));
        Ustaw(id.back(), "KodZglosz2", QStringLiteral("0"));
        Ustaw(id.back(), "KodZglosz3", QStringLiteral("0"));
        Ustaw(id.back(), "ObowUemeryt", QStringLiteral("1"));
        Ustaw(id.back(), "PanPani", QLatin1String(t.kobieta ? "1" : "0"));
        if (t.urodzony)
            Ustaw(id.back(), "Urodzony", QString::fromLatin1(t.urodzony));
        if (t.pesel)
            Ustaw(id.back(), "Pesel", QString::fromLatin1(t.pesel));
    }
    TCentrala c(nullptr, &FirmaTestu());
    TKADforma* p = Otworz(c);
    ASSERT_NE(p, nullptr);
    auto* data = qobject_cast<QLineEdit*>(p->Kontrolka(QStringLiteral("DataObowUspole")));
    ASSERT_NE(data, nullptr);
    // Only a fund date filled is named.
    const auto zapisz = [&](bool wpisane) {
        Skrypt().Wyczysc();
        p->WykonajAkcje(QStringLiteral("AkcjaBazaPost"));
        QApplication::processEvents();
        EXPECT_EQ(Skrypt().pokazane.size(), wpisane ? 1u : 0u) << Skrypt().OstatniTekst().toStdString();
        EXPECT_TRUE(Skrypt().bledy.isEmpty()) << OstatniBlad().toStdString();
    };
    for (size_t i = 0; i < std::size(przypadki); ++i) {
        SCOPED_TRACE(przypadki[i].nazwisko);
        ASSERT_TRUE(Idz(*p, id[i]));
        Wpisz(*p, data, QStringLiteral("01.03.2026"));
        // A message is expected only for persons whose dates get filled.
        zapisz(*przypadki[i].fundusze != 0);
        EXPECT_EQ(Kolumna(id[i], "DataObowUspole"), QStringLiteral("2026-03-01"));
        EXPECT_EQ(Kolumna(id[i], "DataObowFpracy"), QString::fromLatin1(przypadki[i].fundusze));
        EXPECT_EQ(Kolumna(id[i], "DataObowFGSP"), QString::fromLatin1(przypadki[i].fundusze));
    }

    // Olga's Labour Fund date cleared, then another title and insurance date saved.
    ASSERT_TRUE(Idz(*p, id[2]));
    ASSERT_TRUE(p->WlaczEdycje());
    p->exDaneSet->PoleONazwie(QStringLiteral("DataObowFpracy"))->Czysc();
    zapisz(false);
    ASSERT_EQ(Kolumna(id[2], "DataObowFpracy"), QString());
    ASSERT_TRUE(p->WlaczEdycje());
    // A new title, 0120, and insurance date, 01.02.2026, are saved. The cleared Labour Fund date
    // stays empty, FGŚP keeps its March date and no message is shown.
    p->exDaneSet->PoleONazwie(QStringLiteral("KodZglosz1"))->UstawTekst(QStringLiteral("0120"));
    Wpisz(*p, data, QStringLiteral("01.02.2026"));
    zapisz(false);
    EXPECT_EQ(Kolumna(id[2], "KodZglosz1"), QStringLiteral("0120"));
    EXPECT_EQ(Kolumna(id[2], "DataObowUspole"), QStringLiteral("2026-02-01"));
    EXPECT_EQ(Kolumna(id[2], "DataObowFpracy"), QString());
    EXPECT_EQ(Kolumna(id[2], "DataObowFGSP"), QStringLiteral("2026-03-01"));
    p->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/kadry_fundusze_wiek.png"));
    p->close();
}

// A save that gives the person the insurance the funds follow, where the
// stored card had none, starts it: the funds' empty dates take its date and
// the clerk is told which, so that an exemption recorded by clearing a date
// is never undone silently. The card cannot tell an insurance cleared and
// given back from a new one: the clerk's cleared date is filled again, and
// named. Saves that start nothing say nothing.
TEST_F(KADforma, ASaveThatStartsTheFundsInsuranceNamesTheFundDatesItFilled)
{
    const QString fp = QStringLiteral("F.Pracy – data obowiązku");
    const QString fgsp = QStringLiteral("F.G.Ś.P. – data obowiązku");
    struct Tkrok {
        const char* pole;
        const char* wartosc; // "" clears the field
    };
    struct Tsekwencja {
        const char* nazwisko;
        bool nowa; // added through "Dodaj nazwisko"; else stored insured, both funds' dates filled
        std::vector<std::vector<Tkrok>> zapisy; // one save each
        const char* fp;   // DataObowFpracy afterwards
        const char* fgsp; // DataObowFGSP afterwards
        bool nazwanaFp, nazwanaFgsp; // what the last save's message names
    };
    // Adamski has his Labour Fund date cleared and his insurance date cleared and given back; the
    // date is refilled and named, while FGŚP, never cleared, is not named. Bąk has both dates
    // cleared, gets a mandate without pension insurance and then the employee title with it; both
    // are refilled and named. New Cichy gets both. Dudek's FGŚP deferral keeps that date empty, so
    // only the Labour Fund is named.
    const Tsekwencja sekwencje[] = {
        {"Adamski",
         false,
         {{{"DataObowFpracy", ""}}, {{"DataObowUspole", ""}}, {{"DataObowUspole", "01.03.2026"}}},
         "2026-03-01",
         "2026-03-01",
         true,
         false},
        {"Bąk",
         false,
         {{{"DataObowFpracy", ""}, {"DataObowFGSP", ""}},
          {{"KodZglosz1", "0411"}, {"ObowUemeryt", "0"}},
          {{"KodZglosz1", "0110"}, {"ObowUemeryt", "1"}}},
         "2026-03-01",
         "2026-03-01",
         true,
         true},
        {"Cichy", true, {{{"DataObowUspole", "01.03.2026"}}}, "2026-03-01", "2026-03-01", true, true},
        {"Dudek", true, {{{"DataOdroFGSP", "31.12.2026"}, {"DataObowUspole", "01.03.2026"}}}, "2026-03-01", "", true, false},
    };
    Tgodnosc nowa;
    HakEdycjiNazwiska = [&nowa](QWidget*, const QString&, bool, Tgodnosc& G) {
        G = nowa;
        return true;
    };
    std::vector<int> id;
    // Stored persons get an employee title, pension insurance and all three dates. A new person's
    // id stays 0 until it is added below.
    for (const Tsekwencja& s : sekwencje) {
        if (s.nowa) {
            id.push_back(0);
            continue;
        }
        id.push_back(Osoba(QString::fromUtf8(s.nazwisko), QStringLiteral("Jan")));
        for (const auto& [kolumna, wartosc] :
             {std::pair{"KodZglosz1", "0110"}, std::pair{"KodZglosz2", "0"}, std::pair{"KodZglosz3", "0"},
              std::pair{"ObowUemeryt", "1"}, std::pair{"DataObowUspole", "2026-03-01"},
              std::pair{"DataObowFpracy", "2026-03-01"}, std::pair{"DataObowFGSP", "2026-03-01"}})
            Ustaw(id.back(), kolumna, QString::fromLatin1(wartosc));
    }
    TCentrala c(nullptr, &FirmaTestu());
    TKADforma* p = Otworz(c);
    ASSERT_NE(p, nullptr);
    const auto pokazane = [] {
        QStringList t;
        for (const ZapisKomunikatu& k : Skrypt().pokazane)
            t << k.tekst;
        return t;
    };
    for (size_t i = 0; i < std::size(sekwencje); ++i) {
        const Tsekwencja& s = sekwencje[i];
        SCOPED_TRACE(s.nazwisko);
        if (s.nowa) {
            nowa.Wyczysc();
            nowa.nazwisko = QString::fromUtf8(s.nazwisko);
            nowa.imie = QStringLiteral("Jan");
            p->WykonajAkcje(QStringLiteral("AkcjaBazaDodaj"));
            // The person just added is the current row, so its id is read from the board.
            id[i] = static_cast<int>(p->MK->KadryIDOSOBY->Calkowita());
            ASSERT_EQ(Kolumna(id[i], "NAZWISKO"), nowa.nazwisko);
        }
        ASSERT_TRUE(Idz(*p, id[i]));
        for (size_t z = 0; z < s.zapisy.size(); ++z) {
            SCOPED_TRACE(z);
            ASSERT_TRUE(p->WlaczEdycje());
            for (const Tkrok& k : s.zapisy[z]) {
                ::Pole* pole = p->exDaneSet->PoleONazwie(QLatin1String(k.pole));
                // An empty value clears the field. A date is typed into its edit, so it goes
                // through the dd.MM.yyyy input; other fields are set as text.
                if (!*k.wartosc)
                    pole->Czysc();
                else if (QLatin1String(k.pole).startsWith(QLatin1String("Data")))
                    Wpisz(*p, qobject_cast<QLineEdit*>(p->Kontrolka(QLatin1String(k.pole))), QString::fromLatin1(k.wartosc));
                else
                    pole->UstawTekst(QString::fromLatin1(k.wartosc));
            }
            Skrypt().Wyczysc();
            p->WykonajAkcje(QStringLiteral("AkcjaBazaPost"));
            QApplication::processEvents();
            // Every save must succeed; if one fails, the messages shown are printed.
            ASSERT_FALSE(p->exDaneSet->JestEdycja()) << pokazane().join(QLatin1String(" / ")).toStdString();
            if (z + 1 < s.zapisy.size()) {
                EXPECT_EQ(pokazane(), QStringList()); // nothing started, nothing filled
            }
        }
        EXPECT_EQ(Kolumna(id[i], "DataObowFpracy"), QString::fromLatin1(s.fp));
        EXPECT_EQ(Kolumna(id[i], "DataObowFGSP"), QString::fromLatin1(s.fgsp));
        const QString t = pokazane().join(QLatin1String(" / "));
        // The last save's single message names the person and 01.03.2026.
        EXPECT_EQ(pokazane().size(), 1) << t.toStdString();
        EXPECT_TRUE(t.contains(QString::fromUtf8(s.nazwisko)) && t.contains(QStringLiteral("01.03.2026")))
            << t.toStdString();
        EXPECT_EQ(t.contains(QStringLiteral("„%1”").arg(fp)), s.nazwanaFp) << t.toStdString();
        EXPECT_EQ(t.contains(QStringLiteral("„%1”").arg(fgsp)), s.nazwanaFgsp) << t.toStdString();
    }
    p->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/kadry_fundusze_wpisane.png"));
    p->close();
}

// A walk writing the insurance date to every person tells once, after it,
// whose funds' dates it filled; a walk that fails and is rolled back stored
// none and names none.
TEST_F(KADforma, AWalkNamesTheFundDatesItFilledOnlyWhenItsWritesAreKept)
{
    // Adds a person with an employee title and pension insurance but no insurance date.
    const auto ubezpieczony = [](const char* nazwisko) {
        const int id = Osoba(QString::fromUtf8(nazwisko), QStringLiteral("Jan"));
        for (const auto& [kolumna, wartosc] : {std::pair{"KodZglosz1", "0110"}, std::pair{"KodZglosz2", "0"},
                                               std::pair{"KodZglosz3", "0"}, std::pair{"ObowUemeryt", "1"}})
            Ustaw(id, kolumna, QString::fromLatin1(wartosc));
        return id;
    };
    const int adamski = ubezpieczony("Adamski");
    const int bak = ubezpieczony("Bąk");
    TCentrala c(nullptr, &FirmaTestu());
    TKADforma* p = Otworz(c);
    ASSERT_NE(p, nullptr);
    // X names DataObowUspole in a field set over the board's data set, with the value 1 March
    // 2026.
    TzbiorPolDS pola(*p->exDaneSet);
    TXpole X;
    X.Pole = TpoleZbioru{&pola, p->exDaneSet->PoleONazwie(QStringLiteral("DataObowUspole"))->Indeks()};
    X.WarPol = QVariant(DataZQDate(QDate(2026, 3, 1)));
    // Keeps only the shown messages about fund dates.
    const auto fundusze = [&] {
        QStringList t;
        for (const ZapisKomunikatu& k : Skrypt().pokazane)
            if (k.tekst.contains(QStringLiteral("data obowiązku")))
                t << k.tekst;
        return t;
    };

    Skrypt().Wyczysc();
    // The walk writes the date for both persons and returns 2. No fund message appears until
    // events are processed.
    EXPECT_EQ(p->UstawPoleWszystkim(X), 2);
    EXPECT_EQ(fundusze(), QStringList()); // not inside the walk
    QApplication::processEvents();
    for (int id : {adamski, bak}) {
        EXPECT_EQ(Kolumna(id, "DataObowFpracy"), QStringLiteral("2026-03-01"));
        EXPECT_EQ(Kolumna(id, "DataObowFGSP"), QStringLiteral("2026-03-01"));
    }
    // After events, exactly one message names both persons.
    ASSERT_EQ(fundusze().size(), 1) << Skrypt().OstatniTekst().toStdString();
    EXPECT_TRUE(fundusze()[0].contains(QStringLiteral("Adamski")) && fundusze()[0].contains(QStringLiteral("Bąk")))
        << fundusze()[0].toStdString();

    // Cichy's post fills his dates; Zając's PESEL is a woman's, the walk stops
    // at his card and nothing of it is kept.
    const int cichy = ubezpieczony("Cichy");
    const int zajac = ubezpieczony("Zając");
    // Zając's PESEL is a woman's while PanPani 0 leaves Kobieta unticked, so his post fails.
    Ustaw(zajac, "Pesel", QStringLiteral("44051401380"));
    Ustaw(zajac, "PanPani", QStringLiteral("0"));
    p->OdswiezWidok();
    Skrypt().Wyczysc();
    // The walk throws EPrzerwanie. Cichy's insurance and fund dates are stored empty, and no fund
    // message is shown.
    EXPECT_THROW(p->UstawPoleWszystkim(X), EPrzerwanie);
    QApplication::processEvents();
    EXPECT_EQ(Kolumna(cichy, "DataObowUspole"), QString());
    EXPECT_EQ(Kolumna(cichy, "DataObowFpracy"), QString());
    const QString blad = (QStringList{Skrypt().OstatniTekst()} + Skrypt().bledy).join(QLatin1String(" / "));
    EXPECT_TRUE(blad.contains(QStringLiteral("Numer PESEL niezgodny z płcią osoby"))) << blad.toStdString();
    EXPECT_EQ(fundusze(), QStringList());
    p->close();
}
