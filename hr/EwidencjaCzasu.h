#pragma once
// The monthly working-time record card: one person's month as a table of
// days and totals, its day types and plan from the schedule and a row per
// kind of event and absence from the register. Shown in a window (the HR
// board waits disabled meanwhile) where cells may be corrected by hand before
// printing, or printed at once for one person or a series, each card on a
// landscape page of its own, with an optional page of explanations.
// The yearly card is the same card over a range of months of one year: a
// column per month and one for the sum, each cell holding time, days and
// calendar days one under the other, printed on a portrait page.
#include "database/ParamKadry.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TjustGrid;
class TokresMiesiecy;
struct TharmonCP;
struct TopcjeRaportow;
struct TrekordKadr;
struct TsumyPas;

enum class TrodzajKarty { Miesieczna, Roczna };

class TKadCPewidenPar : public QDialog {
    Q_OBJECT
public:
    TKadCPewidenPar(QWidget* wlasciciel, TopcjeRaportow& opcje, TrodzajKarty rodzaj = TrodzajKarty::Miesieczna);
    // The month of the monthly card.
    void UstawMiesiac(int rok, int msc);
    // The months of the yearly card.
    void UstawMiesiace(int rok, int msc1, int msc2);

    QLineEdit* EdyTytul = nullptr;
    QLabel* PanOkres = nullptr;
    QRadioButton* RadioZakres[3] = {};
    QCheckBox* cbKomentuj = nullptr;
    QCheckBox* cbZatrudnieni = nullptr;
    QCheckBox* cbDatyZatrZwol = nullptr;
    QPushButton* BtnEkran = nullptr;
    QPushButton* BtnDrukuj = nullptr;
    QPushButton* BtnAnul = nullptr;
    TokresMiesiecy* Okres = nullptr; // the yearly card's months
    int Frok = 0, Fmsc = 0;

private:
    void Zamknij(bool naEkran);
    const TrodzajKarty Frodzaj;
    TopcjeRaportow& Fopcje; // the open firm's, written at OK
};

class TKadCPewiden : public QWidget {
    Q_OBJECT
public:
    // Disables the board for the window's life.
    explicit TKadCPewiden(const TparamKadry& P, TrodzajKarty rodzaj = TrodzajKarty::Miesieczna);
    ~TKadCPewiden() override;

    // Builds the card(s) as the options ask: false when the window is not to stay.
    bool Start();
    // The grid of one person's month from the record, the schedule and the month's entries.
    void Wypelnij(const TrekordKadr& R, TharmonCP& harm, const TsumyPas& sumy);
    // The card on a landscape page of its own; false when the printer refused.
    bool DrukujKarte();
    void DrukujObjasnienia();

    QTabWidget* Strony = nullptr;
    QLabel* LabOsoba = nullptr;
    QLabel* LabTytul = nullptr;
    QLabel* LabDane1 = nullptr;
    QLabel* LabDane2 = nullptr; // the yearly card's second line
    TjustGrid* gridCzas = nullptr;
    TjustGrid* GridKom = nullptr;
    QPushButton* BtnEdycja = nullptr;
    QPushButton* BtnDrukKarty = nullptr;
    QPushButton* BtnDrukKoment = nullptr;
    QPushButton* BtnClose = nullptr;

private:
    // Reads the current person; false when the person does not qualify.
    bool CzytajOsobe(TrekordKadr& R, TharmonCP& harm, TsumyPas& sumy);
    bool Roczna() const { return Frodzaj == TrodzajKarty::Roczna; }
    void WypelnijRok(const TrekordKadr& R, TharmonCP& harm, const TsumyPas& sumy);
    bool DrukujKarteRoku();

    TparamKadry FP;
    QPointer<QWidget> FKADRY;
    const TrodzajKarty Frodzaj;
    int Frok = 0, Fmies = 0, Fmies2 = 0, FmaxDni = 0;
};

// False, after its message, while a card window is open.
bool SprawdzPlanszeEwidencji(QWidget* plansza);
// The options window; true on "Wyświetl" or "Drukuj".
bool OpcjeEwidencjiMiesiecznej(QWidget* plansza, TopcjeRaportow& opcje);
// Creates the card window and runs the card.
void PokazEwidencjeMiesieczna(const TparamKadry& P);
// The open card window, or nullptr.
TKadCPewiden* OtwartaEwidencja();

// The yearly card's three steps and its open window, as the monthly card's.
bool SprawdzPlanszeKartoteki(QWidget* plansza);
bool OpcjeKartotekiCzasu(QWidget* plansza, TopcjeRaportow& opcje);
void PokazKartotekeCzasu(const TparamKadry& P);
TKadCPewiden* OtwartaKartoteka();
