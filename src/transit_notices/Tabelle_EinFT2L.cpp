/*
 * Defines the item table EinFT2L as plain data, with no logic beyond building the definition.
 */
#include "transit_notices/Tabelle_EinFT2L.h"

using namespace Qt::StringLiterals;

db::TableDef Tabelle_EinFT2L()
{
    using enum db::FieldType;
    // The document number and the position form the key together, so a position is unique within
    // its document. The first line of box 31 holds 40 characters and the other seven 45; the lines
    // of box 44 differ in length from 3 to 60, so each is listed singly.
    return {
        .name = u"EinFT2L"_s,
        .fields = {
            {u"BelegNr"_s, Long},
            {u"Pos"_s, Long},
            {u"F31_1"_s, Alpha, 40},
            {u"F31_2"_s, Alpha, 45},
            {u"F31_3"_s, Alpha, 45},
            {u"F31_4"_s, Alpha, 45},
            {u"F31_5"_s, Alpha, 45},
            {u"F31_6"_s, Alpha, 45},
            {u"F31_7"_s, Alpha, 45},
            {u"F31_8"_s, Alpha, 45},
            {u"F33"_s, Alpha, 8},
            {u"F35"_s, Alpha, 12},
            {u"F38"_s, Alpha, 12},
            {u"F40"_s, Alpha, 30},
            {u"F44_1"_s, Alpha, 45},
            {u"F44_2"_s, Alpha, 60},
            {u"F44_3"_s, Alpha, 60},
            {u"F44_4"_s, Alpha, 45},
            {u"F44_5"_s, Alpha, 45},
            {u"F44_6"_s, Alpha, 3},
            {u"F44_7"_s, Alpha, 12},
        },
        .primaryKey = {u"BelegNr"_s, u"Pos"_s},
    };
}
