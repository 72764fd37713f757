#pragma once
// "Jakość druku PIT": grey shades of the form pictures and the standard
// drawing of a picture; OK stores the choices until the program closes.
#include <QDialog>

class QCheckBox;
class QPushButton;

class TZesPitJakosc : public QDialog {
public:
    explicit TZesPitJakosc(QWidget* wlasciciel);
    // The choices into the print options.
    void Zapisz() const;

    QCheckBox *ChkSzarosci = nullptr, *ChkStandard = nullptr;
    QPushButton *BtnOK = nullptr, *BtnAnuluj = nullptr;
};

void JakoscDrukuPit(QWidget* wlasciciel);
