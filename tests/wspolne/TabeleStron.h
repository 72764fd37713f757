#pragma once
// Walks a board's page table: every row that names a field names one of the
// dataset, spelled as the dataset spells it, and the board's binder binds to
// it a control of that name. Gives the number of field rows walked.
#include "database/dostep/Pole.h"
#include "database/dostep/ZbiorDanych.h"
#include "dialogs/WiazaniaPol.h"
#include "shell/StronyPlanszy.h"

#include <QWidget>
#include <gtest/gtest.h>

inline int SprawdzTabeleStron(std::span<const TpoleStrony> tabela, const ZbiorDanych& zbior,
                              const TwiazaniaPol& wiazania)
{
    int pola = 0;
    for (const TpoleStrony& w : tabela) {
        if (!w.pole)
            continue;
        ++pola;
        const QString nazwa = QString::fromLatin1(w.pole);
        SCOPED_TRACE(QString::fromUtf8(w.strona).trimmed().toStdString() + ": " + w.pole);
        const Pole* p = zbior.ZnajdzPole(nazwa);
        EXPECT_NE(p, nullptr) << "no such field";
        if (!p)
            continue;
        EXPECT_EQ(p->NazwaPola(), nazwa);
        const QList<QWidget*> k = wiazania.Kontrolki(nazwa);
        EXPECT_FALSE(k.isEmpty()) << "not bound";
        for (const QWidget* x : k)
            EXPECT_EQ(x->objectName(), nazwa);
    }
    return pola;
}
