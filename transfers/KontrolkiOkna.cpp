#include "transfers/KontrolkiOkna.h"

#include <QAction>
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
    for (QAction* a : akcje)
        if (a->text() == tekst)
            return a;
    return nullptr;
}
