#include "framework/core/Zaokraglanie.h"

#include <gtest/gtest.h>

TEST(Zaokraglanie, DziesietnaPostacDecyduje)
{
    struct { int n; double x; double oczek; } przypadki[] = {
        {2, 2.675, 2.68}, {2, -2.675, -2.68}, {2, 1.005, 1.01}, {2, 1.015, 1.02}, {2, 0.285, 0.29},
        {0, 0.5, 1},      {0, -0.5, -1},     {0, 0.05, 0},     {-2, 1250, 1300}, {-2, 1249.99, 1200},
    };
    for (const auto& p : przypadki)
        EXPECT_DOUBLE_EQ(static_cast<double>(Zaokraglij(p.n, p.x)), p.oczek) << p.n << " " << p.x;
    EXPECT_EQ(Zaokraglij(10, 1.23456L), 1.23456L);
    EXPECT_EQ(Zaokraglij(-10, 1.23456L), 1.23456L);
    EXPECT_EQ(Zaokraglij(0, 1e30L), 1e30L);
}
