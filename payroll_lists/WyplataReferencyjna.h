#pragma once
// A payment made under the tax rules from 2022 compared with a "reference"
// payment of the same person worked out by the rules of 2021: the health
// contribution against the reference tax after deductions (and its
// correction), and the tax advance against the reference advance, on screen
// or exported into another open payroll list. The reference is a copy: only
// the export writes it anywhere.
#include "domain/RekordPlac.h"

#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;
class TInfoLabel;
class TjustGrid;
class TLISforma;

// A row of the reference window: shown, label, value text.
struct TopisWart {
    bool uzyj = false;
    QString opis;
    QString wart;
};

// Mode of the reference window.
enum TtrybReferencji { trTestZdrowotnej = 1, trPorownanieZaliczek = 2 };

class TReferPLpre : public QDialog {
    Q_OBJECT
public:
    explicit TReferPLpre(QWidget* wlasciciel);

    TInfoLabel* InfoKoment = nullptr;
    QLabel* InfoTytul = nullptr;
    TjustGrid* Grid = nullptr;
    QPushButton* BtnSchowek = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnAnul = nullptr;

    int Ftryb = trTestZdrowotnej;
    TrekordPlac Frek;
    std::vector<TopisWart> aTabela;

    // The rows of the mode, and the grid with the shown ones.
    void Wypelnij(int tryb, const TrekordPlac& R);
    // The person's name, the title, then every shown row "label = value",
    // each line ended with CR LF.
    QString TekstSchowka() const;
};

// Comment styles of the reference window.
enum TstylReferencji { srZwykly = 0, srZielony = 1, srUwaga = 2 };

// The reference window beside the owner, modal; with a question "OK" reads
// "TAK" and "Anuluj" shows. True when closed with OK or TAK.
bool PokazWyplateReferencyjna(int tryb, QWidget* wlasciciel, const TrekordPlac& R, int styl,
                              const QString& komentarz, const QString& tytul, const QString& naglowek, bool pytanie);

// --- parameters of the reference payment ----------------------------------------

// The costs and the deductions of the "pattern" payment of the health test;
// false on cancel.
bool PytajParametryWzorca(QWidget* wlasciciel, TrekordPlac& R, bool nowyFormat);
// The same with the tax rate, for the advance comparison.
bool PytajParametryReferencji(QWidget* wlasciciel, TrekordPlac& R);
// What the dialogs take back: percents to 4 decimals, amounts to 2 (negatives 0).
void ZaokraglijParametryReferencji(TrekordPlac& R, bool zPodatkiem);
// The 2021 costs and tax of the payment (set without an exemption, else suggested).
void ParametryReferencji2021(TrekordPlac& R, const TparametryPlac& P);
// A format-0 payment with the under-26 exemption: the costs and relief of a
// taxed one.
void ParametryReferencjiFormat0(TrekordPlac& R);

// --- the health-contribution test ------------------------------------------------

// The contribution K is right while not above the reference tax T (half a
// grosz of tolerance).
bool SkladkaZdrowotnaPrawidlowa(double K, double T);
void InfoSkladkaZdrowPrawidlowa(QWidget* wlasciciel, const TrekordPlac& R, bool nowyFormat, double skladka);
bool PytajKorekteSkladkiZdrow(QWidget* wlasciciel, const TrekordPlac& R, bool nowyFormat, double skladka);
// " TESTUJ " of the list window.
void InfoTestujNfzXXXnaKlik(TLISforma& P);

// --- the advance comparison --------------------------------------------------------

// An advance for the comparison: whole złoty, half up, negatives 0.
double ZaliczkaDoZlotych(double zaliczka);
// The choice of "Porównaj z wypłatą wg zasad do 12.2021"; false on "Zamknij".
class TReferPLwyk : public QDialog {
    Q_OBJECT
public:
    explicit TReferPLwyk(QWidget* wlasciciel);
    int Fwynik = 0; // 0 none, 1 local, 2 export
};
bool WybierzSposobPorownania(QWidget* wlasciciel, int& wybor);
void PokazPorownanieZaliczek(QWidget* wlasciciel, const TrekordPlac& R, double referencyjna, double biezaca);
void AkcjaPorownajFmt0Execute(TLISforma& P);
void PorownajZReferencja2021(TLISforma& P, const TrekordPlac& R);
// The reference into the one other open payroll list window.
void EksportujReferencje(TLISforma& P, const TrekordPlac& R);
// On the target list window (its import of a reference payment): the person
// pasted from the clipboard as a new payment that takes the reference; nothing
// written unless the paste added one.
void ImportujReferencje(TLISforma& cel, const TrekordPlac& R);

// The list window's two health functions for the HR contract dialog.
void ZainstalujHakiSkladkiZdrowotnej();
