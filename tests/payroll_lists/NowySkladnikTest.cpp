// The new-component picker: ranges, the type-ahead on the symbol and what
// the choice returns.
#include "../shell/OkienkaTestowe.h"

#include "framework/ui/JustGrid.h"
#include "payroll_lists/NowySkladnik.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

// Builds a type whose name equals its symbol, with method and read flag fixed, so the six types
// differ only in symbol, sign and benefit code. The ranges test shows how these sort: a nonzero
// kodZus (313, 331) lands in zkZasilki, minus in zkPotrac, the rest in zkDodatki.
TopisSkladnika TypNowySkladnik(const char* symbol, bool minus, int kodZus)
{
    TopisSkladnika o;
    o.SKsymbol = QString::fromUtf8(symbol);
    o.SKnazwa = QString::fromUtf8(symbol);
    o.SKminus = minus;
    o.SKkodZus = kodZus;
    o.SKmetoda = me_KwotaKlw;
    o.SKczytaj = QStringLiteral("W");
    return o;
}

// Typed characters, Polish letters included (QTest knows only ASCII keys).
void Pisz(QWidget* w, const QString& tekst)
{
    // Each character goes as a KeyPress with Qt::Key_unknown and the character as its text, so the
    // grid's type-ahead must read the event text, not the key code.
    for (QChar z : tekst) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(z));
        QApplication::sendEvent(w, &e);
    }
}

class NowySkladnik : public ::testing::Test {
protected:
    // Two additions, two benefits (313, 331), a deduction, a Polish symbol.
    TopisySkladnikow typy = {TypNowySkladnik("PREM", false, 0),  TypNowySkladnik("ZAS", false, 0),   TypNowySkladnik("ZCH", false, 313),
                             TypNowySkladnik("Zcwyn", false, 331), TypNowySkladnik("KOMOR", true, 0), TypNowySkladnik("ŚWIĄT", false, 0)};
    TkatalogSkladnikow katalog;
    // The catalog holds the same six types as the offered list, so a choice from the list can be
    // found again in the catalog.
    void SetUp() override { katalog.Opisy = typy; }

    static QStringList Symbole(const TLisNowySkladn& o)
    {
        QStringList s;
        // Starts at row 1, skipping row 0, so only the data rows' symbols are compared.
        for (int y = 1; y < o.Siatka->RowCount(); ++y)
            s << o.Siatka->Cells(0, y);
        return s;
    }
};

} // namespace

TEST_F(NowySkladnik, TheTypeAheadSelectsTheFirstSymbolBeginningWithTheTypedLettersInAnyCase)
{
    // A new picker opens on the full range with the first row chosen and nothing typed.
    TLisNowySkladn o(nullptr, katalog, typy);
    EXPECT_EQ(o.Zakres(), TLisNowySkladn::zkCalosc);
    EXPECT_EQ(o.WybranySymbol(), QStringLiteral("PREM"));
    QTest::keyClicks(o.Siatka, QStringLiteral("zc"));
    EXPECT_EQ(o.Wpisane(), QStringLiteral("zc"));
    // "zc" matches "ZCH" before "Zcwyn" because ZCH comes first in the list and case is ignored;
    // adding "W" makes "zcw", which only Zcwyn begins with.
    EXPECT_EQ(o.WybranySymbol(), QStringLiteral("ZCH"));
    QTest::keyClicks(o.Siatka, QStringLiteral("W"));
    EXPECT_EQ(o.WybranySymbol(), QStringLiteral("Zcwyn"));
    QTest::keyClicks(o.Siatka, QStringLiteral("yn!"));
    EXPECT_EQ(o.Wpisane(), QStringLiteral("zcWyn")); // a sixth character is ignored
    EXPECT_EQ(o.Symbol->text(), QStringLiteral("zcWyn"));
    QTest::keyClick(o.Siatka, Qt::Key_Backspace);
    QTest::keyClick(o.Siatka, Qt::Key_Delete);
    // Backspace and Delete each drop one typed character: "zcWyn" becomes "zcW".
    EXPECT_EQ(o.Wpisane(), QStringLiteral("zcW"));
    // No match, or nothing typed: the first row.
    QTest::keyClicks(o.Siatka, QStringLiteral("q"));
    // "zcWq" begins no symbol, so the selection falls back to row 1, PREM.
    EXPECT_EQ(o.WybranySymbol(), QStringLiteral("PREM"));
    // The program's own Polish folding: "świ" finds "ŚWIĄT" on any machine.
    o.UstawZakres(TLisNowySkladn::zkCalosc);
    // Changing the range clears what was typed.
    EXPECT_TRUE(o.Wpisane().isEmpty());
    Pisz(o.Siatka, QStringLiteral("świą"));
    EXPECT_EQ(o.WybranySymbol(), QStringLiteral("ŚWIĄT"));
}

TEST_F(NowySkladnik, EachRangeListsItsKindsOnly)
{
    TLisNowySkladn o(nullptr, katalog, typy);
    const struct {
        TLisNowySkladn::Tzakres zakres;
        QStringList symbole;
    } tabela[] = {
        {TLisNowySkladn::zkDodatki, {"PREM", "ZAS", "ŚWIĄT"}},
        {TLisNowySkladn::zkZasilki, {"ZCH", "Zcwyn"}},
        {TLisNowySkladn::zkPotrac, {"KOMOR"}},
        {TLisNowySkladn::zkCalosc, {"PREM", "ZAS", "ZCH", "Zcwyn", "KOMOR", "ŚWIĄT"}},
    };
    for (const auto& t : tabela) {
        // Clicking a range button both refills the grid and checks that button; the full range
        // keeps the list's own order.
        o.Zakresy[t.zakres]->click();
        EXPECT_EQ(Symbole(o), t.symbole) << t.zakres;
        EXPECT_TRUE(o.Zakresy[t.zakres]->isChecked());
    }
    // After the loop the full range is shown: row 5 is KOMOR, whose column 1 reads a dash, and row
    // 3 is ZCH, whose column 2 shows its code 313.
    EXPECT_EQ(o.Siatka->Cells(1, 5), QStringLiteral("–"));
    EXPECT_EQ(o.Siatka->Cells(2, 3), QStringLiteral("313"));
}

TEST_F(NowySkladnik, TheChoiceIsTheProgramWideTypeOfTheChosenSymbol)
{
    TskladnikPlacy SP;
    // The callback drives the picker once it is shown; Return confirms the row found by "zc", so
    // SP receives typy[2], ZCH.
    PrzyModalnym([](QWidget* w) {
        auto* o = qobject_cast<TLisNowySkladn*>(w);
        ASSERT_NE(o, nullptr);
        QTest::keyClicks(o->Siatka, QStringLiteral("zc"));
        QTest::keyClick(o->Siatka, Qt::Key_Return);
    });
    ASSERT_TRUE(WybierzSkladnikListy(nullptr, SP, katalog));
    EXPECT_EQ(SP.SKopis, typy[2]);

    // An empty range has one empty row: OK chooses nothing.
    TopisySkladnikow bezPotracen = {typy[0], typy[1]};
    // Set beforehand so the test can see that a failed choice resets it to 0.
    SP.SKodczyt[1] = 5;
    PrzyModalnym([](QWidget* w) {
        auto* o = qobject_cast<TLisNowySkladn*>(w);
        ASSERT_NE(o, nullptr);
        o->Zakresy[TLisNowySkladn::zkPotrac]->click();
        // The deduction range of this list is empty: row 0 plus one empty row gives 2.
        EXPECT_EQ(o->Siatka->RowCount(), 2);
        QTest::keyClick(o->Siatka, Qt::Key_Return);
    });
    EXPECT_FALSE(WybierzNowySkladnik(nullptr, SP, katalog, bezPotracen));
    EXPECT_TRUE(SP.SKopis.Pusty());
    EXPECT_EQ(SP.SKodczyt[1], 0);

    // A type of the given list that the program does not know.
    TopisySkladnikow obce = {TypNowySkladnik("OBCY", false, 0)};
    // OBCY is offered but absent from the catalog, so confirming it yields false.
    PrzyModalnym([](QWidget* w) { QTest::keyClick(qobject_cast<TLisNowySkladn*>(w)->Siatka, Qt::Key_Return); });
    EXPECT_FALSE(WybierzNowySkladnik(nullptr, SP, katalog, obce));

    // Escape cancels.
    PrzyModalnym([](QWidget* w) { QTest::keyClick(qobject_cast<TLisNowySkladn*>(w)->Siatka, Qt::Key_Escape); });
    EXPECT_FALSE(WybierzSkladnikListy(nullptr, SP, katalog));
}
