// The list-to-month assignment dialog: standard, delayed and typed months on
// a copy of the set's record, given back only on OK.
#include "Modalne.h"
#include "ZestawTestowy.h"

#include "declarations/ListyDoMies.h"
#include "framework/ui/JustGrid.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A set holding the given lists for months 1 to 12 of one year.
TListyOkresu Rok2026(const QStringList& listy)
{
    TListyOkresu o;
    o.Inicjuj(listy);
    o.IniOkres(2026, 1, 2026, 12);
    return o;
}

// Twelve list names with the month zero-padded to two digits; month 3 gives "L2026_03_Place".
QStringList ListyRoku()
{
    QStringList l;
    for (int m = 1; m <= 12; ++m)
        l << QStringLiteral("L2026_%1_Place").arg(m, 2, 10, QLatin1Char('0'));
    return l;
}

// Takes column 1 of each row from row 1 on, since row 0 holds headings, and joins them with
// commas. An unassigned list leaves an empty field, as in the trailing comma after a delayed
// shift.
QString Miesiace(const TlistyDoMies& d)
{
    QStringList m;
    for (int w = 1; w < d.Grid->RowCount(); ++w)
        m << d.Grid->Cells(1, w);
    return m.join(QLatin1Char(','));
}

} // namespace

TEST(ListyDoMies, StandardDelayedAndTypedMonths)
{
    TListyOkresu listy = Rok2026(ListyRoku());
    TlistyDoMies d(nullptr, listy);
    d.show();
    EXPECT_EQ(d.LabelRok->text(), QStringLiteral("Przypisania do miesięcy:   1 - 12   2026r."));
    bool opis = false;
    for (const QLabel* l : d.findChildren<QLabel*>())
        opis = opis || l->text().startsWith(QStringLiteral("Przypisz listy płac do miesięcy dla obliczeń podatków."));
    EXPECT_TRUE(opis) << "the explanation, spelt right";
    EXPECT_TRUE(d.rbNormal->isChecked());
    EXPECT_FALSE(d.rbPoslizg->isChecked());
    EXPECT_EQ(Miesiace(d), QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12"));
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    d.grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/listy_do_miesiecy.png"));

    // Delayed: every list a month later, December outside the year.
    d.rbPoslizg->click();
    // The December list would move to month 13, outside the period 1 to 12. It is left unassigned
    // and counted as the one refused list.
    EXPECT_EQ(Miesiace(d), QStringLiteral("2,3,4,5,6,7,8,9,10,11,12,"));
    EXPECT_TRUE(d.Listy().Poslizg());
    EXPECT_EQ(d.Listy().Odrzucone(), 1);

    // Typed months, one row after another: (row, text, valid, cell, standard, delayed).
    struct Tprzypadek {
        int wiersz;
        const char* tekst;
        bool poprawny;
        const char* cela;
        bool normal, poslizg;
    };
    const Tprzypadek przypadki[] = {
        {3, "2", false, "", false, false},  // before the March list's own month: refused
        {3, "4", true, "4", false, true},   // the delayed month again selects its button
        {3, "13", false, "", false, false}, // outside the period: unassigned, marked
        {3, "0", true, "", false, false},   // 0 unassigns without an error
        {3, "3", true, "3", false, false},  // a hand change of its own
    };
    for (const Tprzypadek& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        EXPECT_EQ(d.WpiszMiesiac(p.wiersz, QString::fromLatin1(p.tekst)), p.poprawny);
        EXPECT_EQ(d.Grid->Cells(1, p.wiersz), QString::fromLatin1(p.cela));
        EXPECT_EQ(d.rbNormal->isChecked(), p.normal);
        EXPECT_EQ(d.rbPoslizg->isChecked(), p.poslizg);
    }
    // Typing every list's own month back is the standard assignment.
    d.rbPoslizg->click();
    // Rows 1 to 12 hold the lists of months 1 to 12, so typing each row's number restores the
    // standard assignment.
    for (int w = 1; w <= 12; ++w)
        d.WpiszMiesiac(w, QString::number(w));
    EXPECT_TRUE(d.rbNormal->isChecked());
    EXPECT_FALSE(d.rbPoslizg->isChecked());
    d.close();
}

TEST(ListyDoMies, OkGivesTheCopyBackCancelAndCloseKeepTheCallersRecord)
{
    const TListyOkresu wzor = Rok2026(ListyRoku());
    // koniec 0 presses OK, 1 presses Anuluj, and 2 calls reject, as closing the window frame does.
    for (const int koniec : {0, 1, 2}) { // OK, "Anuluj", the window frame
        SCOPED_TRACE(koniec);
        // Each round starts from its own copy of the same record and a cleared script, so nothing
        // carries over between rounds.
        TListyOkresu listy = wzor;
        Skrypt().Wyczysc();
        WDialogu<TlistyDoMies>([koniec](TlistyDoMies* d) {
            d->rbPoslizg->click();
            if (koniec == 0)
                d->BtnOK->click();
            else if (koniec == 1)
                d->BtnAnuluj->click();
            else
                d->reject();
        });
        // Only OK copies the dialog's delayed assignment into listy; the other two endings leave
        // the standard one.
        const bool wynik = PrzypiszListyDoMiesiecy(nullptr, listy);
        EXPECT_EQ(wynik, koniec == 0);
        EXPECT_EQ(listy.Poslizg(), koniec == 0);
        EXPECT_EQ(listy.Normalnie(), koniec != 0);
        if (koniec == 0) {
            EXPECT_EQ(Skrypt().OstatniTekst(),
                      ZamienKreskiNaEnter(QStringLiteral("     Przypisania:  \"Z POŚLIZGIEM\"|     Liczba odrzuconych list = 1||Nowe "
                                     "przypisania będą obowiązywały|aż do zamknięcia zestawu list lub do|następnego "
                                     "użycia tego okna.")));
        }
        if (koniec == 1) {
            EXPECT_EQ(Skrypt().OstatniTekst(), ZamienKreskiNaEnter(QStringLiteral("Anulowano ustawienia. Przywrócono "
                                                                                   "przypisania|obowiązujące przed "
                                                                                   "otwarciem tej planszy")));
        }
    }
}

TEST(ListyDoMies, ASetWithoutListsShowsOneEmptyRow)
{
    // A record with no lists still gives the heading row and one empty row.
    TListyOkresu listy;
    TlistyDoMies d(nullptr, listy);
    EXPECT_EQ(d.Grid->RowCount(), 2);
    EXPECT_EQ(d.Grid->Cells(0, 1), QString());
    EXPECT_EQ(d.Grid->Cells(1, 1), QString());
}
