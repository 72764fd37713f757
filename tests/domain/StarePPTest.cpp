/*
 * Tests how the old-year TstarePP record derives its real income, adds another record in, and
 * clears its fields, and how field names are matched to list formats.
 */
#include "domain/StarePP.h"
#include "domain/ParametryPlac.h"

#include <gtest/gtest.h>

namespace {

TEST(TstarePP, LiczRPUKS)
{
    TstarePP s;
    s.PrzychUKS = 7000;
    s.RealnyPrzUKS = 5;
    // With no relief for KS the real income is zero, whatever it held before.
    s.LiczRPUKS();
    EXPECT_DOUBLE_EQ(s.RealnyPrzUKS, 0);
    s.UlgaDlaKS = 0.01;
    // Any nonzero relief, even 0,01, makes the real income the whole 7 000.
    s.LiczRPUKS();
    EXPECT_DOUBLE_EQ(s.RealnyPrzUKS, 7000);
}

TEST(TstarePP, DosumujIZerowanie)
{
    TstarePP a, b;
    b.BezRefundNFZ = true;
    b.KchZpodatku = 0.105;
    a.KchZpodatku = 0.1;
    a.UlgaDlaKS = 1;
    b.UlgaDlaKS = 2;
    // Adding ORs the flag and sums the amounts.
    a.Dosumuj(b);
    EXPECT_TRUE(a.BezRefundNFZ);
    EXPECT_DOUBLE_EQ(a.KchZpodatku, 0.1 + 0.105); // no rounding
    EXPECT_DOUBLE_EQ(a.UlgaDlaKS, 3);
    // The first clearing keeps the flag; the second restores the default record.
    a.ZerujPolaJEDEN();
    EXPECT_DOUBLE_EQ(a.UlgaDlaKS, 0);
    EXPECT_TRUE(a.BezRefundNFZ);
    a.ZerujPolaZERO();
    EXPECT_EQ(a, TstarePP{});
}

TEST(PolaFormatu, FvvvOnlyFromTheSecondFormat)
{
    int f = -1;
    ASSERT_TRUE(FormatNazwyPola(QStringLiteral("Fvvv"), f));
    EXPECT_EQ(f, FormatWypDrugi);
    EXPECT_FALSE(FormatNazwyPola(QStringLiteral("fvvv"), f)); // names match exactly
    const QString pole = QStringLiteral("Fvvv");
    // Fvvv is allowed only from the second format on; other names and a null name pass any format.
    EXPECT_FALSE(PoleDlaFormatu(&pole, FormatWypDrugi - 1));
    EXPECT_TRUE(PoleDlaFormatu(&pole, FormatWypDrugi));
    const QString inne = QStringLiteral("Brutto");
    EXPECT_TRUE(PoleDlaFormatu(&inne, 0));
    EXPECT_TRUE(PoleDlaFormatu(nullptr, 0));
    EXPECT_FALSE(FormatPolaDanych(nullptr, f));
    EXPECT_TRUE(NazwaPolaDlaFormatu(QStringLiteral("Brutto"), 0));
}

} // namespace
