/*
 * Defines the package lines of an order. M3 is a stored column beside Laenge, Breite and Hoehe, so
 * changing a dimension does not update it by itself.
 */
#include "orders/Tabelle_PACK.h"

db::TableDef Tabelle_PACK()
{
    using namespace Qt::StringLiterals;
    using enum db::FieldType;
    return {
        .name = u"PACK"_s,
        .fields = {
            {u"Belegnr"_s, Long},
            {u"Pos"_s, Long},
            {u"Packart"_s, Alpha, 3},
            {u"Bez"_s, Alpha, 10},
            {u"Laenge"_s, Long},
            {u"Breite"_s, Long},
            {u"Hoehe"_s, Long},
            {u"M3"_s, Number},
            {u"Anzahl"_s, Long},
            {u"Brutto"_s, Number},
            {u"Netto"_s, Number},
        },
        .primaryKey = {u"Belegnr"_s, u"Pos"_s},
    };
}
