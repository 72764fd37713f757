#include "framework/core/DaneProgramu.h"

#include <gtest/gtest.h>

namespace {

// The identity is a constant: fixed before any code runs, in every program
// that links the framework, whatever else it links.
static_assert(DaneProgramu.prg_Wersja == WersjaProgramuGlowna);
static_assert(DaneProgramu.prg_Liczbowo ==
              WersjaProgramuGlowna * 10000 + WersjaProgramuPodwersja * 100 + WersjaProgramuWydanie);
static_assert(DaneProgramu.prg_Liczbowo > 0);

// Read by a static initializer of another unit, as a tool's start-up could.
const QString ZnakowoPrzyStarcie = DaneProgramu.prg_Znakowo;

TEST(DaneProgramu, TekstWersjiNieGubiCyfr)
{
    EXPECT_EQ(NumerWersji(6, 72, 1), 67201);
    EXPECT_EQ(TekstWersji(67201), QStringLiteral("6.72.01"));
    EXPECT_EQ(TekstWersji(10203), QStringLiteral("1.02.03"));
    EXPECT_EQ(TekstWersji(201), QStringLiteral("0.02.01"));
    // A six-digit number keeps its first digit.
    EXPECT_EQ(TekstWersji(NumerWersji(12, 3, 4)), QStringLiteral("12.03.04"));
    EXPECT_EQ(TekstWersji(-67201), QStringLiteral("6.72.01"));
}

TEST(DaneProgramu, ToWersjaKompilacji)
{
    EXPECT_EQ(DaneProgramu.prg_Symbol, QStringLiteral("L"));
    EXPECT_EQ(DaneProgramu.prg_Podwersja, WersjaProgramuPodwersja);
    EXPECT_EQ(DaneProgramu.prg_Wydanie, WersjaProgramuWydanie);
    EXPECT_EQ(DaneProgramu.prg_kompilacja, WersjaProgramuKompilacja);
    // The text form is the version the build is made with ("6.72.1" gives
    // "L 6.72.01").
    const QStringList czesci = QString::fromLatin1(WersjaProgramuTekst).split(QLatin1Char('.'));
    ASSERT_EQ(czesci.size(), 3);
    const QString oczekiwany = QStringLiteral("L %1.%2.%3")
                                   .arg(czesci[0].toInt())
                                   .arg(czesci[1].toInt(), 2, 10, QLatin1Char('0'))
                                   .arg(czesci[2].toInt(), 2, 10, QLatin1Char('0'));
    EXPECT_EQ(DaneProgramu.prg_Znakowo, oczekiwany);
    EXPECT_EQ(ZnakowoPrzyStarcie, oczekiwany);
}

} // namespace
