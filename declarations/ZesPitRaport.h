#pragma once
// "Raport błędów wypłat": the payout error list as a grid (person, list, pay
// type, error code) with the description of every code beneath it.
#include <QDialog>
#include <QStringList>
#include <functional>
#include <vector>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class TZesPitRaport : public QDialog {
public:
    // The grid's rows (person, list, pay type, code) with or without format
    // errors, and the lines describing the codes.
    using TwierszeRaportu = std::function<std::vector<QStringList>(bool bezFormatow)>;
    TZesPitRaport(QWidget* wlasciciel, TwierszeRaportu wiersze, const QStringList& opis);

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
    TwierszeRaportu Fwiersze;
    QStringList Fopis;
};
