/*
 * Fills the caption table of a new data store from a fixed list compiled into the program. The
 * list is written row by row in its own order, but the print finds a caption by the sort order of
 * the keys, so the number at the start of each key decides its place. The function looks for
 * existing rows first and writes nothing if it finds one, which keeps captions changed by the
 * user.
 */
#include "common/dienste/Druckbeschriftungen.h"

#include "common/dienste/Tabelle_S_SP.h"

#include "platform/db/Database.h"
#include "platform/db/Table.h"

namespace {

// One caption: its key (the print takes the rows in key order, the first
// one as caption 1) and its text in each print language. The German column
// holds 20 characters, the others 25. The package heading is one line of
// text whose blanks put length, width and height over their columns: their
// captions are a letter or two.
struct Beschriftung
{
    // The two digits make text order equal number order: "02" sorts before "10", whereas "2" would
    // sort after it. The words behind them tell a reader of the table where the caption belongs.
    const char *schluessel;
    const char *deutsch;
    const char *englisch;
    const char *franzoesisch;
    const char *portugiesisch;
    const char *spanisch;
};

// Rows 01 to 33 without a gap. Leaving one out or putting one in between moves every later caption
// by one place in the print, so a caption no longer needed keeps its key with empty texts. The
// column widths count characters, not bytes: "Confirmação de encomenda" has 24 characters and fits
// into 25, though it takes 26 bytes in UTF-8.
const Beschriftung beschriftungen[] = {
    {"01 Pack Anzahl", "Anz.", "Qty", "Nbre", "Qtd.", "Cant."},
    {"02 Titel Bestätigung", "Auftragsbestätigung", "Order Confirmation", "Confirmation de commande",
     "Confirmação de encomenda", "Confirmación de pedido"},
    {"03 Auftrags-Nr.", "Auftrags-Nr.", "Order No.", "N° de commande", "N.º encomenda", "N.º de pedido"},
    {"04 Pack Breite", "B", "W", "l", "L", "A"},
    {"05 Beleg-Nr.", "Beleg-Nr.", "Document No.", "N° de document", "N.º documento", "N.º documento"},
    {"06 Pack Bezeichnung", "Bezeichnung", "Description", "Désignation", "Designação", "Designación"},
    {"07 Pack Brutto", "Brutto kg", "Gross kg", "Brut kg", "Bruto kg", "Bruto kg"},
    {"08 Pack Volumen", "m³", "m³", "m³", "m³", "m³"},
    {"09 Datum", "Datum", "Date", "Date", "Data", "Fecha"},
    {"10 Durchwahl", "Durchwahl", "Direct line", "Ligne directe", "Linha direta", "Línea directa"},
    {"11 Pos Einzelpreis", "Preis", "Price", "Prix", "Preço", "Precio"},
    {"12 Pos Verpackung", "Verpackung", "Packing", "Emballage", "Embalagem", "Embalaje"},
    {"13 Lieferbedingung", "Lieferbedingung", "Delivery terms", "Livraison", "Cond. entrega", "Cond. entrega"},
    {"14 Pos Bezeichnung", "Bezeichnung", "Description", "Désignation", "Designação", "Descripción"},
    {"15 Titel Gutschrift", "Gutschrift", "Credit Note", "Avoir", "Nota de crédito", "Nota de crédito"},
    {"16 Pack Höhe", "H", "H", "H", "A", "Al"},
    {"17 Abteilung", "Abteilung", "Department", "Service", "Departamento", "Departamento"},
    {"18 Bestell-Nr.", "Ihre Bestell-Nr.", "Your order No.", "Votre commande", "Sua encomenda", "Su pedido"},
    {"19 Pack Länge", "L", "L", "L", "C", "L"},
    {"20 Titel Lieferschein", "Lieferschein", "Delivery Note", "Bon de livraison", "Guia de remessa", "Albarán"},
    {"21 Pos Menge", "Menge", "Qty", "Qté", "Qtd.", "Cant."},
    {"22 Pack Netto", "Netto kg", "Net kg", "Net kg", "Líquido kg", "Neto kg"},
    {"23 Pos-Nr.", "Pos", "Pos", "Pos", "Pos", "Pos"},
    {"24 Titel Rechnung", "Rechnung", "Invoice", "Facture", "Fatura", "Factura"},
    {"25 Sachbearbeiter", "Sachbearbeiter", "Contact", "Interlocuteur", "Responsável", "Responsable"},
    {"26 Pos Gesamtpreis", "Gesamt", "Total", "Total", "Total", "Total"},
    {"27 Unser Zeichen", "Unser Zeichen", "Our ref.", "Notre réf.", "Nossa ref.", "Nuestra ref."},
    // Not printed: kept so the later captions stay in their places.
    {"28 frei", "", "", "", "", ""},
    {"29 Lieferanschrift", "Lieferanschrift", "Delivery address", "Adresse de livraison", "Endereço de entrega",
     "Dirección de entrega"},
    {"30 Versandart", "Versandart", "Shipped by", "Expédition", "Envio", "Envío"},
    {"31 Versanddatum", "Versanddatum", "Date of dispatch", "Date d'envoi", "Data de envio", "Fecha de envío"},
    {"32 Bestelldatum", "Bestelldatum", "Order date", "Date commande", "Data encomenda", "Fecha pedido"},
    {"33 Zahlungsbedingung", "Zahlungsbedingungen", "Terms of payment", "Conditions de paiement",
     "Condições de pagamento", "Condiciones de pago"},
};

} // namespace

bool DruckbeschriftungenFuellen(db::Database &daten)
{
    db::Table tabelle(daten, Tabelle_S_SP().name);
    tabelle.open();
    // A single row is enough to stop the filling; missing captions are not added to a table that
    // is partly filled.
    if (!tabelle.isEmpty())
        return false;
    for (const Beschriftung &zeile : beschriftungen) {
        tabelle.append();
        tabelle.fieldByName(QStringLiteral("Bezeichnung")).setAsString(QString::fromUtf8(zeile.schluessel));
        // Pairs each text with the letter from which S_SP_Spalte forms the column name, so a
        // further language needs a member in Beschriftung, a text in every row and a pair here.
        const std::pair<const char *, const char *> texte[] = {
            {zeile.deutsch, "D"}, {zeile.englisch, "E"}, {zeile.franzoesisch, "F"},
            {zeile.portugiesisch, "P"}, {zeile.spanisch, "S"},
        };
        // The letters are plain ASCII, but the captions hold umlauts and accents and must be read
        // as UTF-8; read as Latin-1, "ä" would become two characters.
        for (const auto &[text, sprache] : texte)
            tabelle.fieldByName(S_SP_Spalte(QString::fromLatin1(sprache))).setAsString(QString::fromUtf8(text));
        tabelle.post();
    }
    return true;
}
