/*
 * Keeps a grid data source pointer in a control's "zrodloSiatki" property and reads it back; a
 * null control stores nothing and reads as nullptr, as does a control never assigned.
 */
#include "framework/core/ZrodloSiatki.h"

#include <QObject>
#include <QVariant>

void PrzypiszZrodlo(QObject* kontrolka, TzrodloSiatki* zrodlo)
{
    if (kontrolka)
        kontrolka->setProperty("zrodloSiatki", QVariant::fromValue(static_cast<void*>(zrodlo)));
}

TzrodloSiatki* ZrodloKontrolki(const QObject* kontrolka)
{
    if (!kontrolka)
        return nullptr;
    return static_cast<TzrodloSiatki*>(kontrolka->property("zrodloSiatki").value<void*>());
}
