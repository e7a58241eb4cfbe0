/*
 * Defines the table for goods positions: six text lines for box 18, four parts for box 19, three
 * lines for box 20 and one field each for the weights of boxes 21 and 22. The entry form, the
 * register and the print address these columns by name.
 */
#include "transit_notices/Tabelle_VerDokuAnl.h"

using namespace Qt::StringLiterals;

db::TableDef Tabelle_VerDokuAnl()
{
    using enum db::FieldType;
    return {
        .name = u"VerDokuAnl"_s,
        .fields = {
            {u"BelegNr"_s, Long},
            {u"Pos"_s, Long},
            {u"BV18_1"_s, Alpha, 47},
            {u"BV18_2"_s, Alpha, 47},
            {u"BV18_3"_s, Alpha, 47},
            {u"BV18_4"_s, Alpha, 47},
            {u"BV18_5"_s, Alpha, 47},
            {u"BV18_6"_s, Alpha, 47},
            {u"BV19_1"_s, Alpha, 13},
            {u"BV19_2"_s, Alpha, 4},
            {u"BV19_3"_s, Alpha, 5},
            {u"BV19_4"_s, Alpha, 5},
            {u"BV20_1"_s, Alpha, 9},
            {u"BV20_2"_s, Alpha, 9},
            {u"BV20_3"_s, Alpha, 9},
            {u"BV21"_s, Alpha, 18},
            {u"BV22"_s, Alpha, 18},
        },
        .primaryKey = {u"BelegNr"_s, u"Pos"_s},
    };
}
