#pragma once
// "Jakość druku PIT": grey shades of the form pictures and the standard
// drawing of a picture; OK stores the choices in the options it is handed
// (the installation's, kept until the program closes).
#include "domain/OpcjePit.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

class TZesPitJakosc : public QDialog {
public:
    TZesPitJakosc(QWidget* wlasciciel, TopcjePit& opcje);
    // The choices into the print options.
    void Zapisz() const;

    QCheckBox *ChkSzarosci = nullptr, *ChkStandard = nullptr;
    QPushButton *BtnOK = nullptr, *BtnAnuluj = nullptr;

private:
    TopcjePit& Fopcje;
};

// opcje: the installation's PIT options (Tinstalacja::Wybory().OpcjePit).
void JakoscDrukuPit(QWidget* wlasciciel, TopcjePit& opcje);
