// The board of the pay-component types and its three-card editor, driven
// headless on a temporary technical database: adding with its checks in
// order, the editor's cards, the rights, the views, the clipboard text,
// deleting, and "Skladnik.XML" out and back in.
#include "../database/PlikiProgramuTest.h"
#include "Modalne.h"
#include "PodX.h"
#include "Podmiana.h"
#include "SkryptDialogowPlikow.h"
#include "ZestawTestowy.h"
#include "tests/framework_core/ArkuszTestowy.h"

#include "database/ModulSkladn.h"
#include "database/UslugiZbiorow.h"
#include "dialogs/DrukFormy.h"
#include "domain/UslugiPlanszy.h"
#include "framework/core/Bledy.h"
#include "framework/ui/Drukarka.h"
#include "framework/ui/MojeGrid.h"
#include "framework/ui/Plakaty.h"
#include "payroll_lists/OpisSklaEdyc.h"
#include "payroll_lists/OpisSkladniki.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Builds one type description from plain arguments. Each number in flagi is an index into SKlogika
// and is set true, so callers must pass indices that lie within it; an empty list leaves every
// flag at its default, as for "Zalic".
TopisSkladnika TypOpisySkladnikow(const char* symbol, const char* nazwa, bool minus, int kod, TmetodaSK metoda,
                   std::initializer_list<int> flagi)
{
    TopisSkladnika t;
    t.SKsymbol = QString::fromUtf8(symbol);
    t.SKnazwa = QString::fromUtf8(nazwa);
    t.SKminus = minus;
    t.SKkodZus = kod;
    t.SKmetoda = metoda;
    for (int f : flagi)
        t.SKlogika[static_cast<size_t>(f)] = true;
    // The correction runs last, so it works on the finished symbol, name, flags and method rather
    // than on a half-filled description.
    TuslugiPlanszy::KorektaSKczytDialProc(t);
    return t;
}

void ObrazOpisySkladnikow(QWidget* w, const QString& nazwa)
{
    // The folder is made first because saving an image does not create missing directories.
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + nazwa + QStringLiteral(".png"));
}

// The row of the flag list showing that flag.
int PozycjaFlagi(int flaga)
{
    // Linear scan of the flag list's item table. It returns -1 when no row shows the flag, so
    // callers must pass a flag that the list carries.
    for (int i = 0; i < LiczbaPozycjiCech; ++i)
        if (PozycjeCechSkladnika()[static_cast<size_t>(i)].flaga == flaga)
            return i;
    return -1;
}

// Rows are found through PozycjaFlagi, so callers name flags by their flag number and not by their
// row in the list.
void Zaznacz(QListWidget* l, std::initializer_list<int> flagi)
{
    for (int f : flagi)
        l->item(PozycjaFlagi(f))->setCheckState(Qt::Checked);
}

} // namespace

// Every test starts from a technical database with an administrator, a types module, and exactly
// three types: "Premi", "ZChor", and "Zalic", the last a minus type with no flags. The company's
// shared descriptions and user are put back after each test.
class PlanszaOpisowSkladnikow : public FolderProgramuTestowy {
protected:
    std::unique_ptr<TModulBazy> baza;
    TModulSkladn* modul = nullptr;
    // The copy is taken when the fixture is constructed, before SetUp adds the three types to the
    // company's list. TearDown restores it from this copy.
    TopisySkladnikow zapisTypow = FirmaTestu().Skladniki().Opisy;

    void SetUp() override
    {
        FolderProgramuTestowy::SetUp();
        baza = BazaTechnZAdminem();
        modul = &ZalozModulSkladn();
        // The board is built from the installation, so this check makes sure it reaches the same
        // module that the fixture adds types through.
        ASSERT_EQ(FirmaTestu().Instalacja().ModulSkladn(), modul);
        // Emptying the table first makes the count exactly three after the inserts below. Several
        // tests use Typow() == 3 as the mark of "nothing written".
        BazaTechnTestu()->Wykonaj(TtekstSQL("DELETE FROM TBL_TYPYSKLADN"));
        for (TopisSkladnika t : {TypOpisySkladnikow("Premi", "Premia miesięczna", false, 21, me_KwotaKlw, {0, 1, 2, 3, 4, 5, 9}),
                                 TypOpisySkladnikow("ZChor", "Zasiłek chorobowy", false, 313, me_KwotaKlw, {0, 1}),
                                 TypOpisySkladnikow("Zalic", "Zaliczka na wypłatę", true, 99, me_KwotaKlw, {})})
            ASSERT_TRUE(modul->DodanoTypSkladnPlac(t));
        // Clears messages recorded during setup, so each test sees only its own.
        Skrypt().Wyczysc();
    }
    void TearDown() override
    {
        // Pending events are handled first, while the modules and the database still exist. After
        // that the modules go, then the database, and the company's shared state is restored for
        // the next test.
        QApplication::processEvents();
        UsunModulyTestu();
        baza.reset();
        FirmaTestu().Skladniki().Opisy = zapisTypow;
        FirmaTestu().Skladniki().Kompletne = false;
        FirmaTestu().UstawUzytkownika(Tuzytkownik());
        FolderProgramuTestowy::TearDown();
    }

    // Counts rows straight in the table rather than through the board, so it shows what really
    // reached the database.
    int Typow() { return BazaTechnTestu()->Wartosc(TtekstSQL("SELECT COUNT(*) FROM TBL_TYPYSKLADN")).toInt(); }
    QString Nazwa(const char* symbol)
    {
        // The symbol goes in through TtekstSQL::Wartosc rather than raw. An absent symbol gives an
        // empty QString, which the tests use to show that a type was not written.
        return BazaTechnTestu()
            ->Wartosc(TtekstSQL("SELECT NAZWA FROM TBL_TYPYSKLADN WHERE SYMBOL = ") +
                      TtekstSQL::Wartosc(QString::fromUtf8(symbol)))
            .toString();
    }
    // Reads the symbol column of every record in the board's data set, in the board's current
    // order and under its current view. Values are trimmed so that padding in the column does not
    // affect comparisons.
    static QStringList Symbole(TOpisSkladniki& b)
    {
        QStringList s;
        ZbiorDanych* ds = b.Modul().Stypy;
        for (int nr = 0; nr < ds->LiczbaRekordow(); ++nr)
            s << ds->WartoscWiersza(nr, b.Modul().StypySYMBOL).toString().trimmed();
        return s;
    }
    // Texts of all messages recorded since the last Wyczysc, in the order they were shown.
    static QStringList Teksty()
    {
        QStringList t;
        for (const ZapisKomunikatu& k : Skrypt().pokazane)
            t << k.tekst;
        return t;
    }
    static std::unique_ptr<TOpisSkladniki> Plansza()
    {
        // The parameters are static, so one object lives for the whole run and stays valid for as
        // long as any board uses it.
        static TparametryPlac parametry = DomyslneParametryPlac();
        auto b = std::make_unique<TOpisSkladniki>(nullptr, parametry, FirmaTestu().Uzytkownik(),
                                                  FirmaTestu().Instalacja());
        // The board is shown and events are processed before returning, so its first layout and
        // any opening message have already happened when the caller looks.
        b->show();
        QApplication::processEvents();
        return b;
    }
};

TEST_F(PlanszaOpisowSkladnikow, AddingChecksTheLengthThenAnExistingSymbolThenSavesANewTypeThroughThreeCards)
{
    auto b = Plansza();
    // "Zalic" before "ZChor" shows that the order ignores case: 'a' sorts before 'c', even though
    // 'C' has the lower character code.
    EXPECT_EQ(Symbole(*b), (QStringList{"Premi", "Zalic", "ZChor"}));
    ObrazOpisySkladnikow(b.get(), QStringLiteral("OpisSkladniki"));

    QString symbol = QStringLiteral("ABCD");
    // The lambda captures symbol by reference, so each later assignment changes the answer without
    // installing the hook again.
    b->ZapytajSymbol = [&symbol](QString& s) {
        s = symbol;
        return true;
    };
    // "ABCD" has four characters, so the length check refuses it, and it is the only message
    // shown.
    b->Dodaj();
    EXPECT_EQ(Teksty(), QStringList{"Symbol musi zawierać dokładnie 5 znaków"});

    Skrypt().Wyczysc();
    symbol = QStringLiteral("zcHor");
    // The cursor starts on the first record, "Premi", so landing on "ZChor" afterwards shows that
    // the refusal moves the board to the clashing row.
    b->Siatka->setFocus();
    b->Modul().Stypy->Pierwszy();
    // "zcHor" differs from "ZChor" only in case. It is still refused, so the existence check
    // ignores case.
    b->Dodaj();
    EXPECT_EQ(Teksty(), QStringList{"Składnik o podanym symbolu już istnieje"});
    EXPECT_EQ(b->Symbol(), QStringLiteral("ZChor"));
    EXPECT_EQ(Typow(), 3);

    Skrypt().Wyczysc();
    symbol = QStringLiteral("Nowy1");
    bool edytor = false;
    // The lambda drives the editor that the next Dodaj opens. The flag edytor proves it ran at
    // all.
    WDialogu<TOpisSklaEdyc>([&](TOpisSklaEdyc* e) {
        edytor = true;
        EXPECT_EQ(e->ESymbol->text(), QStringLiteral("Nowy1"));
        // On the first card of a new type there is nothing to go back to.
        EXPECT_FALSE(e->BtnCofnij->isEnabled());
        e->ENazwa->setText(QStringLiteral("Dodatek próbny"));
        e->EKodZus->setText(QStringLiteral("50"));
        ObrazOpisySkladnikow(e, QStringLiteral("OpisSklaEdyc_karta0"));
        e->Dalej();
        EXPECT_EQ(e->Karta(), 1);
        // After saving, only SKdoPrzych, SKdoUbSpol and SKdoUzdrow of the six checked accessors
        // are set, as the checks at the end show.
        Zaznacz(e->ListaLogika, {0, 2, 3});
        ObrazOpisySkladnikow(e, QStringLiteral("OpisSklaEdyc_karta1"));
        e->Dalej();
        EXPECT_EQ(e->Karta(), 2);
        // The third card opens on me_KwotaKlw for this type and shows its title.
        EXPECT_EQ(e->Opis().SKmetoda, me_KwotaKlw);
        EXPECT_EQ(e->EMetoda->text(), aMetody(me_KwotaKlw).tytul);
        ObrazOpisySkladnikow(e, QStringLiteral("OpisSklaEdyc_karta2"));
        e->Dalej(); // "Czy zapisać zmiany opisu do bazy ?" Yes by default
        // If the dialog is still visible, the save did not close it. Rejecting ends the modal loop
        // so that Dodaj returns instead of blocking the run.
        if (e->isVisible())
            e->reject();
    });
    b->Dodaj();
    EXPECT_TRUE(edytor);
    // The save question was the only message, and it was answered by its preset Yes.
    EXPECT_EQ(Teksty(), QStringList{"Czy zapisać zmiany opisu do bazy ?"});
    EXPECT_EQ(Typow(), 4);
    EXPECT_EQ(b->Symbol(), QStringLiteral("Nowy1"));
    int nr = -1;
    // Finding "Nowy1" in the company's list shows that the save updated the list in memory, not
    // only the table.
    ASSERT_TRUE(TopisSkladnika::ExtSymbZnany(FirmaTestu().Skladniki(), QStringLiteral("Nowy1"), nr));
    const TopisSkladnika& t = FirmaTestu().Skladniki().Opisy[static_cast<size_t>(nr)];
    EXPECT_EQ(t.SKnazwa, QStringLiteral("Dodatek próbny"));
    EXPECT_EQ(t.SKkodZus, 50);
    EXPECT_TRUE(t.SKdoPrzych() && t.SKdoUbSpol() && t.SKdoUzdrow());
    EXPECT_FALSE(t.SKdoBrutta() || t.SKdoFpracy() || t.SKdoUlgiXX());
    EXPECT_EQ(t.SKczytaj, QStringLiteral("W"));
}

// The editor saves through the types module it is handed (the installation's):
// handed none, neither a new type nor a change is written.
TEST_F(PlanszaOpisowSkladnikow, AnEditorHandedNoTypesModuleWritesNothing)
{
    auto b = Plansza();
    // Puts the board's cursor on "Premi" so that WydajCalosc gives that type's description for the
    // change case.
    ASSERT_TRUE(Lokalizuj(b->Modul().Stypy, QStringLiteral("SYMBOL"), QStringLiteral("Premi"), false, true));
    TopisSkladnika nowy;
    nowy.SKsymbol = QStringLiteral("Nowy3");
    const struct {
        int tryb;
        TopisSkladnika opis;
    } przypadki[] = {{TOpisSklaEdyc::tNowy, nowy}, {TOpisSklaEdyc::tZmiana, b->Modul().WydajCalosc()}};
    for (const auto& p : przypadki) {
        // Passing nullptr as the module is the point of this case.
        TOpisSklaEdyc e(b.get(), nullptr, p.tryb, p.opis, TopisSkladnika());
        e.ENazwa->setText(QStringLiteral("Bez modułu"));
        e.EKodZus->setText(QStringLiteral("21"));
        // Two steps with a valid name and code and no conflicting flags bring the editor to the
        // last card, where the third step saves.
        e.Dalej();
        e.Dalej();
        ASSERT_EQ(e.Karta(), 2) << p.tryb;
        Skrypt().Wyczysc();
        // The save stops by throwing EPrzerwanie after its message, and the dialog is not
        // accepted.
        EXPECT_THROW(e.Dalej(), EPrzerwanie) << p.tryb;
        EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Brak modułu opisów składników")))
            << Skrypt().OstatniTekst().toStdString();
        EXPECT_NE(e.result(), QDialog::Accepted) << p.tryb;
    }
    // The table is untouched: still three rows, "Premi" keeps its name, and "Nowy3" gives an empty
    // name.
    EXPECT_EQ(Typow(), 3);
    EXPECT_EQ(Nazwa("Premi"), QStringLiteral("Premia miesięczna"));
    EXPECT_EQ(Nazwa("Nowy3"), QString());
}

TEST_F(PlanszaOpisowSkladnikow, TheEditorKeepsItsCardsConsistent)
{
    TopisSkladnika nowy;
    nowy.SKsymbol = QStringLiteral("Nowy2");
    // The editor has no parent board but does have the fixture's module.
    TOpisSklaEdyc e(nullptr, modul, TOpisSklaEdyc::tNowy, nowy, TopisSkladnika());
    e.show();

    // Characters the stored page lacks are refused, naming them.
    for (const char* zla : {"Premia ñ", "Premia Ж"}) {
        Skrypt().Wyczysc();
        e.ENazwa->setText(QString::fromUtf8(zla));
        e.EKodZus->setText(QStringLiteral("21"));
        e.Dalej();
        EXPECT_EQ(e.Karta(), 0) << zla;
        ASSERT_EQ(Skrypt().pokazane.size(), 1u) << zla;
        // right(1) picks the last, offending character, so the message must quote that very
        // character.
        EXPECT_TRUE(Skrypt().OstatniTekst().contains(QString::fromUtf8(zla).right(1))) << zla;
    }
    // No template saved on the board.
    Skrypt().Wyczysc();
    e.KopiujWzor();
    // The template handed to this editor is a default TopisSkladnika, which gives this message.
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Nie można skopiować wzoru !\rNie zapisano wzoru składnika."));

    // A valid name now lets the first card pass; the code 21 was set inside the loop above.
    e.ENazwa->setText(QStringLiteral("Premia łączona"));
    e.Dalej();
    ASSERT_EQ(e.Karta(), 1);
    // Quarterly and yearly at once stop on the flags card.
    Zaznacz(e.ListaLogika, {7, 8});
    Skrypt().Wyczysc();
    e.Dalej();
    EXPECT_EQ(e.Karta(), 1);
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Nie można jednocześnie zaznaczyć pól wypłacania")));
    // Clearing flag 8 alone is enough for the card to pass.
    e.ListaLogika->item(PozycjaFlagi(8))->setCheckState(Qt::Unchecked);
    e.Dalej();
    ASSERT_EQ(e.Karta(), 2);

    // "Dni" and "Godziny": the hours go.
    e.CbDane[0]->click();
    // The later click on "Godziny" is undone rather than replacing "Dni", and SKczytaj reads "W"
    // followed by "D".
    e.CbDane[1]->click();
    EXPECT_EQ(e.Opis().SKczytaj, QStringLiteral("WD"));
    EXPECT_TRUE(e.CbDane[0]->isChecked());
    EXPECT_FALSE(e.CbDane[1]->isChecked());

    // A percent method takes the typed parameter; a method without one shows 0, read-only.
    e.UstawMetode(me_DnStaPrc);
    EXPECT_FALSE(e.EParametr->isReadOnly());
    // The comma is taken as the decimal separator: "12,5" becomes 12.5 once PrzejmijKarte2 copies
    // the card into the description.
    e.EParametr->setText(QStringLiteral("12,5"));
    e.PrzejmijKarte2();
    EXPECT_DOUBLE_EQ(e.Opis().SKwparam, 12.5);
    // Choosing this method also rewrites the read string: "WD" becomes "D".
    e.UstawMetode(me_DniWyn30);
    EXPECT_TRUE(e.EParametr->isReadOnly());
    EXPECT_EQ(e.EParametr->text(), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(e.Opis().SKwparam, 0);
    EXPECT_EQ(e.Opis().SKczytaj, QStringLiteral("D"));

    // Going back from the last card lands on the flags card. Cancel then rejects the dialog, and
    // the count shows nothing was saved.
    e.Cofnij();
    EXPECT_EQ(e.Karta(), 1);
    e.BtnAnuluj->click();
    EXPECT_EQ(e.result(), QDialog::Rejected);
    EXPECT_EQ(Typow(), 3);
}

TEST_F(PlanszaOpisowSkladnikow, AnUnchangedTypeAsksWithNoPresetAndACopiedTemplateKeepsTheNewSymbol)
{
    auto b = Plansza();
    ASSERT_TRUE(Lokalizuj(b->Modul().Stypy, QStringLiteral("SYMBOL"), QStringLiteral("Premi"), false, true));
    const TopisSkladnika premia = b->Modul().WydajCalosc();
    {
        // Editing "Premi" while leaving every field as it is.
        TOpisSklaEdyc e(b.get(), modul, TOpisSklaEdyc::tZmiana, premia, TopisSkladnika());
        e.Dalej();
        e.Dalej();
        Skrypt().Wyczysc();
        // The script holds no answers, so the preset answer is taken; it declines, leaving the
        // dialog unaccepted and on its last card.
        e.Dalej(); // No, preset
        ASSERT_EQ(Skrypt().pokazane.size(), 1u);
        EXPECT_EQ(Skrypt().pokazane[0].tekst,
                  QStringLiteral("Nie dokonano żadnych zmian opisu.\rCzy mimo to zapisać opis do bazy ?"));
        EXPECT_EQ(Skrypt().pokazane[0].domyslny, 2);
        EXPECT_NE(e.result(), QDialog::Accepted);
        EXPECT_EQ(e.Karta(), 2);
    }

    // Stores the board's current row, "Premi", as the template.
    b->ZapiszWzor();
    EXPECT_EQ(b->Wzor().SKsymbol, QStringLiteral("Premi"));
    TopisSkladnika nowy;
    nowy.SKsymbol = QStringLiteral("Premk");
    TOpisSklaEdyc e(b.get(), modul, TOpisSklaEdyc::tNowy, nowy, b->Wzor());
    Skrypt().Wyczysc();
    // Copying the template fills the fields from "Premi" but keeps the editor's own symbol
    // "Premk".
    e.KopiujWzor(); // OK preset
    EXPECT_EQ(e.ESymbol->text(), QStringLiteral("Premk"));
    EXPECT_EQ(e.ENazwa->text(), QStringLiteral("Premia miesięczna"));
    e.ENazwa->setText(QStringLiteral("Premia kwartalna"));
    e.EKodZus->setText(QStringLiteral("22"));
    e.Dalej();
    e.Dalej();
    // Card 0 to 1, card 1 to 2, then the save, whose question takes its preset Yes.
    e.Dalej();
    EXPECT_EQ(e.result(), QDialog::Accepted);
    EXPECT_EQ(Nazwa("Premk"), QStringLiteral("Premia kwartalna"));
    // "Premi" keeps its name, so copying the template made a new type rather than overwriting the
    // template's source.
    EXPECT_EQ(Nazwa("Premi"), QStringLiteral("Premia miesięczna"));
}

TEST_F(PlanszaOpisowSkladnikow, WithoutTheWriteRightOnlyReadingActionsWork)
{
    Tuzytkownik u;
    u.uuPar = 1;
    FirmaTestu().UstawUzytkownika(u);
    auto b = Plansza();
    // Opening the board without the right shows exactly one message.
    EXPECT_EQ(Skrypt().pokazane.size(), 1u);
    for (QPushButton* p : {b->BtnDodaj, b->BtnUsun, b->BtnZmien, b->BtnImport, b->BtnSpecjalne})
        EXPECT_FALSE(p->isEnabled()) << p->objectName().toStdString();
    for (QPushButton* p : {b->BtnEksport, b->BtnWzor, b->BtnSchowek, b->BtnMetody})
        EXPECT_TRUE(p->isEnabled()) << p->objectName().toStdString();
    // The module refuses a write too.
    TopisSkladnika t = TypOpisySkladnikow("Inny1", "Inny", false, 50, me_KwotaKlw, {});
    // The module refuses the write as well, so the right holds even when the board is bypassed.
    EXPECT_FALSE(modul->DodanoTypSkladnPlac(t));
    EXPECT_EQ(Typow(), 3);
}

// "Tak" to the picture question prints the board's picture beside the copied text.
TEST_F(PlanszaOpisowSkladnikow, TheCopiedComponentCanPrintTheBoardsPicture)
{
    // pdftotext is needed to read the printed PDF back.
    ASSERT_TRUE(JestPdftotext()) << "pdftotext (poppler-utils) is required";
    auto b = Plansza();
    b->show();
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("skladnik.pdf"));
    TskryptDialogowPlikow dialogi;
    // The file dialog will be answered with this path.
    dialogi.odpowiedzi.push_back(plik);
    Skrypt().Wyczysc();
    // "Tak" answers the question about printing the picture.
    Skrypt().odpowiedzi = {mrTak};
    b->KopiujDoSchowka();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("SKŁADNIK:")));
    for (const ZapisKomunikatu& z : Skrypt().pokazane)
        EXPECT_FALSE(z.tekst.contains(QStringLiteral("nie jest jeszcze dostępna"))) << z.tekst.toStdString();
    ASSERT_TRUE(QFile::exists(plik));
    // pdftotext ends each page with a form feed, so one form feed means exactly one page.
    EXPECT_EQ(TekstPdf(plik).count(u'\f'), 1) << "one page with the board's picture";
    EXPECT_TRUE(b->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/OpisSkladnikiDoSchowka.png")));
}

// The board's picture is the board without its two button bars, printed on
// landscape paper after the print dialog; the bars show again after the
// print, after a cancelled dialog and after a failed print.
TEST_F(PlanszaOpisowSkladnikow, TheBoardsPictureIsLandscapeWithoutTheButtonBars)
{
    ASSERT_TRUE(JestPdftotext()) << "pdftotext (poppler-utils) is required";
    auto b = Plansza();
    // True only while both button bars are visible.
    const auto belkiWidac = [&] {
        return b->PaskiPrzyciskow[0]->isVisible() && b->PaskiPrzyciskow[1]->isVisible();
    };
    // An ordinary snapshot of the board as it stands, or an empty image if none is produced. It
    // serves as the reference for both cases below.
    const auto zwykleZdjecie = [&] {
        TWydrukiForm w;
        w.Inicjuj(b.get(), true);
        const std::vector<QImage> z = w.ZdjecieFormy();
        return z.empty() ? QImage() : z.front();
    };
    const QImage zBelkami = zwykleZdjecie();
    // Hiding the bars by hand gives the picture the board's own print must match; the bars are
    // shown again before that print runs.
    for (QWidget* p : b->PaskiPrzyciskow)
        p->hide();
    const QImage bezBelek = zwykleZdjecie();
    for (QWidget* p : b->PaskiPrzyciskow)
        p->show();
    ASSERT_TRUE(belkiWidac());
    const std::vector<QImage> zdjecie = b->WydrukPlanszy().ZdjecieFormy();
    ASSERT_EQ(zdjecie.size(), 1u);
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    EXPECT_TRUE(zdjecie.front().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/OpisSkladnikiObrazPlanszy.png")));
    EXPECT_NE(zdjecie.front(), zBelkami) << "the button bars are left out";
    EXPECT_EQ(zdjecie.front(), bezBelek);
    EXPECT_TRUE(belkiWidac());

    QTemporaryDir katalog;
    TskryptDialogowPlikow dialogi;
    int dialogowDruku = 0;
    bool pozioma = false, belkiPrzyDialogu = false;
    bool drukuj = true;
    // For its lifetime, the substitute replaces the print dialog hook. It counts calls, records
    // the paper orientation and the state of the bars, and returns drukuj as the dialog's answer.
    Tpodmiana dialog(HakDialoguDrukuFormy, [&](QWidget* w, QPrinter& p) {
        ++dialogowDruku;
        EXPECT_EQ(w, b.get());
        pozioma = p.pageLayout().orientation() == QPageLayout::Landscape;
        belkiPrzyDialogu = belkiWidac();
        return drukuj;
    });
    const QString plik = katalog.filePath(QStringLiteral("plansza.pdf"));
    dialogi.odpowiedzi.push_back(plik);
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrTak};
    b->KopiujDoSchowka();
    EXPECT_EQ(dialogowDruku, 1);
    EXPECT_TRUE(pozioma) << "the dialog opens on landscape paper";
    // The bars are still shown while the dialog is open; they are hidden only for the picture
    // itself.
    EXPECT_TRUE(belkiPrzyDialogu);
    ASSERT_TRUE(QFile::exists(plik));
    EXPECT_TRUE(StronaPozioma(plik));
    EXPECT_TRUE(belkiWidac());

    // Cancel in the print dialog: no file asked for, nothing said, the bars back.
    drukuj = false;
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrTak};
    b->KopiujDoSchowka();
    EXPECT_EQ(dialogowDruku, 2);
    EXPECT_EQ(dialogi.pokazane.size(), 1u);
    EXPECT_EQ(Skrypt().pokazane.size(), 1u) << "only the question";
    EXPECT_TRUE(belkiWidac());

    // A folder that cannot take the file: the print fails with its message.
    drukuj = true;
    // The first answer was used up by the first print, so this path, in a folder that does not
    // exist, is the next one given.
    dialogi.odpowiedzi.push_back(katalog.filePath(QStringLiteral("brak/plansza.pdf")));
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrTak};
    EXPECT_THROW(b->KopiujDoSchowka(), EMojeBledy);
    EXPECT_FALSE(QFile::exists(katalog.filePath(QStringLiteral("brak/plansza.pdf"))));
    EXPECT_TRUE(belkiWidac());
}

// On the modal board the note after the copy takes the clerk's click like any
// window of the board and goes: no window but the board is left on the
// screen, with the picture printed or without.
TEST_F(PlanszaOpisowSkladnikow, NoWindowButTheBoardIsLeftAfterTheCopy)
{
    auto b = Plansza();
    // The board is hidden before its modality changes, because Qt applies a new modality to a
    // window only when it is next shown.
    b->hide();
    b->setWindowModality(Qt::ApplicationModal);
    b->show();
    QApplication::processEvents();
    // Lists every visible top-level window other than the board, as the class name, a space, and
    // the window title.
    const auto inneOkna = [&] {
        QStringList o;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != b.get())
                o << QString::fromLatin1(w->metaObject()->className()) + u' ' + w->windowTitle();
        return o;
    };
    ASSERT_EQ(inneOkna(), QStringList());
    QTemporaryDir katalog;
    TskryptDialogowPlikow dialogi;
    dialogi.odpowiedzi.push_back(katalog.filePath(QStringLiteral("plansza.pdf")));
    // "Nie" copies only the text; "Tak" also prints. Only one file answer is queued, because only
    // the second round asks for a path.
    for (const int odpowiedz : {mrNie, mrTak}) {
        Skrypt().Wyczysc();
        Skrypt().odpowiedzi = {odpowiedz};
        b->KopiujDoSchowka();
        QApplication::processEvents();
        ASSERT_NE(AktualnyPlakat, nullptr);
        EXPECT_EQ(inneOkna(), QStringList{QStringLiteral("TDlgInfoPlakat ")}) << "the note alone beside the board";
        QWindow* notatka = AktualnyPlakat->windowHandle();
        ASSERT_NE(notatka, nullptr);
        // A left click inside the note's own window, at (10, 10).
        QTest::mouseClick(notatka, Qt::LeftButton, {}, QPoint(10, 10));
        // Waits up to two seconds for every window other than the board to be gone.
        EXPECT_TRUE(QTest::qWaitFor([&] { return inneOkna().isEmpty(); }, 2000))
            << "answer " << odpowiedz << ": " << inneOkna().join(QStringLiteral(", ")).toStdString();
    }
    EXPECT_TRUE(QFile::exists(katalog.filePath(QStringLiteral("plansza.pdf"))));
}

// At a real X server the clerk clicks "Do schowka" and answers "Tak": the note
// after the copy covers none of the board's buttons, leaves the board active,
// names no program of another system and goes by itself after its time. The
// note after "Metody" goes at the clerk's next click, which still reaches
// what was clicked.
TEST_F(PlanszaOpisowSkladnikow, UnderAnXServerTheNoteAfterTheCopyCoversNoButtonAndGoesByItself)
{
    // Without an X server, the run is handed to UruchomPodXvfb and this body returns, so the body
    // runs only when PodX() is true.
    if (!PodX()) {
        UruchomPodXvfb();
        return;
    }
    auto b = Plansza();
    b->move(40, 40);
    b->raise();
    b->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(b.get(), 5000));
    // Owner object handed to Xdotool for the processes it starts.
    QObject procesy;
    const auto kliknij = [&](QWidget* w, QPoint p) {
        // The point is mapped into board coordinates because xdotool moves the pointer relative to
        // the board's window. The lambda returns whether Doczekaj saw the process finish.
        const QPoint g = w->mapTo(b.get(), p);
        QProcess* x = Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(b->winId()),
                               QString::number(g.x()), QString::number(g.y()), QStringLiteral("click"),
                               QStringLiteral("1")},
                              &procesy);
        return Doczekaj([x] { return x->state() == QProcess::NotRunning; });
    };
    // Global rectangles of every visible push button and tool button on the board.
    const auto przyciski = [&] {
        QList<QRect> r;
        for (QWidget* w : b->findChildren<QWidget*>())
            if ((qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w)) && w->isVisible())
                r << QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
        return r;
    };
    QTemporaryDir katalog;
    TskryptDialogowPlikow dialogi;
    dialogi.odpowiedzi.push_back(katalog.filePath(QStringLiteral("plansza.pdf")));
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrTak};
    QElapsedTimer czas;
    ASSERT_TRUE(kliknij(b->BtnSchowek, b->BtnSchowek->rect().center()));
    ASSERT_TRUE(Doczekaj([] { return AktualnyPlakat && AktualnyPlakat->isVisible(); }));
    // The timer starts once the note is visible, so the elapsed time below measures how long the
    // note lasted.
    czas.start();
    ASSERT_TRUE(QFile::exists(katalog.filePath(QStringLiteral("plansza.pdf")))) << "the picture printed";
    QPointer<TDlgInfoPlakat> notka = AktualnyPlakat;
    const QRect miejsce = notka->frameGeometry();
    const QList<QRect> guziki = przyciski();
    // At least ten buttons must be found, so that the overlap check is not passed by default.
    ASSERT_GE(guziki.size(), 10);
    for (const QRect& g : guziki)
        EXPECT_FALSE(g.intersects(miejsce)) << "note " << miejsce.x() << "," << miejsce.y() << " " << miejsce.width()
                                            << "x" << miejsce.height() << " over a button at " << g.x() << ","
                                            << g.y();
    EXPECT_TRUE(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()).contains(miejsce)) << "over its board";
    EXPECT_TRUE(b->isActiveWindow()) << "the board keeps the keys";
    EXPECT_FALSE(notka->Fkomorki.contains(QStringLiteral("Windows")));
    EXPECT_TRUE(notka->Fkomorki.contains(QStringLiteral("edytora tekstu")));
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    const QRect ramka = b->frameGeometry().united(miejsce);
    EXPECT_TRUE(b->screen()
                    ->grabWindow(0, ramka.x(), ramka.y(), ramka.width(), ramka.height())
                    .save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/OpisSkladnikowNotkaPoKopii.png")));
    // Gone by itself, after a few seconds and not at once.
    EXPECT_TRUE(Doczekaj([&] { return !notka; }, 12000));
    EXPECT_GE(czas.elapsed(), 3000);
    EXPECT_EQ(IlePlakatow(), 0);

    // The note after "Metody" goes at the click into the search box, which takes the click.
    ASSERT_TRUE(kliknij(b->BtnMetody, b->BtnMetody->rect().center()));
    ASSERT_TRUE(Doczekaj([] { return AktualnyPlakat && AktualnyPlakat->isVisible(); }));
    notka = AktualnyPlakat;
    for (const QRect& g : przyciski())
        EXPECT_FALSE(g.intersects(notka->frameGeometry()));
    // The search box has no focus yet, so focus afterwards proves that the click reached it and
    // not only the note.
    ASSERT_FALSE(b->Szukaj->hasFocus());
    ASSERT_TRUE(kliknij(b->Szukaj, b->Szukaj->rect().center()));
    EXPECT_TRUE(Doczekaj([&] { return !notka; }, 2000));
    EXPECT_TRUE(Doczekaj([&] { return b->Szukaj->hasFocus(); }, 2000));
}

TEST_F(PlanszaOpisowSkladnikow, ViewsClipboardTextAndDeleting)
{
    auto b = Plansza();
    // Each of the three narrower views shows one fixture type; the minus type "Zalic" is the only
    // one under wPotrac.
    b->UstawWidok(TOpisSkladniki::wDodatki);
    EXPECT_EQ(Symbole(*b), QStringList{"Premi"});
    b->UstawWidok(TOpisSkladniki::wZasilki);
    EXPECT_EQ(Symbole(*b), QStringList{"ZChor"});
    b->UstawWidok(TOpisSkladniki::wPotrac);
    EXPECT_EQ(Symbole(*b), QStringList{"Zalic"});
    b->UstawWidok(TOpisSkladniki::wCalosc);
    EXPECT_EQ(Symbole(*b).size(), 3);

    // The search locates on the ordering column, case-blind.
    b->Szukaj->setText(QStringLiteral("zc"));
    EXPECT_EQ(b->Symbol(), QStringLiteral("ZChor"));
    // After sorting by name, "zal" is matched against "Zaliczka na wypłatę" instead of the symbol.
    b->Sortuj(2); // by name
    b->Szukaj->setText(QStringLiteral("zal"));
    EXPECT_EQ(b->Symbol(), QStringLiteral("Zalic"));

    // Answering "Nie" skips the picture, so only the text is copied.
    Skrypt().odpowiedzi = {mrNie};
    b->KopiujDoSchowka();
    const QString crlf = QStringLiteral("\r\n");
    // Lines end in CRLF. The minus type is written as "-Zalic" followed by its code 99, and with
    // no flags set a single "BRAK" line stands in for the list.
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("SKŁADNIK:") + crlf + QStringLiteral("-Zalic    Zaliczka na wypłatę    99") + crlf + crlf +
                  QStringLiteral("ZAZNACZONE CECHY SKŁADNIKA:") + crlf +
                  QStringLiteral("BRAK ZAZNACZONYCH CECH SKŁADNIKA") + crlf + crlf +
                  QStringLiteral("METODA NALICZANIA:") + crlf + aMetody(me_KwotaKlw).tytul + crlf +
                  QStringLiteral("     parametr metody - stała w [% ]:    ") + crlf +
                  QStringLiteral("     dane do naliczania  i dodatkowe:     ") + crlf);
    b->Szukaj->setText(QStringLiteral("zas"));
    ASSERT_EQ(b->Symbol(), QStringLiteral("ZChor"));
    // "ZChor" was made with flags 0 and 1. The blank line right after the second flag's line shows
    // that exactly two flag lines are listed.
    EXPECT_TRUE(b->TekstOpisu().contains(QStringLiteral("ZAZNACZONE CECHY SKŁADNIKA:\r\n"
                                                        "Wpływa na podstawę podatku dochodowego\r\n"
                                                        "Wpływa na księgowany koszt wynagrodzeń\r\n\r\n")));

    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrAnuluj};
    // Cancel keeps the row; OK then deletes it.
    b->Usun();
    EXPECT_EQ(Typow(), 3);
    Skrypt().odpowiedzi = {mrOK};
    b->Usun();
    EXPECT_EQ(Typow(), 2);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Usunięto:  Zasiłek chorobowy"));
    // In name order "Zasiłek chorobowy" was the last row, so after deleting it the cursor lands on
    // the row before it, "Zalic".
    EXPECT_EQ(b->Symbol(), QStringLiteral("Zalic"));
}

TEST_F(PlanszaOpisowSkladnikow, SkladnikXmlGoesOutAndComesBackChecked)
{
    auto b = Plansza();
    TskryptDialogowPlikow dialogi;
    QTemporaryDir obcy;
    ASSERT_TRUE(obcy.isValid());
    const QString plik = obcy.path() + QStringLiteral("/Skladnik.XML");

    // Inside the program folder: refused.
    dialogi.odpowiedzi = {Folder() + QStringLiteral("BAZY")};
    QDir().mkpath(Folder() + QStringLiteral("BAZY"));
    EXPECT_FALSE(KomunikatBledu([&] { b->Eksportuj(); }).isEmpty());
    EXPECT_FALSE(QFile::exists(Folder() + QStringLiteral("BAZY/Skladnik.XML")));

    dialogi.odpowiedzi = {obcy.path()};
    b->Eksportuj();
    ASSERT_TRUE(QFile::exists(plik));
    // An existing file asks; Cancel keeps it.
    Skrypt().Wyczysc();
    // Shrinking the file to 10 bytes makes any overwrite visible in its size.
    QFile::resize(plik, 10);
    dialogi.odpowiedzi = {obcy.path()};
    Skrypt().odpowiedzi = {mrAnuluj};
    b->Eksportuj();
    EXPECT_TRUE(Skrypt().pokazane.at(0).tekst.startsWith(QStringLiteral("Istnieje już plik:")));
    EXPECT_EQ(QFileInfo(plik).size(), 10);
    dialogi.odpowiedzi = {obcy.path()};
    Skrypt().odpowiedzi = {mrOK};
    b->Eksportuj();

    Skrypt().Wyczysc();
    dialogi.odpowiedzi = {obcy.path()};
    // Importing the file just exported finds nothing new and nothing changed.
    b->Importuj();
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Brak zaimportowanych składników"));

    // A changed row and a new one: the change only after Yes.
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pierwotny = f.readAll();
    f.close();
    QByteArray zmieniony = pierwotny;
    zmieniony.replace("Premia miesięczna", "Premia zmieniona");
    auto zapisz = [&](const QByteArray& d) {
        QFile w(plik);
        ASSERT_TRUE(w.open(QIODevice::WriteOnly | QIODevice::Truncate));
        w.write(d);
    };
    zapisz(zmieniony);
    // "Zalic" is deleted from the table, so the file now holds one new row next to the changed
    // "Premi".
    ASSERT_TRUE(modul->UsunietoTypSkladnPlac([&] {
        Lokalizuj(b->Modul().Stypy, QStringLiteral("SYMBOL"), QStringLiteral("Zalic"), false, true);
        return b->Modul().WydajCalosc();
    }()));
    Skrypt().Wyczysc();
    dialogi.odpowiedzi = {obcy.path()};
    // "Nie" refuses the change but still adds the new row.
    Skrypt().odpowiedzi = {mrNie};
    b->Importuj();
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("nowe  składniki:  Zalic")));
    EXPECT_EQ(Nazwa("Premi"), QStringLiteral("Premia miesięczna"));
    EXPECT_TRUE(Symbole(*b).contains(QStringLiteral("Zalic")));
    dialogi.odpowiedzi = {obcy.path()};
    Skrypt().odpowiedzi = {mrTak};
    // On the second import "Zalic" exists again, so only the change to "Premi" is reported and
    // applied, now with "Tak".
    b->Importuj();
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("zmienione  składniki:   Premi")));
    EXPECT_EQ(Nazwa("Premi"), QStringLiteral("Premia zmieniona"));

    // A bad third row refuses the whole file, naming the row.
    QByteArray zly = pierwotny;
    zly.replace("Zasiłek chorobowy", "Inny zasiłek");
    int poz = -1;
    // Finds the third occurrence of ZNAK=". Adding 6, the length of that text, points at the first
    // character of the value.
    for (int i = 0; i < 3; ++i)
        poz = zly.indexOf("ZNAK=\"", poz + 1);
    ASSERT_GT(poz, 0);
    zly[poz + 6] = '*';
    zapisz(zly);
    dialogi.odpowiedzi = {obcy.path()};
    Skrypt().odpowiedzi = {mrTak};
    const QString blad = KomunikatBledu([&] { b->Importuj(); });
    EXPECT_TRUE(blad.contains(QStringLiteral("Wiersz 3"))) << blad.toStdString();
    // Nothing in the file was applied: neither the new name of "ZChor", nor this file's original
    // "Premi" name, which would have undone the earlier change.
    EXPECT_EQ(Nazwa("ZChor"), QStringLiteral("Zasiłek chorobowy"));
    EXPECT_EQ(Nazwa("Premi"), QStringLiteral("Premia zmieniona"));

    // No file in the folder.
    QFile::remove(plik);
    dialogi.odpowiedzi = {obcy.path()};
    b->Importuj();
    // Importing with no file in the chosen folder reports the missing file by name.
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("W wybranym katalogu brak pliku \"Skladnik.XML\""));
}
