/*
 * Builds the definition of table EUR1 as one flat field list in three steps: the front boxes up to
 * the remarks, the goods lines from eintragsfelder, then boxes 11 and 12 and the back page. The
 * list becomes part of the returned TableDef together with the key and one index.
 */
#include "preference/Tabelle_EUR1.h"

#include "common/belegart/Eintragsfelder.h"

using namespace Qt::StringLiterals;

// Four writers fill it by field name (the order's, the export declaration's,
// the logistics record's and the ATLAS declaration's transfers), and copies
// go field by field: order, spelling, types and sizes stay as they are.
// The goods lines live in the record: Eintrag3_1 .. Eintrag25_3, each line
// its box 8, 9 and 10.
db::TableDef Tabelle_EUR1()
{
    using enum db::FieldType;
    // The number after "we" is the box and the one after the underscore its line, so we3_1 to
    // we3_8 are the eight lines of box 3.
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
        {u"we7_1"_s, Alpha, 40},
        {u"we7_2"_s, Alpha, 40},
        {u"we7_3"_s, Alpha, 40},
        {u"we7_4"_s, Alpha, 40},
        {u"we7_5"_s, Alpha, 40},
        {u"we7_6"_s, Alpha, 40},
    };
    felder << eintragsfelder(50);
    // The back page's lines do not stand together: We13_6 to We13_10 and We14_6 to We14_11 follow
    // we15_2. Eur1Felder joins them again by name, with the capital letter where it changes, as
    // from we13_4 to We13_5.
    felder << QList<db::FieldDef>{
        {u"we11_1"_s, Alpha, 20},
        {u"we11_2"_s, Alpha, 18},
        {u"we11_3"_s, Alpha, 10},
        {u"we12_1"_s, Alpha, 24},
        {u"we12_2"_s, Alpha, 24},
        {u"we13_1"_s, Alpha, 65},
        {u"we13_2"_s, Alpha, 65},
        {u"we13_3"_s, Alpha, 65},
        {u"we13_4"_s, Alpha, 65},
        {u"We13_5"_s, Alpha, 65},
        {u"we14_1"_s, Alpha, 65},
        {u"we14_2"_s, Alpha, 65},
        {u"we14_3"_s, Alpha, 65},
        {u"we14_4"_s, Alpha, 65},
        {u"We14_5"_s, Alpha, 65},
        {u"we15_1"_s, Alpha, 36},
        {u"we15_2"_s, Alpha, 36},
        {u"We13_6"_s, Alpha, 65},
        {u"We13_7"_s, Alpha, 65},
        {u"We13_8"_s, Alpha, 65},
        {u"We13_9"_s, Alpha, 65},
        {u"We13_10"_s, Alpha, 65},
        {u"We14_6"_s, Alpha, 65},
        {u"We14_7"_s, Alpha, 65},
        {u"We14_8"_s, Alpha, 65},
        {u"We14_9"_s, Alpha, 65},
        {u"We14_10"_s, Alpha, 65},
        {u"We14_11"_s, Alpha, 65},
        {u"IsLockedByUser"_s, Alpha, 1},
    };
    // The index covers the consignee's first line but is called iName, not we3_1, and ignores
    // case.
    return {
        .name = u"EUR1"_s,
        .fields = felder,
        .primaryKey = {u"Belegnr"_s},
        .indexes = {{.name = u"iName"_s, .fields = {u"we3_1"_s}, .caseInsensitive = true}},
    };
}
