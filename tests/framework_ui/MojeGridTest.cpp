/*
 * Checks TmojeGrid, a table view bound to a dataset through UstawZrodlo. The dataset reports
 * moves, row changes and field edits through Powiadom, and the grid follows by moving its current
 * row, repainting one row or resetting. The grid in turn moves the dataset, commits typed values
 * through the dataset's field setters, and posts when the row is left; bad values or refused posts
 * keep the row and report through Skrypt(). Later tests cover keys that the clerk types while a
 * post's question stands: they are held for the clicked cell or dropped, depending on the answer.
 */
#include "framework/ui/MojeGrid.h"

#include "ZestawTestowy.h"
#include "PolskieLitery.h"
#include "WygladTestowy.h"
#include "ZrodloTestowe.h"
#include "framework/core/Kolory.h"
#include "framework/core/Komunikaty.h"
#include "framework/ui/ModulApli.h"
#include "framework/ui/OknaKomunikatow.h"
#include "framework/ui/Style.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <QTimer>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A window with a grid over a three-field dataset (text, number, text) and three rows, plus a line
// edit outside the grid as a second focus target.
struct OknoMojeGrid {
    TzrodloTestowe z;
    QWidget okno;
    // The grid is a child of okno; z is declared before okno, so the window and the grid are
    // destroyed before the dataset they read.
    TmojeGrid* siatka = new TmojeGrid(&okno);
    QLineEdit* obok = new QLineEdit(&okno);
    // UstawZrodlo comes after the fields and rows are filled, so the grid builds its columns from
    // them.
    OknoMojeGrid()
    {
        z.Pole(QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"), TrodzajPolaSiatki::Tekst);
        z.Pole(QStringLiteral("KWOTA"), QStringLiteral("Kwota"), TrodzajPolaSiatki::Liczba);
        z.Pole(QStringLiteral("ZNAK"), QStringLiteral("Znak"), TrodzajPolaSiatki::Tekst);
        z.wiersze = {{"Nowak", "1.234,50", "1"}, {"Kowal", "", "0"}, {"Lis", "-5,00", ""}};
        auto* u = new QVBoxLayout(&okno);
        u->addWidget(siatka);
        u->addWidget(obok);
        okno.resize(400, 200);
        siatka->UstawZrodlo(&z);
    }
    // Checks that the window is active, so keys and focus go to it.
    void Pokaz()
    {
        okno.show();
        okno.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&okno));
    }
    // Opens an editor on the dataset's current row at the given column and returns the focused
    // QLineEdit, or nullptr if focus went elsewhere.
    QLineEdit* Edytuj(int kolumna)
    {
        siatka->setFocus();
        siatka->setCurrentIndex(siatka->model()->index(z.biezacy, kolumna));
        siatka->edit(siatka->currentIndex());
        // The short wait lets the editor take focus before focusWidget is read.
        QTest::qWait(20);
        return qobject_cast<QLineEdit*>(QApplication::focusWidget());
    }
};

QColor PxMojeGrid(const QImage& o, int x, int y) { return QColor(o.pixel(x, y)); }

// A grid alone in a window of the given size, over the source, shown.
TmojeGrid* SiatkaWOknie(QWidget& okno, TzrodloSiatki& z, QSize rozmiar)
{
    // The grid is owned by okno; the caller must still wait for the window to become active before
    // sending input.
    auto* siatka = new TmojeGrid(&okno);
    (new QVBoxLayout(&okno))->addWidget(siatka);
    // The size is applied before the source is set, so the first layout already uses it.
    okno.resize(rozmiar);
    siatka->UstawZrodlo(&z);
    okno.show();
    okno.activateWindow();
    return siatka;
}

} // namespace

// Titles come from the fields, number columns are right-aligned, and the vertical header shows ">"
// only on the dataset's current row. A move on either side is followed by the other.
TEST(MojeGrid, TitlesAndTheMarkerFollowTheDataset)
{
    OknoMojeGrid o;
    o.Pokaz();
    QAbstractItemModel* m = o.siatka->model();
    ASSERT_EQ(m->columnCount(), 3);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "Nazwisko");
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), "Kwota");
    EXPECT_EQ(m->index(0, 1).data().toString(), "1.234,50");
    // TextAlignmentRole is masked to its horizontal part.
    EXPECT_EQ(m->index(0, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight, Qt::AlignRight);
    EXPECT_EQ(m->headerData(0, Qt::Vertical).toString(), ">");
    EXPECT_EQ(m->headerData(1, Qt::Vertical).toString(), "");
    // The dataset moves: the grid follows. The grid moves: the dataset follows.
    o.z.biezacy = 2;
    // A Przewiniecie notice moves the grid's current row to the dataset's row, 2, along with the
    // marker.
    o.z.Powiadom(TzmianaZrodla::Przewiniecie);
    EXPECT_EQ(o.siatka->currentIndex().row(), 2);
    EXPECT_EQ(m->headerData(2, Qt::Vertical).toString(), ">");
    // A key press in the grid moves the dataset too: from row 2 up to row 1.
    QTest::keyClick(o.siatka, Qt::Key_Up);
    EXPECT_EQ(o.z.biezacy, 1);
    EXPECT_EQ(o.siatka->Row(), 1);
    // Saved for a person to look at.
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    o.okno.grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/MojeGrid.png"));
}

// A field assignment in edit mode sends dataChanged for that row only, with no reset. A Wiersze
// notice resets the model so that a new row count is picked up.
TEST(MojeGrid, NotificationsRepaintTheRowOrResetOnlyWhenRowsChange)
{
    OknoMojeGrid o;
    // The spies attach before any change, so each count covers exactly the changes made below.
    QSignalSpy reset(o.siatka->model(), &QAbstractItemModel::modelReset);
    QSignalSpy zmiana(o.siatka->model(), &QAbstractItemModel::dataChanged);
    // The dataset must be in edit mode before UstawTekstPola is called.
    o.z.EdytujZrodlo();
    o.z.UstawTekstPola(0, QStringLiteral("Nowakowska"));
    EXPECT_EQ(reset.count(), 0);
    ASSERT_GE(zmiana.count(), 1);
    // The last dataChanged names row 0, the row that was assigned.
    EXPECT_EQ(zmiana.last().at(0).value<QModelIndex>().row(), 0);
    EXPECT_EQ(o.siatka->model()->index(0, 0).data().toString(), "Nowakowska");
    o.z.ZatwierdzZrodlo();
    // A row pushed straight into the test rows is invisible to the grid until the notice below.
    o.z.wiersze.push_back({"Wrona", "", ""});
    o.z.Powiadom(TzmianaZrodla::Wiersze);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(o.siatka->model()->rowCount(), 4);
}

// With 5000 rows, one repaint reads only the visible cells: more than none, fewer than 300.
TEST(MojeGrid, OnlyVisibleCellsAreRead)
{
    OknoMojeGrid o;
    o.z.wiersze.clear();
    // Five thousand rows is far more than a 200-pixel window shows, so reading every row would
    // exceed the limit.
    for (int i = 0; i < 5000; ++i)
        o.z.wiersze.push_back({QString::number(i), "", ""});
    o.z.Powiadom(TzmianaZrodla::Wiersze);
    o.Pokaz();
    // odczyty is reset after showing, so only the repaint below is counted.
    o.z.odczyty = 0;
    o.siatka->viewport()->repaint();
    EXPECT_GT(o.z.odczyty, 0);
    EXPECT_LT(o.z.odczyty, 300) << "the grid reads what it shows, never every row";
}

// A number with a dot is refused with one message, the cell keeps its value and the editor keeps
// focus. Moving off the row is blocked without a second message. A correct value is taken while
// the dataset stays in edit, and leaving the row then posts once.
TEST(MojeGrid, AWrongNumberIsRefusedAndTheEditorStays)
{
    OknoMojeGrid o;
    o.Pokaz();
    Skrypt().Wyczysc();
    QLineEdit* e = o.Edytuj(1);
    ASSERT_TRUE(e);
    // The decimal separator is a comma, so "1234.56" does not parse.
    e->setText(QStringLiteral("1234.56"));
    QTest::keyClick(e, Qt::Key_Return);
    QTest::qWait(30);
    ASSERT_EQ(Skrypt().bledy.size(), 1);
    EXPECT_EQ(Skrypt().bledy.last(), "Niepoprawna wartość") << "a pasted dot is no decimal point";
    EXPECT_EQ(o.z.wiersze[0][1], "1.234,50");
    // The editor stays focused, so the clerk can correct the value in place.
    EXPECT_EQ(QApplication::focusWidget(), e);
    // Moving to another row is refused before it happens, without a second message.
    QTest::keyClick(o.siatka, Qt::Key_Down);
    // Neither a key press nor a programmatic setCurrentIndex may move the grid or the dataset
    // while the editor holds a refused value.
    o.siatka->setCurrentIndex(o.siatka->model()->index(2, 1));
    QTest::qWait(30);
    EXPECT_EQ(o.z.biezacy, 0);
    EXPECT_EQ(o.siatka->currentIndex().row(), 0);
    EXPECT_EQ(Skrypt().bledy.size(), 1);
    // A good value is taken, and leaving the row posts it.
    e->setText(QStringLiteral("1234,56"));
    // "1234,56" parses, and it is stored as typed, with no grouping dot added.
    QTest::keyClick(e, Qt::Key_Return);
    QTest::qWait(30);
    EXPECT_EQ(o.z.wiersze[0][1], "1234,56");
    // Committing the value does not post; the dataset stays in edit until the row is left.
    EXPECT_EQ(o.z.stan, TstanZrodla::Edycja);
    o.siatka->setCurrentIndex(o.siatka->model()->index(1, 1));
    // Leaving row 0 posted exactly once, and the dataset then followed to row 1.
    EXPECT_EQ(o.z.zapisy, 1);
    EXPECT_EQ(o.z.biezacy, 1);
}

namespace {

// Qt log messages collected during the edit, searched afterwards for "closeEditor" warnings.
QStringList g_komunikatyQt;

// Installed with qInstallMessageHandler; it appends every message's text, whatever its type.
void ZbierajKomunikatyQt(QtMsgType, const QMessageLogContext&, const QString& tekst) { g_komunikatyQt << tekst; }

// A dataset whose module recalculates the row at every assignment, with the
// views held meanwhile: the grid hears "everything may differ".
struct TzrodloLiczace : TzrodloTestowe {
    // Every text assigned through the grid, in order, so a duplicate commit shows up as a repeated
    // entry.
    QStringList przypisania;
    // Each assignment writes "przeliczono " plus the value into column 2 of the current row, then
    // sends a Wiersze notice. So the grid gets a model reset while it is still committing the
    // editor.
    void UstawTekstPola(int p, const QString& t) override
    {
        przypisania << t;
        TzrodloTestowe::UstawTekstPola(p, t);
        // at() throws on an out-of-range row rather than writing past the vector.
        wiersze.at(static_cast<size_t>(biezacy))[2] = QStringLiteral("przeliczono ") + t;
        // This notice arrives while the editor's commit is still under way.
        Powiadom(TzmianaZrodla::Wiersze);
    }
};

} // namespace

// Enter and Tab each commit the typed value exactly once, even though the dataset resets the grid
// during the commit. The recalculated column shows the new text, the dataset stays in edit, and Qt
// logs no closeEditor warning. With Tab, the next cell's editor opens showing the recalculated
// text.
TEST(MojeGrid, ATypedValueIsCommittedOnceWhileTheDatasetRecalculatesTheRow)
{
    for (const Qt::Key klawisz : {Qt::Key_Return, Qt::Key_Tab}) {
        SCOPED_TRACE(klawisz == Qt::Key_Return ? "Enter" : "Tab");
        TzrodloLiczace z;
        z.Pole(QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"), TrodzajPolaSiatki::Tekst);
        z.Pole(QStringLiteral("KWOTA"), QStringLiteral("Kwota"), TrodzajPolaSiatki::Liczba);
        z.Pole(QStringLiteral("OPIS"), QStringLiteral("Opis"), TrodzajPolaSiatki::Tekst);
        z.wiersze = {{"Nowak", "", ""}, {"Kowal", "", ""}};
        QWidget okno;
        TmojeGrid* siatka = SiatkaWOknie(okno, z, QSize(400, 200));
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
        g_komunikatyQt.clear();
        // The previous handler is kept and restored before the checks, so Google Test output is
        // unaffected.
        const QtMessageHandler poprzedni = qInstallMessageHandler(ZbierajKomunikatyQt);
        const QModelIndex i = siatka->model()->index(0, 1);
        siatka->setFocus();
        siatka->setCurrentIndex(i);
        siatka->edit(i);
        // indexWidget returns the open editor for that cell, or null if none is open.
        auto* e = qobject_cast<QLineEdit*>(siatka->indexWidget(i));
        ASSERT_TRUE(e);
        // keyClicks types character by character, as the clerk would.
        QTest::keyClicks(e, "5000,00");
        QTest::keyClick(e, klawisz);
        QTest::qWait(30);
        // Restored before any EXPECT, because a failing check must not be collected as a Qt
        // message.
        qInstallMessageHandler(poprzedni);
        // A single entry proves the reset during the commit did not cause a second assignment.
        EXPECT_EQ(z.przypisania, QStringList{"5000,00"});
        EXPECT_EQ(i.data().toString(), "5000,00");
        EXPECT_EQ(siatka->model()->index(0, 2).data().toString(), "przeliczono 5000,00");
        EXPECT_EQ(z.stan, TstanZrodla::Edycja);
        // On failure, all collected messages are printed.
        EXPECT_TRUE(g_komunikatyQt.filter(QStringLiteral("closeEditor")).isEmpty())
            << g_komunikatyQt.join(QLatin1Char('\n')).toStdString();
        // Tab goes on to the next cell's editor, which shows that cell.
        if (klawisz == Qt::Key_Tab) {
            // Tab moves to column 2 of the same row, whose text the dataset has just recalculated.
            EXPECT_EQ(siatka->currentIndex(), siatka->model()->index(0, 2));
            auto* nastepny = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_TRUE(nastepny);
            EXPECT_EQ(nastepny->text(), "przeliczono 5000,00");
        }
    }
}

// Every Polish letter, typed through key events into an open editor, appears in the editor and is
// committed to the cell by Enter.
TEST(MojeGrid, EveryPolishLetterTypedIntoTheEditorReachesTheCell)
{
    TzrodloLiczace z;
    z.Pole(QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"), TrodzajPolaSiatki::Tekst);
    z.Pole(QStringLiteral("KWOTA"), QStringLiteral("Kwota"), TrodzajPolaSiatki::Liczba);
    z.Pole(QStringLiteral("OPIS"), QStringLiteral("Opis"), TrodzajPolaSiatki::Tekst);
    z.wiersze = {{"Nowak", "", ""}};
    QWidget okno;
    TmojeGrid* siatka = SiatkaWOknie(okno, z, QSize(400, 200));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    const QModelIndex i = siatka->model()->index(0, 0);
    siatka->setFocus();
    siatka->setCurrentIndex(i);
    siatka->edit(i);
    auto* e = qobject_cast<QLineEdit*>(siatka->indexWidget(i));
    ASSERT_TRUE(e);
    // Selecting all first makes the typed letters replace "Nowak" rather than join it.
    e->selectAll();
    // PiszKlawiszami sends key events for each letter of WszystkiePolskieLitery into the editor.
    PiszKlawiszami(e, WszystkiePolskieLitery());
    EXPECT_EQ(e->text(), WszystkiePolskieLitery());
    QTest::keyClick(e, Qt::Key_Return);
    QTest::qWait(30);
    // After Enter the cell holds exactly the typed letters.
    EXPECT_EQ(i.data().toString(), WszystkiePolskieLitery());
}

// When the post is refused, a move to another row is undone: the dataset and the grid both stay on
// row 0, and one error is recorded.
TEST(MojeGrid, ARefusedPostKeepsTheRow)
{
    OknoMojeGrid o;
    o.Pokaz();
    o.z.EdytujZrodlo();
    // With odmowZapisu set, the post fails with the "Zapis odrzucony" error checked below.
    o.z.odmowZapisu = true;
    Skrypt().Wyczysc();
    // The move to row 2 triggers the post, because the dataset is in edit.
    o.siatka->setCurrentIndex(o.siatka->model()->index(2, 0));
    EXPECT_EQ(o.z.biezacy, 0);
    EXPECT_EQ(o.siatka->currentIndex().row(), 0);
    ASSERT_EQ(Skrypt().bledy.size(), 1);
    EXPECT_EQ(Skrypt().bledy.last(), "Zapis odrzucony");
}

// RysujZnacznik draws a box only for a text field whose name matches exactly, and ticks it when
// the value is "1"; "0" and empty draw an empty box. A number field draws nothing and returns
// false. The pixels are checked at points on the box's edge and on the tick.
TEST(MojeGrid, CheckBoxOnlyForTextFields)
{
    OknoMojeGrid o;
    o.Pokaz();
    // A 40×20 cell, so QRect::right() is 39 and bottom() is 19.
    const QRect r(0, 0, 40, 20);
    // Moves the dataset to the row, then draws the column's marker on a white image; narysowal
    // receives RysujZnacznik's result.
    const auto rysuj = [&](int wiersz, int kolumna, bool& narysowal) {
        o.z.biezacy = wiersz;
        o.z.Powiadom(TzmianaZrodla::Przewiniecie);
        QImage obraz(r.size(), QImage::Format_RGB32);
        obraz.fill(Qt::white);
        QPainter p(&obraz);
        p.setPen(Qt::black);
        narysowal = o.siatka->RysujZnacznik(o.z.pola[static_cast<size_t>(kolumna)].nazwa, p, r, {}, kolumna);
        return obraz;
    };
    // The box side is 13 scaled pixels.
    const int b = SkalujWartosc(13);
    // The top-left corner of the centred box. At scale 1 that is x0 = (39 − 13) / 2 = 13 and y0 =
    // (19 − 13) / 2 = 3.
    const int x0 = (r.right() - b) / 2, y0 = (r.bottom() - b) / 2;
    const auto s = [](int n) { return SkalujWartosc(n); };
    bool n = false;
    QImage liczba = rysuj(0, 1, n);
    EXPECT_FALSE(n);
    EXPECT_EQ(PxMojeGrid(liczba, x0, y0 + 5), QColor(Qt::white));
    // The field is named "ZNAK", so a lowercase "znak" draws nothing.
    EXPECT_FALSE(o.siatka->RysujZnacznik(QStringLiteral("znak"), *std::make_unique<QPainter>(&liczba), r, {}, 2))
        << "the name compares exactly";
    // Row 1 holds "0" and row 2 an empty value; both draw a box without a tick.
    for (int w : {1, 2}) {
        QImage pusty = rysuj(w, 2, n);
        EXPECT_TRUE(n);
        EXPECT_EQ(PxMojeGrid(pusty, x0, y0 + 5), QColor(Qt::black)) << "the box";
        EXPECT_EQ(PxMojeGrid(pusty, x0 + s(4), y0 + s(8)), QColor(Qt::white)) << "no tick";
    }
    // Row 0 holds "1", so the box is ticked.
    QImage tak = rysuj(0, 2, n);
    EXPECT_TRUE(n);
    EXPECT_EQ(PxMojeGrid(tak, x0, y0 + 5), QColor(Qt::black));
    EXPECT_EQ(PxMojeGrid(tak, x0 + s(4), y0 + s(8)), QColor(Qt::black));
    // The tick is checked at two vertically adjacent pixels, so a one-pixel line fails.
    EXPECT_EQ(PxMojeGrid(tak, x0 + s(4), y0 + s(8) + 1), QColor(Qt::black)) << "two pixels thick";
}

// The colour and gradient settings are clamped to their ranges. With no program style in force,
// the header keeps its plain colours and still draws the line along its bottom edge. Under the
// program's style the header takes a two-colour gradient, and the line can be switched off.
TEST(MojeGrid, SettingsAndTheLineUnderTheTitles)
{
    // The guard puts a style in force for the whole test, with the program style off, as the
    // title-row comment below states.
    const TwygladTestowy wyglad(sa_Win10nor, false);
    OknoMojeGrid o;
    // Values above the range become 2.
    o.siatka->setXautoFixKolor(5);
    EXPECT_EQ(o.siatka->XautoFixKolor(), 2);
    // Negative values become 0.
    o.siatka->setXautoFixKolor(-1);
    EXPECT_EQ(o.siatka->XautoFixKolor(), 0);
    // The gradient setting is capped at 50.
    o.siatka->setXautoGradient(70);
    EXPECT_EQ(o.siatka->XautoGradient(), 50);
    o.siatka->setXautoFixKolor(1);
    o.Pokaz();
    // With no program style the title row keeps its colour, the line is still drawn.
    const QImage naglowek = o.siatka->horizontalHeader()->grab().toImage();
    // The bottom row of the header is the line, in style colour 23.
    EXPECT_EQ(PxMojeGrid(naglowek, 20, naglowek.height() - 1).rgb() & 0xFFFFFF, KolorStylu(23).rgb() & 0xFFFFFF);
    // Two pixels down from the top, the header shows plain style colour 24.
    EXPECT_EQ(PxMojeGrid(naglowek, 20, 2).rgb() & 0xFFFFFF, KolorStylu(24).rgb() & 0xFFFFFF);
    // Under the program's own style the titles take the gradient.
    UstawStylKolorow(sa_SzarNieb, true);
    // Przeladujkolory makes the grid pick up the style that was just set.
    o.siatka->Przeladujkolory();
    const QImage gradient = o.siatka->horizontalHeader()->grab().toImage();
    // The top row of the header starts the gradient.
    EXPECT_EQ(PxMojeGrid(gradient, 20, 0).rgb() & 0xFFFFFF, o.siatka->GradientPoczatek().rgb() & 0xFFFFFF);
    EXPECT_NE(o.siatka->GradientPoczatek(), o.siatka->GradientKoniec());
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    o.siatka->grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/MojeGrid_gradient.png"));
    // With the line off, the bottom row is no longer colour 23.
    o.siatka->setXautoFixLinie(false);
    const QImage bez = o.siatka->horizontalHeader()->grab().toImage();
    // The header is grabbed again after the change, so the new setting shows up in it.
    EXPECT_NE(PxMojeGrid(bez, 20, bez.height() - 1).rgb() & 0xFFFFFF, KolorStylu(23).rgb() & 0xFFFFFF);
}

// Refreshing a column moves the current cell away and back, two currentChanged signals, and ends
// on the same column. With a single column there is nowhere to move, so the refresh does nothing.
// UstawKolumny replaces the columns with the given title and width.
TEST(MojeGrid, RefreshingAColumnComesBackAndOneColumnDoesNothing)
{
    OknoMojeGrid o;
    o.Pokaz();
    // Column 2 is the column that will be refreshed.
    o.siatka->setCurrentIndex(o.siatka->model()->index(0, 2));
    QSignalSpy ruch(o.siatka->selectionModel(), &QItemSelectionModel::currentChanged);
    // The column is left and then returned to, hence two signals.
    o.siatka->OdswiezKolumne(2);
    EXPECT_EQ(ruch.count(), 2);
    EXPECT_EQ(o.siatka->Col(), 2);
    // Only one column remains, the NAZWISKO field, titled "Kto", centred and 80 pixels wide.
    o.siatka->UstawKolumny({{QStringLiteral("NAZWISKO"), QStringLiteral("Kto"), TwyrownaniePola::Srodek, 80}});
    EXPECT_EQ(o.siatka->model()->headerData(0, Qt::Horizontal).toString(), "Kto");
    EXPECT_EQ(o.siatka->columnWidth(0), 80);
    ruch.clear();
    // With one column the refresh must emit no signal at all.
    o.siatka->OdswiezKolumne(0);
    EXPECT_EQ(ruch.count(), 0);
}

// UstawPoleKolumny names the field that supplies each row's name to the drawing callback.
// Read-only mode drops the editable flag. UstawRysowanie lets the caller return colours per cell,
// and selecting the current row counts as one selected row.
TEST(MojeGrid, SelectedRowsAndTheModulesDrawing)
{
    OknoMojeGrid o;
    // NAZWISKO values such as "Kowal" become the row names that the callback receives.
    o.siatka->UstawPoleKolumny(0, QStringLiteral("NAZWISKO"));
    // The flag is cleared on every cell, as the check on cell (0,0) shows.
    o.siatka->UstawTylkoDoOdczytu(true);
    EXPECT_FALSE(o.siatka->model()->flags(o.siatka->model()->index(0, 0)) & Qt::ItemIsEditable);
    QStringList nazwy;
    // Called for each painted cell, so visible rows add their names to nazwy.
    o.siatka->UstawRysowanie([&](const TopisKomorki& k) {
        nazwy << k.nazwaWiersza;
        TrysunekKomorki r;
        // Red text in column 1, except on the highlighted row.
        if (k.kolumna == 1 && !k.wyrozniona)
            r.kolorCzcionki = QColor(200, 0, 0);
        return r;
    });
    o.Pokaz();
    o.siatka->viewport()->repaint();
    EXPECT_TRUE(nazwy.contains("Kowal"));
    // Making row 0 current is enough to count it as the one selected row.
    o.siatka->setCurrentIndex(o.siatka->model()->index(0, 0));
    EXPECT_EQ(o.siatka->IleWybranych(), 1);
    EXPECT_TRUE(o.siatka->BiezacyWybrany());
}

// The module's edit-mode action is enabled only over an editor whose dataset ZrodloKontrolki can
// find and which is not yet in edit. Triggering the action puts that dataset into edit, after
// which the action is disabled again.
TEST(MojeGrid, TheEditActionPutsTheEditorsDatasetIntoEdit)
{
    TModulApli modul;
    OknoMojeGrid o;
    o.Pokaz();
    QLineEdit* e = o.Edytuj(0);
    ASSERT_TRUE(e);
    // An editor opened by the grid leads back to the grid's dataset.
    EXPECT_EQ(ZrodloKontrolki(e), &o.z);
    // The menu is opened by a direct call here instead of a click; the position is a local point.
    modul.MenuOkienEdit(e, QPoint(2, 2));
    EXPECT_TRUE(modul.A_Edycja->isEnabled());
    modul.APopupOkienEdit->hide();
    // The line edit beside the grid has no dataset, so the action is off.
    modul.MenuOkienEdit(o.obok, QPoint(2, 2));
    EXPECT_FALSE(modul.A_Edycja->isEnabled());
    modul.APopupOkienEdit->hide();
    // The menu is opened again over the grid's editor so that the action's target is that editor
    // before it is triggered.
    modul.MenuOkienEdit(e, QPoint(2, 2));
    modul.A_Edycja->trigger();
    modul.APopupOkienEdit->hide();
    EXPECT_EQ(o.z.stan, TstanZrodla::Edycja);
    // The dataset is already in edit, so the action is off again.
    modul.MenuOkienEdit(e, QPoint(2, 2));
    modul.APopupOkienEdit->hide();
    EXPECT_FALSE(modul.A_Edycja->isEnabled()) << "already editing";
}

// Narrow fields under long or wide titles, and a table's own title over a set
// width: every column is at least as wide as its title in the header's font.
TEST(MojeGrid, NoColumnIsNarrowerThanItsTitle)
{
    // Three fields whose widths, 10, 1 and 3, are too narrow for their titles: a date, a
    // one-character text, and a short code under a wide title.
    TzrodloTestowe z;
    z.Pole(QStringLiteral("Urodzony"), QStringLiteral("Data urodz."), TrodzajPolaSiatki::Data);
    z.Pole(QStringLiteral("Cecha"), QStringLiteral("Cecha"), TrodzajPolaSiatki::Tekst);
    z.Pole(QStringLiteral("KOD"), QStringLiteral("WWW MMM"), TrodzajPolaSiatki::Tekst);
    // szerokosc is set after Pole and before UstawZrodlo, so the grid builds its first columns
    // from these widths.
    z.pola[0].szerokosc = 10;
    z.pola[1].szerokosc = 1;
    z.pola[2].szerokosc = 3;
    z.wiersze = {{"1944-05-14", "A", "x"}};
    TmojeGrid siatka;
    siatka.resize(600, 120);
    siatka.UstawZrodlo(&z);
    // Each section must be at least as wide as its title in the header's own font, plus 4 pixels.
    const auto sprawdz = [&siatka](const char* jak) {
        const QHeaderView* n = siatka.horizontalHeader();
        for (int k = 0; k < siatka.model()->columnCount(); ++k) {
            const QString t = siatka.model()->headerData(k, Qt::Horizontal).toString();
            // The message names the check stage and the offending title.
            EXPECT_GE(n->sectionSize(k), n->fontMetrics().horizontalAdvance(t) + 4) << jak << ": \"" << t.toStdString() << "\"";
        }
    };
    sprawdz("from the fields");
    // The table's own columns: one with no title and width 0, and one with a long title over width
    // 12.
    siatka.UstawKolumny({{QStringLiteral("Urodzony"), QString(), TwyrownaniePola::Lewo, 0},
                         {QStringLiteral("KOD"), QStringLiteral("Kod świadczenia"), TwyrownaniePola::Lewo, 12}});
    // The same rule must hold after the columns are replaced.
    sprawdz("from the table");
    siatka.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&siatka));
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    siatka.grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/MojeGrid_tytuly.png"));
}

// The dataset moves to another row while a value typed into an open editor has
// not gone in yet: the value has no row to go to, and the clerk is told so.
TEST(MojeGrid, AValueTypedForARowTheDatasetHasLeftIsNeverDroppedSilently)
{
    // The dataset moves from row 1 to row 0 while an editor opened for row 1 holds typed text. The
    // grid follows to row 0, neither row takes the text, and one error quotes the text.
    OknoMojeGrid o;
    o.Pokaz();
    // The dataset is set to row 1 before the editor opens, so the editor belongs to row 1.
    o.z.biezacy = 1;
    QLineEdit* e = o.Edytuj(0);
    ASSERT_TRUE(e);
    // wierszSiatki records the row the editor was opened for.
    ASSERT_EQ(e->property("wierszSiatki").toInt(), 1);
    e->setText(QStringLiteral("Kowalski"));
    Skrypt().Wyczysc();
    // The dataset moves on its own, not through the grid.
    o.z.biezacy = 0;
    // Przewiniecie tells the grid that the dataset has moved to another row.
    o.z.Powiadom(TzmianaZrodla::Przewiniecie);
    QTest::qWait(30);
    EXPECT_EQ(o.siatka->currentIndex().row(), 0);
    EXPECT_EQ(o.z.wiersze[1][0], "Kowal");
    EXPECT_EQ(o.z.wiersze[0][0], "Nowak");
    // The error must quote the lost text so that the clerk can see what was not saved.
    ASSERT_EQ(Skrypt().bledy.size(), 1) << "the typed value went without a word";
    EXPECT_TRUE(Skrypt().bledy[0].contains(QStringLiteral("Kowalski"))) << Skrypt().bledy[0].toStdString();
}

namespace {

// A dataset whose post asks first, as a board does: a modal window with its
// own event loop (it answers itself a moment later).
struct TzrodloZPytaniem : TzrodloTestowe {
    // How many times the post asked; each test expects exactly one.
    int pytania = 0;
    // Opens a modal dialog with its own event loop and posts after it closes. Events already
    // queued for the window, such as the click and keys, are delivered inside that loop while the
    // move is still pending.
    void ZatwierdzZrodlo() override
    {
        ++pytania;
        // The active window is the dialog's parent, so the dialog is modal over the grid's window.
        QDialog d(QApplication::activeWindow());
        d.setModal(true);
        // The dialog accepts itself after 30 ms, so exec returns without any input.
        QTimer::singleShot(30, &d, &QDialog::accept);
        // Posted events may be processed inside this nested loop.
        d.exec();
        TzrodloTestowe::ZatwierdzZrodlo();
    }
};

// A click on a row's first cell, posted to the window as the window system hands it out.
void KlikWiersza(TmojeGrid* siatka, int wiersz)
{
    // Events posted to the QWindow go through the same queue as the keys posted after them, so the
    // click and the keys keep their order.
    QWindow* w = siatka->window()->windowHandle();
    // The centre of the row's first cell, mapped from viewport coordinates to window coordinates.
    const QPointF punkt(
        siatka->viewport()->mapTo(siatka->window(), siatka->visualRect(siatka->model()->index(wiersz, 0)).center()));
    const QPointF globalny = w->mapToGlobal(punkt.toPoint());
    // Press and release are both posted, so the click completes only when the event loop runs.
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, punkt, punkt, globalny, Qt::LeftButton,
                                                   Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, punkt, punkt, globalny, Qt::LeftButton,
                                                   Qt::NoButton, Qt::NoModifier));
}

} // namespace

// A click on another row while the current one holds an edit, and keys typed at
// once, all reaching the window before the question the post asks: the keys
// wait for the move and go into the clicked row's cell; when the post is
// refused they are typed into no row at all.
TEST(MojeGrid, KeysTypedWhileTheMoveAsksWaitForTheRowTheyWereTypedFor)
{
    // A click on row 1 while row 2 is in edit triggers the post's question. Keys posted right
    // behind the click must reach row 1's cell if the post succeeds; if it is refused they must be
    // dropped, leaving the grid on row 2 with no editor. The question is asked exactly once.
    for (const bool odmowa : {false, true}) {
        SCOPED_TRACE(odmowa ? "the post refused" : "the post done");
        TzrodloZPytaniem z;
        z.Pole(QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"), TrodzajPolaSiatki::Tekst);
        z.wiersze = {{"Nowak"}, {"Kowal"}, {"Lis"}};
        // Row 2 is current and row 1 will be clicked, so the post happens on the move.
        z.biezacy = 2;
        QWidget okno;
        TmojeGrid* siatka = SiatkaWOknie(okno, z, QSize(300, 200));
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
        siatka->setFocus();
        // Edit mode on row 2 is what makes the move post.
        z.EdytujZrodlo();
        z.odmowZapisu = odmowa;
        Skrypt().Wyczysc();
        QWindow* w = okno.windowHandle();
        // All input is posted before any of it is processed, as it would be if the clerk typed
        // faster than the question opened.
        KlikWiersza(siatka, 1);
        // "A", "l", "a" and Return, each as a press and a release.
        for (const auto& [klawisz, tekst] : {std::pair{Qt::Key_A, "A"}, {Qt::Key_L, "l"}, {Qt::Key_A, "a"},
                                            {Qt::Key_Return, "\r"}}) {
            QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, klawisz, Qt::NoModifier, QString::fromLatin1(tekst)));
            QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, klawisz, Qt::NoModifier, QString::fromLatin1(tekst)));
        }
        // With the post refused, the test waits for any error or message, then long enough for the
        // held keys to be delivered and discarded.
        if (odmowa) {
            // Doczekaj returns whether the condition became true in time.
            ASSERT_TRUE(Doczekaj([&] { return !Skrypt().bledy.isEmpty() || !Skrypt().pokazane.empty(); }));
            QTest::qWait(100); // the held keys' turn has come and gone
            EXPECT_EQ(siatka->Row(), 2);
            EXPECT_EQ(z.wiersze[1][0], QStringLiteral("Kowal"));
            EXPECT_EQ(z.wiersze[2][0], QStringLiteral("Lis"));
            EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
        } else {
            // With the post done, the held keys type "Ala" into row 1's cell, and Return commits
            // it.
            EXPECT_TRUE(Doczekaj([&] { return z.wiersze[1][0] == QLatin1String("Ala"); }));
            EXPECT_EQ(siatka->Row(), 1);
            EXPECT_EQ(z.wiersze[2][0], QStringLiteral("Lis"));
        }
        // The click and the Return must not cause a second post.
        EXPECT_EQ(z.pytania, 1);
    }
}

namespace {

// A dataset whose post asks in a real window of its own (pytanie: true goes
// on, false refuses), and keys typed into that window while it stands.
struct TzrodloZOknemPytania : TzrodloTestowe {
    // Shows the question and returns its answer: true lets the post go on, false calls Przerwij
    // before the base post.
    std::function<bool()> pytanie;
    // Called from inside the question's event loop once its window exists; the tests use it to
    // post keys to that window.
    std::function<void()> gdyPyta;
    // The single-shot timer fires only after the question's own loop starts, so gdyPyta finds the
    // modal window already shown.
    void ZatwierdzZrodlo() override
    {
        QTimer::singleShot(0, [this] { gdyPyta(); });
        // pytanie() blocks in its own loop until it is answered.
        if (!pytanie())
            Przerwij();
        TzrodloTestowe::ZatwierdzZrodlo();
    }
};

// A key code, the text it produces, and its modifiers, as posted in a QKeyEvent.
struct TklawiszTestu {
    Qt::Key klawisz;
    QString tekst;
    Qt::KeyboardModifiers modyfikatory = Qt::NoModifier;
};

// Press and release of each key, posted to a window as the window system hands them out.
void WpiszDoOkna(QWindow* okno, const std::vector<TklawiszTestu>& klawisze)
{
    // The keys are posted in order, each as a press followed by its release, and none is delivered
    // until the event loop runs.
    for (const auto& [klawisz, tekst, m] : klawisze) {
        QCoreApplication::postEvent(okno, new QKeyEvent(QEvent::KeyPress, klawisz, m, tekst));
        QCoreApplication::postEvent(okno, new QKeyEvent(QEvent::KeyRelease, klawisz, m, tekst));
    }
}

} // namespace

// A click on another row while the current one holds an edit; the post asks,
// and the clerk's keys reach the question's own window. A message box keeps
// what answers it (Enter, Escape, a letter that is a button's mnemonic); every
// key the cell editor takes (text, Space, Backspace, the arrows, Tab, with
// Shift or Ctrl) was typed for the clicked cell and reaches it, in order and
// behind nothing, once the question is answered "OK", with the keys typed
// after the answer behind it: the cell ends as a plain editor would after the
// same keys. "Anuluj" keeps the row left, the kept keys go, and the clicked
// cell is no longer selected. A dialog with a text field takes every key itself.
TEST(MojeGrid, KeysTypedIntoAQuestionThatTakesNoTextWaitForTheClickedCell)
{
    // Real message windows are used, so the keys go to an actual Qt message box or dialog.
    ZainstalujOknaKomunikatow();
    // Restores Skrypt() as the message service when the test ends, even after a failed ASSERT.
    const auto wroc = qScopeGuard([] { UstawUslugeKomunikatow(&Skrypt()); });
    const QString kZmiany = QStringLiteral("Czy zatwierdzić dokonane zmiany ?");
    QString wDialogu;
    // A dialog with a text field, which takes every typed key itself. Its final text is kept in
    // wDialogu, and its result is whether it was accepted.
    const auto dialogZPolem = [&] {
        QDialog d(QApplication::activeWindow());
        auto* pole = new QLineEdit(&d);
        auto* ok = new QPushButton(QStringLiteral("OK"), &d);
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
        auto* u = new QVBoxLayout(&d);
        u->addWidget(pole);
        u->addWidget(ok);
        pole->setFocus();
        const bool tak = d.exec() == QDialog::Accepted;
        wDialogu = pole->text();
        return tak;
    };
    // Key definitions for the cases below, each with the text the platform would attach to it.
    const TklawiszTestu ret{Qt::Key_Return, QStringLiteral("\r")};
    const TklawiszTestu esc{Qt::Key_Escape, QStringLiteral("\x1b")};
    const TklawiszTestu bs{Qt::Key_Backspace, QStringLiteral("\b")};
    const TklawiszTestu lewo{Qt::Key_Left, QString()};
    const TklawiszTestu shiftLewo{Qt::Key_Left, QString(), Qt::ShiftModifier};
    const TklawiszTestu ctrlLewo{Qt::Key_Left, QString(), Qt::ControlModifier};
    const TklawiszTestu tab{Qt::Key_Tab, QStringLiteral("\t")};
    const TklawiszTestu home{Qt::Key_Home, QString()};
    const TklawiszTestu end{Qt::Key_End, QString()};
    const TklawiszTestu del{Qt::Key_Delete, QStringLiteral("\x7f")};
    const TklawiszTestu shiftHome{Qt::Key_Home, QString(), Qt::ShiftModifier};
    const TklawiszTestu ctrlA{Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier};
    // Builds a key from one character: the key code is the upper-case code point, and upper-case
    // letters get Shift.
    const auto znak = [](char16_t c) {
        return TklawiszTestu{Qt::Key(QChar::toUpper(char32_t(c))), QString(QChar(c)),
                             QChar::isUpper(char32_t(c)) ? Qt::ShiftModifier : Qt::NoModifier};
    };
    // Turns a string into one key per character.
    const auto tekst = [&](const QString& t) {
        std::vector<TklawiszTestu> k;
        for (const QChar c : t)
            k.push_back(znak(c.unicode()));
        return k;
    };
    // Joins two key lists, so that text and special keys can be written in order.
    const auto i = [](std::vector<TklawiszTestu> a, const std::vector<TklawiszTestu>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The OK/Cancel question that the post asks in most cases.
    const auto okAnuluj = [&] { return PytanieOkAnuluj(kZmiany, 1); };
    // Traced, "Backspace": "4807", then Backspace gives "480", then "6,00" gives "4806,00".
    // "Ctrl+Left": "00 zł", two word-steps to the start, then "48," gives "48,00 zł". In the first
    // case Enter answers OK, and "6" typed after the answer lands behind "4,5", giving "4,56".
    const struct {
        const char* opis;
        std::function<bool()> pytanie;
        std::vector<TklawiszTestu> wPytaniu, poOdpowiedzi;
        int wiersz;          // where the cursor ends
        QString komorka;     // the clicked row's text then
        const char* wDialogu;
        int kolumna = 0;     // where the cursor ends
    } kPrzypadki[] = {
        {"OK by Enter, keys typed on behind the kept ones", okAnuluj, {znak('4'), znak(','), znak('5'), ret},
         {znak('6'), ret}, 1, QStringLiteral("4,56"), ""},
        {"Backspace", okAnuluj, i(i(tekst(QStringLiteral("4807")), {bs}), i(tekst(QStringLiteral("6,00")), {ret})), {},
         1, QStringLiteral("4806,00"), ""},
        {"the arrows", okAnuluj,
         i(i(tekst(QStringLiteral("486,00")), {lewo, lewo, lewo, lewo}), i(tekst(QStringLiteral("0")), {ret})), {}, 1,
         QStringLiteral("4806,00"), ""},
        {"Shift+Left", okAnuluj, i(i(tekst(QStringLiteral("4807")), {shiftLewo}), i(tekst(QStringLiteral("6,00")), {ret})),
         {}, 1, QStringLiteral("4806,00"), ""},
        {"Ctrl+Left", okAnuluj, i(i(tekst(QStringLiteral("00 zł")), {ctrlLewo, ctrlLewo}), i(tekst(QStringLiteral("48,")), {ret})),
         {}, 1, QStringLiteral("48,00 zł"), ""},
        {"Home, Delete, End, Shift+Home and Ctrl+A", okAnuluj,
         i(i(i(tekst(QStringLiteral("9")), {ctrlA}), i(tekst(QStringLiteral("x806,0")), {home, del})),
           i(i(tekst(QStringLiteral("4")), {end}), i(tekst(QStringLiteral("0")), {shiftHome, ctrlA, end, ret}))),
         {}, 1, QStringLiteral("4806,00"), ""},
        {"Space", okAnuluj, i(tekst(QStringLiteral("Żółć ąę")), {ret}), {}, 1, QStringLiteral("Żółć ąę"), ""},
        {"Tab after the value", okAnuluj, i(tekst(QStringLiteral("4806,00")), {tab, ret}), {}, 1,
         QStringLiteral("4806,00"), "", 1},
        {"Anuluj by Escape", okAnuluj, i(i(tekst(QStringLiteral("4,")), {bs, lewo, tab}), {esc}), {}, 2,
         QStringLiteral("Kowal"), ""},
        {"a button's mnemonic", [&] { return PytanieTakNie(kZmiany, 2); }, {znak('4'), znak('t')}, {}, 1,
         QStringLiteral("4"), ""},
        {"a dialog with a text field", dialogZPolem, i(tekst(QStringLiteral("4 2")), {bs, bs, ret}), {}, 1,
         QStringLiteral("Kowal"), "4"},
    };
    // Each case builds a fresh dataset, window and grid.
    for (const auto& p : kPrzypadki) {
        SCOPED_TRACE(p.opis);
        TzrodloZOknemPytania z;
        z.Pole(QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"), TrodzajPolaSiatki::Tekst);
        z.Pole(QStringLiteral("IMIE"), QStringLiteral("Imię"), TrodzajPolaSiatki::Tekst);
        z.wiersze = {{"Nowak", "Jan"}, {"Kowal", "Ewa"}, {"Lis", "Olga"}};
        // Row 2 is current and in edit, so the click on row 1 asks.
        z.biezacy = 2;
        z.pytanie = p.pytanie;
        QWidget okno;
        TmojeGrid* siatka = SiatkaWOknie(okno, z, QSize(300, 200));
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
        siatka->setFocus();
        z.EdytujZrodlo();
        wDialogu.clear();
        QWindow* pytanie = nullptr;
        // Posts both key lists to the question's window at once, so the keys for after the answer
        // are already queued when the answer arrives.
        z.gdyPyta = [&] {
            pytanie = QGuiApplication::modalWindow();
            ASSERT_NE(pytanie, nullptr);
            WpiszDoOkna(pytanie, p.wPytaniu);
            WpiszDoOkna(pytanie, p.poOdpowiedzi);
        };
        // The click starts the move and the post's question.
        KlikWiersza(siatka, 1);
        // Waits until the question has been shown and has closed again.
        ASSERT_TRUE(Doczekaj([&] { return pytanie && !QGuiApplication::modalWindow(); }));
        QTest::qWait(50); // the held keys' turn has come and gone
        EXPECT_EQ(siatka->Row(), p.wiersz);
        // Column 1 only in the Tab case, where Tab moved to the next field.
        EXPECT_EQ(siatka->Col(), p.kolumna);
        // The clicked cell's editor, if open (Tab leaves the next column's open).
        auto* edytor = siatka->Col() == 0 ? qobject_cast<QLineEdit*>(okno.focusWidget()) : nullptr;
        // When column 0 is current, the clicked cell's editor is open and its text is compared;
        // otherwise the stored row value is.
        EXPECT_EQ(edytor ? edytor->text() : z.wiersze[1][0], p.komorka);
        EXPECT_EQ(z.wiersze[2][0], QStringLiteral("Lis"));
        // Only the dialog with a text field sets this; for message boxes it stays empty.
        EXPECT_EQ(wDialogu, QString::fromLatin1(p.wDialogu));
        // Only the current cell looks selected, whatever the answer.
        EXPECT_EQ(siatka->selectionModel()->selectedIndexes(), QModelIndexList{siatka->currentIndex()});
    }
}
