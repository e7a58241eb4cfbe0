/*
 * Describes the entry form of the IMO declaration as data: its fields with their places on the
 * page, the customer lookups, the fixed texts and the checks. Small builders turn field names into
 * entries, and ImoFelder strings these into one list that sets the tab order, except in the goods
 * rows, which are linked anew. The parts meet by name alone: the checks use field names, the
 * lookups use control names from imoSteuerelement, and a lookup's button name stands both in its
 * lines and in ImoAuswahlen. Fields and fixed texts share one grid, so an edge moved in one list
 * must be moved in the other.
 */
#include "transport/Imo.h"

#include "common/eingabe/Feldreihen.h"

#include <functional>

using namespace Qt::StringLiterals;
using feldreihen::unterKoepfen;

namespace {

// Leaving a box keeps the next one in the upper three quarters of the page.
constexpr Blaettern imoWeiter = Blaettern::ScrollDelta;

// Both the control's name and its data binding come from `feld`, so a field name may occur only
// once in the form. Without `platz` the edit has no place of its own; with `neben` it stands
// beside the entry before it in the list, which makes the order of the calls part of the layout.
Eingabefeld imoEdit(const QString &feld, const QString &kasten, const QString &hilfe, const Papierplatz &platz = {},
                    bool neben = false)
{
    return {.steuerelement = imoSteuerelement(feld), .feld = feld, .kasten = kasten, .platz = platz, .hilfe = hilfe,
            .nebenVorigem = neben, .blaettern = imoWeiter};
}

// The three lines of a party or a box, the lookup's F9 on each.
QList<Eingabefeld> imoZeilen(const QString &muster, const QString &kasten, const QString &hilfe,
                             const Papierplatz &platz, const QString &auswahl = {})
{
    QList<Eingabefeld> felder;
    // `muster` holds one %1 for the line number: "ab%1" gives ab1, ab2 and ab3.
    for (int n = 1; n <= 3; ++n) {
        Eingabefeld feld = imoEdit(muster.arg(n), kasten, hilfe, n == 1 ? platz : Papierplatz{});
        feld.auswahl = auswahl;
        felder << feld;
    }
    return felder;
}

// A flag ticked "X", a blank when not.
Eingabefeld imoFlagge(const QString &feld, const QString &kasten, const QString &titel, const QString &hilfe,
                      bool neben)
{
    // The flag takes no place, so an entry before it with the same `kasten` has to bring the box's
    // place.
    return {.steuerelement = imoSteuerelement(feld), .feld = feld, .kasten = kasten, .hilfe = hilfe,
            .art = kontrollkaestchen(u"X"_s, u" "_s), .nebenVorigem = neben, .blaettern = imoWeiter,
            .beschriftung = titel};
}

// A column of a table: its head's component name and text, as wide as so
// many characters, and the help of the edits under it.
struct Imospalte
{
    QString kopf;
    QString text;
    // Counted in characters, not in the units of Papierplatz; it is set on the head alone, and the
    // edits below get no width here.
    int breite;
    QString hilfe;
};

// A table of the paper form: the heads, then `anzahl` lines of edits on
// the fields `felder(n)` under them.
QList<Eingabefeld> imoTabelle(const QString &kasten, const Papierplatz &platz, const QList<Imospalte> &spalten,
                              int anzahl, const std::function<QStringList(int)> &felder)
{
    QList<Eingabefeld> koepfe;
    for (const Imospalte &spalte : spalten) {
        // The head is appended first and then changed through last(), so the width has to be set
        // before the next head follows.
        koepfe << beschriftet(spalte.kopf, kasten, spalte.text);
        koepfe.last().maxZeichen = spalte.breite;
    }
    QList<QList<Eingabefeld>> zeilen;
    for (int n = 1; n <= anzahl; ++n) {
        // Called once for each line, with n from 1. The list must name at least as many fields as
        // there are columns, in the columns' order, because it is indexed by column below without
        // a check.
        const QStringList namen = felder(n);
        QList<Eingabefeld> zeile;
        for (qsizetype i = 0; i < spalten.size(); ++i)
            zeile << imoEdit(namen[i], kasten, spalten[i].hilfe);
        zeilen << zeile;
    }
    return unterKoepfen(koepfe, zeilen, platz);
}

// The goods table in the paper form's column order, typed in the clerk's
// order from the last instructions on: marks, packages, content, class, UN
// number, packing group.
QList<Eingabefeld> gueterTabelle()
{
    const QList<Imospalte> spalten{
        {u"lblUn"_s, u"UN-Nr."_s, 6, u"UN-Nr."_s},
        {u"lblInhalt"_s, u"Inhalt (richtiger technischer Name)*"_s, 26, u"Inhalt (richtiger technischer Name)*"_s},
        {u"lblKlasse"_s, u"Klasse / Unter- klasse nach IMO"_s, 9, u"Klasse / Unterklasse nach IMO"_s},
        {u"lblVerpackung"_s, u"Verpakungs- gruppe"_s, 11, u"Verpackungsgruppe"_s},
        {u"lblMarkierung"_s, u"Markierung der Versandstücke, ID-Nr., amtl. Kennzeichen"_s, 21,
         u"Markierung der Versandstücke, ID-Nr., amtl. Kennzeichen"_s},
        {u"lblAnzahl"_s, u"Anzahl und Verp.-Art"_s, 16, u"Anzahl und Art der Verpackung"_s},
    };
    // The names returned for a line follow `spalten`, not the typing order: UN number first,
    // packages last. A column moved in one list must be moved in the other and in the index list
    // of the loop below.
    QList<Eingabefeld> felder =
        imoTabelle(u"Gefährliche Güter"_s, {80, 1220, 2020, 1880}, spalten, imoGueterzeilen, [](int n) {
            const QString zahl = QString::number(n);
            return QStringList{u"un"_s + zahl, u"in"_s + zahl, u"kl"_s + zahl, imoVerpackungsgruppe(n),
                               u"mark"_s + zahl, u"anz"_s + zahl};
        });
    // The chain starts at text2, the entry that ImoFelder puts right before this table; if that
    // field is renamed or moved, the start has to change too.
    QString vorher = imoSteuerelement(u"text2"_s);
    for (qsizetype zeile = spalten.size(); zeile < felder.size(); zeile += spalten.size()) {
        for (const int spalte : {4, 5, 1, 2, 0, 3}) {
            felder[zeile + spalte].tabNach = vorher;
            vorher = felder[zeile + spalte].steuerelement;
        }
    }
    return felder;
}

// The five mass rows: mass, emergency schedule, properties.
QList<Eingabefeld> masseTabelle()
{
    const QString masse = u"Bruttomasse (kg) Nettomenge/ -masse**"_s;
    const QString merkblatt = u"Merkblatt-Nr. für Unfallmaßnahmen"_s;
    const QString eigenschaften = u"Eigenschaften, Flammpunkt, Kontroll- und Notfalltemperatur**"_s;
    // The box begins at 1880, where the goods table ends, and stops at 1400, where the "Güter
    // angeliefert als" box begins. Its lines need no tab links of their own, since they are typed
    // in column order.
    return imoTabelle(u"Massen und Eigenschaften"_s, {80, 1880, 1400, 2160},
                      {{u"lblMasse"_s, masse, 13, masse},
                       {u"lblMerkblatt"_s, merkblatt, 15, merkblatt},
                       {u"lblEigenschaften"_s, eigenschaften, 36, eigenschaften}},
                      imoMassezeilen, [](int n) {
                          const QString zahl = QString::number(n);
                          return QStringList{u"brut"_s + zahl, u"Merk"_s + zahl, u"eig"_s + zahl};
                      });
}

} // namespace

// The boxes of the declaration in tab order, each at its place on the paper
// form: the parties, the packing certificate and the voyage, the goods and
// their masses, how they are delivered, and the shipper's signature.
QList<Eingabefeld> ImoFelder()
{
    const QString versender = u"Versender (Name und Anschrift)"_s;
    const QString buchung = u"Buchungsnummer(n)"_s;
    const QString empfaenger = u"Empfänger"_s;
    const QString befoerderer = u"Beförderer"_s;
    const QString unterzeichner = u"Name/Funktion, Unternehmen/Organisation des Unterzeichners"_s;
    const QString frei = u"(Frei für Text, Anweisungen und sonstige Angaben)"_s;
    const QString angeliefert = u"Güter angeliefert als"_s;
    const QString einheit = u"Art der Einheit (Container, Anhänger, Tank, Fahrzeug usw.)"_s;

    // Entries are appended in tab order, and some depend on the one before: a flag or date set
    // beside its predecessor would land elsewhere if another entry came between.
    QList<Eingabefeld> felder;
    felder << imoZeilen(u"ab%1"_s, versender, versender, {80, 160, 1050, 360})
           << imoZeilen(u"buch%1"_s, buchung, u"Buchungs-Nummer(n)"_s, {1050, 160, 2020, 360})
           << imoZeilen(u"em%1"_s, empfaenger, empfaenger, {80, 360, 1050, 560}, u"sbEmpfaenger"_s)
           << imoZeilen(u"bef%1"_s, befoerderer, befoerderer, {1050, 360, 2020, 560}, u"sbBefoerderer"_s);
    // The packer's boxes have names of their own apart from the titles they show. "Ort und Datum
    // des Packers" appears as "Ort und Datum", the same words as the shipper's box further down,
    // yet the two stay distinct by name.
    felder << imoEdit(u"ContainerNr"_s, u"Container-Nr."_s, u"Container-Nr."_s, {1050, 560, 2020, 660})
           << mitKastentitel(imoEdit(u"packer"_s, u"Packer"_s, unterzeichner, {1050, 660, 2020, 780}), unterzeichner)
           << mitKastentitel(imoEdit(u"ortdat"_s, u"Ort und Datum des Packers"_s, u"Ort und Datum"_s,
                                     {1050, 780, 2020, 880}),
                             u"Ort und Datum"_s);
    // text1 and text2 share one box: text1 brings the place, text2 only the same `kasten`. text2
    // stays last here because the goods rows continue the tab order from it.
    felder << imoEdit(u"schiff"_s, u"Schiffsname und Nr. der Reise"_s, u"Schiffsname und Nr. der Reise"_s,
                      {80, 1000, 620, 1110})
           << imoEdit(u"lade"_s, u"Ladehafen"_s, u"Ladehafen"_s, {620, 1000, 1050, 1110})
           << imoEdit(u"hafen"_s, u"Löschhafen"_s, u"Löschhafen"_s, {80, 1110, 1050, 1220})
           << imoEdit(u"text1"_s, frei, u"Anweisungen bzw. sonstige Angaben"_s, {1050, 1000, 2020, 1220})
           << imoEdit(u"text2"_s, frei, u"Anweisungen bzw. sonstige Angaben"_s);
    felder << gueterTabelle() << masseTabelle();
    // The caption is the box's first entry and gives its place. Its text already reads like the
    // title, so the box title is set to an empty string. Stueck and Offen each open a new row, and
    // the flags after them stand beside their predecessor.
    felder << mitKastentitel(beschriftet(u"lblAngeliefert"_s, angeliefert, angeliefert, false,
                                         {1400, 1880, 2020, 2160}),
                             QString())
           << imoFlagge(u"Stueck"_s, angeliefert, u"Stückgut"_s, u"Güter angeliefert als Stückgut"_s, false)
           << imoFlagge(u"Ladung"_s, angeliefert, u"Ladungseinheiten"_s, u"Güter angeliefert als Ladungseinheiten"_s,
                        true)
           << imoFlagge(u"Bulk"_s, angeliefert, u"Bulkverpakungnen"_s, u"Güter angeliefert als Bulkverpackungen"_s,
                        true)
           << beschriftet(u"lblEinheit"_s, angeliefert, einheit)
           << imoFlagge(u"Offen"_s, angeliefert, u"offen"_s, u"Güter angeliefert als offen"_s, false)
           << imoFlagge(u"Zu"_s, angeliefert, u"geschlossen"_s, u"Güter angeliefert als geschlossen"_s, true)
           << beschriftet(u"lblAnkreuzen"_s, angeliefert, u"Zutreffendes Ankreuzen"_s);
    // The box is called "Unterzeichner" for short and shows the long title. The date below has an
    // empty place and stands beside "ort" in the same box.
    felder << mitKastentitel(imoEdit(u"name"_s, u"Unterzeichner"_s,
                                     u"Name / Funktion, Unternehmen / Organisation des Unterzeichners"_s,
                                     {1050, 2380, 2020, 2500}),
                             u"Name/Funktion, Unternehmen/Organisation des  Unterzeichners"_s)
           << imoEdit(u"ort"_s, u"Ort und Datum"_s, u"Ort "_s, {1050, 2500, 2020, 2600})
           << imoEdit(u"datum"_s, u"Ort und Datum"_s, u"Datum"_s, {}, true);
    return felder;
}

// The customer's three name lines into the consignee's or the carrier's
// lines, the focus then on to the carrier or to the packer, and the
// declaration posted, a customer taken or not.
QList<Auswahlbindung> ImoAuswahlen()
{
    // zeilenweise pairs by position, name1 with the first line, name2 with the second and name3
    // with the third, so both lists need the same order and length. The carrier's lookup sends the
    // focus to the packer and so passes over the container number, which lies between them in tab
    // order.
    const QStringList namen{u"name1"_s, u"name2"_s, u"name3"_s};
    return {
        Auswahlbindung{.knopf = u"sbEmpfaenger"_s, .auswahl = u"AuswahlKunde"_s,
                       .nebenSteuerelement = imoSteuerelement(u"em1"_s),
                       .zuordnungen = zeilenweise(namen, {imoSteuerelement(u"em1"_s), imoSteuerelement(u"em2"_s),
                                                          imoSteuerelement(u"em3"_s)}),
                       .fokus = FokusDanach::Ziel, .fokusZiel = imoSteuerelement(u"bef1"_s),
                       .fokusAuchNachAbbruch = true},
        Auswahlbindung{.knopf = u"sbBefoerderer"_s, .auswahl = u"AuswahlKunde"_s,
                       .nebenSteuerelement = imoSteuerelement(u"bef1"_s),
                       .zuordnungen = zeilenweise(namen, {imoSteuerelement(u"bef1"_s), imoSteuerelement(u"bef2"_s),
                                                          imoSteuerelement(u"bef3"_s)}),
                       .fokus = FokusDanach::Ziel, .fokusZiel = imoSteuerelement(u"packer"_s),
                       .fokusAuchNachAbbruch = true},
    };
}

// The paper form's title, the packing certificate's text and the notes;
// the wording of the certificate and the notes stands until the client
// supplies the whole of it.
QList<Formschmuck> ImoSchmuck()
{
    // These panels fill what the fields of ImoFelder leave free: the certificate takes the left
    // half from 560 to 1000, while the right half holds container number, packer, place and date
    // down to 880 and then the packer's signature.
    const Stil fett{.fett = true};
    return {
        {.name = u"pnlTitel"_s, .platz = {80, 60, 2020, 160},
         .zeilen = {{u"IMO-ERKLÄRUNG FÜR GEFÄHRLICHE GÜTER"_s, kopfschrift(12)}}},
        {.name = u"pnlZertifikat"_s, .platz = {80, 560, 1050, 1000},
         .zeilen = {{u"CONTAINER-PACKZERTIFIKAT / FAHRZEUGBELADEERKLÄRUNG"_s, fett},
                    {u"Erklärung"_s, fett},
                    {u"Hiermit wird erklärt, dass die oben beschriebenen Güter in den Container oder das Fahrzeug "
                     u"gepackt oder verladen worden sind ..."_s},
                    {u"Ausfüllen für Sendungen in Containern oder Fahrzeugen"_s}},
         .rahmen = true},
        {.name = u"pnlUnterschriftPacker"_s, .platz = {1050, 880, 2020, 1000},
         .zeilen = {{u"Unterschrift im Auftrag des Packers"_s}}, .rahmen = true},
        {.name = u"pnlFussnoten"_s, .platz = {80, 2160, 1050, 2380},
         .zeilen = {{u"* Bei n.a.g.-Eintragungen ist der richtige technische Name zusätzlich anzugeben ..."_s},
                    {u"** Soweit zutreffend ..."_s}},
         .rahmen = true},
        {.name = u"pnlZusatz"_s, .platz = {1050, 2160, 2020, 2380},
         .zeilen = {{u"Zusätzliche Angaben ..."_s}}, .rahmen = true},
        {.name = u"pnlErklaerung"_s, .platz = {80, 2380, 1050, 2700},
         .zeilen = {{u"Erklärung"_s, fett},
                    {u"Hiermit erkläre ich, dass der Inhalt dieser Sendung oben durch den richtigen technischen "
                     u"Namen vollständig und genau bezeichnet ist ..."_s, fett}},
         .rahmen = true},
        {.name = u"pnlUnterschrift"_s, .platz = {1050, 2600, 2020, 2700},
         .zeilen = {{u"Unterschrift im Auftrag des Versenders"_s}}, .rahmen = true},
    };
}

// The twelve boxes a declaration needs, each party by its first line.
Pruefung ImoPruefung()
{
    // Each point tests a field by its field name, not its control name. The container number, the
    // free texts, the goods and mass rows and the flags are not among the points.
    return {.punkte = {{u"1 Versender"_s, leer(u"ab1"_s)},
                       {u"2 Buchungsnummer(n)"_s, leer(u"buch1"_s)},
                       {u"3 Empfänger"_s, leer(u"em1"_s)},
                       {u"4 Beförderer"_s, leer(u"bef1"_s)},
                       {u"5 Name des Packers"_s, leer(u"packer"_s)},
                       {u"5 Datum des Packers"_s, leer(u"ortdat"_s)},
                       {u"6 Schiffsname"_s, leer(u"schiff"_s)},
                       {u"6 Ladehafen"_s, leer(u"lade"_s)},
                       {u"8 Löschhafen"_s, leer(u"hafen"_s)},
                       {u"10 Unterschrift des Versenders"_s, leer(u"name"_s)},
                       {u"10 Ort "_s, leer(u"ort"_s)},
                       {u"10 Datum des Versenders"_s, leer(u"datum"_s)}}};
}
