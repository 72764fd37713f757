/*
 * Checks that the 1-based fixed array copies, self-assigns and moves its elements, and that index
 * 4 is not Dobry for three elements.
 */
#include "framework/core/TablicaOd1.h"

#include <QString>
#include <utility>
#include <gtest/gtest.h>

// Copies carry every element; an array assigned to itself keeps its elements.
TEST(TablicaOd1, KopiaISamoprzypisanie)
{
    TtablicaOd1<QString, 3> a;
    a[1] = QStringLiteral("jeden");
    a[3] = QStringLiteral("trzy");
    TtablicaOd1<QString, 3> b;
    b = a;
    EXPECT_TRUE(b == a);
    // A const reference to a itself makes the next line a true self-assignment.
    const TtablicaOd1<QString, 3>& ta = a;
    a = ta;
    EXPECT_EQ(a[1], QStringLiteral("jeden"));
    EXPECT_EQ(a[3], QStringLiteral("trzy"));
    TtablicaOd1<QString, 3> c = std::move(b);
    EXPECT_EQ(c[3], QStringLiteral("trzy"));
    EXPECT_TRUE(c[0].isEmpty());
    EXPECT_FALSE((TtablicaOd1<QString, 3>::Dobry(4)));
}
