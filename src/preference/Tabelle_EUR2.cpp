#include "preference/Tabelle_EUR2.h"

// Two writers fill it by field name (the order's and the export
// declaration's transfers), and copies go field by field: order, spelling,
// types and sizes stay as they are. The goods are the nine lines of box 11;
// the third remarks line came last; Token is kept but unused.
db::TableDef Tabelle_EUR2()
{
    using namespace Qt::StringLiterals;
    using enum db::FieldType;
    QList<db::FieldDef> felder{{u"belegnr"_s, Long}, {u"datum"_s, Date}};
    auto zeilen = [&felder](const QString &muster, int anzahl, int groesse) {
        for (int i = 1; i <= anzahl; ++i)
            felder.append({muster.arg(i), Alpha, groesse});
    };
    zeilen(u"eu1_%1"_s, 2, 16);
    zeilen(u"eu2_%1"_s, 5, 37);
    zeilen(u"eu4_%1"_s, 6, 37);
    felder.append({u"eu5_1"_s, Alpha, 34});
    felder.append({u"eu6_1"_s, Alpha, 34});
    zeilen(u"eu7_%1"_s, 2, 37);
    zeilen(u"eu8_%1"_s, 2, 17);
    felder.append({u"eu9_1"_s, Alpha, 16});
    felder.append({u"eu10_1"_s, Alpha, 16});
    zeilen(u"eu11_%1"_s, 9, 44);
    felder.append({u"eu7_3"_s, Alpha, 37});
    felder.append({u"Token"_s, Alpha, 2});
    felder.append({u"IsLockedByUser"_s, Alpha, 1});
    return {
        .name = u"EUR2"_s,
        .fields = felder,
        .primaryKey = {u"belegnr"_s},
        // The register searches by consignee.
        .indexes = {{.name = u"eu4_1"_s, .fields = {u"eu4_1"_s}, .caseInsensitive = true}},
    };
}
