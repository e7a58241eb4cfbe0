// The export declaration in schema v3. Numbers in the comments count the
// head's and the goods item's children.
#include "atlas/AtlasXmlBaum.h"

using namespace Qt::StringLiterals;

namespace {

using enum AtlasInhalt;

// Builds the head's children 1 to 128 in three steps: the plain elements, the party blocks, then
// delivery terms and lists. The goods list, number 129, is added by AtlasDateiV3. The steps append
// to one list, so their order is the order in the file.
QList<AtlasElement> kopfV3()
{
    // The content decides how the third value is used. With Feld, Gross, Klein and Container it
    // names a column of AtlasKopf and must match the table's spelling, whatever the element is
    // called. gesamtRohmasse needs no column, because its text is computed from the goods items.
    // Elements with a name only are written empty but keep their place in the sequence.
    QList<AtlasElement> kopf{
        {u"refNrVorsystem"_s, Referenz},                        // 1
        {u"artAnmeldungAusfuhr"_s, Gross, u"Art2"_s},
        {u"artAnmeldungVerfahren"_s, Feld, u"Art3"_s},
        {u"artAnmeldungUeberf"_s, Klein, u"Art1"_s},
        {u"mrn"_s},                                             // 5
        {u"ausfuhrland"_s, Feld, u"AusfLand"_s},
        {u"bestimmungsland"_s, Feld, u"BestLand"_s},
        {u"datumAusgang"_s},
        {u"zeitpunktAnmeldung"_s, Feld, u"Zeitpunkt"_s},
        {u"massgeblichesDatum"_s},                              // 10
        {u"besondereUmstaende"_s},
        {u"befoerderungskosten"_s},
        {u"statistMeldung"_s},
        {u"container"_s, Container, u"Container"_s},
        {u"beteiligtenKonstell"_s, Feld, u"Beteiligten"_s},    // 15
        {u"adressatenKonstell"_s, Feld, u"AdressKonstellation"_s},
        {u"gesamtRohmasse"_s, Rohmassensumme},
        {u"regNrFremdsystem"_s, Feld, u"RegistrierNummer"_s},
        {u"vermerk"_s, Feld, u"Vermerk"_s},
        {u"kennnummerSendung"_s, Feld, u"Kennumer"_s},         // 20
        {u"bezugNr"_s, Feld, u"Bezugsnummer"_s},
        {u"bin"_s, Feld, u"Bin"_s},
        {u"bwgVerfahrenPv"_s},
        {u"bwgPv"_s},
        {u"bwgVa"_s, Feld, u"VertrauensAus"_s},                // 25
        {u"bwgZa"_s, Feld, u"ZugelassenAus"_s},
        {u"bmiVerkehrszweig"_s, Feld, u"Bfm_Inland"_s},
        {u"bmaArt"_s},
        {u"bmaKennzeichen"_s},
        {u"bmaStaatszugehoer"_s},                               // 30
        {u"bmgVerkehrszweig"_s, Feld, u"Bfm_Grenze"_s},
        {u"bmgArt"_s, Feld, u"Bfm_Art"_s},
        {u"bmgKennzeichen"_s, Feld, u"Bfm_Kennzeichen"_s},
        {u"bmgStaatszugehoer"_s, Feld, u"Bfm_Staat"_s},
        {u"loCode"_s, Feld, u"LadeOrt_Code"_s},                // 35
        {u"loStrasseHausNr"_s, Feld, u"LadeOrt_Street"_s},
        {u"loPlzOrt"_s, Feld, u"LadeOrt_Plz"_s},
        {u"loOrt"_s, Feld, u"LadeOrt_Ort"_s},
        {u"loZusatz"_s, Feld, u"LadeOrt_Zusatz"_s},
        {u"afzDienststellenNr"_s, Feld, u"AusfuhrZollstelle"_s}, // 40
        {u"afzeamDienststellenNr"_s, Feld, u"Ausfuhr_eAE"_s},
        {u"vazDienststellenNr"_s, Feld, u"Ausfuhr_SollZollstelle"_s},
        {u"tazDienststellenNr"_s},
        {u"gvArt"_s, Feld, u"GeschArt"_s},
        {u"gvRechnungspreis"_s, Feld, u"GeschRePreis"_s},      // 45
        {u"gvWaehrung"_s, Feld, u"GeschWaehrung"_s},
        {u"versArt"_s, Gross, u"VershlussArt"_s},
        {u"versAnzahl"_s, Feld, u"VerschlussAnzahl"_s},
        {u"gestAnfang"_s, Feld, u"Gest_Verp_Verl_Anfang"_s},
        {u"gestEnde"_s, Feld, u"Gest_Verp_Verl_Ende"_s},       // 50
    };
    // 51-118: exporter, declarant, representative, subcontractor (13 each),
    // consignee and end user (8 each); the town before the postcode.
    kopf += AtlasParteien(
        {u"ausf"_s, u"anm"_s, u"va"_s, u"su"_s, u"empf"_s, u"endv"_s},
        {
            {u"IdentArt"_s, u"EXP_Ident"_s, u"ANM_Ident"_s, u"VER_Ident"_s, u"SUB_Ident"_s, u"EMP_Ident"_s, u"END_Ident"_s},
            {u"Tin"_s, u"Exp_TIN"_s, u"ANM_TIN"_s, u"VER_TIN"_s, u"SUB_TIN"_s, u"EMP_TIN"_s, u"END_TIN"_s},
            {u"NiederlassungNr"_s, u"Exp_NiederNr"_s, u"ANM_NiederNr"_s, u"VER_NiederNr"_s, u"SUB_NiederNr"_s,
             u"EMP_NiederNr"_s, u"END_NiederNr"_s},
            {u"Name"_s, u"EXP_Name"_s, u"ANM_Name"_s, u"VER_Name"_s, u"SUB_Name"_s, u"EMP_Name"_s, u"END_Name"_s},
            {u"StrasseHausNr"_s, u"EXP_Street"_s, u"ANM_Street"_s, u"VER_Street"_s, u"SUB_Street"_s, u"EMP_Street"_s,
             u"END_Street"_s},
            {u"Ort"_s, u"EXP_City"_s, u"ANM_City"_s, u"VER_City"_s, u"SUB_City"_s, u"EMP_City"_s, u"END_Ort"_s},
            {u"PlzOrt"_s, u"EXP_PLZ"_s, u"ANM_PLZ"_s, u"VER_PLZ"_s, u"SUB_PLZ"_s, u"EMP_PLZ"_s, u"END_PLZ"_s},
            {u"Land"_s, u"EXP_Land"_s, u"ANM_Land"_s, u"VER_Land"_s, u"SUB_Land"_s, u"EMP_Land"_s, u"END_Land"_s},
            {u"ApStellung"_s, u"EXP_Stellung"_s, u"ANM_Stellung"_s, u"VER_Stellung"_s, u"SUB_Stellung"_s, {}, {}},
            {u"ApSachbearbeiter"_s, u"EXP_Bearbeiter"_s, u"ANM_Bearbeiter"_s, u"VER_Bearbeiter"_s, u"SUB_Bearbeiter"_s,
             {}, {}},
            {u"ApEmailAdresse"_s, u"EXP_EMail"_s, u"ANM_EMail"_s, u"VER_EMail"_s, u"SUB_EMail"_s, {}, {}},
            {u"ApTelefaxNummer"_s, u"EXP_Telefax"_s, u"ANM_Telefax"_s, u"VER_Telefax"_s, u"SUB_Felefax"_s, {}, {}},
            {u"ApTelefonNummer"_s, u"EXP_Telefon"_s, u"ANM_Telefon"_s, u"VER_Telefon"_s, u"SUB_Telefon"_s, {}, {}},
        });
    // The blocks before this add 4 * 13 + 2 * 8 = 68 elements, so the count goes on from 50 + 68 =
    // 118. Seals and route sections are read by the declaration's BelegNr. Their suffixes keep the
    // references apart: for BelegNr 17 the first seal is "17_vers1" and the first route section
    // "17_Rout1". The last three lists name no table, so only their outer element is written.
    kopf += QList<AtlasElement>{
        {u"lbIncotermCode"_s, Feld, u"Liefer_Code"_s},          // 119
        {u"lbText"_s, Feld, u"Liefer_Text"_s},                  // 120
        {u"lbOrt"_s, Feld, u"Liefer_City"_s},
        {u"pvDatumEinfuhr"_s},
        {u"pvStandardAustausch"_s},
        {u"expDatVerschlussList"_s, Liste, {}, u"AtlasVerschluss"_s, u"ExpDatVerschluss"_s,
         {{u"refNrVorsystem"_s, Referenz, u"_vers"_s}, {u"zeichen"_s, Feld, u"Zeichen"_s}}},
        {u"expDatBefoerdRouteList"_s, Liste, {}, u"AtlasRoute"_s, u"ExpDatBefoerdRoute"_s, // 125
         {{u"refNrVorsystem"_s, Referenz, u"_Rout"_s}, {u"land"_s, Feld, u"Land"_s}}},
        {u"expDatWiedereinfuhrList"_s, Liste},
        {u"expDatNaemlichkeitList"_s, Liste},
        {u"expDatErzeugnisList"_s, Liste},
    };
    return kopf;
}

// Builds the children of one goods item. The writer walks this list once for each row of AtlasWare
// that belongs to the declaration, so the columns named directly here are those of that table.
QList<AtlasElement> wareV3()
{
    // verfAngemeld and verfVoran read the same column and split its code: "1000" gives "10" and
    // "00". The mass of the item is written as stored, while the head's total parses the same
    // Rohmasse column, so a text that is not a number already fails at the head. The suffix "_"
    // makes "17_2" of BelegNr 17 and Pos 2.
    QList<AtlasElement> ware{
        {u"refNrVorsystem"_s, Referenz, u"_"_s},                // 1
        {u"warenbezeichnung"_s, Feld, u"WarenBez"_s},
        {u"regNrFremdsystem"_s, Feld, u"RegisterFremd"_s},
        {u"vermerk"_s, Feld, u"Vermerk"_s},
        {u"kennnummerSendung"_s},                               // 5
        {u"ursprungsBundesland"_s, Feld, u"Bundesland"_s},
        {u"eigenmasse"_s, Feld, u"Eigenmasse"_s},
        {u"rohmasse"_s, Feld, u"Rohmasse"_s},
        {u"gefahrgutnummer"_s},
        {u"befoerderungskosten"_s},                             // 10
        {u"adressatenKonstell"_s},
        {u"warenNrKn8"_s, Feld, u"WarenNr"_s},
        {u"warenNrTaric"_s, Feld, u"WarenNr_TARIC"_s},
        {u"warenNrErsterZus"_s, Feld, u"WarenNr_Zus1"_s},
        {u"warenNrZweiterZus"_s, Feld, u"WarenNr_Zus2"_s},     // 15
        {u"warenNrNational"_s, Feld, u"WarenNr_nat"_s},
        {u"verfAngemeld"_s, VerfahrenAngemeldet, u"Verfahren_angemeldet"_s},
        {u"verfVoran"_s, VerfahrenVoran, u"Verfahren_angemeldet"_s},
        {u"verfWeiteres"_s, Feld, u"Verfahren_weiteres"_s},
        {u"verfAusfuhrerstattung"_s},                           // 20
        {u"ahsMenge"_s, Feld, u"Menge"_s},
        {u"ahsWert"_s, Feld, u"Wert"_s},
    };
    // 23-47: always empty.
    for (const QString &name :
         {u"empfIdentArt"_s, u"empfTin"_s, u"empfNiederlassungNr"_s, u"empfName"_s, u"empfStrasseHausNr"_s,
          u"empfOrt"_s, u"empfPlzOrt"_s, u"empfLand"_s, u"endvIdentArt"_s, u"endvTin"_s, u"endvNiederlassungNr"_s,
          u"endvName"_s, u"endvStrasseHausNr"_s, u"endvOrt"_s, u"endvPlzOrt"_s, u"endvLand"_s, u"lbIncotermCode"_s,
          u"lbText"_s, u"lbOrt"_s, u"gvArt"_s, u"bzlAnzahlPositionen"_s, u"bzlBewilligungsnummer"_s,
          u"bzlBezugsnummer"_s, u"bavAnzahlPositionen"_s, u"bavBewilligungsnummer"_s})
        ware << AtlasElement{name};
    // These lists belong to a single item: the writer selects their rows by BelegNr and the item's
    // Pos, for example {17, 2}. The Pos in an entry's reference is that of the entry's own row,
    // not the item's. Within a document entry, detail, wert, masseinheit and abschreibungsmenge
    // have no column and are written empty. The last two lists have no table and stay empty.
    ware += QList<AtlasElement>{
        {u"expDatVorpapierList"_s, Liste, {}, u"AtlasVorpapier"_s, u"ExpDatVorpapier"_s, // 48
         {{u"refNrVorsystem"_s, Referenz, u"_vorp"_s},
          {u"typ"_s, Feld, u"Typ"_s},
          {u"referenz"_s, Feld, u"Referenz"_s},
          {u"zusatz"_s, Feld, u"Zusatz"_s}}},
        {u"expDatPackstueckList"_s, Liste, {}, u"AtlasPackst"_s, u"ExpDatPackstueck"_s,
         {{u"refNrVorsystem"_s, Referenz, u"_pack"_s},
          {u"anzahl"_s, Feld, u"Anzahl"_s},
          {u"verpackungsart"_s, Feld, u"Verpackungsart"_s},
          {u"zeichenNummern"_s, Feld, u"ZeichenNummern"_s}}},
        {u"expDatContainerList"_s, Liste, {}, u"AtlasContainer"_s, u"ExpDatContainer"_s, // 50
         {{u"refNrVorsystem"_s, Referenz, u"_cont"_s}, {u"nummer"_s, Feld, u"Nummer"_s}}},
        {u"expDatUnterlageList"_s, Liste, {}, u"AtlasUnterlage"_s, u"ExpDatUnterlage"_s,
         {{u"refNrVorsystem"_s, Referenz, u"_unterl"_s},
          {u"qualifizierung"_s, Feld, u"Quali"_s},
          {u"typ"_s, Feld, u"Typ"_s},
          {u"referenz"_s, Feld, u"Referenz"_s},
          {u"zusatz"_s, Feld, u"Zusatz"_s},
          {u"detail"_s},
          {u"datumAusstellung"_s, Feld, u"DatumAusstellung"_s},
          {u"datumGueltigkeit"_s, Feld, u"DatumGueltigEnde"_s},
          {u"wert"_s},
          {u"masseinheit"_s},
          {u"abschreibungsmenge"_s}}},
        {u"expDatPositionAvuvList"_s, Liste},
        {u"expDatPositionZlList"_s, Liste},                     // 53
    };
    return ware;
}

} // namespace

// Joins the head's children and the goods list to one tree, and adds the names and the schema the
// file needs. The result is shared by all callers and is constant.
const AtlasDatei &AtlasDateiV3()
{
    // The lambda runs once, at the first call. It is needed because the goods list has to be
    // appended to the head's children before the constant object is made.
    static const AtlasDatei datei = [] {
        QList<AtlasElement> kopf = kopfV3();
        // The goods list comes last, after gesamtRohmasse has run through AtlasWare for its total.
        // Both use the same table cursor, one after the other. wareV3() becomes the children of
        // each ExpDatWare entry, which nests the item's own lists one level deeper.
        kopf << AtlasElement{u"expDatWareList"_s, Liste, {}, u"AtlasWare"_s, u"ExpDatWare"_s, wareV3()}; // 129
        // The values follow the member order of AtlasDatei: prefix, root, version, head element,
        // head children, schema. As the version is not empty, the writer puts a version element
        // right after the root's start.
        return AtlasDatei{u"expDat_"_s, u"NewDataSet"_s, u"v3"_s, u"ExpDatKopf"_s, kopf, u":/atlas/expDat_v3.xsd"_s};
    }();
    return datei;
}

// Turns a table of columns into elements. Entry 0 of a row is the element suffix, and entry block
// + 1 is the column for that block. The prefix "ausf" is block 0, so the row "Name" gives the
// element ausfName from EXP_Name; "empf" is block 4 and takes entry 5, EMP_Name. The elements all
// have the content Feld.
QList<AtlasElement> AtlasParteien(const QStringList &praefixe, const QList<QStringList> &zeilen)
{
    QList<AtlasElement> elemente;
    // Blocks form the outer loop so that each party's elements stay together; the other way round,
    // all names would follow one another, then all streets.
    for (int block = 0; block < praefixe.size(); ++block) {
        for (const QStringList &zeile : zeilen) {
            // value() gives an empty text past the end of the row, so a row may be shorter than
            // the number of blocks. The reference keeps the returned temporary alive for the rest
            // of the loop body.
            const QString &feld = zeile.value(block + 1);
            // An empty column leaves the element out altogether, unlike a Leer element, which is
            // written without text. That is how the rows from ApStellung on reach only the first
            // four blocks. It also means that zeile[0] is read only when the row has entries.
            if (!feld.isEmpty())
                elemente << AtlasElement{praefixe[block] + zeile[0], AtlasInhalt::Feld, feld};
        }
    }
    return elemente;
}
