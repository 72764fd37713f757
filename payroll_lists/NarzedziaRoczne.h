#pragma once
// The list window's year-so-far tools: their dialogs with the choices kept
// for the run, the card file's sums per person, the runs over the current
// payment or the whole list, and the list actions and buttons that start them.
#include "database/ModulZestawy.h"
#include "payroll_lists/KorektyRoczne.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TLISforma;

// The tools, in the order of their dialogs' kinds.
enum TnarzedzieRoczne { nr_StopyPodatku = 1, nr_Ograniczenie30, nr_Koszty50, nr_Zwolnienia };

// The choices kept while the program runs.
struct TwyborKorekt {
    bool CalaLista = false;
    bool TylkoPracownicy = false;    // tax: only persons HR describes as employees
    bool TylkoWynagrodzenia = false; // tax: only pay payouts are corrected
    bool SumujWynagrodzenia = false; // tax: the card file sums pay payouts only
    bool TestZatrudnienia = true;    // lists dated before the hire date are not summed
    bool KazdaWyplata = true;        // cap: also payments whose bases were set already
};
TwyborKorekt& WyborStopPodatku();
TwyborKorekt& WyborOgraniczenia30();

// The dialog of one tool: the options it has and the card file group.
class TDlgKorektaRoczna : public QDialog {
    Q_OBJECT
public:
    TDlgKorektaRoczna(QWidget* wlasciciel, TnarzedzieRoczne rodzaj, Polaczenie* baza, const TwyborKorekt& wybor,
                      double limit);

    TwyborKorekt Wybor() const;
    bool ZKartoteka() const;

    const TnarzedzieRoczne Rodzaj;
    TeleSpisuZest Kartoteka;
    QRadioButton* Aktualna = nullptr;
    QRadioButton* Wszystkie = nullptr;
    QCheckBox* TylkoPracownicy = nullptr;
    QCheckBox* TylkoWynagrodzenia = nullptr;
    QCheckBox* SumujWynagrodzenia = nullptr;
    QCheckBox* TestZatrudnienia = nullptr;
    QRadioButton* KazdaWyplata = nullptr;
    QRadioButton* BezZmienionych = nullptr;
    QLineEdit* NazwaKartoteki = nullptr;
    QPushButton* WybierzKartoteke = nullptr;
    QCheckBox* BrakKartoteki = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Anuluj = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Zatwierdz();
    Polaczenie* Fbaza;
};

// The employer's PPK of an earlier month: the set is chosen, then taken.
class TDlgImportPPK : public QDialog {
    Q_OBJECT
public:
    TDlgImportPPK(QWidget* wlasciciel, Polaczenie* baza, const QString& osoba);

    TeleSpisuZest Zestaw;
    QLabel* Osoba = nullptr;
    QPushButton* Importuj = nullptr;
    QPushButton* Anuluj = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// What a run gives back to its list action.
struct TwynikNarzedzia {
    QString Raport;
    bool CalaLista = false;
};

TwynikNarzedzia KorygujStopyPodatku(TLISforma& L);
TwynikNarzedzia OgraniczPodstawyZus30(TLISforma& L);
QString InformujKoszty50(TLISforma& L);
QString SumyZwolnienUlg(TLISforma& L);
// 0 found, 1 the person has no payments in the set, 2 the sum is 0.
int ImportujPPKplatnika(TLISforma& L, double& kwota);

// The "..." of the employer's earlier PPK on the PPK page.
void PrzyciskPPKplatnika(TLISforma& L);
// The four list actions (tax percents, the cap, the two reports).
void ZainstalujKorektyRoczne();
