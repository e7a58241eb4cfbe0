/*
 * Builds the layout of the table DPD in one call: a list of fields filled step by step, the key
 * BelegNr and a single index for the search.
 */
#include "transport/Tabelle_DPD.h"

db::TableDef Tabelle_DPD()
{
    using namespace Qt::StringLiterals;
    using enum db::FieldType;
    QList<db::FieldDef> felder{{u"BelegNr"_s, Long}, {u"Datum"_s, Alpha, 10}};
    // The number runs from 1 to 5, giving D1_1 to D1_5; the index further down names D1_1 and so
    // relies on this loop.
    for (int zeile = 1; zeile <= 5; ++zeile)
        felder << db::FieldDef{u"D1_%1"_s.arg(zeile), Alpha, 40};
    felder << db::FieldDef{u"D2_1"_s, Alpha, 10} << db::FieldDef{u"D3_1"_s, Alpha, 25}
           << db::FieldDef{u"D4_1"_s, Alpha, 8} << db::FieldDef{u"D5_1"_s, Alpha, 8};
    for (int zeile = 1; zeile <= 5; ++zeile)
        felder << db::FieldDef{u"D6_%1"_s.arg(zeile), Alpha, 30};
    // Kept for the programs that read the table; it stays empty.
    felder << db::FieldDef{u"IsLockedByUser"_s, Alpha, 1};
    return {
        .name = u"DPD"_s,
        .fields = felder,
        .primaryKey = {u"BelegNr"_s},
        // The register searches by consignee.
        .indexes = {{.name = u"D1_1"_s, .fields = {u"D1_1"_s}, .caseInsensitive = true}},
    };
}
