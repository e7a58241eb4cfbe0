/*
 * Builds the layout of the table FEDEX as one list of fields, appended in a fixed order, with
 * BelegNr as the key. Runs of Boolean marks come from fedexMarken; fields with a length of their
 * own are written out between the runs, so the numbering of a group carries on across both kinds.
 */
#include "transport/Tabelle_FEDEX.h"

namespace {

// Marks `muster` with n from `erste` to `letzte` ("F7_%1").
QList<db::FieldDef> fedexMarken(const QString &muster, int erste, int letzte)
{
    // Both ends count: F4_%1 from 4 to 6 gives F4_4, F4_5 and F4_6. With erste above letzte the
    // loop does not run and the list stays empty.
    QList<db::FieldDef> felder;
    for (int n = erste; n <= letzte; ++n)
        felder << db::FieldDef{muster.arg(n), db::FieldType::Logical};
    return felder;
}

} // namespace

db::TableDef Tabelle_FEDEX()
{
    using namespace Qt::StringLiterals;
    using enum db::FieldType;
    QList<db::FieldDef> felder{
        {u"BelegNr"_s, Long},
        {u"Datum"_s, Date},
        {u"F1_1"_s, Alpha, 20},
        {u"F1_2"_s, Alpha, 17},
        {u"F1_3"_s, Alpha, 40},
        {u"F1_4"_s, Alpha, 40},
        {u"F1_5"_s, Alpha, 20},
        {u"F1_6"_s, Alpha, 40},
        {u"F1_7"_s, Alpha, 40},
        {u"F1_8"_s, Alpha, 25},
        {u"F1_9"_s, Alpha, 15},
        {u"F1_10"_s, Alpha, 25},
        {u"F1_11"_s, Alpha, 15},
        {u"F2_1"_s, Alpha, 40},
        {u"F3_1"_s, Alpha, 20},
        {u"F3_2"_s, Alpha, 17},
        {u"F3_3"_s, Alpha, 40},
        {u"F3_4"_s, Alpha, 20},
        {u"F3_5"_s, Alpha, 40},
        {u"F3_6"_s, Alpha, 40},
        {u"F3_7"_s, Alpha, 25},
        {u"F3_8"_s, Alpha, 20},
        {u"F3_9"_s, Alpha, 25},
        {u"F3_10"_s, Alpha, 20},
        {u"F4_1"_s, Logical},
        {u"F4_2"_s, Logical},
        {u"F4_3"_s, Alpha, 10},
    };
    // F4_1 to F4_3 stand in the list above, so the run for this group starts at 4.
    felder << fedexMarken(u"F4_%1"_s, 4, 6) << fedexMarken(u"F5_%1"_s, 1, 3) << fedexMarken(u"F6_%1"_s, 1, 2);
    felder << db::FieldDef{u"F6_3"_s, Alpha, 10};
    // The text F6_3 splits the marks of this group into the runs 1 to 2 and 4 to 9.
    felder << fedexMarken(u"F6_%1"_s, 4, 9);
    felder << db::FieldDef{u"F6_10"_s, Alpha, 5} << db::FieldDef{u"F6_11"_s, Alpha, 5};
    felder << db::FieldDef{u"F6_12"_s, Logical};
    felder << fedexMarken(u"F7_%1"_s, 1, 5);
    felder << db::FieldDef{u"F7_6"_s, Alpha, 20} << db::FieldDef{u"F7_7"_s, Alpha, 10}
           << db::FieldDef{u"F7_8"_s, Alpha, 10};
    felder << fedexMarken(u"F8_%1"_s, 1, 3);
    // B1 to B4 come between F8_4 and F9_1, and F10_11 before F10_1: the order of the list does not
    // follow the numbers.
    felder << db::FieldDef{u"F8_4"_s, Alpha, 20} << db::FieldDef{u"B1"_s, Alpha, 25}
           << db::FieldDef{u"B2"_s, Alpha, 20} << db::FieldDef{u"B3"_s, Alpha, 25} << db::FieldDef{u"B4"_s, Alpha, 20}
           << db::FieldDef{u"F9_1"_s, Alpha, 10} << db::FieldDef{u"F9_2"_s, Alpha, 5}
           << db::FieldDef{u"F9_3"_s, Logical} << db::FieldDef{u"F9_4"_s, Alpha, 3}
           << db::FieldDef{u"F9_5"_s, Alpha, 10} << db::FieldDef{u"F9_6"_s, Alpha, 15}
           << db::FieldDef{u"F9_7"_s, Alpha, 15} << db::FieldDef{u"F9_8"_s, Alpha, 45}
           << db::FieldDef{u"F9_9"_s, Alpha, 45} << db::FieldDef{u"F9_10"_s, Logical}
           << db::FieldDef{u"F10_11"_s, Alpha, 45} << db::FieldDef{u"F10_1"_s, Alpha, 25};
    return {.name = u"FEDEX"_s, .fields = felder, .primaryKey = {u"BelegNr"_s}};
}
