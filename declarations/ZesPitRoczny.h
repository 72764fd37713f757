#pragma once
// The payer's annual declarations PIT-4R (tax advances) and PIT-8AR
// (flat-rate tax) over the open list set: the twelve months collected from
// the lists assigned to them, the form filled, edited on its pages, printed
// page by page and exported as the e-declaration.
#include "database/FunkcjePlacowe.h"
#include "declarations/DanePit.h"
#include "declarations/ZbiorPit.h"
#include "domain/NazwyList.h"

#include <QDialog>
#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TspisErrPit;

struct TopcjePitRoczne {
    bool PustyTak = false;
    bool Pauzy = true;
    bool EdycjaTak = true;
    bool RaportWypl = true;
    bool UsunZlyTyp = false;
    bool InneDoInne = false;
    bool Terminowe = true;
    int RadioEksport = 0; // 0 print, 1 print and export, 2 export
};
TopcjePitRoczne& OpcjePit4r();
TopcjePitRoczne& OpcjePit8ar();

// The page descriptions of both forms (the edit tabs and the drawn print).
void ZarejestrujOpisyPitRocznych();

// The edit dialog over the form's pages: one tab a page, each row against
// the twelve months, the controls named after their boxes.
class TZesPitRocznyEdy : public QDialog {
public:
    TZesPitRocznyEdy(QWidget* wlasciciel, const TdanePit& dane, bool ryczalt, const QString& tytul,
                     const TparametryPlac& P);

    TdanePit Dane;
    int Znaczniki = 0;
    QTabWidget* Karty = nullptr;
    QPushButton *BtnOK = nullptr, *BtnAnuluj = nullptr, *BtnNieZapisuj = nullptr, *BtnPrzelicz = nullptr,
                *BtnKalkulator = nullptr;
    int Wynik = 0; // 1 OK, 2 "Nie zapisuj", 0 "Anuluj"

    // "Przelicz po zmianie": every month from the marks, then the reduction square.
    void Przelicz();

private:
    bool Fryczalt;
    TparametryPlac FP;
};
class TZesPit4rEdy : public TZesPitRocznyEdy {
public:
    TZesPit4rEdy(QWidget* w, const TdanePit& d, const QString& t, const TparametryPlac& P)
        : TZesPitRocznyEdy(w, d, false, t, P) {}
};
class TZesPit8arEdy : public TZesPitRocznyEdy {
public:
    TZesPit8arEdy(QWidget* w, const TdanePit& d, const QString& t, const TparametryPlac& P)
        : TZesPitRocznyEdy(w, d, true, t, P) {}
};
// False only for "Anuluj"; "Nie zapisuj" keeps dane as it was.
bool EdycjaPitRoczny(QWidget* wlasciciel, TdanePit& dane, bool ryczalt, const QString& tytul, const TparametryPlac& P);

class TzesPitRoczny : public QDialog {
public:
    TzesPitRoczny(QWidget* wlasciciel, bool ryczalt);
    ~TzesPitRoczny() override;

    // The whole window; the assignment goes back to listy on "Wykonaj".
    // Ends by the silent abort when closed or refused.
    void START(const TparamPlace& ParPla, TListyOkresu& ListyOkresu);

    QLabel* LabelRok = nullptr;
    QCheckBox *cbPustyTak = nullptr, *cbPauzy = nullptr, *cbEdycjaTak = nullptr, *cbRaportWypl = nullptr,
              *cbUsunZlyTyp = nullptr, *cbInneDoInne = nullptr, *cbTerminowe = nullptr;
    QRadioButton* RadioEksport[3] = {};
    QPushButton *BtnDrukarka = nullptr, *BtnWykonaj = nullptr, *BtnZamknij = nullptr, *BtnOpcjeEksportu = nullptr,
                *BtnJakosc = nullptr, *BtnPrzypisz = nullptr, *BtnInfo = nullptr;
    TListyOkresu FlisOkresu;
    std::array<TmiesiacPit, 12> Fmiesiace{};
    std::unique_ptr<TdanePit> FdanePit;
    QString FbrakMiesiecy; // "3, " for each month without qualifying payments

private:
    bool Fryczalt;
    TopcjePitRoczne& Fopcje;
    TparamPlace FparPla;
    int Frok = 0;
    std::unique_ptr<TspisErrPit> FspisErr;

    bool ZbierzRok();
    void Drukuj(const QString& tytul, const TparametryPlac& P);
};
class TzesPit4r : public TzesPitRoczny {
public:
    explicit TzesPit4r(QWidget* w) : TzesPitRoczny(w, false) {}
};
class TZesPit8ar : public TzesPitRoczny {
public:
    explicit TZesPit8ar(QWidget* w) : TzesPitRoczny(w, true) {}
};
