/*
 * Builds the definition of table DV1_1, one record per BelegNr, by appending single fields and
 * numbered runs of text fields to one list. The order of the appends is the order of the fields in
 * the definition.
 */
#include "national_forms/Tabelle_DV1_1.h"

namespace {

// Fields named by the pattern, numbered von..bis, each of that size.
QList<db::FieldDef> zeilen(const QString &muster, int von, int bis, int groesse)
{
    QList<db::FieldDef> felder;
    for (int n = von; n <= bis; ++n)
        felder << db::FieldDef{muster.arg(n), db::FieldType::Alpha, groesse};
    return felder;
}

} // namespace

db::TableDef Tabelle_DV1_1()
{
    using namespace Qt::StringLiterals;
    using enum db::FieldType;
    QList<db::FieldDef> felder{{u"BelegNr"_s, Long}, {u"Datum"_s, Date}, {u"Positionen"_s, Long}};
    felder << zeilen(u"DV1_%1"_s, 1, 5, 39) << zeilen(u"DV2a_%1"_s, 1, 5, 39) << zeilen(u"DV2b_%1"_s, 1, 5, 39);
    felder << db::FieldDef{u"DV3"_s, Alpha, 30} << db::FieldDef{u"DV4"_s, Alpha, 30}
           << db::FieldDef{u"DV5"_s, Alpha, 30} << db::FieldDef{u"DV6"_s, Alpha, 30};
    // The yes/no answers: "J", "N", "V" or empty for none.
    felder << db::FieldDef{u"DV7a"_s, Alpha, 1} << db::FieldDef{u"DV7b"_s, Alpha, 1}
           << db::FieldDef{u"DV7c_1"_s, Alpha, 1};
    // Starts at 2 because DV7c_1 is already defined above as a one-character answer; starting at 1
    // would define that name twice.
    felder << zeilen(u"DV7c_%1"_s, 2, 4, 60);
    felder << db::FieldDef{u"DV8a"_s, Alpha, 1} << db::FieldDef{u"DV8b"_s, Alpha, 1}
           << db::FieldDef{u"DV8b_1"_s, Alpha, 60};
    felder << db::FieldDef{u"DV9a"_s, Alpha, 1} << db::FieldDef{u"DV9b"_s, Alpha, 1};
    felder << zeilen(u"DV9c_%1"_s, 1, 2, 60);
    felder << db::FieldDef{u"DV10"_s, Alpha, 30};
    felder << zeilen(u"DV10_%1"_s, 1, 4, 30);
    // Table, index and indexed field are all called DV1_1; the field is the first one made by the
    // DV1_%1 pattern, so a change of that pattern has to reach the index too.
    return {.name = u"DV1_1"_s,
            .fields = felder,
            .primaryKey = {u"BelegNr"_s},
            // The register searches by the seller's first line.
            .indexes = {{.name = u"DV1_1"_s, .fields = {u"DV1_1"_s}, .caseInsensitive = true}}};
}
