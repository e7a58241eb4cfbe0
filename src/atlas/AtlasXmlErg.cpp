// The supplementary declaration in schema v2: transport, offices, the
// transaction, declarant and consignee, delivery terms, and per goods item
// region, quantity, value and previous documents. Every text as stored.
#include "atlas/AtlasXmlBaum.h"

using namespace Qt::StringLiterals;

// The tree is built on the first call and the same object is handed out afterwards. The writer
// takes the children in list order, so their order here is the order of the elements in the file,
// and moving a line moves its element.
const AtlasDatei &AtlasDateiErg()
{
    using enum AtlasInhalt;
    // Each child is filled by position: name, content, field, table, entry element, children. A
    // child with a name alone keeps the default Leer and is written without text, like mrn. A list
    // has no field of its own, so an empty {} holds that place before the table name. With BelegNr
    // 17, the goods item with Pos 2 gets the reference "17_2", and its previous document with Pos
    // 1 gets "17_vorp1".
    static const AtlasDatei datei{
        u"expEnt_"_s,
        u"ExpEntDataSet"_s,
        u"v2"_s,
        u"ExpEntKopf"_s,
        {
            {u"refNrVorsystem"_s, Referenz},                    // 1
            {u"bezugNr"_s, Feld, u"Bezugsnummer"_s},
            {u"mrn"_s},
            {u"zeitpunktErgAnm"_s},
            // The export declaration's files carry Bin here; this one never.
            {u"bin"_s},                                         // 5
            {u"bmiVerkehrszweig"_s, Feld, u"Bfm_Inland"_s},
            {u"bmgArt"_s, Feld, u"Bfm_Art"_s},
            {u"bmgKennzeichen"_s, Feld, u"Bfm_Kennzeichen"_s},
            {u"bmgStaatszugehoer"_s, Feld, u"Bfm_Staat"_s},
            {u"afzDienststellenNr"_s, Feld, u"AusfuhrZollstelle"_s}, // 10
            {u"afzeamDienststellenNr"_s, Feld, u"Ausfuhr_eAE"_s},
            {u"gvArt"_s, Feld, u"GeschArt"_s},
            {u"gvRechnungspreis"_s, Feld, u"GeschRePreis"_s},
            {u"gvWaehrung"_s, Feld, u"GeschWaehrung"_s},
            {u"dkpTin"_s, Feld, u"Partner_TIN"_s},              // 15
            {u"anmTin"_s, Feld, u"ANM_TIN"_s},
            {u"anmDeutscheZollNr"_s, Feld, u"ANM_ZollNt_DE"_s},
            {u"empfTin"_s, Feld, u"EMP_TIN"_s},
            {u"empfName"_s, Feld, u"EMP_Name"_s},
            {u"empfStrasseHausNr"_s, Feld, u"EMP_Street"_s},    // 20
            {u"empfOrt"_s, Feld, u"EMP_City"_s},
            {u"empfPlzOrt"_s, Feld, u"EMP_PLZ"_s},
            {u"empfLand"_s, Feld, u"EMP_Land"_s},
            {u"lbIncotermCode"_s, Feld, u"Liefer_Code"_s},
            {u"lbText"_s, Feld, u"Liefer_Text"_s},              // 25
            {u"lbOrt"_s, Feld, u"Liefer_City"_s},
            {u"expEntWareList"_s, Liste, {}, u"AtlasWare"_s, u"ExpEntWare"_s,
             {
                 {u"refNrVorsystem"_s, Referenz, u"_"_s},        // 1
                 {u"posNr"_s, Feld, u"Pos"_s},
                 {u"ursprungsBundesland"_s, Feld, u"Bundesland"_s},
                 {u"ahsMenge"_s, Feld, u"Menge"_s},
                 {u"ahsWert"_s, Feld, u"Wert"_s},                // 5
                 {u"empfTin"_s},
                 {u"empfName"_s},
                 {u"empfStrasseHausNr"_s},
                 {u"empfOrt"_s},
                 {u"empfPlzOrt"_s},                              // 10
                 {u"empfLand"_s},
                 {u"expEntVorpapierList"_s, Liste, {}, u"AtlasVorpapier"_s, u"ExpEntVorpapier"_s,
                  {{u"refNrVorsystem"_s, Referenz, u"_vorp"_s},
                   {u"typ"_s, Feld, u"Typ"_s},
                   {u"referenz"_s, Feld, u"Referenz"_s},
                   {u"zusatz"_s, Feld, u"Zusatz"_s}}},
             }},
        },
        u":/atlas/expEnt_v2.xsd"_s,
    };
    // The object lives until the program ends, so callers may keep the reference.
    return datei;
}
