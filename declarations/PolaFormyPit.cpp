/*
 * Copies the boxes of a PIT document between a TdanePit and the named controls of an edit window,
 * in the one direction chosen by kierunek. It walks every child widget of the window and tests its
 * kind in a fixed order: amount box, decimal box, check box, then plain line edit. For each kind
 * it strips that kind's prefix from the object name to get the box name, then either fills the
 * control from DajWart or stores its text back with Pozycja.
 */
#include "declarations/PolaFormyPit.h"

#include "declarations/DanePit.h"
#include "framework/core/FormatyPL.h"
#include "framework/ui/OkienkaEdycji.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QWidget>

namespace {

const QString PrefiksEdit = QStringLiteral("Edit");
const QString PrefiksCheck = QStringLiteral("CheckBox");
const QString PrefiksZloty = QStringLiteral("okienkoZloty");
const QString PrefiksFloat = QStringLiteral("okienkoFloat");

// The box name after the prefix; empty when the control is not named so.
QString Rubryka(const QWidget* w, const QString& prefiks)
{
    const QString n = w->objectName();
    // The length test keeps a bare prefix from naming a box: "okienkoZloty29" gives "29", while
    // "okienkoZloty" alone gives an empty name and the control is skipped.
    return n.startsWith(prefiks) && n.size() > prefiks.size() ? n.mid(prefiks.size()) : QString();
}

// A whole-zloty box reads back without ",00".
QString Odczyt(const TdanePit& dane, const QString& rubr, const QString& tekst)
{
    bool liczba = false;
    const int nr = rubr.toInt(&liczba);
    // Only a box name that is a whole number and that the data marks as a whole-zloty amount is
    // trimmed; a name such as "7A" fails toInt and its text is kept as typed.
    return liczba && dane.ToRubrKwotyInt(nr) ? BezZerPoPrzecinku(tekst) : tekst;
}

} // namespace

void PolaFormyPit(int kierunek, QWidget* okno, TdanePit& dane)
{
    const bool pokaz = kierunek == PolaPokaz;
    // The casts are tried in this order, so a control matching an earlier kind never reaches a
    // later branch.
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        if (auto* z = qobject_cast<TokienkoZloty*>(w)) {
            const QString r = Rubryka(w, PrefiksZloty);
            if (r.isEmpty())
                continue;
            if (pokaz) {
                z->setXGrupuj(dane.KwotySepar);
                // The control keeps its own explicit-zero setting only when FszanujJ0 is on and
                // that setting is already set; in every other case DrukujZera decides.
                if (!(dane.FszanujJ0 && z->XJawne0()))
                    z->setXJawne0(dane.DrukujZera);
                z->setXinput0(true);
                z->setText(dane.DajWart(r));
            } else
                dane.Pozycja(r, Odczyt(dane, r, z->text()));
        } else if (auto* f = qobject_cast<TokienkoFloat*>(w)) {
            const QString r = Rubryka(w, PrefiksFloat);
            if (r.isEmpty())
                continue;
            if (pokaz) {
                f->setXJawne0(dane.DrukujZera);
                f->setXinput0(true);
                f->setText(dane.DajWart(r));
            } else
                dane.Pozycja(r, Odczyt(dane, r, f->text()));
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            const QString r = Rubryka(w, PrefiksCheck);
            if (r.isEmpty())
                continue;
            if (pokaz)
                c->setChecked(!dane.DajWart(r).trimmed().isEmpty());
            else
                dane.Pozycja(r, c->isChecked() ? QStringLiteral("X") : QStringLiteral(" "));
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // A TokienkoLiczby that is not an amount or decimal box reaches this branch as a
            // QLineEdit, and it is left alone even when named with the Edit prefix.
            if (qobject_cast<TokienkoLiczby*>(w))
                continue;
            const QString r = Rubryka(w, PrefiksEdit);
            if (r.isEmpty())
                continue;
            if (pokaz)
                e->setText(dane.DajWart(r));
            else
                dane.Pozycja(r, e->text());
        }
    }
}
