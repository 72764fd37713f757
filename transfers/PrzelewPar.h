#pragma once
// The way transfers are emitted and the print or export parameters of that way.
#include "database/SciezkiProgramu.h"
#include "transfers/PrzelewCons.h"

#include <QDialog>
#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

class TPrzelewParDruk : public QDialog {
public:
    // baza: the installation's technical database module, which keeps the
    // parameters; sciezki: the installation's paths (a copy is kept), whose
    // folders the export folder must stay out of.
    TPrzelewParDruk(QWidget* wlasciciel, TModulBazy* baza, TsciezkiProgramu sciezki);
    // Reads the stored parameters, runs the dialog and on OK stores what was
    // changed here (the kind chosen, its own parameters) onto what is stored
    // then; true on OK.
    bool WykonanoParP();

    // The kind the controls show: the first set button of the page shown
    // (+1 for the tax choice on the export page).
    int WybranyRodzaj() const;

    QTabWidget* Strony = nullptr; // 0 export, 1 print
    // The button of each kind; the ordinary and the tax layout of one system share theirs.
    std::vector<QRadioButton*> aTRB;
    QRadioButton* rbZwykly = nullptr;
    QRadioButton* rbPodatkowy = nullptr;
    QLineEdit* EdyFolder = nullptr;
    QToolButton* BtnFolder = nullptr;
    QLineEdit* EdyExtend = nullptr;
    QSpinBox* EdyLenNazwy = nullptr;
    QCheckBox* cbAkceptNazwa = nullptr;
    QCheckBox* cbExportDuze = nullptr;
    QComboBox* ComboKoduj = nullptr;
    QLineEdit* EdySpec1 = nullptr;
    QLineEdit* EdySpec2 = nullptr;
    QCheckBox* cbStaryFormat = nullptr;
    QCheckBox* cbRedGray = nullptr;
    std::array<QComboBox*, 3> Fonty{};    // FontRach, FontKwota, FontInne
    std::array<QComboBox*, 3> Rozmiary{}; // SizeRach, SizeKwota, SizeInne
    std::array<QCheckBox*, 3> Grube{};    // BoldRach, BoldKwota, BoldInne
    QCheckBox* CheckDuze = nullptr;
    QLineEdit* EditLewy = nullptr;
    QLineEdit* EditGorny = nullptr;
    std::array<QLabel*, 3> Linki{}; // export, printing, overprint
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnAnuluj = nullptr;

    TparGrupyPrzel Fparametry{};

private:
    TModulBazy* Fbaza;
    TsciezkiProgramu Fsciezki;
    // The document as read, the kind it chose then and the values of the kind
    // shown as the controls showed them: what a save measures changes against.
    QString Fprzed;
    int FwybranyPrzed = 0;
    TparamPrzelewu Fwidziane{};
    void StronaEksportu();
    void StronaWydruku();
    void Polacz();
    void UstawRodzaj(int rodzaj);
    void Pokaz(const TparamPrzelewu& p, int rodzaj);
    void Wypelnij(int rodzaj);
    TparamPrzelewu Odczytaj() const;
    void PokazZapisane(int rodzaj, const TparamPrzelewu& tutaj, const EKonfliktPrzelewow& odmowa);
    void Zatwierdz();
};

// The dialog from a menu: false when cancelled or not stored.
bool PokazParametryPrzelewow(QWidget* wlasciciel, TModulBazy* baza, const TsciezkiProgramu& sciezki);
