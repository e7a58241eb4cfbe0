/*
 * Describes the table AtlasKopf as data: its fields in order, its key and one index. The
 * definition is built anew on each call and returned by value; tabellenAnmelden passes it to the
 * schema catalogue. The fields of one party do not stand together: those beginning with EXP_ or
 * Exp_ lie at 39 to 45, 80 to 84 and 111 to 112, while the END_ fields form a single run from 121
 * to 128. The export selection reads BelegNr, Datum, EMP_Name and EMP_TIN from it by name.
 */
#include "atlas/Tabelle_AtlasKopf.h"

// The XML writers, the transfers and the print read it by name, and copies
// go field by field: order, spelling ("ZollNt", "Felefax", "Kennumer"),
// types and sizes stay as they are, unused fields included.
db::TableDef Tabelle_AtlasKopf()
{
    using namespace Qt::StringLiterals;
    using enum db::FieldType;
    // Long is used for BelegNr, BelegNrAE, StatMeldung, AdressKonstellation and the _Ident fields;
    // the rest, masses and prices included, is text and sorts as text, "10" before "9". Widths
    // differ between like fields: a postcode of seven characters fits EXP_PLZ (9) but not VER_PLZ,
    // SUB_PLZ or LadeOrt_Plz (5), and END_Name takes 120 characters where the other names take
    // 105. Datum has room for dd.MM.yyyy, Ausgangsdatum and Massgeb_Datum with 8 do not. The
    // numbers at the right count the fields; the last must stay equal to their total.
    return {
        .name = u"AtlasKopf"_s,
        .fields = {
            {u"BelegNr"_s, Long},                       // 1
            {u"Datum"_s, Alpha, 10},
            {u"IdKundenNr"_s, Alpha, 15},
            {u"IdMandantenNr"_s, Alpha, 15},
            {u"Art1"_s, Alpha, 2},                      // 5
            {u"Art2"_s, Alpha, 2},
            {u"BestLand"_s, Alpha, 2},
            {u"Zeitpunkt"_s, Alpha, 12},
            {u"Container"_s, Alpha, 1},
            {u"Beteiligten"_s, Alpha, 4},               // 10
            {u"AntragAusfuhrerstattung"_s, Alpha, 1},
            {u"Rohmasse"_s, Alpha, 11},
            {u"RegistrierNummer"_s, Alpha, 70},
            {u"Vermerk"_s, Alpha, 255},
            {u"Bezugsnummer"_s, Alpha, 22},             // 15
            {u"Bin"_s, Alpha, 25},
            {u"BewilligungsNummer"_s, Alpha, 12},
            {u"Bfm_Inland"_s, Alpha, 2},
            {u"Bfm_Grenze"_s, Alpha, 2},
            {u"Bfm_Art"_s, Alpha, 2},                   // 20
            {u"Bfm_Kennzeichen"_s, Alpha, 27},
            {u"Bfm_Staat"_s, Alpha, 2},
            {u"LadeOrt_Code"_s, Alpha, 4},
            {u"LadeOrt_Street"_s, Alpha, 35},
            {u"LadeOrt_Plz"_s, Alpha, 5},               // 25
            {u"LadeOrt_Ort"_s, Alpha, 35},
            {u"LadeOrt_Zusatz"_s, Alpha, 35},
            {u"AusfuhrZollstelle"_s, Alpha, 8},
            {u"Ausfuhr_eAE"_s, Alpha, 8},
            {u"Ausfuhr_SollZollstelle"_s, Alpha, 8},    // 30
            {u"GeschArt"_s, Alpha, 2},
            {u"GeschRePreis"_s, Alpha, 15},
            {u"GeschWaehrung"_s, Alpha, 3},
            {u"VershlussArt"_s, Alpha, 1},
            {u"VerschlussAnzahl"_s, Alpha, 4},          // 35
            {u"Gest_Verp_Verl_Anfang"_s, Alpha, 12},
            {u"Gest_Verp_Verl_Ende"_s, Alpha, 12},
            {u"Partner_TIN"_s, Alpha, 17},
            {u"Exp_TIN"_s, Alpha, 17},
            {u"EXP_ZollNr_DE"_s, Alpha, 1},             // 40
            {u"EXP_Name"_s, Alpha, 105},
            {u"EXP_Street"_s, Alpha, 70},
            {u"EXP_PLZ"_s, Alpha, 9},
            {u"EXP_City"_s, Alpha, 35},
            {u"EXP_Land"_s, Alpha, 2},                  // 45
            {u"EMP_TIN"_s, Alpha, 17},
            {u"EMP_Name"_s, Alpha, 105},
            {u"EMP_Street"_s, Alpha, 70},
            {u"EMP_PLZ"_s, Alpha, 9},
            {u"EMP_City"_s, Alpha, 35},                 // 50
            {u"EMP_Land"_s, Alpha, 2},
            {u"ANM_TIN"_s, Alpha, 17},
            {u"ANM_ZollNt_DE"_s, Alpha, 1},
            {u"ANM_Name"_s, Alpha, 105},
            {u"ANM_Street"_s, Alpha, 70},               // 55
            {u"ANM_PLZ"_s, Alpha, 9},
            {u"ANM_City"_s, Alpha, 35},
            {u"ANM_Land"_s, Alpha, 2},
            {u"VER_TIN"_s, Alpha, 17},
            {u"VER_Zoll_DE"_s, Alpha, 1},               // 60
            {u"VER_Name"_s, Alpha, 105},
            {u"VER_Street"_s, Alpha, 70},
            {u"VER_PLZ"_s, Alpha, 5},
            {u"VER_City"_s, Alpha, 35},
            {u"VER_Land"_s, Alpha, 2},                  // 65
            {u"SUB_TIN"_s, Alpha, 17},
            {u"SUB_Zoll_DE"_s, Alpha, 1},
            {u"SUB_Name"_s, Alpha, 105},
            {u"SUB_Street"_s, Alpha, 70},
            {u"SUB_PLZ"_s, Alpha, 5},                   // 70
            {u"SUB_City"_s, Alpha, 35},
            {u"SUB_Land"_s, Alpha, 2},
            {u"Liefer_Code"_s, Alpha, 3},
            {u"Liefer_Text"_s, Alpha, 140},
            {u"Liefer_City"_s, Alpha, 35},              // 75
            {u"Stempel1"_s, Alpha, 15},
            {u"Stempel2"_s, Alpha, 15},
            {u"Kennumer"_s, Alpha, 70},
            {u"BelegNrAE"_s, Long},
            {u"EXP_Stellung"_s, Alpha, 35},             // 80
            {u"EXP_Bearbeiter"_s, Alpha, 35},
            {u"EXP_EMail"_s, Alpha, 35},
            {u"EXP_Telefax"_s, Alpha, 35},
            {u"EXP_Telefon"_s, Alpha, 35},
            {u"ANM_Stellung"_s, Alpha, 35},             // 85
            {u"ANM_Bearbeiter"_s, Alpha, 35},
            {u"ANM_EMail"_s, Alpha, 35},
            {u"ANM_Telefax"_s, Alpha, 35},
            {u"ANM_Telefon"_s, Alpha, 35},
            {u"VER_Stellung"_s, Alpha, 35},             // 90
            {u"VER_Bearbeiter"_s, Alpha, 35},
            {u"VER_EMail"_s, Alpha, 35},
            {u"VER_Telefax"_s, Alpha, 35},
            {u"VER_Telefon"_s, Alpha, 35},
            {u"SUB_Stellung"_s, Alpha, 35},             // 95
            {u"SUB_Bearbeiter"_s, Alpha, 35},
            {u"SUB_EMail"_s, Alpha, 35},
            {u"SUB_Felefax"_s, Alpha, 35},
            {u"SUB_Telefon"_s, Alpha, 35},
            {u"AusfLand"_s, Alpha, 2},                  // 100
            {u"Art3"_s, Alpha, 2},
            {u"Ausgangsdatum"_s, Alpha, 8},
            {u"Massgeb_Datum"_s, Alpha, 8},
            {u"StatMeldung"_s, Long},
            {u"AdressKonstellation"_s, Long},           // 105
            {u"Anschreibe_PV"_s, Alpha, 12},
            {u"PV"_s, Alpha, 12},
            {u"VertrauensAus"_s, Alpha, 12},
            {u"ZugelassenAus"_s, Alpha, 12},
            {u"AusfuhrIst"_s, Alpha, 8},                // 110
            {u"EXP_Ident"_s, Long},
            {u"Exp_NiederNr"_s, Alpha, 4},
            {u"EMP_Ident"_s, Long},
            {u"EMP_NiederNr"_s, Alpha, 4},
            {u"ANM_Ident"_s, Long},                     // 115
            {u"ANM_NiederNr"_s, Alpha, 4},
            {u"VER_Ident"_s, Long},
            {u"VER_NiederNr"_s, Alpha, 4},
            {u"SUB_Ident"_s, Long},
            {u"SUB_NiederNr"_s, Alpha, 4},              // 120
            {u"END_Ident"_s, Long},
            {u"END_TIN"_s, Alpha, 17},
            {u"END_NiederNr"_s, Alpha, 4},
            {u"END_Name"_s, Alpha, 120},
            {u"END_Street"_s, Alpha, 70},               // 125
            {u"END_Ort"_s, Alpha, 35},
            {u"END_PLZ"_s, Alpha, 9},
            {u"END_Land"_s, Alpha, 2},                  // 128
        },
        .primaryKey = {u"BelegNr"_s},
        // The register searches by consignee.
        .indexes = {{.name = u"EMP_Name"_s, .fields = {u"EMP_Name"_s}, .caseInsensitive = true}},
    };
}
