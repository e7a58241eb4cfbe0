/*
 * Builds a fixed table description anew on each call: column names, types and, for text, lengths;
 * no database is touched.
 */
#include "sad_import_transit/Tabelle_AUSFOLG.h"

using namespace Qt::StringLiterals;

db::TableDef Tabelle_AUSFOLG()
{
    using enum db::FieldType;
    // A pos may recur under another belegnr, but the pair is unique. Text lengths differ within a
    // box: f31_1 takes 20, f31_2 takes 41 and f31_3 to f31_9 take 45, so a text that fits one line
    // may not fit another. The spelling of the names mixes cases, f33_1 beside F34_1.
    return {
        .name = u"AUSFOLG"_s,
        .fields = {
            {u"belegnr"_s, Long},
            {u"pos"_s, Long},
            {u"f31_1"_s, Alpha, 20},
            {u"f31_2"_s, Alpha, 41},
            {u"f31_3"_s, Alpha, 45},
            {u"f31_4"_s, Alpha, 45},
            {u"f31_5"_s, Alpha, 45},
            {u"f31_6"_s, Alpha, 45},
            {u"f31_7"_s, Alpha, 45},
            {u"f31_8"_s, Alpha, 45},
            {u"f31_9"_s, Alpha, 45},
            {u"f33_1"_s, Alpha, 8},
            {u"f33_2"_s, Alpha, 1},
            {u"f35_1"_s, Alpha, 11},
            {u"f35_2"_s, Alpha, 5},
            {u"f38"_s, Alpha, 11},
            {u"F40"_s, Alpha, 27},
            {u"f41_1"_s, Alpha, 11},
            {u"f44_1"_s, Alpha, 45},
            {u"f44_2"_s, Alpha, 45},
            {u"f44_3"_s, Alpha, 45},
            {u"f44_4"_s, Alpha, 45},
            {u"f44_5"_s, Alpha, 45},
            {u"Ret"_s, Alpha, 11},
            {u"DM"_s, Logical},
            {u"EURO"_s, Logical},
            {u"F46"_s, Alpha, 11},
            {u"F34_1"_s, Alpha, 3},
            {u"F34_2"_s, Alpha, 2},
            {u"F37_1"_s, Alpha, 4},
            {u"F37_2"_s, Alpha, 3},
        },
        .primaryKey = {u"belegnr"_s, u"pos"_s},
    };
}
