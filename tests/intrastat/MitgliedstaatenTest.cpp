// Which codes are member states on a day: the original members always,
// those that joined or left from or until their day, exact upper case.
#include "intrastat/Mitgliedstaaten.h"

#include <gtest/gtest.h>

namespace {

TEST(Mitgliedstaaten, EachCodeCountsOnTheDaysItBelonged)
{
    struct Fall
    {
        const char *code;
        QDate am;
        bool mitglied;
    };
    const Fall faelle[] = {
        {"FR", QDate(1995, 1, 1), true},   {"PL", QDate(2024, 3, 1), true},
        {"BG", QDate(2006, 12, 31), false}, {"BG", QDate(2007, 1, 1), true},
        {"RO", QDate(2006, 12, 31), false}, {"RO", QDate(2007, 1, 1), true},
        {"HR", QDate(2013, 6, 30), false},  {"HR", QDate(2013, 7, 1), true},
        {"GB", QDate(2020, 12, 31), true},  {"GB", QDate(2021, 1, 1), false},
        {"DE", QDate(2024, 3, 1), false},   {"fr", QDate(2024, 3, 1), false},
        {"CH", QDate(2024, 3, 1), false},   {"", QDate(2024, 3, 1), false},
    };
    for (const Fall &fall : faelle)
        EXPECT_EQ(istMitgliedstaat(QString::fromLatin1(fall.code), fall.am), fall.mitglied)
            << fall.code << " " << fall.am.toString(Qt::ISODate).toStdString();
}

} // namespace
