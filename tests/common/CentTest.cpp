#include "common/dienste/Cent.h"
#include "platform/sys/GermanFormat.h"

#include <gtest/gtest.h>

// Half a cent away from zero, also where binary keeps it a hair below the
// half; every other amount to its nearest cent.
TEST(Cent, HalfACentAwayFromZero)
{
    const std::pair<double, double> faelle[] = {
        {1.005, 1.01},           {100.5 * 1.0 / 100.0, 1.01}, {1.15 * 50.0 / 100.0, 0.58}, {2.675, 2.68},
        {-1.005, -1.01},         {1.0049, 1.0},              {0.1 + 0.2, 0.3},           {64.7425, 64.74},
        {123456789.125, 123456789.13}, {0.0, 0.0},
    };
    for (const auto &[wert, cent] : faelle)
        EXPECT_DOUBLE_EQ(aufCent(wert), cent) << wert;
}

// What is stored to the cent reads as the amount's text shows it: a total
// made of stored cents agrees with its parts as printed.
TEST(Cent, StoredAsItsTextShowsIt)
{
    for (int cent = 0; cent < 200000; ++cent) {
        const double halb = (cent + 0.5) / 100.0;
        const double dreifach = cent * 3 / 1000.0;
        for (const double wert : {halb, -halb, dreifach}) {
            ASSERT_EQ(sys::german::formatNumber(aufCent(wert), 2), sys::german::formatNumber(wert, 2)) << wert;
        }
    }
}
