/*
 * Defines the order positions as a list of typed fields with a two-part key. The key lets an order
 * hold many rows as long as Pos differs.
 */
#include "orders/Tabelle_ARTIKE.h"

db::TableDef Tabelle_ARTIKE()
{
    using namespace Qt::StringLiterals;
    using enum db::FieldType;
    // Field order matters to code that copies by position: counted from 0, bez1 to bez16 are 2 to
    // 17, waren is 18 and wabe1 to wabe8 are 27 to 34. A field inserted in the middle would shift
    // all those after it, and the copies would land in the wrong columns.
    return {
        .name = u"ARTIKE"_s,
        .fields = {
            {u"Belegnr"_s, Long},
            {u"Pos"_s, Long},
            {u"bez1"_s, Alpha, 40},
            {u"bez2"_s, Alpha, 40},
            {u"bez3"_s, Alpha, 40},
            {u"bez4"_s, Alpha, 40},
            {u"bez5"_s, Alpha, 40},
            {u"bez6"_s, Alpha, 40},
            {u"bez7"_s, Alpha, 40},
            {u"bez8"_s, Alpha, 40},
            {u"bez9"_s, Alpha, 40},
            {u"bez10"_s, Alpha, 40},
            {u"bez11"_s, Alpha, 40},
            {u"bez12"_s, Alpha, 40},
            {u"bez13"_s, Alpha, 40},
            {u"bez14"_s, Alpha, 40},
            {u"bez15"_s, Alpha, 40},
            {u"bez16"_s, Alpha, 40},
            {u"waren"_s, Alpha, 8},
            {u"einzpreis"_s, Number},
            {u"quersum"_s, Number},
            {u"netto"_s, Number},
            {u"brutto"_s, Number},
            {u"nettoges"_s, Number},
            {u"bruttoges"_s, Number},
            {u"urland"_s, Alpha, 3},
            {u"buland"_s, Alpha, 2},
            {u"wabe1"_s, Alpha, 40},
            {u"wabe2"_s, Alpha, 40},
            {u"wabe3"_s, Alpha, 40},
            {u"wabe4"_s, Alpha, 40},
            {u"wabe5"_s, Alpha, 40},
            {u"wabe6"_s, Alpha, 40},
            {u"wabe7"_s, Alpha, 40},
            {u"wabe8"_s, Alpha, 40},
            {u"Verpackung"_s, Alpha, 10},
            {u"anzahl"_s, Long},
            {u"Praefberech"_s, Logical},
            {u"BesMassEinheit"_s, Logical},
        },
        .primaryKey = {u"Belegnr"_s, u"Pos"_s},
    };
}
