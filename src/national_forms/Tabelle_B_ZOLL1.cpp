/*
 * Builds the definition of table B_ZOLL1, one record per Belegnr, with its field types and
 * lengths, its key and one index that ignores case.
 */
#include "national_forms/Tabelle_B_ZOLL1.h"

db::TableDef Tabelle_B_ZOLL1()
{
    using namespace Qt::StringLiterals;
    using enum db::FieldType;
    // The key and the index name their fields by string, so renaming Belegnr or S1_1 means
    // changing it in both places. The number after Alpha is the field's length in characters:
    // Datum is text of 10, enough for dd.MM.yyyy, and the two BetragInBuchstaben fields take 30
    // each. Long, Logical and Number fields carry no length. The EUSt and AbgabenZus groups mix
    // text and Number fields, so code that reads them has to go by the type given here.
    return {
        .name = u"B_ZOLL1"_s,
        .fields = {
            {u"Belegnr"_s, Long},
            {u"Datum"_s, Alpha, 10},
            {u"AnzPos"_s, Long},
            {u"S0_1"_s, Logical},
            {u"S0_2"_s, Logical},
            {u"S0_3"_s, Alpha, 15},
            {u"S1_1"_s, Alpha, 23},
            {u"S1_2"_s, Alpha, 23},
            {u"S1_3"_s, Alpha, 23},
            {u"S1_4"_s, Alpha, 23},
            {u"S1_5"_s, Alpha, 23},
            {u"S1_6"_s, Alpha, 23},
            {u"S2_1"_s, Alpha, 15},
            {u"S3_1"_s, Alpha, 20},
            {u"S4_1"_s, Alpha, 4},
            {u"S5_1"_s, Alpha, 5},
            {u"S6_1"_s, Logical},
            {u"S6_2"_s, Logical},
            {u"S6_3"_s, Alpha, 30},
            {u"S6_4"_s, Alpha, 30},
            {u"S6_5"_s, Alpha, 20},
            {u"S6_6"_s, Alpha, 30},
            {u"S6_7"_s, Logical},
            {u"Summe"_s, Alpha, 11},
            {u"EUSt_1"_s, Alpha, 12},
            {u"EUSt_2"_s, Alpha, 12},
            {u"EUSt_3"_s, Number},
            {u"EUSt_4"_s, Number},
            {u"EUSt_5"_s, Number},
            {u"EUSt_6"_s, Number},
            {u"EUSt_7"_s, Number},
            {u"AbgabenZus_1"_s, Alpha, 12},
            {u"AbgabenZus_2"_s, Alpha, 12},
            {u"AbgabenZusSchl_1"_s, Alpha, 3},
            {u"AbgabenZusSchl_2"_s, Alpha, 3},
            {u"AbgabenZus_3"_s, Number},
            {u"AbgabenZus_4"_s, Number},
            {u"AbgabenZus_5"_s, Number},
            {u"AbgabenZus_6"_s, Number},
            {u"AbgabenZus_7"_s, Number},
            {u"Summen"_s, Number},
            {u"BetragInBuchstaben"_s, Alpha, 30},
            {u"BetragInBuchstaben2"_s, Alpha, 30},
            {u"Formular"_s, Alpha, 4},
            {u"Register"_s, Alpha, 40},
            // Kept for the programs that read the table; it stays empty.
            {u"IsLockedByUser"_s, Alpha, 1},
        },
        .primaryKey = {u"Belegnr"_s},
        // The register searches by the first declarant line.
        .indexes = {{.name = u"S1_1"_s, .fields = {u"S1_1"_s}, .caseInsensitive = true}},
    };
}
