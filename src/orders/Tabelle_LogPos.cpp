/*
 * Defines the logistics positions, many per BELEGNR and told apart by POS. Apart from the two keys
 * and the two logical marks, every field is text, so values such as F38 or F46 must be converted
 * before calculating.
 */
#include "orders/Tabelle_LogPos.h"

db::TableDef Tabelle_LogPos()
{
    using namespace Qt::StringLiterals;
    using enum db::FieldType;
    // Numbering in the names has gaps, for example F44_5 is followed by F44_10, so names cannot be
    // generated by counting through. DM and EURO are two separate marks; the table itself does not
    // prevent both or neither from being set.
    return {
        .name = u"LogPos"_s,
        .fields = {
            {u"BELEGNR"_s, Long},
            {u"POS"_s, Long},
            {u"F31_1"_s, Alpha, 20},
            {u"F31_2"_s, Alpha, 45},
            {u"F31_3"_s, Alpha, 45},
            {u"F31_4"_s, Alpha, 45},
            {u"F31_5"_s, Alpha, 45},
            {u"F31_6"_s, Alpha, 45},
            {u"F31_7"_s, Alpha, 45},
            {u"F31_8"_s, Alpha, 45},
            {u"F31_9"_s, Alpha, 45},
            {u"F31_10"_s, Alpha, 45},
            {u"F31_11"_s, Alpha, 45},
            {u"F33_1"_s, Alpha, 8},
            {u"F33_2"_s, Alpha, 1},
            {u"F34_1"_s, Alpha, 3},
            {u"F34_2"_s, Alpha, 2},
            {u"Art"_s, Alpha, 2},
            {u"Verkehr"_s, Alpha, 1},
            {u"Hafen"_s, Alpha, 6},
            {u"Rechnung"_s, Alpha, 11},
            {u"F35_1"_s, Alpha, 11},
            {u"F35_2"_s, Alpha, 5},
            {u"F37_1"_s, Alpha, 4},
            {u"F37_2"_s, Alpha, 1},
            {u"F38"_s, Alpha, 11},
            {u"F41_1"_s, Alpha, 11},
            {u"F44_1"_s, Alpha, 45},
            {u"F44_2"_s, Alpha, 45},
            {u"F44_3"_s, Alpha, 45},
            {u"F44_4"_s, Alpha, 45},
            {u"F44_5"_s, Alpha, 45},
            {u"F44_10"_s, Alpha, 1},
            {u"F44_11"_s, Alpha, 1},
            {u"F46"_s, Alpha, 15},
            {u"RET"_s, Alpha, 5},
            {u"DM"_s, Logical},
            {u"EURO"_s, Logical},
            {u"Bestland"_s, Alpha, 3},
        },
        .primaryKey = {u"BELEGNR"_s, u"POS"_s},
    };
}
