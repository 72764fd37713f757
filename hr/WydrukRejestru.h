#pragma once
// The register printout: the entries of the register of working time and
// absence for the chosen kinds, months and persons, printed as they were
// typed, one table per person. The options window remembers its choices for
// the run of the program; the document goes into the HR board's editor.
#include "database/ParamKadry.h"
#include "domain/NotyPas.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class TokresMiesiecy;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class TKadCPrejDruk : public QDialog {
    Q_OBJECT
public:
    explicit TKadCPrejDruk(QWidget* wlasciciel);

    // The period as the month panels show it, normalised.
    void UstawOkres(int rok, int msc1, int msc2);
    // Ticks (or clears) every kind row.
    void ZaznaczWszystko(bool tak);
    // The kind row of a kind.
    int WierszRodzaju(TrodzajPas r) const { return FwierszRodzaju[r]; }

    QListWidget* CheckLista = nullptr;
    TokresMiesiecy* Okres = nullptr;
    QLabel* LabTytul1 = nullptr;
    QLabel* LabTytul2 = nullptr;
    QLineEdit* EdyPodtytul = nullptr;
    QRadioButton* RadioZakres[3] = {};
    QCheckBox* cbZatrudnieni = nullptr;
    QCheckBox* cbOsobyPuste = nullptr;
    QPushButton* BtnEkran = nullptr;
    QPushButton* BtnDrukuj = nullptr;
    QPushButton* BtnAnul = nullptr;

    bool FnaEkran = false;

    // The kinds ticked: the empty set when every kind is.
    TzbiorPas Wybrane() const;
    int Zakres() const;

private:
    void Zamknij(bool naEkran);

    std::array<int, LiczbaRodzajowPas> FwierszRodzaju{};
};

// Runs the options window and writes the document into the board's editor;
// naEkran: the clerk asked to see it rather than print it. Raises the silent
// abort when the window is cancelled. A walk that did not end well hands the
// document to the screen, whatever the clerk chose.
void WydrukRejestruCzasu(const TparamKadry& P, bool& naEkran);
