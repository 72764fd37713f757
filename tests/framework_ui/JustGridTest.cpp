/*
 * Tests TjustGrid, a grid addressed as Cells(x, y), column then row, that counts the fixed column
 * 0 and the title row 0. Each column takes its kind from one letter of a code string. OknoJustGrid
 * sets 6 columns with the kinds CCDFIZ and their titles. Edytuj turns grid coordinates into table
 * coordinates by subtracting the fixed counts, opens the editor and returns the focused line edit.
 * Refused values are seen in Skrypt().pokazane.
 */
#include "framework/ui/JustGrid.h"

#include "ZestawTestowy.h"
#include "framework/core/Daty.h"
#include "framework/core/FormatyPL.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

struct OknoJustGrid {
    QWidget okno;
    TjustGrid* s = new TjustGrid(&okno);
    QLineEdit* obok = new QLineEdit(&okno);
    OknoJustGrid()
    {
        auto* u = new QVBoxLayout(&okno);
        u->addWidget(s);
        u->addWidget(obok);
        okno.resize(500, 260);
        // Fixed column 0, then text, date, decimal, integer, amount.
        s->UstawWymiary(6, 5);
        s->setXkolRodzaj(QStringLiteral("CCDFIZ"));
        s->setXkolTytuly(QStringLiteral("Lp;Opis;Data;Stopa;Ile;Kwota"));
    }
    void Pokaz()
    {
        okno.show();
        okno.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&okno));
    }
    QLineEdit* Edytuj(int x, int y)
    {
        s->setFocus();
        // Writing the cell's own value makes sure a table item exists, so item() below is not
        // null.
        s->setCells(x, y, s->Cells(x, y)); // the cell exists before it is edited
        s->setCurrentCell(y - s->FixedRows(), x - s->FixedCols());
        s->editItem(s->item(y - s->FixedRows(), x - s->FixedCols()));
        QTest::qWait(20);
        return qobject_cast<QLineEdit*>(QApplication::focusWidget());
    }
    // setText bypasses the key filter, as a paste would, and the key then ends the edit.
    void Wpisz(QLineEdit* e, const QString& t, Qt::Key klawisz = Qt::Key_Return)
    {
        e->setText(t);
        QTest::keyClick(e, klawisz);
        QTest::qWait(30);
    }
};

QColor Px(const QImage& o, const QPoint& p) { return QColor(o.pixel(p)); }

} // namespace

TEST(JustGrid, CodeStringsRowsAndTypedCells)
{
    OknoJustGrid o;
    TjustGrid& s = *o.s;
    // Codes are upper-cased, and the unknown 'x' becomes 'C'.
    s.setXkolRodzaj(QStringLiteral("czx"));
    EXPECT_EQ(s.XkolRodzaj(), "CZC");
    s.setXkolRodzaj(QStringLiteral("CCDFIZ"));
    const int szer1 = s.SzerokoscKolumny(1);
    // Worked widths: 40 is taken, 0 leaves column 1 as it was, and 5 is raised to 8.
    s.setXkolSzerok(QStringLiteral("40;0;5"));
    EXPECT_EQ(s.SzerokoscKolumny(0), 40);
    EXPECT_EQ(s.SzerokoscKolumny(1), szer1);
    EXPECT_EQ(s.SzerokoscKolumny(2), 8);
    EXPECT_EQ(s.Cells(3, 0), "Stopa") << "titles go to the title row";

    // With false, "0" and "0,00" load as empty cells. The export has one field per column, so six
    // fields for the five given.
    s.LadujWiersz(1, QStringLiteral("1;0;0,00;0,5;x"), false);
    EXPECT_EQ(s.WydajWiersz(1), "1;;;0,5;x;");
    // A ';' typed into a cell is removed, so the row string still splits into columns.
    s.setCells(1, 2, QStringLiteral("a;b"));
    EXPECT_EQ(s.WydajWiersz(2), ";ab;;;;");
    // With true the row loads as given.
    s.LadujWiersz(3, s.WydajWiersz(2), true);
    EXPECT_EQ(s.Cells(1, 3), "ab");
    // A negative or out-of-range column gives an empty string.
    EXPECT_EQ(s.WydajCelki(-1, 1, 3), "");
    EXPECT_EQ(s.WydajCelki(0, 9, 3), "");

    // With a value, CelaZlo writes it formatted and returns 0; with no value it only reads.
    EXPECT_EQ(s.CelaZlo(5, 1, 1234.5), 0);
    EXPECT_EQ(s.Cells(5, 1), "1.234,50");
    EXPECT_DOUBLE_EQ(s.CelaZlo(5, 1), 1234.5) << "the sentinel only reads";
    // An integer 0 shows as an empty cell.
    s.CelaInt(4, 1, 0);
    EXPECT_EQ(s.Cells(4, 1), "");
    s.CelaFlo(3, 1, 0.25);
    EXPECT_EQ(s.Cells(3, 1), "0,25");
    s.CelaDat(2, 1, KodujDate(2024, 2, 29));
    EXPECT_EQ(s.Cells(2, 1), "29.02.2024");
}

TEST(JustGrid, TheKeyFilterFollowsTheKind)
{
    OknoJustGrid o;
    TjustGrid& s = *o.s;
    const QChar p = ZnakDziesietny();
    EXPECT_FALSE(s.PrzepuscKlawisz(3, QStringLiteral("1,5"), 3, 0, p)) << "a second ,";
    EXPECT_FALSE(s.PrzepuscKlawisz(3, QString(), 0, 0, p)) << ", at the first position";
    EXPECT_FALSE(s.PrzepuscKlawisz(4, QStringLiteral("1"), 1, 0, p)) << ", in an integer";
    EXPECT_TRUE(s.PrzepuscKlawisz(3, QStringLiteral("1"), 1, 0, p));
    EXPECT_TRUE(s.PrzepuscKlawisz(5, QString(), 0, 0, u'-'));
    EXPECT_FALSE(s.PrzepuscKlawisz(5, QStringLiteral("5"), 1, 0, u'-'));
    EXPECT_FALSE(s.PrzepuscKlawisz(5, QString(), 0, 0, u'x'));
    EXPECT_TRUE(s.PrzepuscKlawisz(1, QString(), 0, 0, u'x'));
    // Per-column character limits: column 1 takes at most 3 characters.
    s.setXkolSzerZn(QStringLiteral("0;3"));
    EXPECT_FALSE(s.PrzepuscKlawisz(1, QStringLiteral("abc"), 3, 0, u'x'));

    o.Pokaz();
    s.setCells(5, 1, QStringLiteral("1.234,50"));
    QLineEdit* e = o.Edytuj(5, 1);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->text(), "1234,50") << "an amount is offered without grouping";
    e->selectAll();
    // 'a', the second ',' and nothing else are dropped; the amount keeps its leading '-'.
    QTest::keyClicks(e, "-1a2,5,");
    EXPECT_EQ(e->text(), "-12,5");
    QTest::keyClick(e, Qt::Key_Return);
    QTest::qWait(30);
    EXPECT_EQ(s.Cells(5, 1), "-12,50") << "normalised when the edit ends";
}

// An impossible date gets one error with the error icon. The editor keeps focus and EdycjaPoprawna
// turns false.
TEST(JustGrid, AnInvalidCellKeepsTheClerkUntilEsc)
{
    OknoJustGrid o;
    TjustGrid& s = *o.s;
    o.Pokaz();
    s.setCells(2, 1, QStringLiteral("01.02.2024"));
    Skrypt().Wyczysc();
    QLineEdit* e = o.Edytuj(2, 1);
    ASSERT_TRUE(e);
    o.Wpisz(e, QStringLiteral("31.02.2024"));
    ASSERT_EQ(Skrypt().pokazane.size(), 1u);
    EXPECT_EQ(Skrypt().pokazane.back().tekst, "Niepoprawna wartość");
    EXPECT_EQ(Skrypt().pokazane.back().ikona, Tikony::icError);
    EXPECT_EQ(QApplication::focusWidget(), e);
    EXPECT_FALSE(s.EdycjaPoprawna());
    // Mouse, arrow keys, Tab and leaving the grid stop, with no second message.
    s.setCurrentCell(2, 2);
    QTest::keyClick(e, Qt::Key_Tab);
    o.obok->setFocus(Qt::MouseFocusReason);
    QTest::qWait(30);
    EXPECT_EQ(s.currentRow(), 0);
    EXPECT_EQ(s.currentColumn(), 1);
    EXPECT_EQ(QApplication::focusWidget(), e);
    EXPECT_EQ(Skrypt().pokazane.size(), 1u);
    // Escape brings back the old value and releases the cell, after which moving works.
    QTest::keyClick(e, Qt::Key_Escape);
    QTest::qWait(30);
    EXPECT_EQ(s.Cells(2, 1), "01.02.2024");
    s.setCurrentCell(2, 2);
    EXPECT_EQ(s.currentRow(), 2);

    // With XkolError off the grid takes the value as typed.
    s.setProperty("XkolError", false);
    e = o.Edytuj(2, 2);
    ASSERT_TRUE(e);
    o.Wpisz(e, QStringLiteral("31.02.2024"));
    EXPECT_EQ(s.Cells(2, 2), "31.02.2024");
    EXPECT_EQ(Skrypt().pokazane.size(), 1u);
}

TEST(JustGrid, PastedNumbersAndTheOwnersTest)
{
    OknoJustGrid o;
    TjustGrid& s = *o.s;
    o.Pokaz();
    s.setCells(5, 1, QStringLiteral("7,00"));
    Skrypt().Wyczysc();
    QLineEdit* e = o.Edytuj(5, 1);
    ASSERT_TRUE(e);
    // The pasted "1234.56" is refused with one message and the old "7,00" stays.
    o.Wpisz(e, QStringLiteral("1234.56")); // pasted: the filter sees no keys
    EXPECT_EQ(Skrypt().pokazane.size(), 1u) << "a pasted dot is no decimal point";
    EXPECT_EQ(s.Cells(5, 1), "7,00");
    o.Wpisz(e, QStringLiteral("1.234,56"));
    EXPECT_EQ(s.Cells(5, 1), "1.234,56");

    std::vector<std::tuple<int, int, QString>> pytania;
    // The owner's test receives column, row and normalised text, so "012" arrives as "12". Setting
    // ok false refuses the value with a message and keeps the editor.
    s.OnXtestujCelke = [&](int x, int y, const QString& t, bool& ok) {
        pytania.emplace_back(x, y, t);
        ok = t != QLatin1String("13");
    };
    e = o.Edytuj(4, 2);
    ASSERT_TRUE(e);
    o.Wpisz(e, QStringLiteral("13"));
    EXPECT_EQ(Skrypt().pokazane.size(), 2u);
    EXPECT_EQ(QApplication::focusWidget(), e) << "a refused value keeps the cell";
    EXPECT_EQ(s.Cells(4, 2), "");
    o.Wpisz(e, QStringLiteral("012"));
    EXPECT_EQ(s.Cells(4, 2), "12");
    ASSERT_EQ(pytania.size(), 2u);
    EXPECT_EQ(pytania.back(), std::make_tuple(4, 2, QStringLiteral("12")));
}

TEST(JustGrid, ColourCodesReachThePaintedCells)
{
    OknoJustGrid o;
    TjustGrid& s = *o.s;
    // Colour codes are upper-cased. The sampled cells must show white and the default 'G' colour.
    s.setXkolPapier(QStringLiteral("0fg"));
    EXPECT_EQ(s.XkolPapier(), "0FG");
    s.setCells(1, 1, QStringLiteral("x"));
    s.setCells(2, 1, QStringLiteral("y"));
    o.Pokaz();
    // Hiding the highlight keeps the current cell's colour out of the sampled pixels.
    s.UkryjPodswietlenie();
    const QImage obraz = s.viewport()->grab().toImage();
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    obraz.save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/JustGrid.png"));
    const QRect f = s.visualRect(s.model()->index(1, 0));
    const QRect g = s.visualRect(s.model()->index(1, 1));
    EXPECT_EQ(Px(obraz, f.bottomRight() - QPoint(2, 2)), QColor(255, 255, 255));
    EXPECT_EQ(Px(obraz, g.bottomRight() - QPoint(2, 2)), QColor(192, 220, 192));
    // Overriding 'G' repaints the cell in the new colour, and turning automatic colours off gives
    // 'G' its default back.
    s.setXkolor(u'G', QColor(10, 20, 30));
    const QImage inny = s.viewport()->grab().toImage();
    EXPECT_EQ(Px(inny, g.bottomRight() - QPoint(2, 2)), QColor(10, 20, 30));
    s.setXautoKolory(false);
    EXPECT_EQ(s.Xkolor(u'G'), QColor(192, 220, 192));
}

TEST(JustGrid, WrappedRowsGrowAndReFitWhenAColumnNarrows)
{
    OknoJustGrid o;
    TjustGrid& s = *o.s;
    // Wrapping is on: the long text in the 200-px column makes row 1 taller than the default,
    // while row 2 keeps it. Narrowing to 60 px fits it again, taller still, and repeated repaints
    // leave its height as it is.
    s.setXkolJustBL(true);
    s.setXkolSzerok(QStringLiteral("30;200"));
    s.setCells(1, 1, QStringLiteral("długi tekst opisu, który nie mieści się w jednym wierszu wąskiej kolumny"));
    o.Pokaz();
    const int zwykla = s.DomyslnaWysokosc();
    QTest::qWait(50);
    const int szeroka = s.WysokoscWiersza(1);
    EXPECT_GT(szeroka, zwykla);
    EXPECT_EQ(s.WysokoscWiersza(2), zwykla);
    s.setXkolSzerok(QStringLiteral("0;60"));
    QTest::qWait(50);
    EXPECT_GT(s.WysokoscWiersza(1), szeroka) << "narrowing re-fits";
    s.viewport()->repaint();
    QTest::qWait(50);
    const int stala = s.WysokoscWiersza(1);
    s.viewport()->repaint();
    QTest::qWait(50);
    EXPECT_EQ(s.WysokoscWiersza(1), stala) << "painting does not grow a row for ever";
}
