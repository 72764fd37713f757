// The sickness-benefit base: the periods the dialog derives, the payments
// netted into month buckets, the days of a month from its calendar and
// register, the row check, the averages and the results, money checked
// against figures worked by hand; and the result window's minimum list,
// which takes the minimum wage of the benefit's year.
#include "ZestawTestowy.h"
#include "../domain/PlaceTestowe.h"
#include "WyplatyZchor.h"

#include "domain/HarmonogramCP.h"
#include "domain/ParametryPlac.h"
#include "domain/SumyPas.h"
#include "framework/core/Daty.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Zaokraglanie.h"
#include "payroll_lists/DaneZchor.h"
#include "payroll_lists/ZesChoroba.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>

namespace {

// Short wrapper so the case tables stay readable; every date in this file goes through KodujDate.
TDataSeryjna D(int r, int m, int d) { return KodujDate(r, m, d); }
// Month index used for every period bound compared below; RokZIndeksu and MiesiacZIndeksu read it
// back when payments are built for a slot.
int RM(int r, int m) { return IndeksMiesiaca(r, m); }

// Fixture shared by the benefit tests. On top of the base payroll settings it adds an employee
// scheme, a 2026 minimum wage of 4 806,00 and a three-type component catalogue, and the netted
// amounts and minima asserted below all rest on these.
class DaneZchor : public UstawieniaPlacTest {
protected:
    void SetUp() override
    {
        UstawieniaPlacTest::SetUp();
        // Every expected net figure in the file comes from this scheme, e.g. 6 000,00 nets to 5
        // 177,40 and 3 500,00 to 3 020,15, so changing it changes them all.
        P.SchematyPlacowe[1] = SchematEtatBezPPK(); // 9,76 + 1,50 + 2,45 = 13,71 %
        // Only 2026 gets a minimum here. The window test writes a 2027 value per case, and 4
        // 806,00 yields the minima 4 147,10, 3 732,39 and 3 317,68.
        UstawWlasnaStala(P.StaleRoczne, TstalaRoku::MiniWynagr, 2026, 4806);
        // A payment component whose symbol is missing from this catalogue is still counted but
        // reported in errSklad, as the contribution test shows.
        katalog.Opisy = {kPremia, kChorobowe, kPotracenie};
    }
    void TearDown() override
    {
        UstawieniaPlacTest::TearDown();
    }

    // A benefit in April 2026 averaged over April 2025 - March 2026.
    static TparZchor ParKwiecien()
    {
        // Employment since March 2019 with neither quarterly nor yearly option, so the collection
        // gets twelve slots, April 2025 - March 2026, which the base test asserts as Horyzont 12.
        const TokresyZchor o = LiczOkresyZchor(D(2019, 3, 1), 0, RM(2026, 4), false, false);
        TparZchor p;
        p.RMchorob = RM(2026, 4);
        // The computed periods go into the parameters here, and InicjujWyniki later lays out its
        // month slots from them.
        p.UstawOkresy(o);
        // Pay taken from the lists rather than a fixed amount; the fixed-amount test turns this
        // off and sets WynStale and WarWynagr instead.
        p.WynZlisty = true;
        p.PracaTak = true;
        return p;
    }
    // Feeds one payment the way the collection does: FrekPlac must hold it before the check runs.
    // A payment the check refuses stops the test through ASSERT_TRUE instead of being dropped
    // silently.
    static void Dodaj(TdaneZchor& d, const TrekordPlac& R)
    {
        d.FrekPlac = R;
        ASSERT_TRUE(d.WyplataJestZgodna());
        d.DosumujWyplate();
    }
    // Every month 21 / 21 days, January 15 / 20.
    static void Dni(TdaneZchor& d)
    {
        // Slots run from 1 to Horyzont. January 2026 gets 15 worked of 20 norm days and every
        // other month a full 21 / 21, so January is the only month whose variable pay gets
        // supplemented.
        for (int i = 1; i <= d.Horyzont; ++i)
            SprawdzCzasZchor(d, i, d.Miesiace[i] == RM(2026, 1) ? 15 : 21, d.Miesiace[i] == RM(2026, 1) ? 20 : 21,
                             true);
    }
    // Every TdaneZchor in these tests points at this catalogue through Fkatalog, so as a fixture
    // member it outlives them.
    TkatalogSkladnikow katalog;
};

// Each row feeds LiczOkresyZchor one employment and benefit month and checks every period bound,
// and whether the quarterly and yearly options survive. The employment of March 2026 drops both,
// while the mid-month hire of March 2025 keeps them but raises a warning.
TEST_F(DaneZchor, PeriodsFollowTheBenefitMonthAndEmployment)
{
    // All bounds are month indexes from RM. uwaga expects a non-empty Uwaga, which is a warning
    // and not an error, since Blad stays empty in every row.
    struct {
        const char* opis;
        TDataSeryjna zatr, zwol;
        int Ch;
        bool kwartal, rocznie;
        int pocz, konc, poczSred, koncSred, poczKwar, koncKwar, poczRocz, koncRocz;
        bool kwartalPo, roczniePo;
        bool uwaga;
    } przypadki[] = {
        {"hired 1 March 2019, April 2026", D(2019, 3, 1), 0, RM(2026, 4), true, true, RM(2025, 1), RM(2026, 3),
         RM(2025, 4), RM(2026, 3), RM(2025, 4), RM(2026, 3), RM(2025, 1), RM(2025, 12), true, true, false},
        {"hired 15 March 2025, January 2026", D(2025, 3, 15), 0, RM(2026, 1), true, true, RM(2025, 4), RM(2025, 12),
         RM(2025, 4), RM(2025, 12), RM(2025, 4), RM(2025, 12), RM(2025, 4), RM(2025, 12), true, true, true},
        {"hired 1 March 2026, April 2026", D(2026, 3, 1), 0, RM(2026, 4), true, true, RM(2026, 3), RM(2026, 3),
         RM(2026, 3), RM(2026, 3), RM(2026, 3), RM(2026, 3), RM(2026, 3), RM(2026, 3), false, false, false},
        {"May 2026: quarters end in March", D(2019, 3, 1), 0, RM(2026, 5), true, false, RM(2025, 4), RM(2026, 4),
         RM(2025, 5), RM(2026, 4), RM(2025, 4), RM(2026, 3), RM(2025, 1), RM(2025, 12), true, false, false},
        {"hired the 15th, dismissed next month, benefit after it", D(2025, 3, 15), D(2025, 4, 30), RM(2025, 5),
         false, false, RM(2025, 3), RM(2025, 4), RM(2025, 3), RM(2025, 4), RM(2025, 3), RM(2025, 3), RM(2025, 3),
         RM(2024, 12), false, false, false},
    };
    for (const auto& p : przypadki) {
        // All rows share the same assertions, so the description names the failing row in the
        // gtest output.
        SCOPED_TRACE(p.opis);
        const TokresyZchor o = LiczOkresyZchor(p.zatr, p.zwol, p.Ch, p.kwartal, p.rocznie);
        EXPECT_TRUE(o.Blad.isEmpty());
        EXPECT_EQ(o.Pocz, p.pocz);
        EXPECT_EQ(o.Konc, p.konc);
        EXPECT_EQ(o.PoczSred, p.poczSred);
        EXPECT_EQ(o.KoncSred, p.koncSred);
        EXPECT_EQ(o.PoczKwar, p.poczKwar);
        EXPECT_EQ(o.KoncKwar, p.koncKwar);
        EXPECT_EQ(o.PoczRocz, p.poczRocz);
        EXPECT_EQ(o.KoncRocz, p.koncRocz);
        EXPECT_EQ(o.Kwartal, p.kwartalPo);
        EXPECT_EQ(o.Rocznie, p.roczniePo);
        EXPECT_EQ(o.Uwaga.isEmpty(), !p.uwaga);
    }

    // The benefit-quarter entry of a May benefit is April alone.
    TparZchor par;
    // A May benefit with the quarterly option: quarters end in March, so April alone becomes a
    // benefit-quarter entry, slot 5 of Kwartaly.
    const TokresyZchor o = LiczOkresyZchor(D(2019, 3, 1), 0, RM(2026, 5), true, false);
    par.UstawOkresy(o);
    TdaneZchor d;
    d.Fparametry = &P;
    d.Fkatalog = &katalog;
    // InicjujWyniki builds Kwartaly, their labels and Horyzont from the periods that UstawOkresy
    // stored.
    d.InicjujWyniki(par);
    EXPECT_EQ(d.Kwartaly[5].pocz, RM(2026, 4));
    EXPECT_EQ(d.Kwartaly[5].Konc, RM(2026, 4));
    EXPECT_EQ(d.Kwartaly[4].pocz, RM(2026, 1));
    EXPECT_EQ(d.Kwartaly[4].symb, QStringLiteral("1 kw 2026"));
    EXPECT_EQ(d.Kwartaly[1].pocz, RM(2025, 4));
    EXPECT_EQ(d.Kwartaly[1].symb, QStringLiteral("2 kw 2025"));
    // The thirteen months are April 2025 - April 2026: four whole quarters plus the lone April.
    EXPECT_EQ(d.Horyzont, 13);

    // Each message is compared exactly, Polish text included, so any change of wording in
    // LiczOkresyZchor breaks these rows.
    struct {
        TDataSeryjna zatr, zwol;
        int Ch;
        const char* blad;
    } bledy[] = {
        {0, 0, RM(2026, 4), "Brak daty zatrudnienia - brak w kadrach !"},
        {D(2025, 3, 1), D(2025, 3, 1), RM(2026, 4), "Zła kolejność dat zatrudnienia i zwolnienia !"},
        {D(2026, 5, 1), 0, RM(2026, 4), "Data zasiłku wcześniejsza od daty zatrudnienia !"},
        {D(2025, 3, 1), D(2026, 1, 31), RM(2026, 3), "Za długi okres między zwolnieniem i zasiłkiem !"},
    };
    for (const auto& b : bledy)
        EXPECT_EQ(LiczOkresyZchor(b.zatr, b.zwol, b.Ch, false, false).Blad, QString::fromUtf8(b.blad));
    // Bound of the gap rule: a dismissal at the end of January passes with a February benefit,
    // while the same dismissal with a March benefit fails in the table above.
    EXPECT_TRUE(LiczOkresyZchor(D(2025, 3, 1), D(2026, 1, 31), RM(2026, 2), false, false).Blad.isEmpty());
}

// Twelve payments of 6 000,00 plus a 500,00 bonus, with January's bonus 375,00, traced through
// netting, the month rows, the average, the minima and the result.
TEST_F(DaneZchor, BaseOfTwelvePaymentsWithASupplementedMonth)
{
    TdaneZchor d;
    d.Fparametry = &P;
    d.Fkatalog = &katalog;
    d.InicjujWyniki(ParKwiecien());
    ASSERT_EQ(d.Horyzont, 12);
    for (int i = 1; i <= 12; ++i) {
        const int rm = d.Miesiace[i];
        // 375 = 500 × 15 / 20, matching the days that Dni gives January, so supplementing restores
        // the full bonus.
        Dodaj(d, Wyplata(RokZIndeksu(rm), MiesiacZIndeksu(rm), 6000, rm == RM(2026, 1) ? 375 : 500));
    }
    // Neither the sick pay nor the deduction carries a sickness flag.
    EXPECT_EQ(d.errSklad, QString());
    // Slot maps a month index to its 1-based slot. April 2025 is slot 1, so January 2026 is slot
    // 10.
    const int styczen = d.Slot(RM(2026, 1));
    ASSERT_EQ(styczen, 10);
    // Factor 1 - 0,1371 = 0,8629.
    EXPECT_DOUBLE_EQ(d.Mies_WynCons[1], 5177.40);
    // 500,00 × 0,8629 = 431,45 lands among the variable components; Mies_Faktycz and Mies_WynZmie
    // stay 0 after collection.
    EXPECT_DOUBLE_EQ(d.Mies_Zmienne[1], 431.45);
    EXPECT_DOUBLE_EQ(d.Mies_WynCons[styczen], 5177.40);
    EXPECT_DOUBLE_EQ(d.Mies_Zmienne[styczen], 323.59);
    EXPECT_DOUBLE_EQ(d.Mies_Faktycz[1], 0);
    EXPECT_DOUBLE_EQ(d.Mies_WynZmie[1], 0);

    // Days must be set before the rows are built, because supplementing January needs its 15 / 20.
    Dni(d);
    double suma = 0;
    int ile = 0;
    for (int j = 1; j <= d.DlugSred; ++j) {
        std::array<double, 8> k{};
        // PoczSred - PoczGlob + j turns the j-th averaging month into its slot number.
        WierszMiesZchor(d, d.PoczSred - d.PoczGlob + j, k, false);
        // k[1] carries the contribution rate and k[7] the month's total, 5 177,40 + 431,45 = 5
        // 608,85, which enters the average.
        EXPECT_DOUBLE_EQ(k[1], 13.71);
        EXPECT_DOUBLE_EQ(k[7], 5608.85) << "month " << j;
        if (j + d.PoczSred - 1 == RM(2026, 1)) {
            // January's netted bonus 323,59 × 20 / 15 = 431,45, so after supplementing it reaches
            // the same total as the other months.
            EXPECT_DOUBLE_EQ(k[6], 431.45);
        }
        suma += k[7];
        // Only months with a non-zero total enter the divisor.
        ile += k[7] != 0;
    }
    // 12 × 5 608,85 / 12: every month counted, so the average equals one month's total.
    const double srednia = SredniaZchor(suma, ile);
    EXPECT_DOUBLE_EQ(srednia, 5608.85);

    // StalaOkresu picks the 2026 minimum wage for the April 2026 benefit, and WzorUbSpOs(0)
    // supplies the scheme whose 13,71 % is taken off each minimum.
    const std::array<double, 3> minima =
        MinimaZchor(StalaOkresu(P, TstalaRoku::MiniWynagr, RM(2026, 4)), d.WzorUbSpOs(0));
    EXPECT_DOUBLE_EQ(minima[0], 4147.10);
    EXPECT_DOUBLE_EQ(minima[1], 3732.39);
    EXPECT_DOUBLE_EQ(minima[2], 3317.68);

    // The average is above the first minimum and the maximum 0 imposes no cap, so 80 % of 5 608,85
    // = 4 487,08, and 14 × 4 487,08 / 30 = 2 093,97.
    const TwynikiZchor w = LiczWynikiZchor(srednia, minima[0], 0, 80, 14);
    EXPECT_DOUBLE_EQ(w.poOgraniczeniach, 5608.85);
    EXPECT_DOUBLE_EQ(w.ostateczna, 4487.08);
    EXPECT_DOUBLE_EQ(w.zasilek, 2093.97);
}

// Each month nets 3 500,00 x 0,8629 = 3 020,15, below every minimum, so the
// base is the first minimum: the minimum wage, 90 % and 80 % of it, each less
// 13,71 %. 4 806,00 - 658,90 = 4 147,10; 4 325,40 - 593,01 = 3 732,39;
// 3 844,80 - 527,12 = 3 317,68. 5 000,00 - 685,50 = 4 314,50;
// 4 500,00 - 616,95 = 3 883,05; 4 000,00 - 548,40 = 3 451,60. At 80 % for
// 14 days: 3 317,68 and 14 x 3 317,68 / 30 = 1 548,25; 3 451,60 and
// 14 x 3 451,60 / 30 = 1 610,75.
TEST_F(DaneZchor, TheWindowsMinimumIsThatOfTheBenefitsYearAndNoOther)
{
    struct {
        const char* opis;
        int rm;
        // Written into P per case, so each row also replaces the previous row's 2027 value; 0
        // leaves 2027 without a figure of its own.
        double minimum2027; // typed for 2027; 0: none
        const char* minima[3];
        double ostateczna, zasilek;
    } const przypadki[] = {
        {"December 2026", RM(2026, 12), 0, {"4147,10", "3732,39", "3317,68"}, 3317.68, 1548.25},
        {"January 2027, 2026's carried", RM(2027, 1), 0, {"4147,10", "3732,39", "3317,68"}, 3317.68, 1548.25},
        {"December 2026, 5 000,00 typed for 2027", RM(2026, 12), 5000, {"4147,10", "3732,39", "3317,68"}, 3317.68,
         1548.25},
        {"January 2027, 5 000,00 typed for 2027", RM(2027, 1), 5000, {"4314,50", "3883,05", "3451,60"}, 3451.60,
         1610.75},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        UstawWlasnaStala(P.StaleRoczne, TstalaRoku::MiniWynagr, 2027, c.minimum2027);
        TparZchor par;
        par.RMchorob = c.rm;
        // Twelve averaging months before the benefit month, so December 2026 and January 2027
        // average nearly the same payments and differ only in the minimum applied.
        par.UstawOkresy(LiczOkresyZchor(D(2019, 3, 1), 0, c.rm, false, false));
        par.WynZlisty = true;
        par.PracaTak = true;
        TdaneZchor d;
        d.Fparametry = &P;
        d.Fkatalog = &katalog;
        d.InicjujWyniki(par);
        ASSERT_EQ(d.Horyzont, 12);
        // The payments read in turn, as the collection reads them: the last one stays in FrekPlac.
        for (int i = 1; i <= d.Horyzont; ++i) {
            // 3 500,00 each with 21 of 21 days: every month nets 3 020,15 and nothing is
            // supplemented.
            Dodaj(d, Wyplata(RokZIndeksu(d.Miesiace[i]), MiesiacZIndeksu(d.Miesiace[i]), 3500, 0));
            SprawdzCzasZchor(d, i, 21, 21, true);
        }
        EXPECT_DOUBLE_EQ(d.Mies_WynCons[12], 3020.15);

        // The window is built on the fixture's parameters P, and Pokaz fills it from the collected
        // data for 14 benefit days.
        QPointer<TZesChoroba> z = new TZesChoroba(nullptr, P);
        z->Pokaz(TparamPlace{}, d, 14, false);
        // Three proposed minima, the first selected. Their texts show the minimum wage of the
        // benefit's year, which is what the cases tell apart.
        ASSERT_EQ(z->CboMinimum->count(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(z->CboMinimum->itemText(i), QString::fromLatin1(c.minima[i])) << i;
        EXPECT_EQ(z->CboMinimum->currentIndex(), 0);
        EXPECT_DOUBLE_EQ(z->SredniaMies, 3020.15);
        EXPECT_EQ(z->CboProcent->currentText(), QStringLiteral("80"));
        // 3 020,15 lies below the first minimum, so the base after limits is that minimum.
        EXPECT_DOUBLE_EQ(z->Wyniki.poOgraniczeniach, StrNaFlo(QString::fromLatin1(c.minima[0])));
        EXPECT_DOUBLE_EQ(z->Wyniki.ostateczna, c.ostateczna);
        EXPECT_DOUBLE_EQ(z->Wyniki.zasilek, c.zasilek);
        EXPECT_DOUBLE_EQ(StrNaFlo(z->EdyZasilek->text()), c.zasilek);
        // Only the case that uses a typed 2027 minimum saves the results page as an image in the
        // build folder.
        if (c.rm == RM(2027, 1) && c.minimum2027 > 0) {
            z->Strony->setCurrentWidget(z->StronaWyniki);
            QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
            EXPECT_TRUE(z->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/ZesChoroba_minimum_2027.png")));
        }
        // Deleted each pass so the next case starts with a fresh window.
        delete z.data();
    }
}

// With a fixed amount, the base pay is counted once per month however many lists fall into it,
// while the bonuses of every list add up.
TEST_F(DaneZchor, FixedAmountCountsOncePerMonth)
{
    TparZchor par = ParKwiecien();
    par.WynZlisty = false;
    par.WynStale = true;
    par.WarWynagr = 6000;
    TdaneZchor d;
    d.Fparametry = &P;
    d.Fkatalog = &katalog;
    d.InicjujWyniki(par);
    Dodaj(d, Wyplata(2025, 4, 6000, 500));
    // A second April list, base pay 0 and bonus 300, under another list name.
    TrekordPlac premie = Wyplata(2025, 4, 0, 300, "Premie");
    Dodaj(d, premie);
    // 6 000,00 x 0,8629 once; the bonuses 500 x 0,8629 + 300 x 0,8629.
    EXPECT_DOUBLE_EQ(d.Mies_WynCons[1], 5177.40);
    EXPECT_DOUBLE_EQ(d.Mies_Zmienne[1], 431.45 + 258.87);
    // May pays 5 000,00, but the fixed 6 000,00 still sets the base: 5 177,40.
    Dodaj(d, Wyplata(2025, 5, 5000, 0));
    EXPECT_DOUBLE_EQ(d.Mies_WynCons[2], 5177.40);
}

// A rate off the scheme is reported once for each place it is used, the base pay and the monthly
// components, and each message line ends in CR LF.
TEST_F(DaneZchor, UnusualContributionRateWarnsOncePerPlacedComponent)
{
    TdaneZchor d;
    d.Fparametry = &P;
    d.Fkatalog = &katalog;
    d.InicjujWyniki(ParKwiecien());
    // 2,46 % sickness: 13,72 % in all.
    Dodaj(d, Wyplata(2025, 4, 6000, 500, "Płace", 2.46));
    // Splitting on CR LF leaves an empty tail after the final separator, which SkipEmptyParts
    // drops, so exactly two lines are compared.
    const QStringList linie = d.errSklad.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(linie.size(), 2);
    const QString lista = TnazwyList::UtworzNazwe(2025, 4, QStringLiteral("Płace"));
    EXPECT_EQ(linie[0], lista + QStringLiteral("  -  Złe składki społeczne = 13,72 %    od wynagrodzenia"));
    EXPECT_EQ(linie[1], lista + QStringLiteral("  -  Złe składki społeczne = 13,72 %    od składników miesięcznych"));
    EXPECT_TRUE(d.errSklad.endsWith(QStringLiteral("\r\n")));

    // A separate collection, so the first one's warnings do not leak into the checks below.
    TdaneZchor e;
    e.Fparametry = &P;

    e.Fkatalog = &katalog;
    e.InicjujWyniki(ParKwiecien());
    Dodaj(e, Wyplata(2025, 4, 6000, 500));
    TrekordPlac zero = Wyplata(2025, 5, 6000, 500);
    // Clearing the person's insurance gives a rate of zero, which raises no warning and takes
    // nothing off.
    CzyscUbezpOsoby(zero.Ubezpiecze);
    Dodaj(e, zero);
    EXPECT_EQ(e.errSklad, QString());
    // Without contributions nothing is taken off.
    EXPECT_DOUBLE_EQ(e.Mies_WynCons[2], 6000);

    // A component missing from the types counts and says so.
    TrekordPlac obcy = Wyplata(2025, 6, 6000, 500);
    // Renaming the symbol takes the first component out of the catalogue; the message names the
    // symbol OBCY alongside the component.
    obcy.Skladniki[1].SKopis.SKsymbol = QStringLiteral("OBCY");
    Dodaj(e, obcy);
    EXPECT_EQ(e.errSklad, TnazwyList::UtworzNazwe(2025, 6, QStringLiteral("Płace"))
                              + QStringLiteral("  -  Składnik nieznany - ale   uwzględniono go :     OBCY   Składnik "
                                               "PREMM\r\n"));
    // The unknown component still counts in slot 3, June 2025: 500,00 × 0,8629.
    EXPECT_DOUBLE_EQ(e.Mies_Zmienne[3], 431.45);
}

// SumujAbsencjeMiesiaca takes a month's norm and worked days from the work calendar and the
// absence register, and writes a text line for each absence kind.
TEST_F(DaneZchor, MonthDaysFromCalendarAndRegister)
{
    TdaneZchor d;
    d.Fparametry = &P;
    d.Fkatalog = &katalog;
    d.InicjujWyniki(ParKwiecien());
    TharmonCP h;
    UtworzHarmonWzorcowy(2026, 0, h);
    // Builds an absence note of one kind spanning the two dates; its year and month come from the
    // start date.
    const auto nota = [](TrodzajPas r, TDataSeryjna od, TDataSeryjna doD) {
        TnotaPas n;
        n.Inicjuj(r);
        n.aRok = RokDaty(od);
        n.aMies = MscDaty(od);
        n.Dpas.OdData = od;
        n.Dpas.DataDo = doD;
        return n;
    };
    // Sickness Monday-Friday 12-16 January, leave 19-20 January, unpaid leave 26 January.
    TsumyPas S;
    S.Importuj({nota(pa_DniNiezdChorobo, D(2026, 1, 12), D(2026, 1, 16)),
                nota(pa_UrWypoczynkowy, D(2026, 1, 19), D(2026, 1, 20)),
                nota(pa_UrBezplatny11, D(2026, 1, 26), D(2026, 1, 26))},
               false);
    const int styczen = d.Slot(RM(2026, 1));
    // 20 working days - 1 unpaid day = 19 norm days, and 19 - 5 sick days = 14 worked; the two
    // leave days stay worked.
    d.SumujAbsencjeMiesiaca(styczen, h, S);
    // January 2026: 20 working days; unpaid leave lowers both, sickness the worked days.
    EXPECT_DOUBLE_EQ(d.DniNormy[styczen], 19);
    EXPECT_DOUBLE_EQ(d.DniPracy[styczen], 14);
    // Each absence kind ends its line with '|', so three kinds give three.
    EXPECT_EQ(d.Nieobecn[styczen].count(QLatin1Char('|')), 3);
    EXPECT_TRUE(d.Nieobecn[styczen].contains(QStringLiteral("Dni niezdoln.choroba;  5 dni|")));
    // Leave only keeps Praca = Norma.
    TsumyPas L;
    L.Importuj({nota(pa_UrWypoczynkowy, D(2026, 2, 2), D(2026, 2, 6))}, false);
    const int luty = d.Slot(RM(2026, 2));
    d.SumujAbsencjeMiesiaca(luty, h, L);
    EXPECT_DOUBLE_EQ(d.DniPracy[luty], d.DniNormy[luty]);
    EXPECT_DOUBLE_EQ(d.DniNormy[luty], 20);
}

// SprawdzCzasZchor checks one month's worked and norm days and sets its code in BledyMsc. A month
// refused for the monthly average may still count in the quarterly and yearly tallies, depending
// on the code.
TEST_F(DaneZchor, RowCheckDecidesWhichAveragesAMonthEnters)
{
    TparZchor par = ParKwiecien();
    par.Kwartal = true;
    par.Rocznie = true;
    const TokresyZchor o = LiczOkresyZchor(D(2019, 3, 1), 0, RM(2026, 4), true, true);
    // Slots start at the earliest period, January 2025, so the yearly months are laid out too: 15
    // slots up to March 2026.
    par.PoczGlob = o.Pocz;
    TdaneZchor d;
    d.Fparametry = &P;
    d.Fkatalog = &katalog;
    d.InicjujWyniki(par);
    ASSERT_EQ(d.Horyzont, 15);
    for (int i = 1; i <= d.Horyzont; ++i)
        SprawdzCzasZchor(d, i, 20, 20, true);
    const int m = d.Slot(RM(2025, 5));
    // 10 of 21 days: 10 / 21 = 47,62 % worked, and a norm-to-work factor of 21 / 10 = 2,1.
    TczasMscZchor c = SprawdzCzasZchor(d, m, 10, 21, true);
    EXPECT_TRUE(c.ok);
    EXPECT_TRUE(c.znak);
    EXPECT_DOUBLE_EQ(c.procent, 47.62);
    EXPECT_EQ(d.BledyMsc[m], 0);
    EXPECT_DOUBLE_EQ(d.Nor_Prac[m], 2.1);
    d.Mies_WynCons[m] = 1000;
    d.Mies_WynZmie[m] = 100;
    std::array<double, 8> k{};
    WierszMiesZchor(d, m, k, false);
    EXPECT_DOUBLE_EQ(k[7], 0); // factor above 2
    int ileK = 0, ileR = 0;
    // The short month drops out of the monthly row only; quarters and the year still count all
    // twelve.
    KwartalyZchor(d, ileK);
    EXPECT_EQ(ileK, 12);
    RokZchor(d, ileR);
    EXPECT_EQ(ileR, 12);

    // 0 worked of 20 gives code 1, yet the quarter still counts the month, as ileK stays 12.
    c = SprawdzCzasZchor(d, m, 0, 20, true);
    EXPECT_FALSE(c.ok);
    EXPECT_EQ(d.BledyMsc[m], 1);
    KwartalyZchor(d, ileK);
    EXPECT_EQ(ileK, 12);
    const int n = d.Slot(RM(2025, 6));
    // 0 of 0 gives code 2, and this month leaves both the quarterly and the yearly tallies, which
    // fall to 11.
    SprawdzCzasZchor(d, n, 0, 0, true);
    EXPECT_EQ(d.BledyMsc[n], 2);
    KwartalyZchor(d, ileK);
    RokZchor(d, ileR);
    EXPECT_EQ(ileK, 11);
    EXPECT_EQ(ileR, 11);
    // More worked than norm days gives code 3.
    c = SprawdzCzasZchor(d, n, 22, 20, true);
    EXPECT_EQ(d.BledyMsc[n], 3);
    // A Praca that is no number reads 0: marked, out of the monthly average.
    c = SprawdzCzasZchor(d, n, 0, 20, false);
    EXPECT_TRUE(c.znak);
    EXPECT_FALSE(c.ok);
    EXPECT_EQ(d.BledyMsc[n], 1);
    // Both numbers but flagged as not: still refused.
    c = SprawdzCzasZchor(d, n, 15, 20, false);
    EXPECT_TRUE(c.znak);
    EXPECT_FALSE(c.ok);
    // The user's mark decides in the edited row only while the month is valid.
    const QString puste = QStringLiteral(" ");
    // A blank mark is the user's choice for this row; the month is valid, so the mark is cleared
    // and the code returns to 0.
    c = SprawdzCzasZchor(d, n, 8, 20, true, &puste);
    EXPECT_FALSE(c.znak);
    EXPECT_EQ(d.BledyMsc[n], 0);
}

TEST_F(DaneZchor, QuarterlyAndYearlyComponentsAndResultEdges)
{
    // A January benefit with the yearly option: no yearly components.
    const TokresyZchor o = LiczOkresyZchor(D(2019, 3, 1), 0, RM(2026, 1), true, true);
    TparZchor par;
    par.UstawOkresy(o);
    par.WynZlisty = true;
    par.PracaTak = true;
    TdaneZchor d;
    d.Fparametry = &P;
    d.Fkatalog = &katalog;
    d.InicjujWyniki(par);
    // The yearly period ends in December 2025, before the January 2026 benefit, so the yearly
    // total below stays 0 although every slot carries 100.
    EXPECT_EQ(d.KoncRoczEx, RM(2025, 12));
    for (int i = 1; i <= d.Horyzont; ++i) {
        SprawdzCzasZchor(d, i, 20, 20, true);
        d.Rocz_Zmienne[i] = 100;
        d.Kwar_Zmienne[i] = 300;
    }
    int ile = 0;
    const TzchKwartal rok = RokZchor(d, ile);
    EXPECT_EQ(ile, 12);
    EXPECT_DOUBLE_EQ(rok.zmie, 0);
    EXPECT_EQ(rok.symb, QStringLiteral("2025"));

    // Quarter entries take the components of the next one; the benefit quarter is empty here.
    TzchorKwartaly K = KwartalyZchor(d, ile);
    // 3 × 300 = 900, taken from the quarter that follows the first entry.
    EXPECT_DOUBLE_EQ(K[1].zmie, 900);
    EXPECT_DOUBLE_EQ(K[4].zmie, 0);
    std::array<double, 7> k{};
    WierszKwarZchor(K[1], k);
    EXPECT_DOUBLE_EQ(k[4], 100);
    EXPECT_DOUBLE_EQ(k[6], 900);

    // Every month with Norma 0: nothing counted, average 0.
    for (int i = 1; i <= d.Horyzont; ++i)
        SprawdzCzasZchor(d, i, 0, 0, true);
    K = KwartalyZchor(d, ile);
    // With every month out the count is 0, and SredniaZchor returns 0 rather than dividing by it.
    EXPECT_EQ(ile, 0);
    EXPECT_DOUBLE_EQ(SredniaZchor(900, ile), 0);

    // Maximum 0 is none; a maximum above 0 caps; 0 days give 0.
    EXPECT_DOUBLE_EQ(LiczWynikiZchor(9000, 4147.10, 0, 100, 30).zasilek, 9000);
    EXPECT_DOUBLE_EQ(LiczWynikiZchor(9000, 4147.10, 8000, 100, 30).poOgraniczeniach, 8000);
    // 3 000,00 lies below the minimum, so 4 147,10 is used and 70 % of it gives 2 902,97.
    EXPECT_DOUBLE_EQ(LiczWynikiZchor(3000, 4147.10, 0, 70, 10).ostateczna, 2902.97);
    // With 0 days the benefit is 0 whatever the base.
    EXPECT_DOUBLE_EQ(LiczWynikiZchor(3000, 0, 0, 80, 0).zasilek, 0);
}

} // namespace
