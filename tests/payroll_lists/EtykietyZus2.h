#pragma once
// The payment's "ZUS 2" page, on the list board and the set board alike, tells
// what the payment's own base bears from what the person's month bears (the
// month's share the DRA charges): every label naming the Labour Fund or the
// firm's insurance says which of the two it is.
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

inline void SprawdzEtykietyZus2(const QWidget& strona)
{
    QStringList etykiety;
    for (const QLabel* l : strona.findChildren<QLabel*>())
        if (l->isVisibleTo(&strona))
            etykiety << l->text().simplified();
    for (const QGroupBox* g : strona.findChildren<QGroupBox*>())
        if (g->isVisibleTo(&strona))
            etykiety << g->title().simplified();
    const QString wszystkie = etykiety.join(QStringLiteral(" | "));
    for (const char* e : {"Fundusz Pracy z tej wypłaty", "Ubezp. firmy z tej wypłaty", "Fundusz Pracy miesiąca",
                          "Ubezp. firmy z FP miesiąca"})
        EXPECT_TRUE(etykiety.contains(QString::fromUtf8(e))) << e << " in: " << wszystkie.toStdString();
    for (const QString& e : etykiety) {
        const QString m = e.toLower();
        if (m.contains(QStringLiteral("fundusz")) || m.contains(QStringLiteral("f.pracy")) ||
            m.contains(QStringLiteral("ubezp. firmy")) || m.contains(QStringLiteral("ubezp.firmy"))) {
            EXPECT_TRUE(m.contains(QStringLiteral("z tej wypłaty")) || m.contains(QStringLiteral("miesiąca")))
                << "\"" << e.toStdString() << "\" says neither the payment nor the month";
        }
    }
}
