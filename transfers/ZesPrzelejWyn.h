#pragma once
// The salary transfers of a list set: who gets a single transfer to their own
// account and whose amount goes into one collective transfer to a bank's
// collective account, the transfers themselves (one, a series, the collective
// one) and the two printouts, the listing for the bank and the summary.
#include "transfers/ZesPrzelejLicz.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class Tfirma;
struct TparamPlace;

class TzesPrzelejWynagr : public QDialog {
public:
    explicit TzesPrzelejWynagr(QWidget* wlasciciel);

    // Builds the amounts of the set and, when anybody has one, runs the window.
    void START(const TparamPlace& ParPla);

    // One row of the person table.
    struct Twiersz {
        int NUMER = 0; // position in the theme's persons
        Tgodnosc Godno;
        QString NazIm, Konto, Adres, Dowod, Pesel, Symbol;
        double Suma = 0;
    };

    TZbitkiZestawu Zbitki;
    std::vector<Twiersz> Tabela; // ordered by surname, first name, mark
    bool Fzajety = false;        // a transfer or printout runs

    QTabWidget* Strony = nullptr;
    // first page
    QTreeWidget* ListaPP = nullptr;
    QPushButton* UstawPPBtn = nullptr;
    QPushButton* CzyscPPBtn = nullptr;
    QPushButton* DrukujWszystkoBtn = nullptr;
    QCheckBox* UdzialyChk0 = nullptr;
    // single transfers
    QTableWidget* Grid1 = nullptr;
    QLineEdit* SzukajEdit = nullptr;
    QLineEdit* FiltrEdit = nullptr;
    QPushButton* Bank1Btn = nullptr;
    QPushButton* CzyscBtn = nullptr;
    QRadioButton* JednaOsobaRadio = nullptr;
    QRadioButton* KompletRadio = nullptr;
    QCheckBox* Adresy1Chk = nullptr;
    QPushButton* WykonajPrzelewyBtn = nullptr;
    QPushButton* DrukujZest1Btn = nullptr;
    QCheckBox* Udzialy1Chk = nullptr;
    // collective transfer
    QLineEdit* BankEdit = nullptr;
    QPushButton* Bank2Btn = nullptr;
    QTableWidget* Grid2 = nullptr;
    QLineEdit* NaglowekEdit = nullptr;
    QCheckBox* Adresy2Chk = nullptr;
    QCheckBox* DowodChk = nullptr;
    QCheckBox* PeselChk = nullptr;
    QPushButton* DrukujWykazBtn = nullptr;
    QPushButton* WykonajPrzelewBtn = nullptr;
    QPushButton* DrukujZest2Btn = nullptr;
    QCheckBox* Udzialy2Chk = nullptr;
    QPushButton* ZamknijBtn = nullptr;

    void ZmianaStrony(int strona);
    void WybierzBank();
    void CzyscFiltr();
    void PrzelewyPojedyncze();
    void PrzelewZbiorowy();
    void DrukujWykaz();
    void DrukujZestawienie(int strona);

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void BudujOkno();
    QWidget* StronaKomu();
    QWidget* StronaPojedyncze();
    QWidget* StronaZbiorowe();
    void WypelnijListePP();
    void WypelnijTabele();
    void PokazTabele(QTableWidget* grid, bool zbiorowe);
    void Szukaj(const QString& tekst);
    // Runs a printing or emitting action with the busy flag set and the pages disabled.
    template <class F>
    void Zajety(F&& dzialanie);
    void WymagajOsob(bool wszystkie) const;
    TzbitkaPana OsobaWiersza() const;
    void SprawdzSerie(const TdanePrzelewu& wzor, bool adresy);
    void Formularz();

    TdanePrzelewu Fdane;
    QString FfirmaSkrot;
    QString FnazwaZestawu; // names the file of a series
    Tfirma* Ffirma = nullptr; // the set's firm, from START's block
    // Its installation's technical database module (none before START).
    TModulBazy* Baza() const;
};
