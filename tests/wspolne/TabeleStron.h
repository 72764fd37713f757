#pragma once
// Walks a board's page table: every row that names a field names one of the
// dataset, spelled as the dataset spells it, and the board's binder binds to
// it a control of that name. Gives the number of field rows walked.
#include "database/dostep/Pole.h"
#include "database/dostep/ZbiorDanych.h"
#include "dialogs/WiazaniaPol.h"
#include "shell/StronyPlanszy.h"

#include <QWidget>
#include <functional>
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

// The same for a board without a dataset: every field row names a key that
// `znany` knows, and the form holds exactly one control of that name.
inline int SprawdzTabeleStron(std::span<const TpoleStrony> tabela, const QWidget& forma,
                              const std::function<bool(const QString&)>& znany)
{
    int pola = 0;
    for (const TpoleStrony& w : tabela) {
        if (!w.pole)
            continue;
        ++pola;
        const QString nazwa = QString::fromLatin1(w.pole);
        SCOPED_TRACE(QString::fromUtf8(w.strona).trimmed().toStdString() + ": " + w.pole);
        EXPECT_TRUE(znany(nazwa)) << "no such key";
        EXPECT_EQ(forma.findChildren<QWidget*>(nazwa).size(), 1) << "not one control";
    }
    return pola;
}
