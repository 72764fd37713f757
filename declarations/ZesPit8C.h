#pragma once
// "Wydruk / eksport PIT-8C": one PIT-8C form per person of a list set, for
// the year of the set's last list. Production fills the identification boxes;
// the amounts are typed in the edit dialog. Each form is printed, exported
// as e-declaration XML, or both.
#include "declarations/OknoFormyPit.h"

class QCheckBox;

class TZesPit8C : public TOknoFormyPit {
public:
    explicit TZesPit8C(QWidget* wlasciciel);
    ~TZesPit8C() override;

    // The window and the forms; the silent abort on refusal or cancel.
    void START(const TparamPlace& ParPla);

    QCheckBox* cbsamiSwoi = nullptr;

    int FileRazem = 0, FilePracow = 0, FileMaPit = 0;

private:
    bool FtoObcy = false;
    QString Ferror;

    // Reads the person at the current payment, moves past the person's
    // payments and fills the form; false (Ferror set) when refused.
    bool BadajOsobe();
    void WyprowadzForme();
};
