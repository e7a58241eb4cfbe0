/*
 * Builds the definition of table DV1_2 as one field list that grows group by group. Apart from the
 * two Long key fields, the columns are Alpha fields made by one helper, and the numbered names
 * come out of loops. A name or length changed here changes the stored record.
 */
#include "national_forms/Tabelle_DV1_2.h"

namespace {

// Takes the name and the field length, so each call states how many characters its column holds.
db::FieldDef text(const QString &name, int groesse)
{
    return {name, db::FieldType::Alpha, groesse};
}

} // namespace

db::TableDef Tabelle_DV1_2()
{
    using namespace Qt::StringLiterals;
    QList<db::FieldDef> felder{{u"BelegNr"_s, db::FieldType::Long}, {u"Pos"_s, db::FieldType::Long},
                               text(u"DV10_1"_s, 2), text(u"DV10_2"_s, 2)};
    // Box 11: the net price, its rate and the national amounts, the indirect
    // payments with theirs.
    for (const QString &feld : {u"DV11a_1"_s, u"DV11a_2"_s, u"DV11b_1"_s, u"DV11b_2"_s, u"DV11b_3"_s,
                                u"DV11c_1"_s, u"DV11c_2"_s, u"DV11c_3"_s})
        felder << text(feld, 11);
    // Boxes 12 to 24, one field a goods column.
    for (const QString &kasten : {u"DV12"_s, u"DV13a"_s, u"DV13b"_s, u"DV13c"_s, u"DV14a"_s, u"DV14b"_s,
                                  u"DV14c"_s, u"DV14d"_s, u"DV15"_s, u"DV16"_s, u"DV17"_s, u"DV17a"_s, u"DV17b"_s,
                                  u"DV17c"_s, u"DV18"_s, u"DV19"_s, u"DV20"_s, u"DV21"_s, u"DV22"_s, u"DV23"_s,
                                  u"DV24"_s})
        felder << text(kasten + u"_1"_s, 11) << text(kasten + u"_2"_s, 11);
    // The counter goes into the name: DV25_1, DV25_2 and DV25_3.
    for (int n = 1; n <= 3; ++n)
        felder << text(u"DV25_%1"_s.arg(n), 35);
    for (int n = 1; n <= 3; ++n)
        felder << text(u"DV26_%1"_s.arg(n), 11);
    for (int n = 1; n <= 3; ++n)
        felder << text(u"DV27_%1"_s.arg(n), 11);
    felder << text(u"DV28_1"_s, 70) << text(u"DV28_2"_s, 70);
    felder << text(u"DVNeu1"_s, 10) << text(u"DVneu2"_s, 10) << text(u"DVneu3"_s, 15) << text(u"DVneu4"_s, 15)
           << text(u"DVneu5"_s, 10);
    // Both fields form the key, so Pos may repeat between documents but not within one BelegNr.
    return {.name = u"DV1_2"_s, .fields = felder, .primaryKey = {u"BelegNr"_s, u"Pos"_s}};
}
