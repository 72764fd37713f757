#pragma once
// Controls of this library's windows, named so that bindings and tests find them.
#include <QLineEdit>
#include <QList>
#include <QString>

class QAction;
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

// The action among akcje with that caption (mnemonics included); nullptr for none.
QAction* AkcjaOPodpisie(const QList<QAction*>& akcje, const QString& tekst);
