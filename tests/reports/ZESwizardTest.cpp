// The list-set wizard over a real firm file, driven headless through its buttons.
#include "FirmaZestawow.h"

#include "../shell/OkienkaTestowe.h"

#include "dialogs/Kontekst.h"
#include "framework/ui/MojeGrid.h"
#include "shell/WyborOsoby.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// Fixture for driving the list-set wizard. The base SetUp runs first and ListyMarca after it. The
// tests below rely on that state: for the period 3/2026 they expect exactly three lists and for
// 4/2026 none.
class KreatorZestawu : public FirmaZestawow {
protected:
    void SetUp() override
    {
        FirmaZestawow::SetUp();
        ListyMarca();
    }
    // Kind and period chosen, then "Dalej" to the name page.
    static void Okres(TZESwizard& w, bool zestaw, int m1, int r1, int m2, int r2)
    {
        if (zestaw) {
            w.Msc0 = m2;
            w.Rok0 = r2;
            w.RadioZestaw->setChecked(true);
        } else {
            w.Msc1 = m1;
            w.Rok1 = r1;
            w.Msc2 = m2;
            w.Rok2 = r2;
            w.RadioKartoteka->setChecked(true);
        }
        w.UstawOkresy();
        w.Dalej->click();
    }
    // Page index of the stacked widget, compared with the wizard's page constants such as stMies,
    // stOdDo, stListy, stOsoby and stBuduj.
    static int Strona(const TZESwizard& w) { return w.Strony->currentIndex(); }
};

} // namespace

// Checking RadioKartoteka adjusts only the start, never the end. 11/2024 to 2/2024 becomes 2/2024.
// 3/2025 to 5/2024 takes the end's year and becomes 3/2024. 11/2025 to 3/2026 is already in order
// and stays.
TEST_F(KreatorZestawu, TheStartOfACardFileMovesToItsEndNeverTheEnd)
{
    struct Przypadek {
        int m1, r1, m2, r2, oczM1, oczR1;
    };
    for (const Przypadek& p : {Przypadek{11, 2024, 2, 2024, 2, 2024}, Przypadek{3, 2025, 5, 2024, 3, 2024},
                               Przypadek{11, 2025, 3, 2026, 11, 2025}}) {
        TZESwizard w{nullptr, FirmaTestu().Baza(), FirmaTestu().Wartosci(), FirmaTestu().Uzytkownik()};
        w.Msc1 = p.m1;
        w.Rok1 = p.r1;
        w.Msc2 = p.m2;
        w.Rok2 = p.r2;
        w.RadioKartoteka->setChecked(true);
        EXPECT_EQ(w.Msc1, p.oczM1) << p.m1 << "/" << p.r1;
        EXPECT_EQ(w.Rok1, p.oczR1);
        EXPECT_EQ(w.Msc2, p.m2);
        EXPECT_EQ(w.Rok2, p.r2);
    }
}

// Set symbols are "Zes" plus the end year and month as YYMM, so 3/2026 gives Zes2603_. Card-file
// symbols add the start as well, so 11/2025 to 3/2026 gives Zka2603_2511_. The title typed by the
// user is appended to the symbol.
TEST_F(KreatorZestawu, NamesFollowKindAndPeriodAndAnExistingNameIsRefusedExactly)
{
    {
        TZESwizard w{nullptr, FirmaTestu().Baza(), FirmaTestu().Wartosci(), FirmaTestu().Uzytkownik()};
        Okres(w, true, 0, 0, 3, 2026);
        ASSERT_EQ(Strona(w), TZESwizard::stMies);
        EXPECT_EQ(w.SymbolZes->text(), QStringLiteral("Zes2603_"));
        Skrypt().Wyczysc();
        // With an empty title Dalej shows a message and stays on the name page.
        w.Dalej->click();
        EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Brak nazwy zestawu"));
        w.TytulZes->setText(QStringLiteral("Płace"));
        w.Dalej->click();
        EXPECT_EQ(w.FopisZesKar.Nazwa, QStringLiteral("Zes2603_Płace"));
        EXPECT_EQ(Strona(w), TZESwizard::stListy);
        // Saves a screenshot of the lists page into the build folder; the test only checks that
        // the save succeeded.
        EXPECT_TRUE(w.grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/kreator_ZESwizard_listy.png")));
    }
    {
        TZESwizard w{nullptr, FirmaTestu().Baza(), FirmaTestu().Wartosci(), FirmaTestu().Uzytkownik()};
        Okres(w, false, 11, 2025, 3, 2026);
        ASSERT_EQ(Strona(w), TZESwizard::stOdDo);
        EXPECT_EQ(w.SymbolKar->text(), QStringLiteral("Zka2603_2511_"));
        w.TytulKar->setText(QStringLiteral("Roczna"));
        w.Dalej->click();
        EXPECT_EQ(w.FopisZesKar.Nazwa, QStringLiteral("Zka2603_2511_Roczna"));
        EXPECT_EQ(Strona(w), TZESwizard::stListy);
    }

    // Stores an existing set with both its start and end given as year*12+month, here 2026*12+3 =
    // 24315.
    Zestaw(QStringLiteral("Zes2603_Płace"), 2026 * 12 + 3, 2026 * 12 + 3);
    TZESwizard w{nullptr, FirmaTestu().Baza(), FirmaTestu().Wartosci(), FirmaTestu().Uzytkownik()};
    Okres(w, true, 0, 0, 3, 2026);
    w.TytulZes->setText(QStringLiteral("płace"));
    Skrypt().Wyczysc();
    // "płace" differs from the stored "Płace" only in case and is still refused. The message
    // quotes the name as typed.
    w.Dalej->click();
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Istnieje już Zestaw   Zes2603_płace"));
    EXPECT_EQ(Strona(w), TZESwizard::stMies);
    // A name that only begins like an existing one is another set.
    w.TytulZes->setText(QStringLiteral("Pła"));
    w.Dalej->click();
    EXPECT_EQ(Strona(w), TZESwizard::stListy);
    // The same name as a card file is another kind.
    TZESwizard k{nullptr, FirmaTestu().Baza(), FirmaTestu().Wartosci(), FirmaTestu().Uzytkownik()};
    Okres(k, false, 3, 2026, 3, 2026);
    k.TytulKar->setText(QStringLiteral("Płace"));
    k.Dalej->click();
    EXPECT_EQ(Strona(k), TZESwizard::stListy);
}

TEST_F(KreatorZestawu, ACompleteSetStoresNoPositionsASelectionExactlyTheTickedLists)
{
    // Taken before either build, so the later check of przed + 2 counts exactly the two sets built
    // in this test.
    const int przed = Licz(QStringLiteral("TBL_ZESTAWY"));
    {
        TZESwizard w{nullptr, FirmaTestu().Baza(), FirmaTestu().Wartosci(), FirmaTestu().Uzytkownik()};
        Okres(w, true, 0, 0, 3, 2026);
        w.TytulZes->setText(QStringLiteral("Komplet"));
        w.Dalej->click();
        // Complete-lists mode is the default. It shows all three lists but keeps the widget
        // disabled, and building stores no rows in TBL_ZESPOZYCJE.
        ASSERT_EQ(w.ListaList->count(), 3);
        EXPECT_FALSE(w.ListaList->isEnabled());
        // From the lists page, one click goes to the persons page, a second to the build page
        // (whose button reads BUDUJ), and a third builds and accepts the dialog.
        w.Dalej->click(); // lists
        w.Dalej->click(); // persons
        ASSERT_EQ(Strona(w), TZESwizard::stBuduj);
        EXPECT_EQ(w.Dalej->text(), QStringLiteral("BUDUJ"));
        w.Dalej->click();
        EXPECT_EQ(w.result(), QDialog::Accepted);
        EXPECT_TRUE(w.FopisZesKar.KompletList);
        EXPECT_TRUE(w.FopisZesKar.KompletWypl);
        EXPECT_EQ(w.FopisZesKar.Tytul, QStringLiteral("Komplet"));
        EXPECT_EQ(w.FopisZesKar.RMpocz, 2026 * 12 + 3);
        EXPECT_EQ(w.FopisZesKar.RMkonc, 2026 * 12 + 3);
        EXPECT_EQ(Licz(QStringLiteral("TBL_ZESPOZYCJE")), 0);
    }
    TZESwizard w{nullptr, FirmaTestu().Baza(), FirmaTestu().Wartosci(), FirmaTestu().Uzytkownik()};
    Okres(w, true, 0, 0, 3, 2026);
    w.TytulZes->setText(QStringLiteral("Wybrane"));
    w.Dalej->click();
    w.WybraneListy->setChecked(true);
    EXPECT_TRUE(w.ListaList->isEnabled());
    // Unticking every list and pressing Dalej is refused with a message, and the wizard stays on
    // the lists page.
    w.WyczyscCalosc->click();
    Skrypt().Wyczysc();
    w.Dalej->click();
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Nie wybrano list płac"));
    EXPECT_EQ(Strona(w), TZESwizard::stListy);
    // The lists come in the catalogue's order; tick the first and the last.
    std::vector<int> wybrane;
    // Rows of ListaList and entries of FwykazList share indices, so row i's IDLISTY can be read
    // from FwykazList[i]. Rows 0 and 2 give ids in catalogue order.
    for (int i : {0, 2}) {
        w.ListaList->item(i)->setCheckState(Qt::Checked);
        wybrane.push_back(w.FwykazList[static_cast<size_t>(i)].IDLISTY);
    }
    w.WlaczWylaczone->setChecked(false);
    w.Dalej->click();
    w.Dalej->click();
    w.Dalej->click();
    ASSERT_EQ(w.result(), QDialog::Accepted);
    EXPECT_FALSE(w.FopisZesKar.KompletList);
    EXPECT_FALSE(w.FopisZesKar.KompletWypl);
    EXPECT_EQ(Licz(QStringLiteral("TBL_ZESTAWY")), przed + 2);
    // Reading the stored positions ordered by IDZESPOZYCJE must give the ticked ids in the order
    // they were ticked.
    std::vector<int> zapisane = Identyfikatory(TtekstSQL("SELECT IDLISTY FROM TBL_ZESPOZYCJE WHERE IDZESTAWY = ") +
                                                   TtekstSQL::Wartosc(w.FopisZesKar.IDZESTAWY) +
                                                   " ORDER BY IDZESPOZYCJE",
                                               "IDLISTY");
    EXPECT_EQ(zapisane, wybrane);
}

TEST_F(KreatorZestawu, APeriodChangeTicksEveryListAgainAndAnEmptyPeriodCannotPass)
{
    TZESwizard w{nullptr, FirmaTestu().Baza(), FirmaTestu().Wartosci(), FirmaTestu().Uzytkownik()};
    Okres(w, true, 0, 0, 3, 2026);
    w.TytulZes->setText(QStringLiteral("X"));
    w.Dalej->click();
    w.WybraneListy->setChecked(true);
    w.WyczyscCalosc->click();
    // Moving the set to 4/2026 resets the choice to complete lists and empties ListaList, because
    // that month has no lists. Dalej is then refused with a message.
    w.Msc0 = 4;
    w.UstawOkresy();
    EXPECT_TRUE(w.KompletList->isChecked());
    EXPECT_EQ(w.ListaList->count(), 0);
    Skrypt().Wyczysc();
    w.Dalej->click();
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Brak list dla zadanego okresu"));
    // Returning to 3/2026 refills all three lists, each ticked again, so the earlier clearing is
    // not kept.
    w.Msc0 = 3;
    w.UstawOkresy();
    ASSERT_EQ(w.ListaList->count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w.ListaList->item(i)->checkState(), Qt::Checked);

    // A person choice without a person stays; "all persons" clears the box and passes.
    w.Dalej->click();
    ASSERT_EQ(Strona(w), TZESwizard::stOsoby);
    // Choosing a single person enables Wybierz. Pressing Dalej before a person is picked is
    // refused.
    w.OsobaJedna->setChecked(true);
    EXPECT_TRUE(w.Wybierz->isEnabled());
    Skrypt().Wyczysc();
    w.Dalej->click();
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Zaznaczono zestawienie z wyborem osób, ale nie dokonano wyboru"));
    // The picker offers staff and archive; an archived person can be chosen.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET ToArchiwum = '1' WHERE IDOSOBY = ") +
                             TtekstSQL::Wartosc(nowak));
    bool calosc = false;
    // The lambda receives the window that Wybierz opens. It records whether the whole-register
    // option rbCalosc is enabled, selects it, searches for "Nowak" and confirms.
    PrzyModalnym([&](QWidget* o) {
        auto* d = dynamic_cast<TDefOsobaKadr*>(o);
        ASSERT_NE(d, nullptr);
        calosc = d->rbCalosc->isEnabled();
        d->rbCalosc->click();
        d->EdySzukaj->setText(QStringLiteral("Nowak"));
        d->BtnOk->click();
    });
    w.Wybierz->click();
    EXPECT_TRUE(calosc);
    EXPECT_EQ(w.Fgodnosc.IDosoby, nowak);
    EXPECT_EQ(w.WyborOsob->text(), QStringLiteral("Nowak Adam"));
    // Switching back to all persons clears the chosen name and disables Wybierz, so Dalej then
    // passes to the build page.
    w.OsobyWszystkie->setChecked(true);
    EXPECT_TRUE(w.WyborOsob->text().isEmpty());
    EXPECT_FALSE(w.Wybierz->isEnabled());
    w.Dalej->click();
    EXPECT_EQ(Strona(w), TZESwizard::stBuduj);
    // Going back from the build page restores the button text from BUDUJ to Dalej.
    w.Cofnij->click();
    EXPECT_EQ(Strona(w), TZESwizard::stOsoby);
    EXPECT_EQ(w.Dalej->text(), QStringLiteral("Dalej"));
}

TEST_F(KreatorZestawu, CancelDuringThePauseDeletesTheStoredSet)
{
    const int przed = Licz(QStringLiteral("TBL_ZESTAWY"));
    TZESwizard w{nullptr, FirmaTestu().Baza(), FirmaTestu().Wartosci(), FirmaTestu().Uzytkownik()};
    Okres(w, true, 0, 0, 3, 2026);
    w.TytulZes->setText(QStringLiteral("Przerwany"));
    w.Dalej->click();
    w.Dalej->click();
    w.Dalej->click();
    ASSERT_EQ(Strona(w), TZESwizard::stBuduj);
    int wTrakcie = -1;
    // The timer fires while the build triggered by Dalej is still running. At that moment the set
    // is already stored (przed + 1), and the timer presses Anuluj.
    QTimer::singleShot(100, &w, [&] {
        wTrakcie = Licz(QStringLiteral("TBL_ZESTAWY"));
        w.Anuluj->click();
    });
    Skrypt().Wyczysc();
    // After cancelling, the build reports that it was interrupted, rejects the dialog and removes
    // the stored set, so the count is back to przed.
    w.Dalej->click();
    EXPECT_EQ(wTrakcie, przed + 1);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Przerwano budowanie zestawu"));
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_EQ(Licz(QStringLiteral("TBL_ZESTAWY")), przed);
    // The cancelled build leaves the remembered period as it was.
    EXPECT_EQ(OkresyZestawow().Msc0, zapisOkresow.Msc0);
}

TEST_F(KreatorZestawu, ASecondRunStartsWithTheLastPeriodOfItsKind)
{
    // Msc0/Rok0 are 6/2025 here, as the check of Msc0/Rok0 below shows.
    OkresyZestawow() = TokresyZestawow{6, 2025, 1, 2025, 6, 2025};
    {
        TZESwizard w{nullptr, FirmaTestu().Baza(), FirmaTestu().Wartosci(), FirmaTestu().Uzytkownik()};
        Okres(w, false, 11, 2025, 3, 2026);
        w.TytulKar->setText(QStringLiteral("Roczna"));
        // Four clicks go from the name page to lists, then persons, then the build page, and the
        // last one builds.
        for (int i = 0; i < 4; ++i)
            w.Dalej->click();
        ASSERT_EQ(w.result(), QDialog::Accepted);
        EXPECT_TRUE(w.FopisZesKar.ToKartoteka);
        // Start 11/2025 is stored as 2025*12+11 = 24311 and end 3/2026 as 24315.
        EXPECT_EQ(w.FopisZesKar.RMpocz, 2025 * 12 + 11);
        EXPECT_EQ(w.FopisZesKar.RMkonc, 2026 * 12 + 3);
    }
    TZESwizard w{nullptr, FirmaTestu().Baza(), FirmaTestu().Wartosci(), FirmaTestu().Uzytkownik()};
    EXPECT_EQ(std::vector<int>({w.Msc1, w.Rok1, w.Msc2, w.Rok2}), std::vector<int>({11, 2025, 3, 2026}));
    // The other kind keeps its own period.
    EXPECT_EQ(std::vector<int>({w.Msc0, w.Rok0}), std::vector<int>({6, 2025}));
    // The card file's catalogue is that of its end year.
    w.RadioKartoteka->setChecked(true);
    // The card file's catalogue uses the end year, 2026. The single record it holds is the card
    // file just built.
    EXPECT_EQ(w.FmodZestawy->Frok, 2026);
    EXPECT_EQ(w.FmodZestawy->DSzestawy->LiczbaRekordow(), 1);
}

TEST_F(KreatorZestawu, ACatalogueClickReusesATitleOnlyFromTheActiveGrid)
{
    Zestaw(QStringLiteral("Zes2602_Luty"), 2026 * 12 + 2, 2026 * 12 + 2);
    TZESwizard w{nullptr, FirmaTestu().Baza(), FirmaTestu().Wartosci(), FirmaTestu().Uzytkownik()};
    // The window is shown and made active so that the real mouse click below reaches the grid's
    // viewport.
    w.show();
    QApplication::setActiveWindow(&w);
    Okres(w, true, 0, 0, 3, 2026);
    ASSERT_EQ(w.GridZes->model()->rowCount(), 1);
    const QRect komorka = w.GridZes->visualRect(w.GridZes->model()->index(0, 1));
    // A click signal the grid did not get from the user changes nothing.
    w.TytulZes->setFocus();
    // A clicked signal emitted from code while the focus is on the title leaves the title empty.
    // Only the real mouse click copies it.
    emit w.GridZes->clicked(w.GridZes->model()->index(0, 1));
    EXPECT_TRUE(w.TytulZes->text().isEmpty());
    QTest::mouseClick(w.GridZes->viewport(), Qt::LeftButton, {}, komorka.center());
    // The title is the stored name's text after its prefix: Zes2602_Luty gives Luty.
    EXPECT_EQ(w.TytulZes->text(), QStringLiteral("Luty"));
    // The symbol keeps the chosen month: the title names another period's set.
    w.Dalej->click();
    // The name still uses the wizard's own month, 2603, not the February of the set the title came
    // from.
    EXPECT_EQ(w.FopisZesKar.Nazwa, QStringLiteral("Zes2603_Luty"));
}

TEST_F(KreatorZestawu, ADepartmentSetStoresTheDepartmentChosenFromTheFirmsList)
{
    // Departments are separated by CRLF. The picker shows an empty row first and then each
    // department.
    FirmaTestu().Wartosci().W_WYDZIALY = QStringLiteral("Kadry\r\nKsięgowość");
    TZESwizard w{nullptr, FirmaTestu().Baza(), FirmaTestu().Wartosci(), FirmaTestu().Uzytkownik()};
    Okres(w, true, 0, 0, 3, 2026);
    w.TytulZes->setText(QStringLiteral("Dzial"));
    w.Dalej->click();
    w.Dalej->click();
    ASSERT_EQ(Strona(w), TZESwizard::stOsoby);
    w.OsobyWydzial->setChecked(true);
    QStringList linie;
    // A zero-delay timer runs inside the modal loop started by Wybierz. It collects each row's
    // trimmed code, searches for "Księ" and picks the matching department.
    QTimer::singleShot(0, [&] {
        auto* o = qobject_cast<TdlgKontekst*>(TOknoWyboru::Otwarte());
        ASSERT_NE(o, nullptr);
        for (int i = 0; i < o->Siatka->rowCount(); ++i)
            linie << o->Kod(i).trimmed();
        ASSERT_TRUE(o->Szukaj(QStringLiteral("Księ")));
        o->Wybierz();
    });
    w.Wybierz->click();
    EXPECT_EQ(linie, QStringList({QString(), QStringLiteral("Kadry"), QStringLiteral("Księgowość")}));
    EXPECT_EQ(w.WyborOsob->text(), QStringLiteral("Księgowość"));
    w.Dalej->click();
    w.Dalej->click();
    ASSERT_EQ(w.result(), QDialog::Accepted);
    // A department choice is stored as ZakresOsob 2, and the chosen name is written both to the
    // description and to the Dzial column of TBL_ZESTAWY.
    EXPECT_EQ(w.FopisZesKar.ZakresOsob, 2);
    EXPECT_EQ(w.FopisZesKar.Dzial, QStringLiteral("Księgowość"));
    EXPECT_EQ(Wartosc(TtekstSQL("SELECT Dzial FROM TBL_ZESTAWY WHERE IDZESTAWY = ") +
                      TtekstSQL::Wartosc(w.FopisZesKar.IDZESTAWY))
                  .toString(),
              QStringLiteral("Księgowość"));
}
