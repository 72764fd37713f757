#pragma once
// The bulk update of the yearly leave entitlement over the HR board's persons
// (all, or the group its filter selects): recalculated from seniority and the
// working-time fraction, or copied into the previous year's entitlement at the
// start of a year. Each changed person is written at once; the persons done
// and not done are reported in the board's editor.
#include "database/ParamKadry.h"
#include "framework/core/DataSeryjna.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
struct TrekordKadr;

class TKadUrlopWym : public QDialog {
public:
    enum { Przelicz = 1, Kopiuj = 2 };
    TKadUrlopWym(QWidget* wlasciciel, const TparamKadry& P);

    // Runs the chosen operation over the persons and writes the report.
    void Wykonaj(int operacja);

    QLineEdit* EdyKoncOkresu = nullptr;
    QCheckBox* cbWymiarWiekszy = nullptr;
    QCheckBox* cbWymiarPytaj = nullptr;
    QPushButton* BtnPrzelicz = nullptr;
    QComboBox* ComboRok = nullptr;
    QCheckBox* cbKopiujTestDat = nullptr;
    QPushButton* BtnKopiuj = nullptr;
    QPushButton* BtnZamknij = nullptr;

    TparamKadry FP;
    int Foperacja = 0;
    TDataSeryjna FdoKiedy = 0;
    int FpoprzRok = 0;
    bool Fbreak = false;
    QStringList Fwykonano, FnieWykon;

private:
    // Whether the person changed; niewykon when the person is listed as not done.
    bool PrzeliczOsobe(TrekordKadr& R, const QString& nazwa, bool& niewykon);
    bool KopiujOsobe(TrekordKadr& R, bool& wykonano, bool& niewykon);
    void Raport();
};

// The dialog and, unless it is closed before either operation, the operation
// and its report. A user without the HR write right is refused.
void StartWymiarUrlopu(const TparamKadry& P);
