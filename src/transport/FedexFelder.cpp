/*
 * Builds the entry form of the FedEx waybill as one flat list of fields. FedexFelder opens the
 * boxes one after another through a small helper, and each box adds its fields to the shared list,
 * so the order of the calls is the order of the list. The print in FedexDruck.cpp reads the same
 * field names, and FedexHaken.cpp the control names of two marks, so a renamed field has to be
 * renamed there too.
 */
#include "transport/Fedex.h"

#include "transport/Kurierdienst.h"

#include <QColor>

using namespace Qt::StringLiterals;

namespace {

// The boxes' numbers as the waybill prints them: Arial 14 points, red.
const Stil fedexNummer{.schrift = u"Arial"_s, .punkte = 14, .farbe = Qt::red};

} // namespace

// The boxes of the waybill in tab order, each at its place on the paper
// form: the sender, the invoicing note, service, packaging, special handling
// and the two payments down the left; the recipient, the customs broker, the
// shipment and the signature down the right.
QList<Eingabefeld> FedexFelder()
{
    QList<Eingabefeld> felder;
    int beschriftungen = 0;
    // Leaving a field keeps the next one in the upper three quarters of the
    // form.
    const auto kasten = [&](const QString &name, const QString &titel, const Papierplatz &platz) {
        // The box is returned by value, so it outlives the helper's temporary and can be kept
        // under a name where later steps need it, as kasten4, kasten6, zahlung and zoll are.
        return Kurierkasten(felder, beschriftungen, name, platz, titel, fedexNummer)
            .blaettern(Blaettern::ScrollDelta);
    };

    const QString ort = u"Ort"_s;
    const QString bundesland = u"Bundesland"_s;
    const QString land = u"Land"_s;
    const QString plz = u"Postleitzahl"_s;
    const QString strasse = u"Straße und Hausnummer (vollständig anzugeben)"_s;

    // The four numbers are the left, top, right and bottom edge: this box ends at 880, where box 2
    // begins, and at 1150, where the right column begins. F1_5 has no entry here, and the print
    // leaves it out as well.
    kasten(u"1"_s, u"1 Absender"_s, {100, 200, 1150, 880})
        .edit(u"Versanddatum"_s, u"Datum"_s, u"Versand-Datum"_s)
        .edit(u"FedEx Kundennummer"_s, u"F1_1"_s, u"FedEx-Kunden-Nr. des Absenders"_s)
        .edit(u"Telefonnummer (sehr Wichtig)"_s, u"F1_2"_s, u"Telefon-Nr. des Absenders (Wichtig!!!)"_s)
        .edit(u"Von (Ihr Name) "_s, u"F1_3"_s, u"Von (Ihr Name)"_s)
        .edit(u"Firma"_s, u"F1_4"_s, u"Von (Ihr Name)"_s)
        .text(strasse)
        .edit(u"F1_6"_s, u"Straße und HausNr. (Bitte vollständig angeben)"_s)
        .edit(u"F1_7"_s, u"Straße und HausNr. (Bitte vollständig angeben)"_s)
        .edit(ort, u"F1_8"_s, ort)
        .edit(bundesland, u"F1_9"_s, bundesland, true)
        .edit(land, u"F1_10"_s, land)
        .edit(plz, u"F1_11"_s, plz, true);
    const QString hinweise = u"Internationale Rechnungshinweise des Absenders (Angabe freigestellt)"_s;
    kasten(u"2"_s, u"2"_s, {100, 880, 1150, 980}).text(hinweise, true).edit(u"F2_1"_s, hinweise);

    // If several service marks are set, the print takes the first in its own order. With F4_1 and
    // F4_2 both set it marks F4_1 and leaves out the name in F4_3, which prints only when F4_2 is
    // the service.
    Kurierkasten kasten4 = kasten(u"4"_s, u"4"_s, {100, 980, 1150, 1120});
    kasten4
        .text(u"Versandart"_s, true)
        .marke(u"F4_1"_s, u"FedEx International Priority"_s, u"Versandart - FedEx International Priority"_s)
        .marke(u"F4_2"_s, QString(), u"Versandart - sonstige Versandart"_s, true)
        .edit(u"F4_3"_s, u"Versandart - sonstige Versandart"_s, true);
    // The entry fields of another service and another instruction leave the
    // form where it is, and light their mark while the clerk types the name.
    kasten4.letzte().blaettern = Blaettern::Keins;
    // letzte() means the field added last, here F4_3, so both settings have to come before F4_4 is
    // added. FedexHaken pairs the same mark with DBEditF4_3; the two places must name the same
    // control.
    kasten4.letzte().art.markiert = {u"DBCheckBoxF4_2"_s};
    kasten4
        .marke(u"F4_4"_s, u"FedEx International First"_s, u"Versandart - FedEx International First"_s)
        .marke(u"F4_5"_s, u"FedEx Intl. Economy"_s, u"Versandart - FedEx Intl. Economy"_s, true)
        .marke(u"F4_6"_s, u"Fedex intl. Priority Freight"_s, u"Versandart - FedEx intl. Priority Freight"_s, true);
    kasten(u"5"_s, u"5"_s, {100, 1120, 1150, 1200})
        .text(u"Verpackung"_s, true)
        .marke(u"F5_1"_s, u"FedEx Letter/Envelope"_s, u"Verpackung - FedEx Letter/Envelope"_s)
        .marke(u"F5_2"_s, u"FedEx Pak"_s, u"Verpackung - FedEx Pak"_s, true)
        .marke(u"F5_3"_s, u"Andere Verpackung"_s, u"Verpackung - andere Verpackung"_s, true);
    // F6_3 prints only with F6_2 set, and the dry ice's quantity, F6_10 and F6_11 on either side
    // of a comma, only with F6_9; what is typed without its mark does not reach the paper.
    Kurierkasten kasten6 = kasten(u"6"_s, u"6"_s, {100, 1200, 1150, 1470});
    kasten6
        .text(u"Versandanweisung"_s, true)
        .marke(u"F6_1"_s, u"Zur Abholung bereithalten"_s, u"6 Versandanweisung - Zur Abholung bereithalten"_s)
        .marke(u"F6_2"_s, QString(), u"6 Versandanweisung - andere Versandanweisung"_s, true)
        .edit(u"F6_3"_s, u"6 Versandanweisung - andere Versandanweisung"_s, true);
    kasten6.letzte().blaettern = Blaettern::Keins;
    // Has to run before F6_4 is added, or letzte() would reach that mark instead of F6_3.
    kasten6.letzte().art.markiert = {u"DBCheckBoxF6_2"_s};
    kasten6
        .marke(u"F6_4"_s, u"Verzollungsagent"_s, u"6 Versandanweisung - Verzollungsagent"_s)
        .marke(u"F6_5"_s, u"Auslieferung Werktags"_s, u"6 Versandanweiung - Auslieferung Werktags"_s, true)
        .marke(u"F6_6"_s, u"Auslieferung Samstags"_s, u"6 Versandanweisung - Auslieferung Samstags"_s, true)
        .marke(u"F6_7"_s, QString(), QString(), true)
        .text(u"Enthält die Sendsung Gefahrgut"_s)
        .marke(u"F6_8"_s, u"Ja"_s, u"6 Versandanweisung - Gefahrgut"_s, true)
        .marke(u"F6_9"_s, u"Trockeneis"_s, u"6 Versandanweisung - Trockeneis"_s)
        .edit(u"F6_10"_s, u"6 Versandanweisung - Trockeneis in KG,G"_s, true)
        .text(u","_s, true)
        .edit(u"F6_11"_s, u"6 Versandanweisung - Trockeneis in KG,G"_s, true)
        .marke(u"F6_12"_s, u"Versand nur mit Luftfracht"_s, u"6 Versandanweisung - Vertsand nur mit Luftfracht"_s);

    // The three payers serve both payment boxes: box 7 puts two further ways of payment behind
    // them, box 8 takes them as they are.
    const QStringList rechnung{u"Rechnung an Absender"_s, u"Rechnung an Empfänger"_s, u"Rechnung an Dritte"_s};
    Kurierkasten zahlung = kasten(u"7"_s, u"7"_s, {100, 1470, 640, 1800});
    zahlung.text(u"Zahlungsmodus"_s, true);
    const QStringList zahlungsarten = rechnung + QStringList{u"Kreditkarte"_s, u"Bar / Scheck"_s};
    // Fields count from 1 and the list from 0: n = 4 gives F7_4 with zahlungsarten[3],
    // "Kreditkarte". The bound has to match the list's length, 3 + 2 = 5, as a higher index would
    // be out of range.
    for (int n = 1; n <= 5; ++n)
        zahlung.marke(u"F7_%1"_s.arg(n), zahlungsarten[n - 1], u"7 Zahlungsmodus - "_s + zahlungsarten[n - 1]);
    zahlung.edit(u"F7_6"_s, QString()).edit(u"F7_7"_s, QString()).edit(u"F7_8"_s, QString(), true);
    Kurierkasten zoll = kasten(u"8"_s, u"8"_s, {640, 1470, 1150, 1800});
    zoll.text(u"Zollabgaben und Steuern"_s, true);
    for (int n = 1; n <= 3; ++n)
        zoll.marke(u"F8_%1"_s.arg(n), rechnung[n - 1], u"8 Zollangaben und Steuern - "_s + rechnung[n - 1]);
    zoll.edit(u"F8_4"_s, QString());

    // The right column starts here, so the tab order goes from box 8 back up to box 3. F3_4 has no
    // entry, just as F1_5 has none in the sender's box.
    kasten(u"3"_s, u"3 Empfänger"_s, {1150, 200, 2300, 780})
        .edit(u"An (Name des Empfängers)"_s, u"F3_1"_s, u"An (Name des Empfängers)"_s)
        .edit(u"Telefonnummer (Sehr Wichtig)"_s, u"F3_2"_s, u"Telefon-Nr. des Empfängers (Sehr Wichtig!!!)"_s)
        .edit(u"Firma"_s, u"F3_3"_s, u"Firma, Abteilung bzw. Stockwerk"_s)
        .text(u"Abteilung / Stockwerk"_s, true)
        .text(strasse)
        .edit(u"F3_5"_s, u"Straße und Haus-Nr. (Bitte vollständig angeben)"_s)
        .edit(u"F3_6"_s, u"Straße und Haus-Nr. (Bitte vollständig angeben)"_s)
        .edit(ort, u"F3_7"_s, ort)
        .edit(bundesland, u"F3_8"_s, bundesland, true)
        .edit(land, u"F3_9"_s, land)
        .edit(plz, u"F3_10"_s, plz, true);
    kasten(u"B"_s, u"B"_s, {1150, 780, 2300, 980})
        .edit(u"Name des Verzollungsagenten"_s, u"B1"_s, u"Name des Verzollungsagenten"_s)
        .edit(u"Telefonnummer (sehr Wichtig)"_s, u"B2"_s, u"Telefon-Nr. (sehr Wichtig!!!)"_s)
        .edit(u"Ort / Land"_s, u"B3"_s, u"Ort / Land"_s)
        .edit(plz, u"B4"_s, plz, true);
    const QString beschreibung = u"Vollständige Beschreibung des Inhaltes"_s;
    // Two halves of one sentence: ankreuzen is the title of the mark F9_10, this half is the text
    // placed after it, and the mark's longer text joins both.
    const QString freierVerkehr = u"die Waren nicht im freien Verkehr befinden"_s;
    const QString ankreuzen = u"Bitte hier ankreuzen und Rechnung beilegen falls sich "_s;
    // F9_3 is one mark for two units. When it is set, the print writes the weight F9_2 and an x on
    // the upper unit line, otherwise on the lower one.
    kasten(u"9"_s, u"9"_s, {1150, 980, 2300, 1330})
        .text(u"Sendungsinformationen"_s, true)
        .edit(u"Anzahl der Frachtstücke Absender verladen und zählen"_s, u"F9_1"_s,
              u"9 Sendungsinformationen - Anzahl der Frachtstücke"_s)
        .edit(u"Gesamttgewicht (Ein Feld markieren und eintragen."_s, u"F9_2"_s,
              u"9 Sendungsinformationen - Gesamtgewicht "_s)
        .marke(u"F9_3"_s, u"lbs. / kgs."_s, u"9 Sendunghsinformationen - Gesamtgewicht in lbs/kgs"_s, true)
        .edit(u"Ursprungsland"_s, u"F9_4"_s, u"9 Sendungsinformationen - Ursprungsland"_s)
        .edit(u"Währung für Wertangabe eingeben"_s, u"F9_5"_s, u"Währung für die Wertangabe"_s, true)
        .edit(u"Gesamter Transportversicherungswert"_s, u"F9_6"_s, u"Gesamter Transportversicherungswert"_s)
        .edit(u"Gesamter Zollwert"_s, u"F9_7"_s, u"Gesamter Zollwert"_s, true)
        .text(beschreibung)
        .edit(u"F9_8"_s, beschreibung)
        .edit(u"F9_9"_s, beschreibung)
        .marke(u"F9_10"_s, ankreuzen, ankreuzen + u" "_s + freierVerkehr)
        .text(freierVerkehr);
    // F10_11 comes before F10_1 because the list follows the paper form and not the field numbers:
    // the tax number on top, the signature below.
    kasten(u"10"_s, u"10"_s, {1150, 1330, 2300, 1800})
        .edit(u"Steuernummer des Empfngers für Zollzwecke"_s, u"F10_11"_s,
              u"Steuer-Nr. des Empfängers für Zollzwecke"_s)
        .edit(u"UnterSchrift des Absenders (Erforderlich)"_s, u"F10_1"_s, u"Unterschrift des Abenders (erforderlich)"_s);
    return felder;
}
