#pragma once
// "Przypisanie list do miesięcy": which tax month of the year each payroll
// list of a set feeds, standard (the month in the list's name), delayed (the
// month after it) or typed by hand. Works on a copy; the caller's record
// changes only on OK.
#include "domain/NazwyList.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;
class TjustGrid;

class TlistyDoMies : public QDialog {
public:
    TlistyDoMies(QWidget* wlasciciel, const TListyOkresu& listy);

    const TListyOkresu& Listy() const { return Flisty; }
    // The month typed into row wiersz (from 1): assigned when the list allows
    // it, else unassigned; false for a refused month (0 and empty are no error).
    bool WpiszMiesiac(int wiersz, const QString& tekst);

    QLabel* LabelRok = nullptr;
    TjustGrid* Grid = nullptr;
    QRadioButton* rbNormal = nullptr;
    QRadioButton* rbPoslizg = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnAnuluj = nullptr;

private:
    TListyOkresu Flisty;
    int Frok = 0, FmscStart = 0, FmscStop = 0;
    bool Fblokada = false;
    int FwierszPoprawki = -1; // the row whose cell the check rewrites
    QString FtekstPoprawki;

    void Wypelnij();
    void WypelnijWiersze();
    QString TekstMiesiaca(int nr) const;
    void UstawPrzyciski();
    void Zatwierdz();
};

// The dialog over listy; true (listy replaced) only on OK.
bool PrzypiszListyDoMiesiecy(QWidget* wlasciciel, TListyOkresu& listy);
