/*
 * Builds named controls and reshapes the record pages: a tool button with its object name, tip and
 * caption, a caption lookup among actions, a form row turned to span both columns, and scroll-area
 * pages made to show whole. The functions share no state and act only on the widgets and layouts
 * passed in.
 */
#include "transfers/KontrolkiOkna.h"

#include <QAction>
#include <QFormLayout>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <QToolButton>

QToolButton* Przycisk(QWidget* rodzic, const char* nazwa, const char* podpowiedz, const QString& tekst)
{
    auto* b = new QToolButton(rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setToolTip(QString::fromUtf8(podpowiedz));
    b->setText(tekst);
    return b;
}

QAction* AkcjaOPodpisie(const QList<QAction*>& akcje, const QString& tekst)
{
    // The whole caption must match exactly, mnemonic ampersand included, so "&Drukuj" does not
    // find "Drukuj"; of two actions with one caption the first in the list wins.
    for (QAction* a : akcje)
        if (a->text() == tekst)
            return a;
    return nullptr;
}

void WierszNaCalaSzerokosc(QWidget* kontrolka)
{
    auto* forma = kontrolka && kontrolka->parentWidget()
                      ? qobject_cast<QFormLayout*>(kontrolka->parentWidget()->layout())
                      : nullptr;
    int wiersz = -1;
    QFormLayout::ItemRole rola{};
    if (forma)
        forma->getWidgetPosition(kontrolka, &wiersz, &rola);
    // The search falls back to every form layout under the parent when the parent's own layout is
    // not a form or lacks the control.
    if (wiersz < 0) {
        // The row may stand in a form laid out on the page rather than its parent's own layout.
        for (QFormLayout* f : kontrolka->parentWidget()->findChildren<QFormLayout*>()) {
            f->getWidgetPosition(kontrolka, &wiersz, &rola);
            if (wiersz >= 0) {
                forma = f;
                break;
            }
        }
    }
    if (!forma || wiersz < 0)
        return;
    // takeRow only detaches the row. The label widget and both layout items are deleted, but
    // deleting a QWidgetItem leaves its widget alive, so kontrolka survives to be put back as one
    // spanning row at the same index.
    const QFormLayout::TakeRowResult wziety = forma->takeRow(wiersz);
    if (wziety.labelItem)
        delete wziety.labelItem->widget();
    delete wziety.labelItem;
    delete wziety.fieldItem;
    forma->insertRow(wiersz, kontrolka);
}

void StronyBezPrzewijania(QTabWidget* strony)
{
    for (int i = 0; i < strony->count(); ++i) {
        auto* przewijana = qobject_cast<QScrollArea*>(strony->widget(i));
        if (!przewijana)
            continue;
        auto* pion = qobject_cast<QVBoxLayout*>(przewijana->widget()->layout());
        QList<QWidget*> etykiety;
        int szerokosc = 0, formy = 0;
        for (int j = 0; pion && j < pion->count(); ++j)
            if (auto* forma = qobject_cast<QFormLayout*>(pion->itemAt(j)->layout()); forma && ++formy)
                for (int w = 0; w < forma->rowCount(); ++w)
                    if (QLayoutItem* e = forma->itemAt(w, QFormLayout::LabelRole); e && e->widget()) {
                        etykiety << e->widget();
                        szerokosc = std::max(szerokosc, e->widget()->sizeHint().width());
                    }
        // Labels are widened only when the page holds two or more forms, since a single form
        // already aligns its own labels; widths 60 and 85 in two forms give every label a minimum
        // of 85.
        for (QWidget* e : etykiety)
            if (formy > 1)
                e->setMinimumWidth(szerokosc);
        if (pion)
            pion->addStretch(1);
        przewijana->setFrameShape(QFrame::NoFrame);
        // With the content's minimum size as the floor and both scroll bars off, the tab widget
        // and so the window must grow to fit the page instead of scrolling it.
        przewijana->setMinimumSize(przewijana->widget()->minimumSizeHint());
        przewijana->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        przewijana->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}
