#pragma once
// What the windows of the information forms (PIT-8C, IFT) share: the range
// and action groups, the printer, export and quality buttons, and the
// printing of a form's pages with or without pauses.
#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class TdanePit;

// The printing of form pages pierwsza..ostatnia: all at once, or with pauses
// through the printing dialog (the whole-document choice in calosc, kept by
// the caller); edycja runs when the dialog asks for the edit and gives false
// to stop. False when the user stopped or printing failed.
bool DrukujFormePit(QWidget* wlasciciel, TdanePit& dane, const QString& tytul, int pierwsza, int ostatnia,
                    bool pauzy, bool& calosc, const std::function<bool()>& edycja);

class TOknoFormyPit : public QDialog {
public:
    std::array<QRadioButton*, 3> RadioZakres{};
    std::array<QRadioButton*, 3> RadioEksport{};
    QPushButton *BtnDrukarka = nullptr, *BtnKopie = nullptr, *BtnWykonaj = nullptr, *BtnAnuluj = nullptr;
    QPushButton *BtnOpcjeEksportu = nullptr, *BtnJakosc = nullptr;

protected:
    // No Qt parent: the board is disabled while the window asks.
    TOknoFormyPit(QWidget* wlasciciel, const QString& nazwa, const QString& tytul);

    QPointer<QWidget> Fwlasciciel;
    QVBoxLayout* Uklad = nullptr;

    void GrupaZakresu();
    void GrupaAkcji();
    QCheckBox* Pole(const char* nazwa, const QString& tekst);
    // The buttons under the options, the look and the help topic.
    void Przyciski(int temat);
    int Zakres() const;
    int Eksport() const;
    // Shown in the middle of the owner; false unless "Wykonaj".
    bool Pokaz();
};
