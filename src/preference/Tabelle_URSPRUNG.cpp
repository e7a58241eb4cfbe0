#include "preference/Tabelle_URSPRUNG.h"

db::TableDef Tabelle_URSPRUNG()
{
    using namespace Qt::StringLiterals;
    using enum db::FieldType;
    QList<db::FieldDef> felder{{u"Belegnr"_s, Long}, {u"Datum"_s, Date}};
    auto zeilen = [&felder](const QString &muster, int anzahl) {
        for (int i = 1; i <= anzahl; ++i)
            felder.append({muster.arg(i), Alpha, 34});
    };
    zeilen(u"We1_%1"_s, 5);
    zeilen(u"We2_%1"_s, 8);
    felder.append({u"We3"_s, Alpha, 34});
    zeilen(u"We4_%1"_s, 6);
    zeilen(u"We5_%1"_s, 6);
    felder.append({u"We3_2"_s, Alpha, 34});
    // Goods text (box 6) and quantity (box 7), line by line.
    for (int i = 1; i <= 30; ++i) {
        felder.append({u"Eintrag%1_1"_s.arg(i), Alpha, 70});
        felder.append({u"Eintrag%1_2"_s.arg(i), Alpha, 15});
    }
    felder.append({u"We3_3"_s, Alpha, 34});
    felder.append({u"Nummer"_s, Alpha, 20});
    // The back page, one printed line per line of text.
    felder.append({u"We9"_s, Memo});
    felder.append({u"IsLockedByUser"_s, Alpha, 1});
    return {
        .name = u"URSPRUNG"_s,
        .fields = felder,
        .primaryKey = {u"Belegnr"_s},
        // The register searches by consignee; the narrow index also keeps
        // counting the certificates quick, which the wide records are not.
        .indexes = {{.name = u"We2_1"_s, .fields = {u"We2_1"_s}, .caseInsensitive = true}},
    };
}
