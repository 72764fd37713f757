// The data-aware grid over a real dataset of a temporary database.
#include "../database/BazaTymczasowa.h"
#include "ZestawTestowy.h"
#include "database/UslugiZbiorow.h"
#include "database/Zapytania.h"
#include "framework/ui/MojeGrid.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

TEST(MojeGridBaza, ATypedValueIsPostedAndADatasetValueIsShown)
{
    BazaTymczasowa b;
    // Two rows: Nowak with 1234.5, and Lis with 0, which the grid must show as an empty cell.
    b.Utworz({QStringLiteral("CREATE TABLE TBL_P (ID INTEGER PRIMARY KEY, NAZWISKO VARCHAR(40), KWOTA REAL)"),
              QStringLiteral("INSERT INTO TBL_P (NAZWISKO, KWOTA) VALUES ('Nowak', 1234.5), ('Lis', 0)")});
    QObject wl;
    auto* q = new ZbiorDanych(&wl);
    q->UstawNazwe(QStringLiteral("P"));
    q->UstawBaze(b.pol.get());
    // Fields are declared on the generator before the query opens; their order ID, NAZWISKO, KWOTA
    // makes Kwota column 2.
    TgeneratorPol g;
    g.PrzypiszDS(q);
    g.Autoi(0, QStringLiteral("ID"), QString(), false);
    Pole* nazwisko = g.Strng(0, QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"), 40, false, QString(), false);
    Pole* kwota = g.FZlot(0, QStringLiteral("KWOTA"), QStringLiteral("Kwota"), 12, 0, 0, false);
    OtworzZapytanie(q, QStringLiteral("SELECT * FROM TBL_P ORDER BY ID"), QString(), false);

    TmojeGrid siatka;
    siatka.UstawZrodlo(q);
    siatka.resize(400, 150);
    siatka.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&siatka));
    QAbstractItemModel* m = siatka.model();
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), "Kwota");
    // The display text groups thousands with two decimals; the edit role gives the plain number
    // for the editor.
    EXPECT_EQ(m->index(0, 2).data().toString(), "1.234,50");
    EXPECT_EQ(m->index(1, 2).data().toString(), "") << "an empty zero";
    EXPECT_EQ(m->index(0, 2).data(Qt::EditRole).toString(), "1234,5");

    // Typed in the grid, taken by the dataset, posted when the row is left.
    siatka.setCurrentIndex(m->index(0, 2));
    siatka.edit(siatka.currentIndex());
    auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(e);
    e->setText(QStringLiteral("2500,75"));
    // Return hands the value to the dataset, which stays in editing; leaving the row with Down
    // posts it to the table.
    QTest::keyClick(e, Qt::Key_Return);
    // The short wait lets queued handling run before the checks.
    QTest::qWait(20);
    EXPECT_TRUE(Skrypt().bledy.isEmpty());
    EXPECT_EQ(q->Stan(), TstanZbioru::Edycja);
    EXPECT_DOUBLE_EQ(kwota->Liczba(), 2500.75);
    QTest::keyClick(&siatka, Qt::Key_Down);
    EXPECT_EQ(q->Stan(), TstanZbioru::Przegladanie);
    // Record numbers count from 1, so the second row is 2.
    EXPECT_EQ(q->NrRekordu(), 2);
    EXPECT_DOUBLE_EQ(b.Wartosc(QStringLiteral("SELECT KWOTA FROM TBL_P WHERE ID = 1")).toDouble(), 2500.75);
    EXPECT_EQ(m->index(0, 2).data().toString(), "2.500,75");

    // Set through the dataset, shown by the grid.
    q->Edytuj();
    nazwisko->UstawTekst(QStringLiteral("Lisowska"));
    // The grid shows the field's new value before Zatwierdz posts it.
    EXPECT_EQ(m->index(1, 1).data().toString(), "Lisowska");
    q->Zatwierdz();
    q->Pierwszy();
    EXPECT_EQ(siatka.currentIndex().row(), 0);
    // ">" in the vertical header marks the current row after Pierwszy.
    EXPECT_EQ(m->headerData(0, Qt::Vertical).toString(), ">");
    QDir().mkpath(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy"));
    siatka.grab().save(QStringLiteral(ZV_FOLDER_BUDOWY "/obrazy/MojeGridBaza.png"));
}
