#include "national_forms/Tabelle_H_0415.h"

db::TableDef Tabelle_H_0415()
{
    using namespace Qt::StringLiterals;
    using enum db::FieldType;
    QList<db::FieldDef> felder{
        {u"Belegnr"_s, Long},
        {u"Datum"_s, Alpha, 10},
        {u"AnzPos"_s, Long},
        {u"Z1_1"_s, Alpha, 40},
        {u"Z1_2"_s, Alpha, 40},
        {u"Z1_3"_s, Alpha, 40},
        {u"Z2_1"_s, Alpha, 15},
        {u"Z3_1"_s, Alpha, 12},
        {u"Z4_1"_s, Alpha, 5},
        {u"Z5_1"_s, Alpha, 4},
        {u"Z6_1"_s, Alpha, 5},
        // Kept for the programs that read the table; no box shows it.
        {u"Z7_1"_s, Alpha, 10},
        {u"Z35_1"_s, Logical},
        {u"F36_1"_s, Alpha, 30},
        {u"Zeitraum_1"_s, Alpha, 25},
        {u"Zeitraum_2"_s, Alpha, 25},
        {u"Zeitraum_3"_s, Alpha, 25},
        {u"EUST_Proz"_s, Alpha, 3},
        {u"Sum_SP_4"_s, Number},
        {u"Sum_SP_6"_s, Number},
        {u"Sum_SP_8"_s, Number},
        {u"Sum_SP_10"_s, Number},
        {u"Bef_Kost"_s, Number},
        {u"EUST_Wert"_s, Number},
        {u"Zoll_E"_s, Number},
        {u"Abgabe_Art_1"_s, Alpha, 10},
        {u"Abgabe_Art_2"_s, Alpha, 10},
        {u"Schl_Nr_1"_s, Alpha, 6},
        {u"Schl_Nr_2"_s, Alpha, 6},
        {u"Betrag_1"_s, Number},
        {u"Betrag_2"_s, Number},
        {u"EUSt_1"_s, Number},
        {u"Gesamt"_s, Number},
    };
    // Lines of the amount in words of an earlier layout; nothing shows them.
    for (int zeile = 2; zeile <= 10; ++zeile)
        felder.append({u"Buchst_%1"_s.arg(zeile), Alpha, 30});
    felder.append({u"Buchst_1"_s, Memo});
    // Kept for the programs that read the table; it stays empty.
    felder.append({u"IsLockedByUser"_s, Alpha, 1});
    return {
        .name = u"H_0415"_s,
        .fields = felder,
        .primaryKey = {u"Belegnr"_s},
        // The register searches by the warehouse keeper's first line.
        .indexes = {{.name = u"Z1_1"_s, .fields = {u"Z1_1"_s}, .caseInsensitive = true}},
    };
}
