/*
 * Returns the layout of the table SHIP1, whose records are told apart by two key fields.
 */
#include "transport/Tabelle_SHIP1.h"

db::TableDef Tabelle_SHIP1()
{
    using namespace Qt::StringLiterals;
    using enum db::FieldType;
    return {
        .name = u"SHIP1"_s,
        .fields = {
            {u"BelegNr"_s, Long},
            {u"Pos"_s, Long},
            {u"S9"_s, Alpha, 6},
            {u"S7"_s, Alpha, 25},
            {u"S8"_s, Alpha, 3},
            {u"S10"_s, Alpha, 3},
            // The subsidiary risk: no box takes it; the airline's layout prints it.
            {u"S11"_s, Alpha, 5},
            {u"S12"_s, Alpha, 20},
            {u"S13"_s, Alpha, 6},
            {u"S14"_s, Alpha, 10},
        },
        .primaryKey = {u"BelegNr"_s, u"Pos"_s},
    };
}
