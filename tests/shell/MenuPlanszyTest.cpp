// A board's bars built from a table: what the board lacks leaves no empty
// menu nor a line at an end or beside another; the table's captions stay.
#include "shell/MenuPlanszy.h"

#include "ZestawTestowy.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {

QStringList Pozycje(const QList<QAction*>& akcje)
{
    QStringList l;
    for (const QAction* a : akcje)
        l << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return l;
}

} // namespace

TEST(MenuPlanszy, MissingActionsLeaveNoEmptyMenuNorAStrayLine)
{
    QMainWindow okno;
    QHash<QString, QAction*> akcje;
    for (const char* n : {"A", "B", "C"}) {
        auto* a = new QAction(QString::fromLatin1(n) + QStringLiteral(" własna"), &okno);
        akcje.insert(QString::fromLatin1(n), a);
    }
    const TszukajAkcji szukaj = [&akcje](const QString& n) { return akcje.value(n); };
    const std::vector<TopisMenuPlanszy> opis = {
        {"&Pierwsze", {{"-"}, {"X"}, {"-"}, {"A", "&Ażurowa"}, {"-"}, {"Y"}, {"-"}, {"B"}, {"-"}, {"Z"}}},
        {"&Puste", {{"X"}, {"-"}, {"Y"}}},
        {"&Drugie", {{"C"}}},
    };
    const QList<QMenu*> menu = ZbudujMenuPlanszy(okno.menuBar(), opis, szukaj);
    ASSERT_EQ(menu.size(), 2);
    ASSERT_EQ(Pozycje(okno.menuBar()->actions()), (QStringList{"&Pierwsze", "&Drugie"}));
    EXPECT_EQ(Pozycje(menu[0]->actions()), (QStringList{"&Ażurowa", "-", "B własna"}));
    EXPECT_EQ(Pozycje(menu[1]->actions()), (QStringList{"C własna"}));

    // Built again, the bar holds the same entries once.
    ZbudujMenuPlanszy(okno.menuBar(), opis, szukaj);
    EXPECT_EQ(Pozycje(okno.menuBar()->actions()), (QStringList{"&Pierwsze", "&Drugie"}));

    QToolBar pasek;
    ZbudujPasekPlanszy(&pasek, {"-", "A", "-", "-", "X", "C", "-"}, szukaj);
    EXPECT_EQ(Pozycje(pasek.actions()), (QStringList{"&Ażurowa", "-", "C własna"}));
}
