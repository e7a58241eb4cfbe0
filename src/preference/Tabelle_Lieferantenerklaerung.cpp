#include "preference/Tabelle_Lieferantenerklaerung.h"

using namespace Qt::StringLiterals;

// Copies go field by field, the kind included: order, spelling (also
// FimraVerpflichtung), types and sizes stay as they are. Art is false (or
// empty, as in the master record) for a single declaration and true for a
// long-term one; the two cumulation ticks are independent fields.
db::TableDef Tabelle_Lieferantenerklaerung()
{
    using enum db::FieldType;
    return {
        .name = u"Lieferantenerklaerung"_s,
        .fields = {
            {u"BelegNr"_s, Long},
            {u"Datum"_s, Date},
            {u"Art"_s, Logical},
            {u"Ware0"_s, Alpha, 60},
            {u"Ware1"_s, Alpha, 70},
            {u"Ware2"_s, Alpha, 70},
            {u"Ware3"_s, Alpha, 70},
            {u"Ware4"_s, Alpha, 70},
            {u"Ware5"_s, Alpha, 70},
            {u"Ware6"_s, Alpha, 70},
            {u"Ware7"_s, Alpha, 70},
            {u"Ware8"_s, Alpha, 70},
            {u"Ware9"_s, Alpha, 70},
            {u"Ware10"_s, Alpha, 70},
            {u"FirmaAn1"_s, Alpha, 60},
            {u"FirmaAn2"_s, Alpha, 70},
            {u"UZ"_s, Alpha, 40},
            {u"Kumulierung_Ja"_s, Logical},
            {u"Kumulierung_Nein"_s, Logical},
            {u"KumulierungMit"_s, Alpha, 30},
            {u"ZeitraumVom"_s, Alpha, 10},
            {u"ZeitraumBis"_s, Alpha, 10},
            {u"FimraVerpflichtung"_s, Alpha, 40},
            {u"NameStellung"_s, Alpha, 40},
            {u"OrtDate"_s, Alpha, 30},
        },
        .primaryKey = {u"BelegNr"_s},
    };
}
