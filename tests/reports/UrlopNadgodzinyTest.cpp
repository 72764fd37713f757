// Holiday pay, the holiday equivalent and the normal pay for overtime from the
// running program's wiring: "Oblicz i wstaw" in the component editor and the
// set window's rows, over a card file of December 2025 - March 2026, driven
// headless; money checked against figures worked by hand.
#include "FirmaZestawow.h"
#include "Modalne.h"
#include "../payroll_lists/WyplatyZchor.h"

#include "database/ModulCzas.h"
#include "database/ModulPlace.h"
#include "dialogs/Edytorek.h"
#include "dialogs/MojRichEdit.h"
#include "domain/HarmonogramCP.h"
#include "domain/OpcjeRaportow.h"
#include "framework/core/FormatyPL.h"
#include "framework/ui/JustGrid.h"
#include "payroll_lists/EdycjaSkladnika.h"
#include "payroll_lists/InstalatorList.h"
#include "payroll_lists/ZesExplorer.h"
#include "payroll_lists/ZesUrlop.h"
#include "payroll_lists/ZesUrlopEkwi.h"
#include "payroll_lists/ZesUrlopPar.h"
#include "payroll_lists/ZesWnorm.h"
#include "reports/InstalatorRaportow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Kartoteka steps this index with ++ and decodes it with RokZIndeksu/MiesiacZIndeksu. December
// 2025 to March 2026 is therefore four steps, one per entry of its amount table.
int RM(int r, int m) { return IndeksMiesiaca(r, m); }

// The holiday flag is logic cell 10.
const TopisSkladnika kPremiaUrlop = TypSkladnika("PREMU", false, {0, 10});

// The symbol is what the tests vary. "Urlop" opens the editor on soUrlop, "Nadg5" on soNadgodz50,
// and "UrEkw" leads to the equivalent window. The two dialog fields come back as the editor's
// Edy[0] (amount) and Edy[1] (hours).
TopisSkladnika TypGodzinowy(const char* symbol)
{
    TopisSkladnika t = TypSkladnika(symbol, false, {0});
    t.SKczytaj = QStringLiteral("WG");
    t.SKdialog = QStringLiteral("Kwota;Godziny;");
    return t;
}

// The folder is created first so saving works in a fresh build tree. A picture that cannot be
// written fails the test.
void Zdjecie(QWidget* w, const QString& nazwa)
{
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    EXPECT_TRUE(w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + nazwa + QStringLiteral(".png")));
}

// Fixture that swaps several global settings for test values in SetUp and puts the copies back in
// TearDown. The copies are member initializers, so they are taken when gtest constructs the
// fixture, before SetUp changes anything.
class UrlopNadgodziny : public FirmaZestawow {
protected:
    std::unique_ptr<TCentrala> centrala;
    // Restored in TearDown in the reverse order of saving, after the windows and centrala are
    // gone.
    TopisySkladnikow zapisTypow = FirmaTestu().Skladniki().Opisy;
    TparUrlop zapisUrlop = ParUrlop();
    TparWnorm zapisWnorm = ParWnorm();
    TzbiorPas zapisSpc = UrlopySpcPamietane();
    ThakiKalkulatorowSkladnika zapisKalk = HakiKalkulatorowSkladnika();
    // Set by Kartoteka. Godnosc maps every id other than kowalski to Nowak's names.
    int kowalski = 0, nowak = 0;
    TeleSpisuZest kartoteka;

    void SetUp() override
    {
        FirmaZestawow::SetUp();
        // Scheme 1 is replaced so the payments Kartoteka stores use the scheme without PPK.
        FirmaTestu().Parametry().SchematyPlacowe[1] = SchematEtatBezPPK();
        // Only these six types exist for the test. The three hour-based ones are what Edytor
        // opens.
        FirmaTestu().Skladniki().Opisy = {kPremiaUrlop, kChorobowe, kPotracenie, TypGodzinowy("Urlop"), TypGodzinowy("UrEkw"),
                           TypGodzinowy("Nadg5")};
        ParUrlop() = TparUrlop{};
        ParWnorm() = TparWnorm{};
        // The special-leaves dialog opens with this set ticked. It is what every test's first
        // Specjalne call expects.
        UrlopySpcPamietane() = TzbiorPas{pa_ZwoSilaWyzsza};
        ZainstalujList();
        ZainstalujRaportow();
        // The window's owner is created only after the list and report installers have run.
        centrala = std::make_unique<TCentrala>(nullptr, &FirmaTestu());
        // Runs last, once the firm and database from the base SetUp are ready.
        Kartoteka();
    }
    void TearDown() override
    {
        // Windows a test left open are destroyed before centrala. Deleting a null pointer does
        // nothing, so tests that closed them are unaffected.
        delete PlanszaUrlop();
        delete PlanszaEkwiwalent();
        delete PlanszaWnorm();
        delete TLisEdySkladn::Otwarty();
        centrala.reset();
        HakiKalkulatorowSkladnika() = zapisKalk;
        UrlopySpcPamietane() = zapisSpc;
        ParWnorm() = zapisWnorm;
        ParUrlop() = zapisUrlop;
        FirmaTestu().Skladniki().Opisy = zapisTypow;
        FirmaZestawow::TearDown();
    }

    // Fixed pay of 5 000,00 and holiday components of 800,00, 0,00, 640,00 in
    // December 2025 - February 2026 (160 hours each in the calendar), March
    // the month of the leave; 168 working hours on each payment. Nowak, hired
    // on 15 January 2026, has the same payments.
    void Kartoteka()
    {
        Polaczenie& baza = *FirmaTestu().Baza();
        kowalski = Osoba(QStringLiteral("Kowalski"), QStringLiteral("Jan"));
        nowak = Osoba(QStringLiteral("Nowak"), QStringLiteral("Adam"));
        // The UPDATE without WHERE sets every person first. Nowak's later hire date is written
        // after it, so the order matters.
        baza.Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET Zatrudniony = '2019-03-01', Etat = '001001'"));
        baza.Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET Zatrudniony = '2026-01-15' WHERE IDOSOBY = ")
                     + TtekstSQL::Wartosc(nowak));
        // Variable amounts for December, January, February and March. The holiday windows average
        // only the three months before March.
        const double premie[] = {800, 0, 640, 999};
        int n = 0;
        // n advances with rm from 0 to 3, so premie[n] stays inside the four entries.
        for (int rm = RM(2025, 12); rm <= RM(2026, 3); ++rm, ++n) {
            const int rok = RokZIndeksu(rm), msc = MiesiacZIndeksu(rm);
            const int lista = Lista(TnazwyList::UtworzNazwe(rok, msc, QStringLiteral("Płace")), rm);
            for (int osoba : {kowalski, nowak}) {
                TrekordPlac R = ::Wyplata(rok, msc, 5000, 0);
                TskladnikPlacy s;
                s.SKopis = kPremiaUrlop;
                s.SKzloty = premie[n];
                // The count is raised first, so the component goes after the ones ::Wyplata
                // already put in.
                R.Skladniki[++R.ileSkladn] = s;
                // The overtime editor test reads its 168 hours of the month from here.
                R.GodzRobocze = 168;
                R.Godnosc.IDosoby = osoba;
                DopiszWyplate(baza, lista, R);
            }
        }
        TModulCzas m{nullptr, &baza, FirmaTestu().Uzytkownik()};
        // A pattern calendar for both years gives each person the 160 hours per month that the
        // holiday window shows.
        for (int osoba : {kowalski, nowak})
            for (int rok : {2025, 2026}) {
                TharmonCP h;
                UtworzHarmonWzorcowy(rok, 0, h);
                h.GodnKalen = Godnosc(osoba);
                ASSERT_TRUE(m.ZapiszKalendarzOsoby(h, true));
            }
        kartoteka = Zestaw(QStringLiteral("Zka2603_2512_Urlop"), RM(2025, 12), RM(2026, 3));
    }

    Tgodnosc Godnosc(int osoba) const
    {
        Tgodnosc g;
        g.IDosoby = osoba;
        g.nazwisko = osoba == kowalski ? QStringLiteral("Kowalski") : QStringLiteral("Nowak");
        g.imie = osoba == kowalski ? QStringLiteral("Jan") : QStringLiteral("Adam");
        return g;
    }

    // Both tests and row actions work on the window's current payment. The check makes sure that
    // is Kowalski's, whose name the holiday window's header shows.
    std::unique_ptr<TZESforma> Otworz()
    {
        auto p = OknoZestawu(*centrala, kartoteka);
        EXPECT_TRUE(p->MP->JestPierwszaWyplata(Godnosc(kowalski)));
        return p;
    }

    // The editor of a component of the current payment with its hours in G.
    TLisEdySkladn* Edytor(TZESforma& p, const char* symbol, double godziny)
    {
        TskladnikPlacy sp;
        sp.SKopis = TypGodzinowy(symbol);
        // Cell 2 of the read values carries the hours. The editor later shows them back in Edy[1].
        sp.SKodczyt[2] = godziny;
        EdytujSkladnik(&p, p.ParamPlace(), p.ParamZapas(), p.Firma().Skladniki(), 5, sp, [](int, const TskladnikPlacy&) {});
        TLisEdySkladn* e = TLisEdySkladn::Otwarty();
        if (e)
            e->Karty->setCurrentWidget(e->StronaObliczen);
        return e;
    }

    static void WybierzKartotekeSkryptem()
    {
        // The handler is registered before the click that opens the explorer. The tests register
        // explorer, special leaves and parameters in the order the dialogs appear.
        WDialogu<TZesExplorer>([](TZesExplorer* o) {
            EXPECT_TRUE(o->PokazujeKartoteki());
            o->Funkcja();
        });
    }

    // The special-leaves dialog: checks the ticks it opens with, ticks one more, OK.
    static void Specjalne(TzbiorPas oczekiwane, TrodzajPas dodaj, const QString& zdjecie = {})
    {
        // Captured by copy because the lambda runs after this function has returned. Passing a
        // kind that is already ticked as `dodaj` leaves the ticks unchanged.
        WDialogu<TZesUrlopSpc>([=](TZesUrlopSpc* d) {
            EXPECT_TRUE(d->ChkUrlopWyp->isChecked());
            for (const auto& [r, c] : d->ChkSpecjalne) {
                EXPECT_EQ(c->isChecked(), oczekiwane.Zawiera(r)) << TytulRodzajuPas(r).toStdString();
                if (r == dodaj)
                    c->setChecked(true);
            }
            if (!zdjecie.isEmpty())
                Zdjecie(d, zdjecie);
            d->BtnOK->click();
        });
    }

    // A parameters dialog for March 2026 over three months, answered with OK.
    template <class D>
    static void DialogMarca(std::function<void(D*)> akcja = {})
    {
        WDialogu<D>([akcja](D* d) {
            d->UstawMiesiac(RM(2026, 3));
            EXPECT_EQ(d->Miesiecy(), 3);
            EXPECT_EQ(d->LabelMiesiac->text(), QStringLiteral("03  2026"));
            if (akcja)
                akcja(d);
            d->BtnOK->click();
            // A dialog still visible after OK refused the input. It is rejected so the modal loop
            // ends and the test goes on to its other checks.
            if (d->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                d->reject();
            }
        });
    }

    static QString Wydruk(TZESforma& p)
    {
        // If the editor is not a TMojRedit, the cast gives null and an empty string. The printout
        // checks then fail instead of crashing.
        auto* ed = qobject_cast<TMojRedit*>(p.LokalnyEdytor().Redyt);
        return ed ? ed->toPlainText() : QString();
    }
};

TEST_F(UrlopNadgodziny, EditorHolidayPayFromTheCardFileGoesBackIntoTheComponent)
{
    auto p = Otworz();
    TLisEdySkladn* e = Edytor(*p, "Urlop", 16);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->FstronaObl, TLisEdySkladn::soUrlop);
    WybierzKartotekeSkryptem();
    Specjalne({pa_ZwoSilaWyzsza}, pa_UrOkolicznosc, QStringLiteral("ZesUrlopSpc"));
    DialogMarca<TZesUrlopPar>([](TZesUrlopPar* d) {
        // A salary: fixed pay; the holiday pay, not the equivalent.
        EXPECT_TRUE(d->ChkStale->isChecked());
        EXPECT_TRUE(d->RbWynagrodzenie->isChecked());
        EXPECT_FALSE(d->ChkRoczne->isEnabled());
        EXPECT_TRUE(d->ChkDaty->isChecked());
        Zdjecie(d, QStringLiteral("ZesUrlopPar"));
    });
    // The click opens the explorer, special-leaves and parameter dialogs in turn, answered by the
    // handlers registered above.
    e->Boblicz->click();
    TZesUrlop* z = PlanszaUrlop();
    ASSERT_NE(z, nullptr);
    // Opened from the editor, the window can hand its result back (Powrot) but not print, and its
    // close button cancels.
    EXPECT_TRUE(z->BtnPowrot->isEnabled());
    EXPECT_FALSE(z->BtnDrukuj->isEnabled());
    EXPECT_EQ(z->BtnZamknij->text(), QStringLiteral("Anuluj"));
    EXPECT_TRUE(z->PanelNazwy->text().contains(QStringLiteral("Kowalski Jan  - kartoteka:  Zka2603_2512_Urlop")));
    // December - February, 160 hours each; 1 440,00 / 480 = 3,00; 16 hours give 48,00.
    ASSERT_EQ(z->Grid->RowCount(), 4);
    EXPECT_EQ(z->Grid->Cells(0, 1), QStringLiteral("12 - 2025"));
    EXPECT_EQ(z->Grid->Cells(1, 1), QStringLiteral("160"));
    EXPECT_EQ(z->Grid->Cells(2, 1), QStringLiteral("800,00"));
    EXPECT_EQ(z->Grid->Cells(2, 2), QStringLiteral("0,00"));
    EXPECT_EQ(z->Grid->Cells(2, 3), QStringLiteral("640,00"));
    EXPECT_EQ(z->EdyRazemWart->text(), QStringLiteral("1.440,00"));
    EXPECT_EQ(z->EdyStawka->text(), QStringLiteral("3,00"));
    EXPECT_EQ(z->EdyWynik->text(), QStringLiteral("48,00"));
    // The ticks are remembered: the special kinds chosen in the dialog plus the two holiday kinds.
    EXPECT_EQ(ParUrlop().UrloOdejm,
              (TzbiorPas{pa_ZwoSilaWyzsza, pa_UrOkolicznosc, pa_UrWypoczynkowy, pa_UrWypoczGodzin}));
    Zdjecie(z, QStringLiteral("ZesUrlop"));
    // A month without hours is left out even with an amount; a typed "1.5" is no number.
    z->Grid->setCells(1, 3, QStringLiteral("0"));
    EXPECT_EQ(z->EdyStawka->text(), QStringLiteral("2,50"));
    // "1.5" is not read as a number, so February stays out and the rate keeps 2,50.
    z->Grid->setCells(1, 3, QStringLiteral("1.5"));
    EXPECT_EQ(z->EdyStawka->text(), QStringLiteral("2,50"));
    z->Grid->setCells(1, 3, QStringLiteral("160"));

    // A second calculation while the window is open is refused.
    Skrypt().Wyczysc();
    e->Boblicz->click();
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Aktualnie plansza danych wynagrodzenia za urlop")));

    // The window is deleted later, so the test waits for it to disappear before reading the
    // editor.
    z->BtnPowrot->click();
    EXPECT_TRUE(Doczekaj([] { return PlanszaUrlop() == nullptr; }));
    // The result and the hours are copied into the component.
    EXPECT_EQ(e->Edy[0]->text(), QStringLiteral("48,00"));
    EXPECT_EQ(e->Edy[1]->text(), QStringLiteral("16"));
    EXPECT_EQ(e->Karty->currentWidget(), e->StronaParametry);
}

TEST_F(UrlopNadgodziny, EditorEquivalentCountsAMonthWithoutVariablePay)
{
    auto p = Otworz();
    TLisEdySkladn* e = Edytor(*p, "UrEkw", 160);
    ASSERT_NE(e, nullptr);
    WybierzKartotekeSkryptem();
    // Passing the already ticked kind as the one to add leaves the ticks unchanged.
    Specjalne({pa_ZwoSilaWyzsza}, pa_ZwoSilaWyzsza);
    DialogMarca<TZesUrlopPar>([](TZesUrlopPar* d) {
        // The UrEkw component selects the equivalent option and enables the yearly choice, unlike
        // the holiday-pay case.
        EXPECT_TRUE(d->RbEkwiwalent->isChecked());
        EXPECT_TRUE(d->ChkRoczne->isEnabled());
    });
    e->Boblicz->click();
    TZesUrlopEkwi* z = PlanszaEkwiwalent();
    ASSERT_NE(z, nullptr);
    // Only the equivalent window opens for this component, not the holiday-pay one.
    EXPECT_EQ(PlanszaUrlop(), nullptr);
    EXPECT_FALSE(z->Strony->isTabVisible(z->Strony->indexOf(z->StronaRocz)));
    EXPECT_TRUE(z->EdyStale[0]->isEnabled());
    // 2026: 251 working days; D = 20,9167, GE = G100 = 167,3336 at full time.
    EXPECT_EQ(z->EdyD->text(), QStringLiteral("20,9167"));
    EXPECT_EQ(z->EdyEtat->text(), QStringLiteral("100"));
    EXPECT_EQ(z->EdyGE->text(), QStringLiteral("167,3336"));
    EXPECT_EQ(z->GridMies->Cells(2, 2), QStringLiteral("160"));
    // Base pay typed; February worked 120 of 160 hours with 600,00.
    z->EdyStale[0]->setText(QStringLiteral("6000"));
    // February's worked hours (column 1) become 120 and its amount (column 3) 600,00. This gives
    // 440 hours worked of 480 and 800 + 0 + 600 = 1 400,00.
    z->GridMies->setCells(1, 3, QStringLiteral("120"));
    z->GridMies->setCells(3, 3, QStringLiteral("600"));
    // 480 x 1 400,00 / 440 = 1 527,27 over 3 months = 509,09; the rate 6 509,09 / 167,3336 = 38,90.
    EXPECT_EQ(z->EdyUzupelniona->text(), QStringLiteral("1.527,27"));
    EXPECT_EQ(z->EdySredniaMies->text(), QStringLiteral("509,09"));
    EXPECT_EQ(z->EdyPodstawa->text(), QStringLiteral("6.509,09"));
    EXPECT_EQ(z->EdyStawka->text(), QStringLiteral("38,90"));
    // 38,90 per hour times the 160 hours of the component.
    EXPECT_EQ(z->EdyEkwiwalent->text(), QStringLiteral("6.224,00"));
    // Half time halves GE; fraction 0 gives no rate.
    z->EdyEtat->setText(QStringLiteral("50"));
    // 167,3336 halved.
    EXPECT_EQ(z->EdyGE->text(), QStringLiteral("83,6668"));
    z->EdyEtat->setText(QStringLiteral("0"));
    EXPECT_EQ(z->EdyEkwiwalent->text(), QStringLiteral("0,00"));
    // Full time is restored before the pictures.
    z->EdyEtat->setText(QStringLiteral("100"));
    for (QWidget* s : {z->StronaStale, z->StronaMies, z->StronaWyniki}) {
        z->Strony->setCurrentWidget(s);
        Zdjecie(z, QStringLiteral("ZesUrlopEkwi_%1").arg(z->Strony->indexOf(s)));
    }
    z->BtnPowrot->click();
    EXPECT_TRUE(Doczekaj([] { return PlanszaEkwiwalent() == nullptr; }));
    // The editor gets the amount without the thousands separator the window shows.
    EXPECT_EQ(e->Edy[0]->text(), QStringLiteral("6224,00"));
    EXPECT_EQ(e->Edy[1]->text(), QStringLiteral("160"));
}

TEST_F(UrlopNadgodziny, EditorOvertimeWithoutCardFileUsesThePaymentsHours)
{
    auto p = Otworz();
    TLisEdySkladn* e = Edytor(*p, "Nadg5", 2);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->FstronaObl, TLisEdySkladn::soNadgodz50);
    // Without the card file no dialogs open, so no handlers are registered before the click.
    e->CHzKartoteki->setChecked(false);
    e->Boblicz->click();
    TZesWnorm* z = PlanszaWnorm();
    ASSERT_NE(z, nullptr);
    // soNadgodz50 fixes the percentage at 50 and locks the choice.
    EXPECT_FALSE(z->CboProcent->isEnabled());
    EXPECT_EQ(z->CboProcent->currentText(), QStringLiteral("50 %"));
    // The hours of the month come from the payment's GodzRobocze, and the grid stays empty.
    EXPECT_EQ(z->EdyGodzMiesiaca->text(), QStringLiteral("168"));
    EXPECT_EQ(z->EdyNadgodziny->text(), QStringLiteral("2"));
    EXPECT_EQ(z->Grid->Cells(1, 1), QString());
    // 4 200,00 / 168 = 25,00; half of it as the supplement; 2 hours give 75,00.
    z->EdyZasadnicze->setText(QStringLiteral("4200"));
    EXPECT_EQ(z->EdyNormalne->text(), QStringLiteral("25,00"));
    EXPECT_EQ(z->EdyDodatek->text(), QStringLiteral("12,50"));
    EXPECT_EQ(z->EdyWynik->text(), QStringLiteral("75,00"));
    Zdjecie(z, QStringLiteral("ZesWnorm_edytor"));
    z->BtnPowrot->click();
    EXPECT_TRUE(Doczekaj([] { return PlanszaWnorm() == nullptr; }));
    // 75,00 is 2 × (25,00 + 12,50).
    EXPECT_EQ(e->Edy[0]->text(), QStringLiteral("75,00"));
    EXPECT_EQ(e->Edy[1]->text(), QStringLiteral("2"));
}

TEST_F(UrlopNadgodziny, CollectionFromTheCardFileFollowsTheDatesOption)
{
    auto p = Otworz();
    TparUrlop& par = ParUrlop();
    // The parameters are set directly, with no dialog, before LiczDaneUrlop reads them.
    par.RMurlopu = RM(2026, 3);
    par.DlugSred = 3;
    par.WynagCons = true;
    struct {
        bool zatrudTak;
        double godzGrudzien, wartGrudzien, godzStyczen;
    } przypadki[] = {
        // Hired on 15 January: the December list does not count and 12 working days of January remain.
        {true, 0, 0, 96},
        {false, 160, 800, 160},
    };
    for (const auto& c : przypadki) {
        TdaneUrlop d;
        // The last argument decides whether Nowak's hire date limits the months.
        LiczDaneUrlop(Godnosc(nowak), p->ParamPlace(), d, c.zatrudTak);
        // The arrays are indexed from 1: entries 1 to 3 are December, January and February.
        EXPECT_EQ(d.Miesiace[1], RM(2025, 12));
        EXPECT_DOUBLE_EQ(d.GodzPracy[1], c.godzGrudzien) << c.zatrudTak;
        EXPECT_DOUBLE_EQ(d.WartSred[1], c.wartGrudzien) << c.zatrudTak;
        // 96 is 12 working days of January times 8 hours.
        EXPECT_DOUBLE_EQ(d.GodzPracy[2], c.godzStyczen) << c.zatrudTak;
        // February's 640,00 is counted whatever the flag.
        EXPECT_DOUBLE_EQ(d.WartSred[3], 640) << c.zatrudTak;
    }
}

TEST_F(UrlopNadgodziny, SetRowHolidayPayPrintsAndRemembersTheSpecialLeaves)
{
    auto p = Otworz();
    Specjalne({pa_ZwoSilaWyzsza}, pa_UrOkolicznosc);
    // Unticking the dates option here is checked below to be stored in the firm's report options.
    DialogMarca<TZesUrlopPar>([](TZesUrlopPar* d) { d->ChkDaty->setChecked(false); });
    p->UruchomAkcje(QStringLiteral("AkcjaEkwUrlop"));
    EXPECT_FALSE(p->TrwaDrukowanie);
    EXPECT_FALSE(FirmaTestu().OpcjeRaportow().UwzgledniajDatyZatr);
    TZesUrlop* z = PlanszaUrlop();
    ASSERT_NE(z, nullptr);
    // Opened from a set row, the window has no component to return to, so it prints and closes
    // instead.
    EXPECT_FALSE(z->BtnPowrot->isEnabled());
    EXPECT_TRUE(z->BtnDrukuj->isEnabled());
    EXPECT_EQ(z->BtnZamknij->text(), QStringLiteral("Zamknij"));
    EXPECT_EQ(z->EdyStawka->text(), QStringLiteral("3,00"));
    // No hours come with a row, so the result stays 0,00 until hours are typed.
    EXPECT_EQ(z->EdyWynik->text(), QStringLiteral("0,00"));
    z->EdyGodziny->setText(QStringLiteral("16"));
    EXPECT_EQ(z->EdyWynik->text(), QStringLiteral("48,00"));
    z->BtnDrukuj->click();
    const QString wydruk = Wydruk(*p);
    for (const char* t : {"RAZEM:", "1.440,00", "Wynagrodz. za 1 godzinę:", "3,00", "Liczba godzin urlopu:",
                          "Wynik - część zmienna wynagrodzenia:", "48,00", "12 - 2025", "Kowalski Jan",
                          "Wynagrodzenie zasadnicze potraktowano jako składnik  stały"})
        EXPECT_TRUE(wydruk.contains(QString::fromUtf8(t))) << t;
    z->close();
    ASSERT_TRUE(Doczekaj([] { return PlanszaUrlop() == nullptr; }));

    // Opened again, the dialogs show the earlier choices.
    Specjalne({pa_ZwoSilaWyzsza, pa_UrOkolicznosc}, pa_UrOkolicznosc);
    DialogMarca<TZesUrlopPar>([](TZesUrlopPar* d) { EXPECT_FALSE(d->ChkDaty->isChecked()); });
    p->UruchomAkcje(QStringLiteral("AkcjaEkwUrlop"));
    ASSERT_NE(PlanszaUrlop(), nullptr);
}

TEST_F(UrlopNadgodziny, SetRowNormalPayAsksWhetherToAverage)
{
    auto p = Otworz();
    // Cancel opens nothing.
    Skrypt().odpowiedzi = {mrAnuluj};
    p->UruchomAkcje(QStringLiteral("AkcjaWynNormal"));
    EXPECT_EQ(PlanszaWnorm(), nullptr);

    // No: only the typed amounts, one hour at 100 %.
    Skrypt().odpowiedzi = {mrNie};
    p->UruchomAkcje(QStringLiteral("AkcjaWynNormal"));
    TZesWnorm* z = PlanszaWnorm();
    ASSERT_NE(z, nullptr);
    EXPECT_TRUE(z->CboProcent->isEnabled());
    EXPECT_EQ(z->CboProcent->currentText(), QStringLiteral("100 %"));
    EXPECT_FALSE(z->BtnPowrot->isEnabled());
    EXPECT_TRUE(z->BtnDrukuj->isEnabled());
    // With No the window starts with no month hours and one overtime hour, at 100 % and
    // changeable.
    EXPECT_EQ(z->EdyGodzMiesiaca->text(), QStringLiteral("0"));
    EXPECT_EQ(z->EdyNadgodziny->text(), QStringLiteral("1"));
    EXPECT_EQ(z->Grid->RowCount(), 3);
    z->EdyZasadnicze->setText(QStringLiteral("4200"));
    EXPECT_EQ(z->EdyWynik->text(), QStringLiteral("0,00")); // no working hours yet
    z->EdyGodzMiesiaca->setText(QStringLiteral("168"));
    z->EdyNadgodziny->setText(QStringLiteral("2"));
    // 4 200,00 / 168 = 25,00 normal plus 25,00 supplement at 100 %; 2 hours give 100,00.
    EXPECT_EQ(z->EdyWynik->text(), QStringLiteral("100,00"));
    // 336,00 of other fixed components: g = 2,00, normal 27,00, the supplement still 25,00.
    z->EdyInne[0]->setText(QStringLiteral("336"));
    EXPECT_EQ(z->EdyNormalne->text(), QStringLiteral("27,00"));
    EXPECT_EQ(z->EdyDodatek->text(), QStringLiteral("25,00"));
    // 2 × (27,00 + 25,00).
    EXPECT_EQ(z->EdyWynik->text(), QStringLiteral("104,00"));
    // Index 0 is 50 %, halving the supplement. Index 1 brings back 100 % so the printout shows it.
    z->CboProcent->setCurrentIndex(0);
    EXPECT_EQ(z->EdyDodatek->text(), QStringLiteral("12,50"));
    z->CboProcent->setCurrentIndex(1);
    z->BtnDrukuj->click();
    const QString wydruk = Wydruk(*p);
    for (const char* t : {"PODSUMOWANIE", "Liczba godzin pracy w miesiącu", "Wynagrodzenie \"normalne\" za godzinę",
                          "27,00", "Dodatek za 1 godzinę nadliczbową 100 %", "25,00",
                          "Wynagrodzenie za godziny nadliczbowe", "104,00", "Stałe kwoty miesięczne", "336,00"})
        EXPECT_TRUE(wydruk.contains(QString::fromUtf8(t))) << t;
    Zdjecie(z, QStringLiteral("ZesWnorm_bez"));
    // A second one is refused while it is open.
    Skrypt().Wyczysc();
    Skrypt().odpowiedzi = {mrNie};
    p->UruchomAkcje(QStringLiteral("AkcjaWynNormal"));
    EXPECT_TRUE(Skrypt().OstatniTekst().startsWith(QStringLiteral("Aktualnie plansza danych wynagrodzenia normalnego")));
    z->close();
    ASSERT_TRUE(Doczekaj([] { return PlanszaWnorm() == nullptr; }));

    // Yes: averaged over December - February; March has 22 working days = 176 hours.
    Skrypt().odpowiedzi = {mrTak};
    Specjalne({pa_ZwoSilaWyzsza}, pa_ZwoSilaWyzsza);
    DialogMarca<TZesWnormPar>([](TZesWnormPar* d) {
        // Unlike the holiday parameters, the fixed-pay option opens unticked here.
        EXPECT_FALSE(d->ChkStale->isChecked());
        Zdjecie(d, QStringLiteral("ZesWnormPar"));
    });
    p->UruchomAkcje(QStringLiteral("AkcjaWynNormal"));
    z = PlanszaWnorm();
    ASSERT_NE(z, nullptr);
    // With Yes the month hours come from March in the calendar, not from the payment.
    EXPECT_EQ(z->EdyGodzMiesiaca->text(), QStringLiteral("176"));
    ASSERT_EQ(z->Grid->RowCount(), 4);
    // Column 1 holds each month's fixed pay and column 3 its variable amount; row 3 is February.
    EXPECT_EQ(z->Grid->Cells(2, 1), QStringLiteral("5.000,00"));
    EXPECT_EQ(z->Grid->Cells(3, 3), QStringLiteral("640,00"));
    // b = 15 000,00 / 480 = 31,25, c = 1 440,00 / 480 = 3,00: normal 34,25, supplement 31,25, one hour 65,50.
    EXPECT_EQ(z->EdyNormalne->text(), QStringLiteral("34,25"));
    EXPECT_EQ(z->EdyDodatek->text(), QStringLiteral("31,25"));
    // 34,25 + 31,25 for the one hour the window starts with.
    EXPECT_EQ(z->EdyWynik->text(), QStringLiteral("65,50"));
    Zdjecie(z, QStringLiteral("ZesWnorm"));
}

} // namespace
