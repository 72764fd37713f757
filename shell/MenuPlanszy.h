#pragma once
// A board's menu bar and tool bar built once from a table of action names:
// "-" a separator, an optional caption that the menu gives the action. An
// action the board lacks or hides for its whole life is left out, and so
// is a separator that would stand first, last or beside another, and a menu
// left without entries.
#include <QList>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QString;
class QToolBar;

struct TpozycjaMenu {
    const char* nazwa;             // the action's name, or "-"
    const char* tytul = nullptr;   // the caption the menu shows, or the action's own
};

struct TopisMenuPlanszy {
    const char* tytul;
    std::vector<TpozycjaMenu> pozycje;
};

// The board's action of a name, or nullptr; the one hidden for the board's
// life answers nullptr too.
using TszukajAkcji = std::function<QAction*(const QString& nazwa)>;

// Clears the bar and fills it; the menus made, in order.
QList<QMenu*> ZbudujMenuPlanszy(QMenuBar* pasek, const std::vector<TopisMenuPlanszy>& opis, const TszukajAkcji& akcja);
// Clears the tool bar and fills it from the names ("-" a separator).
void ZbudujPasekPlanszy(QToolBar* pasek, const std::vector<const char*>& nazwy, const TszukajAkcji& akcja);
