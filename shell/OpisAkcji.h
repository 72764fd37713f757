#pragma once
// One row of a window's action table, the same for the main window and every
// board: the action's name, caption, shortcut and where it belongs; the main
// window's rows also carry a tip, the right asked and a separator.
class QAction;
class QWidget;

// Which right an action asks before it runs.
enum class TprawoAkcji {
    Brak,          // none, or the opened window checks its own
    KadryOdczyt,
    PlaceOdczyt,
    PlaceZapis,
    InneOdczyt,
    InneOdczytZapis, // read required; the write answer decides editing
    InneZapis,
    Administrator,
};

struct TopisAkcji {
    const char* nazwa;          // the action's object name
    const char* tytul;          // caption (UTF-8); "&" marks the menu key
    const char* skrot = "";     // portable key text or ""
    // A board's action category; the main window's menu ("&Plik" ...; ""
    // toolbar only; a second level after "/").
    const char* kategoria = "";
    const char* podpowiedz = "";
    TprawoAkcji prawo = TprawoAkcji::Brak;
    bool separatorPrzed = false;
};

// A board's action from its row, owned by the board: caption, name, category
// (when the row has one) and a shortcut that works anywhere in the board.
QAction* AkcjaZopisu(const TopisAkcji& o, QWidget* plansza);
