#pragma once
// " Parametry wypłat": which payments a formatted payroll document covers
// and how they are summed, asked of the user with the choices of the last run.
#include "database/OpisDokumentu.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QRadioButton;

class TLZparDokum : public QDialog {
    Q_OBJECT
public:
    // rodzaj: 2 a payroll list, 3 a list set.
    TLZparDokum(QWidget* wlasciciel, int rodzaj, const TopisDokumentu& opis);

    // Remembered for the run.
    static inline int Frodzaj = 2;      // 0 salaries, 1 contracts and others, 2 all but flat-rate
    static inline bool Fryczalt = false;
    static inline bool Fsumuj = false;
    static inline bool FdatyTak = false;

    // On OK: remembers the choices and writes them into opis.
    void Przepisz(TopisDokumentu& opis);

    QLabel* LabZakres = nullptr;
    QRadioButton* RadRodzaj[3] = {};
    QCheckBox* ChkRyczalt = nullptr;
    QCheckBox* ChkSumuj = nullptr;
    QCheckBox* ChkDaty = nullptr;

private:
    bool FtoZestaw = false;
};

// True on OK, with opis completed.
bool PytajParametryWyplat(QWidget* wlasciciel, int rodzaj, TopisDokumentu& opis);
