/*
 * Lets the user pick a sort order out of radio buttons, in layers. DialogSortujTeksty shows one
 * button per text and reports the chosen index. DialogSortujPola feeds it the fields' labels, and
 * DialogSortujNazwePola turns the index back into a field name. DialogSortujDS applies that name
 * as the dataset's index fields. Every layer returns false when the user cancels or keeps the
 * current choice.
 */
#include "dialogs/SortujDS.h"

#include "database/dostep/ZbiorDanych.h"
#include "framework/core/PorzadekPL.h"
#include "framework/ui/Style.h"
#include "framework/ui/WygladFormy.h"

#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

int PozycjaBiezacego(const QString& biezacy, const QStringList& teksty)
{
    // An exact match wins; otherwise the first text that PorownajPL finds equal counts. -1 leaves
    // every button unchecked.
    const int dokladnie = teksty.indexOf(biezacy);
    if (dokladnie >= 0)
        return dokladnie;
    for (int i = 0; i < teksty.size(); ++i)
        if (PorownajPL(teksty[i], biezacy, true) == 0)
            return i;
    return -1;
}

// The field names of a sort ("NAZWISKO CIS;IMIE" gives "NAZWISKO;IMIE").
QString NazwyIndeksu(const QString& indeks)
{
    QStringList nazwy;
    for (const QString& czesc : indeks.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        nazwy << czesc.trimmed().section(QLatin1Char(' '), 0, 0);
    return nazwy.join(QLatin1Char(';'));
}

} // namespace

bool DialogSortujTeksty(QWidget* wlasciciel, const QString& biezacy, const QStringList& teksty, int& indeks)
{
    if (teksty.isEmpty())
        return false;
    const int przed = PozycjaBiezacego(biezacy, teksty);
    // The dialog is parented to the owner's top-level window, or has no parent.
    QDialog okno(wlasciciel ? wlasciciel->window() : nullptr);
    okno.setObjectName(QStringLiteral("TDBsortuj"));
    okno.setWindowTitle(QStringLiteral(" Uporządkuj "));
    auto* uklad = new QVBoxLayout(&okno);
    auto* ramka = new QGroupBox(QStringLiteral(" wg. pola ( pól ) : "), &okno);
    auto* ur = new QVBoxLayout(ramka);
    auto* grupa = new QButtonGroup(&okno);
    for (int i = 0; i < teksty.size(); ++i) {
        auto* r = new QRadioButton(teksty[i], ramka);
        r->setObjectName(QStringLiteral("Wybor%1").arg(i));
        grupa->addButton(r, i);
        ur->addWidget(r);
        r->setChecked(i == przed);
    }
    uklad->addWidget(ramka);
    auto* przyciski = new QDialogButtonBox(&okno);
    QPushButton* ok = przyciski->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    przyciski->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    uklad->addWidget(przyciski);
    // "OK" closes only with a choice.
    QObject::connect(przyciski, &QDialogButtonBox::accepted, &okno, [&] {
        if (grupa->checkedId() >= 0)
            okno.accept();
    });
    QObject::connect(przyciski, &QDialogButtonBox::rejected, &okno, &QDialog::reject);
    UstawWygladFormy(&okno);
    // The height is 20 per text plus 120, scaled: 3 texts give 180 before scaling.
    okno.resize(okno.sizeHint().width(), SkalujWartosc(20 * static_cast<int>(teksty.size()) + 120, &okno));
    // Choosing the preselected entry returns false, and indeks is then left untouched.
    if (okno.exec() != QDialog::Accepted || grupa->checkedId() == przed)
        return false;
    indeks = grupa->checkedId();
    return true;
}

bool DialogSortujPola(QWidget* wlasciciel, const QString& biezacaNazwa, const std::vector<Pole*>& pola, int& indeks)
{
    QStringList etykiety;
    QString biezacy;
    // Labels follow the order of pola, so an index into etykiety is also an index into pola.
    // biezacy is the label of the last field with the current name.
    for (const Pole* p : pola) {
        etykiety << p->Etykieta();
        if (p->NazwaPola() == biezacaNazwa)
            biezacy = p->Etykieta();
    }
    return DialogSortujTeksty(wlasciciel, biezacy, etykiety, indeks);
}

bool DialogSortujNazwePola(QWidget* wlasciciel, const QString& biezacaNazwa, const std::vector<Pole*>& pola,
                           QString& wybrana)
{
    // Cleared first, so every false return leaves wybrana empty.
    wybrana.clear();
    int indeks = -1;
    if (!DialogSortujPola(wlasciciel, biezacaNazwa, pola, indeks))
        return false;
    wybrana = pola[static_cast<size_t>(indeks)]->NazwaPola();
    return true;
}

bool DialogSortujDS(QWidget* wlasciciel, ZbiorDanych* ds, const std::vector<Pole*>& pola)
{
    if (!ds || !ds->Aktywny())
        return false;
    // A non-empty pola is offered as given; otherwise every data field of the dataset except Blob.
    std::vector<Pole*> oferowane = pola;
    if (oferowane.empty())
        for (Pole* p : ds->Pola())
            if (p->JestDanych() && p->Typ() != TtypPola::Blob)
                oferowane.push_back(p);
    QString wybrana;
    // The current sort reduced to bare field names preselects the field of that name; a sort over
    // several fields matches none.
    if (!DialogSortujNazwePola(wlasciciel, NazwyIndeksu(ds->PolaIndeksu()), oferowane, wybrana))
        return false;
    const Pole* p = ds->PoleONazwie(wybrana);
    // Text fields get " CIS" after the name; other types use the name alone.
    ds->UstawPolaIndeksu(JestTypemTekstu(p->Typ()) ? wybrana + QStringLiteral(" CIS") : wybrana);
    return true;
}
