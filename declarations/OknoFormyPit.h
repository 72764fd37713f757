#pragma once
// What the windows of the information forms (PIT-8C, IFT) share: the person
// row, the range and action groups, the common option boxes and the options
// they remember, the printer, export and quality buttons, the opening checks
// and the printing of a form's pages with or without pauses.
#include "database/FunkcjePlacowe.h"
#include "domain/Godnosc.h"
#include "domain/RekordKadr.h"

#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class TdanePit;
class TModulKadry;
class TModulBazy;
class TModulPlace;

// The printing of form pages pierwsza..ostatnia: all at once, or with pauses
// through the printing dialog (the whole-document choice in calosc, kept by
// the caller); edycja runs when the dialog asks for the edit and gives false
// to stop. False when the user stopped or printing failed. baza: the
// installation's technical database module, which keeps the page pictures.
bool DrukujFormePit(QWidget* wlasciciel, TModulBazy* baza, TdanePit& dane, const QString& tytul, int pierwsza, int ostatnia,
                    bool pauzy, bool& calosc, const std::function<bool()>& edycja);

// The options every form window keeps until the program ends; a window
// keeps its own beside them.
struct TopcjeFormyPit {
    int zakres = 0, eksport = 0;
    bool pauzy = true, edycja = true, pusty = false;
    bool calosc = false; // the whole-document choice of the printing dialog
};

class TOknoFormyPit : public QDialog {
public:
    ~TOknoFormyPit() override;

    std::array<QRadioButton*, 3> RadioZakres{};
    std::array<QRadioButton*, 3> RadioEksport{};
    QPushButton *BtnDrukarka = nullptr, *BtnKopie = nullptr, *BtnWykonaj = nullptr, *BtnAnuluj = nullptr;
    QPushButton *BtnOpcjeEksportu = nullptr, *BtnJakosc = nullptr;
    QCheckBox *cbPauzy = nullptr, *cbEdycjaTak = nullptr, *cbPustyTak = nullptr;
    QLabel *PanelGodnosc = nullptr, *LabelRok = nullptr;

    std::unique_ptr<TdanePit> FdanePit;

protected:
    // No Qt parent: the board is disabled while the window asks.
    TOknoFormyPit(QWidget* wlasciciel, const QString& nazwa, const QString& tytul);

    QPointer<QWidget> Fwlasciciel;
    QVBoxLayout* Uklad = nullptr;
    TparamPlace Fparam;
    TModulPlace* FMP = nullptr;
    TModulKadry* FMK = nullptr;
    TrekordKadr FrekKadr;
    Tgodnosc Fgodnosc;
    int Frok = 0;

    // The person shown and, after napisRoku ("PIT za ROK"), the form's year.
    void WierszOsoby(const QString& napisRoku);
    void GrupaZakresu();
    void GrupaAkcji();
    QCheckBox* Pole(const char* nazwa, const QString& tekst);
    // The boxes every form window has; the edit box's caption names what is edited.
    void PolePauzy();
    void PoleEdycji(const QString& tekst);
    void PolePustego();
    // The groups and the common boxes set from o, and read back into it.
    void UstawOpcje(const TopcjeFormyPit& o);
    void ZapamietajOpcje(TopcjeFormyPit& o) const;
    // Takes the set's modules, asks when the set spans two years, refuses an
    // empty set and shows the current person and the year; forma ("PIT-8C")
    // names the form in the messages. Gives the current person.
    Tgodnosc Przygotuj(const TparamPlace& ParPla, const QString& forma);
    // The filled form edited (when chosen), printed and exported as the action
    // group says; the silent abort when the user stops.
    void WyprowadzFormePit(const QString& tytul, const std::function<bool(QWidget*, TdanePit&, const QString&)>& edytuj,
                        int pierwsza, int ostatnia, int rodzaj, bool& calosc);
    // The buttons under the options, the look and the help topic.
    void Przyciski(int temat);
    int Zakres() const;
    int Eksport() const;
    // Shown in the middle of the owner; false unless "Wykonaj".
    bool Pokaz();
};
