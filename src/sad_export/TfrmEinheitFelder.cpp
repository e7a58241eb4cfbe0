/*
 * Supplies the two tables that describe the entry form of the export declaration: which edits it
 * has, where they sit and what data they show, and which lookup each button opens. EinheitFelder
 * lists the edits box by box, joined from several partial lists, and EinheitAuswahlen lists the
 * lookups. Names alone tie the two together: a field names its button in auswahl, and a lookup
 * repeats that name in knopf and refers to edits by their steuerelement. Neither function keeps
 * state; both build a fresh list on each call.
 */
#include "sad_export/Ausfuhranmeldung.h"

#include "common/register/Einheitspapier.h"

using namespace Qt::StringLiterals;
using feldreihen::hinterBeschriftungen;

// The boxes of the export declaration's entry form in tab order, as the
// paper form numbers them.
QList<Eingabefeld> EinheitFelder()
{
    using E = Eingabefeld;
    // On plain paper the number comes from the print dialog. That dialog opens with the number
    // stored here, and after a plain-paper run aenrSpeichern writes the dialog's text back into
    // AENR, whatever stood there before.
    const QString ae = QStringLiteral("AE-Nummer (Bei Druck auf weißem Papier, nicht ausfüllen!!)");
    // The k texts are box captions. Fields that share one belong to the same box and follow each
    // other in the list; the first of them carries the box's rectangle in platz and the rest leave
    // it out. One constant for each box keeps the text identical in all its entries; a second
    // spelling would no longer be the same kasten.
    const QString k1 = QStringLiteral("1 Anmeldung");
    const QString k2 = QStringLiteral("2 Versender / Ausführer");
    // One caption for two boxes of the paper: f3_1 and f3_2 belong to box 3, F5 to box 5. All
    // three entries are nurLesen and stand in one row, so the user sees the values here but does
    // not type them.
    const QString k3 = QStringLiteral("3 Vordrucke / 5 Positionen");
    const QString k7 = QStringLiteral("7 Bezugsnummer");
    const QString k8 = QStringLiteral("8 Empfänger");
    const QString k9 = QStringLiteral("9 Verantwortlicher für den Zahlungsverkehr");
    const QString k14 = QStringLiteral("14 Anmelder / Vertreter");
    const QString k17 = QStringLiteral("17a / 17 Bestimmungsland");
    const QString k19 = QStringLiteral("19 Container");
    const QString k20 = QStringLiteral("20 Lieferbedingungen");
    const QString k21 = QStringLiteral("21 Kennzeichen und Staatszugehörigkeit des aktiven Beförderungsmittels");
    const QString k22 = QStringLiteral("22 Währung und in Rechnung gestellter Betrag");
    const QString k24 = QStringLiteral("24 Art des Geschäfts");
    const QString k25 = QStringLiteral("25 Verkehrszweig an der Grenze");
    const QString k26 = QStringLiteral("26 Inländischer Verkehrszweig");
    const QString k29 = QStringLiteral("29 Ausgangszollstelle");
    // The single entry of this box is the grid DBGrid1. It has no feld because it shows rows
    // instead of one column's value: its art is Positionsliste and its quelle Positionen.
    const QString k31 = QStringLiteral("31 Packstücke und Warenbezeichnung");
    // Box 44 is split in two. f44_5, f44_6 and F44_7 are shown under this caption; f44_0 to f44_4,
    // f44_10 and F44_11 are listed under versteckt further down. To make one of those visible,
    // move it here and drop its verborgen flag.
    const QString k44 = QStringLiteral("44 Besondere Vermerke");
    const QString kb = QStringLiteral("B Angaben für Verbuchungszwecke");
    // Both fields of this box count for the stamp: ersteSeiteZeichnen prints it only if NV_AM and
    // NV_TicketNr are both non-empty, so one value alone leaves the sheet without it. NV_AM takes
    // its input through a mask for date and time.
    const QString knv = QStringLiteral("ECS/AES Notfallverfahren (Stempel wird ausgedruckt wenn beide Felder ausgefülltsind.)");
    const QString k49 = QStringLiteral("49 Bezeichnung des Lagers");
    const QString k54 = QStringLiteral("54 Ort und Datum, Unterschrift und Name des Anmelders / Vertreters");
    const QString kd = QStringLiteral("D Prüfung durch die Abgangsstelle");
    // This box lies at the top right of the sheet, yet its entries come near the end of the list,
    // so the tab key reaches it only after box D.
    const QString k0 = QStringLiteral("Angaben für den Stempel des Zollamtes");
    // Group for fields without a place on the form. Each entry under it sets verborgen and gives
    // no platz; a new one has to do the same. The values still belong to the form's data:
    // DBCheckBox1 works with j and n in F44_11, and DBMemo1 takes Memo_1 from the source Parameter
    // instead of the declaration.
    const QString versteckt = QStringLiteral("verborgen");

    // The h texts are hints shared by several edits. The result of mitUebernahme is used exactly
    // for the edits that name a lookup in auswahl; the others get a text without it, or none. Keep
    // to that when a lookup is added or removed: F20_2 has no button and shows plain k20, while
    // f20_1 beside it shows mitUebernahme(k20).
    const QString h2 = mitUebernahme(QStringLiteral("2 Versender / Ausführer"));
    const QString h8 = mitUebernahme(QStringLiteral("8 Empfänger"));
    const QString h14 = QStringLiteral("14 Anmelder / Vertreter");
    // The hint is worded differently from the caption k21, so neither can stand in for the other.
    // The same holds for hb and kb and for h54, hd and k54; for boxes 17 and 29 the differing hint
    // is written in the entry itself.
    const QString h21 = mitUebernahme(
        QStringLiteral("21 Kennzeichen und Staatsangehörigkeit des Grenzüberschreitenden aktiven Beförderungsmittel"));
    const QString h24 = mitUebernahme(QStringLiteral("24 Art des Geschäfts"));
    const QString hb = QStringLiteral("B) Angaben für Verbuchungszwecke");
    const QString h54 = QStringLiteral("54 Unterschrift und Name des Anmelders / Vertreters");
    const QString hd = QStringLiteral("54 Ort und Datum");

    // The order here is the tab order, and operator<< appends each partial list at the end, so an
    // entry's place in the source is its place in the result. nebenVorigem also depends on it:
    // such an edit joins the entry just before it, as F21_2 does with F21_1. The rectangles read
    // left, top, right, bottom: box 2 ends at y 350, where box 8 begins, and both reach x 1145,
    // where box 9 starts. Designated initialisers must follow the members' declaration order, or
    // the entry does not compile.
    return QList<Eingabefeld>{
        E{.steuerelement = u"DBEdit71"_s, .feld = u"AENR"_s, .kasten = ae, .platz = {640, 20, 1145, 95}, .hilfe = h2,
          .auswahl = u"sbFeld2"_s},
        E{.steuerelement = u"DBEdit3"_s, .feld = u"F1_1"_s, .kasten = k1, .platz = {1145, 60, 1450, 180},
          .hilfe = mitUebernahme(k1), .auswahl = u"sbFeld1"_s, .blaettern = Blaettern::NachOben},
        E{.steuerelement = u"DBEdit9"_s, .feld = u"f1_2"_s, .kasten = k1, .hilfe = mitUebernahme(k1),
          .auswahl = u"sbFeld1_2"_s, .nebenVorigem = true, .blaettern = Blaettern::NachOben},
        E{.steuerelement = u"DBEdit30"_s, .feld = u"F2_0"_s, .kasten = k2, .platz = {220, 95, 1145, 350}, .hilfe = h2,
          .auswahl = u"sbFeld2"_s},
        E{.steuerelement = u"DBEdit25"_s, .feld = u"F2_1"_s, .kasten = k2, .hilfe = h2, .auswahl = u"sbFeld2"_s},
        E{.steuerelement = u"DBEdit26"_s, .feld = u"F2_2"_s, .kasten = k2, .hilfe = h2, .auswahl = u"sbFeld2"_s},
        E{.steuerelement = u"DBEdit27"_s, .feld = u"F2_3"_s, .kasten = k2, .hilfe = h2, .auswahl = u"sbFeld2"_s},
        E{.steuerelement = u"DBEdit28"_s, .feld = u"F2_4"_s, .kasten = k2, .hilfe = h2, .auswahl = u"sbFeld2"_s},
        E{.steuerelement = u"DBEdit29"_s, .feld = u"F2_5"_s, .kasten = k2, .hilfe = h2, .auswahl = u"sbFeld2"_s},
        E{.steuerelement = u"DBEdit31"_s, .feld = u"F7"_s, .kasten = k7, .platz = {1505, 270, 2040, 350}, .hilfe = k7},
        E{.steuerelement = u"DBEdit4"_s, .feld = u"F8_0"_s, .kasten = k8, .platz = {220, 350, 1145, 605}, .hilfe = h8,
          .auswahl = u"sbFeld8"_s},
        E{.steuerelement = u"DBEdit6"_s, .feld = u"F8_1"_s, .kasten = k8, .hilfe = h8, .auswahl = u"sbFeld8"_s},
        E{.steuerelement = u"DBEdit32"_s, .feld = u"F8_2"_s, .kasten = k8, .hilfe = h8, .auswahl = u"sbFeld8"_s},
        E{.steuerelement = u"DBEdit33"_s, .feld = u"F8_3"_s, .kasten = k8, .hilfe = h8, .auswahl = u"sbFeld8"_s},
        E{.steuerelement = u"DBEdit36"_s, .feld = u"F8_4"_s, .kasten = k8, .hilfe = h8, .auswahl = u"sbFeld8"_s},
        E{.steuerelement = u"DBEdit37"_s, .feld = u"F8_5"_s, .kasten = k8, .hilfe = h8, .auswahl = u"sbFeld8"_s},
        E{.steuerelement = u"DBEdit68"_s, .feld = u"F9_1"_s, .kasten = k9, .platz = {1145, 350, 2040, 520}},
        E{.steuerelement = u"DBEdit69"_s, .feld = u"F9_2"_s, .kasten = k9},
        E{.steuerelement = u"DBEdit70"_s, .feld = u"F9_3"_s, .kasten = k9},
        E{.steuerelement = u"DBEdit35"_s, .feld = u"F14_0"_s, .kasten = k14, .platz = {220, 605, 1145, 775},
          .hilfe = h14},
        E{.steuerelement = u"DBEdit34"_s, .feld = u"F14_1"_s, .kasten = k14, .hilfe = h14},
        E{.steuerelement = u"DBEdit38"_s, .feld = u"F14_2"_s, .kasten = k14, .hilfe = h14},
        E{.steuerelement = u"DBEdit39"_s, .feld = u"F14_3"_s, .kasten = k14, .hilfe = h14},
        E{.steuerelement = u"DBEdit11"_s, .feld = u"F17_1"_s, .kasten = k17, .platz = {1600, 605, 2040, 775},
          .hilfe = mitUebernahme(QStringLiteral("17 Bestimmungsland-Code")), .auswahl = u"sbFeld17"_s},
        E{.steuerelement = u"DBEdit40"_s, .feld = u"F17_2"_s, .kasten = k17,
          .hilfe = QStringLiteral("17 Bestimmungsland - (Übernahmemöglichkeit über Feld 17)"), .nebenVorigem = true,
          .blaettern = Blaettern::ScrollDelta},
        E{.steuerelement = u"DBEdit41"_s, .feld = u"F19"_s, .kasten = k19, .platz = {1035, 775, 1145, 860},
          .hilfe = k19},
        E{.steuerelement = u"DBEdit56"_s, .feld = u"f20_1"_s, .kasten = k20, .platz = {1145, 775, 2040, 860},
          .hilfe = mitUebernahme(k20), .auswahl = u"sbFeld20"_s},
        E{.steuerelement = u"DBEdit42"_s, .feld = u"F20_2"_s, .kasten = k20, .hilfe = k20, .nebenVorigem = true},
        E{.steuerelement = u"DBEdit10"_s, .feld = u"F21_1"_s, .kasten = k21, .platz = {220, 860, 1145, 940},
          .hilfe = h21, .auswahl = u"sbFeld21"_s},
        E{.steuerelement = u"DBEdit44"_s, .feld = u"F21_2"_s, .kasten = k21, .hilfe = h21,
          .auswahl = u"sbFeld21Lkz"_s, .nebenVorigem = true},
        E{.steuerelement = u"DBEdit43"_s, .feld = u"F22_1"_s, .kasten = k22, .platz = {1145, 860, 1600, 940},
          .hilfe = mitUebernahme(k22), .auswahl = u"sbFeld22"_s},
        E{.steuerelement = u"DBEdit45"_s, .feld = u"F22_2"_s, .kasten = k22, .hilfe = k22, .nebenVorigem = true},
        E{.steuerelement = u"DBEdit46"_s, .feld = u"F24_1"_s, .kasten = k24, .platz = {1830, 860, 2040, 940},
          .hilfe = h24, .auswahl = u"sbFeld24"_s},
        E{.steuerelement = u"DBEdit47"_s, .feld = u"F24_2"_s, .kasten = k24, .hilfe = h24, .auswahl = u"sbFeld24"_s,
          .nebenVorigem = true},
        E{.steuerelement = u"DBEdit48"_s, .feld = u"F25"_s, .kasten = k25, .platz = {220, 940, 445, 1030},
          .hilfe = mitUebernahme(QStringLiteral("25 Verkehrszweig an der Grenze")), .auswahl = u"sbFeld25"_s},
        E{.steuerelement = u"DBEdit49"_s, .feld = u"F26"_s, .kasten = k26, .platz = {445, 940, 680, 1030},
          .hilfe = mitUebernahme(k26), .auswahl = u"sbFeld26"_s},
        E{.steuerelement = u"DBEdit13"_s, .feld = u"F29"_s, .kasten = k29, .platz = {220, 1030, 680, 1110},
          .hilfe = mitUebernahme(QStringLiteral("29 Abgangszollstelle")), .auswahl = u"sbFeld29"_s},
        E{.steuerelement = u"DBGrid1"_s, .feld = {}, .kasten = k31, .platz = {220, 1110, 2040, 1480},
          .hilfe = QStringLiteral("31 Packstücke und Warenbezeichnung - (Positionen-erfassung)"),
          .art = Feldart::Positionsliste, .quelle = Datenquelle::Positionen},
        E{.steuerelement = u"DBEdit23"_s, .feld = u"f44_5"_s, .kasten = k44, .platz = {220, 1480, 1370, 1705}},
        E{.steuerelement = u"DBEdit24"_s, .feld = u"f44_6"_s, .kasten = k44},
        E{.steuerelement = u"DBEdit72"_s, .feld = u"F44_7"_s, .kasten = k44},
    }
    << hinterBeschriftungen({E{.steuerelement = u"DBEdit51"_s, .feld = u"fb1"_s, .kasten = kb,
                               .platz = {1130, 1790, 2040, 2140}, .hilfe = hb},
                             E{.steuerelement = u"DBEdit52"_s, .feld = u"fb2"_s, .kasten = kb, .hilfe = hb},
                             E{.steuerelement = u"DBEdit53"_s, .feld = u"fb3"_s, .kasten = kb, .hilfe = hb},
                             E{.steuerelement = u"DBEdit54"_s, .feld = u"fb4"_s, .kasten = kb, .hilfe = hb}},
                            {{u"lblZollstelle"_s, u"Zollstelle des Ausführers"_s},
                             {u"lblBezeichnung"_s, u"Bezeichnung:"_s},
                             {u"lblAnschrift"_s, u"Anschrift:"_s}})
    << hinterBeschriftungen({E{.steuerelement = u"DBEdit8"_s, .feld = u"NV_AM"_s, .kasten = knv,
                               .platz = {1450, 2140, 2040, 2475}, .hilfe = hb,
                               .art = maskiert(u"!99/99/0000 90:00;1;_"_s)},
                             E{.steuerelement = u"DBEdit12"_s, .feld = u"NV_TicketNr"_s, .kasten = knv, .hilfe = hb}},
                            {{u"lblBegonnenAm"_s, u"Begonnen am: (Datum/Uhrzeit)"_s},
                             {u"lblTicketNr"_s, u"Ticket-Nr.:"_s}})
    << QList<Eingabefeld>{
        E{.steuerelement = u"DBEdit18"_s, .feld = u"f49"_s, .kasten = k49, .platz = {1600, 1705, 2040, 1790},
          .hilfe = k49},
        E{.steuerelement = u"DBEdit55"_s, .feld = u"f54_1"_s, .kasten = k54, .platz = {1370, 2560, 2040, 2900},
          .hilfe = hd},
        E{.steuerelement = u"DBEdit16"_s, .feld = u"f54_2"_s, .kasten = k54, .hilfe = h54},
        E{.steuerelement = u"DBEdit19"_s, .feld = u"f54_3"_s, .kasten = k54, .hilfe = h54},
        E{.steuerelement = u"DBEdit17"_s, .feld = u"f54_4"_s, .kasten = k54, .hilfe = h54},
        E{.steuerelement = u"DBEdit20"_s, .feld = u"F54_5"_s, .kasten = k54, .hilfe = h54},
    }
    << hinterBeschriftungen({E{.steuerelement = u"DBEdit63"_s, .feld = u"FD_1"_s, .kasten = kd,
                               .platz = {220, 2560, 1370, 2900}, .hilfe = hd},
                             E{.steuerelement = u"DBEdit64"_s, .feld = u"FD_2"_s, .kasten = kd, .hilfe = hd},
                             E{.steuerelement = u"DBEdit65"_s, .feld = u"FD_3"_s, .kasten = kd, .hilfe = hd},
                             E{.steuerelement = u"DBEdit66"_s, .feld = u"FD_4"_s, .kasten = kd, .hilfe = hd},
                             E{.steuerelement = u"DBEdit67"_s, .feld = u"FD_5"_s, .kasten = kd, .hilfe = hd}},
                            {{u"lblErgebnis"_s, u"Ergebnis:"_s},
                             {u"lblVerschluesse"_s, u"Angebrachte Verschlüsse: Anzahl"_s},
                             {u"lblZeichen"_s, u"Zeichen:"_s},
                             {u"lblFrist"_s, u"Frist (Letzter Tag)"_s},
                             {u"lblUnterschrift"_s, u"Unterschrift:"_s}})
    << QList<Eingabefeld>{
        E{.steuerelement = u"DBEdit61"_s, .feld = u"F0_1"_s, .kasten = k0, .platz = {1450, 20, 2040, 270}, .hilfe = k7},
        E{.steuerelement = u"DBEdit62"_s, .feld = u"F0_2"_s, .kasten = k0, .hilfe = k7, .nebenVorigem = true},
        E{.steuerelement = u"DBEdit57"_s, .feld = u"f3_1"_s, .kasten = k3, .platz = {1145, 180, 1300, 350},
          .nurLesen = true},
        E{.steuerelement = u"DBEdit58"_s, .feld = u"f3_2"_s, .kasten = k3, .nurLesen = true, .nebenVorigem = true},
        E{.steuerelement = u"DBEdit59"_s, .feld = u"F5"_s, .kasten = k3, .nurLesen = true, .nebenVorigem = true},
        // Boxes only transfers fill; the form carries them unseen.
        E{.steuerelement = u"DBEdit1"_s, .feld = u"f11_1"_s, .kasten = versteckt, .verborgen = true},
        E{.steuerelement = u"DBEdit2"_s, .feld = u"f16"_s, .kasten = versteckt, .verborgen = true},
        E{.steuerelement = u"DBEdit5"_s, .feld = u"f44_0"_s, .kasten = versteckt, .verborgen = true},
        E{.steuerelement = u"DBEdit7"_s, .feld = u"f44_1"_s, .kasten = versteckt, .verborgen = true},
        E{.steuerelement = u"DBEdit14"_s, .feld = u"f44_2"_s, .kasten = versteckt, .verborgen = true},
        E{.steuerelement = u"DBEdit15"_s, .feld = u"f44_3"_s, .kasten = versteckt, .verborgen = true},
        E{.steuerelement = u"DBEdit21"_s, .feld = u"f44_4"_s, .kasten = versteckt, .verborgen = true},
        E{.steuerelement = u"DBEdit22"_s, .feld = u"f44_10"_s, .kasten = versteckt, .verborgen = true},
        E{.steuerelement = u"DBCheckBox1"_s, .feld = u"F44_11"_s, .kasten = versteckt,
          .art = kontrollkaestchen(u"j"_s, u"n"_s), .verborgen = true},
        E{.steuerelement = u"DBMemo1"_s, .feld = u"Memo_1"_s, .kasten = versteckt, .art = Feldart::Memo,
          .quelle = Datenquelle::Parameter, .verborgen = true},
    };
}

// The lookups: the country picker and the code-table pickers write by Tag
// themselves; the others hand back columns that go into the boxes. The
// country picker starts on the box's code and lists the countries by name.
QList<Auswahlbindung> EinheitAuswahlen()
{
    using A = Auswahlbindung;
    // Columns of the customer lookup that make up an address. Both address boxes have five edits
    // for them: DBEdit25 to DBEdit29 for box 2, and DBEdit6, 32, 33, 36 and 37 for box 8. Only the
    // order links an edit to its column: Name1 belongs to the first edit and Ort to the fifth, so
    // swapping the last two edits would swap street and town.
    const QStringList kunde{u"Name1"_s, u"Name2"_s, u"Name3"_s, u"Strasse"_s, u"Ort"_s};
    // Builds the zuordnungen of a customer lookup from the edits it should fill. F2_0 and F8_0,
    // next to which the buttons stand, are not among them, so the mapping does not touch them. The
    // lambda holds kunde by reference and may only be used inside this function.
    auto adresse = [&kunde](const QStringList &edits) { return zeilenweise(kunde, edits); };
    // The lookups written out here deliver in one of two ways. With tag the picker learns its
    // target by number, which matters because one picker serves several boxes:
    // AuswahlVerkehrszweig appears with 21, 25 and 26. With zuordnungen the columns are mapped to
    // edits here, and no tag is set. startSteuerelement is given only where the button stands
    // beside another edit than the one to start from: sbFeld24 sits at DBEdit47 but starts from
    // DBEdit46. fokusZiel carries the user on to the next stop, for example from box 25 to
    // DBEdit49 in box 26.
    return {
        A{.knopf = u"sbFeld1"_s, .auswahl = u"AuswahlLand"_s, .nebenSteuerelement = u"DBEdit9"_s, .tag = 1,
          .index = u"LKZ"_s, .listenordnung = u"Bez"_s, .startSteuerelement = u"DBEdit3"_s,
          .titelZusatz = u"  (Feld: 1)"_s},
        A{.knopf = u"sbFeld1_2"_s, .auswahl = u"AuswahlVerfahren"_s, .nebenSteuerelement = u"DBEdit9"_s,
          .zuordnungen = {{u"DBEdit9"_s, {u"Verfahr"_s}}}, .fokus = FokusDanach::Ziel, .fokusZiel = u"DBEdit30"_s},
        A{.knopf = u"sbFeld2"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = u"DBEdit30"_s,
          .zuordnungen = adresse({u"DBEdit25"_s, u"DBEdit26"_s, u"DBEdit27"_s, u"DBEdit28"_s, u"DBEdit29"_s}),
          .fokus = FokusDanach::Ziel, .fokusZiel = u"DBEdit4"_s},
        A{.knopf = u"sbFeld8"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = u"DBEdit4"_s,
          .zuordnungen = adresse({u"DBEdit6"_s, u"DBEdit32"_s, u"DBEdit33"_s, u"DBEdit36"_s, u"DBEdit37"_s}),
          .fokus = FokusDanach::Unveraendert},
        A{.knopf = u"sbFeld17"_s, .auswahl = u"AuswahlLand"_s, .nebenSteuerelement = u"DBEdit11"_s, .tag = 17,
          .index = u"LKZ"_s, .listenordnung = u"Bez"_s, .titelZusatz = u"  (Feld: 17)"_s},
        A{.knopf = u"sbFeld17Bez"_s, .auswahl = u"AuswahlLand"_s, .nebenSteuerelement = u"DBEdit40"_s, .tag = 1701,
          .index = u"Bez"_s, .titelZusatz = u"  (Feld: 17)"_s},
        A{.knopf = u"sbFeld20"_s, .auswahl = u"AuswahlLieferbedingung"_s, .nebenSteuerelement = u"DBEdit56"_s,
          .zuordnungen = {{u"DBEdit56"_s, {u"Lieferb"_s}}}, .fokus = FokusDanach::Ziel, .fokusZiel = u"DBEdit10"_s},
        A{.knopf = u"sbFeld21"_s, .auswahl = u"AuswahlVerkehrszweig"_s, .nebenSteuerelement = u"DBEdit10"_s,
          .tag = 21, .fokus = FokusDanach::Ziel, .fokusZiel = u"DBEdit44"_s},
        A{.knopf = u"sbFeld21Lkz"_s, .auswahl = u"AuswahlLand"_s, .nebenSteuerelement = u"DBEdit44"_s, .tag = 211,
          .index = u"LKZ"_s, .listenordnung = u"Bez"_s, .titelZusatz = u"  (Feld: 21)"_s},
        A{.knopf = u"sbFeld22"_s, .auswahl = u"AuswahlLand"_s, .nebenSteuerelement = u"DBEdit43"_s, .tag = 22,
          .index = u"LKZ"_s, .listenordnung = u"Bez"_s, .titelZusatz = u"  (Feld: 22)"_s},
        A{.knopf = u"sbFeld24"_s, .auswahl = u"AuswahlGeschaeftsart"_s, .nebenSteuerelement = u"DBEdit47"_s,
          .tag = 24, .startSteuerelement = u"DBEdit46"_s, .fokus = FokusDanach::Ziel, .fokusZiel = u"DBEdit48"_s},
        A{.knopf = u"sbFeld25"_s, .auswahl = u"AuswahlVerkehrszweig"_s, .nebenSteuerelement = u"DBEdit48"_s,
          .tag = 25, .fokus = FokusDanach::Ziel, .fokusZiel = u"DBEdit49"_s},
        A{.knopf = u"sbFeld26"_s, .auswahl = u"AuswahlVerkehrszweig"_s, .nebenSteuerelement = u"DBEdit49"_s,
          .tag = 26, .fokus = FokusDanach::Ziel, .fokusZiel = u"DBEdit13"_s},
        A{.knopf = u"sbFeld29"_s, .auswahl = u"AuswahlZollstelle"_s, .nebenSteuerelement = u"DBEdit13"_s,
          .tag = 29, .fokus = FokusDanach::Ziel, .fokusZiel = u"DBGrid1"_s},
        feld44Information(u"DBEdit23"_s),
    };
}
