// The dialog "Drukowanie listy" driven headless.
#include "domain/NazwyList.h"
#include "payroll_lists/OpcjeDrukuListy.h"

#include "../framework_ui/HakiTestowe.h"
#include "Podmiana.h"
#include "../database/InneStanowisko.h"
#include "../shell/OkienkaTestowe.h"
#include "ZestawTestowy.h"
#include "database/ModulBazy.h"
#include "database/PlikiProgramu.h"
#include "framework/core/System.h"
#include "framework/ui/Drukarka.h"
#include "payroll_lists/DrukListy.h"
#include "payroll_lists/InstalatorList.h"
#include "payroll_lists/UkladyListy.h"
#include "shell/ParametryObliczen.h"
#include "shell/Centrala.h"
#include "shell/MatkaPlansz.h"
#include "shell/Ustawienia.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <array>
#include <memory>

namespace {

// SetUpTestSuite creates the service once for the suite. The saved layout and printer hook are
// members set at construction, before SetUp forces layout 0, so TearDown puts back what the test
// found.
class OpcjeDruku : public ::testing::Test {
protected:
    // The calculation parameters of the list's firm.
    TparametryPlac P = DomyslneParametryPlac();
    static void SetUpTestSuite() { UtworzULserwis(); }
    void SetUp() override
    {
        FirmaTestu().Instalacja().Ustawienia().FormaDrukuListy = 0;
    }
    void TearDown() override
    {
        FirmaTestu().Instalacja().Ustawienia().FormaDrukuListy = zapisUkladu;
        // The printer hook is an assignable function (one test replaces it with a lambda), so it
        // is restored for the following tests.
        UstawieniaDrukarki() = zapisDrukarki;
    }
    // The session's print choices the dialogs are handed.
    TwyborDrukuListy wybor;
    int zapisUkladu = FirmaTestu().Instalacja().Ustawienia().FormaDrukuListy;
    // The document date the dialog is handed.
    QString data = QStringLiteral("31.03.2025");
    TustawieniaDrukarki zapisDrukarki = UstawieniaDrukarki();
};

} // namespace

TEST_F(OpcjeDruku, TheFirstShowingGivesDefaultMarginsAndCancelStoresNothing)
{
    int glowny = -1, pasek = -1;
    bool poziomo = false;
    // A zero-delay timer fires inside the modal dialog's own event loop, so activeModalWidget is
    // the dialog; if it is not, the lambda does nothing and the expectations below fail.
    QTimer::singleShot(0, [&] {
        auto* f = dynamic_cast<TLisDruFor*>(QApplication::activeModalWidget());
        if (!f)
            return;
        glowny = f->EdyLewyMarg->value();
        // Switching to the strip layout swaps in that layout's margin, 5 in place of the main
        // layout's 25, and turns the paper to landscape.
        f->rbUbogi->setChecked(true);
        pasek = f->EdyLewyMarg->value();
        poziomo = f->Fpoziomo;
        f->EdyNaglowek->setText(QStringLiteral("inny"));
        f->rbZakres3->setChecked(true);
        f->BtnAnuluj->click();
    });
    // The cancel button makes the call return false, and the header text and range 3 chosen before
    // it reach neither wybor nor the stored layout.
    EXPECT_FALSE(PokazOpcjeDrukuListy(nullptr, ModulBazyTestuLubNic(), P, FirmaTestu().Instalacja().Odsetki(), FirmaTestu().Skladniki(), FirmaTestu().Uzytkownik(),
                 FirmaTestu().Instalacja().Ustawienia(), wybor, QStringLiteral("Płace 03/2025"), data));
    EXPECT_EQ(glowny, 25);
    EXPECT_EQ(pasek, 5);
    EXPECT_TRUE(poziomo) << "the strip layout turns the paper";
    // The economical layout's margin in P stays at its 20.
    EXPECT_EQ(P.OpcjeWydrukuList[1].LewyMarg, 20);
    EXPECT_EQ(FirmaTestu().Instalacja().Ustawienia().FormaDrukuListy, 0);
    EXPECT_EQ(wybor.ZakresDruku, 1);
    EXPECT_TRUE(wybor.NaglowekListy.isEmpty());
    EXPECT_TRUE(wybor.OstatniaListaDruku.isEmpty());
    EXPECT_EQ(wybor, TwyborDrukuListy{}) << "a cancel stores none of the choices";
}

TEST_F(OpcjeDruku, TheSameListOffersTheTypedHeaderAndTitleAnotherListItsName)
{
    {
        // Built directly rather than through PokazOpcjeDrukuListy; the date is set by hand before
        // Laduj, which fills the fields. The inner scope destroys f before wybor is checked.
        TLisDruFor f(nullptr, ModulBazyTestuLubNic(), P, FirmaTestu().Instalacja().Odsetki(), FirmaTestu().Skladniki(), FirmaTestu().Uzytkownik(),
                 FirmaTestu().Instalacja().Ustawienia(), wybor, QStringLiteral("Płace 03/2025"));
        f.FdataDokumentu = data;
        f.Laduj();
        EXPECT_EQ(f.EdyNaglowek->text(), QStringLiteral("Lista:  \"Płace 03/2025\""));
        EXPECT_TRUE(f.EdyTytPaska->text().isEmpty());
        EXPECT_EQ(f.EdyData->text(), QStringLiteral("31.03.2025"));
        EXPECT_TRUE(f.rbZakres1->isChecked());
        f.EdyNaglowek->setText(QStringLiteral("Płace marzec"));
        f.EdyTytPaska->setText(QStringLiteral("premia"));
        f.rbZakres2->setChecked(true);
        f.EdyNrStrony->setValue(0);
        f.Fnaekran = true;
        // Zapamietaj copies the typed header, strip title, range, first page, screen flag and the
        // list's name into wybor.
        f.Zapamietaj();
    }
    EXPECT_EQ(wybor.ZakresDruku, 2);
    EXPECT_EQ(wybor.PierwszaStrona, 0);
    EXPECT_TRUE(wybor.DrukNaEkran);
    EXPECT_EQ(wybor.OstatniaListaDruku, QStringLiteral("Płace 03/2025"));
    TLisDruFor g(nullptr, ModulBazyTestuLubNic(), P, FirmaTestu().Instalacja().Odsetki(), FirmaTestu().Skladniki(), FirmaTestu().Uzytkownik(),
                 FirmaTestu().Instalacja().Ustawienia(), wybor, QStringLiteral("Płace 03/2025"));
    // The same list name as OstatniaListaDruku, so Laduj offers back the header, strip title and
    // range stored for it.
    g.Laduj();
    EXPECT_EQ(g.EdyNaglowek->text(), QStringLiteral("Płace marzec"));
    EXPECT_EQ(g.EdyTytPaska->text(), QStringLiteral("premia"));
    EXPECT_TRUE(g.rbZakres2->isChecked());
    TLisDruFor h(nullptr, ModulBazyTestuLubNic(), P, FirmaTestu().Instalacja().Odsetki(), FirmaTestu().Skladniki(), FirmaTestu().Uzytkownik(),
                 FirmaTestu().Instalacja().Ustawienia(), wybor, QStringLiteral("Umowy"));
    // A different list name makes Laduj propose a fresh header and clear the strip title.
    h.Laduj();
    EXPECT_EQ(h.EdyNaglowek->text(), QStringLiteral("Lista:  \"Umowy\""));
    EXPECT_TRUE(h.EdyTytPaska->text().isEmpty());
}

TEST_F(OpcjeDruku, TheProposedHeaderNamesTheFirmAndTheMonthOfTheList)
{
    // The firm is passed with spaces around it; the header shows it trimmed, followed by the month
    // and year of the list name, then the name itself.
    TLisDruFor f(nullptr, ModulBazyTestuLubNic(), P, FirmaTestu().Instalacja().Odsetki(), FirmaTestu().Skladniki(), FirmaTestu().Uzytkownik(),
                 FirmaTestu().Instalacja().Ustawienia(), wybor, TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Płace")),
                 QStringLiteral(" Piekarnia Bąk "));
    f.Laduj();
    EXPECT_EQ(f.EdyNaglowek->text(), QStringLiteral("Piekarnia Bąk  –  Marzec 2026  –  Lista:  \"%1\"")
                                         .arg(TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Płace"))));
}

// The proposal longer than the old 60 characters stays whole in the field and
// goes to the print whole; a firm too long for the line gives way, never the list.
TEST_F(OpcjeDruku, TheProposedHeaderKeepsTheListsNameWhole)
{
    const QString grudzien = TnazwyList::UtworzNazwe(2026, 12, QStringLiteral("płace"));
    const QString pazdziernik = TnazwyList::UtworzNazwe(2026, 10, QStringLiteral("Wynagrodzenia12"));
    const struct {
        QString firma, lista, naglowek;
    } przypadki[] = {
        {QStringLiteral("PIEKARNIA ŁĄCKA"), grudzien,
         QStringLiteral("PIEKARNIA ŁĄCKA  –  Grudzień 2026  –  Lista:  \"L2026_12_płace\"")},
        // A short name of 50 characters beside the longest month and list name.
        {QStringLiteral("PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE PIEKARNIA ŁĄCKA"), pazdziernik,
         QStringLiteral("PRZEDSIĘBIORSTWO HA…  –  Październik 2026  –  Lista:  \"L2026_10_Wynagrodzenia12\"")},
        {QString(), pazdziernik, QStringLiteral("Październik 2026  –  Lista:  \"L2026_10_Wynagrodzenia12\"")},
    };
    for (const auto& p : przypadki) {
        // Each case is checked three ways: the proposing function alone, the field the dialog
        // fills, and what Zapamietaj hands on in NaglowekListy.
        EXPECT_EQ(ProponowanyNaglowekListy(p.firma, p.lista), p.naglowek);
        TwyborDrukuListy w;
        {
            TLisDruFor f(nullptr, ModulBazyTestuLubNic(), P, FirmaTestu().Instalacja().Odsetki(), FirmaTestu().Skladniki(),
                         FirmaTestu().Uzytkownik(), FirmaTestu().Instalacja().Ustawienia(), w, p.lista, p.firma);
            f.Laduj();
            EXPECT_EQ(f.EdyNaglowek->text(), p.naglowek);
            f.Zapamietaj();
        }
        EXPECT_EQ(w.NaglowekListy, p.naglowek) << "what the print receives";
    }
}

TEST_F(OpcjeDruku, TheEconomicalLayoutFixesTheSmallerFontAndStoresItsOwnSettings)
{
    // The main layout gets font 0 and the economical layout a height and fixed strip, to see which
    // settings the dialog shows for which layout.
    P.OpcjeWydrukuList[0].NumFontu = 0;
    P.OpcjeWydrukuList[1].Wysokosc = 90;
    P.OpcjeWydrukuList[1].StalyPas = true;
    TLisDruFor f(nullptr, ModulBazyTestuLubNic(), P, FirmaTestu().Instalacja().Odsetki(), FirmaTestu().Skladniki(), FirmaTestu().Uzytkownik(),
                 FirmaTestu().Instalacja().Ustawienia(), wybor, QStringLiteral("Płace"));
    f.Laduj();
    EXPECT_TRUE(f.RadioFont->isEnabled());
    EXPECT_EQ(f.RadioFontGrupa.DajWybrany(), 0);
    f.rbOszcze->setChecked(true);
    // Choosing the economical layout disables the font choice and forces choice 2, whatever was
    // stored for it.
    EXPECT_FALSE(f.RadioFont->isEnabled());
    EXPECT_EQ(f.RadioFontGrupa.DajWybrany(), 2);
    EXPECT_EQ(f.EdyWysokosc->value(), 90);
    EXPECT_TRUE(f.cbStalyPas->isChecked());
    f.EdyLewyMarg->setValue(18);
    // Zapamietaj stores layout 1 as the chosen form and writes font 2 and margin 18 into layout 1
    // only.
    f.Zapamietaj();
    EXPECT_EQ(FirmaTestu().Instalacja().Ustawienia().FormaDrukuListy, 1);
    EXPECT_EQ(P.OpcjeWydrukuList[1].NumFontu, 2);
    EXPECT_EQ(P.OpcjeWydrukuList[1].LewyMarg, 18);
    EXPECT_EQ(P.OpcjeWydrukuList[0].NumFontu, 0) << "the main layout keeps its own";
    // The combo is left on item 0, the "no stamp" entry, so the stamp number stays 0.
    EXPECT_EQ(P.OpcjeWydrukuList[1].Nstempla, 0);
    EXPECT_EQ(f.cboStempel->itemText(0), QStringLiteral("Nie umieszczaj stempla pod listą płac"));
}

TEST_F(OpcjeDruku, ALandscapeSetUpForTheMainLayoutIsTurnedBackWithAMessage)
{
    int pokazy = 0;
    // The replaced hook counts its calls and reports landscape as if the user chose it.
    UstawieniaDrukarki() = [&](QWidget*, bool& poziomo) {
        ++pokazy;
        poziomo = true;
        return true;
    };
    TLisDruFor f(nullptr, ModulBazyTestuLubNic(), P, FirmaTestu().Instalacja().Odsetki(), FirmaTestu().Skladniki(), FirmaTestu().Uzytkownik(),
                 FirmaTestu().Instalacja().Ustawienia(), wybor, QStringLiteral("Płace"));
    f.Laduj();
    // The message log is cleared before each click so the counts below refer to that click alone.
    Skrypt().Wyczysc();
    f.BtnDrkUst->click();
    EXPECT_EQ(pokazy, 1);
    // With the main layout, landscape is refused: the dialog keeps portrait and shows one message.
    EXPECT_FALSE(f.Fpoziomo);
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("niezgodną z wybranym układem")));

    // Landscape suits the strip layout: no message.
    f.rbUbogi->setChecked(true);
    Skrypt().Wyczysc();
    f.BtnDrkUst->click();
    EXPECT_TRUE(f.Fpoziomo);
    EXPECT_TRUE(Skrypt().pokazane.empty());
}

namespace {
// A program folder with its technical database: the stamp documents and the
// calculation parameters the dialog saves.
class OpcjeDrukuZapis : public FolderPowloki {
protected:
    // The calculation parameters of the list's firm.
    TparametryPlac P = DomyslneParametryPlac();
    // Set in SetUp and cleared in TearDown after the module is released.
    TModulBazy* modul = nullptr; // held by the test firm's installation
    QString data = QStringLiteral("31.03.2025");
    // The session's print choices the dialog is handed.
    TwyborDrukuListy wybor;
    void SetUp() override
    {
        // The folder is prepared first, then the service, a new module and the technical database
        // in that folder; TearDown releases the module before the folder.
        FolderPowloki::SetUp();
        UtworzULserwis();
        modul = &NowyModulBazy();
        OtworzBazeTechnWProgramie(SciezkiTestu(), TechnikaTestu());
        FirmaTestu().Instalacja().Ustawienia().FormaDrukuListy = 0;
    }
    void TearDown() override
    {
        FirmaTestu().Instalacja().Ustawienia().FormaDrukuListy = 0;
        ZwolnijModulBazy();
        modul = nullptr;
        FolderPowloki::TearDown();
    }
};
} // namespace

TEST_F(OpcjeDrukuZapis, OkStoresTheChoicesAndSavesTheLayoutWithItsSettings)
{
    QStringList stemple;
    QTimer::singleShot(0, [&] {
        auto* f = dynamic_cast<TLisDruFor*>(QApplication::activeModalWidget());
        if (!f)
            return;
        // The stamp names are read before any change: the "no stamp" entry and one stamp document.
        for (int i = 0; i < f->cboStempel->count(); ++i)
            stemple << f->cboStempel->itemText(i);
        f->rbOszcze->setChecked(true);
        f->EdyLewyMarg->setValue(17);
        // Item 1 picks the stamp, so TekstStempla carries its text and layout 1 gets a nonzero
        // stamp number.
        f->cboStempel->setCurrentIndex(1);
        f->rbZakres3->setChecked(true);
        f->BtnDrukuj->click();
    });
    ASSERT_TRUE(PokazOpcjeDrukuListy(nullptr, ModulBazyTestuLubNic(), P, FirmaTestu().Instalacja().Odsetki(), FirmaTestu().Skladniki(), FirmaTestu().Uzytkownik(),
                 FirmaTestu().Instalacja().Ustawienia(), wybor, QStringLiteral("Płace 03/2025"), data));
    EXPECT_EQ(stemple, (QStringList{"Nie umieszczaj stempla pod listą płac", "Stempel pod listą płac"}));
    EXPECT_FALSE(wybor.DrukNaEkran);
    EXPECT_EQ(wybor.ZakresDruku, 3);
    EXPECT_TRUE(wybor.TekstStempla.contains(QStringLiteral("Zatwierdził:")));
    EXPECT_NE(P.OpcjeWydrukuList[1].Nstempla, 0);

    // Saved: the layout in "Program.ini", its settings with the parameters.
    const int nstempla = P.OpcjeWydrukuList[1].Nstempla;
    FirmaTestu().Instalacja().Ustawienia().FormaDrukuListy = 0;
    // The in-memory layout choice and layout 1's options are wiped so the reads below can only
    // find what OK saved.
    P.OpcjeWydrukuList[1] = TopcjeWydrukuListy{};
    UstawieniaIO(FirmaTestu().Instalacja().Ustawienia(), 5, false);
    EXPECT_EQ(FirmaTestu().Instalacja().Ustawienia().FormaDrukuListy, 1);
    ParametryIO(ModulBazyTestu(), P, FirmaTestu().Instalacja().Odsetki(), FirmaTestu().Skladniki(), 128, false);
    EXPECT_EQ(P.OpcjeWydrukuList[1].LewyMarg, 17);
    EXPECT_EQ(P.OpcjeWydrukuList[1].NumFontu, 2);
    EXPECT_EQ(P.OpcjeWydrukuList[1].Nstempla, nstempla);
}

// While the print dialog is open another workstation stores a height for the
// economical layout; this clerk changes its margin alone: both are stored,
// and the firm's parameters hold them.
TEST_F(OpcjeDrukuZapis, APrintOptionStoredMeanwhileOnAnotherWorkstationStays)
{
    TinneStanowisko inne;
    QTimer::singleShot(0, [&] {
        auto* f = dynamic_cast<TLisDruFor*>(QApplication::activeModalWidget());
        if (!f)
            return;
        // Inside the open dialog, a second workstation with its own module reads the parameters,
        // changes only the economical layout's height to 140 and writes them back.
        TparametryPlac p = DomyslneParametryPlac();
        TodsetkiPlac o;
        TkatalogSkladnikow k;
        ParametryIO(*inne.modul, p, o, k, 128, false);
        p.OpcjeWydrukuList[1].Wysokosc = 140;
        ParametryIO(*inne.modul, p, o, k, 128, true);
        f->rbOszcze->setChecked(true);
        f->EdyLewyMarg->setValue(17);
        f->BtnDrukuj->click();
    });
    ASSERT_TRUE(PokazOpcjeDrukuListy(nullptr, ModulBazyTestuLubNic(), P, FirmaTestu().Instalacja().Odsetki(), FirmaTestu().Skladniki(),
                                     FirmaTestu().Uzytkownik(), FirmaTestu().Instalacja().Ustawienia(), wybor,
                                     QStringLiteral("Płace 03/2025"), data));
    // OK must record no error in the log; the stored record then holds this clerk's margin 17
    // beside the other height 140, and P in memory takes the height too.
    EXPECT_TRUE(Skrypt().bledy.isEmpty()) << OstatniBlad().toStdString();
    TparametryPlac zapisane = DomyslneParametryPlac();
    ParametryIO(ModulBazyTestu(), zapisane, FirmaTestu().Instalacja().Odsetki(), FirmaTestu().Skladniki(), 128, false);
    EXPECT_EQ(zapisane.OpcjeWydrukuList[1].LewyMarg, 17);
    EXPECT_EQ(zapisane.OpcjeWydrukuList[1].Wysokosc, 140);
    EXPECT_EQ(P.OpcjeWydrukuList[1].Wysokosc, 140);
}

// The same margin stored meanwhile as 30 on another workstation and typed
// here as 17: refused with its message, nothing printed nor stored, and the
// options in use are the stored ones, not the refused.
TEST_F(OpcjeDrukuZapis, APrintOptionChangedOnBothWorkstationsIsRefusedAndTheStoredOneServes)
{
    TinneStanowisko inne;
    QTimer::singleShot(0, [&] {
        auto* f = dynamic_cast<TLisDruFor*>(QApplication::activeModalWidget());
        if (!f)
            return;
        TparametryPlac p = DomyslneParametryPlac();
        TodsetkiPlac o;
        TkatalogSkladnikow k;
        // This time the other workstation changes the very field the clerk types, margin 30
        // against 17.
        ParametryIO(*inne.modul, p, o, k, 128, false);
        p.OpcjeWydrukuList[1].LewyMarg = 30;
        ParametryIO(*inne.modul, p, o, k, 128, true);
        f->rbOszcze->setChecked(true);
        f->EdyLewyMarg->setValue(17);
        f->BtnDrukuj->click();
    });
    QString komunikat;
    // PokazOpcjeDrukuListy must throw: without the exception komunikat stays empty and the
    // startsWith check fails.
    try {
        PokazOpcjeDrukuListy(nullptr, ModulBazyTestuLubNic(), P, FirmaTestu().Instalacja().Odsetki(), FirmaTestu().Skladniki(),
                             FirmaTestu().Uzytkownik(), FirmaTestu().Instalacja().Ustawienia(), wybor,
                             QStringLiteral("Płace 03/2025"), data);
    } catch (const EKonfliktParametrow& e) {
        komunikat = e.Komunikat();
    }
    EXPECT_TRUE(komunikat.startsWith(QStringLiteral("Rekord zmieniony przez innego użytkownika"))) << komunikat.toStdString();
    EXPECT_TRUE(komunikat.contains(QStringLiteral("zapisano: 30,  tutaj: 17"))) << komunikat.toStdString();
    TparametryPlac zapisane = DomyslneParametryPlac();
    ParametryIO(ModulBazyTestu(), zapisane, FirmaTestu().Instalacja().Odsetki(), FirmaTestu().Skladniki(), 128, false);
    // The stored 30 survives and P is refreshed with it, so what prints is the stored margin.
    EXPECT_EQ(zapisane.OpcjeWydrukuList[1].LewyMarg, 30);
    EXPECT_EQ(P.OpcjeWydrukuList[1].LewyMarg, 30);
}

// The parameters dialog's "Wydruk listy" page with the lists the installer
// hooks in: the layout of the mask, its stored states, the defaults, OK.
TEST_F(OpcjeDrukuZapis, TheParametersPageEditsTheOptionListOfTheChosenLayout)
{
    const TfabrykaPlanszy fabryka = HakiCentrali().plansze[tpPlacowa];
    // The central factories are saved here and written back at the end of the test, since
    // installing the lists hooks in a parameters page.
    const Tpodmiana opcjeWydruku(HakiOpcjiWydruku); // the installer fills it for this test only
    ZainstalujList();
    QString s = TULserwis::DomyslneOpcje(tu_oszcze);
    // Position 15 of the option string is option 15, shown as item 15 of the economical layout's
    // list.
    s[15] = u'1';
    P.OpcjeWydrukuList[1].UkladLis = s;
    // Stored first so the parameters page opens with option 15 on.
    ParametryIO(ModulBazyTestu(), P, FirmaTestu().Instalacja().Odsetki(), FirmaTestu().Skladniki(), 128, true);
    bool pokazana = false;
    QTimer::singleShot(0, [&] {
        auto* o = dynamic_cast<TopisParametry*>(QApplication::activeModalWidget());
        if (!o)
            return;
        pokazana = true;
        EXPECT_TRUE(o->UkladyWydruku[1]->isChecked());
        EXPECT_FALSE(o->UkladyWydruku[0]->isEnabled());
        EXPECT_EQ(o->ListyWydruku[0]->count(), 0) << "only the layout of the mask";
        QListWidget* l = o->ListyWydruku[1];
        EXPECT_EQ(l->count(), LiczbaOpcjiUL);
        EXPECT_EQ(l->item(15)->checkState(), Qt::Checked);
        // The defaults button asks a question first (its text is checked below) and then resets
        // every item, so item 15 is unchecked again.
        for (QPushButton* b : o->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Ustaw domyślne"))
                b->click();
        EXPECT_EQ(l->item(15)->checkState(), Qt::Unchecked) << "the defaults again";
        l->item(13)->setCheckState(Qt::Checked);
        o->OK->click();
    });
    PokazParametry(nullptr, ModulBazyTestu(), P, FirmaTestu().Instalacja().Odsetki(), FirmaTestu().Skladniki(), FirmaTestu().Uzytkownik(), 129);
    EXPECT_TRUE(pokazana);
    QString oczekiwany = TULserwis::DomyslneOpcje(tu_oszcze);
    oczekiwany[13] = u'1';
    // OK stores the defaults with only position 13 on, the one item checked after the reset.
    EXPECT_EQ(P.OpcjeWydrukuList[1].UkladLis, oczekiwany);
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Czy przywrócić domyślny układ opcji druku ?")));
    HakiCentrali().plansze[tpPlacowa] = fabryka;
}

// The dialog shows the date it is handed and returns the one chosen: typed
// and confirmed, or picked with the date button even when then cancelled.
TEST_F(OpcjeDrukuZapis, TheDocumentDateComesInAndTheChosenOneGoesBack)
{
    TkalendarzTestowy kalendarz;
    // The calendar answers the date button with 02.04.2025 and records the date it received.
    kalendarz.data = QStringLiteral("02.04.2025");
    QString pokazana;
    QTimer::singleShot(0, [&] {
        auto* f = dynamic_cast<TLisDruFor*>(QApplication::activeModalWidget());
        if (!f)
            return;
        pokazana = f->EdyData->text();
        f->BtnData->click();
        // The date picked with the button is handed back even though the dialog is then cancelled:
        // data becomes 02.04.2025 while the call returns false.
        f->BtnAnuluj->click();
    });
    EXPECT_FALSE(PokazOpcjeDrukuListy(nullptr, ModulBazyTestuLubNic(), P, FirmaTestu().Instalacja().Odsetki(), FirmaTestu().Skladniki(), FirmaTestu().Uzytkownik(),
                 FirmaTestu().Instalacja().Ustawienia(), wybor, QStringLiteral("Płace 03/2025"), data));
    EXPECT_EQ(pokazana, QStringLiteral("31.03.2025"));
    EXPECT_EQ(kalendarz.otrzymany, QStringLiteral("31.03.2025"));
    EXPECT_EQ(data, QStringLiteral("02.04.2025"));

    QTimer::singleShot(0, [&] {
        auto* f = dynamic_cast<TLisDruFor*>(QApplication::activeModalWidget());
        if (!f)
            return;
        pokazana = f->EdyData->text();
        f->EdyData->setText(QStringLiteral("07.04.2025"));
        // The screen button confirms, so the typed 07.04.2025 comes back and the call returns
        // true.
        f->BtnEkran->click();
    });
    EXPECT_TRUE(PokazOpcjeDrukuListy(nullptr, ModulBazyTestuLubNic(), P, FirmaTestu().Instalacja().Odsetki(), FirmaTestu().Skladniki(), FirmaTestu().Uzytkownik(),
                 FirmaTestu().Instalacja().Ustawienia(), wybor, QStringLiteral("Płace 03/2025"), data));
    EXPECT_EQ(pokazana, QStringLiteral("02.04.2025"));
    EXPECT_EQ(data, QStringLiteral("07.04.2025"));
}

// A fresh installation stores no margins: the dialog shows 25, 20 and 5 for
// the three layouts, but a margin left as shown is no change of the clerk's.
// Another workstation stores the economical layout's margin while the dialog
// is open; this clerk's OK is not refused, that margin stays, a layout the
// clerk did not type a margin on keeps none, a margin typed is stored, and
// the layout printed has the margin shown or stored.
TEST_F(OpcjeDrukuZapis, TheDefaultMarginsOfAFreshInstallationAreNotTheClerksChange)
{
    // The three margins are read back only under this mask; the first check shows a fresh
    // installation stores 0 for every layout.
    constexpr int maska = (1 << 6) | (1 << 7) | (1 << 8);
    const auto marginesy = [](const TparametryPlac& p) {
        return std::array<int, 3>{p.OpcjeWydrukuList[0].LewyMarg, p.OpcjeWydrukuList[1].LewyMarg,
                                  p.OpcjeWydrukuList[2].LewyMarg};
    };
    const auto zapisane = [&] {
        TparametryPlac z = DomyslneParametryPlac();
        ParametryIO(ModulBazyTestu(), z, FirmaTestu().Instalacja().Odsetki(), FirmaTestu().Skladniki(), maska, false);
        return marginesy(z);
    };
    ASSERT_EQ(zapisane(), (std::array<int, 3>{0, 0, 0}));
    // Taken once and reloaded at the start of each case, so every case begins with no stored
    // margins.
    const QString swiezy = ModulBazyTestu().Dok_WydajTT_Param(TparamIni::WartosciIni);
    const struct {
        const char* co;
        int uklad;
        int margines;    // typed; -1: left as shown
        bool listaOpcji; // the layout's option list shown and confirmed first
        std::array<int, 3> zapisane;
        int drukowany; // the margin of the layout printed
    } przypadki[] = {
        {"the main layout, only the header changed", 0, -1, false, {0, 30, 0}, 25},
        {"the economical layout, its margin left as shown", 1, -1, false, {0, 30, 0}, 30},
        {"the strip layout, its margin typed", 2, 8, false, {0, 30, 8}, 8},
        {"the main layout after its option list", 0, -1, true, {0, 30, 0}, 25},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.co);
        ASSERT_TRUE(ModulBazyTestu().Dok_LadujTT_Param(TparamIni::WartosciIni, swiezy));
        P = DomyslneParametryPlac();
        wybor = {};
        FirmaTestu().Instalacja().Ustawienia().FormaDrukuListy = 0;
        // A new second workstation per case, working on the reloaded document.
        TinneStanowisko inne;
        bool listaPokazana = false;
        QTimer::singleShot(0, [&] {
            auto* f = dynamic_cast<TLisDruFor*>(QApplication::activeModalWidget());
            if (!f)
                return;
            (c.uklad == 2 ? f->rbUbogi : c.uklad == 1 ? f->rbOszcze : f->rbGlowny)->setChecked(true);
            if (c.listaOpcji) {
                // Armed before the click because BtnUklad runs its own modal dialog, and this
                // timer fires inside that loop to press OK.
                QTimer::singleShot(0, [&] {
                    if (auto* o = dynamic_cast<TopisParametry*>(QApplication::activeModalWidget())) {
                        listaPokazana = true;
                        o->OK->click();
                    }
                });
                f->BtnUklad->click();
            }
            TparametryPlac p = DomyslneParametryPlac();
            TodsetkiPlac o;
            TkatalogSkladnikow k;
            ParametryIO(*inne.modul, p, o, k, 128, false);
            p.OpcjeWydrukuList[1].LewyMarg = 30;
            // In every case the other workstation stores 30 for the economical layout while the
            // dialog is open.
            ParametryIO(*inne.modul, p, o, k, 128, true);
            if (c.margines >= 0)
                f->EdyLewyMarg->setValue(c.margines);
            f->EdyNaglowek->setText(QStringLiteral("Płace marzec"));
            f->BtnDrukuj->click();
        });
        QString odmowa;
        try {
            EXPECT_TRUE(PokazOpcjeDrukuListy(nullptr, ModulBazyTestuLubNic(), P, FirmaTestu().Instalacja().Odsetki(),
                                             FirmaTestu().Skladniki(), FirmaTestu().Uzytkownik(),
                                             FirmaTestu().Instalacja().Ustawienia(), wybor,
                                             QStringLiteral("Płace 03/2025"), data));
        } catch (const EKonfliktParametrow& e) {
            odmowa = e.Komunikat();
        }
        // No case is refused: a margin left as shown is not the clerk's change, so it never
        // conflicts with the stored 30.
        EXPECT_TRUE(odmowa.isEmpty()) << odmowa.toStdString();
        EXPECT_EQ(listaPokazana, c.listaOpcji);
        EXPECT_EQ(zapisane(), c.zapisane);
        // Worked cases: the main layout prints its shown 25 with nothing stored for it, the
        // economical prints the stored 30, the strip prints the typed 8.
        EXPECT_EQ(P.OpcjeWydrukuList[static_cast<size_t>(c.uklad)].LewyMarg, c.drukowany) << "what prints";
        EXPECT_EQ(wybor.NaglowekListy, QStringLiteral("Płace marzec"));
    }
}
