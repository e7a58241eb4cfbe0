/*
 * Defines the delivery-note lines, several per note, told apart by Pos. Apart from the two key
 * fields all columns are text, L30 and L31 included, with fixed maximum lengths.
 */
#include "orders/Tabelle_LIEFER2.h"

db::TableDef Tabelle_LIEFER2()
{
    using namespace Qt::StringLiterals;
    using enum db::FieldType;
    return {
        .name = u"LIEFER2"_s,
        .fields = {
            {u"BelegNr"_s, Long},
            {u"Pos"_s, Long},
            {u"L28"_s, Alpha, 20},
            {u"L29_1"_s, Alpha, 25},
            {u"L29_2"_s, Alpha, 25},
            {u"L29_3"_s, Alpha, 25},
            {u"L29_4"_s, Alpha, 25},
            {u"L29_5"_s, Alpha, 25},
            {u"L30"_s, Alpha, 7},
            {u"L31"_s, Alpha, 3},
        },
        .primaryKey = {u"BelegNr"_s, u"Pos"_s},
    };
}
