/*
 * Returns the layout of the table PacketInland as one constant list, with BelegNr as its key.
 */
#include "transport/Tabelle_PacketInland.h"

db::TableDef Tabelle_PacketInland()
{
    using namespace Qt::StringLiterals;
    using enum db::FieldType;
    // Unlike the numbered fields of DPD or German, the fields here have names of their own, so
    // each is written out. Date, amount and postcodes are text: Datum has length 10, Betrag 11 and
    // each Plz 5, so a postcode keeps its leading zero. The choices such as Express or Sperrgut
    // are Logical.
    return {
        .name = u"PacketInland"_s,
        .fields = {
            {u"BelegNr"_s, Long},
            {u"Datum"_s, Alpha, 10},
            {u"AbsenderName"_s, Alpha, 25},
            {u"AbsenderStrasse"_s, Alpha, 25},
            {u"AbsenderPlz"_s, Alpha, 5},
            {u"AbsenderOrt"_s, Alpha, 18},
            {u"Express"_s, Logical},
            {u"Vor9"_s, Logical},
            {u"Vor10"_s, Logical},
            {u"Vor12"_s, Logical},
            {u"Samstag"_s, Logical},
            {u"Sonn"_s, Logical},
            {u"Nachnahme"_s, Logical},
            {u"Unfrei"_s, Logical},
            {u"DEMEUR"_s, Logical},
            {u"Betrag"_s, Alpha, 11},
            {u"Bank"_s, Alpha, 15},
            {u"KontoNr"_s, Alpha, 15},
            {u"BLZ"_s, Alpha, 15},
            {u"Eigenhaendig"_s, Logical},
            {u"Rueckschein"_s, Logical},
            {u"Sperrgut"_s, Logical},
            {u"Vorrausverfuegung"_s, Alpha, 30},
            {u"EmpfaengerName"_s, Alpha, 30},
            {u"EmpfaengerName2"_s, Alpha, 30},
            {u"EmpfaengerStrasse"_s, Alpha, 30},
            {u"EmpfaengerPlz"_s, Alpha, 5},
            {u"EmpfaengerOrt"_s, Alpha, 20},
            {u"IsLockedByUser"_s, Alpha, 1},
        },
        .primaryKey = {u"BelegNr"_s},
    };
}
