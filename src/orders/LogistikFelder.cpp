/*
 * Describes the logistics header form as data: one list of entry fields, each with its box, place
 * on the sheet and hint, and one list of the lookups that open from buttons beside them. Names tie
 * the two lists together: the button name a field carries must return as the knopf of a binding,
 * and both lists form control names through logEdit. The compiler cannot see a mismatch, so a
 * rename has to be made in both. The fields are appended in order, and that order counts, because
 * a field can ask to stand beside the one before it. Both lists are built afresh on each call and
 * returned by value.
 */
#include "orders/Logistik.h"

#include "common/eingabe/Feldreihen.h"

using namespace Qt::StringLiterals;

namespace {

// The edits are named after their fields (Memo_24 keeps the names).
QString logEdit(const QString &feld)
{
    // F2_1 becomes DBEditF2_1. Lookups, focus targets and the dependents of a check box use the
    // same function, so they follow a change of prefix; the grid, the memo and the check boxes
    // have their names written out instead.
    return u"DBEdit"_s + feld;
}

// kasten is more than a label: the loops further down pick fields by comparing it. platz belongs
// only on the first field of a box, later ones leave it empty. neben refers to whatever was
// appended just before, so inserting a field in between changes the layout.
Eingabefeld logZeile(const QString &feld, const QString &kasten, const QString &hilfe, const QString &auswahl = {},
                  bool neben = false, const Papierplatz &platz = {})
{
    // nebenVorigem stands for the line layout only; the button named in auswahl may be shared by
    // several fields, as sbFeld2 is by all nine edits of box 2.
    return {.steuerelement = logEdit(feld), .feld = feld, .kasten = kasten, .platz = platz, .hilfe = hilfe,
            .auswahl = auswahl, .nebenVorigem = neben};
}

// The lines of a box one under the other, its place on the first.
QList<Eingabefeld> logZeilen(const QStringList &felder, const QString &kasten, const QString &hilfe,
                          const Papierplatz &platz, const QString &auswahl = {})
{
    QList<Eingabefeld> f;
    // isEmpty() is asked before the new field is appended, so just the first one sees an empty
    // list and receives the place. With no names at all the result is empty and the place goes
    // unused.
    for (const QString &feld : felder)
        f << logZeile(feld, kasten, hilfe, auswahl, false, f.isEmpty() ? platz : Papierplatz{});
    return f;
}

// Both ends are included: F2_%1 with 0 and 5 yields the six names F2_0 to F2_5. If von is greater
// than bis the list is empty.
QStringList logReihe(const QString &muster, int von, int bis)
{
    QStringList felder;
    for (int n = von; n <= bis; ++n)
        felder << muster.arg(n);
    return felder;
}

// A caption beside the control before it.
Eingabefeld logText(const QString &name, const QString &kasten, const QString &titel, bool neben = true)
{
    return beschriftet(u"Label"_s + name, kasten, titel, neben);
}

// The VAT number, its addition and the tax office on the first line of an
// address box, each behind its caption.
QList<Eingabefeld> logSteuerzeile(const QString &kasten, const QStringList &felder, const QString &hilfe,
                               const QString &auswahl, const Papierplatz &platz)
{
    // The captions are matched to felder by index, so felder may hold at most three names, in the
    // order VAT number, addition, tax office.
    const QStringList titel{u"Umsatzst.-Nr."_s, u"Zusatz"_s, u"Bundesl.-FA"_s};
    QList<Eingabefeld> f;
    for (int i = 0; i < felder.size(); ++i) {
        // Each name yields two entries, caption then edit. The first caption opens the line and
        // the other two continue it; since it is also the first entry of the whole box, it carries
        // the place instead of an edit.
        Eingabefeld titelzeile = logText(felder[i], kasten, titel[i], i > 0);
        if (i == 0)
            titelzeile.platz = platz;
        f << titelzeile << logZeile(felder[i], kasten, hilfe, auswahl, true);
    }
    return f;
}

} // namespace

// The header's boxes in tab order, each at its ruling rectangle on the
// first sheet of the single administrative document.
QList<Eingabefeld> LogistikFelder()
{
    // These strings are the identity of the boxes. Fields are grouped and compared by the whole
    // text, including the blank at the end of box 18, so a field should always take its box from
    // the constant.
    const QString k1 = u"1 Anmeldung"_s;
    const QString k2 = u"2 Versender / Ausführer"_s;
    const QString k3 = u"Monat/Jahr"_s;
    const QString k7 = u"7 Bezugs Nr."_s;
    const QString k8 = u"8 Empfänger"_s;
    const QString k11 = u"11 Handelsland"_s;
    const QString k14 = u"14 Anmelder / Vertreter"_s;
    const QString k15 = u"15 Vers/Ausf.-Code"_s;
    const QString k16 = u"16 Ursp.-Land"_s;
    const QString k17 = u"17 Best.L.-Code / Bestimmungsland"_s;
    const QString k18 = u"18 Kennz. und Staatsangh. des Beförd.Mittel "_s;
    const QString k19 = u"19 Ctr."_s;
    const QString k20 = u"20 Lieferbedingungen"_s;
    const QString k21 = u"21 Kennz. und Staatangeh. d. Grenzüberschr. akt. Bef.Mittel"_s;
    const QString k22 = u"22 Währung u. in Rechn. gest. Gesamtbetrag"_s;
    const QString k24 = u"24 Art des Gesch."_s;
    const QString k25 = u"25 Verk.-zw. a. d. Grenze"_s;
    const QString k26 = u"26 Inländ. Verk.-zw."_s;
    const QString k27 = u"27 Ladeort"_s;
    const QString k29 = u"29 Ausgangszollstelle"_s;
    const QString k31 = u"31 Packstücke und Warenbezeichnung"_s;
    const QString k44 = u"44 Besondere Vermerke"_s;
    const QString k49 = u"49 Bezeichnung des Lagers"_s;
    const QString kb = u"B ANGABEN FÜR VERBUCHUNGSSZWECKE"_s;
    const QString k54 = u"54 Ort und Datum / Unterschrift"_s;
    const QString versteckt = u"verborgen"_s;

    const QString h2 = mitUebernahme(u"Versender / Ausführer"_s);
    const QString h8 = mitUebernahme(u"Empfänger"_s);
    const QString h18 = mitUebernahme(u"Kennzeichen und Staatsangehörigkeit des Beförderungsmittel beim Abgang"_s);
    const QString h21 = mitUebernahme(
        u"Kennzeichen und Staatsangehörigkeit des Grenzüberschreitenden aktiven Beförderungsmittel"_s);
    const QString hb = u"Angaben für Verbuchungszwecke"_s;
    const QString h54 = u"Unterschrift und Name des Anmelders / Vertreters"_s;
    const QString ausfuhr = u"Ausgeführt mit unvollständiger / vereinfachter Ausfuhranmeldung "_s;

    QList<Eingabefeld> f;
    // The four numbers read as left, top, right and bottom, and neighbours share their edges: box
    // 2 ends at 1145, where box 1 begins, and boxes 25, 26 and 27 run from 220 to 445, 680 and
    // 1145. Moving one edge means moving the neighbour's too.
    f << logZeile(u"F1_1"_s, k1, mitUebernahme(u"Anmeldung"_s), u"sbFeld1"_s, false, {1145, 60, 1450, 180})
      << logZeile(u"F1_2"_s, k1, mitUebernahme(u"Anmeldung"_s), u"sbFeld1_2"_s, true);
    f << logSteuerzeile(k2, {u"Ust1"_s, u"Zusatz1"_s, u"FA1"_s}, h2, u"sbFeld2"_s, {220, 95, 1145, 350});
    // The place stays empty here because the caption of Ust1 already carries the one for box 2.
    // Box 8 is put together in the same way.
    f << logZeilen(logReihe(u"F2_%1"_s, 0, 5), k2, h2, {}, u"sbFeld2"_s);
    f << logZeile(u"Monat"_s, k3, mitUebernahme(u"Monat / Jahr"_s), u"sbMonat"_s, false, {1145, 180, 1450, 270})
      << logZeile(u"Jahr"_s, k3, mitUebernahme(u"Monat / Jahr"_s), u"sbMonat"_s, true);
    f << logZeile(u"F7"_s, k7, u"Bezugsnummer"_s, {}, false, {1450, 270, 2040, 350});
    f << logSteuerzeile(k8, {u"UST2"_s, u"Zusatz2"_s, u"FA2"_s}, h8, u"sbFeld8"_s, {220, 350, 1145, 605});
    f << logZeilen(logReihe(u"F8_%1"_s, 0, 5), k8, h8, {}, u"sbFeld8"_s);
    f << logZeile(u"F11_1"_s, k11, mitUebernahme(u"Handelsalnd"_s), u"sbFeld11"_s, false, {1145, 520, 1600, 605});
    f << logZeilen(logReihe(u"F14_%1"_s, 0, 3), k14, u"Anmelder / Vertreter"_s, {220, 605, 1145, 775});
    // Works on the fields appended so far, so the four lines of box 14 must already be in the
    // list. The reference is needed to change the entries themselves rather than copies.
    for (Eingabefeld &feld : f) {
        if (feld.kasten == k14)
            feld.blaettern = Blaettern::ScrollDelta;
    }
    f << logZeile(u"F15"_s, k15, mitUebernahme(u"Versand / Ausfuhrland-Code"_s), u"sbFeld15"_s, false,
               {1145, 605, 1600, 690});
    f << logZeile(u"F16"_s, k16, mitUebernahme(u"Ursprungsland"_s), u"sbFeld16"_s, false, {1145, 690, 1600, 775});
    // F17_2 starts a line of its own and has no button: the lookup behind sbFeld17 fills both
    // edits, the column Land going to F17_1 and Bez to F17_2.
    f << logZeile(u"F17_1"_s, k17, mitUebernahme(u"Bestimmungsland-Code"_s), u"sbFeld17"_s, false,
               {1600, 605, 2040, 775})
      << logZeile(u"F17_2"_s, k17, u"Bestimmungsland - (Übernahmemöglichkeit über Feld 17)"_s);
    f << logZeile(u"F18_1"_s, k18, h18, u"sbFeld18"_s, false, {220, 775, 1035, 860})
      << logZeile(u"F18_2"_s, k18, h18, u"sbFeld18Land"_s, true);
    f << logZeile(u"F19"_s, k19, u"Container"_s, {}, false, {1035, 775, 1145, 860});
    f << logZeile(u"F20_1"_s, k20, mitUebernahme(u"Lieferbedingungen"_s), u"sbFeld20"_s, false, {1145, 775, 2040, 860})
      << logZeile(u"F20_2"_s, k20, u"Lieferbedingungen"_s, {}, true);
    f << logZeile(u"F21_1"_s, k21, h21, u"sbFeld21"_s, false, {220, 860, 1145, 940})
      << logZeile(u"F21_2"_s, k21, h21, u"sbFeld21Land"_s, true);
    f << logZeile(u"F22_1"_s, k22, mitUebernahme(u"Währung und in Rechnung gestellter Betrag"_s), u"sbFeld22"_s, false,
               {1145, 860, 1830, 940})
      << logZeile(u"F22_2"_s, k22, u"Währung und in Rechnung gestellter Betrag"_s, {}, true);
    f << logZeile(u"F24_1"_s, k24, mitUebernahme(u"Art des Geschäfts"_s), u"sbFeld24"_s, false, {1830, 860, 2040, 940})
      << logZeile(u"F24_2"_s, k24, mitUebernahme(u"Art des Geschäfts"_s), u"sbFeld24"_s, true);
    f << logZeile(u"F25"_s, k25, mitUebernahme(u"Verkehrszweig an der Grenze"_s), u"sbFeld25"_s, false,
               {220, 940, 445, 1030});
    f << logZeile(u"F26"_s, k26, mitUebernahme(u"Inländischer Verkehrszweig"_s), u"sbFeld26"_s, false,
               {445, 940, 680, 1030});
    f << logZeile(u"F27_1"_s, k27, u"Ladeort"_s, {}, false, {680, 940, 1145, 1030})
      << logZeile(u"F27_2"_s, k27, mitUebernahme(u"Ladeort"_s), u"sbFeld27"_s, true);
    f << logZeile(u"F29"_s, k29, mitUebernahme(u"Abgangszollstelle"_s), u"sbFeld29"_s, false, {220, 1030, 680, 1110});
    // The grid stands for the positions and not for a column of the header, hence the empty feld.
    // Its name is also the focus target of the lookup for box 29, so the two must stay equal.
    f << Eingabefeld{.steuerelement = u"DBGrid1"_s, .feld = {}, .kasten = k31, .platz = {220, 1110, 2040, 1480},
                     .hilfe = u"Packstücke und Warenbezeichnung - (Positionen-erfassung)"_s,
                     .art = Feldart::Positionsliste, .quelle = Datenquelle::Positionen};

    // Box 44: the export declaration it left under, the licence, the two
    // declarations (the nuclear one takes the free lines) and the free lines.
    QList<Eingabefeld> k44f;
    // The captions of box 44 stand whole on their lines, beside the edits.
    const Stil eineZeile{.ohneUmbruch = true};
    // The neben flags shape two lines. The first holds the long caption, then Nr. with F44_0 and
    // vom with F44_4; the false on Label44_1 opens the second, with F44_1, F44_2 and F44_3 behind
    // their captions. Label44_0 comes first and so carries the place of box 44.
    k44f << mitStil(beschriftet(u"Label44_0"_s, k44,
                                u"Ausgeführt mit unvollständiger/vereinfachter Ausfuhranmeldung "_s, false,
                                {220, 1480, 1600, 1790}),
                    eineZeile)
         << logText(u"44_0Nr"_s, k44, u"Nr. "_s) << logZeile(u"F44_0"_s, k44, ausfuhr + u"Nr."_s, {}, true)
         << logText(u"44_4"_s, k44, u"vom"_s) << logZeile(u"F44_4"_s, k44, ausfuhr + u"vom"_s, {}, true)
         << mitStil(logText(u"44_1"_s, k44, u"Ausfuhrgenehmigung vom"_s, false), eineZeile)
         << logZeile(u"F44_1"_s, k44, u"Ausfuhrgenehmigung vom"_s, {}, true) << logText(u"44_2"_s, k44, u"Nr."_s)
         << logZeile(u"F44_2"_s, k44, u"Ausfuhrgenehmigung Nr."_s, {}, true)
         << logText(u"44_3"_s, k44, u"Gültig bis"_s)
         << logZeile(u"F44_3"_s, k44, u"Ausfuhrgenehmigung Gültig bis"_s, {}, true);
    f << k44f;
    f << Eingabefeld{.steuerelement = u"DBCheckBoxF44_10"_s, .feld = u"F44_10"_s, .kasten = k44,
                     .art = kontrollkaestchen(u"j"_s, u"n"_s),
                     .beschriftung =
                         u"Ich habe keine Kenntnis von einer rüstungstechnischen Verwendung im Sinne von §5c AWV"_s};
    // A separate variable is needed because this check box has dependents. Ticked, it locks the
    // edits F44_5 and F44_6, which are appended just after it; both settings must be made before
    // the type is copied into the field.
    Feldtyp kerntechnisch = kontrollkaestchen(u"j"_s, u"n"_s);
    kerntechnisch.abhaengige = {logEdit(u"F44_5"_s), logEdit(u"F44_6"_s)};
    kerntechnisch.sperrtAngekreuzt = true;
    f << Eingabefeld{
        .steuerelement = u"DBCheckBoxF44_11"_s, .feld = u"F44_11"_s, .kasten = k44, .art = kerntechnisch,
        .beschriftung = u"Ich Habe keine Kenntnis einer kerntechnischen Verwendung im Sinne von $5d AWV."_s};
    // The empty third argument is the hint: these two free lines have none.
    f << logZeile(u"F44_5"_s, k44, {}) << logZeile(u"F44_6"_s, k44, {});
    f << logZeile(u"F49"_s, k49, u"Bezeichnung des Lagers"_s, {}, false, {1600, 1705, 2040, 1790});
    f << logZeilen(logReihe(u"FB%1"_s, 1, 4), kb, hb, {1130, 1790, 2040, 2140});
    // The caption opens box 54 and carries its place. F54_1 takes place and date, the second
    // caption follows, and the signature lines start at F54_2 for that reason.
    f << beschriftet(u"Label54_1"_s, k54, u"Ort und Datum"_s, false, {1370, 2140, 2040, 2560})
      << logZeile(u"F54_1"_s, k54, u"Ort und Datum"_s) << beschriftet(u"Label54_2"_s, k54, u"Unterschrift"_s);
    f << logZeilen(logReihe(u"F54_%1"_s, 2, 5), k54, h54, {});
    // Leaving box 44, 49, 54 or B scrolls so the boxes below stay in view.
    for (Eingabefeld &feld : f) {
        // Captions are left out, since scrolling hangs on leaving a control; the check boxes of
        // box 44 are included. Fields that do not match keep their setting, so box 14 still
        // scrolls as set earlier. Fields of these boxes appended after this loop would miss it.
        if ((feld.kasten == k44 || feld.kasten == k49 || feld.kasten == k54 || feld.kasten == kb)
            && feld.art.art != Feldart::Beschriftung)
            feld.blaettern = Blaettern::ScrollDelta;
    }
    // Hidden and without a place, this memo is appended last so that it stands between no visible
    // fields. It names Datenquelle::Parameter as its source, as the grid names
    // Datenquelle::Positionen.
    f << Eingabefeld{.steuerelement = u"DBMemo1"_s, .feld = u"Memo_24"_s, .kasten = versteckt, .art = Feldart::Memo,
                     .quelle = Datenquelle::Parameter, .verborgen = true};
    return f;
}

// The lookups of the header in the order of their boxes. The country
// picker starts on the box's country number and lists the countries by
// name; the customer pickers move the focus on only when a customer was
// taken, the others whatever was taken.
QList<Auswahlbindung> LogistikAuswahlen()
{
    using A = Auswahlbindung;
    const auto ziel = FokusDanach::Ziel;
    // Five columns for the five edits numbered 1 to 5 of box 2 or box 8. F2_0 and F8_0 are not
    // filled by a customer; they only serve as the control the button stands beside.
    const QStringList kunde{u"Name1"_s, u"Name2"_s, u"Name3"_s, u"Strasse"_s, u"Ort"_s};
    // box only goes into the title, 17 giving "  (Feld: 17)". The columns are passed separately
    // because boxes keep different ones: box 1 takes Zug, box 15 Land and box 16 Bez. The focus
    // target is free as well and does not always follow the field list: box 15 leads to F17_1,
    // from there to F16 and then to F17_2.
    auto land = [&](const QString &knopf, const QString &feld, int box, QList<Zuordnung> zuordnungen,
                    const QString &danach) {
        return A{.knopf = knopf, .auswahl = u"AuswahlLand"_s, .nebenSteuerelement = logEdit(feld), .index = u"Land"_s,
                 .listenordnung = u"Bez"_s, .startSteuerelement = logEdit(feld),
                 .titelZusatz = u"  (Feld: %1)"_s.arg(box), .zuordnungen = zuordnungen, .fokus = ziel,
                 .fokusZiel = logEdit(danach)};
    };
    auto nach = [](const QString &feld, const QString &spalte) { return Zuordnung{logEdit(feld), {spalte}}; };
    // For lookups that fill the very edit they stand beside from one column. Boxes 25 and 18 open
    // the same AuswahlVerkehrszweig, yet the first takes Vkzweig and the second Bez2.
    auto code = [&](const QString &knopf, const QString &auswahl, const QString &feld, const QString &spalte,
                    const QString &danach) {
        return A{.knopf = knopf, .auswahl = auswahl, .nebenSteuerelement = logEdit(feld),
                 .zuordnungen = {nach(feld, spalte)}, .fokus = ziel, .fokusZiel = logEdit(danach)};
    };
    // Each knopf here is named by at least one field of LogistikFelder. Two entries differ from
    // the rest: sbMonat fills month and year and leaves the focus where it is, and sbFeld24
    // spreads one column over two edits by character position, so that a Geart of "12" puts 1 into
    // F24_1 and 2 into F24_2.
    QList<Auswahlbindung> auswahlen{
        land(u"sbFeld1"_s, u"F1_1"_s, 1, {nach(u"F1_1"_s, u"Zug"_s)}, u"F1_2"_s),
        code(u"sbFeld1_2"_s, u"AuswahlVerfahren"_s, u"F1_2"_s, u"Verfahr"_s, u"F2_0"_s),
        A{.knopf = u"sbFeld2"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = logEdit(u"F2_0"_s),
          .zuordnungen = zeilenweise(kunde, {logEdit(u"F2_1"_s), logEdit(u"F2_2"_s), logEdit(u"F2_3"_s),
                                             logEdit(u"F2_4"_s), logEdit(u"F2_5"_s)}),
          .fokus = ziel, .fokusZiel = logEdit(u"F8_0"_s)},
        A{.knopf = u"sbMonat"_s, .auswahl = u"AuswahlDatum"_s, .nebenSteuerelement = logEdit(u"Jahr"_s),
          .zuordnungen = {nach(u"Monat"_s, u"MM"_s), nach(u"Jahr"_s, u"YY"_s)}, .fokus = FokusDanach::Unveraendert,
          .nurNachWahl = true},
        A{.knopf = u"sbFeld8"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = logEdit(u"F8_0"_s),
          .zuordnungen = zeilenweise(kunde, {logEdit(u"F8_1"_s), logEdit(u"F8_2"_s), logEdit(u"F8_3"_s),
                                             logEdit(u"F8_4"_s), logEdit(u"F8_5"_s)}),
          .fokus = ziel, .fokusZiel = logEdit(u"F11_1"_s)},
        land(u"sbFeld11"_s, u"F11_1"_s, 11, {nach(u"F11_1"_s, u"Land"_s)}, u"F14_0"_s),
        land(u"sbFeld15"_s, u"F15"_s, 15, {nach(u"F15"_s, u"Land"_s)}, u"F17_1"_s),
        land(u"sbFeld16"_s, u"F16"_s, 16, {nach(u"F16"_s, u"Bez"_s)}, u"F17_2"_s),
        land(u"sbFeld17"_s, u"F17_1"_s, 17, {nach(u"F17_1"_s, u"Land"_s), nach(u"F17_2"_s, u"Bez"_s)}, u"F16"_s),
        code(u"sbFeld18"_s, u"AuswahlVerkehrszweig"_s, u"F18_1"_s, u"Bez2"_s, u"F18_2"_s),
        land(u"sbFeld18Land"_s, u"F18_2"_s, 18, {nach(u"F18_2"_s, u"Land"_s)}, u"F19"_s),
        code(u"sbFeld20"_s, u"AuswahlLieferbedingung"_s, u"F20_1"_s, u"Lieferb"_s, u"F21_1"_s),
        code(u"sbFeld21"_s, u"AuswahlVerkehrszweig"_s, u"F21_1"_s, u"Bez2"_s, u"F21_2"_s),
        land(u"sbFeld21Land"_s, u"F21_2"_s, 21, {nach(u"F21_2"_s, u"Land"_s)}, u"F22_1"_s),
        land(u"sbFeld22"_s, u"F22_1"_s, 22, {nach(u"F22_1"_s, u"Land"_s)}, u"F24_1"_s),
        A{.knopf = u"sbFeld24"_s, .auswahl = u"AuswahlGeschaeftsart"_s, .nebenSteuerelement = logEdit(u"F24_2"_s),
          .zuordnungen = {{.steuerelement = logEdit(u"F24_1"_s), .spalten = {u"Geart"_s}, .zeichen = 0},
                          {.steuerelement = logEdit(u"F24_2"_s), .spalten = {u"Geart"_s}, .zeichen = 1}},
          .fokus = ziel, .fokusZiel = logEdit(u"F25"_s)},
        code(u"sbFeld25"_s, u"AuswahlVerkehrszweig"_s, u"F25"_s, u"Vkzweig"_s, u"F26"_s),
        code(u"sbFeld26"_s, u"AuswahlVerkehrszweig"_s, u"F26"_s, u"Vkzweig"_s, u"F27_1"_s),
        land(u"sbFeld27"_s, u"F27_2"_s, 27, {nach(u"F27_2"_s, u"Land"_s)}, u"F29"_s),
        A{.knopf = u"sbFeld29"_s, .auswahl = u"AuswahlZollstelle"_s, .nebenSteuerelement = logEdit(u"F29"_s),
          .zuordnungen = {nach(u"F29"_s, u"Zollst"_s)}, .fokus = ziel, .fokusZiel = u"DBGrid1"_s},
    };
    // Set in one pass instead of in each entry. It turns out false for the two customer lookups
    // and for sbMonat, which has no focus target, and true for the other bindings; a new lookup
    // with a target therefore moves the focus after a cancel too, unless it opens AuswahlKunde.
    for (Auswahlbindung &auswahl : auswahlen)
        auswahl.fokusAuchNachAbbruch = auswahl.auswahl != u"AuswahlKunde"_s && auswahl.fokus == ziel;
    return auswahlen;
}
