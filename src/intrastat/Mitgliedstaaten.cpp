/*
 * Tells whether a country code counted as a member state on a given day, by searching a fixed list
 * that is built at the first call and shared from then on.
 */
#include "intrastat/Mitgliedstaaten.h"

const QList<Mitgliedstaat> &Mitgliedstaaten()
{
    static const QList<Mitgliedstaat> staaten{
        {QStringLiteral("BE")}, {QStringLiteral("FR")}, {QStringLiteral("GR")}, {QStringLiteral("IE")},
        {QStringLiteral("IT")}, {QStringLiteral("NL")}, {QStringLiteral("AT")}, {QStringLiteral("PT")},
        {QStringLiteral("ES")}, {QStringLiteral("SE")}, {QStringLiteral("DK")}, {QStringLiteral("FI")},
        {QStringLiteral("SK")}, {QStringLiteral("LV")}, {QStringLiteral("CY")}, {QStringLiteral("CZ")},
        {QStringLiteral("HU")}, {QStringLiteral("EE")}, {QStringLiteral("LT")}, {QStringLiteral("MT")},
        {QStringLiteral("SI")}, {QStringLiteral("PL")}, {QStringLiteral("LU")},
        {QStringLiteral("GB"), {}, QDate(2020, 12, 31)},
        {QStringLiteral("BG"), QDate(2007, 1, 1)},
        {QStringLiteral("RO"), QDate(2007, 1, 1)},
        {QStringLiteral("HR"), QDate(2013, 7, 1)},
    };
    return staaten;
}

bool istMitgliedstaat(const QString &code, const QDate &am)
{
    for (const Mitgliedstaat &staat : Mitgliedstaaten()) {
        if (staat.code != code)
            continue;
        // Both limits are included: GB still counts on 31 December 2020 but not on the day after.
        // Each code stands in the list once, so the first match can decide.
        return (!staat.ab.isValid() || am >= staat.ab) && (!staat.bis.isValid() || am <= staat.bis);
    }
    return false;
}
