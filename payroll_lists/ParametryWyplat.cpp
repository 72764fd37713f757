#include "payroll_lists/ParametryWyplat.h"

#include "framework/ui/ZadaniePomocy.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TLZparDokum::TLZparDokum(QWidget* wlasciciel, int rodzaj, const TopisDokumentu& opis)
    : QDialog(wlasciciel), FtoZestaw(rodzaj == 3)
{
    setWindowTitle(QStringLiteral(" Parametry wypłat"));
    UstawTematPomocy(this, FtoZestaw ? 6410 : 5620);
    auto* uklad = new QVBoxLayout(this);
    const QString zakres = opis.pozyc   ? QStringLiteral("Aktualnie wskazywana wypłata lub osoba")
                           : opis.grupa ? QStringLiteral("Wszystkie  ( lub wybrane filtrem )  wypłaty lub osoby")
                                        : QStringLiteral("Podsumowanie wszystkich  ( lub wybranych filtrem )  wypłat");
    LabZakres = new QLabel(QStringLiteral("Wybrano zakres druku:  ") + zakres, this);
    LabZakres->setObjectName(QStringLiteral("LabZakres"));
    uklad->addWidget(LabZakres);

    auto* grRodzaj = new QGroupBox(QStringLiteral(" Rodzaj wypłat"), this);
    auto* uRodzaj = new QVBoxLayout(grRodzaj);
    const QString tytuly[3] = {QStringLiteral("Wynagrodzenia za pracę"),
                               QStringLiteral("Umowy zlecenia, o dzieło i inne"),
                               QStringLiteral("Każdy rodzaj bez ryczałtowych  ( bez wykazanych na PIT-8aR )")};
    for (int i = 0; i < 3; ++i) {
        RadRodzaj[i] = new QRadioButton(tytuly[i], grRodzaj);
        RadRodzaj[i]->setObjectName(QStringLiteral("RadRodzaj%1").arg(i));
        uRodzaj->addWidget(RadRodzaj[i]);
    }
    RadRodzaj[Frodzaj >= 0 && Frodzaj <= 2 ? Frodzaj : 2]->setChecked(true);
    ChkRyczalt = new QCheckBox(
        QStringLiteral("Uwzględniaj też wypłaty opodatkowane ryczałtowo  (wykazywane na Pit 8aR)"), grRodzaj);
    ChkRyczalt->setObjectName(QStringLiteral("ChkRyczalt"));
    ChkRyczalt->setChecked(Fryczalt);
    uRodzaj->addWidget(ChkRyczalt);
    uklad->addWidget(grRodzaj);

    auto* grOsoby = new QGroupBox(QStringLiteral(" Wypłaty osób"), this);
    auto* uOsoby = new QVBoxLayout(grOsoby);
    ChkSumuj = new QCheckBox(QStringLiteral("Sumuj dane wypłat dla osoby   (scala wypłaty osoby w jedną).  "), grOsoby);
    ChkSumuj->setObjectName(QStringLiteral("ChkSumuj"));
    auto* notaSumuj = new QLabel(QStringLiteral("Jeden dokument dla osoby, zamiast kilku dla każdej wypłaty osoby."), grOsoby);
    ChkDaty = new QCheckBox(QStringLiteral("Bez wypłat, o dacie wcześniejszej od daty zatrudnienia"), grOsoby);
    ChkDaty->setObjectName(QStringLiteral("ChkDaty"));
    auto* notaDaty =
        new QLabel(QStringLiteral("przy kilku zatrudnieniach w roku   ( tylko dla  zestawień  list )   "), grOsoby);
    // A summary has no persons; a list has no hire dates to test.
    const bool sumujMozna = !opis.podsum;
    ChkSumuj->setEnabled(sumujMozna);
    notaSumuj->setEnabled(sumujMozna);
    ChkSumuj->setChecked(sumujMozna && Fsumuj);
    ChkDaty->setEnabled(FtoZestaw);
    notaDaty->setEnabled(FtoZestaw);
    ChkDaty->setChecked(FtoZestaw && FdatyTak);
    uOsoby->addWidget(ChkSumuj);
    uOsoby->addWidget(notaSumuj);
    uOsoby->addWidget(ChkDaty);
    uOsoby->addWidget(notaDaty);
    uklad->addWidget(grOsoby);

    uklad->addWidget(new QLabel(QStringLiteral("Uwaga:  dokumenty z sumami wypłat pomijają wartości, których nie "
                                               "można sumować  (procenty, wartości logiczne)."),
                                this));
    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    przyciski->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    uklad->addWidget(przyciski);
}

void TLZparDokum::Przepisz(TopisDokumentu& opis)
{
    for (int i = 0; i < 3; ++i)
        if (RadRodzaj[i]->isChecked())
            Frodzaj = i;
    opis.sekcja = Frodzaj;
    Fryczalt = ChkRyczalt->isChecked();
    opis.ryczalt = Fryczalt;
    if (ChkSumuj->isEnabled())
        Fsumuj = ChkSumuj->isChecked();
    opis.sumuj = ChkSumuj->isEnabled() && ChkSumuj->isChecked();
    if (FtoZestaw)
        FdatyTak = ChkDaty->isChecked();
    opis.DatyTak = FtoZestaw && ChkDaty->isChecked();
}

bool PytajParametryWyplat(QWidget* wlasciciel, int rodzaj, TopisDokumentu& opis)
{
    TLZparDokum okno(wlasciciel, rodzaj, opis);
    if (okno.exec() != QDialog::Accepted)
        return false;
    okno.Przepisz(opis);
    return true;
}
