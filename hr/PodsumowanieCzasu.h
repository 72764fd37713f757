#pragma once
// The working-time summary: each person's schedule over a range of months of
// one year set against the register, with the kinds the clerk adds to the
// planned time, those subtracted from it (non-contributory and benefit
// periods always), and the resulting time worked; per person or as one total
// for the group.
#include "database/ParamKadry.h"
#include "domain/NotyPas.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class TokresMiesiecy;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class TKadCPsumuj : public QDialog {
    Q_OBJECT
public:
    explicit TKadCPsumuj(QWidget* wlasciciel);

    void UstawOkres(int rok, int msc1, int msc2);
    // The row of the kind list that shows a kind (-1: none).
    int WierszRodzaju(TrodzajPas r) const;

    QListWidget* CheckLista = nullptr;
    TokresMiesiecy* Okres = nullptr;
    QLabel* LabTytul1 = nullptr;
    QLabel* LabTytul2 = nullptr;
    QLineEdit* EdyPodtytul = nullptr;
    QRadioButton* RadioCel[2] = {};
    QRadioButton* RadioZakres[3] = {};
    QCheckBox* cbForsuj = nullptr;
    QCheckBox* cbDatyZatrZwol = nullptr;
    QCheckBox* cbZatrudnieni = nullptr;
    QPushButton* BtnEkran = nullptr;
    QPushButton* BtnDrukuj = nullptr;
    QPushButton* BtnAnul = nullptr;

    bool FnaEkran = false;

    int Cel() const;
    int Zakres() const;
};

// The three sets of a summary from the ticked kinds: added to the planned
// time, subtracted from it (kinds 15 to 25 always; annual leave brings its
// hourly settlement), and printed without taking part (every other kind, or
// none when the others are not to be printed).
struct TzbioryPodsumowania {
    TzbiorPas Plus, Minus, BezSumy;
};
TzbioryPodsumowania ZbioryPodsumowania(TzbiorPas zaznaczone, bool drukujInne);
// The sign printed before a kind: "    " not summed, "+  " added, "-- "
// subtracted (tested in that order); a null text for a kind not printed.
QString ZnakRodzaju(const TzbioryPodsumowania& z, TrodzajPas r);

// Runs the options window and writes the summary into the board's editor;
// naEkran: to be shown rather than printed. The silent abort when cancelled;
// a walk that did not end well hands the document to the screen.
void PodsumowanieCzasuPracy(const TparamKadry& P, bool& naEkran);
