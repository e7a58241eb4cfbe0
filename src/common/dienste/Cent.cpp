#include "common/dienste/Cent.h"

#include <cmath>

double aufCent(double wert)
{
    // The cents rounded to a millionth first: that drops the binary noise
    // and keeps every real fraction.
    const double cent = std::round(wert * 100.0 * 1e6) / 1e6;
    return std::round(cent) / 100.0;
}
