#pragma once
// The item sum: the total time, working days and calendar days of one chosen
// register kind over a range of months of one person's year. Read only; the
// chosen year, months and kind stay for the next opening.
#include "domain/NotyPas.h"
#include "domain/RekordKadr.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TModulCzas;

class TKadCPsumEle : public QDialog {
public:
    TKadCPsumEle(QWidget* wlasciciel, const TrekordKadr& R, TModulCzas& MCP);

    // Normalises the remembered period and fills the window; a missing schedule ends the operation.
    void Wypelnij();
    // Chooses the kind as the pick list would (a code that is no kind is refused).
    void UstawKod(int kod);
    void UstawOkres(int rok, int msc1, int msc2);

    TrekordKadr FRkadr;
    TModulCzas& FMCP;

    QLabel* PanKod = nullptr;
    QToolButton* BtnKod = nullptr;
    QLabel* PanNazwa = nullptr;
    QLabel* PanMsc1 = nullptr;
    QToolButton* BtnMsc1 = nullptr;
    QLabel* PanMsc2 = nullptr;
    QToolButton* BtnMsc2 = nullptr;
    QLabel* PanRok = nullptr;
    QLineEdit* EdyCzas = nullptr;
    QLineEdit* EdyDni = nullptr;
    QLineEdit* EdyKal = nullptr;
    QPushButton* BtnZamknij = nullptr;

private:
    void WybierzKod();
    void WybierzMiesiac(bool pierwszy);
};

// The pick-list lines of the register's codes: a blank line, then each group's
// title in capitals and its kinds ("code  title"), leaving out those pomin names.
QString LinieKodowRejestru(const std::function<bool(TrodzajPas)>& pomin);

// The window of one person's item sum; rok 0 keeps the remembered year.
void PokazSumePozycji(QWidget* wlasciciel, const TrekordKadr& R, TModulCzas& MCP, int rok);
// Forgets the remembered year, months and kind (tests start from the program's state).
void PrzywrocSumePozycji();
