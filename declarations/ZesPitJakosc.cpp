#include "declarations/ZesPitJakosc.h"

#include "declarations/OpcjePit.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

TZesPitJakosc::TZesPitJakosc(QWidget* wlasciciel) : QDialog(wlasciciel)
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
    ChkSzarosci->setChecked(!OpcjePit.CzarnoBiale);
    ChkStandard->setChecked(!OpcjePit.Uproszczony);
    PolaczStrzezone(BtnOK, &QPushButton::clicked, this, [this] { accept(); });
    PolaczStrzezone(BtnAnuluj, &QPushButton::clicked, this, [this] { reject(); });
    UstawWygladFormy(this);
}

void TZesPitJakosc::Zapisz() const
{
    OpcjePit.CzarnoBiale = !ChkSzarosci->isChecked();
    OpcjePit.Uproszczony = !ChkStandard->isChecked();
}

void JakoscDrukuPit(QWidget* wlasciciel)
{
    TZesPitJakosc d(wlasciciel);
    if (d.exec() == QDialog::Accepted)
        d.Zapisz();
}
