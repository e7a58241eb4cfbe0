/*
 * Describes the tables beside AtlasKopf, each function returning a fresh definition for
 * tabellenAnmelden to register. Goods items, seals and route countries are keyed by BelegNr and
 * Pos; previous papers, packages, containers and documents have WarenPos between the two, so their
 * numbering can start again for each item. S_Unterlagen stands apart, with a counter of its own
 * and no BelegNr. The definitions declare no links between tables, so code that deletes or
 * renumbers a record has to carry its dependent lines along itself.
 */
#include "atlas/Tabellen_AtlasZeilen.h"

// Copies keep every field of a line but its number, in this order.

db::TableDef Tabelle_AtlasWare()
{
    using namespace Qt::StringLiterals;
    using enum db::FieldType;
    // The goods number is spread over five fields of 8, 2, 4, 4 and 4 characters. WarenBez is a
    // memo and so has no width here, unlike the other texts. Masses, Menge and Wert are text and
    // must be converted before any sum or comparison.
    return {
        .name = u"AtlasWare"_s,
        .fields = {
            {u"BelegNr"_s, Long},
            {u"Pos"_s, Long},
            {u"WarenNr"_s, Alpha, 8},
            {u"WarenNr_TARIC"_s, Alpha, 2},
            {u"WarenNr_Zus1"_s, Alpha, 4},
            {u"WarenNr_Zus2"_s, Alpha, 4},
            {u"WarenNr_nat"_s, Alpha, 4},
            {u"WarenBez"_s, Memo},
            {u"RegisterFremd"_s, Alpha, 70},
            {u"Vermerk"_s, Alpha, 70},
            {u"Bundesland"_s, Alpha, 2},
            {u"Eigenmasse"_s, Alpha, 11},
            {u"Rohmasse"_s, Alpha, 11},
            {u"Verfahren_angemeldet"_s, Alpha, 4},
            {u"Verfahren_weiteres"_s, Alpha, 3},
            {u"Menge"_s, Alpha, 12},
            {u"Wert"_s, Alpha, 9},
            {u"Vorpapier_Typ"_s, Alpha, 6},
        },
        .primaryKey = {u"BelegNr"_s, u"Pos"_s},
    };
}

// Only the position makes a line unique: the same Zeichen may stand twice under one BelegNr.
db::TableDef Tabelle_AtlasVerschluss()
{
    using namespace Qt::StringLiterals;
    using enum db::FieldType;
    return {
        .name = u"AtlasVerschluss"_s,
        .fields = {
            {u"BelegNr"_s, Long},
            {u"Pos"_s, Long},
            {u"Zeichen"_s, Alpha, 20},
        },
        .primaryKey = {u"BelegNr"_s, u"Pos"_s},
    };
}

// The register makes it in a store that lacks it, under this name.
db::TableDef Tabelle_AtlasRoute()
{
    using namespace Qt::StringLiterals;
    using enum db::FieldType;
    // The index covers the same two fields as the primary key and is unique like it. Land is in
    // neither, so a route may name a country twice, at different positions.
    return {
        .name = u"AtlasRoute"_s,
        .fields = {
            {u"BelegNr"_s, Long},
            {u"Pos"_s, Long},
            {u"Land"_s, Alpha, 2},
        },
        .primaryKey = {u"BelegNr"_s, u"Pos"_s},
        .indexes = {{.name = u"iPIndex"_s, .fields = {u"BelegNr"_s, u"Pos"_s}, .unique = true}},
    };
}

// The keys (12, 1, 1) and (12, 2, 1) can stand side by side, the first line of two items; a second
// (12, 1, 1) cannot. Typ takes 3 characters, whereas Vorpapier_Typ in AtlasWare takes 6, so the
// two are not interchangeable.
db::TableDef Tabelle_AtlasVorpapier()
{
    using namespace Qt::StringLiterals;
    using enum db::FieldType;
    return {
        .name = u"AtlasVorpapier"_s,
        .fields = {
            {u"BelegNr"_s, Long},
            {u"WarenPos"_s, Long},
            {u"Pos"_s, Long},
            {u"Typ"_s, Alpha, 3},
            {u"Referenz"_s, Alpha, 35},
            {u"Zusatz"_s, Alpha, 26},
        },
        .primaryKey = {u"BelegNr"_s, u"WarenPos"_s, u"Pos"_s},
    };
}

// Anzahl is text of 5 characters, so 99999 is the highest count it can hold. Nummer has 2
// characters here.
db::TableDef Tabelle_AtlasPackst()
{
    using namespace Qt::StringLiterals;
    using enum db::FieldType;
    return {
        .name = u"AtlasPackst"_s,
        .fields = {
            {u"BelegNr"_s, Long},
            {u"WarenPos"_s, Long},
            {u"Pos"_s, Long},
            {u"Anzahl"_s, Alpha, 5},
            {u"Nummer"_s, Alpha, 2},
            {u"Verpackungsart"_s, Alpha, 3},
            {u"ZeichenNummern"_s, Alpha, 42},
        },
        .primaryKey = {u"BelegNr"_s, u"WarenPos"_s, u"Pos"_s},
    };
}

// Nummer has 17 characters here against 2 in AtlasPackst; the shared name does not make the fields
// alike.
db::TableDef Tabelle_AtlasContainer()
{
    using namespace Qt::StringLiterals;
    using enum db::FieldType;
    return {
        .name = u"AtlasContainer"_s,
        .fields = {
            {u"BelegNr"_s, Long},
            {u"WarenPos"_s, Long},
            {u"Pos"_s, Long},
            {u"Nummer"_s, Alpha, 17},
        },
        .primaryKey = {u"BelegNr"_s, u"WarenPos"_s, u"Pos"_s},
    };
}

// Both dates have 8 characters, too few for the ten of dd.MM.yyyy as AtlasKopf's Datum can hold
// it; a date must be put into a shorter form before it is stored.
db::TableDef Tabelle_AtlasUnterlage()
{
    using namespace Qt::StringLiterals;
    using enum db::FieldType;
    return {
        .name = u"AtlasUnterlage"_s,
        .fields = {
            {u"BelegNr"_s, Long},
            {u"WarenPos"_s, Long},
            {u"Pos"_s, Long},
            {u"Quali"_s, Alpha, 3},
            {u"Typ"_s, Alpha, 4},
            {u"Referenz"_s, Alpha, 35},
            {u"Zusatz"_s, Alpha, 35},
            {u"DatumAusstellung"_s, Alpha, 8},
            {u"DatumGueltigEnde"_s, Alpha, 8},
        },
        .primaryKey = {u"BelegNr"_s, u"WarenPos"_s, u"Pos"_s},
    };
}

// The key is a counter the database assigns, and Code is neither key nor index: the table itself
// does not keep a code from occurring twice. Quali is 5 wide here but 3 in AtlasUnterlage, so a
// longer value does not fit there.
db::TableDef Tabelle_S_Unterlagen()
{
    using namespace Qt::StringLiterals;
    using enum db::FieldType;
    return {
        .name = u"S_Unterlagen"_s,
        .fields = {
            {u"LfdNr"_s, AutoInc},
            {u"Code"_s, Alpha, 5},
            {u"Quali"_s, Alpha, 5},
            {u"Text"_s, Memo},
        },
        .primaryKey = {u"LfdNr"_s},
    };
}
