#pragma once
// The main window's menu rows. Each library registers the rows of its own
// windows from its installer: the row's place in the menus, caption, menu
// path, shortcut, tip, right, place on the tool bar, icon, when it may be
// chosen and the action that opens its window. The main window builds its
// menus and tool bar from the rows in the order of their keys and names no
// window itself.
#include "shell/OpisAkcji.h"

#include <QStyle>
#include <functional>
#include <vector>

class TCentrala;

// Opens a window from the main window, the action's right already checked;
// the flag says whether the write right was granted ("write decides editing").
using TakcjaCentrali = std::function<void(TCentrala& centrala, bool zapis)>;

struct TwierszMenu {
    int kolejnosc = 0;   // the place in the menus: rows stand in rising order of it
    TopisAkcji opis;     // name, caption, shortcut, menu path ("" tool bar only), tip, right, separator
    int pasek = 0;       // the place on the tool bar, rising from the left; 0: not on it
    QStyle::StandardPixmap ikona = QStyle::SP_FileIcon;
    // True when the row's window is open already and was brought forward: the
    // action then ends without asking the right again; empty: never.
    std::function<bool()> przywrocOtwarte;
    // When the row may be chosen, asked each time its menu opens; empty: always.
    std::function<bool(const TCentrala& centrala)> aktywna;
    // Opens the row's window; empty: the action's hook is filled elsewhere.
    TakcjaCentrali akcja;
};

// Registers a row; a row of the same name is replaced. Its action fills the
// main window's hook of that name unless the hook is filled already.
void RejestrujMenu(TwierszMenu wiersz);
// The rows registered, in menu order.
std::vector<const TwierszMenu*> WierszeMenu();
// The rows on the tool bar, left to right.
std::vector<const TwierszMenu*> WierszePaska();
