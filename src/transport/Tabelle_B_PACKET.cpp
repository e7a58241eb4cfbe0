#include "transport/Tabelle_B_PACKET.h"

db::TableDef Tabelle_B_PACKET()
{
    using namespace Qt::StringLiterals;
    using enum db::FieldType;
    db::TableDef tabelle{
        .name = u"B_PACKET"_s,
        .fields = {{u"BelegNr"_s, Long}, {u"Datum"_s, Alpha, 10}},
        .primaryKey = {u"BelegNr"_s},
        // The register searches by addressee.
        .indexes = {{.name = u"An_1"_s, .fields = {u"An_1"_s}, .caseInsensitive = true}},
    };
    auto felder = [&](const QString &muster, int bis, db::FieldType typ, int groesse = 0) {
        for (int n = 1; n <= bis; ++n)
            tabelle.fields.append({muster.arg(n), typ, groesse});
    };
    auto feld = [&](const QString &name, db::FieldType typ, int groesse = 0) {
        tabelle.fields.append({name, typ, groesse});
    };
    felder(u"Von_%1"_s, 4, Alpha, 30);
    felder(u"An_%1"_s, 4, Alpha, 30);
    feld(u"Wert_11"_s, Alpha, 30);
    feld(u"Wert_21"_s, Number);
    feld(u"Nachname_1"_s, Alpha, 30);
    feld(u"Nachname_2"_s, Number);
    feld(u"Ktonr"_s, Alpha, 10);
    feld(u"Blz"_s, Alpha, 10);
    feld(u"Kontoin"_s, Alpha, 30);
    feld(u"Postbank"_s, Alpha, 30);
    felder(u"Bez_%1"_s, 6, Alpha, 30);
    felder(u"Zoll_%1"_s, 6, Alpha, 10);
    felder(u"Netto_%1"_s, 6, Number);
    felder(u"Wert_%1"_s, 6, Number);
    feld(u"Nach"_s, Alpha, 2);
    for (const QString &flagge : {u"P"_s, u"E"_s, u"S"_s, u"W"_s, u"Sc"_s, u"G"_s, u"1"_s, u"2"_s, u"3"_s, u"6"_s})
        feld(flagge, Logical);
    // When and how an undeliverable card goes back: "S" / "N", "P" / "L".
    feld(u"4"_s, Alpha, 1);
    feld(u"5"_s, Alpha, 1);
    feld(u"Angabe"_s, Alpha, 20);
    feld(u"Gewicht"_s, Alpha, 10);
    feld(u"Ent"_s, Alpha, 5);
    felder(u"Ein%1"_s, 3, Alpha, 20);
    felder(u"Ur_%1"_s, 6, Alpha, 10);
    // The currencies of the value and of the cash on delivery: "D" / "E".
    feld(u"DMEUR1"_s, Alpha, 3);
    feld(u"DMEUR2"_s, Alpha, 3);
    feld(u"Entspricht1"_s, Alpha, 11);
    // Kept for the programs that read the table; it stays empty.
    feld(u"IsLockedByUser"_s, Alpha, 1);
    return tabelle;
}
