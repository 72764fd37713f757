#pragma once
// "Wydruk / eksport PIT-8C": one PIT-8C form per person of a list set, for
// the year of the set's last list. Production fills the identification boxes;
// the amounts are typed in the edit dialog. Each form is printed, exported
// as e-declaration XML, or both.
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
class TdanePit;
class TModulKadry;
class TModulPlace;

// The printing of form pages pierwsza..ostatnia: all at once, or with pauses
// through the printing dialog (the whole-document choice in calosc, kept by
// the caller); edycja runs when the dialog asks for the edit and gives false
// to stop. False when the user stopped or printing failed.
bool DrukujFormePit(QWidget* wlasciciel, TdanePit& dane, const QString& tytul, int pierwsza, int ostatnia,
                    bool pauzy, bool& calosc, const std::function<bool()>& edycja);

class TZesPit8C : public QDialog {
public:
    explicit TZesPit8C(QWidget* wlasciciel);
    ~TZesPit8C() override;

    // The window and the forms; the silent abort on refusal or cancel.
    void START(const TparamPlace& ParPla);

    std::array<QRadioButton*, 3> RadioZakres{};
    std::array<QRadioButton*, 3> RadioEksport{};
    QCheckBox *cbPauzy = nullptr, *cbsamiSwoi = nullptr, *cbEdycjaTak = nullptr, *cbPustyTak = nullptr;
    QLabel *PanelGodnosc = nullptr, *LabelRok = nullptr;
    QPushButton *BtnDrukarka = nullptr, *BtnKopie = nullptr, *BtnWykonaj = nullptr, *BtnAnuluj = nullptr;
    QPushButton *BtnOpcjeEksportu = nullptr, *BtnJakosc = nullptr;

    int FileRazem = 0, FilePracow = 0, FileMaPit = 0;
    std::unique_ptr<TdanePit> FdanePit;

private:
    QPointer<QWidget> Fwlasciciel;
    TparamPlace Fparam;
    TModulPlace* FMP = nullptr;
    TModulKadry* FMK = nullptr;
    TrekordKadr FrekKadr;
    Tgodnosc Fgodnosc;
    int Frok = 0;
    bool FtoObcy = false;
    QString Ferror;

    int Zakres() const;
    int Eksport() const;
    // Reads the person at the current payment, moves past the person's
    // payments and fills the form; false (Ferror set) when refused.
    bool BadajOsobe();
    void WyprowadzForme();
};
