#pragma once
// "Opcje eksportu danych PIT": where the PIT files go (any folder per firm or
// one common folder with a subfolder per firm, kept in "Program.ini") and
// how the export writes its values (the options it is handed: the
// installation's, kept until the program closes).
#include "domain/OpcjePit.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class Tinstalacja;
struct TustawieniaProgramu;

class TZesPitOpcExp : public QDialog {
public:
    // instalacja: the installation, whose settings keep the folder choice and
    // whose firms' folder names the firms' subfolders; opcjePit: the PIT
    // options shown and stored (the installation's, or a test's own).
    TZesPitOpcExp(QWidget* wlasciciel, Tinstalacja& instalacja, TopcjePit& opcjePit);

    // OK: the folder settings written when they changed, the options stored.
    void Zatwierdz();
    void WybierzFolder();
    void UtworzFoldery();

    QTabWidget* Karty = nullptr;
    QRadioButton *RadDowolne = nullptr, *RadWspolny = nullptr;
    QLineEdit* EdKatalog = nullptr;
    QPushButton *BtnKatalog = nullptr, *BtnFirmy = nullptr, *BtnWiecej = nullptr;
    QCheckBox *ChkPesel = nullptr, *ChkPolska = nullptr, *ChkSpacja = nullptr, *ChkBom = nullptr,
              *ChkZeraF = nullptr, *ChkStary = nullptr;
    QPushButton *BtnOK = nullptr, *BtnAnuluj = nullptr;

private:
    void Dostepnosc();
    TustawieniaProgramu& Fustawienia;
    QString FfolderBazFirm;
    TopcjePit& Fopcje;
};

// True on OK.
bool OpcjeEksportuPit(QWidget* wlasciciel, Tinstalacja& instalacja, TopcjePit& opcje);
