#include "dialogs/LokalizacjaDanych.h"

#include "framework/core/Komunikaty.h"
#include "framework/ui/OdpowiedziTestowe.h"
#include "framework/ui/WygladFormy.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

TdlgUserLAN::TdlgUserLAN(QWidget* wlasciciel, const QStringList& foldery) : QDialog(wlasciciel)
{
    setObjectName(QStringLiteral("TdlgUserLAN"));
    setWindowTitle(TytulAplikacji() + FormatujTytul(QStringLiteral(" - Wybór rodzaju pracy  Lokalna / Sieciowa")));
    auto* uklad = new QVBoxLayout(this);
    rbLanNie = new QRadioButton(QStringLiteral("Praca lokalna z danymi zapisanymi w tym komputerze"), this);
    rbLanTak = new QRadioButton(QStringLiteral("Praca sieciowa z danymi umieszczonymi w jednej z poniższych lokalizacji"),
                                this);
    uklad->addWidget(rbLanNie);
    uklad->addWidget(rbLanTak);
    uklad->addWidget(new QLabel(QStringLiteral("Lokalizacja danych sieciowych :"), this));
    Fcombo = new QComboBox(this);
    Fcombo->addItems(foldery);
    Fcombo->setCurrentIndex(foldery.isEmpty() ? -1 : 0);
    uklad->addWidget(Fcombo);
    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    BtnOk = new QPushButton(QStringLiteral("Ok"), this);
    BtnOk->setDefault(true);
    BtnAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    dol->addWidget(BtnOk);
    dol->addWidget(BtnAnuluj);
    uklad->addLayout(dol);
    // The list serves only network work.
    connect(rbLanTak, &QRadioButton::toggled, Fcombo, &QWidget::setEnabled);
    rbLanTak->setChecked(true);
    connect(BtnOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(BtnAnuluj, &QPushButton::clicked, this, [this] { Anuluj(); });
    UstawWygladFormy(this);
}

void TdlgUserLAN::Ok()
{
    Fdalej = true;
    Ffolder = rbLanTak->isChecked() ? Fcombo->currentText().trimmed() : QString();
    accept();
}

void TdlgUserLAN::Anuluj()
{
    Fdalej = false;
    Ffolder.clear();
    reject();
}

void TdlgUserLAN::Odpowiedz(const QString& odpowiedz)
{
    const QString o = odpowiedz.trimmed();
    if (o == QLatin1String("lokalnie")) {
        rbLanNie->click();
        BtnOk->click();
    } else if (o.startsWith(QLatin1String("siec:"))) {
        bool liczba = false;
        const int n = o.mid(5).toInt(&liczba);
        if (!liczba || n < 0 || n >= Fcombo->count()) {
            BtnAnuluj->click();
            return;
        }
        rbLanTak->click();
        Fcombo->setCurrentIndex(n);
        BtnOk->click();
    } else {
        BtnAnuluj->click();
    }
}

bool WybierzLokalizacjeDanych(const QStringList& foldery, QString& folder)
{
    TdlgUserLAN d(nullptr, foldery);
    QString odp;
    if (NastepnaOdpowiedz(QStringLiteral("lokalizacja"), odp))
        QTimer::singleShot(0, &d, [&d, odp] { d.Odpowiedz(odp); });
    d.exec();
    folder = d.Fdalej ? d.Ffolder : QString();
    return d.Fdalej;
}
