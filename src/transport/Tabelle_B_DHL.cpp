/*
 * Builds the definition of table B_DHL as one list of columns, appended piece by piece. Numbered
 * runs of the same type and size come from dhlReihe(), the rest are written out singly. The list
 * does not follow the numbers in the names throughout, so look through the whole function before
 * adding a column.
 */
#include "transport/Tabelle_B_DHL.h"

namespace {

// Fields `muster` with n from `erste` to `letzte` ("D3_%1"), all of one kind.
QList<db::FieldDef> dhlReihe(const QString &muster, int erste, int letzte, db::FieldType art, int groesse = 0)
{
    QList<db::FieldDef> felder;
    // Both ends count: 17 to 19 gives D3_17, D3_18 and D3_19. A `letzte` below `erste` gives no
    // field.
    for (int n = erste; n <= letzte; ++n)
        felder << db::FieldDef{muster.arg(n), art, groesse};
    return felder;
}

} // namespace

db::TableDef Tabelle_B_DHL()
{
    using namespace Qt::StringLiterals;
    using enum db::FieldType;
    // Long and Logical columns leave the size at 0; the Alpha ones state their length in
    // characters.
    QList<db::FieldDef> felder{
        {u"Belegnr"_s, Long},
        {u"Datum"_s, Alpha, 10},
        {u"D1_1"_s, Alpha, 15},
        {u"D1_2"_s, Alpha, 16},
        {u"D1_3"_s, Alpha, 32},
        {u"D1_4"_s, Alpha, 32},
        {u"D1_5"_s, Alpha, 28},
        {u"D1_6"_s, Alpha, 32},
        {u"D1_7"_s, Alpha, 32},
        {u"D1_8"_s, Alpha, 32},
        {u"D1_9"_s, Alpha, 15},
        {u"D1_10"_s, Alpha, 16},
    };
    felder << dhlReihe(u"D2_%1"_s, 1, 5, Alpha, 32);
    felder << db::FieldDef{u"D2_6"_s, Alpha, 15} << db::FieldDef{u"D2_7"_s, Alpha, 16}
           << db::FieldDef{u"D2_8"_s, Alpha, 15} << db::FieldDef{u"D2_9"_s, Alpha, 16};
    // D3_10 to D3_13 are not missing after this run: they are Logical and follow near the end, as
    // do D3_24 to D3_29.
    felder << dhlReihe(u"D3_%1"_s, 1, 9, Alpha, 1);
    felder << db::FieldDef{u"D3_14"_s, Alpha, 1} << db::FieldDef{u"D3_15"_s, Alpha, 8}
           << db::FieldDef{u"D3_16"_s, Alpha, 9};
    felder << dhlReihe(u"D3_%1"_s, 17, 19, Alpha, 30);
    felder << db::FieldDef{u"D3_20"_s, Alpha, 13} << db::FieldDef{u"D3_21"_s, Alpha, 15}
           << db::FieldDef{u"D3_22"_s, Alpha, 13} << db::FieldDef{u"D3_23"_s, Alpha, 15}
           << db::FieldDef{u"D3_30"_s, Alpha, 8};
    felder << db::FieldDef{u"D4_1"_s, Alpha, 2} << db::FieldDef{u"D4_2"_s, Alpha, 4}
           << db::FieldDef{u"D4_3"_s, Alpha, 2};
    felder << dhlReihe(u"D4_%1"_s, 4, 6, Alpha, 3);
    felder << db::FieldDef{u"D4_7"_s, Alpha, 6} << db::FieldDef{u"D4_8"_s, Alpha, 3};
    // D4_9 to D4_18 alternate five and eight characters.
    for (int n = 9; n <= 17; n += 2)
        felder << db::FieldDef{u"D4_%1"_s.arg(n), Alpha, 5} << db::FieldDef{u"D4_%1"_s.arg(n + 1), Alpha, 8};
    felder << dhlReihe(u"D4_%1"_s, 19, 21, Alpha, 13);
    felder << db::FieldDef{u"D4_22"_s, Alpha, 3} << db::FieldDef{u"D5_1"_s, Alpha, 22};
    felder << dhlReihe(u"D5_%1"_s, 2, 4, Alpha, 2);
    felder << db::FieldDef{u"Orgin"_s, Alpha, 5};
    felder << dhlReihe(u"Des%1"_s, 1, 3, Alpha, 3);
    // The N columns are split wherever type or length changes, so N1 stands alone before the
    // Logical N2 to N4.
    felder << db::FieldDef{u"N1"_s, Alpha, 5};
    felder << dhlReihe(u"N%1"_s, 2, 4, Logical);
    felder << dhlReihe(u"N%1"_s, 5, 17, Alpha, 3);
    felder << dhlReihe(u"N%1"_s, 18, 19, Logical);
    felder << db::FieldDef{u"N20"_s, Alpha, 5} << db::FieldDef{u"N21"_s, Alpha, 10}
           << db::FieldDef{u"N22"_s, Alpha, 10} << db::FieldDef{u"N23"_s, Alpha, 5}
           << db::FieldDef{u"N24"_s, Alpha, 10} << db::FieldDef{u"D4_23"_s, Alpha, 10};
    felder << dhlReihe(u"D3_%1"_s, 10, 13, Logical);
    felder << dhlReihe(u"D3_%1"_s, 24, 29, Logical);
    // The key must be spelt as the first column is, Belegnr; being the whole key, it allows one
    // record per number.
    return {.name = u"B_DHL"_s, .fields = felder, .primaryKey = {u"Belegnr"_s}};
}
