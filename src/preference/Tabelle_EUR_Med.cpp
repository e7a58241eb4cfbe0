/*
 * Builds the definition of table EUR_Med from a front block, the goods lines of eintragsfelder and
 * a closing block with the customs and exporter boxes, the declaration page and the cumulation
 * entries. The position of a field in the finished list matters as much as its name, so all three
 * parts have to keep their lengths.
 */
#include "preference/Tabelle_EUR_Med.h"

#include "common/belegart/Eintragsfelder.h"

using namespace Qt::StringLiterals;

// Copies go field by field, and the print tests fields 106 to 128 (we13_1 to
// we15_2, the declaration page) by their place: order, spelling, types and
// sizes stay as they are. We11_8 and We14_5 .. We14_11 are kept though no
// form shows them; the cumulation boxes of box 7 come last.
db::TableDef Tabelle_EUR_Med()
{
    using enum db::FieldType;
    // These 25 fields, the goods lines and the ten fields of boxes 11 and 12 together decide where
    // we13_1 stands. One field more or less in any of them shifts the whole declaration page.
    QList<db::FieldDef> felder{
        {u"Belegnr"_s, Long},
        {u"Datum"_s, Date},
        {u"we1_1"_s, Alpha, 34},
        {u"we1_2"_s, Alpha, 34},
        {u"we1_3"_s, Alpha, 34},
        {u"we1_4"_s, Alpha, 34},
        {u"we1_5"_s, Alpha, 34},
        {u"we2_1"_s, Alpha, 33},
        {u"We2_2"_s, Alpha, 33},
        {u"we3_1"_s, Alpha, 34},
        {u"we3_2"_s, Alpha, 34},
        {u"we3_3"_s, Alpha, 34},
        {u"we3_4"_s, Alpha, 34},
        {u"we3_5"_s, Alpha, 34},
        {u"we3_6"_s, Alpha, 34},
        {u"we3_7"_s, Alpha, 34},
        {u"we3_8"_s, Alpha, 34},
        {u"we4_1"_s, Alpha, 16},
        {u"we5_1"_s, Alpha, 16},
        {u"we6_1"_s, Alpha, 34},
        {u"we6_2"_s, Alpha, 34},
        {u"we6_3"_s, Alpha, 34},
        {u"we6_4"_s, Alpha, 34},
        {u"we6_5"_s, Alpha, 34},
        {u"we6_6"_s, Alpha, 34},
    };
    felder << eintragsfelder(50);
    // Unlike in EUR1, We13_5 to We13_10 and We14_5 to We14_11 follow their lower numbers directly.
    // That makes one run of 10 + 11 + 2 = 23 fields from we13_1 to we15_2, the places 106 to 128.
    // The names we7_1 to we7_3 also exist in EUR1, but as text of 40 characters; here the first
    // and third are Logical and the second holds 20.
    felder << QList<db::FieldDef>{
        {u"we11_1"_s, Alpha, 20},
        {u"we11_2"_s, Alpha, 18},
        {u"we11_3"_s, Alpha, 10},
        {u"We11_4"_s, Alpha, 20},
        {u"We11_5"_s, Alpha, 10},
        {u"We11_6"_s, Alpha, 25},
        {u"We11_7"_s, Alpha, 25},
        {u"We11_8"_s, Alpha, 25},
        {u"we12_1"_s, Alpha, 24},
        {u"we12_2"_s, Alpha, 24},
        {u"we13_1"_s, Alpha, 65},
        {u"we13_2"_s, Alpha, 65},
        {u"we13_3"_s, Alpha, 65},
        {u"we13_4"_s, Alpha, 65},
        {u"We13_5"_s, Alpha, 65},
        {u"We13_6"_s, Alpha, 65},
        {u"We13_7"_s, Alpha, 65},
        {u"We13_8"_s, Alpha, 65},
        {u"We13_9"_s, Alpha, 65},
        {u"We13_10"_s, Alpha, 65},
        {u"we14_1"_s, Alpha, 65},
        {u"we14_2"_s, Alpha, 65},
        {u"we14_3"_s, Alpha, 65},
        {u"we14_4"_s, Alpha, 65},
        {u"We14_5"_s, Alpha, 65},
        {u"We14_6"_s, Alpha, 65},
        {u"We14_7"_s, Alpha, 65},
        {u"We14_8"_s, Alpha, 65},
        {u"We14_9"_s, Alpha, 65},
        {u"We14_10"_s, Alpha, 65},
        {u"We14_11"_s, Alpha, 65},
        {u"we15_1"_s, Alpha, 36},
        {u"we15_2"_s, Alpha, 36},
        {u"we7_1"_s, Logical},
        {u"we7_2"_s, Alpha, 20},
        {u"we7_3"_s, Logical},
        {u"IsLockedByUser"_s, Alpha, 1},
    };
    return {
        .name = u"EUR_Med"_s,
        .fields = felder,
        .primaryKey = {u"Belegnr"_s},
        .indexes = {{.name = u"iName"_s, .fields = {u"we3_1"_s}, .caseInsensitive = true}},
    };
}
