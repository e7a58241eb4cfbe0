/*
 * Builds the DHL waybill's entry form and its two customer lookups as data. DhlFelder opens one
 * area after another on a shared list, and settings such as the kind of check box hold for the
 * boxes after them until changed. A last pass over the finished list ties boxes to the lookup
 * buttons by field name, and DhlAuswahlen describes what those buttons fill. The two functions
 * meet only in strings, the button names and the control names (DBEdit plus the field), so a
 * rename has to be made on both sides.
 */
#include "transport/Dhl.h"

#include "transport/Kurierdienst.h"

#include "common/eingabe/Feldreihen.h"

using namespace Qt::StringLiterals;

namespace {

// The headings of areas 2 to 8: bold, a point above the captions.
const Stil dhlUeberschrift{.groesser = 1, .fett = true};

// A check box of the areas that light it white on navy while focused.
Feldtyp dhlMarke(Feldtyp art = Feldart::Kontrollkaestchen)
{
    // The kind must fit what the print compares with: the default check box keeps a Boolean,
    // printed by dhlHaken on "True", while jaNein() keeps "J" or "N", printed by dhlFlagge on "J".
    return fokusmarke(art);
}

// A box of a group of which one may be ticked; the dependent controls only
// while it is.
Feldtyp dhlGruppe(const QString &gruppe, const QStringList &abhaengige = {})
{
    // Boxes belong together by an equal group string, not by standing side by side. An empty
    // string leaves the box on its own, as with D3_13, which only switches its dependent sum.
    Feldtyp art = dhlMarke();
    art.gruppe = gruppe;
    art.abhaengige = abhaengige;
    return art;
}

} // namespace

// The eight areas of the waybill and its charges, in tab order: invoice
// recipient and insurance, sender and receiver down the left with the
// services below them; the shipment, its contents, the international
// details, the terms and the charges down the right.
QList<Eingabefeld> DhlFelder()
{
    QList<Eingabefeld> felder;
    // Declared beside the list and handed to each area along with it, so that no area begins a
    // count of its own.
    int beschriftungen = 0;
    // Only the branch for the plain heading builds HTML, hence the escaping there. The closing
    // area of charges takes that branch as well as area 1.
    const auto bereich = [&](const QString &titel, const Papierplatz &platz, bool fett = true) {
        // Area 1's heading keeps the plain caption font, its number too.
        return fett ? Kurierkasten(felder, beschriftungen, titel, platz, {}, dhlUeberschrift)
                    : Kurierkasten(felder, beschriftungen, titel, platz, u"<span>"_s + titel.toHtmlEscaped() + u"</span>"_s);
    };

    const QString rechnung = u"1. Rechnungsempfänger und Transportversicherung"_s;
    // The insurance sum D4_23 hangs on the tick in D3_13 twice: here DBEditD4_23 is its dependent
    // control, and the print writes the sum only while D3_13 holds "True". The three ways of
    // billing and the three ways of paying are separate groups, so one of each can be ticked.
    bereich(rechnung, {0, 0, 1000, 480}, false)
        .hilfe(rechnung)
        .blaettern(Blaettern::NachOben)
        .text(u"Rechnung an"_s)
        .markenart(dhlGruppe(u"Rechnung an"_s))
        .marke(u"D3_10"_s, u"Absender"_s, {}, true)
        .marke(u"D3_11"_s, u"Empfänger"_s, {}, true)
        .marke(u"D3_12"_s, u"Dritte"_s, {}, true)
        .blaettern(Blaettern::Keins)
        .edit(u"DHL-Kundennummer des Rechnungsempfängers"_s, u"N1"_s, QString())
        .blaettern(Blaettern::NachOben)
        .markenart(dhlGruppe(u"Zahlung"_s))
        .marke(u"N2"_s, u"Barzahlung"_s)
        .marke(u"N3"_s, u"Scheck"_s, {}, true)
        .marke(u"N4"_s, u"Kreditkarte"_s, {}, true)
        .text(u"Versicherung"_s)
        .text(u"Informationen siehe Rückseite"_s, true)
        .markenart(dhlGruppe({}, {u"DBEditD4_23"_s}))
        .marke(u"D3_13"_s, u"Ja"_s)
        .blaettern(Blaettern::Keins)
        .edit(u"Versicherungssumme in € "_s, u"D4_23"_s, {}, true);

    // These hints tell the user that data can be taken over. They go to D1_4 to D1_7, and D1_3 has
    // its own wording; the same five fields are listed in the loop at the end that gives them the
    // sender's lookup, so keep hints and list in step.
    const QString firmaAbsender = mitUebernahme(u"2. Absender: Firma"_s);
    const QString adresseAbsender = mitUebernahme(u"2. Absender: Adresse"_s);
    bereich(u"2. Absender"_s, {0, 480, 1000, 1120})
        .edit(u"Kundennummer des Absenders"_s, u"D1_1"_s, u"2. Absender: Kunden-Nr. des Absenders"_s)
        .edit(u"Name des Absenders"_s, u"D1_2"_s, u"2. Absender: Name des Absenders"_s)
        .edit(u"Geschäftszeichen des Absenders"_s, u"D1_3"_s,
              u"2. Absender: Geschäftszeichen des Absenders - (hier besteht eine Übernahmemöglicheit)"_s)
        .edit(u"Firma"_s, u"D1_4"_s, firmaAbsender)
        .edit(u"Adresse"_s, u"D1_5"_s, adresseAbsender)
        .edit(u"D1_6"_s, adresseAbsender)
        .edit(u"D1_7"_s, adresseAbsender)
        .edit(u"Postleitzahl"_s, u"D1_8"_s, u"2. Absender: Postleitzahl"_s)
        .edit(u"Telefon-/Fax-Nummer oder E-Mail-Adresse"_s, u"D1_9"_s, u"2. Absender: Telefon-/Fax-/Telex-Nr."_s);

    // Here the takeover hint goes to D2_1 to D2_4, the boxes that open the receiver's lookup. The
    // telephone box D2_8 is filled by that lookup too but does not open it.
    const QString adresseEmpfaenger = mitUebernahme(u"3. Empfänger: Adresse"_s);
    bereich(u"3. Empfänger"_s, {0, 1120, 1000, 1700})
        .edit(u"Firma"_s, u"D2_1"_s, mitUebernahme(u"3. Empfänger: Firma"_s))
        .edit(u"Auslieferadresse"_s, u"D2_2"_s, adresseEmpfaenger)
        .edit(u"D2_3"_s, adresseEmpfaenger)
        .edit(u"D2_4"_s, adresseEmpfaenger)
        .edit(u"Postleitzahl"_s, u"D2_5"_s, u"3. Empfänger: Postleitzahl"_s)
        .edit(u"Land"_s, u"D2_6"_s, u"3. Empfänger: Land"_s)
        .edit(u"Kontaktperson"_s, u"D2_7"_s, u"3. Empfänger: Kontaktperson"_s)
        .edit(u"Telefon-/Fax-Nummer oder E-Mail-Adr."_s, u"D2_8"_s, u"3. Empfänger: Telefon-/Fax-/Telex-Nr."_s);

    // The weight's boxes go by it and their units after them; the box after
    // the grams, without a caption of its own, by its area.
    const QString angaben = u"4. Angaben zur Sendung"_s;
    const QString gewicht = u"Gewicht"_s;
    // Kept in a variable because the loops below go on adding heads and boxes to this same area.
    Kurierkasten sendung = bereich(angaben, {1000, 0, 2100, 480});
    sendung.hilfe(angaben)
        .blaettern(Blaettern::NachOben)
        .edit(u"Anzahl der Packstücke"_s, u"D4_1"_s, QString())
        .edit(gewicht, u"D4_2"_s, {}, true)
        .benannt(feldreihen::mitZeile(gewicht, u"kg"_s))
        .text(u"kg"_s, true)
        .edit(u"D4_3"_s, {}, true)
        .benannt(feldreihen::mitZeile(gewicht, u"g"_s))
        .text(u"g"_s, true)
        .edit(u"D3_16"_s, {}, true)
        .benannt(angaben)
        .text(u"Abmessungen in cm"_s);
    // The dimensions in columns under their heads, each box going by its
    // column's.
    const QStringList koepfe{u"Stück"_s, u"Länge"_s, u"Breite"_s, u"Höhe"_s};
    // The flag is false for "Stück", which starts the line, and true for the other three, which
    // stand beside it.
    for (int i = 0; i < koepfe.size(); ++i)
        sendung.text(koepfe[i], i > 0);
    // The four heads are the last entries of the list, so size minus 4 is "Stück": with 40 entries
    // it is index 36. Anything added between the loop and this line would put the column mark on
    // the wrong entry.
    felder[felder.size() - 4].gleicheSpalten = u"Abmessungen"_s;
    // The same fields in the same order as the print's table in DhlDruck.cpp. The names follow no
    // pattern (the first line mixes N5 with D4_4 to D4_6), so they are written out rather than
    // counted up.
    const QList<QStringList> abmessungen{{u"N5"_s, u"D4_4"_s, u"D4_5"_s, u"D4_6"_s},
                                         {u"N6"_s, u"N7"_s, u"N8"_s, u"N9"_s},
                                         {u"N10"_s, u"N11"_s, u"N12"_s, u"N13"_s},
                                         {u"N14"_s, u"N15"_s, u"N16"_s, u"N17"_s}};
    for (const QStringList &reihe : abmessungen) {
        // A box takes its name from the head with the same index, so a line may not hold more
        // boxes than there are heads.
        for (int i = 0; i < reihe.size(); ++i)
            sendung.edit(reihe[i], {}, i > 0).benannt(koepfe[i]);
        // Marks the first box of the line just added, for example N6 in the second, with the same
        // word as the heads, so that all five lines share their columns. It counts on four entries
        // a line; benannt adds none.
        felder[felder.size() - 4].gleicheSpalten = u"Abmessungen"_s;
    }

    // The hint is kept apart from the heading, which also asks for English.
    const QString inhalt = u"5. Vollständige Inhaltsbeschreibung"_s;
    bereich(u"5. Vollständige Inhaltsbeschreibung - Bitte in englischer Sprache"_s, {1000, 480, 2100, 640})
        .hilfe(inhalt)
        .edit(u"D3_17"_s)
        .edit(u"D3_18"_s)
        .edit(u"D3_19"_s);

    // The group for import and duties is set twice under one name: D3_27 to D3_29 still exclude
    // each other, but only D3_29, "Andere", has the text box D3_30 as its dependent.
    bereich(u"6. Nur bei Internationalen Warenversand"_s, {1000, 640, 2100, 960})
        .hilfe(u"6. Nur bei internationalem Warenversand"_s)
        .edit(u"USt-IDNr. des Absenders"_s, u"D3_20"_s, QString())
        .edit(u"USt-IDNr. des Empfängers"_s, u"D3_21"_s, {}, true)
        .edit(u"Deklarierter Zollwert"_s, u"D3_22"_s, QString())
        .edit(u"Warentarifnummer"_s, u"D3_23"_s, {}, true)
        .text(u"Art der Ausfuhr"_s)
        .markenart(dhlGruppe(u"Art der Ausfuhr"_s))
        .marke(u"D3_24"_s, u"Permamente Ausfuhr"_s, {}, true)
        .marke(u"D3_25"_s, u"Reparatur / Rücksendung"_s, {}, true)
        .marke(u"D3_26"_s, u"Temporäre Ausfuhr"_s, {}, true)
        .text(u"Einfuhrangaben / Zölle"_s)
        .markenart(dhlGruppe(u"Einfuhrangaben / Zölle"_s))
        .marke(u"D3_27"_s, u"Empfänger"_s, {}, true)
        .marke(u"D3_28"_s, u"Absender"_s, {}, true)
        .markenart(dhlGruppe(u"Einfuhrangaben / Zölle"_s, {u"DBEditD3_30"_s}))
        .marke(u"D3_29"_s, u"Andere"_s, {}, true)
        .edit(u"D3_30"_s, {}, true)
        .inhalt(u"Andere"_s);

    const QString bedingungen = u"7. DHL Allgemeine Transportbedingungen"_s;
    // The date is three fields, which the register fills in a new waybill: on a fifth of March
    // D5_2 gets "05" and D5_3 "03". Boxes without a caption, or sharing one, are told apart by the
    // name given after them.
    bereich(u"7. DHL Allgemeine Transportbedignungen"_s, {1000, 960, 2100, 1120})
        .hilfe(bedingungen)
        .edit(u"Unterschrift"_s, u"D5_1"_s, QString())
        .edit(u"Datum"_s, u"D5_2"_s, {}, true)
        .inhalt(u"Tag"_s)
        .edit(u"D5_3"_s, {}, true)
        .inhalt(u"Monat"_s)
        .edit(u"D5_4"_s, {}, true)
        .inhalt(u"Jahr"_s)
        .edit(u"ORIGIN"_s, u"Orgin"_s, u"Origin"_s)
        .edit(u"DESTINATION"_s, u"Des1"_s, u"Destination"_s, true)
        .inhalt(u"1. Teil"_s)
        .edit(u"Des2"_s, u"Destination"_s, true)
        .inhalt(u"2. Teil"_s)
        .edit(u"Des3"_s, u"Destination"_s, true)
        .inhalt(u"3. Teil"_s);

    const QString service = u"8. Service & Produkte"_s;
    Kurierkasten produkte = bereich(service, {0, 1700, 1000, 2200});
    produkte.hilfe(service).markenart(dhlMarke(jaNein()));
    // The order is the grid on the form, three to a line, and the print sets its marks in the same
    // order: eleven services make three full lines and one of two.
    const QList<std::pair<QString, QString>> dienste{
        {u"D3_5"_s, u"StartDay"_s},          {u"D3_6"_s, u"MidDay"_s},
        {u"D3_3"_s, u"EU-Express"_s},        {u"D3_2"_s, u"Warenversand"_s},
        {u"D3_1"_s, u"Dokumentenversand"_s}, {u"D3_4"_s, u"DHL Letter 300"_s},
        {u"D3_9"_s, u"Domestic vor 9:00"_s}, {u"D3_14"_s, u"Domestic"_s},
        {u"N18"_s, u"Special Service"_s},    {u"D3_7"_s, u"Briefversand"_s},
        {u"D3_8"_s, u"Standardversand"_s}};
    // The kind is set anew on each pass because it stays in force: after N18 at index 8, D3_7 and
    // D3_8 would otherwise become Booleans, and the print looks for "J" in them.
    for (int i = 0; i < dienste.size(); ++i) {
        // "Special Service" keeps a Boolean, the services "J" or "N".
        if (dienste[i].first == u"N18")
            produkte.markenart(dhlMarke());
        else
            produkte.markenart(dhlMarke(jaNein()));
        // Indexes 0, 3, 6 and 9 start a line; the others stand beside the box before them.
        produkte.marke(dienste[i].first, dienste[i].second, {}, i % 3 != 0);
    }
    // The area's hint ends here, so N19 is given it again by itself. N19 also needs the Boolean
    // kind back, since the loop ended on "J" or "N" and the print tests N19 for "True".
    produkte.hilfe(QString())
        .edit(u"Sonstiges"_s, u"D3_15"_s, QString())
        .text(u"Service Optionen"_s)
        .markenart(dhlMarke())
        .marke(u"N19"_s, u"Samstagsauslieferung"_s, service)
        .edit(u"Sonstiges"_s, u"N20"_s, {}, true)
        .edit(u"Sonstiges"_s, u"N21"_s, QString());

    // Most amounts are the second box of a pair, without a caption, and are named "Betrag" after
    // the box they belong to, as D4_12 is beside D4_11.
    bereich(u"Gebühren und Abholung"_s, {1000, 1120, 2100, 2200}, false)
        .edit(u"Volumengewicht"_s, u"D4_7"_s, QString())
        .inhalt(u"1. Teil"_s)
        .edit(u"D4_8"_s, {}, true)
        .inhalt(u"2. Teil"_s)
        .edit(u"Gebühren Service"_s, u"D4_10"_s, QString())
        .edit(u"Sonstiges"_s, u"D4_11"_s, QString())
        .edit(u"D4_12"_s, {}, true)
        .inhalt(u"Betrag"_s)
        .edit(u"Versicherung"_s, u"D4_13"_s, QString())
        .edit(u"D4_14"_s, {}, true)
        .inhalt(u"Betrag"_s)
        .edit(u"USt."_s, u"D4_15"_s, QString())
        .edit(u"D4_16"_s, {}, true)
        .inhalt(u"Betrag"_s)
        .edit(u"Währung"_s, u"D4_17"_s, QString())
        .edit(u"Total"_s, u"D4_18"_s, {}, true)
        .edit(u"Transport Collect Sticker Nr."_s, u"D4_19"_s, QString())
        .text(u"Angaben zur Zahlungsmethode"_s)
        .edit(u"Nr.:"_s, u"D4_20"_s, QString())
        .edit(u"Typ"_s, u"D4_22"_s, {}, true)
        .edit(u"gültig bis"_s, u"D4_21"_s, {}, true)
        .edit(u"ABGEHOLT VON"_s, u"D4_9"_s, QString())
        .edit(u"Route"_s, u"N22"_s, {}, true)
        .edit(u"Uhrzeit"_s, u"N23"_s, QString())
        .edit(u"Datum:"_s, u"N24"_s, {}, true);

    // F9 in the sender's reference, company and address opens the sender's
    // lookup, in the receiver's company and address the receiver's.
    for (Eingabefeld &feld : felder) {
        // Done once the list is complete, and by field name, so entries whose field is not listed
        // stay as they are. The button name has to equal the knopf of a lookup in DhlAuswahlen.
        if (QStringList{u"D1_3"_s, u"D1_4"_s, u"D1_5"_s, u"D1_6"_s, u"D1_7"_s}.contains(feld.feld))
            feld.auswahl = u"sbAbsender"_s;
        if (QStringList{u"D2_1"_s, u"D2_2"_s, u"D2_3"_s, u"D2_4"_s}.contains(feld.feld))
            feld.auswahl = u"sbEmpfaenger"_s;
    }
    return felder;
}

// The customer's telephone, name lines and street into the sender's or the
// receiver's lines (postcode and country stay); the focus goes on to the
// receiver's company or the number of pieces. A cancelled lookup writes
// nothing.
QList<Auswahlbindung> DhlAuswahlen()
{
    // Columns and targets pair up by position, so each target list needs five controls in this
    // order: telefon goes to D1_9 or D2_8, name1 to D1_4 or D2_1, and strasse to D1_7 or D2_4.
    const QStringList spalten{u"telefon"_s, u"name1"_s, u"name2"_s, u"name3"_s, u"strasse"_s};
    const auto kunde = [&spalten](const QString &knopf, const QString &neben, const QStringList &ziele,
                                  const QString &fokus) {
        // What both lookups share; they differ in their button, the control it stands beside,
        // their targets and where the focus goes.
        return Auswahlbindung{.knopf = knopf, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = neben,
                              .zuordnungen = zeilenweise(spalten, ziele), .fokus = FokusDanach::Ziel,
                              .fokusZiel = fokus, .nurNachWahl = true};
    };
    // The two follow on from each other: the sender's lookup ends on D2_1, the box beside which
    // the receiver's button stands, and that one ends on D4_1.
    return {kunde(u"sbAbsender"_s, u"DBEditD1_4"_s,
                  {u"DBEditD1_9"_s, u"DBEditD1_4"_s, u"DBEditD1_5"_s, u"DBEditD1_6"_s, u"DBEditD1_7"_s},
                  u"DBEditD2_1"_s),
            kunde(u"sbEmpfaenger"_s, u"DBEditD2_1"_s,
                  {u"DBEditD2_8"_s, u"DBEditD2_1"_s, u"DBEditD2_2"_s, u"DBEditD2_3"_s, u"DBEditD2_4"_s},
                  u"DBEditD4_1"_s)};
}
