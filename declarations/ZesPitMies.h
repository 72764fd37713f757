#pragma once
// The monthly reports of the tax a payer collected, over the open list set:
// PIT-4 (advances on scale-taxed payments) and PIT-8A (flat-rate tax), each a
// window that picks the month and the options, collects the set's payments
// into the rows of the annual forms for that month, opens the report's edit
// dialog (printed as a picture of itself) or prepares the tax transfer.
#include "database/FunkcjePlacowe.h"
#include "declarations/DanePit.h"
#include "declarations/ZbiorPit.h"
#include "transfers/PrzelewCons.h"

#include <QDialog>
#include <map>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TDlgCzekaj;
class TspisErrPit;

// The options of one report, kept until the program ends.
struct TopcjePitMies {
    bool RaportWypl = true;
    bool UsunZlyTyp = false;
    bool Terminowe = false;
};
TopcjePitMies& OpcjePit4Mies();
TopcjePitMies& OpcjePit8aMies();

// The edit dialog of a monthly report: the boxes with their labels, the
// derived boxes recomputed after edits. Works on a copy of the form data.
class TZesPitMiesEdy : public QDialog {
public:
    TZesPitMiesEdy(QWidget* wlasciciel, const TdanePit& dane, bool ryczalt, const TparametryPlac& P);

    TdanePit Dane;
    int Znaczniki = 0;
    std::map<int, QWidget*> Pola; // by box
    QLabel* LabTytul = nullptr;
    QLabel* LabFirma = nullptr;
    QWidget* PanelPrzyciskow = nullptr;
    QPushButton *BtnDrukuj = nullptr, *BtnPrzelicz = nullptr, *BtnKalkulator = nullptr, *BtnZamknij = nullptr;

    // "Przelicz po zmianie kwoty".
    void Przelicz();
    // Asks to recompute when a mark is set; false when the clerk cancels.
    void PytajPrzelicz();
    void Drukuj();

private:
    bool Fryczalt;
    TparametryPlac FP;
};
class TZesPit4rapEdy : public TZesPitMiesEdy {
public:
    TZesPit4rapEdy(QWidget* w, const TdanePit& d, const TparametryPlac& P) : TZesPitMiesEdy(w, d, false, P) {}
};
class TZesPit8rapEdy : public TZesPitMiesEdy {
public:
    TZesPit8rapEdy(QWidget* w, const TdanePit& d, const TparametryPlac& P) : TZesPitMiesEdy(w, d, true, P) {}
};
// The edit show routine: "Zamknij" keeps the edits in dane, the frame discards them.
bool EdycjaPitMies(QWidget* wlasciciel, TdanePit& dane, bool ryczalt, const TparametryPlac& P);

class TzesPitMies : public QDialog {
public:
    TzesPitMies(QWidget* wlasciciel, bool ryczalt);
    ~TzesPitMies() override;

    // Runs the whole window over the set; ends by the silent abort when
    // the clerk closes it or a check fails.
    void START(const TparamPlace& ParPla);
    // The month chosen (year * 12 + month); false with the message for a
    // month before the set's last list.
    bool UstawMiesiac(int indeks);
    int Miesiac() const { return FrokMsc; }

    QCheckBox *cbRaportWypl = nullptr, *cbUsunZlyTyp = nullptr, *cbTerminowe = nullptr;
    QLabel* PanData = nullptr;
    QPushButton *BtnData = nullptr, *BtnEdycja = nullptr, *BtnPrzelew = nullptr, *BtnZamknij = nullptr;
    int FnrFunkcji = 0;
    int FnrRubrKwoty = 14;
    std::unique_ptr<TdanePit> FdanePit;
    TdanePrzelewu FdanePrzel;
    bool FstartPrzelew = true;
    TmiesiacPit Fgrupy;

    // The transfer: prepared on the first one, the amount of the paid box
    // put in each time, then the transfer form.
    void Przelew();

private:
    bool Fryczalt;
    TparamPlace FparPla;
    TopcjePitMies& Fopcje;
    int FrokMsc = 0, FrmMin = 0;
    std::unique_ptr<TspisErrPit> FspisErr;

    void PokazMiesiac();
    bool Zbierz();
};
class TzesPit4rap : public TzesPitMies {
public:
    explicit TzesPit4rap(QWidget* w) : TzesPitMies(w, false) {}
};
class TZesPit8rap : public TzesPitMies {
public:
    explicit TZesPit8rap(QWidget* w) : TzesPitMies(w, true) {}
};

// The set's payments and HR records read into a collection once.
void WczytajZbiorZestawu(const TparamPlace& blok, TzbiorPit& zbior);
// The wait window's step after each person: true when the clerk cancelled.
std::function<bool()> KrokCzekania(TDlgCzekaj* czekaj);

// The transfer form the monthly reports open on the set's firm (the transfers
// library's form; replaced in the tests by the clerk's scripted edits).
std::function<bool(QWidget*, Tfirma&, TdanePrzelewu&, const QString&)>& FormularzPrzelewuPit();
