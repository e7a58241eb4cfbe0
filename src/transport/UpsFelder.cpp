/*
 * Describes the waybill's entry form as two lists of data. UpsFelder strings the boxes together
 * through two small makers, one for an edit and one for a flag with its caption, and then goes
 * back over parts of the list, by index or by box name, to add what the makers leave out.
 * UpsAuswahlen describes the two customer searches that fill some of these boxes. Only texts tie
 * the parts together: button and control names must agree between the two lists, and field names
 * with the positions in UpsDruck.cpp, so a renaming has to be made in each of these places.
 */
#include "transport/Ups.h"

#include "common/eingabe/Feldreihen.h"

using namespace Qt::StringLiterals;
using feldreihen::zahlenfeld;

namespace {

// Leaving a box keeps the next one in the upper three quarters of the form.
constexpr Blaettern upsWeiter = Blaettern::ScrollDelta;

// One text box. Entries with the same `kasten` belong together, and only the first of them is
// given a `platz`; the later ones leave it empty. `neben` sets the box beside the entry before it.
Eingabefeld upsEdit(const QString &name, const QString &feld, const QString &kasten, const QString &hilfe,
                    const Papierplatz &platz = {}, bool neben = false)
{
    // What is not named here keeps its default, among it `auswahl`, which UpsFelder sets
    // afterwards for the address boxes. Designated initialisers must follow the order in which
    // Eingabefeld declares its members.
    return {.steuerelement = name, .feld = feld, .kasten = kasten, .platz = platz, .hilfe = hilfe,
            .nebenVorigem = neben, .blaettern = upsWeiter};
}

// A flag without a caption of its own and its caption beside it; where the
// caption `schaltet`, a click on it ticks or clears the flag.
QList<Eingabefeld> upsFlagge(const QString &name, const QString &feld, const QString &kasten, const QString &hilfe,
                             const QString &label, const QString &titel, bool schaltet, bool neben = false,
                             const Papierplatz &platz = {})
{
    // Always two entries, the flag first and its caption second; UpsFelder counts on that order
    // when it reaches for a flag by index. Field, place and help go to the flag alone. `neben` is
    // about the flag too, since the caption always stands beside it.
    return {Eingabefeld{.steuerelement = name, .feld = feld, .kasten = kasten, .platz = platz, .hilfe = hilfe,
                        .art = jaNein(), .nebenVorigem = neben, .blaettern = upsWeiter},
            Eingabefeld{.steuerelement = label, .kasten = kasten, .art = beschriftung(schaltet ? name : QString()),
                        .nebenVorigem = true, .beschriftung = titel}};
}

} // namespace

// The boxes of the waybill in tab order, each at its place on the paper
// form: shipper and consignee on the left, services and shipment in the
// middle, Saturday delivery, instructions, signature and the two shipment
// notes on the right, payment and billing across the foot. The control
// names are stored in Memo_22 (the fixed fields), so they stay as they are.
QList<Eingabefeld> UpsFelder()
{
    // The title of both telephone boxes. Their `kasten` names differ (shipper and consignee),
    // which keeps two boxes apart that read the same on the form.
    const QString telefon = u"Telefonnummer (sehr wichtig)"_s;
    // Used in two ways: as the title of both country boxes and as the caption Label21 in the
    // third-party billing box.
    const QString staat = u"Staat"_s;
    // The names from here on are shared by several entries of one box. The entries are grouped by
    // equal text, so one constant for each name keeps a spelling slip from splitting a box.
    const QString versender = u"Versender"_s;
    const QString empfaenger = u"Empfänger"_s;
    const QString service = u"Service"_s;
    const QString umschlag = u"Umschlag"_s;
    const QString dokumente = u"Dokumente"_s;
    const QString verkehr = u"Freier Verkehr"_s;
    // Also the key by which the loop further down finds the captions of the payment options.
    const QString zahlung = u"Zahlungsoptionen"_s;
    const QString dritte = u"Rechnungsstellung an Dritte"_s;
    // Serves as the box name and as the help text of DBEdit24, so a new wording changes both.
    const QString haftung = u"Haftungswert der Sendung"_s;
    const QString beschreibung = u"Beschreibung der Waren"_s;
    const QString samstag = u"Samstag"_s;
    const QString anweisungen = u"Besondere Anweisungen"_s;
    const QString unterschrift = u"Unterschrift des Versenders"_s;
    // Only the shipper's address help goes through mitUebernahme; the consignee's is used as it
    // stands.
    const QString anschriftVersender = mitUebernahme(u"Anschrift des Versenders"_s);
    const QString anschriftEmpfaenger = u"Anschrift des Empfängers"_s;
    const QString hilfeService = u"Service: "_s;
    const QString hilfeZahlung = u"Zahlungsoptionen: "_s;
    const QString hilfeDritte = u"Rechnungsstellung an Dritte: "_s;

    // A place is left, top, right, bottom, and neighbours share an edge: DBEdit1 ends at 500,
    // where DBEdit2 begins. Moving one edge means moving the neighbour's as well. This first list
    // holds edits only, one entry for each, so DBEdit1 to DBEdit20 sit at the indices 0 to 19.
    QList<Eingabefeld> felder{
        upsEdit(u"DBEdit1"_s, u"U1_1"_s, u"Kundennumer des Versenders"_s, u"Kunden-Nr. des Versenders"_s,
                {80, 130, 500, 220}),
        upsEdit(u"DBEdit2"_s, u"U1_2"_s, u"UST.-Ident-Nummer des Versenders"_s, u"UstId-Nr. des Versenders"_s,
                {500, 130, 980, 220}),
        upsEdit(u"DBEdit3"_s, u"U1_3"_s, u"Name des Versenders"_s, u"Name des Versenders"_s, {80, 220, 500, 310}),
        mitKastentitel(upsEdit(u"DBEdit4"_s, u"U1_4"_s, u"Telefon des Versenders"_s,
                            u"Telfon-Nr. des Versenders (sehr Wichtig !!!)"_s, {500, 220, 980, 310}),
                    telefon),
        mitKastentitel(upsEdit(u"DBEdit5"_s, u"U1_5"_s, versender, anschriftVersender, {80, 310, 980, 510}), QString()),
        upsEdit(u"DBEdit6"_s, u"U1_6"_s, versender, anschriftVersender),
        upsEdit(u"DBEdit7"_s, u"U1_7"_s, versender, anschriftVersender),
        upsEdit(u"DBEdit8"_s, u"U1_8"_s, versender, anschriftVersender),
        upsEdit(u"DBEdit9"_s, u"U1_9"_s, u"Postleitzahl (sehr wichtig)"_s, u"Postleitzahl des Versenders"_s,
                {80, 510, 500, 600}),
        mitKastentitel(upsEdit(u"DBEdit10"_s, u"U1_10"_s, u"Staat des Versenders"_s, u"Staat des Versenders"_s,
                            {500, 510, 980, 600}),
                    staat),

        upsEdit(u"DBEdit11"_s, u"U2_1"_s, u"Kundennummer des Empfängers"_s, u"Kunden-Nr. des Empfängers"_s,
                {80, 600, 500, 700}),
        upsEdit(u"DBEdit12"_s, u"U2_2"_s, u"Steuer / Zoll-Nr. etc. des Empfänger"_s,
                u"Steuer / Zoll-Nr des Empfängers"_s, {500, 600, 980, 700}),
        upsEdit(u"DBEdit13"_s, u"U2_3"_s, u"Name der Kontaktperson"_s, u"Name der Kontaktperson des Empfängers"_s,
                {80, 700, 500, 780}),
        mitKastentitel(upsEdit(u"DBEdit14"_s, u"U2_4"_s, u"Telefon des Empfängers"_s,
                            u"Telefon-Nr. des Empfängers (sehr Wichtig !!!)"_s, {500, 700, 980, 780}),
                    telefon),
        mitKastentitel(upsEdit(u"DBEdit15"_s, u"U2_5"_s, empfaenger, anschriftEmpfaenger, {80, 780, 980, 980}),
                       QString()),
        upsEdit(u"DBEdit16"_s, u"U2_6"_s, empfaenger, anschriftEmpfaenger),
        upsEdit(u"DBEdit17"_s, u"U2_7"_s, empfaenger, anschriftEmpfaenger),
        upsEdit(u"DBEdit18"_s, u"U2_8"_s, empfaenger, anschriftEmpfaenger),
        upsEdit(u"DBEdit19"_s, u"U2_9"_s, u"Postleitzahl (Sehr wichtig)"_s,
                u"Postleitzahl des Empfängers (sehr Wichtig !!!)"_s, {80, 980, 500, 1060}),
        mitKastentitel(upsEdit(u"DBEdit20"_s, u"U2_10"_s, u"Staat des Empfängers"_s, u"Staat des Empfängers"_s,
                            {500, 980, 980, 1060}),
                    staat),
    };
    // F9 in the address, postcode and country opens the customers.
    for (int i = 4; i < 10; ++i) {
        // Indices 4 to 9 are DBEdit5 to DBEdit10, and ten further on are DBEdit15 to DBEdit20. An
        // entry put in or taken out above shifts both ranges. The names must match a `knopf` in
        // UpsAuswahlen.
        felder[i].auswahl = u"sbVersender"_s;
        felder[i + 10].auswahl = u"sbEmpfaenger"_s;
    }

    // DBCheckBox3 is stored in U3_3 although the other services use U5_1 to U5_4. The print
    // follows this: it marks U3_3 among the services and leaves it out of the payment options.
    felder << upsFlagge(u"DBCheckBox1"_s, u"U5_1"_s, service, hilfeService + u"Express Plus"_s, u"Label1"_s,
                        u"Express Plus"_s, true, false, {990, 130, 1600, 510})
           << upsFlagge(u"DBCheckBox2"_s, u"U5_2"_s, service, hilfeService + u"Express"_s, u"Label2"_s, u"Express"_s,
                        true)
           << upsFlagge(u"DBCheckBox3"_s, u"U3_3"_s, service, u"Express Saver"_s, u"Label3"_s, u"Express Saver"_s, true)
           << upsFlagge(u"DBCheckBox4"_s, u"U5_3"_s, service, hilfeService + u"Expedited"_s, u"Label4"_s,
                        u"Expedited"_s, true)
           << upsFlagge(u"DBCheckBox5"_s, u"U5_4"_s, service, hilfeService + u"Standard"_s, u"Label5"_s,
                        u"Standard"_s, true)
           << beschriftet(u"Label6"_s, service, u"Nur für Waren im freien Verkehr Innerhalb der EU"_s, true);

    // The list order is the tab order, not the order on paper: the envelope flag comes between the
    // number of packages and the two weights, although its box lies below all three.
    felder << upsEdit(u"DBEdit21"_s, u"U6_1"_s, u"Anzahl der Packstücke der Sendung"_s,
                      u"Anzahl Packstücke der Sendung"_s, {990, 510, 1140, 600});
    // Kept in a variable of its own because upsFlagge returns a pair and the flag in it is still
    // to be changed before both are appended.
    QList<Eingabefeld> envelope = upsFlagge(u"DBCheckBox6"_s, u"U6_3"_s, umschlag, u"Express Envelope"_s, u"Label7"_s,
                                            u"Express Envelope"_s, true, false, {990, 600, 1600, 700});
    // Index 0 is the flag, the entry that carries the box's place. Its title is emptied, while
    // `kasten` keeps the name that holds flag and caption together.
    envelope[0].kastentitel = QString();
    felder << envelope;
    // The two weights here and U7_2 further down are the number fields, the same three that
    // UpsDruck.cpp prints through upsZahl, where empty becomes 0. The number of packages, U6_1, is
    // plain text in both places.
    felder << zahlenfeld(upsEdit(u"DBEdit22"_s, u"U6_2"_s, u"Tatsächliches Gesamtgewicht der Sendung"_s,
                                    u"Gesamtgewicht der Sendung"_s, {1140, 510, 1370, 600}))
           << zahlenfeld(upsEdit(u"DBEdit23"_s, u"U6_4"_s, u"Gesamtes Volumengewicht der Sendung"_s,
                                    u"Gesamtes Volumengewicht der Sendung"_s, {1370, 510, 1600, 600}))
           << beschriftet(u"Label8"_s, haftung, u"DM"_s, false, {990, 700, 1600, 780})
           << upsEdit(u"DBEdit24"_s, u"U6_5"_s, haftung, haftung, {}, true)
           << beschriftet(u"Label9"_s, haftung, u",00"_s, true)
           << upsEdit(u"DBEdit25"_s, u"U6_6"_s, u"Referenz-Nr. 1 (Optional)"_s, u"Referenz-Nr (Angabe freigestellt)"_s,
                      {990, 780, 1300, 880})
           << upsEdit(u"DBEdit26"_s, u"U6_7"_s, u"Referenz-Nr. 2 (Optional)"_s, u"Referenz-Nr (Angabe freigestellt)"_s,
                      {1300, 780, 1600, 880})
           << upsEdit(u"DBEdit27"_s, u"U6_8"_s, beschreibung, QString(), {990, 880, 1600, 980})
           << upsEdit(u"DBEdit28"_s, u"U6_9"_s, beschreibung, QString());
    // Two notes in one list. After the next statement it holds DBCheckBox7, Label10, Label11,
    // DBCheckBox8 and Label12, at the indices 0 to 4.
    QList<Eingabefeld> notizen =
        upsFlagge(u"DBCheckBox7"_s, u"U6_10"_s, dokumente, u"Sendung enthält nur Dokumente"_s, u"Label10"_s,
                  u"Nur Documente "_s, true, false, {1600, 780, 2060, 880});
    // A second caption for the same flag: it names DBCheckBox7 as well, so a click on it switches
    // the flag just as a click on Label10 does.
    notizen << Eingabefeld{.steuerelement = u"Label11"_s, .kasten = dokumente, .art = beschriftung(u"DBCheckBox7"_s),
                           .beschriftung = u"Bitte Markieren wenn Sendung kein Handelswert enhält"_s}
            << upsFlagge(u"DBCheckBox8"_s, u"U6_11"_s, verkehr,
                         u"Waren unterliegen nicht dem freien Verkehr innerhalb der EU"_s, u"Label12"_s,
                         u"Waren unterliegen nicht dem Freien Verkehr innerhalb der EU"_s, true, false,
                         {1600, 880, 2060, 980});
    // 0 and 3 are the two flags, 3 and not 2 because the first note has an additional caption.
    // Another entry before DBCheckBox8 would move the second index.
    notizen[0].kastentitel = QString();
    notizen[3].kastentitel = QString();
    felder << notizen;

    // Unlike the services, these captions do not switch their flags when clicked. `neben` arranges
    // the seven options in rows of three, three and one. The field numbers jump from U3_2 to U3_4,
    // as U3_3 belongs to a service.
    felder << upsFlagge(u"DBCheckBox9"_s, u"U3_1"_s, zahlung, hilfeZahlung + u"Frei Haus"_s, u"Label13"_s,
                        u"Frei Haus"_s, false, false, {80, 1100, 2060, 1200})
           << upsFlagge(u"DBCheckBox10"_s, u"U3_2"_s, zahlung, hilfeZahlung + u"Unfrei"_s, u"Label14"_s, u"Unfrei"_s,
                        false, true)
           << upsFlagge(u"DBCheckBox11"_s, u"U3_4"_s, zahlung, hilfeZahlung + u"Am EX, EURO / Master Card oder Visa"_s,
                        u"Label15"_s, u"Am EX, Euro/ Master Card oder Visa"_s, false, true)
           << upsFlagge(u"DBCheckBox12"_s, u"U3_5"_s, zahlung, hilfeZahlung + u"F.O.B."_s, u"Label16"_s, u"F.O.B."_s,
                        false)
           << upsFlagge(u"DBCheckBox13"_s, u"U3_6"_s, zahlung, hilfeZahlung + u"C & F"_s, u"Label17"_s, u"C & F"_s,
                        false, true)
           << upsFlagge(u"DBCheckBox14"_s, u"U3_7"_s, zahlung, hilfeZahlung + u"Frei Haus Verzollt ohne EUSt."_s,
                        u"Label18"_s, u"Frei Haus Verzollt Ohne EUSt."_s, false, true)
           << upsFlagge(u"DBCheckBox15"_s, u"U3_8"_s, zahlung,
                        hilfeZahlung + u"Alle Zölle und Steuern zu Lasten des Versenders"_s, u"Label19"_s,
                        u"Alle Zölle und Steuern zu Lasten des Versenders"_s, false)
           << upsEdit(u"DBEdit29"_s, u"U3_9"_s, u"Kreditkarten-Nr."_s, u"Kreditkarten-Nr."_s, {80, 1200, 1000, 1280})
           << upsEdit(u"DBEdit30"_s, u"U3_10"_s, u"Ablaufdatum"_s, u"Ablauf der Krditkarte (Monat)"_s,
                      {1000, 1200, 1400, 1280})
           << upsEdit(u"DBEdit31"_s, u"U3_11"_s, u"Ablaufdatum"_s, u"Ablauf der Kredikarte (Jahr)"_s, {}, true)
           << beschriftet(u"Label20"_s, dritte, u"UPS - Kundennummer"_s, false, {1400, 1200, 2060, 1280})
           << upsEdit(u"DBEdit32"_s, u"U4_1"_s, dritte, hilfeDritte + u"UPS-Kunden-Nr."_s, {}, true)
           << beschriftet(u"Label21"_s, dritte, staat, true)
           << upsEdit(u"DBEdit33"_s, u"U4_2"_s, dritte, hilfeDritte + u"Staat"_s, {}, true)
           << beschriftet(u"Label22"_s, dritte, u"Name der Firma"_s)
           << upsEdit(u"DBEdit34"_s, u"U4_3"_s, dritte, hilfeDritte + u"Name der Firma"_s, {}, true);
    // The payment options have the width of the form: each caption on one
    // line.
    for (Eingabefeld &feld : felder) {
        // Has to run after the payment options are appended, since it sees only what is already in
        // the list. Both conditions are needed: the box name alone would also match the flags, the
        // kind alone the captions of other boxes.
        if (feld.kasten == zahlung && feld.art == Feldart::Beschriftung)
            feld.stil.ohneUmbruch = true;
    }

    // Leaving Saturday delivery leaves the form where it is.
    felder << Eingabefeld{.steuerelement = u"DBCheckBox16"_s, .feld = u"U7_1"_s, .kasten = samstag,
                          .platz = {1600, 130, 2060, 220}, .hilfe = u"Samstagszustellung"_s, .art = jaNein(),
                          .beschriftung = u"Samstagszustellung"_s, .kastentitel = QString(),
                          .stil = {.fett = true, .farbe = Qt::blue}}
           << zahlenfeld(upsEdit(u"DBEdit35"_s, u"U7_2"_s, u"Anzahl der Empfangsbestätigungen"_s,
                                    u"Anzahl der Empfangsbestätigungen"_s, {1600, 220, 2060, 310}))
           << upsEdit(u"DBEdit36"_s, u"U7_3"_s, anweisungen, anweisungen, {1600, 310, 2060, 600});
    // Continues DBEdit36 with U7_3, the first line of the instructions: 4 gives DBEdit37 with
    // U7_4, and 7 gives DBEdit40 with U7_7.
    for (int zeile = 4; zeile <= 7; ++zeile)
        felder << upsEdit(u"DBEdit%1"_s.arg(33 + zeile), u"U7_%1"_s.arg(zeile), anweisungen, anweisungen);
    // The date is kept as three texts, U8_1 to U8_3, because the print sets day, month and year at
    // positions of their own. The caption TT comes first and so carries the place for the whole
    // box.
    felder << beschriftet(u"Label23"_s, unterschrift, u"TT"_s, false, {1600, 600, 2060, 780})
           << upsEdit(u"DBEdit41"_s, u"U8_1"_s, unterschrift, u"Datum (Tag)"_s, {}, true)
           << beschriftet(u"Label24"_s, unterschrift, u"MM"_s, true)
           << upsEdit(u"DBEdit42"_s, u"U8_2"_s, unterschrift, u"Datum (Monat)"_s, {}, true)
           << beschriftet(u"Label25"_s, unterschrift, u"JJ"_s, true)
           << upsEdit(u"DBEdit43"_s, u"U8_3"_s, unterschrift, u"Datum (Jahr)"_s, {}, true)
           << upsEdit(u"DBEdit44"_s, u"U8_4"_s, unterschrift, unterschrift);
    // The names in use run without a gap to DBEdit44, DBCheckBox16 and Label25; a new control
    // needs a number beyond these.
    return felder;
}

// The customer's telephone, name lines and street into the shipper's or the
// consignee's boxes (number, postcode and country stay); the focus goes on
// to the consignee's customer number or to "Express Plus" either way.
QList<Auswahlbindung> UpsAuswahlen()
{
    // The order matters: each column belongs to the control at the same position in the lists
    // below, so telefon goes with DBEdit4 or DBEdit14 and strasse with DBEdit8 or DBEdit18. A
    // column added here needs a control in both lists.
    const QStringList spalten{u"telefon"_s, u"name1"_s, u"name2"_s, u"name3"_s, u"strasse"_s};
    // Both searches use the same AuswahlKunde and differ only in their targets, the consignee's
    // control numbers being ten higher. Each focus target is the entry that follows the country
    // box of its address in tab order.
    return {
        Auswahlbindung{.knopf = u"sbVersender"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = u"DBEdit5"_s,
                       .zuordnungen = zeilenweise(spalten, {u"DBEdit4"_s, u"DBEdit5"_s, u"DBEdit6"_s, u"DBEdit7"_s,
                                                            u"DBEdit8"_s}),
                       .fokus = FokusDanach::Ziel, .fokusZiel = u"DBEdit11"_s},
        Auswahlbindung{.knopf = u"sbEmpfaenger"_s, .auswahl = u"AuswahlKunde"_s,
                       .nebenSteuerelement = u"DBEdit15"_s,
                       .zuordnungen = zeilenweise(spalten, {u"DBEdit14"_s, u"DBEdit15"_s, u"DBEdit16"_s,
                                                            u"DBEdit17"_s, u"DBEdit18"_s}),
                       .fokus = FokusDanach::Ziel, .fokusZiel = u"DBCheckBox1"_s},
    };
}
