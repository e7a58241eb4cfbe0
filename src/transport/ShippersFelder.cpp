/*
 * Supplies the two forms of the declaration as lists of data, which ShippersDeclaration() takes
 * over into its entry and line form. ShippersFelder() lays out the boxes, ShippersSchmuck() puts
 * fixed texts into the gaps between them, and ShippersAuswahlen() fills the address lines from a
 * customer lookup. They are tied together by two things the compiler cannot check: the numbers
 * given to edit() and the coordinates of the places. Whoever renumbers an edit or moves a box has
 * to follow it through the other functions.
 */
#include "transport/Shippers.h"

#include "common/eingabe/Feldreihen.h"

using namespace Qt::StringLiterals;
using feldreihen::edit;

namespace {

// The declaration's boxes are typed in Courier New, as the paper form's.
const Stil schreibmaschine{.schrift = u"Courier New"_s};

// Describes one edit of the declaration form and gives it the typewriter style. Callers that leave
// out the last three arguments get an empty place, no placement beside the entry before, and
// paging by ScrollDelta.
Eingabefeld shipEdit(int nummer, const QString &feld, const QString &kasten, const QString &hilfe,
                     const Papierplatz &platz = {}, bool neben = false, Blaettern blaettern = Blaettern::ScrollDelta)
{
    // `nebenVorigem` refers to the entry before this one in the list, so moving an entry that sets
    // it also changes its neighbour.
    return {.steuerelement = edit(nummer), .feld = feld, .kasten = kasten, .platz = platz, .hilfe = hilfe,
            .nebenVorigem = neben, .blaettern = blaettern, .stil = schreibmaschine};
}

// Lines of a box, `muster` with n from 1 to `anzahl` on edits from `erstes`.
QList<Eingabefeld> shipZeilen(int erstes, const QString &muster, int anzahl, const QString &kasten,
                              const QString &hilfe, const Papierplatz &platz, const QString &auswahl = {},
                              Blaettern blaettern = Blaettern::ScrollDelta)
{
    QList<Eingabefeld> felder;
    for (int n = 1; n <= anzahl; ++n) {
        // The control number runs along with n: from `erstes` 6, the fifth line is edit 10 and
        // "S2_%1" becomes S2_5. The first line alone carries the place of the box, the others an
        // empty one.
        Eingabefeld feld = shipEdit(erstes + n - 1, muster.arg(n), kasten, hilfe, n == 1 ? platz : Papierplatz{},
                                    false, blaettern);
        // Each line of the box names the lookup button, not just the first; boxes without a lookup
        // pass nothing and keep the empty default.
        feld.auswahl = auswahl;
        felder << feld;
    }
    return felder;
}

// A limitation's tick and its caption, both white on navy while it has the
// focus.
QList<Eingabefeld> einschraenkung(const QString &name, const QString &feld, const QString &label,
                                  const QString &text, const QString &hilfe, const QString &kasten)
{
    // The tick and its caption name each other, the tick through its focus mark and the caption
    // through beschriftung(), so both names must stay in step. The caption has no field and holds
    // no data.
    return {Eingabefeld{.steuerelement = name, .feld = feld, .kasten = kasten, .hilfe = hilfe,
                        .art = fokusmarke(Feldart::Kontrollkaestchen, {label}), .blaettern = Blaettern::ScrollDelta},
            Eingabefeld{.steuerelement = label, .kasten = kasten, .art = beschriftung(name), .nebenVorigem = true,
                        .beschriftung = text, .stil = {.ohneUmbruch = true}}};
}

} // namespace

// The boxes of the declaration in tab order, each at its place on the paper
// form: shipper, air waybill, pages and reference, consignee and the free
// lines beside it, the transport details, the goods, the handling
// information and the signatory.
QList<Eingabefeld> ShippersFelder()
{
    // Entries of one box repeat the same `kasten` text, which is why the names are kept once here.
    // `seiten`, for instance, is shared by the five entries from lblPage to lblPages.
    const QString shipper = u"Shipper"_s;
    const QString consignee = u"Consignee"_s;
    const QString waybill = u"Air Waybill No."_s;
    const QString seiten = u"Seiten"_s;
    const QString referenz = u"Shipper`s Reference Number (optional)"_s;
    const QString frei = u"Freie Zeilen"_s;
    const QString abflug = u"Airport of Departure"_s;
    const QString grenzen = u"Limitations"_s;
    const QString ziel = u"Airport of Destination :"_s;
    const QString art = u"Shipment type"_s;
    const QString gueter = u"NATURE AND QUANTITY OF DANGEROUS GOODS"_s;
    const QString handling = u"Additional Handling Information"_s;
    const Stil blau{.farbe = Qt::blue};

    // Leaving a shipper or consignee line clears the help, nothing more.
    QList<Eingabefeld> felder;
    // Gives edits 1 to 5 for S1_1 to S1_5. Places read left, top, right, bottom: this box ends at
    // 1050, where the air waybill box begins.
    felder << shipZeilen(1, u"S1_%1"_s, 5, shipper, u"Shipper - Absender"_s, {80, 130, 1050, 420}, u"sbShipper"_s,
                         Blaettern::Keins);
    // The title style goes on the first line, the entry that also carries the place of the box.
    felder.first().titelstil = blau;
    // The page box is a row of label, edit, label, edit, label; all but the first stand beside the
    // entry before them, so their order here is their order on the form.
    felder << shipEdit(11, u"S3_1"_s, waybill, u"Air waybill no."_s, {1050, 130, 1600, 230})
           << beschriftet(u"lblPage"_s, seiten, u"Page"_s, false, {1600, 130, 2020, 230})
           << shipEdit(12, u"S3_2"_s, seiten, u"Seiten von ... bis ..."_s, {}, true)
           << beschriftet(u"lblOf"_s, seiten, u"of "_s, true)
           << shipEdit(13, u"S3_3"_s, seiten, u"Seiten von ... bis ..."_s, {}, true)
           << beschriftet(u"lblPages"_s, seiten, u"Pages"_s, true)
           << shipEdit(14, u"S3_4"_s, referenz, u"Shipper`s reference number (optional)"_s, {1050, 230, 2020, 420});
    felder.last().kastentitel = referenz;
    // Counts back from the end to lblPage, the first entry of the page box: five shipper lines and
    // seven entries make 12, and 12 - 6 is index 6. Adding or removing an entry between lblPage
    // and this line shifts the target, so the 6 must change with it.
    felder[felder.size() - 6].kastentitel = QString();
    // Built as a list of its own so that first() means S2_1; in `felder` it would still be S1_1.
    // The free lines below are built apart for the same reason.
    QList<Eingabefeld> empfaenger = shipZeilen(6, u"S2_%1"_s, 5, consignee, u"Consignee - Empfänger"_s,
                                               {80, 420, 1050, 710}, u"sbConsignee"_s, Blaettern::Keins);
    empfaenger.first().titelstil = blau;
    felder << empfaenger;
    QList<Eingabefeld> freie = shipZeilen(15, u"S4_%1"_s, 5, frei, QString(), {1050, 420, 2020, 710});
    freie.first().kastentitel = QString();
    felder << freie;
    // Takes edits 20 to 23, so the airport of destination follows with 24.
    felder << shipZeilen(20, u"S5_%1"_s, 4, abflug, u"Airport of departure"_s, {1050, 760, 2020, 1000});
    felder << mitKastentitel(
        beschriftet(u"lblLimitations"_s, grenzen,
                    u"This shipment is within the limitations prescribed for:  (delete non-applicable)"_s, false,
                    {80, 760, 1050, 1000}),
        QString());
    // The print puts a cross over a box while its flag reads "True", so a tick here marks the
    // limitation to be struck out.
    felder << einschraenkung(u"DBCheckBox2"_s, u"S5_6"_s, u"lblPassenger"_s, u"PASSANGER AND CARGO AIRCRAFT"_s,
                             u"Passangers and cargo aircraft"_s, grenzen)
           << einschraenkung(u"DBCheckBox3"_s, u"S5_7"_s, u"lblCargo"_s, u"CARGO AIRCRAFT ONLY"_s,
                             u"Cargo aircraft only"_s, grenzen);
    felder << shipEdit(24, u"S5_5"_s, ziel, u"Airport of destination"_s, {80, 1000, 1050, 1100});
    // S6 also steers the print: "True" draws one line and any other value the other, so one of the
    // two is struck out in each layout.
    felder << mitStil(mitKastentitel(beschriftet(u"lblShipmentType"_s, art,
                                                 u"Shipment type : (delete non-applicable)"_s, false,
                                                 {1050, 1000, 2020, 1100}),
                                     QString()),
                      {.ohneUmbruch = true})
           << Eingabefeld{.steuerelement = u"DBCheckBox1"_s, .feld = u"S6"_s, .kasten = art,
                          .hilfe = u"Radioactive (J/N)"_s, .art = Feldart::Kontrollkaestchen,
                          .blaettern = Blaettern::ScrollDelta, .beschriftung = u"RADIOACTIVE (Y/N)"_s};
    // The grid has no field of its own; it draws on the lines, and its columns are the
    // `positionsspalten` set in ShippersDeclaration().
    felder << mitStil(mitKastentitel(beschriftet(u"lblIndications"_s, gueter, u"Dangerous Goods Indifications"_s,
                                                 false, {80, 1300, 2020, 1900}),
                                     gueter),
                      {.ohneUmbruch = true})
           << Eingabefeld{.steuerelement = u"DBGrid1"_s, .kasten = gueter, .hilfe = u"Positionnen - Erfassung"_s,
                          .art = Feldart::Positionsliste, .quelle = Datenquelle::Positionen};
    // Edits 161 to 163, continued by 164 to 166 for the signatory, place and date, and signature.
    felder << shipZeilen(161, u"S15_%1"_s, 3, handling, u"Additional handling information"_s,
                         {80, 1900, 2020, 2080});
    felder << mitKastentitel(shipEdit(164, u"S16_1"_s, u"Signatory"_s, u"Name / Title of signatory"_s,
                                      {1250, 2220, 2020, 2330}),
                             u"Name / Title of Signatory"_s)
           << shipEdit(165, u"S16_2"_s, u"Place And Date"_s, u"Place and date"_s, {1250, 2330, 2020, 2440})
           << mitKastentitel(shipEdit(166, u"S16_3"_s, u"Signature"_s, u"Signature (see warning above)"_s,
                                      {1250, 2440, 2020, 2550}),
                             u"Signature (see warning above)"_s);
    return felder;
}

// The customer's name lines, street and place into the shipper's or the
// consignee's five lines; the focus then goes to the consignee or to the air
// waybill number. A cancelled lookup changes nothing.
QList<Auswahlbindung> ShippersAuswahlen()
{
    // The order decides which column goes to which line: name1 to the first edit, ort to the
    // fifth. The list must stay as long as the loop below, which makes five edits.
    const QStringList spalten{u"name1"_s, u"name2"_s, u"name3"_s, u"strasse"_s, u"ort"_s};
    auto bindung = [&spalten](const QString &knopf, int erstes, int fokus) {
        QStringList zeilen;
        for (int n = 0; n < 5; ++n)
            zeilen << edit(erstes + n);
        // `erstes` is both the control the button stands beside and the start of the lines to
        // fill. With 6, the customer goes into edits 6 to 10.
        return Auswahlbindung{.knopf = knopf, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = edit(erstes),
                              .zuordnungen = zeilenweise(spalten, zeilen), .fokus = FokusDanach::Ziel,
                              .fokusZiel = edit(fokus), .nurNachWahl = true};
    };
    // The shipper fills edits 1 to 5 and moves on to 6, the first consignee line; the consignee
    // fills 6 to 10 and moves on to 11, the air waybill number.
    return {bindung(u"sbShipper"_s, 1, 6), bindung(u"sbConsignee"_s, 6, 11)};
}

// The notice above the form in its own letters, the paper form's fixed
// texts, its warning and its declaration.
QList<Formschmuck> ShippersSchmuck()
{
    const Stil blau{.farbe = Qt::blue};
    // The places fit between the boxes of ShippersFelder(). The transport band from 710 to 760,
    // for example, fills the space between the consignee box and the airport of departure, and the
    // warning from 1100 to 1300 ends where the goods begin.
    return {
        {.name = u"lblSchulung"_s, .platz = {80, 40, 2020, 130},
         .zeilen = {{u"Nur Mitarbeiter mit entsprechend gültiger IATA-Schulungsbescheinigung sind berechtigt, "
                     u"Shipper's declaration zu unterzeichnen! Bei Nichtbeachtung drohen hohe Geldbußen!"_s,
                     {.schrift = u"Arial"_s, .punkte = 10, .fett = true, .farbe = Qt::red,
                      .ausrichtung = Qt::AlignHCenter}}}},
        {.name = u"pnlTransport"_s, .platz = {80, 710, 2020, 760},
         .zeilen = {{u"Two completed and signed copies of this declaration must be handled to the operator."_s},
                    {u"TRANSPORT DETAILS"_s, {.fett = true}}}},
        {.name = u"pnlWarning"_s, .platz = {80, 1100, 2020, 1300},
         .zeilen = {{u"WARNING"_s, {.fett = true}},
                    {u"Failure to comply in all respects with the applicable Dangerous Goods Regulations may ba in "
                     u"breach of the applicable law, subject to legal penalties. This Declarations must not, in any "
                     u"circumstances, be completed and/or signed by a consolidator, a forwarder or an IATA cargo "
                     u"agent."_s,
                     blau}},
         .rahmen = true},
        {.name = u"pnlDeclaration"_s, .platz = {80, 2080, 1250, 2550},
         .zeilen = {{u"I hereby declare that the contens of this consignment are fully and accuratly described above "
                     u"by the proper shipping name, and are classified, packegaed, marked and labelled/placearded, and "
                     u"are in all respects in the proper conditions for transport according to applicable "
                     u"international and national governmental regulations."_s,
                     blau}},
         .rahmen = true},
    };
}

// The line form: one dangerous-goods line in its tab order.
QList<Eingabefeld> ShippersPositionFelder()
{
    // Binds each edit to the lines rather than to the header, which is what sets this form's
    // entries apart from those of shipEdit().
    auto zeile = [](const QString &name, const QString &feld, const QString &kasten, const QString &hilfe) {
        return Eingabefeld{.steuerelement = name, .feld = feld, .kasten = kasten, .hilfe = hilfe,
                           .quelle = Datenquelle::Positionen};
    };
    // The list order sets the tab order, not the control numbers: edit 1 is followed by 26 and 27,
    // then by 2. The fields come in the same order as the grid columns in ShippersDeclaration().
    return {zeile(edit(1), u"S9"_s, u"UN or ID No."_s, u"UN or ID no."_s),
            zeile(edit(26), u"S7"_s, u"Proper Shipping Name"_s, u"Proper shipping name"_s),
            zeile(edit(27), u"S8"_s, u"Class or Divisions"_s, u"Class or divisions"_s),
            zeile(edit(2), u"S10"_s, u"Packing Group"_s, u"Packing group"_s),
            zeile(edit(4), u"S12"_s, u"Quantity and Type of Packing"_s, u"Quantity and type of packing"_s),
            zeile(edit(5), u"S13"_s, u"Packing Inst."_s, u"Packing Inst."_s),
            zeile(edit(6), u"S14"_s, u"Authorization"_s, u"Authorization"_s)};
}
