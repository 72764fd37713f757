#pragma once
// "Nominały listy płac": how many notes and coins of each denomination the
// cash part of every payment takes, the greedy way from the largest used
// denomination down; the persons' amounts, their denominations and the totals
// go to the board's local editor, to be shown or printed by the caller.
#include "database/FunkcjePlacowe.h"
#include "domain/Godnosc.h"

#include <QDialog>
#include <QPointer>
#include <array>

class QCheckBox;
class QPushButton;
class QRadioButton;
class TDlgCzekaj;
class TModulPlace;
class TMojRedit;
struct TparametryPlac;

inline constexpr int IleNominalow = 15;
// The denominations in grosze, ascending: 1 gr to 500 zł.
inline constexpr std::array<int, IleNominalow> Nominaly = {1,    2,    5,    10,    20,    50,    100,  200,
                                                           500,  1000, 2000, 5000, 10000, 20000, 50000};
using TsumyNomi = std::array<int, IleNominalow>;
using TuzyteNomi = std::array<bool, IleNominalow>;

// The used flags of the calculation parameters p; 1, 2 and 5 gr always used,
// so every amount can be paid out.
TuzyteNomi UzywaneNominaly(const TparametryPlac& p);
// Counts of the cash amount (cleared first); nothing for cash of 0 or less.
void NominalyKwoty(double gotowka, const TuzyteNomi& uzyte, TsumyNomi& N);

class TLZnominaly : public QDialog {
    Q_OBJECT
public:
    // parametry: the firm's calculation parameters, whose used denominations count.
    TLZnominaly(QWidget* wlasciciel, const TparametryPlac& parametry);
    ~TLZnominaly() override;

    // The block of the board: its payments module and local editor; for a
    // list set only the summary.
    void Inicjuj(const TparamPlace& param);
    // The dialog, then the report in the editor; the silent abort when the
    // dialog or the counting is cancelled.
    void Wydrukuj(bool& NaEkran);

    enum Tzakres { zkOsoba, zkKomplet, zkOdOsoby, zkZestawienie };

    QRadioButton* Zakres[4] = {};
    QCheckBox* CheckCalosc = nullptr;
    QPushButton* BtnWyswietl = nullptr;
    QPushButton* BtnDrukuj = nullptr;
    QPushButton* BtnAnuluj = nullptr;
    TDlgCzekaj* Fczekaj = nullptr;

    TparamPlace Fparam;
    TModulPlace* FMP = nullptr;
    TMojRedit* FED = nullptr;
    bool Fzestaw = false, Fcalosc = false, Fnaekran = true;
    int Fzakres = zkKomplet;
    Tgodnosc Fgodnosc;
    TsumyNomi FtabNomi{}, FsumNomi{};
    double Fwyplata = 0, Fgotowka = 0, Fprzelew = 0;
    double FsumaWyp = 0, FsumaGot = 0, FsumaPrz = 0;

private:
    QPointer<QWidget> Fwlasciciel;
    const TparametryPlac& Fparametry;
    TuzyteNomi Fuzyte{};
    void Naglowek();
    void Licz();
    void BlokOsoby();
    void LinieNominalow(const TsumyNomi& N);
    void Podsumowanie();
};
