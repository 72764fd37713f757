#pragma once
// "Wydruk / eksport  PIT-11": the options of a PIT-11 run over a list set, a
// test pass collecting payout errors, then one document per person, edited,
// printed and exported as the clerk chose. The set window makes the window
// and calls START.
#include "declarations/ProdukcjaPit11.h"

#include <QDialog>
#include <memory>

class QButtonGroup;
struct TustawieniaProgramu;
class Tinstalacja;
class Polaczenie;
struct TopcjePit;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TdanePit;
class TpartiaPlikowPrywatnych;
class TspisErrPit;
struct TparamPlace;
struct Tuzytkownik;
class TModulBazy;
struct TwartosciFirmy;

class TzesPit11 : public QDialog {
public:
    // The owner (the set window) is not the Qt parent: it is disabled while
    // its reports run, and would disable this window with it.
    explicit TzesPit11(QWidget* wlasciciel);
    ~TzesPit11() override;
    QWidget* Wlasciciel() const { return Fwlasciciel; }

    // The whole production over the set of the block; aborts on Cancel.
    void START(const TparamPlace& blok);

    // The options shown and read back.
    void PokazOpcje(const TopcjePit11& o);
    TopcjePit11 CzytajOpcje() const;

    TprodukcjaPit11 Fprod;
    std::unique_ptr<TspisErrPit> FspisErr;

    QLabel *Osoba = nullptr, *Rok = nullptr, *Wiecej = nullptr;
    QRadioButton* RadioZakres[3] = {};
    QRadioButton* RadioEksport[3] = {};
    QComboBox *cboSklada11 = nullptr, *cboUzysk = nullptr;
    QLineEdit* EdyNrInfor = nullptr;
    QCheckBox *cbPracown = nullptr, *cbRaportWypl = nullptr, *cbDatyList = nullptr, *cbUsunZlyTyp = nullptr,
              *cbZalZasInne = nullptr, *cbMovePraca = nullptr, *cbMoveUmowy = nullptr, *cbUtnijLimit = nullptr,
              *cbTnijZwiazki = nullptr, *cbEdycjaTak = nullptr, *cbPauzy = nullptr, *cbPustyTak = nullptr;
    QPushButton *BtnDrukarka = nullptr, *BtnKopie = nullptr, *BtnJakosc = nullptr, *BtnOpcjeExp = nullptr,
                *BtnSklad = nullptr, *BtnOK = nullptr, *BtnAnuluj = nullptr;

private:
    // Edit, print and export one document.
    void Akcja(TdanePit& dane);
    void Drukuj(TdanePit& dane, const QString& tytul);
    // The run's files given their names; a failure is shown and stops the run.
    static void ZatwierdzEksport(TpartiaPlikowPrywatnych& partia);
    QString FplikFirmy;
    QWidget* Fwlasciciel = nullptr;
    const Tuzytkownik* Fuzytkownik = nullptr; // the set firm's logged-in user, from START's block
    const TkatalogSkladnikow* Fkatalog = nullptr; // the set firm's pay-component catalogue, from START's block
    TModulBazy* Fbaza = nullptr; // the installation's technical database module, from START's block
    TustawieniaProgramu* Fustawienia = nullptr; // the program's settings (PIT folders), from START's block
    Tinstalacja* Finstalacja = nullptr;         // their installation (the export options), from the same block
    Polaczenie* Ftechniczna = nullptr;          // the installation's technical connection (tax offices), likewise
    TopcjePit* FopcjePit = nullptr; // the installation's PIT options, from START's block
};
