/*
 * Describes a small table with a two-column Long key and three texts, the first 34 long and the
 * other two 22.
 */
#include "sad_import_transit/Tabelle_AbmeldungPos.h"

using namespace Qt::StringLiterals;

db::TableDef Tabelle_AbmeldungPos()
{
    using enum db::FieldType;
    return {
        .name = u"AbmeldungPos"_s,
        .fields = {
            {u"BELEGNR"_s, Long},
            {u"POS"_s, Long},
            {u"F5_a_1"_s, Alpha, 34},
            {u"F5_b_1"_s, Alpha, 22},
            {u"F5_c_1"_s, Alpha, 22},
        },
        .primaryKey = {u"BELEGNR"_s, u"POS"_s},
    };
}
