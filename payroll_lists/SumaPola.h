#pragma once
// "LISTA / ZESTAW - suma pola": one field, pay-component row or benefit row
// summed over every payment the board shows, with the monthly and the
// per-payment average; a chosen result is appended as a table row to the
// board's local editor.
#include "database/FunkcjePlacowe.h"
#include "domain/OpisyPol.h"
#include "domain/RekordPlac.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TModulPlace;
class T_matkaPlansz;

// The field the board points at, checked for a sum: a text field or an empty
// table row ends the operation with its message.
TXpole PoleDoSumy(T_matkaPlansz& P);

class TlzSumaPola : public QDialog {
    Q_OBJECT
public:
    TlzSumaPola(QWidget* wlasciciel, TModulPlace& modul);
    ~TlzSumaPola() override;

    // Decimals every value and result is rounded to; remembered for the run.
    static inline int Fcyfry = 2;

    // Computes, shows the dialog and appends the chosen result to the editor
    // of Param; "Zamknij" ends with the silent abort.
    void Wykonaj(const TparamPlace& Param, const TXpole& X);
    // The walk alone: the results below.
    void Licz(const TparamPlace& Param, const TXpole& X);

    double Suma = 0, SredniaMsc = 0, SredniaWyp = 0;
    int Miesiecy = 0, Wyplat = 0;
    int Fexport = 0; // 0 none, 1 sum, 2 monthly average, 3 average per payment

    QLabel* LabFiltr = nullptr;
    QLabel* LabInfo = nullptr;
    QLineEdit* EdySuma = nullptr;
    QLineEdit* EdySredniaMsc = nullptr;
    QLineEdit* EdySredniaWyp = nullptr;
    QPushButton* BtnKopiujSuma = nullptr;
    QPushButton* BtnKopiujMsc = nullptr;
    QPushButton* BtnKopiujWyp = nullptr;
    QPushButton* BtnZamknij = nullptr;
    QSpinBox* EdyDigit = nullptr;
    QCheckBox* ChkCzysc = nullptr;

private:
    TModulPlace& M;
    TrekordPlac FR;
    TliczRM FliczRM;
    QString Ftytul;

    double WartoscWiersza(const TXpole& X, int cyfry) const;
    void DoEdytora(const TparamPlace& Param);
};
