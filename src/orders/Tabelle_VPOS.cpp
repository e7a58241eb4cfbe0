/*
 * Defines the forwarding-order positions. S19 stands after S22, so field positions do not follow
 * the numbers in the names; S19, S23 and S24 are numeric, S21 is text.
 */
#include "orders/Tabelle_VPOS.h"

db::TableDef Tabelle_VPOS()
{
    using namespace Qt::StringLiterals;
    using enum db::FieldType;
    return {
        .name = u"VPOS"_s,
        .fields = {
            {u"BELEGNR"_s, Long},
            {u"POS"_s, Long},
            {u"ARTNR"_s, Alpha, 10},
            {u"DATUM"_s, Date},
            {u"S18"_s, Alpha, 15},
            {u"S20"_s, Alpha, 10},
            {u"S21"_s, Alpha, 2},
            {u"S22"_s, Alpha, 23},
            {u"S19"_s, Number},
            {u"S23"_s, Number},
            {u"S24"_s, Number},
        },
        .primaryKey = {u"BELEGNR"_s, u"POS"_s},
    };
}
