/*
 * Builds the definition of table B_ATA1, where nr may repeat from one belegnr to the next because
 * only the pair is the key.
 */
#include "national_forms/Tabelle_B_ATA1.h"

db::TableDef Tabelle_B_ATA1()
{
    using namespace Qt::StringLiterals;
    using enum db::FieldType;
    QList<db::FieldDef> felder{{u"belegnr"_s, Long},  {u"nr"_s, Long},       {u"zahl"_s, Alpha, 3},
                               {u"meng"_s, Alpha, 10}, {u"wert"_s, Alpha, 10}, {u"AMS"_s, Alpha, 1},
                               {u"bez"_s, Alpha, 33},  {u"bez2"_s, Alpha, 33}, {u"bez3"_s, Alpha, 33},
                               {u"bez4"_s, Alpha, 33}};
    // Carries on from bez4 at the same width, giving Bez5 to Bez10.
    for (int n = 5; n <= 10; ++n)
        felder << db::FieldDef{u"Bez%1"_s.arg(n), Alpha, 33};
    felder << db::FieldDef{u"Ur"_s, Alpha, 2};
    return {.name = u"B_ATA1"_s, .fields = felder, .primaryKey = {u"belegnr"_s, u"nr"_s}};
}
