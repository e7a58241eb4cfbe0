/*
 * Skips empty parts and adds the rest: empty, 2 and 3 give 5.
 */
#include "common/eingabe/Kastensumme.h"

std::optional<double> kastensumme(const QList<std::optional<double>> &teile)
{
    std::optional<double> summe;
    for (const std::optional<double> &teil : teile) {
        if (teil)
            summe = summe.value_or(0.0) + *teil;
    }
    return summe;
}
