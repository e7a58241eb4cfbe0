/*
 * Rounds to two decimal places through the German number helper.
 */
#include "common/dienste/Cent.h"

#include "platform/sys/GermanFormat.h"

double aufCent(double wert)
{
    return sys::german::roundToPlaces(wert, 2);
}
