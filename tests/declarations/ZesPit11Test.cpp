// The PIT-11 edit dialog over a document filled here (its four pages laid out
// from the page descriptions, the totals, box 105, the question on OK) and
// the assignment of pay components to blocks F and G, stored in the shared
// "Pit_Rubryki" document only by a user who may write parameters.
#include "../database/PlikiProgramuTest.h"
#include "../database/InneStanowisko.h"

#include "declarations/DanePit.h"
#include "declarations/DrukPit.h"
#include "declarations/ZesPit11edy.h"
#include "declarations/ZesPit11skla.h"
#include "dialogs/Kontekst.h"
#include "domain/Skladniki.h"
#include "framework/core/Bledy.h"
#include "framework/core/VirIni.h"
#include "framework/ui/OkienkaEdycji.h"

#include "Modalne.h"
#include "ZestawTestowy.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {

// Creates the folder before saving because saving a pixmap does not create missing directories.
// The result of save is not checked, so a failed screenshot never fails a test.
void ZrzutZesPit11(QWidget* w, const QString& nazwa)
{
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + nazwa);
}

// The next pick list that opens: its line of that code is chosen.
void WybierzZListy(const QString& kod)
{
    // The timer's parent is the test's waiting object, so it is deleted with that object even if
    // no list ever opens. This must be called before the click that opens the list, because that
    // click blocks in the list's modal loop and only the timer, running inside that loop, can
    // answer it.
    auto* zegar = new QTimer(&OczekiwaniaTestu());
    zegar->setInterval(5);
    QObject::connect(zegar, &QTimer::timeout, [zegar, kod] {
        // The cast gives null while no context list is open or another kind of picker is open.
        // Waiting for WPetli lets Wybierz end a loop that is already running, and the timer stops
        // only then, so it picks exactly once.
        auto* lista = qobject_cast<TdlgKontekst*>(TOknoWyboru::Otwarte());
        if (!lista || !lista->WPetli())
            return;
        zegar->stop();
        zegar->deleteLater();
        EXPECT_TRUE(lista->Szukaj(kod)) << kod.toStdString();
        lista->Wybierz();
    });
    zegar->start();
}

// Each test gets a new database module logged in as administrator and the technical database
// opened. TearDown undoes in reverse: it restores the component list, releases the module and puts
// back a default user, so no test's user or components reach the next test.
class ZesPit11 : public FolderProgramuTestowy {
protected:
    TModulBazy* modul = nullptr; // held by the test firm's installation
    // Copied when the fixture is constructed, before any test replaces the firm's component
    // descriptions; TearDown writes it back.
    TopisySkladnikow zapisSkladnikow = FirmaTestu().Skladniki().Opisy;

    void SetUp() override
    {
        FolderProgramuTestowy::SetUp();
        // Logging in as administrator lets tests write the shared parameter document unless they
        // switch to a limited user through Uzytkownik.
        modul = &NowyModulBazy(ZalogujAdministratora());
        OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
    }
    void TearDown() override
    {
        FirmaTestu().Skladniki().Opisy = zapisSkladnikow;
        ZwolnijModulBazy();
        modul = nullptr;
        FirmaTestu().UstawUzytkownika(Tuzytkownik());
        FolderProgramuTestowy::TearDown();
    }
    static TdanePit Dokument()
    {
        TdanePit d(FirmaTestu().Wartosci());
        d.Rubryka(1, QStringLiteral("5 2 6 1 0 4 0 8 2 8"));
        d.Rubryka(16, QStringLiteral("KOWALSKI"));
        d.Kwadrat(7, 2, 1);
        d.KwotyInneTable({33, 94});
        d.JakoKwo(29, 5000);
        d.JakoKwo(30, 250);
        d.JakoKwo(31, 4750);
        d.Kwotowo(33, 570);
        d.JakoKwo(34, 1000);
        d.JakoKwo(35, 500);
        d.JakoKwo(90, 200);
        d.JakoKwo(91, 40);
        d.JakoKwo(92, 160);
        d.JakoKwo(93, 100);
        d.Kwotowo(94, 19);
        return d;
    }
    // ASSERT_NE inside a void helper only leaves the helper. The calling test goes on, but the
    // failure is still recorded.
    static void UstawTekst(TZesPit11edy* o, int rubryka, const QString& tekst)
    {
        TokienkoZloty* z = o->Kwota(rubryka);
        ASSERT_NE(z, nullptr) << rubryka;
        z->setText(tekst);
    }
    // The stored document's text, and its item nr (1-5) set to v as a
    // workstation's own write of the document would.
    static QString TekstRubryk(TModulBazy& m) { return m.Dok_WydajTT_Param(TparamIni::Pit_RubrykiIni); }
    // Reads the whole stored text, changes one key in section Pit11_sklad and stores the whole
    // text back, so the other items stay as stored. For example, nr 4 writes the key "sklad4".
    static void ZapiszPozycje(TModulBazy& m, int nr, const QString& v)
    {
        TvirIni ini(zTekstuIni, TekstRubryk(m));
        ini.WriteString(QStringLiteral("Pit11_sklad"), QStringLiteral("sklad%1").arg(nr), v);
        m.Dok_LadujTT_Param(TparamIni::Pit_RubrykiIni, ini.XtrescIni());
    }
    // With uuPar 1 the assignment dialog opens read-only and changing the stored assignment
    // throws, as the read-only test below expects.
    static void Uzytkownik(std::uint8_t uuPar)
    {
        Tuzytkownik u;
        u.uzytk = QStringLiteral("JAN");
        u.uuPar = uuPar;
        FirmaTestu().UstawUzytkownika(u);
    }
};

// The boxes the dialog binds, by the kind of their control.
QStringList Rubryki(std::initializer_list<std::pair<int, int>> zakresy, QStringList dodatkowe = {})
{
    // Each range is inclusive, and its numbers are appended after the extra entries. For example,
    // {{4, 6}} with {"99"} gives 99, 4, 5, 6.
    for (const auto& [od, doo] : zakresy)
        for (int r = od; r <= doo; ++r)
            dodatkowe << QString::number(r);
    return dodatkowe;
}

} // namespace

TEST_F(ZesPit11, EveryBoxOfTheFourPagesHasItsNamedControl)
{
    TdanePit d = Dokument();
    const QStringList edycje = Rubryki({{1, 1}, {4, 6}, {9, 10}, {12, 27}}, {"99", "101", "103", "124", "125"});
    const QStringList kwadraty = {"7A", "7B", "8A", "8B", "11A", "11B", "28A", "28B", "28C", "28D",
                                  "118", "119", "120", "121A", "121B"};
    const QStringList kwoty = Rubryki({{29, 49}, {54, 98}, {104, 117}, {122, 123}}, {"100", "102"});
    // WDialogu registers the checks to run on the next dialog of this type. EdytujPit11 at the end
    // opens that dialog, so the lambda runs while the dialog is shown.
    WDialogu<TZesPit11edy>([&](TZesPit11edy* o) {
        EXPECT_EQ(o->windowTitle(), QStringLiteral("PIT-11  KOWALSKI JAN"));
        ASSERT_EQ(o->Strony->count(), 4);
        EXPECT_EQ(o->Strony->currentIndex(), 0);
        for (const QString& r : edycje)
            EXPECT_NE(o->findChild<QLineEdit*>(QStringLiteral("Edit") + r), nullptr) << r.toStdString();
        for (const QString& r : kwadraty)
            EXPECT_NE(o->findChild<QCheckBox*>(QStringLiteral("CheckBox") + r), nullptr) << r.toStdString();
        for (const QString& r : kwoty)
            EXPECT_NE(o->findChild<TokienkoZloty*>(QStringLiteral("okienkoZloty") + r), nullptr) << r.toStdString();
        EXPECT_EQ(o->findChildren<TokienkoZloty*>().size(), kwoty.size()) << "no amount box beyond the form's";
        EXPECT_EQ(o->findChild<QLineEdit*>(QStringLiteral("Edit16"))->text(), QStringLiteral("KOWALSKI"));
        EXPECT_TRUE(o->findChild<QCheckBox*>(QStringLiteral("CheckBox7A"))->isChecked());
        EXPECT_FALSE(o->findChild<QCheckBox*>(QStringLiteral("CheckBox7B"))->isChecked());
        // Box 29 holds 5000 and shows as "5.000,00": a dot between thousands and a comma before
        // the two decimals.
        EXPECT_EQ(o->Kwota(29)->text(), QStringLiteral("5.000,00"));
        EXPECT_FALSE(o->ZmianaKwoty1 || o->ZmianaKwotNiep) << "filling the controls is no change";
        for (int p = 0; p < 4; ++p) {
            o->Strony->setCurrentIndex(p);
            ZrzutZesPit11(o, QStringLiteral("EdycjaPit11_strona%1.png").arg(p + 1));
        }
        o->BtnNieZapisuj->click();
    });
    EXPECT_TRUE(EdytujPit11(nullptr, d, QStringLiteral("PIT-11  KOWALSKI JAN")));
}

TEST(OpisStronPit11, ThePagesComeFromTheProgramUnlessAnInstallerGaveOne)
{
    auto rubryki = [](TstronaPit s) {
        QStringList w;
        for (const TsekcjaOpisu& sek : OpisStronyPitu(s))
            for (const TrubrykaOpisu& r : sek.rubryki)
                w << r.symb;
        return w;
    };
    EXPECT_EQ(rubryki(TstronaPit::sPit11_1).first(), QStringLiteral("1"));
    EXPECT_EQ(rubryki(TstronaPit::sPit11_2).first(), QStringLiteral("28A"));
    EXPECT_EQ(rubryki(TstronaPit::sPit11_3).last(), QStringLiteral("105"));
    EXPECT_EQ(rubryki(TstronaPit::sPit11_4).last(), QStringLiteral("125"));
    // A description text replaces the built-in page. Here one box, 29, makes up the whole page.
    DodajOpisStronyPit(TstronaPit::sPit11_2, QStringLiteral("[X]\n29|K|Przychód\n"));
    EXPECT_EQ(rubryki(TstronaPit::sPit11_2), QStringList{QStringLiteral("29")});
    // The empty text restores the built-in page, so later tests see the program's own layout
    // again.
    DodajOpisStronyPit(TstronaPit::sPit11_2, QString());
    EXPECT_EQ(rubryki(TstronaPit::sPit11_2).value(0), QStringLiteral("28A")) << "an empty text gives the page back";
}

TEST_F(ZesPit11, TotalsOfTheIncomeRowsAndOfBlockF)
{
    TdanePit d = Dokument();
    // 29 + 34 + 90 = 5 000,00 + 1 000,00 + 200,00; costs 250,00 + 500,00 + 40,00;
    // income 4 750,00 + 160,00; exempt 100,00 (box 93); tax 570 + 19.
    WDialogu<TZesPit11edy>([&](TZesPit11edy* o) {
        // EXPECT_DOUBLE_EQ allows only a few units in the last place, so these sums of two-decimal
        // amounts must come out exact.
        const TrazemPit11 r = o->Razem();
        EXPECT_DOUBLE_EQ(r.przychod, 6200.00);
        EXPECT_DOUBLE_EQ(r.koszty, 790.00);
        EXPECT_DOUBLE_EQ(r.dochod, 4910.00);
        EXPECT_DOUBLE_EQ(r.zwolniony, 100.00);
        EXPECT_DOUBLE_EQ(r.zaliczka, 589.00);
        // Clearing the recorded messages makes OstatniTekst refer only to the message that
        // Przelicz shows.
        Skrypt().Wyczysc();
        o->BtnPrzelicz->click();
        EXPECT_EQ(Skrypt().OstatniTekst(),
                  ZamienKreskiNaEnter(QStringLiteral("Razem:|  Przychód = 6.200,00|       Koszty = 790,00|    "
                                                     "Dochód = 4.910,00|Zwolniony = 100,00|     Zaliczka = 589,00|")));
        // Block F boxes 98 (10,00) and 100 (5,50) set only ZmianaKwotNiep. Razem then writes their
        // sum, 15,50, into box 105 and clears the flag.
        UstawTekst(o, 98, QStringLiteral("10,00"));
        UstawTekst(o, 100, QStringLiteral("5,50"));
        EXPECT_TRUE(o->ZmianaKwotNiep);
        EXPECT_FALSE(o->ZmianaKwoty1) << "block F is no income row";
        o->BtnRazem->click();
        EXPECT_EQ(o->Kwota(105)->text(), QStringLiteral("15,50"));
        EXPECT_FALSE(o->ZmianaKwotNiep);
        Skrypt().Wyczysc();
        // After Razem nothing is left flagged, so OK closes the dialog without asking the
        // recompute question.
        o->BtnOK->click();
        EXPECT_TRUE(Skrypt().pokazane.empty()) << "nothing left to recompute";
    });
    EXPECT_TRUE(EdytujPit11(nullptr, d, QStringLiteral("PIT-11")));
    EXPECT_EQ(d.DajWart(QStringLiteral("105")), QStringLiteral("15,50"));
    EXPECT_EQ(d.DajWart(QStringLiteral("98")), QStringLiteral("10,00"));
    // Box 33 was filled with Kwotowo and listed in KwotyInneTable, so after OK it keeps "570"
    // without decimals.
    EXPECT_EQ(d.DajWart(QStringLiteral("33")), QStringLiteral("570")) << "a whole-zloty box stays whole";
}

// Runs the same change twice: once answering No and once Yes to the question OK asks.
TEST_F(ZesPit11, OkAfterAChangeAsksToRecompute)
{
    struct Tprzypadek {
        int odpowiedz;
        bool sumy;
    };
    for (const Tprzypadek p : {Tprzypadek{mrNie, false}, Tprzypadek{mrTak, true}}) {
        TdanePit d = Dokument();
        Skrypt().Wyczysc();
        // The queued answer is given to the Yes/No question that OK shows.
        Skrypt().odpowiedzi = {p.odpowiedz};
        WDialogu<TZesPit11edy>([&](TZesPit11edy* o) {
            // Raising box 30 from 250 to 300 makes the costs 790 + 50 = 840 when the totals are
            // recomputed. Box 102 (7) is the only block F amount with a value, so box 105 becomes
            // 7,00 only after Yes.
            UstawTekst(o, 30, QStringLiteral("300"));
            UstawTekst(o, 102, QStringLiteral("7"));
            o->BtnOK->click();
        });
        EXPECT_TRUE(EdytujPit11(nullptr, d, QStringLiteral("PIT-11")));
        ASSERT_FALSE(Skrypt().pokazane.empty());
        EXPECT_EQ(Skrypt().pokazane.front().tekst,
                  ZamienKreskiNaEnter(QStringLiteral(
                      "Po dokonanej zmianie kwoty nie przeliczono wartości|                  Czy przeliczyć ?")));
        EXPECT_EQ(Skrypt().pokazane.front().grupa, TGrupy::grpYN);
        EXPECT_EQ(Skrypt().pokazane.size(), p.sumy ? 2u : 1u) << "the totals only after Yes";
        if (p.sumy) {
            EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Koszty = 840,00")));
        }
        // The edited box is saved with two decimals whatever the answer, and 105 stays empty after
        // No.
        EXPECT_EQ(d.DajWart(QStringLiteral("30")), QStringLiteral("300,00")) << "the changed box is stored";
        EXPECT_EQ(d.DajWart(QStringLiteral("105")), p.sumy ? QStringLiteral("7,00") : QString());
    }
}

// Don't save returns true and Cancel returns false. In both cases the edits to box 29 and box 16
// are dropped from the document.
TEST_F(ZesPit11, DontSaveKeepsTheDocumentAndCancelEndsTheRun)
{
    for (const bool anuluj : {false, true}) {
        TdanePit d = Dokument();
        WDialogu<TZesPit11edy>([&](TZesPit11edy* o) {
            UstawTekst(o, 29, QStringLiteral("1"));
            o->findChild<QLineEdit*>(QStringLiteral("Edit16"))->setText(QStringLiteral("NOWAK"));
            (anuluj ? o->BtnAnuluj : o->BtnNieZapisuj)->click();
        });
        EXPECT_EQ(EdytujPit11(nullptr, d, QStringLiteral("PIT-11")), !anuluj);
        EXPECT_EQ(d.DajWart(QStringLiteral("29")), QStringLiteral("5.000,00"));
        EXPECT_EQ(d.DajWart(QStringLiteral("16")), QStringLiteral("KOWALSKI"));
    }
}

// The text is split at the first bar and both parts are trimmed; a second bar stays inside the
// description. A text without a bar is all symbol, and "|" or an empty text gives an empty symbol
// and description.
TEST(SkladnikiPit11, AnItemWithoutABarIsAllSymbol)
{
    struct Tprzypadek {
        const char* tekst;
        const char* symb;
        const char* opis;
    };
    for (const Tprzypadek& p : {Tprzypadek{"STYP", "STYP", ""}, Tprzypadek{" RL1 | Sprzedaż płodów | rolnych ", "RL1",
                                                                                "Sprzedaż płodów | rolnych"},
                                Tprzypadek{"|", "", ""}, Tprzypadek{"", "", ""}}) {
        const TskladnikPit11 s = RozbierzSkladnikPit11(QString::fromUtf8(p.tekst));
        EXPECT_EQ(s.symb, QString::fromUtf8(p.symb)) << p.tekst;
        EXPECT_EQ(s.opis, QString::fromUtf8(p.opis)) << p.tekst;
    }
}

TEST_F(ZesPit11, AssignmentIsPickedCheckedAndStored)
{
    TopisSkladnika styp, zwiaz;
    styp.SKsymbol = QStringLiteral("STYP");
    styp.SKnazwa = QStringLiteral("Stypendium");
    zwiaz.SKsymbol = QStringLiteral("ZZ");
    zwiaz.SKnazwa = QStringLiteral("Związki zawodowe");
    // The firm's component list offered by the pick list: only STYP and ZZ.
    FirmaTestu().Skladniki().Opisy = {styp, zwiaz};
    // Stores item 1 as "RL1" with no bar, so the dialog reads it as a symbol with an empty
    // description.
    ZapiszSkladnikiPit11(modul, TekstRubryk(*modul),
                         {QStringLiteral("RL1"), QString(), QString(), QString(), QString()});

    WDialogu<TZesPit11skla>([&](TZesPit11skla* o) {
        EXPECT_FALSE(o->TylkoOdczyt);
        EXPECT_EQ(o->Esymb[0]->text(), QStringLiteral("RL1")) << "the stored item without a bar";
        EXPECT_EQ(o->Eopis[0]->text(), QString());
        // Symbols can't be typed; they are filled only through the Wybierz buttons.
        EXPECT_TRUE(o->Esymb[0]->isReadOnly());
        // The pick is armed before the click because the click does not return until the list
        // closes.
        WybierzZListy(QStringLiteral("STYP"));
        o->BtnWybierz[3]->click();
        EXPECT_EQ(o->Esymb[3]->text(), QStringLiteral("STYP"));
        WybierzZListy(QStringLiteral("ZZ"));
        o->BtnWybierz[4]->click();
        ZrzutZesPit11(o, QStringLiteral("SkladnikiPit11.png"));
        Skrypt().Wyczysc();
        // Item 1 belongs to block F and has no description, so OK shows the message and leaves the
        // dialog open.
        o->BtnOK->click();
        EXPECT_TRUE(o->isVisible()) << "block F's component has no description";
        EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("musi posiadać komentarz")));
        // The padding is trimmed on OK: item 1 is stored as "RL1|Sprzedaż mleka".
        o->Eopis[0]->setText(QStringLiteral("  Sprzedaż mleka  "));
        o->BtnOK->click();
    });
    EXPECT_TRUE(SkladnikiPit11(nullptr, modul, &FirmaTestu().Uzytkownik(), &FirmaTestu().Skladniki()));
    // Rows 2 and 3, left alone, keep what is stored (none).
    EXPECT_EQ(CzytajSkladnikiPit11(modul), QStringList({QStringLiteral("RL1|Sprzedaż mleka"), QString(), QString(),
                                                   QStringLiteral("STYP|"), QStringLiteral("ZZ|")}));
    // Item index 3 in the list is stored under key "sklad4", with the bar kept even when the
    // description is empty.
    const TvirIni ini(zTekstuIni, modul->Dok_WydajTT_Param(TparamIni::Pit_RubrykiIni));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Pit11_sklad"), QStringLiteral("sklad4"), QString()),
              QStringLiteral("STYP|"));

    // Clearing row 4 and then pressing Cancel makes SkladnikiPit11 return false and leaves the
    // stored "STYP|" in place.
    WDialogu<TZesPit11skla>([&](TZesPit11skla* o) {
        o->Esymb[3]->clear();
        o->BtnAnuluj->click();
    });
    EXPECT_FALSE(SkladnikiPit11(nullptr, modul, &FirmaTestu().Uzytkownik(), &FirmaTestu().Skladniki()));
    EXPECT_EQ(CzytajSkladnikiPit11(modul).value(3), QStringLiteral("STYP|")) << "Cancel leaves it unchanged";
}

TEST_F(ZesPit11, AssignmentIsReadOnlyWithoutTheRightToWriteParameters)
{
    ZapiszSkladnikiPit11(modul, TekstRubryk(*modul),
                         {QStringLiteral("RL1|Mleko"), QString(), QString(), QStringLiteral("STYP|"), QString()});
    const QStringList zapisane = CzytajSkladnikiPit11(modul);
    // The firm's user is switched to one without the right to write parameters before the dialog
    // opens.
    Uzytkownik(1);
    WDialogu<TZesPit11skla>([&](TZesPit11skla* o) {
        EXPECT_TRUE(o->TylkoOdczyt);
        EXPECT_TRUE(o->LabTylkoOdczyt->isVisibleTo(o));
        EXPECT_EQ(o->Eopis[0]->text(), QStringLiteral("Mleko"));
        EXPECT_TRUE(o->Eopis[0]->isReadOnly());
        EXPECT_FALSE(o->BtnWybierz[0]->isEnabled());
        EXPECT_FALSE(o->BtnOK->isEnabled());
        ZrzutZesPit11(o, QStringLiteral("SkladnikiPit11_odczyt.png"));
        o->BtnAnuluj->click();
    });
    Skrypt().Wyczysc();
    // The read-only dialog closed with Cancel returns false without showing any message or error.
    EXPECT_FALSE(SkladnikiPit11(nullptr, modul, &FirmaTestu().Uzytkownik(), &FirmaTestu().Skladniki()));
    EXPECT_TRUE(Skrypt().pokazane.empty() && Skrypt().bledy.isEmpty()) << "no refusal: nothing could be edited";
    // An unchanged assignment is not written, so it asks no right; a change is refused.
    EXPECT_NO_THROW(ZapiszSkladnikiPit11(modul, TekstRubryk(*modul), zapisane));
    EXPECT_ANY_THROW(ZapiszSkladnikiPit11(modul, TekstRubryk(*modul), {QStringLiteral("X|Y")}));
    EXPECT_EQ(CzytajSkladnikiPit11(modul), zapisane);
    // Without the firm's user the dialog does not open at all.
    EXPECT_THROW(SkladnikiPit11(nullptr, modul, nullptr, &FirmaTestu().Skladniki()), EMojeBledy);
}

// Another workstation stores row 2, or row 1, while this clerk's dialog is
// open and the clerk changes row 1 and the stipend: OK stores only the items
// changed here onto what is stored now. Row 1 changed on both to different
// components is refused naming it, nothing is stored, and the dialog shows
// what is stored with the stipend kept; a second OK stores the stipend.
TEST_F(ZesPit11, OkStoresOnlyTheItemsChangedHereOntoAnotherWorkstationsWrite)
{
    struct Tprzypadek {
        const char* opis;
        int nrInny;
        bool odmowa;
    };
    for (const Tprzypadek& p : {Tprzypadek{"another row", 2, false}, Tprzypadek{"the same row", 1, true}}) {
        SCOPED_TRACE(p.opis);
        // Seeds row 1 with "RL1|Mleko", row 2 with "RL2|Zboże" and row 4 empty before the dialog
        // reads them.
        ZapiszPozycje(*modul, 1, QStringLiteral("RL1|Mleko"));
        ZapiszPozycje(*modul, 2, QStringLiteral("RL2|Zboże"));
        ZapiszPozycje(*modul, 4, QString());
        Skrypt().Wyczysc();
        QString poOdmowie;
        bool otwarte = false;
        QStringList pokazane;
        WDialogu<TZesPit11skla>([&](TZesPit11skla* o) {
            o->Eopis[0]->setText(QStringLiteral("Sprzedaż mleka"));
            o->Esymb[3]->setText(QStringLiteral("STYP"));
            {
                // The other workstation is scoped so that its module is released before OK, and
                // its write is already stored when this dialog compares.
                TinneStanowisko b;
                ZapiszPozycje(*b.modul, p.nrInny, QStringLiteral("RL3|Skup"));
            }
            // The stored text captured after the other write and before OK; a refused OK must
            // leave it byte for byte the same.
            const QString inny = TekstRubryk(*modul);
            o->BtnOK->click();
            if (!p.odmowa)
                return;
            poOdmowie = TekstRubryk(*modul);
            EXPECT_EQ(poOdmowie, inny) << "the refused OK stored nothing";
            otwarte = o->isVisible();
            // The dialog reloads what is stored but keeps this clerk's unconflicted change. So row
            // 1 shows "RL3|Skup" and row 4 shows "STYP|", and the second OK stores just the
            // stipend.
            pokazane = o->Sklad();
            ZrzutZesPit11(o, QStringLiteral("SkladnikiPit11_odmowa.png"));
            o->BtnOK->click();
        });
        EXPECT_TRUE(SkladnikiPit11(nullptr, modul, &FirmaTestu().Uzytkownik(), &FirmaTestu().Skladniki()));
        const QStringList zapisane = CzytajSkladnikiPit11(modul);
        EXPECT_EQ(zapisane.value(3), QStringLiteral("STYP|"));
        if (!p.odmowa) {
            EXPECT_TRUE(Skrypt().bledy.isEmpty()) << OstatniBlad().toStdString();
            // Row 1 comes from here, row 2 from the other workstation, and row 3 stays empty.
            EXPECT_EQ(zapisane.mid(0, 3),
                      QStringList({QStringLiteral("RL1|Sprzedaż mleka"), QStringLiteral("RL3|Skup"), QString()}));
            continue;
        }
        ASSERT_EQ(Skrypt().bledy.size(), 1);
        const QString m = Skrypt().bledy[0];
        EXPECT_TRUE(m.startsWith(QStringLiteral("Rekord zmieniony przez innego użytkownika - "))) << m.toStdString();
        for (const QString& czesc : {QStringLiteral("Sekcja F, wiersz 1"), QStringLiteral("zapisano: RL3 – Skup"),
                                     QStringLiteral("tutaj: RL1 – Sprzedaż mleka"),
                                     QStringLiteral("Nie zapisano żadnej zmiany.")})
            EXPECT_TRUE(m.contains(czesc)) << czesc.toStdString() << " in " << m.toStdString();
        // The stipend changed only here, so it is no conflict and the message does not name it.
        EXPECT_FALSE(m.contains(QStringLiteral("stypendium"))) << "changed here alone";
        EXPECT_TRUE(otwarte);
        EXPECT_EQ(pokazane.value(0), QStringLiteral("RL3|Skup")) << "the stored row";
        EXPECT_EQ(pokazane.value(3), QStringLiteral("STYP|")) << "the other change kept";
        // After the second OK, row 1 keeps the other workstation's "RL3|Skup" and row 2 keeps
        // "RL2|Zboże".
        EXPECT_EQ(zapisane.mid(0, 2), QStringList({QStringLiteral("RL3|Skup"), QStringLiteral("RL2|Zboże")}));
    }
}
