#include "preference/Tabelle_ATR.h"

#include "common/belegart/Eintragsfelder.h"

// Four writers fill it by field name (the order's, the export declaration's,
// the logistics record's and the ATLAS declaration's transfers), and copies
// go field by field: order, spelling, types and sizes stay as they are.
// The goods lines live in the record: Eintrag3_1 .. Eintrag25_3, each line
// its box 10 and 11; the _3 fields, N1, N2 and Token are kept but unused.
db::TableDef Tabelle_ATR()
{
    using namespace Qt::StringLiterals;
    using enum db::FieldType;
    QList<db::FieldDef> felder{{u"Belegnr"_s, Long}, {u"Datum"_s, Date}};
    auto zeilen = [&felder](const QString &muster, int anzahl, int groesse) {
        for (int i = 1; i <= anzahl; ++i)
            felder.append({muster.arg(i), Alpha, groesse});
    };
    zeilen(u"Absender_%1"_s, 5, 40);
    felder.append({u"we2_1"_s, Alpha, 35});
    felder.append({u"We2_2"_s, Alpha, 35});
    zeilen(u"Empfaenger_%1"_s, 8, 40);
    felder.append({u"Staat1"_s, Alpha, 20});
    felder.append({u"Staat2"_s, Alpha, 20});
    zeilen(u"Angaben_%1"_s, 6, 40);
    zeilen(u"Bemerkung_%1"_s, 6, 40);
    felder << eintragsfelder(60);
    felder.append({u"Art_Muster"_s, Alpha, 20});
    felder.append({u"Art_nr"_s, Alpha, 7});
    felder.append({u"Art_vom"_s, Alpha, 10});
    felder.append({u"Ort_datum"_s, Alpha, 30});
    felder.append({u"Unterschrift"_s, Alpha, 30});
    felder.append({u"N1"_s, Alpha, 50});
    felder.append({u"N2"_s, Alpha, 50});
    felder.append({u"Token"_s, Alpha, 50});
    felder.append({u"IsLockedByUser"_s, Alpha, 1});
    return {
        .name = u"ATR"_s,
        .fields = felder,
        .primaryKey = {u"Belegnr"_s},
        // The register searches by consignee; the narrow index also keeps
        // counting the certificates quick, which the wide records are not.
        .indexes = {{.name = u"Empfaenger_1"_s, .fields = {u"Empfaenger_1"_s}, .caseInsensitive = true}},
    };
}
