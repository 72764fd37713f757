#pragma once
// The check that a payments grid titles every column as the payment-column
// table says: its short caption, or the field's label where it has none. The
// list and set boards have no window-own titles; one added later belongs here
// as a named exception.
#include "database/WierszWyplaty.h"
#include "database/dostep/ZbiorDanych.h"
#include "framework/ui/MojeGrid.h"

#include <gtest/gtest.h>

inline void SprawdzTytulySiatkiWyplat(const TmojeGrid& siatka, const ZbiorDanych& zbior)
{
    const QAbstractItemModel* model = siatka.model();
    ASSERT_EQ(static_cast<size_t>(model->columnCount()), siatka.Kolumny().size());
    ASSERT_GT(model->columnCount(), 0);
    for (int i = 0; i < model->columnCount(); ++i) {
        const QString pole = siatka.Kolumny()[static_cast<size_t>(i)].pole;
        const TkolumnaWyplaty* k = KolumnaWyplaty(pole);
        ASSERT_NE(k, nullptr) << pole.toStdString();
        const Pole* p = zbior.ZnajdzPole(pole);
        ASSERT_NE(p, nullptr) << pole.toStdString();
        const QString tytul = k->naglowek ? QString::fromUtf8(k->naglowek) : p->Etykieta();
        EXPECT_FALSE(tytul.isEmpty()) << pole.toStdString();
        EXPECT_EQ(model->headerData(i, Qt::Horizontal).toString(), tytul) << pole.toStdString();
    }
}
