/*
 * Defines the head and line tables of both directions and enters them in the schema catalogue. Two
 * builders hold the layouts and take only the table name, so arrivals and dispatches cannot drift
 * apart: a change to a builder changes both tables of that kind. The four Tabelle functions supply
 * the names, and tabellenAnmelden registers their results.
 */
#include "intrastat/IntrastatTabellen.h"

#include "platform/db/Schema.h"

using namespace Qt::StringLiterals;

namespace {

// Boxes 1, 2, 4 and 20 of the form; the order's, the logistics record's
// transfers write by field name and copies go field by field, so order,
// spelling and sizes stay as they are.
db::TableDef intrastatKopf(const QString &name)
{
    using enum db::FieldType;
    // belegnr has to stay the first field, since intrastatDateiSchreiben reads it as field(0). A
    // size here is not always the width in the file: int1_1 holds 12 characters but has 11 columns
    // there, so a longer entry is stored and only refused on export.
    return {
        .name = name,
        .fields = {
            {u"belegnr"_s, Long},
            {u"Datum"_s, Date},
            {u"Positionen"_s, Long},
            {u"int1_1"_s, Alpha, 12},
            {u"int1_2"_s, Alpha, 3},
            {u"int1_3"_s, Alpha, 2},
            {u"int1_4"_s, Alpha, 35},
            {u"int1_5"_s, Alpha, 35},
            {u"int1_6"_s, Alpha, 35},
            {u"int1_7"_s, Alpha, 35},
            {u"int2_1"_s, Alpha, 2},
            {u"int2_2"_s, Alpha, 2},
            {u"int4_1"_s, Alpha, 12},
            {u"int4_2"_s, Alpha, 3},
            {u"int4_3"_s, Alpha, 2},
            {u"int4_4"_s, Alpha, 35},
            {u"int4_5"_s, Alpha, 35},
            {u"int4_6"_s, Alpha, 35},
            {u"int4_7"_s, Alpha, 35},
            {u"int20_1"_s, Alpha, 30},
            {u"int20_2"_s, Alpha, 30},
            {u"int20_3"_s, Alpha, 30},
            {u"Int20_4"_s, Alpha, 30},
            {u"DM"_s, Logical},
            {u"EUR"_s, Logical},
            {u"IsLockedByUser"_s, Alpha, 1},
        },
        .primaryKey = {u"belegnr"_s},
    };
}

// Boxes 6 to 19, one line per goods item.
db::TableDef intrastatZeilen(const QString &name)
{
    using enum db::FieldType;
    // The key joins belegnr and Pos, so each declaration can number its lines from the start, but
    // no number can occur twice within one. Boxes 16 to 19 are texts of 11 characters and not
    // numbers, which is why the export has to parse them.
    return {
        .name = name,
        .fields = {
            {u"belegnr"_s, Long},
            {u"Pos"_s, Long},
            {u"int6_1"_s, Alpha, 28},
            {u"int6_2"_s, Alpha, 28},
            {u"int6_3"_s, Alpha, 28},
            {u"int6_4"_s, Alpha, 28},
            {u"int6_5"_s, Alpha, 28},
            {u"int6_6"_s, Alpha, 28},
            {u"int6_7"_s, Alpha, 28},
            {u"int6_8"_s, Alpha, 28},
            {u"int6_9"_s, Alpha, 28},
            {u"int6_10"_s, Alpha, 28},
            {u"int6_11"_s, Alpha, 28},
            {u"int8_1"_s, Alpha, 3},
            {u"int8_2"_s, Alpha, 2},
            {u"int9_1"_s, Alpha, 3},
            {u"int10_1"_s, Alpha, 2},
            {u"int11_1"_s, Alpha, 1},
            {u"int12_1"_s, Alpha, 6},
            {u"int13_1"_s, Alpha, 8},
            {u"int14_1"_s, Alpha, 3},
            {u"int15_1"_s, Alpha, 6},
            {u"int16_1"_s, Alpha, 11},
            {u"int17_1"_s, Alpha, 11},
            {u"int18_1"_s, Alpha, 11},
            {u"int19_1"_s, Alpha, 11},
            {u"Int20_1"_s, Alpha, 1},
        },
        .primaryKey = {u"belegnr"_s, u"Pos"_s},
    };
}

} // namespace

db::TableDef Tabelle_INTRAE()
{
    return intrastatKopf(u"INTRAE"_s);
}

db::TableDef Tabelle_INTRAV()
{
    return intrastatKopf(u"INTRAV"_s);
}

db::TableDef Tabelle_INTRAE_X()
{
    return intrastatZeilen(u"INTRAE_X"_s);
}

db::TableDef Tabelle_INTRAV_X()
{
    return intrastatZeilen(u"INTRAV_X"_s);
}

namespace intrastat {

void tabellenAnmelden()
{
    const QString alias = u"Z_Tavero"_s;
    // All four go under the same alias; a further table has to be added to this list to be
    // registered here.
    for (const db::TableDef &tabelle : {Tabelle_INTRAE(), Tabelle_INTRAV(), Tabelle_INTRAE_X(), Tabelle_INTRAV_X()})
        db::Schema::registerTable(alias, tabelle);
}

} // namespace intrastat
