#include "common/dienste/Zahlworte.h"

#include <gtest/gtest.h>

// Each digit as its word and a blank, from the left.
TEST(Zahlworte, DigitByDigit)
{
    const std::pair<qint64, const char *> faelle[] = {
        {0, "null "}, {7, "sieben "}, {190, "eins neun null "}, {234, "zwei drei vier "},
        {5086, "fünf null acht sechs "}, {-12, "eins zwei "},
    };
    for (const auto &[zahl, worte] : faelle)
        EXPECT_EQ(ziffernInWorten(zahl), QString::fromUtf8(worte)) << zahl;
}
