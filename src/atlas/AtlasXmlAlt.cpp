// The export declaration in the older schema: no version element, no route
// list, the postcode before the town. Numbers in the comments count the
// head's and the goods item's children.
#include "atlas/AtlasXmlBaum.h"

using namespace Qt::StringLiterals;

namespace {

using enum AtlasInhalt;

// Builds the children of the head in document order. An entry gives the element's name, the kind
// of its content and, where that kind needs one, a field or text. Referenz, Rohmassensumme and
// Positionenanzahl stand here without a field. A new element has to go in at its place in the
// order, and the position numbers after it move along.
QList<AtlasElement> kopfAlt()
{
    // With Feld the third value names a header field, but with Fest it is the content itself, so
    // antragAusfuhrerstatt is "0" in each declaration. Art2 and Art1 have kinds of their own,
    // Gross and Klein. Field names are lookup keys: spellings such as VershlussArt or
    // ANM_ZollNt_DE have to match the table.
    QList<AtlasElement> kopf{
        {u"refNrVorsystem"_s, Referenz},                        // 1
        {u"artAnmeldungAusfuhr"_s, Gross, u"Art2"_s},
        {u"artAnmeldungUeberf"_s, Klein, u"Art1"_s},
        {u"bestimmungsland"_s, Feld, u"BestLand"_s},
        {u"zeitpunktAnmeldung"_s, Feld, u"Zeitpunkt"_s},        // 5
        {u"container"_s, Container, u"Container"_s},
        {u"beteiligtenKonstell"_s, Feld, u"Beteiligten"_s},
        {u"antragAusfuhrerstatt"_s, Fest, u"0"_s},
        {u"gesamtRohmasse"_s, Rohmassensumme},
        {u"regNrFremdsystem"_s, Feld, u"RegistrierNummer"_s},  // 10
        {u"vermerk"_s, Feld, u"Vermerk"_s},
        {u"bezugNr"_s, Feld, u"Bezugsnummer"_s},
        {u"anzahlPositionen"_s, Positionenanzahl},
        {u"bin"_s, Feld, u"Bin"_s},
        {u"bewillNrAusfuhr"_s, Feld, u"BewilligungsNummer"_s}, // 15
        {u"bmiVerkehrszweig"_s, Feld, u"Bfm_Inland"_s},
        {u"bmgVerkehrszweig"_s, Feld, u"Bfm_Grenze"_s},
        {u"bmgArt"_s, Feld, u"Bfm_Art"_s},
        {u"bmgKennzeichen"_s, Feld, u"Bfm_Kennzeichen"_s},
        {u"bmgStaatszugehoer"_s, Feld, u"Bfm_Staat"_s},        // 20
        {u"loCode"_s, Feld, u"LadeOrt_Code"_s},
        {u"loStrasseHausNr"_s, Feld, u"LadeOrt_Street"_s},
        {u"loPlzOrt"_s, Feld, u"LadeOrt_Plz"_s},
        {u"loOrt"_s, Feld, u"LadeOrt_Ort"_s},
        {u"loZusatz"_s, Feld, u"LadeOrt_Zusatz"_s},            // 25
        {u"afzDienststellenNr"_s, Feld, u"AusfuhrZollstelle"_s},
        {u"afzeamDienststellenNr"_s, Feld, u"Ausfuhr_eAE"_s},
        {u"vazDienststellenNr"_s, Feld, u"Ausfuhr_SollZollstelle"_s},
        {u"gvArt"_s, Feld, u"GeschArt"_s},
        {u"gvRechnungspreis"_s, Feld, u"GeschRePreis"_s},      // 30
        {u"gvWaehrung"_s, Feld, u"GeschWaehrung"_s},
        {u"versArt"_s, Gross, u"VershlussArt"_s},
        {u"versAnzahl"_s, Feld, u"VerschlussAnzahl"_s},
        {u"gestAnfang"_s, Feld, u"Gest_Verp_Verl_Anfang"_s},
        {u"gestEnde"_s, Feld, u"Gest_Verp_Verl_Ende"_s},       // 35
        {u"dkpTin"_s, Feld, u"Partner_TIN"_s},
    };
    // 37-70: exporter (7), consignee (6), declarant, representative and
    // subcontractor (7 each).
    kopf += AtlasParteien(
        {u"ausf"_s, u"empf"_s, u"anm"_s, u"va"_s, u"su"_s},
        {
            {u"Tin"_s, u"Exp_TIN"_s, u"EMP_TIN"_s, u"ANM_TIN"_s, u"VER_TIN"_s, u"SUB_TIN"_s},
            {u"DeutscheZollNr"_s, u"EXP_ZollNr_DE"_s, {}, u"ANM_ZollNt_DE"_s, u"VER_Zoll_DE"_s, u"SUB_Zoll_DE"_s},
            {u"Name"_s, u"EXP_Name"_s, u"EMP_Name"_s, u"ANM_Name"_s, u"VER_Name"_s, u"SUB_Name"_s},
            {u"StrasseHausNr"_s, u"EXP_Street"_s, u"EMP_Street"_s, u"ANM_Street"_s, u"VER_Street"_s, u"SUB_Street"_s},
            {u"PlzOrt"_s, u"EXP_PLZ"_s, u"EMP_PLZ"_s, u"ANM_PLZ"_s, u"VER_PLZ"_s, u"SUB_PLZ"_s},
            {u"Ort"_s, u"EXP_City"_s, u"EMP_City"_s, u"ANM_City"_s, u"VER_City"_s, u"SUB_City"_s},
            {u"Land"_s, u"EXP_Land"_s, u"EMP_Land"_s, u"ANM_Land"_s, u"VER_Land"_s, u"SUB_Land"_s},
        });
    // The parties just added take 34 places: seven each for four of them and six for the
    // consignee, whose column is empty in the DeutscheZollNr row. 36 + 34 = 70, so the delivery
    // terms begin at 71. The list type is written out because += also accepts a single element.
    kopf += QList<AtlasElement>{
        {u"lbIncotermCode"_s, Feld, u"Liefer_Code"_s},          // 71
        {u"lbText"_s, Feld, u"Liefer_Text"_s},
        {u"lbOrt"_s, Feld, u"Liefer_City"_s},
        {u"expDatVerschlussList"_s, Liste, {}, u"AtlasVerschluss"_s, u"ExpDatVerschluss"_s,
         {{u"refNrVorsystem"_s, Referenz, u"_vers"_s}, {u"zeichen"_s, Feld, u"Zeichen"_s}}},
    };
    // The head ends at 74 with the list of seals; the goods list is added by AtlasDateiAlt.
    return kopf;
}

// Builds the children of one goods item by the same scheme. The elements verfAngemeld and
// verfVoran read the same field, Verfahren_angemeldet; only their kinds differ and decide what
// each takes from it.
QList<AtlasElement> wareAlt()
{
    // Referenz carries a text here, "_" for the item and "_vorp", "_pack", "_cont" or "_unterl" in
    // the lists below it, so the levels can be told apart. Children 20 to 23 are lists, each with
    // a table of its own, the element name for one row and the children of that row.
    return {
        {u"refNrVorsystem"_s, Referenz, u"_"_s},                // 1
        {u"posNr"_s, Feld, u"Pos"_s},
        {u"warenNrKn8"_s, Feld, u"WarenNr"_s},
        {u"warenNrTaric"_s, Feld, u"WarenNr_TARIC"_s},
        {u"warenNrErsterZus"_s, Feld, u"WarenNr_Zus1"_s},      // 5
        {u"warenNrZweiterZus"_s, Feld, u"WarenNr_Zus2"_s},
        {u"warenNrNational"_s, Feld, u"WarenNr_nat"_s},
        {u"warenbezeichnung"_s, Feld, u"WarenBez"_s},
        {u"regNrFremdsystem"_s, Feld, u"RegisterFremd"_s},
        {u"vermerk"_s, Feld, u"Vermerk"_s},                     // 10
        {u"ursprungsBundesland"_s, Feld, u"Bundesland"_s},
        {u"eigenmasse"_s, Feld, u"Eigenmasse"_s},
        {u"rohmasse"_s, Feld, u"Rohmasse"_s},
        {u"verfAngemeld"_s, VerfahrenAngemeldet, u"Verfahren_angemeldet"_s},
        {u"verfVoran"_s, VerfahrenVoran, u"Verfahren_angemeldet"_s}, // 15
        {u"verfWeiteres"_s, Feld, u"Verfahren_weiteres"_s},
        {u"ahsMenge"_s, Feld, u"Menge"_s},
        {u"ahsWert"_s, Feld, u"Wert"_s},
        {u"vorpTyp"_s, Feld, u"Vorpapier_Typ"_s},
        {u"expDatVorpapierList"_s, Liste, {}, u"AtlasVorpapier"_s, u"ExpDatVorpapier"_s, // 20
         {{u"refNrVorsystem"_s, Referenz, u"_vorp"_s},
          {u"referenz"_s, Feld, u"Referenz"_s},
          {u"zusatz"_s, Feld, u"Zusatz"_s}}},
        // The package's running number within the item, not its field Nummer.
        {u"expDatPackstueckList"_s, Liste, {}, u"AtlasPackst"_s, u"ExpDatPackstueck"_s,
         {{u"refNrVorsystem"_s, Referenz, u"_pack"_s},
          {u"anzahl"_s, Feld, u"Anzahl"_s},
          {u"nummer"_s, Feld, u"Pos"_s},
          {u"verpackungsart"_s, Feld, u"Verpackungsart"_s},
          {u"zeichenNummern"_s, Feld, u"ZeichenNummern"_s}}},
        {u"expDatContainerList"_s, Liste, {}, u"AtlasContainer"_s, u"ExpDatContainer"_s,
         {{u"refNrVorsystem"_s, Referenz, u"_cont"_s}, {u"nummer"_s, Feld, u"Nummer"_s}}},
        {u"expDatUnterlageList"_s, Liste, {}, u"AtlasUnterlage"_s, u"ExpDatUnterlage"_s, // 23
         {{u"refNrVorsystem"_s, Referenz, u"_unterl"_s},
          {u"qualifizierung"_s, Feld, u"Quali"_s},
          {u"typ"_s, Feld, u"Typ"_s},
          {u"referenz"_s, Feld, u"Referenz"_s},
          {u"zusatz"_s, Feld, u"Zusatz"_s},
          {u"datumAusstellung"_s, Feld, u"DatumAusstellung"_s},
          {u"datumGueltigkeit"_s, Feld, u"DatumGueltigEnde"_s}}},
    };
}

} // namespace

// Joins head and goods into the description of the whole file. It is data only: nothing is read
// from a declaration or written here.
const AtlasDatei &AtlasDateiAlt()
{
    // The lambda runs once, on the first call; after that the same constant object is handed out
    // by reference.
    static const AtlasDatei datei = [] {
        QList<AtlasElement> kopf = kopfAlt();
        // The item's children hang below the list entry, so a row of AtlasWare becomes one
        // ExpDatWare with the 23 children above. The entry has to be appended last, as position 75
        // follows the seals at 74.
        kopf << AtlasElement{u"expDatWareList"_s, Liste, {}, u"AtlasWare"_s, u"ExpDatWare"_s, wareAlt()}; // 75
        // The values are matched by position, so their order has to follow the members of
        // AtlasDatei. The last one is a Qt resource path: the schema has to be among the program's
        // resources under exactly this name.
        return AtlasDatei{u"expDat_"_s, u"NewDataSet"_s, {}, u"ExpDatKopf"_s, kopf, u":/atlas/expDat.xsd"_s};
    }();
    return datei;
}
