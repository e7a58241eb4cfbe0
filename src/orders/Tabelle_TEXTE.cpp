/*
 * Defines the calculation lines. quersum is text of 20 characters here, whereas ARTIKE holds a
 * Number under the same name.
 */
#include "orders/Tabelle_TEXTE.h"

db::TableDef Tabelle_TEXTE()
{
    using namespace Qt::StringLiterals;
    using enum db::FieldType;
    return {
        .name = u"TEXTE"_s,
        .fields = {
            {u"Belegnr"_s, Long},
            {u"Pos"_s, Long},
            {u"ken"_s, Alpha, 15},
            {u"bez1"_s, Alpha, 30},
            {u"quersum"_s, Alpha, 20},
        },
        .primaryKey = {u"Belegnr"_s, u"Pos"_s},
    };
}
