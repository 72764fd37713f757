#pragma once
// The parameter block the HR window fills once and hands to every HR tool,
// report and dialog it starts: the owner window, the document editor, the
// wait window and the data modules of the open board. It borrows them all and
// owns nothing; it is copied by assignment.
#include <QString>

class QWidget;
class TModulKadry;
class TModulCzas;
class ZbiorDanych;
struct TopcjeRaportow;
struct Tuzytkownik;

struct TparamKadry {
    QWidget* Forma = nullptr;     // the HR window, owner of the tool's dialogs
    QString NazwaWP;              // the board's title
    QWidget* FmaEdytor = nullptr; // the document editor window
    QString PlikEdycji;           // the board's work document file
    QWidget* FmaCzekaj = nullptr; // the wait window
    TModulKadry* MK = nullptr;
    ZbiorDanych* Kadry = nullptr; // the HR dataset of MK
    TModulCzas* MCP = nullptr;
    TopcjeRaportow* OpcjeRaportow = nullptr; // the open firm's report options
    const Tuzytkownik* Uzytkownik = nullptr; // the board firm's logged-in user

    void Czysc() { *this = TparamKadry{}; }
};

// The empty block, the reset value.
inline const TparamKadry ParamKadryPusty{};
