#pragma once
// The parameter block the HR window fills once and hands to every HR tool,
// report and dialog it starts: the owner window, the document editor, the
// wait window, the data modules of the open board and the board's firm. It
// borrows them all and owns nothing; it is copied by assignment.
#include <QString>

class QWidget;
class TModulKadry;
class TModulCzas;
class ZbiorDanych;
class Tfirma;
struct TopcjeRaportow;

struct TparamKadry {
    QWidget* Forma = nullptr;     // the HR window, owner of the tool's dialogs
    QString NazwaWP;              // the board's title
    QWidget* FmaEdytor = nullptr; // the document editor window
    QString PlikEdycji;           // the board's work document file
    QWidget* FmaCzekaj = nullptr; // the wait window
    TModulKadry* MK = nullptr;
    ZbiorDanych* Kadry = nullptr; // the HR dataset of MK
    TModulCzas* MCP = nullptr;
    Tfirma* Firma = nullptr;      // the board's firm: its report options and logged-in user

    void Czysc() { *this = TparamKadry{}; }
    // The report options of the board's firm; a block without a firm has
    // none and is refused (EMojeBledy).
    TopcjeRaportow& OpcjeRaportow() const;
    // The board's firm; a block without one grants nothing and is refused
    // at once (EMojeBledy naming the tool).
    Tfirma& WymaganaFirma(const char* narzedzie) const;
};

// The empty block, the reset value.
inline const TparamKadry ParamKadryPusty{};
