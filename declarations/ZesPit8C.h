#pragma once
// "Wydruk / eksport PIT-8C": one PIT-8C form per person of a list set, for
// the year of the set's last list. Production fills the identification boxes;
// the amounts are typed in the edit dialog. Each form is printed, exported
// as e-declaration XML, or both.
#include "database/FunkcjePlacowe.h"
#include "declarations/OknoFormyPit.h"
#include "domain/Godnosc.h"
#include "domain/RekordKadr.h"

#include <memory>

class QLabel;
class TModulKadry;
class TModulPlace;

class TZesPit8C : public TOknoFormyPit {
public:
    explicit TZesPit8C(QWidget* wlasciciel);
    ~TZesPit8C() override;

    // The window and the forms; the silent abort on refusal or cancel.
    void START(const TparamPlace& ParPla);

    QCheckBox *cbPauzy = nullptr, *cbsamiSwoi = nullptr, *cbEdycjaTak = nullptr, *cbPustyTak = nullptr;
    QLabel *PanelGodnosc = nullptr, *LabelRok = nullptr;

    int FileRazem = 0, FilePracow = 0, FileMaPit = 0;
    std::unique_ptr<TdanePit> FdanePit;

private:
    TparamPlace Fparam;
    TModulPlace* FMP = nullptr;
    TModulKadry* FMK = nullptr;
    TrekordKadr FrekKadr;
    Tgodnosc Fgodnosc;
    int Frok = 0;
    bool FtoObcy = false;
    QString Ferror;

    // Reads the person at the current payment, moves past the person's
    // payments and fills the form; false (Ferror set) when refused.
    bool BadajOsobe();
    void WyprowadzForme();
};
