/*
 * Copies values between a group of TopisIni descriptions and a form's widgets, in either
 * direction. Each entry names its control in prywatne[0], plus prywatne[1] for a radio pair. Its
 * Obiekt picks the widget type and the field exchanged (StrParam, IntParam, FloParam, DatParam or
 * LogParam), with PrivInt serving as an index or an offset. Controls are looked up by object name
 * among the form's children and cast to the expected type, and a missing or wrongly typed control
 * throws EMojeBledy. GrupaDoKontrolek fills the controls; GrupaZkontrolek reads them back.
 */
#include "framework/ui/KontrolkiIni.h"

#include "framework/core/Bledy.h"
#include "framework/ui/OkienkaEdycji.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

namespace {

// A text put into a combo box that is not among its items: shown by an
// editable box, kept here for a box that only picks.
const char* const TekstSpozaListy = "TekstSpozaListy";

[[noreturn]] void BrakKomponentu(const QString& nazwa)
{
    throw EMojeBledy(QStringLiteral("Funkcja \"PrivKontrolki\" - nie znaleziono komponentu: \"%1\"").arg(nazwa));
}

// PrivKontrolki already throws when nothing has the name. This check covers an object found with
// another type.
template <class T>
T* Kontrolka(const QString& nazwa, const QWidget* forma)
{
    T* k = qobject_cast<T*>(PrivKontrolki(nazwa, forma));
    if (!k)
        BrakKomponentu(nazwa);
    return k;
}

// Clamps to 0 .. n-1, and gives -1 when there is nothing to pick. With n = 5: v = 7 gives 4, v =
// -2 gives 0; with n = 0 the result is -1.
int Ogranicz(int v, int n) { return n <= 0 ? -1 : (v < 0 ? 0 : (v >= n ? n - 1 : v)); }

// An id with no button, such as -1, leaves the checked button as it was.
void Zaznacz(QButtonGroup* g, int id)
{
    if (QAbstractButton* b = g->button(id))
        b->setChecked(true);
}

void WymienRadio(QButtonGroup* g, TopisIni& o, bool doK)
{
    // Nr: the flag says whether the button with id PrivInt is checked, and a false flag touches
    // nothing. Log: id 0 means true and id 1 false. Int: ids start at 0 and stand for values from
    // PrivInt, so PrivInt 1 and IntParam 3 check id 2. With nothing checked, checkedId is -1 and
    // reading gives PrivInt - 1.
    switch (o.Obiekt) {
    case obRadioGrupaNr:
        if (doK) {
            if (o.LogParam)
                Zaznacz(g, o.PrivInt);
        } else {
            o.LogParam = g->checkedId() == o.PrivInt;
        }
        break;
    case obRadioGrupaLog:
        if (doK)
            Zaznacz(g, o.LogParam ? 0 : 1);
        else
            o.LogParam = g->checkedId() == 0;
        break;
    default: // obRadioGrupaInt
        if (doK)
            Zaznacz(g, Ogranicz(o.IntParam - o.PrivInt, static_cast<int>(g->buttons().size())));
        else
            o.IntParam = o.PrivInt + g->checkedId();
    }
}

void WymienCombo(QComboBox* c, TopisIni& o, bool doK)
{
    switch (o.Obiekt) {
    case obComboNr:
        if (doK) {
            if (o.LogParam)
                c->setCurrentIndex(o.PrivInt);
        } else {
            o.LogParam = c->currentIndex() == o.PrivInt;
        }
        break;
    case obComboLog:
        if (doK)
            c->setCurrentIndex(o.LogParam ? 0 : 1);
        else
            o.LogParam = c->currentIndex() == 0;
        break;
    case obComboInt:
        if (doK)
            c->setCurrentIndex(Ogranicz(o.IntParam - o.PrivInt, c->count()));
        else
            o.IntParam = o.PrivInt + c->currentIndex();
        break;
    default: // obComboTekst
        if (doK) {
            // MatchFixedString compares without regard to case. An index of -1 clears the
            // selection.
            const int i = c->findText(o.StrParam, Qt::MatchFixedString);
            // A stored text that is not an item is kept, never replaced by the first item.
            c->setProperty(TekstSpozaListy, i < 0 ? QVariant(o.StrParam) : QVariant());
            c->setCurrentIndex(i);
            if (i < 0 && c->isEditable())
                c->setEditText(o.StrParam);
        } else if (c->currentIndex() >= 0 || c->isEditable()) {
            o.StrParam = c->currentText();
        } else {
            // A non-editable box with nothing selected gives back the out-of-list text. When the
            // stored text was an item, the property is an empty QVariant and reads as an empty
            // string.
            o.StrParam = c->property(TekstSpozaListy).toString();
        }
    }
}

} // namespace

QObject* PrivKontrolki(const QString& nazwa, const QWidget* forma)
{
    // findChild searches all descendants. A null form or an empty name throws like an unknown one.
    QObject* k = forma && !nazwa.isEmpty() ? forma->findChild<QObject*>(nazwa) : nullptr;
    if (!k)
        BrakKomponentu(nazwa);
    return k;
}

void WymienZkontrolkami(const QWidget* forma, TgrupaIni& grupa, bool doK)
{
    for (TopisIni& o : grupa) {
        const QString& n = o.prywatne[0];
        // obBrak and any kind not listed are skipped.
        switch (o.Obiekt) {
        case obBrak: break;
        case obEdit: {
            auto* e = Kontrolka<QLineEdit>(n, forma);
            if (doK)
                e->setText(o.StrParam);
            else
                o.StrParam = e->text();
            break;
        }
        case obOkienkoLong: {
            auto* e = Kontrolka<TokienkoLong>(n, forma);
            if (doK)
                e->setXWartosc(o.IntParam);
            else
                o.IntParam = e->XWartosc();
            break;
        }
        case obOkienkoFloat: {
            auto* e = Kontrolka<TokienkoFloat>(n, forma);
            if (doK)
                e->setXWartosc(o.FloParam);
            else
                o.FloParam = e->XWartosc();
            break;
        }
        case obOkienkoZloty: {
            auto* e = Kontrolka<TokienkoZloty>(n, forma);
            if (doK)
                e->setXWartosc(o.FloParam);
            else
                o.FloParam = e->XWartosc();
            break;
        }
        case obOkienkoData: {
            auto* e = Kontrolka<TokienkoData>(n, forma);
            if (doK)
                e->setXWartosc(o.DatParam);
            else
                o.DatParam = e->XWartosc();
            break;
        }
        case obCheckBox: {
            auto* e = Kontrolka<QCheckBox>(n, forma);
            if (doK)
                e->setChecked(o.LogParam);
            else
                o.LogParam = e->isChecked();
            break;
        }
        case obRadioButton: {
            auto* e = Kontrolka<QRadioButton>(n, forma);
            if (doK) {
                if (o.LogParam)
                    e->setChecked(true);
            } else {
                o.LogParam = e->isChecked();
            }
            break;
        }
        case obDwaRadio: {
            auto* e1 = Kontrolka<QRadioButton>(n, forma);
            auto* e2 = Kontrolka<QRadioButton>(o.prywatne[1], forma);
            if (doK)
                (o.LogParam ? e1 : e2)->setChecked(true);
            else
                o.LogParam = e1->isChecked();
            break;
        }
        case obRadioGrupaNr:
        case obRadioGrupaLog:
        case obRadioGrupaInt: WymienRadio(Kontrolka<QButtonGroup>(n, forma), o, doK); break;
        case obComboNr:
        case obComboLog:
        case obComboInt:
        case obComboTekst: WymienCombo(Kontrolka<QComboBox>(n, forma), o, doK); break;
        default: break;
        }
    }
}

void GrupaDoKontrolek(const QWidget* forma, TgrupaIni& grupa) { WymienZkontrolkami(forma, grupa, true); }

void GrupaZkontrolek(const QWidget* forma, TgrupaIni& grupa) { WymienZkontrolkami(forma, grupa, false); }
