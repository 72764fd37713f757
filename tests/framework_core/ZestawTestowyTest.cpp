// The shared test kit's own checks: a helper that cannot fail checks nothing.
#include "ZestawTestowy.h"

#include <QTimer>

#include <gtest/gtest-spi.h>

TEST(ZestawTestowy, DoczekajZawodziGdyWarunekNieNadchodzi)
{
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(Doczekaj([] { return false; }, 50)), "did not hold within 50 ms");
    // A condition that comes true while events are processed ends the wait.
    bool nadszedl = false;
    QTimer::singleShot(10, [&nadszedl] { nadszedl = true; });
    EXPECT_TRUE(Doczekaj([&nadszedl] { return nadszedl; }, 2000));
}
