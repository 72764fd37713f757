/*
 * Shows the two print-quality choices as check boxes and writes them back into the options it was
 * handed only when the dialog is accepted. Each box is the inverse of its stored flag: a ticked
 * grey-shades box means CzarnoBiale is false, and a ticked standard-drawing box means Uproszczony
 * is false.
 */
#include "declarations/ZesPitJakosc.h"

#include "domain/OpcjePit.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

TZesPitJakosc::TZesPitJakosc(QWidget* wlasciciel, TopcjePit& opcje) : QDialog(wlasciciel), Fopcje(opcje)
{
    setObjectName(QStringLiteral("ZesPitJakosc"));
    setWindowTitle(QStringLiteral("Jakość druku PIT"));
    auto* uklad = new QVBoxLayout(this);
    ChkSzarosci = new QCheckBox(QStringLiteral("Lepsza jakość druku  –  rysuj szare odcienie obrazka"), this);
    ChkStandard = new QCheckBox(QStringLiteral("Standardowa procedura drukowania obrazka"), this);
    uklad->addWidget(ChkSzarosci);
    uklad->addWidget(ChkStandard);
    const TprzyciskiOkAnuluj przyciski = DodajPrzyciskiOkAnuluj(uklad, this);
    BtnOK = przyciski.ok;
    BtnAnuluj = przyciski.anuluj;
    // Both boxes load the inverted flags, and Zapisz inverts them back the same way, so accepting
    // without changes writes back the values it started with.
    ChkSzarosci->setChecked(!Fopcje.CzarnoBiale);
    ChkStandard->setChecked(!Fopcje.Uproszczony);
    PolaczStrzezone(BtnOK, &QPushButton::clicked, this, [this] { accept(); });
    PolaczStrzezone(BtnAnuluj, &QPushButton::clicked, this, [this] { reject(); });
    UstawWygladFormy(this);
}

void TZesPitJakosc::Zapisz() const
{
    Fopcje.CzarnoBiale = !ChkSzarosci->isChecked();
    Fopcje.Uproszczony = !ChkStandard->isChecked();
}

void JakoscDrukuPit(QWidget* wlasciciel, TopcjePit& opcje)
{
    TZesPitJakosc d(wlasciciel, opcje);
    // Cancel or closing the window skips Zapisz, so the options stay as they were.
    if (d.exec() == QDialog::Accepted)
        d.Zapisz();
}
