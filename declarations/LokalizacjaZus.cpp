/*
 * Builds the " Lokalizacja eksportu " group box and returns pointers to its controls in a
 * TlokalizacjaZus. The group holds a read-only folder field with a "..." button, the "always use
 * this folder" check box with a link to the folder poster, and spin boxes for year, month and
 * version. It also holds an own-name field and a read-only field for the resulting file name. Only
 * the poster link is connected here; PolaczLokalizacjeZus ties the other controls to the caller's
 * fields.
 */
#include "declarations/LokalizacjaZus.h"

#include "declarations/OknoRaportowZus.h"
#include "framework/ui/Plakaty.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

TlokalizacjaZus GrupaLokalizacjiZus(QWidget* rodzic)
{
    TlokalizacjaZus k;
    k.Grupa = new QGroupBox(QStringLiteral(" Lokalizacja eksportu "), rodzic);
    QGroupBox* gr = k.Grupa;
    auto* ul = new QGridLayout(gr);
    k.Katalog = new QLineEdit(gr);
    k.Katalog->setReadOnly(true);
    k.Katalog->setPlaceholderText(
        QStringLiteral("Wybierz przyciskiem z prawej strony katalog do eksportu dokumentów"));
    k.Katalog->setToolTip(k.Katalog->placeholderText());
    k.BtnKatalog = new QPushButton(QStringLiteral("..."), gr);
    // The button is as wide as four dots plus 12 pixels, so it stays narrow while the folder field
    // takes the rest of the row.
    k.BtnKatalog->setFixedWidth(k.BtnKatalog->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 12);
    k.Zawsze = new QCheckBox(QStringLiteral("Zawsze używaj tego katalogu do eksportu z tej firmy do ZUS"), gr);
    auto* lnkKatalog = OdnosnikZus(QStringLiteral("Więcej o katalogu eksportu"), gr);
    // Every spin box gets gr as parent, so the group owns it and deletes it.
    auto liczba = [gr](int od, int doo) {
        auto* s = new QSpinBox(gr);
        s->setRange(od, doo);
        return s;
    };
    k.Rok = liczba(1999, 9999); // no end year
    k.Msc = liczba(1, 12);
    k.Wersja = liczba(0, 99);
    k.NazwaWlasna = new QLineEdit(gr);
    k.NazwaWlasna->setMaxLength(20);
    k.NazwaPliku = new QLineEdit(gr);
    k.NazwaPliku->setReadOnly(true);
    auto* ulKat = new QHBoxLayout;
    ulKat->addWidget(k.Katalog, 1);
    ulKat->addWidget(k.BtnKatalog);
    // The folder row spans all five columns. The check box spans four, with the link in the fifth.
    // Captions sit in row 2 above their fields in row 3, and the file name in column 4 has no
    // caption.
    ul->addLayout(ulKat, 0, 0, 1, 5);
    ul->addWidget(k.Zawsze, 1, 0, 1, 4);
    ul->addWidget(lnkKatalog, 1, 4);
    ul->addWidget(new QLabel(QStringLiteral("Rok"), gr), 2, 0);
    ul->addWidget(new QLabel(QStringLiteral("Mies."), gr), 2, 1);
    ul->addWidget(new QLabel(QStringLiteral("Wersja"), gr), 2, 2);
    ul->addWidget(new QLabel(QStringLiteral("Nazwa własna"), gr), 2, 3);
    ul->addWidget(k.Rok, 3, 0);
    ul->addWidget(k.Msc, 3, 1);
    ul->addWidget(k.Wersja, 3, 2);
    ul->addWidget(k.NazwaWlasna, 3, 3);
    ul->addWidget(k.NazwaPliku, 3, 4);
    // With gr as the context object, the connection ends when the group is destroyed.
    QObject::connect(lnkKatalog, &QPushButton::clicked, gr,
                     [lnkKatalog] { PokazPlakatZtytulem(lnkKatalog, PlakatKataloguZus(), 380); });
    return k;
}
