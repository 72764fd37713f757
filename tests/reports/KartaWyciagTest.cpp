// The pay card and the earnings extract of a person of a list set: the
// tables and lists read back cell by cell, printouts read from PDF, the
// single windows and their ownership by the set window.
#include "FirmaZestawow.h"
#include "../framework_core/ArkuszTestowy.h"
#include "Modalne.h"
#include "SkryptDialogowPlikow.h"

#include "database/ModulPlace.h"
#include "database/WierszWyplaty.h"
#include "dialogs/Edytorek.h"
#include "dialogs/MojRichEdit.h"
#include "framework/ui/Drukarka.h"
#include "framework/ui/JustGrid.h"
#include "framework/ui/Obrazki.h"
#include "reports/InstalatorRaportow.h"
#include "reports/ZesKarta.h"
#include "reports/ZesWyciag.h"

#include <QApplication>
#include <QClipboard>
#include <QTreeWidget>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Sets up four lists (March salary, March bonus, April and May) and a set window spanning March to
// May. With them it checks the pay card and the earnings extract run from that window. Wyplata
// stores a payment with chosen components and absences, and NaOsobe moves the window to a person.
// Karta or Wyciag registers a PrzyOknie callback that sets and closes the format dialog, then runs
// the action. On screen, each report opens a single window, read back cell by cell. Printed, it
// goes through TskryptDialogowPlikow to a PDF read back as text or words.
class KartaWyciag : public FirmaZestawow {
protected:
    // Built over FirmaTestu(); TearDown releases it after deleting any open card or extract.
    std::unique_ptr<TCentrala> centrala;
    // List IDs from Lista. The month index is year × 12 + month; for March that is 2026 × 12 + 3 =
    // 24315.
    int lisMarzec = 0, lisPremie = 0, lisKwiecien = 0, lisMaj = 0;
    // List names from UtworzNazwe, which the tests compare with grid cells, list entries and
    // clipboard text.
    QString marzec, premie, kwiecien, maj;

    void SetUp() override
    {
        FirmaZestawow::SetUp();
        ZainstalujRaportow();
        // Each test starts from default format choices, because an accepted dialog saves its
        // choices into these globals, as ChoicesComeBackInTheNextDialog shows.
        OpcjeKarty() = TopcjeKarty{};
        OpcjeWyciagu() = TopcjeWyciagu{};
        centrala = std::make_unique<TCentrala>(nullptr, &FirmaTestu());
        marzec = TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Płace"));
        premie = TnazwyList::UtworzNazwe(2026, 3, QStringLiteral("Premie"));
        kwiecien = TnazwyList::UtworzNazwe(2026, 4, QStringLiteral("Płace"));
        lisMarzec = Lista(marzec, 2026 * 12 + 3);
        lisPremie = Lista(premie, 2026 * 12 + 3);
        lisKwiecien = Lista(kwiecien, 2026 * 12 + 4);
        maj = TnazwyList::UtworzNazwe(2026, 5, QStringLiteral("Płace"));
        lisMaj = Lista(maj, 2026 * 12 + 5);
    }
    void TearDown() override
    {
        // The card and the extract are single windows reached through globals. Deleting them
        // before the TCentrala goes keeps one test's open window from reaching the next; deleting
        // null does nothing.
        delete OtwartaKarta();
        delete OtwartyWyciag();
        centrala.reset();
        FirmaZestawow::TearDown();
    }
    // Stores one payment with kwota as both WarPlacyStaw and Wynagrodz. The record is not computed
    // unless zmien does it, which is why only the fund tests pass a WYLICZ_REKORD lambda. zmien
    // runs last, so it sees the components and absences.
    static qint64 Wyplata(int lista, const QString& nazwa, int osoba, double kwota,
                          const std::vector<TskladnikPlacy>& skladniki = {}, TtypPlacy typ = tp_Pensja,
                          const std::vector<TdefiAbsSwiadcz>& absencje = {},
                          const std::function<void(TrekordPlac&)>& zmien = {})
    {
        TrekordPlac R;
        R.Czysc();
        R.NazwaListy = nazwa;
        R.TypPlacy = typ;
        R.WstawSchematPlacy13(SchematEtatBezPPK(), 1.67);
        R.WarPlacyStaw = kwota;
        R.Wynagrodz = kwota;
        // The loop works on a copy of each component, so setting SKzloty from SKodczyt[1] leaves
        // the caller's vector untouched.
        for (TskladnikPlacy s : skladniki) {
            s.SKzloty = s.SKodczyt[1];
            R.DopisanoSkladnik(s);
        }
        for (const TdefiAbsSwiadcz& a : absencje)
            R.Absencje[++R.ileAbsenc] = a;
        R.Godnosc.IDosoby = osoba;
        if (zmien)
            zmien(R);
        return DopiszWyplate(*FirmaTestu().Baza(), lista, R);
    }
    // InicKod must accept the code. Dates are day-and-month strings: 0203 to 0403 shows on the
    // card as 02.03 - 04.03.
    static TdefiAbsSwiadcz Absencja(int kod, const char* od, const char* doDnia, int dni)
    {
        TdefiAbsSwiadcz a;
        EXPECT_TRUE(a.InicKod(kod));
        a.Od_Dnia = QString::fromLatin1(od);
        a.Do_Dnia = QString::fromLatin1(doDnia);
        a.Dni_Wyp = dni;
        return a;
    }
    // With minus set, the component is a deduction, as POT is in the extract test, where the
    // screen shows it negative.
    static TskladnikPlacy Sk(const char* symbol, double kwota, bool minus = false)
    {
        return Skladnik(symbol, minus, me_Nieznana, kwota, {0, 1});
    }
    std::unique_ptr<TZESforma> Otworz()
    {
        // The set spans March to May, so all four lists fall within it.
        return OknoZestawu(*centrala, Zestaw(QStringLiteral("Zes2603_Kartoteka"), 2026 * 12 + 3, 2026 * 12 + 5));
    }
    // An ASSERT inside a helper returns only from the helper, so the calling test goes on even if
    // the person has no payment.
    static void NaOsobe(TZESforma& p, int id)
    {
        Tgodnosc g;
        g.IDosoby = id;
        ASSERT_TRUE(p.MP->JestPierwszaWyplata(g));
    }
    // Screenshots go to the obrazy folder under the build folder, which is created when missing.
    static void Zrzut(QWidget* w, const char* nazwa)
    {
        QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
        w->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/") + QString::fromLatin1(nazwa));
    }
    // The card row run with the dialog set by ustaw and closed by its button.
    static void Karta(TZESforma& p, const std::function<void(TzesKartaPar*)>& ustaw, bool naEkran)
    {
        // The callback must be registered before WykonajAkcje opens the dialog; its button click
        // closes the dialog in the chosen mode.
        PrzyOknie(QStringLiteral("zesKartaPar"), [&](QWidget* w) {
            auto* d = static_cast<TzesKartaPar*>(w);
            ustaw(d);
            (naEkran ? d->BtnWyswietl : d->BtnDrukuj)->click();
        });
        // Returns once the report has run: on screen the card window is left open, printed it is
        // not.
        p.WykonajAkcje(QStringLiteral("AkcjaKartyWynagr"));
    }
    // The extract row run with the dialog set by ustaw.
    static void Wyciag(TZESforma& p, const std::function<void(TzesWyciagPar*)>& ustaw, bool naEkran)
    {
        PrzyOknie(QStringLiteral("zesWyciagPar"), [&](QWidget* w) {
            auto* d = static_cast<TzesWyciagPar*>(w);
            ustaw(d);
            (naEkran ? d->BtnWyswietl : d->BtnDrukuj)->click();
        });
        // Same pattern as Karta, for the extract's dialog and action.
        p.WykonajAkcje(QStringLiteral("AkcjaZarobkiWyciag"));
    }
    // Searches the top-level rows one by one for exact text in kolumna and returns nullptr when
    // none matches; the tests assert before using the result.
    static QTreeWidgetItem* Pozycja(QTreeWidget* l, const QString& tytul, int kolumna = 0)
    {
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            if (l->topLevelItem(i)->text(kolumna) == tytul)
                return l->topLevelItem(i);
        return nullptr;
    }
    // One grid row across all columns, empty cells included, so it can be compared whole with a
    // QStringList.
    static QStringList Wiersz(const TjustGrid* g, int y)
    {
        QStringList w;
        for (int x = 0; x < g->ColCount(); ++x)
            w << g->Cells(x, y);
        return w;
    }
};

} // namespace

TEST_F(KartaWyciag, TheCardShowsEveryMatchingPayoutOfThePersonWithItsTotals)
{
    const int adamski = Osoba(QStringLiteral("Adamski"), QStringLiteral("Jan"));
    const int bednarz = Osoba(QStringLiteral("Bednarz"), QStringLiteral("Ewa"));
    // Two bonuses on one payout share a cell; a type first met later adds a column.
    Wyplata(lisMarzec, marzec, adamski, 5000, {Sk("PRM", 100), Sk("DOD", 30), Sk("PRM", 50)});
    // The employer's sick pay in three periods: three rows, counted once in the totals.
    Wyplata(lisPremie, premie, adamski, 1000, {Sk("NOW", 20)}, tp_Pensja,
            {Absencja(331, "0203", "0403", 3), Absencja(331, "1003", "1303", 4), Absencja(331, "2003", "2403", 5)});
    Wyplata(lisKwiecien, kwiecien, adamski, 200, {}, tp_Umowna); // not employment pay: left out
    Wyplata(lisMarzec, marzec, bednarz, 4000);
    auto p = Otworz();
    ASSERT_NE(p, nullptr);
    NaOsobe(*p, adamski);
    // An empty setter keeps the reset default choices and shows the card on screen.
    Karta(*p, [](TzesKartaPar*) {}, true);
    TzesKarta* k = OtwartaKarta();
    // On failure, the last message explains why no card opened.
    ASSERT_NE(k, nullptr) << Skrypt().OstatniTekst().toStdString();
    EXPECT_TRUE(k->isVisible());
    // While the card is open, its set window stays disabled.
    EXPECT_FALSE(p->isEnabled()) << "the set window waits for its card";
    EXPECT_EQ(k->LabOsoba->text(), QStringLiteral("Adamski Jan"));
    EXPECT_TRUE(k->windowTitle().endsWith(QStringLiteral("Zes2603_Kartoteka")));
    EXPECT_EQ(k->windowIcon().pixmap(16).toImage(), Obrazki::IkoApli16().Obrazek(11, QSize(16, 16)).toImage());
    // The April contract payout is left out, leaving the March salary and bonus lists; the bonus
    // list comes second.
    ASSERT_EQ(k->ListaList->count(), 2);
    EXPECT_EQ(k->ListaList->item(1)->text(), premie);

    // Payout parameters: two payouts and the totals row.
    const TjustGrid* w = k->gridWypla;
    // Rows are the header, two payouts and the totals: 5.000,00 + 1.000,00 = 6.000,00.
    ASSERT_EQ(w->RowCount(), 4);
    EXPECT_EQ(w->Cells(0, 1), marzec);
    EXPECT_EQ(w->Cells(1, 1), QStringLiteral("5.000,00"));
    EXPECT_EQ(w->Cells(1, 2), QStringLiteral("1.000,00"));
    // The totals label is padded on the left with spaces; the Olga test trims it for that reason.
    EXPECT_EQ(w->Cells(0, 3), QStringLiteral("                    RAZEM"));
    EXPECT_EQ(w->Cells(1, 3), QStringLiteral("6.000,00"));
    // Column 15 accumulates, so the second payout's value equals the total.
    EXPECT_EQ(w->Cells(15, 2), w->Cells(15, 3)) << "the running income of the last payout is the total";

    // Components: columns by type in order of meeting, sums to the grosz.
    const TjustGrid* s = k->gridSklad;
    // Columns are the list name, then PRM, DOD and NOW in order of first meeting; titles are
    // joined by ';' and each holds its symbol, '|', and a label.
    ASSERT_EQ(s->ColCount(), 4);
    const QStringList tytuly = s->XkolTytuly().split(QLatin1Char(';'));
    EXPECT_EQ(tytuly.value(1), QStringLiteral("PRM|+ PRM"));
    EXPECT_EQ(tytuly.value(3), QStringLiteral("NOW|+ NOW"));
    // PRM 100 + 50 = 150,00 in one cell. The bonus list has only NOW, so its first two type cells
    // stay empty.
    EXPECT_EQ(Wiersz(s, 1), (QStringList{marzec, QStringLiteral("150,00"), QStringLiteral("30,00"), QString()}));
    EXPECT_EQ(Wiersz(s, 2), (QStringList{premie, QString(), QString(), QStringLiteral("20,00")}));
    EXPECT_EQ(Wiersz(s, 3), (QStringList{QStringLiteral("                    RAZEM"), QStringLiteral("150,00"),
                                         QStringLiteral("30,00"), QStringLiteral("20,00")}));

    const TjustGrid* b = k->gridSwiad;
    // Rows are the header, the bonus payout's three absence periods and the totals.
    ASSERT_EQ(b->RowCount(), 5);
    const QString nazwa331 = TsumyASW::WydajDef(as_ChorobowyZakladu).NazwaSw();
    // Only the first of the three rows carries the list name and the values 3 and 12; the later
    // rows carry just their dates. The totals therefore show 3 and 12 once instead of three times.
    EXPECT_EQ(Wiersz(b, 1), (QStringList{premie, QStringLiteral("331"), nazwa331, QStringLiteral("02.03 - 04.03"),
                                         QString(), QString(), QString(), QStringLiteral("3"), QStringLiteral("12"),
                                         QString(), QString(), QString(), QString()}));
    EXPECT_EQ(b->Cells(3, 2), QStringLiteral("10.03 - 13.03"));
    EXPECT_EQ(b->Cells(3, 3), QStringLiteral("20.03 - 24.03"));
    EXPECT_EQ(b->Cells(0, 3), QString());
    EXPECT_EQ(Wiersz(b, 4), (QStringList{QStringLiteral("                    RAZEM"), QString(), QString(), QString(),
                                         QString(), QString(), QString(), QStringLiteral("3"), QStringLiteral("12"),
                                         QString(), QString(), QString(), QString()}));

    // The payer's tabs say what they hold.
    EXPECT_EQ(k->Strony->tabText(4), QStringLiteral("Ubezp. - Płatnik"));
    EXPECT_EQ(k->Strony->tabText(5), QStringLiteral("Fund. i suma - Płatnik"));
    // The tab is chosen before the screenshot so the picture shows the benefits page.
    k->Strony->setCurrentIndex(2);
    Zrzut(k, "KartaWynagrodzen.png");

    // One card for all set windows.
    auto drugi = Otworz();
    // Cleared so the message checked below is the refusal.
    Skrypt().Wyczysc();
    // A second set window is refused while a card is open, with a message saying a card is being
    // shown.
    EXPECT_FALSE(BrakOtwartejKarty(drugi.get()));
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("jest prezentowana karta wynagrodzeń")));
    drugi.reset();
    EXPECT_EQ(OtwartaKarta(), k) << "another set window's closing leaves the card";

    // Closing the set window takes its card along.
    p.reset();
    EXPECT_EQ(OtwartaKarta(), nullptr);
}

// The Labour Fund on the card and the extract is what the person's month bears
// (March 2026, minimum wage 4 806,00): 2 500,00 of salary on each of two lists
// sum to 5 000,00, so each payment bears 2,45 % = 61,25 though on its own base
// it bears none; the employer's total with it 244,00 + 162,50 + 41,75 + 2,50 +
// 61,25 = 512,00 a payment.
TEST_F(KartaWyciag, TheCardAndTheExtractChargeTheLabourFundOfThePersonsMonth)
{
    const int adamski = Osoba(QStringLiteral("Adamski"), QStringLiteral("Jan"));
    // Only payments passed through this lambda are computed, so their stored fund fields such as
    // WartFunPra are filled.
    const auto policz = [](TrekordPlac& R) {
        R.WYLICZ_REKORD(UstawFmwAktual, FirmaTestu().Parametry(), FirmaTestu().Wartosci().JestPPK);
    };
    Wyplata(lisMarzec, marzec, adamski, 2500, {}, tp_Pensja, {}, policz);
    Wyplata(lisPremie, premie, adamski, 2500, {}, tp_Pensja, {}, policz);
    // Each 2 500,00 base alone bears no Labour Fund, so the stored column sums to 0; the card must
    // not rely on it.
    EXPECT_DOUBLE_EQ(FirmaTestu().Baza()->Wartosc(TtekstSQL("SELECT SUM(WartFunPra) FROM TBL_WYPLATY")).toDouble(), 0)
        << "each payment stores what its own base bears";
    auto p = Otworz();
    ASSERT_NE(p, nullptr);
    NaOsobe(*p, adamski);
    Karta(*p, [](TzesKartaPar*) {}, true);
    TzesKarta* k = OtwartaKarta();
    ASSERT_NE(k, nullptr) << Skrypt().OstatniTekst().toStdString();
    const TjustGrid* f = k->GridFundusze;
    // Rows are the header, two payments and the totals. Each payment row carries the month's 61,25
    // and 512,00; the totals are 61,25 × 2 = 122,50 and 512,00 × 2 = 1.024,00.
    ASSERT_EQ(f->RowCount(), 4);
    for (int y = 1; y <= 2; ++y) {
        EXPECT_EQ(f->Cells(3, y), QStringLiteral("61,25")) << y;
        EXPECT_EQ(f->Cells(10, y), QStringLiteral("512,00")) << y;
    }
    EXPECT_EQ(f->Cells(3, 3), QStringLiteral("122,50"));
    EXPECT_EQ(f->Cells(10, 3), QStringLiteral("1.024,00"));
    k->Strony->setCurrentIndex(5);
    Zrzut(k, "KartaFunduszPracyMiesiaca.png");
    // Deleted directly, so only the extract is open for the checks below.
    delete k;

    NaOsobe(*p, adamski);
    Wyciag(*p, [](TzesWyciagPar*) {}, true);
    TzesWyciag* w = OtwartyWyciag();
    ASSERT_NE(w, nullptr) << Skrypt().OstatniTekst().toStdString();
    // Without averages, the extract shows the period's totals: 122,50 for the fund and 1.024,00
    // for the firm.
    QTreeWidgetItem* fp = Pozycja(w->LisUbezp, QStringLiteral("Fundusz pracy"));
    ASSERT_NE(fp, nullptr);
    EXPECT_EQ(fp->text(1), QStringLiteral("122,50"));
    QTreeWidgetItem* firma = Pozycja(w->LisUbezp, QStringLiteral("Razem ubezp. firma"));
    ASSERT_NE(firma, nullptr);
    EXPECT_EQ(firma->text(1), QStringLiteral("1.024,00"));
    w->Strony->setCurrentIndex(2);
    Zrzut(w, "WyciagFunduszPracyMiesiaca.png");
}

// A fund the person's age takes away has no base on the card either: Olga,
// born 2.03.1971, turns 55 in March 2026 and bears the Labour Fund (2,45 %)
// and FGŚP (0,10 %) of her 6 000,00 in March, 147,00 and 6,00, and neither in
// April, though her April payment, calculated before her age was known,
// carries them. The total row sums the bases of March alone, so each fund's
// amount is its rate times its base.
TEST_F(KartaWyciag, TheCardSumsAFundsBaseOnlyOverThePaymentsThatBearIt)
{
    const int olga = Osoba(QStringLiteral("Olga"), QStringLiteral("Anna"));
    // Her birth date puts her 55th birthday inside March 2026, the first month of the set.
    FirmaTestu().Baza()->Wykonaj(TtekstSQL("UPDATE TBL_KADRY SET Urodzony = '1971-03-02', PanPani = '1' "
                                           "WHERE IDOSOBY = ") +
                                 TtekstSQL::Wartosc(olga));
    const auto policz = [](TrekordPlac& R) {
        R.WYLICZ_REKORD(UstawFmwAktual, FirmaTestu().Parametry(), FirmaTestu().Wartosci().JestPPK);
    };
    Wyplata(lisMarzec, marzec, olga, 6000, {}, tp_Pensja, {}, policz);
    Wyplata(lisKwiecien, kwiecien, olga, 6000, {}, tp_Pensja, {}, policz);
    auto p = Otworz();
    ASSERT_NE(p, nullptr);
    NaOsobe(*p, olga);
    Karta(*p, [](TzesKartaPar*) {}, true);
    TzesKarta* k = OtwartaKarta();
    ASSERT_NE(k, nullptr) << Skrypt().OstatniTekst().toStdString();
    const TjustGrid* f = k->GridFundusze;
    ASSERT_EQ(f->RowCount(), 4);
    // Per row: the Labour Fund's base and amount, FGŚP's base and amount.
    const auto fundusze = [f](int y) {
        return QStringList{f->Cells(0, y).trimmed(), f->Cells(1, y), f->Cells(3, y), f->Cells(4, y), f->Cells(6, y)};
    };
    // 6 000,00 × 2,45 % = 147,00 and 6 000,00 × 0,10 % = 6,00, all in March.
    EXPECT_EQ(fundusze(1), (QStringList{marzec, "6.000,00", "147,00", "6.000,00", "6,00"}));
    EXPECT_EQ(fundusze(2), (QStringList{kwiecien, "", "", "", ""})) << "the grid leaves a 0 empty";
    EXPECT_EQ(fundusze(3), (QStringList{"RAZEM", "6.000,00", "147,00", "6.000,00", "6,00"}));
    k->Strony->setCurrentIndex(5);
    Zrzut(k, "KartaFunduszeWieku.png");
}

TEST_F(KartaWyciag, TheCardDialogKeepsItsChoicesConsistent)
{
    const int adamski = Osoba(QStringLiteral("Adamski"), QStringLiteral("Jan"));
    Wyplata(lisMarzec, marzec, adamski, 5000);
    auto p = Otworz();
    ASSERT_NE(p, nullptr);
    bool sprawdzono = false;
    // The callback both checks and closes the dialog, so the action returns; sprawdzono proves the
    // callback ran.
    PrzyOknie(QStringLiteral("zesKartaPar"), [&](QWidget* w) {
        auto* d = static_cast<TzesKartaPar*>(w);
        EXPECT_FALSE(d->cbRyczalty->isEnabled()) << "employees only: no flat-rate payouts";
        // Enter and the arrows move between the controls.
        d->EdyTytul->setFocus();
        // Return in the title moves focus to cbDaneOsob, and Up moves it back.
        QTest::keyClick(d->EdyTytul, Qt::Key_Return);
        EXPECT_EQ(d->focusWidget(), d->cbDaneOsob);
        QTest::keyClick(d->cbDaneOsob, Qt::Key_Up);
        EXPECT_EQ(d->focusWidget(), d->EdyTytul);
        // RadioOsoby[2] enables cbRyczalty, [1] disables cbDatyList, and going back to [0]
        // unchecks cbRyczalty.
        d->RadioOsoby[2]->click();
        EXPECT_TRUE(d->cbRyczalty->isEnabled());
        d->cbRyczalty->setChecked(true);
        d->RadioOsoby[1]->click();
        EXPECT_FALSE(d->cbDatyList->isEnabled());
        d->RadioOsoby[0]->click();
        EXPECT_FALSE(d->cbRyczalty->isChecked()) << "switching back to employees clears the box";
        d->RadioZakres[1]->click();
        // The whole-set range allows printing only.
        EXPECT_FALSE(d->BtnWyswietl->isEnabled()) << "only the current person goes to the screen";
        // cbFundusze is left as it is. With the five pay elements cleared, the print click is
        // refused with a message and the dialog stays open.
        for (QCheckBox* c : {d->cbWyplaty, d->cbSkladnik, d->cbOsobaZUS, d->cbFirmaZUS, d->cbSwiadcz})
            c->setChecked(false);
        Skrypt().Wyczysc();
        d->BtnDrukuj->click();
        EXPECT_TRUE(d->isVisible()) << "nothing to print: the dialog stays";
        EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Nie wybrano żadnych danych płacowych do wydruku !"));
        Zrzut(d, "KartaWynagrodzenFormat.png");
        sprawdzono = true;
        // Cancel closes the dialog without a card and frees the set window.
        d->BtnAnuluj->click();
    });
    p->WykonajAkcje(QStringLiteral("AkcjaKartyWynagr"));
    EXPECT_TRUE(sprawdzono);
    EXPECT_EQ(OtwartaKarta(), nullptr);
    EXPECT_TRUE(p->isEnabled());
    // Closed with Esc: no card either.
    PrzyOknie(QStringLiteral("zesKartaPar"), [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    p->WykonajAkcje(QStringLiteral("AkcjaKartyWynagr"));
    EXPECT_EQ(OtwartaKarta(), nullptr);
    EXPECT_TRUE(p->isEnabled());

    // With every element cleared the screen has nothing to show.
    Skrypt().Wyczysc();
    // With all six elements cleared, the screen run reports that no payouts were found and opens
    // no card.
    Karta(*p, [](TzesKartaPar* d) {
        for (QCheckBox* c : {d->cbWyplaty, d->cbSkladnik, d->cbOsobaZUS, d->cbFirmaZUS, d->cbFundusze, d->cbSwiadcz})
            c->setChecked(false);
    }, true);
    EXPECT_EQ(OtwartaKarta(), nullptr);
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("Nie znaleziono wypłat"))) << Skrypt().OstatniTekst().toStdString();
    EXPECT_TRUE(p->isEnabled());
}

// Each format dialog keeps what the clerk chose for the next time: the choices
// the two dialogs share and its own, each in its own options.
TEST(FormatKartyWyciagu, ChoicesComeBackInTheNextDialog)
{
    OpcjeKarty() = TopcjeKarty{};
    OpcjeWyciagu() = TopcjeWyciagu{};
    // Resets the option globals when the test ends by any path, so later tests start from
    // defaults.
    const auto sprzatnij = qScopeGuard([] {
        OpcjeKarty() = TopcjeKarty{};
        OpcjeWyciagu() = TopcjeWyciagu{};
    });
    {
        // A dialog without a parent; once accepted, it writes its choices into OpcjeKarty.
        TzesKartaPar d(nullptr);
        d.EdyTytul->setText(QStringLiteral("Karty 2026"));
        d.cbWyplaty->setChecked(false);
        d.cbFundusze->setChecked(false);
        d.cbSpisList->setChecked(false);
        d.RadioOsoby[2]->click();
        d.cbRyczalty->setChecked(true);
        d.RadioDochod[2]->setChecked(true);
        d.RadioZakres[1]->click();
        d.RadioFont[0]->setChecked(true);
        d.BtnDrukuj->click();
        // BtnDrukuj accepts the dialog; BtnAnuluj below rejects it.
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    const TopcjeKarty k = OpcjeKarty();
    EXPECT_EQ(k.tytul, QStringLiteral("Karty 2026"));
    EXPECT_FALSE(k.wyplaty);
    EXPECT_TRUE(k.skladnik);
    EXPECT_FALSE(k.fundusze);
    EXPECT_FALSE(k.spisList);
    // RadioOsoby[2] is stored as ra_KazdaOsoba, RadioDochod[2] as se_RazemWyplat, RadioZakres[1]
    // as za_Komplet and RadioFont[0] as gestosc 0; printing sets naEkran false.
    EXPECT_EQ(k.nrZatrud, ra_KazdaOsoba);
    EXPECT_TRUE(k.ryczalty);
    EXPECT_FALSE(k.datyList);
    EXPECT_EQ(k.nrSekcji, se_RazemWyplat);
    EXPECT_EQ(k.zakres, Tzakres::za_Komplet);
    EXPECT_EQ(k.gestosc, 0);
    EXPECT_FALSE(k.naEkran);
    {
        // A new dialog fills its controls from the saved options.
        TzesKartaPar d(nullptr);
        EXPECT_EQ(d.EdyTytul->text(), QStringLiteral("Karty 2026"));
        EXPECT_FALSE(d.cbWyplaty->isChecked());
        EXPECT_TRUE(d.cbSkladnik->isChecked());
        EXPECT_FALSE(d.cbFundusze->isChecked());
        EXPECT_TRUE(d.RadioOsoby[2]->isChecked());
        EXPECT_TRUE(d.cbRyczalty->isChecked());
        EXPECT_TRUE(d.RadioDochod[2]->isChecked());
        EXPECT_TRUE(d.RadioFont[0]->isChecked());
        // The rejected dialog leaves the saved options as they were, as the final check on tytul
        // shows.
        d.BtnAnuluj->click();
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }

    {
        // The extract's dialog starts from its own options, so the card's cleared cbWyplaty does
        // not carry over.
        TzesWyciagPar d(nullptr);
        EXPECT_TRUE(d.cbWyplaty->isChecked()) << "the card's choices stay the card's";
        EXPECT_TRUE(d.RadioDochod[0]->isChecked());
        d.cbSwiadcz->setChecked(false);
        d.cbDatyList->setChecked(true);
        d.cbSrednie->setChecked(true);
        d.RadioDochod[1]->setChecked(true);
        d.RadioFont[2]->setChecked(true);
        d.BtnWyswietl->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    // BtnWyswietl sets naEkran true, and RadioDochod[1] is stored as se_InneWyplaty.
    const TopcjeWyciagu w = OpcjeWyciagu();
    EXPECT_TRUE(w.wyplaty);
    EXPECT_FALSE(w.swiadcz);
    EXPECT_TRUE(w.datyList);
    EXPECT_FALSE(w.ryczalty);
    EXPECT_TRUE(w.srednie);
    EXPECT_EQ(w.nrSekcji, se_InneWyplaty);
    EXPECT_EQ(w.font, 2);
    EXPECT_TRUE(w.naEkran);
    {
        TzesWyciagPar d(nullptr);
        EXPECT_FALSE(d.cbSwiadcz->isChecked());
        EXPECT_TRUE(d.cbDatyList->isChecked());
        EXPECT_TRUE(d.cbSrednie->isChecked());
        EXPECT_TRUE(d.RadioDochod[1]->isChecked());
        EXPECT_TRUE(d.RadioFont[2]->isChecked());
    }
    EXPECT_EQ(OpcjeKarty().tytul, k.tytul);
    EXPECT_FALSE(OpcjeKarty().wyplaty) << "the extract's choices stay the extract's";
}

TEST_F(KartaWyciag, AllPersonsPrintInBandsAndTheSkippedOnesAreCounted)
{
    const int adamski = Osoba(QStringLiteral("Adamski"), QStringLiteral("Jan"));
    const int bednarz = Osoba(QStringLiteral("Bednarz"), QStringLiteral("Ewa"));
    const int cichy = Osoba(QStringLiteral("Cichy"), QStringLiteral("Piotr"));
    std::vector<TskladnikPlacy> dwanascie;
    // Twelve types, S01 to S12, with amounts 1,00 to 12,00; the printed card splits their columns
    // into two bands.
    for (int i = 1; i <= 12; ++i)
        dwanascie.push_back(Sk(QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1().constData(), i));
    Wyplata(lisMarzec, marzec, adamski, 5000, dwanascie);
    // A contract payout with no matching employment payout.
    Wyplata(lisMarzec, marzec, bednarz, 900, {}, tp_Umowna); // no matching payout
    Wyplata(lisMarzec, marzec, cichy, 4000);                 // matching, but no component
    auto p = Otworz();
    ASSERT_NE(p, nullptr);
    TskryptDialogowPlikow dialogi;
    QTemporaryDir katalog;
    const QString pdf = katalog.filePath(QStringLiteral("karty.pdf"));
    dialogi.odpowiedzi.push_back(pdf);
    Skrypt().Wyczysc();
    // Whole set, components only: Bednarz has no matching payout and Cichy's payout has no
    // component, so only Adamski prints.
    Karta(*p, [](TzesKartaPar* d) {
        d->RadioZakres[1]->click();
        for (QCheckBox* c : {d->cbSpisList, d->cbWyplaty, d->cbOsobaZUS, d->cbFirmaZUS, d->cbFundusze, d->cbSwiadcz})
            c->setChecked(false);
    }, false);
    // A printed card leaves no window open and frees the set window.
    EXPECT_EQ(OtwartaKarta(), nullptr) << "a printed card does not stay";
    EXPECT_TRUE(p->isEnabled());
    // The persons left out, by reason.
    const QString pominieci = Skrypt().OstatniTekst();
    EXPECT_TRUE(pominieci.startsWith(QStringLiteral("Z zadanego zakresu nie wydrukowano  2  nazwisk - z tego:")))
        << pominieci.toStdString();
    EXPECT_TRUE(pominieci.contains(QStringLiteral("1   nazwisk - nie znaleziono wypłat zgodnych z warunkami")));
    EXPECT_TRUE(pominieci.contains(QStringLiteral("1   nazwisk - znaleziono takie wypłaty, jednak wypłaty te")));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(StronaPozioma(pdf)) << "the card is printed across the sheet";
    // Keeps a copy under FolderWydrukow for inspection; the old file is removed first because
    // QFile::copy does not overwrite.
    QFile::remove(FolderWydrukow() + QStringLiteral("/KartyWynagrodzen.pdf"));
    QFile::copy(pdf, FolderWydrukow() + QStringLiteral("/KartyWynagrodzen.pdf"));
    // The words of page one; ile counts exact matches of a word.
    const std::vector<TslowoPdf> slowa = SlowaPdf(pdf, 1);
    const auto ile = [&](const QString& t) {
        return std::count_if(slowa.begin(), slowa.end(), [&](const TslowoPdf& s) { return s.tekst == t; });
    };
    // Two bands, each with the list-name column: the title and the list's row twice.
    EXPECT_EQ(ile(QStringLiteral("Listy")), 2);
    // Each type's title holds its symbol and its name.
    EXPECT_EQ(ile(QStringLiteral("S10")), 2);
    EXPECT_EQ(ile(QStringLiteral("S11")), 2);
    EXPECT_EQ(ile(QStringLiteral("Adamski")), 1) << "the page header names the person";
    EXPECT_EQ(ile(QStringLiteral("Bednarz")) + ile(QStringLiteral("Cichy")), 0);
    EXPECT_EQ(ile(QStringLiteral("12,00")), 2) << "the twelfth type's payout cell and its total";
    // The first word of the March list name appears once in each band's list row.
    EXPECT_EQ(ile(marzec.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0)), 2) << TekstPdf(pdf).toStdString();
}

TEST_F(KartaWyciag, TheExtractAveragesOverDistinctMonthsAndCopiesARow)
{
    const int adamski = Osoba(QStringLiteral("Adamski"), QStringLiteral("Jan"));
    // Two lists of March and one of April: every average divides by 2.
    Wyplata(lisMarzec, marzec, adamski, 4000, {Sk("PRM", 100)});
    Wyplata(lisPremie, premie, adamski, 1000);
    // PRM 0,01 in April makes other additions 100,01 over the period.
    Wyplata(lisKwiecien, kwiecien, adamski, 5000, {Sk("PRM", 0.01)});
    Wyplata(lisMarzec, marzec, Osoba(QStringLiteral("Bednarz"), QStringLiteral("Ewa")), 3000);
    auto p = Otworz();
    ASSERT_NE(p, nullptr);
    NaOsobe(*p, adamski);
    Wyciag(*p, [](TzesWyciagPar* d) { d->cbSrednie->setChecked(true); }, true);
    TzesWyciag* w = OtwartyWyciag();
    ASSERT_NE(w, nullptr) << Skrypt().OstatniTekst().toStdString();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(p->isEnabled());
    EXPECT_EQ(w->LabOsoba->text(), QStringLiteral("Adamski Jan  (średnie miesięczne)"));
    // Three lists fall in two distinct months, so averages divide by 2, not 3.
    EXPECT_EQ(w->ListaList->count(), 3);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Wyciąg z kartoteki  \"Zes2603_Kartoteka\" "));
    EXPECT_EQ(w->windowIcon().pixmap(16).toImage(), Obrazki::IkoApli16().Obrazek(67, QSize(16, 16)).toImage());
    // Salary: (4.000 + 1.000 + 5.000) / 2 = 5.000,00.
    QTreeWidgetItem* placa = Pozycja(w->LisSklad, QStringLiteral("Wynagrodz.zasadnicze"));
    ASSERT_NE(placa, nullptr);
    EXPECT_EQ(placa->text(1), QStringLiteral("5.000,00"));
    // 100,01 over 2 months: 50,005 rounds to 50,01.
    QTreeWidgetItem* inne = Pozycja(w->LisSklad, QStringLiteral("Suma innych dodatków"));
    ASSERT_NE(inne, nullptr);
    EXPECT_EQ(inne->text(1), QStringLiteral("50,01"));
    // Checked rows add up in SumaSklad: 5.000,00 + 50,01 = 5.050,01.
    placa->setCheckState(0, Qt::Checked);
    inne->setCheckState(0, Qt::Checked);
    EXPECT_EQ(w->SumaSklad->text(), QStringLiteral("5.050,01"));
    // Every insurance line is listed on screen, zero or not.
    EXPECT_NE(Pozycja(w->LisUbezp, QStringLiteral("Wypadkowe kwota")), nullptr);

    // DoSchowka copies according to the tab. On tab 1 it copies the selected row as name and
    // value, or empties the clipboard when nothing is selected. On tab 0 it copies the list names,
    // one per line.
    w->Strony->setCurrentIndex(1);
    w->LisSklad->setCurrentItem(placa);
    w->DoSchowka();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Wynagrodz.zasadnicze =  5.000,00"));
    w->LisSklad->clearSelection();
    w->DoSchowka();
    EXPECT_EQ(QApplication::clipboard()->text(), QString()) << "no row chosen: the clipboard is emptied";
    w->Strony->setCurrentIndex(0);
    w->DoSchowka();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringList({marzec, premie, kwiecien}).join(QLatin1Char('\n')));
    w->Strony->setCurrentIndex(1);
    Zrzut(w, "WyciagZarobkow.png");

    // A second extract, from another set window, is refused after its dialog.
    auto drugi = Otworz();
    Skrypt().Wyczysc();
    Wyciag(*drugi, [](TzesWyciagPar*) {}, true);
    EXPECT_TRUE(Skrypt().OstatniTekst().contains(QStringLiteral("jest prezentowany wyciąg z wynagrodzeń")))
        << Skrypt().OstatniTekst().toStdString();
    // The refused second extract leaves the first one open.
    EXPECT_EQ(OtwartyWyciag(), w);
    drugi.reset();
    p.reset();
    EXPECT_EQ(OtwartyWyciag(), nullptr) << "closing the set window takes its extract along";
}

TEST_F(KartaWyciag, TheExtractShowsDeductionsReversedAndPrintsThemAsSummed)
{
    const int adamski = Osoba(QStringLiteral("Adamski"), QStringLiteral("Jan"));
    // A correction adding to income: shown as its absolute value under its own label.
    Wyplata(lisMarzec, marzec, adamski, 3000, {Sk("POT", 40, true)}, tp_Pensja, {Absencja(313, "0103", "3103", 31)},
            [](TrekordPlac& R) { R.UlgaEkstra = -30; });
    Wyplata(lisKwiecien, kwiecien, adamski, 3000);
    Wyplata(lisMaj, maj, adamski, 3000);
    auto p = Otworz();
    ASSERT_NE(p, nullptr);
    NaOsobe(*p, adamski);
    Wyciag(*p, [](TzesWyciagPar* d) { d->cbSrednie->setChecked(true); }, true);
    TzesWyciag* w = OtwartyWyciag();
    ASSERT_NE(w, nullptr) << Skrypt().OstatniTekst().toStdString();
    // 31 days over three months; 40,00 of deductions over three months, shown reversed.
    QTreeWidgetItem* zasilek = Pozycja(w->LisSwiad, QStringLiteral("313"));
    ASSERT_NE(zasilek, nullptr);
    EXPECT_EQ(zasilek->text(3), QStringLiteral("10,33"));
    QTreeWidgetItem* potracenia = Pozycja(w->LisSklad, QStringLiteral("Suma innych potrąceń"));
    ASSERT_NE(potracenia, nullptr);
    EXPECT_EQ(potracenia->text(1), QStringLiteral("-13,33"));
    zasilek->setCheckState(0, Qt::Checked);
    // Checking the row adds its days into SumaSwiadDni.
    EXPECT_EQ(w->SumaSwiadDni->text(), QStringLiteral("10,33"));
    QTreeWidgetItem* korekta = Pozycja(w->LisPrzych, QStringLiteral("Korekta (plus) dochodu"));
    ASSERT_NE(korekta, nullptr);
    EXPECT_EQ(korekta->text(1), QStringLiteral("10,00"));
    // The closed extract goes through deferred delete, so those events are processed before
    // checking that no extract is left.
    w->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(OtwartyWyciag(), nullptr);
    EXPECT_TRUE(p->isEnabled());

    // Printed: written into the board's editor, then printed from it.
    TskryptDialogowPlikow dialogi;
    QTemporaryDir katalog;
    const QString pdf = katalog.filePath(QStringLiteral("wyciag.pdf"));
    dialogi.odpowiedzi.push_back(pdf);
    // Printed: no window opens; the text is written into p's editor and printed to the answered
    // path.
    Wyciag(*p, [](TzesWyciagPar*) {}, false);
    EXPECT_EQ(OtwartyWyciag(), nullptr);
    QString t = p->LokalnyEdytor().Redyt->toPlainText();
    // Runs of whitespace, tabs and line breaks included, collapse to one space so the checks do
    // not depend on layout.
    t.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    EXPECT_TRUE(t.contains(QStringLiteral("Wyciąg z \"Zes2603_Kartoteka\" (średnie miesięczne z 3 list)")))
        << t.toStdString();
    // In print the deductions sum appears as 13,33, not negated.
    EXPECT_TRUE(t.contains(QStringLiteral("Suma innych potrąceń = 13,33"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Wynagrodz.zasadnicze = 3.000,00"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Korekta (plus) dochodu = 10,00"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Podatek po odliczen. = "))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("313 Zas.chor. z u.chorob = 0,00 dni = 10,33 robocze ="))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Wypadkowe kwota"))) << "a zero insurance line is left out in print";
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(TekstPdf(pdf).contains(QStringLiteral("13,33")));
}

TEST_F(KartaWyciag, AnExtractWithoutMatchingPayoutsSaysSoAndFreesTheSetWindow)
{
    const int adamski = Osoba(QStringLiteral("Adamski"), QStringLiteral("Jan"));
    const int bednarz = Osoba(QStringLiteral("Bednarz"), QStringLiteral("Ewa"));
    Wyplata(lisMarzec, marzec, adamski, 3000);
    Wyplata(lisMarzec, marzec, bednarz, 900, {}, tp_Umowna); // a contract: not employment pay
    auto p = Otworz();
    ASSERT_NE(p, nullptr);
    NaOsobe(*p, bednarz);
    Skrypt().Wyczysc();
    // RadioDochod[0] leaves out the contract, so Bednarz has nothing to show.
    Wyciag(*p, [](TzesWyciagPar* d) { d->RadioDochod[0]->click(); }, true);
    EXPECT_EQ(OtwartyWyciag(), nullptr);
    EXPECT_EQ(Skrypt().OstatniTekst(), QStringLiteral("Nie znaleziono wypłat zgodnych z ustawieniami !"));
    EXPECT_TRUE(p->isEnabled());
    // Every kind of payout: the contract is found, and the board stays on its payment.
    Wyciag(*p, [](TzesWyciagPar* d) { d->RadioDochod[2]->click(); }, true);
    ASSERT_NE(OtwartyWyciag(), nullptr);
    EXPECT_EQ(Pozycja(OtwartyWyciag()->LisSklad, QStringLiteral("Wynagrodz.zasadnicze"))->text(1),
              QStringLiteral("900,00"));
    // The set window is still on Bednarz's payment after both runs.
    EXPECT_EQ(p->MP->PlaceWydajGodn().IDosoby, bednarz);
}

// Without what a report needs (the staff module, or for a printed extract the
// set window's editor) it says so, leaves no window and frees the set window.
TEST_F(KartaWyciag, AReportWithoutItsDataSaysSoAndLeavesNoWindow)
{
    const int adamski = Osoba(QStringLiteral("Adamski"), QStringLiteral("Jan"));
    Wyplata(lisMarzec, marzec, adamski, 3000);
    auto p = Otworz();
    ASSERT_NE(p, nullptr);
    NaOsobe(*p, adamski);
    // Each case removes one piece of a TparamPlace and calls the report's start function directly.
    struct Tprzypadek {
        const char* raport;
        std::function<void(TparamPlace&)> zabierz;
        std::function<void(const TparamPlace&)> start;
        std::function<QWidget*()> okno;
        QString komunikat;
    };
    // Print mode, so the extract needs the editor that its case removes.
    OpcjeWyciagu().naEkran = false;
    const std::vector<Tprzypadek> przypadki = {
        {"card", [](TparamPlace& b) { b.MK = nullptr; }, StartKarta, [] { return OtwartaKarta(); },
         QStringLiteral("Brak danych wypłat dla karty wynagrodzeń")},
        {"extract", [](TparamPlace& b) { b.FmaEdytor = nullptr; }, StartWyciag, [] { return OtwartyWyciag(); },
         QStringLiteral("Brak danych wypłat dla wyciągu")},
    };
    for (const Tprzypadek& c : przypadki) {
        SCOPED_TRACE(c.raport);
        // A copy of the window's block, so nulling MK or FmaEdytor changes only the copy.
        TparamPlace blok = p->ParamPlace();
        c.zabierz(blok);
        Skrypt().Wyczysc();
        // The run stops by throwing EPrzerwanie, after showing its message.
        EXPECT_THROW(c.start(blok), EPrzerwanie);
        EXPECT_EQ(c.okno(), nullptr);
        EXPECT_EQ(Skrypt().OstatniTekst(), c.komunikat);
        EXPECT_TRUE(p->isEnabled());
    }
    EXPECT_EQ(AktualnaDrukarka, nullptr) << "a run that stops leaves no printer sheet";
}
