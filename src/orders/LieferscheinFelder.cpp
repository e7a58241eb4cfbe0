/*
 * Describes the delivery note's entry form and line form as flat lists of fields. The order in a
 * list is the tab order, while the rectangles place the boxes on an area 2100 wide. Helpers derive
 * the control names from the table fields, and the lists are then adjusted entry by entry, by
 * index, straight after the entry was appended. An insertion between an append and its adjustment
 * would therefore change the wrong control. The customer selection refers to controls of the same
 * form by name, so both have to change together.
 */
#include "orders/Lieferschein.h"

#include "common/eingabe/Feldreihen.h"

using namespace Qt::StringLiterals;
using feldreihen::zeilen;

namespace {

// The edits are named after their fields (the fixed-field list keeps the
// names).
QString editVon(const QString &feld)
{
    // "L5_1" becomes "DBEditL5_1". The customer selection and the focus targets below build their
    // names the same way, so a change of the prefix has to reach stored fixed-field lists too.
    return u"DBEdit"_s + feld;
}

// One edit per field, in the order given, all in the box named by kasten. A call that adds to a
// box already placed leaves platz out, as the one for L6_3 does.
QList<Eingabefeld> reihe(const QString &kasten, const QStringList &felder, const QString &hilfe,
                         const Papierplatz &platz = {})
{
    // Control name first, table field second; both are strings, so a swap would still compile.
    QList<std::pair<QString, QString>> paare;
    for (const QString &feld : felder)
        paare << std::pair{editVon(feld), feld};
    return zeilen(paare, kasten, platz, hilfe, {}, Blaettern::ScrollDelta);
}

// A check box with its own caption. With neben false it starts a new row of its box instead of
// standing beside the control before it.
Eingabefeld haken(const QString &feld, const QString &kasten, const QString &titel, const QString &hilfe,
                  bool neben = true)
{
    // The stored texts are "True" and "False". The print sets its crosses by comparing with
    // "True", so other texts here would leave the printed boxes empty.
    return {.steuerelement = u"DBCheckBox"_s + feld, .feld = feld, .kasten = kasten, .hilfe = hilfe,
            .art = kontrollkaestchen(u"True"_s, u"False"_s), .nebenVorigem = neben, .beschriftung = titel};
}

} // namespace

// The boxes of the pre-printed form in tab order: supplier, boxes 2 to 4,
// post-office box, recipient, freight and delivery, the references, the
// dispatch data, the remarks and the lines.
QList<Eingabefeld> LieferscheinFelder()
{
    QList<Eingabefeld> f;
    f << reihe(u"(5) Lieferantenanschrift"_s, {u"L5_1"_s, u"L5_2"_s, u"L5_3"_s}, u"5. Lieferantenanschrift"_s,
               {0, 0, 1050, 300});
    f.last().blaettern = Blaettern::ScrollDelta;
    // Index 0 is L5_1 as long as the supplier's box is appended first; the form's first edit gets
    // its own scrolling rule.
    f[0].blaettern = Blaettern::NachOben;
    f << reihe(u"(2) Empfängerverm."_s, {u"L2_1"_s, u"L2_2"_s, u"L2_3"_s, u"L2_4"_s}, u"2. Empfängerverm."_s,
               {1050, 0, 2100, 300});
    f << reihe(u"(3) Nr."_s, {u"L3_1"_s}, u"3. Nr."_s, {1050, 300, 1575, 400});
    f << reihe(u"(4) Versanddatum"_s, {u"L4_1"_s}, u"4. Versanddatum"_s, {1575, 300, 2100, 400});
    f << reihe(u"Postfach"_s, {u"Postfach"_s}, u"Postfach"_s, {0, 300, 1050, 400});
    QList<Eingabefeld> empfaenger =
        reihe(u"Empfänger"_s, {u"L1_1"_s, u"L1_2"_s, u"L1_3"_s, u"L1_4"_s}, u"Empfänger"_s, {0, 400, 1050, 700});
    // The button belongs to the first recipient line. Its name is the key under which
    // LieferscheinAuswahlen() binds the customer selection.
    empfaenger[0].auswahl = u"sbKunde"_s;
    f << empfaenger;
    const QString fracht = u"(6) Fracht"_s;
    f << haken(u"L6_1"_s, fracht, u"Frei"_s, u"6. Fracht - frei"_s, false);
    // The box's rectangle goes to its first control; the ones added after it carry none.
    f[f.size() - 1].platz = {1050, 400, 2100, 500};
    f << haken(u"L6_2"_s, fracht, u"Unfrei"_s, u"6. Fracht - unfrei"_s)
      << reihe(fracht, {u"L6_3"_s}, u"6. Fracht"_s).first();
    // The last entry is L6_3 here: the free text follows the two check boxes on their row.
    f.last().nebenVorigem = true;
    const QString anlieferung = u"(7) Anlieferung"_s;
    const QList<std::pair<QString, QString>> arten{
        {u"Waggon"_s, u"7. Anlieferung- Waggon"_s},
        {u"Spediteur"_s, u"7. Anlieferung - Spediteur"_s},
        {u"Frachtgut"_s, u"7. Anlieferung - Frachtgut"_s},
        {u"fremd. Fahrzeug"_s, u"7. Anlieferung - Fahrzeug fremd"_s},
        {u"Expreß"_s, u"7. Anlieferung - Express"_s},
        {u"Eigen. Fahrzeug"_s, u"7. Anlieferung - Fahrzeug eigen"_s},
        {u"Post"_s, u"7. Anlieferung - Post"_s}};
    // Fields L7_1 to L7_7, four to a row: i = 0 and i = 4 give false for neben, so "Waggon" and
    // "Eigen. Fahrzeug" each begin a row. The print relies on the same numbering, with L7_1 to
    // L7_4 in its left column and the rest in its right one.
    for (int i = 0; i < arten.size(); ++i) {
        f << haken(u"L7_%1"_s.arg(i + 1), anlieferung, arten[i].first, arten[i].second, i % 4 != 0);
        if (i == 0)
            f.last().platz = {1050, 500, 2100, 700};
    }
    f << reihe(anlieferung, {u"L7_9"_s}, u"7. Anlieferung"_s).first();
    // The eighth way of delivery has no caption, since the text typed into L7_9 names it. Its help
    // text ends in a dash and refers to that edit, hence the link by control name.
    Eingabefeld andere = haken(u"L7_8"_s, anlieferung, {}, u"7. Anlieferung - "_s);
    andere.art = fokusmarke(andere.art);
    andere.hilfeMitTextVon = editVon(u"L7_9"_s);
    f << andere;

    // The order of the entries is both tab order and place in the grid, not the order of the box
    // numbers: box 15 stands between 11 and 12.
    const QList<std::tuple<QString, QStringList, QString>> kaesten{
        {u"(8) Nr."_s, {u"L8_1"_s}, u"8. Rechnung - Nr."_s},
        {u"(9) Datum"_s, {u"L9_1"_s}, u"9. Rechnung - Datum"_s},
        {u"(10) Ihre Zeichen"_s, {u"L10_1"_s, u"L10_2"_s}, u"10. Ihre Zeichen"_s},
        {u"(11) Bestell-Nr., Datum"_s, {u"L11_1"_s, u"L11_2"_s}, u"11. Bestell-Nr., Datum"_s},
        {u"(15) Zusatzdaten"_s, {u"L15_1"_s, u"L15_2"_s}, u"15. Zusatzdaten"_s},
        {u"(12) Unsere Abteilung"_s, {u"L12_1"_s, u"L12_2"_s}, u"12. Unsere Abteilung"_s},
        {u"(13) Hausruf"_s, {u"L13_1"_s, u"L13_2"_s}, u"13. Hausruf"_s},
        {u"(14) Unsrere Auftrags-Nr."_s, {u"L14_1"_s, u"L14_2"_s}, u"14. Unsrere Auftrags-Nr."_s},
        {u"(19) Versandart"_s, {u"L19_1"_s, u"L19_2"_s}, u"19. Versandart"_s},
    };
    int spalte = 0;
    for (const auto &[kasten, felder, hilfe] : kaesten) {
        // Three columns of 700, rows of 160 from 700 down. Box 12 has index 5 and so lands at x
        // 1400, y 860. The nine entries end at y 1180, where box 20 begins; a tenth would lie on
        // top of it.
        const int x = (spalte % 3) * 700;
        const int y = 700 + (spalte / 3) * 160;
        f << reihe(kasten, felder, hilfe, {x, y, x + 700, y + 160});
        ++spalte;
    }
    const QString frei = u"(20) frei/unfrei"_s;
    f << reihe(frei, {u"L20_1"_s, u"L20_2"_s}, u"20. frei"_s, {0, 1180, 700, 1340})
      << reihe(frei, {u"L20_3"_s, u"L20_4"_s}, u"20. unfrei"_s);
    f << reihe(u"(21) Verpüackungsart"_s, {u"L21_1"_s, u"L21_2"_s}, u"21. Verpackungsart"_s, {700, 1180, 1400, 1340});
    f << reihe(u"(22) Versandzeichen"_s, {u"L22_1"_s, u"L22_2"_s}, u"22. Versandzeichen"_s, {1400, 1180, 2100, 1340});
    const QString gewicht = u"(23) Gewicht"_s;
    // Four entries are appended: caption, L23_1, caption, L24_1. The two adjustments below count
    // back from the end, so size - 3 is L23_1 and last() is L24_1, each set beside its caption.
    f << beschriftet(u"lblBrutto"_s, gewicht, u"Brutto"_s, false, {0, 1340, 700, 1440})
      << reihe(gewicht, {u"L23_1"_s}, u"23. Gewicht - Brutto"_s).first()
      << beschriftet(u"lblNetto"_s, gewicht, u"Netto"_s, true) << reihe(gewicht, {u"L24_1"_s}, u"23. Gewicht - Netto"_s).first();
    f[f.size() - 3].nebenVorigem = true;
    f.last().nebenVorigem = true;
    f << reihe(u"(25) Versandanschrift"_s, {u"L25_1"_s, u"L25_2"_s}, u"25. Versandanschrift"_s, {700, 1340, 1700, 1440});
    f << reihe(u"(26) Abladestellen-Code"_s, {u"L26_1"_s}, u"26. Abladestellen-Code"_s, {1700, 1340, 2100, 1440});
    QStringList bemerkungen;
    // Bemerk1 to Bemerk10, the same ten fields the print sets after the last line; a change of the
    // number concerns both.
    for (int n = 1; n <= 10; ++n)
        bemerkungen << u"Bemerk%1"_s.arg(n);
    QList<Eingabefeld> bemerkt = reihe(u"Bemerkungen"_s, bemerkungen, {}, {0, 1440, 2100, 1900});
    bemerkt[0].kastentitel = QString();
    f << bemerkt;
    // The list of lines is bound to no single field, hence the empty name. Appended last, it ends
    // the tab order.
    f << Eingabefeld{.steuerelement = u"DBGrid1"_s, .feld = {}, .kasten = u"Positionen"_s,
                     .platz = {0, 1900, 2100, 2400}, .art = positionslisteMitTabstopp()};
    return f;
}

QList<Auswahlbindung> LieferscheinAuswahlen()
{
    // The two lists are paired entry by entry: name1 goes to L1_1, ort to L1_4, so they must keep
    // the same length and order. After a choice the focus moves to the first freight check box,
    // which follows the recipient in tab order; after a cancel it returns to L1_1. The check box
    // is named literally and must match what haken() builds.
    return {Auswahlbindung{
        .knopf = u"sbKunde"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = editVon(u"L1_1"_s),
        .zuordnungen = zeilenweise({u"name1"_s, u"name2"_s, u"strasse"_s, u"ort"_s},
                                   {editVon(u"L1_1"_s), editVon(u"L1_2"_s), editVon(u"L1_3"_s), editVon(u"L1_4"_s)}),
        .fokus = FokusDanach::Ziel, .fokusZiel = u"DBCheckBoxL6_1"_s, .fokusNachAbbruch = editVon(u"L1_1"_s)}};
}

QList<Eingabefeld> LieferscheinPositionFelder()
{
    const QString zeile = u"Position"_s;
    // Answers two entries, the caption and then its edit. After an append last() is therefore the
    // edit and size - 2 the caption, which the adjustments below depend on.
    auto feld = [&](const QString &name, const QString &titel) {
        return QList<Eingabefeld>{
            beschriftet(u"lbl"_s + name, zeile, titel),
            Eingabefeld{.steuerelement = editVon(name), .feld = name, .kasten = zeile,
                        .quelle = Datenquelle::Positionen, .nebenVorigem = true}};
    };
    QList<Eingabefeld> f;
    f << feld(u"Pos"_s, u"(27) Pos"_s);
    f.last().nurLesen = true;
    // The number cannot be edited, so a click on it passes the focus on to the article number.
    f.last().klickFokus = editVon(u"L28"_s);
    f << feld(u"L28"_s, u"(28) Artikel-Nr."_s);
    f << feld(u"L29_1"_s, u"(29) Bezeichnung der Lieferung /"_s);
    // On one line: wrapped, its second line is cut by the edit's height.
    f[f.size() - 2].maxZeichen = 26;
    // One caption for the four edits after it, L29_2 to L29_5, which have none of their own.
    // Together with L29_1 they are the description lines the print sets one below the other.
    f << beschriftet(u"lblL29a"_s, zeile, u"(29 a) Verpackungeinzelheiten"_s);
    for (int n = 2; n <= 5; ++n)
        f << Eingabefeld{.steuerelement = editVon(u"L29_%1"_s.arg(n)), .feld = u"L29_%1"_s.arg(n), .kasten = zeile,
                         .quelle = Datenquelle::Positionen};
    f << feld(u"L30"_s, u"(30) Menge"_s) << feld(u"L31"_s, u"(31) Einheit"_s);
    return f;
}
