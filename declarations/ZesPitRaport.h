#pragma once
// "Raport błędów wypłat": the payout error list as a grid (person, list, pay
// type, error code) with the description of every code beneath it.
#include <QDialog>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class TspisErrPit;

class TZesPitRaport : public QDialog {
public:
    TZesPitRaport(QWidget* wlasciciel, const TspisErrPit& spis);

    // Grid and description from the list, with or without format errors.
    void Wypelnij();
    // "Wydrukuj planszę": the window as it stands, on paper.
    void Drukuj();

    QTableWidget* Grid = nullptr;
    QPlainTextEdit* Memo = nullptr;
    QCheckBox* cbBezF = nullptr;
    QPushButton* BtnDrukuj = nullptr;
    QPushButton* BtnZamknij = nullptr;

private:
    const TspisErrPit& Fspis;
};
