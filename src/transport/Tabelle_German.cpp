/*
 * Builds the layout of the table German by appending to a definition that already holds its name,
 * key and first two fields.
 */
#include "transport/Tabelle_German.h"

db::TableDef Tabelle_German()
{
    using namespace Qt::StringLiterals;
    using enum db::FieldType;
    db::TableDef tabelle{
        .name = u"German"_s,
        .fields = {{u"BelegNr"_s, Long}, {u"Datum"_s, Alpha, 10}},
        .primaryKey = {u"BelegNr"_s},
    };
    // Gives GP1_1 to GP1_7, seven fields of length 30 each.
    for (int zeile = 1; zeile <= 7; ++zeile)
        tabelle.fields.append({u"GP1_%1"_s.arg(zeile), Alpha, 30});
    tabelle.fields.append({u"GP2_1"_s, Alpha, 7});
    tabelle.fields.append({u"GP3_1"_s, Alpha, 25});
    tabelle.fields.append({u"GP4_1"_s, Alpha, 4});
    tabelle.fields.append({u"GP5_1"_s, Alpha, 8});
    for (int zeile = 1; zeile <= 6; ++zeile)
        tabelle.fields.append({u"GP6_%1"_s.arg(zeile), Alpha, 25});
    return tabelle;
}
