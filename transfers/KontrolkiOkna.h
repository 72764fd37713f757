#pragma once
// Controls of this library's windows, named so that bindings and tests find them.
#include <QLineEdit>
#include <QList>
#include <QString>

class QAction;
class QTabWidget;
class QToolButton;
class QWidget;

// A new edit (or other control E) called nazwa.
template <class E = QLineEdit>
E* Edycja(QWidget* rodzic, const char* nazwa)
{
    auto* e = new E(rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    return e;
}

// A tool button called nazwa with its tip and caption.
QToolButton* Przycisk(QWidget* rodzic, const char* nazwa, const char* podpowiedz, const QString& tekst);

// Puts the control's row of its form across both columns (its label dropped).
void WierszNaCalaSzerokosc(QWidget* kontrolka);

// The record pages the shared page builder made on strony show whole, as the
// hand-made pages did: no frame, no scroll bars (the window grows to hold
// them), the rows standing on a page sharing one label column, the spare room
// below the rows.
void StronyBezPrzewijania(QTabWidget* strony);

// The action among akcje with that caption (mnemonics included); nullptr for none.
QAction* AkcjaOPodpisie(const QList<QAction*>& akcje, const QString& tekst);
