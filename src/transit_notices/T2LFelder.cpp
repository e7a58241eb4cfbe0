/*
 * Declares the input forms of the T2L as data: a list of fields for the header and one for a
 * single item, each with a matching list of lookups. A field entry ties a control to its field,
 * box, help text and paper rectangle. A lookup entry names the button that opens it, the columns
 * it returns and the controls that receive them. The two sides are joined by control and button
 * names, so a name changed in one list has to be changed in the other as well. The order of the
 * field entries is the tab order.
 */
#include "transit_notices/EinheitspapierT2L.h"

#include "common/register/Einheitspapier.h"
#include "common/eingabe/Feldreihen.h"
#include "common/dienste/Programmzustand.h"

using namespace Qt::StringLiterals;

// Every edit is named after its field ("DBEditF2_1"): the names are what
// Memo_T2L keeps.
using feldreihen::editNachFeld;
using feldreihen::feldNachFeld;
using feldreihen::zeilenNachFeld;

namespace {

// The control is named DBCheckBox plus the field, for example DBCheckBoxF55_3, and not in the
// DBEdit form. T2LAuswahlen uses that full name as a focus target.
Eingabefeld t2lContainer(const QString &feld, const QString &kasten)
{
    // Ticked stands for 1 and unticked for 0, the same two digits that the note at the end of
    // t2lUmladung explains to the clerk.
    return {.steuerelement = u"DBCheckBox"_s + feld, .feld = feld, .kasten = kasten,
            .hilfe = u"55 Umladungen - Container (Ja / Nein)"_s,
            .art = fokusmarke(kontrollkaestchen(u"1"_s, u"0"_s)),
            .beschriftung = u"(1) Kennz. d. neuen Containers:"_s};
}

// One transhipment of box 55: place, new means of transport (with the
// transport-mode lookup), container tick and the new container.
QList<Eingabefeld> t2lUmladung(int erstes, const QString &kasten, const QString &knopf, const Papierplatz &platz)
{
    // n counts from the group's first field: erstes 1 gives F55_1 to F55_4, erstes 5 gives F55_5
    // to F55_8. The note's label is numbered by erstes too, which keeps the control names of the
    // two groups distinct.
    const auto f = [erstes](int n) { return QStringLiteral("F55_%1").arg(erstes + n); };
    // Only the first entry gets the rectangle and only the second the lookup button. The new
    // container's field sits beside the tick that precedes it, so these two must stay next to each
    // other.
    return {
        feldNachFeld(f(0), kasten, u"55 Umladungen - Ort und Land"_s, platz),
        feldNachFeld(f(1), kasten,
                     mitUebernahme(u"55 Umladungen - Kennzeichen und Staatszugehörigkeit des neuen Beförderungsmittels"_s), {}, knopf),
        t2lContainer(f(2), kasten),
        feldNachFeld(f(3), kasten, u"55 Umladungen - Kennzeichen des neuen Containers"_s, {}, {}, true),
        beschriftet(QStringLiteral("lblHinweis55_%1").arg(erstes), kasten,
                    u"(1) einzutragen ist 1 wenn JA oder 0 wenn NEIN"_s),
    };
}

} // namespace

// The header boxes in tab order, each at its ruling rectangle on sheet 1 of
// the form set.
QList<Eingabefeld> T2LFelder()
{
    using E = Eingabefeld;
    // Entries that pass the same text belong to the same box, so use these constants for the box
    // argument and do not retype the text.
    const QString k1 = u"1 Anmeldung"_s;
    const QString k2 = u"2 Versender / Ausführer"_s;
    const QString k3 = u"3 Vordrucke"_s;
    const QString k4 = u"4 Ladelisten"_s;
    const QString k5 = u"5 Positionen"_s;
    const QString k6 = u"6 Packstücke insgesamt"_s;
    const QString k8 = u"8 Empfänger"_s;
    const QString k14 = u"14 Anmelder / Vertreter"_s;
    const QString k15 = u"15 Versendungs- / Ausfuhrland"_s;
    const QString k17 = u"17 Bestimmungsland"_s;
    const QString k18 = u"18 Kennzeichen und Staatszugehörigkeit des Beförderungsmittels beim Abgang"_s;
    const QString k19 = u"19 Ctr."_s;
    const QString k21 = u"21 Kennzeichen und Staatszugehörigkeit des grenzüberschreitenden aktiven Beförderungsmittels"_s;
    const QString k25 = u"25 Verkehrszweig an der Grenze"_s;
    const QString k27 = u"27 Ladeort"_s;
    const QString k31 = u"31 - 44 Positionen"_s;
    const QString k55a = u"55 Umladungen"_s;
    const QString k55b = u"55 Umladungen (2)"_s;
    const QString k50 = u"50 Hauptverpflichteter"_s;
    const QString k51 = u"51 Vorgesehene Durchgangszollstellen (und Land)"_s;
    const QString k52 = u"52 Sicherheit nur gültig für"_s;
    const QString k53 = u"53 Bestimmungsstelle (und Land)"_s;
    const QString k54 = u"54 Ort und Datum, Unterschrift und Name des Anmelders / Vertreters"_s;
    const QString kHinweis = u"Wichtiger Hinweis"_s;

    const QString h2 = mitUebernahme(u"2 Versender / Ausführer"_s);
    const QString h8 = mitUebernahme(u"8 Empfänder"_s);
    const QString h14 = mitUebernahme(u"14 Anmelder / Vertreter"_s);
    // Starts with a blank because it is appended to "18 1." and "18 2." below; h21 is used the
    // same way for box 21.
    const QString h18 = u" Unterfled - Kennzeichen und Staatsanghörigkeit des Beförderungsmittel beim Abgang"_s;
    const QString h21 =
        u" Unterfled - Kennzeichen und Staatsanghörigkeit des grenzüberschreitenden aktiven Beförderungsmittel"_s;
    const QString hLand = u"Land"_s;
    const QString hNr = u"Nr."_s;

    QList<Eingabefeld> felder;
    // A rectangle is left, top, right, bottom, and only the first entry of a box carries it; the
    // later ones leave it empty. Neighbours share edges: box 2 ends at x 1145, where box 1 begins,
    // and box 3 begins at y 180, where box 1 ends. Moving an edge therefore means changing both
    // sides. A closing true places an entry beside the previous one instead of on a new line.
    felder << feldNachFeld(u"F1_1"_s, k1, u"1 Anmeldung"_s, {1145, 60, 1450, 180})
           << feldNachFeld(u"F1_2"_s, k1, u"1 Anmeldung"_s, {}, {}, true)
           << beschriftet(u"lblNr2"_s, k2, hNr, false, {220, 95, 1145, 350})
           << feldNachFeld(u"F2_1"_s, k2, h2, {}, u"sbFeld2"_s, true)
           << zeilenNachFeld(u"F2_%1"_s, 2, 6, k2, h2, {}, u"sbFeld2"_s);
    // F3_1, F3_2 and F5 are written out member by member because they are read-only, a setting the
    // feldNachFeld calls here do not pass.
    felder << E{.steuerelement = editNachFeld(u"F3_1"_s), .feld = u"F3_1"_s, .kasten = k3, .platz = {1145, 180, 1290, 270},
                .hilfe = u"3 Vordrucke"_s, .nurLesen = true}
           << E{.steuerelement = editNachFeld(u"F3_2"_s), .feld = u"F3_2"_s, .kasten = k3, .hilfe = u"3 Vordrucke"_s,
                .nurLesen = true, .nebenVorigem = true}
           << feldNachFeld(u"F4"_s, k4, u"4 Ladelisten"_s, {1290, 180, 1450, 270})
           << E{.steuerelement = editNachFeld(u"F5"_s), .feld = u"F5"_s, .kasten = k5, .platz = {1145, 270, 1290, 350},
                .hilfe = u"5 Positionen"_s, .nurLesen = true}
           << feldNachFeld(u"F6"_s, k6, u"6 Packstücke insgesamt"_s, {1290, 270, 1450, 350});
    // The number line and the five lines below it share one button, for which T2LAuswahlen holds a
    // single binding. Box 2 is built the same way.
    felder << beschriftet(u"lblNr8"_s, k8, hNr, false, {220, 350, 1145, 605})
           << feldNachFeld(u"F8_1"_s, k8, h8, {}, u"sbFeld8"_s, true) << zeilenNachFeld(u"F8_%1"_s, 2, 6, k8, h8, {},
                                                                                        u"sbFeld8"_s);
    felder << beschriftet(u"lblNr14"_s, k14, hNr, false, {220, 605, 1145, 775})
           << feldNachFeld(u"F14_1"_s, k14, h14, {}, {}, true) << zeilenNachFeld(u"F14_%1"_s, 2, 4, k14, h14);
    // Boxes 18 and 21 have two lookups each: transport modes for the first field and country codes
    // for the second, which follows the label on the same line. Hence two button names per box,
    // such as sbFeld18 and sbFeld18Lkz.
    felder << feldNachFeld(u"F15"_s, k15, mitUebernahme(u"15 Versendungs-/ Ausfuhrland"_s), {1145, 605, 1600, 775},
                           u"sbFeld15"_s)
           << feldNachFeld(u"F17"_s, k17, mitUebernahme(u"17 Bestimmungsland"_s), {1600, 605, 2040, 775}, u"sbFeld17"_s)
           << feldNachFeld(u"F18_1"_s, k18, mitUebernahme(u"18 1."_s + h18), {220, 775, 1035, 860}, u"sbFeld18"_s)
           << beschriftet(u"lblLand18"_s, k18, hLand, true)
           << feldNachFeld(u"F18_2"_s, k18, mitUebernahme(u"18 2."_s + h18), {}, u"sbFeld18Lkz"_s, true)
           << E{.steuerelement = editNachFeld(u"F19"_s), .feld = u"F19"_s, .kasten = k19, .platz = {1035, 775, 1145, 860}}
           << feldNachFeld(u"F21_1"_s, k21, mitUebernahme(u"21 1."_s + h21), {220, 860, 1145, 940}, u"sbFeld21"_s)
           << beschriftet(u"lblLand21"_s, k21, hLand, true)
           << feldNachFeld(u"F21_2"_s, k21, mitUebernahme(u"21 2."_s + h21), {}, u"sbFeld21Lkz"_s, true)
           << feldNachFeld(u"F25"_s, k25, mitUebernahme(u"25 Verkehrszweig an der Grenze"_s), {220, 940, 445, 1030},
                           u"sbFeld25"_s)
           << E{.steuerelement = editNachFeld(u"F27_1"_s), .feld = u"F27_1"_s, .kasten = k27, .platz = {445, 940, 1145, 1030}}
           << beschriftet(u"lblLand27"_s, k27, hLand, true)
           << feldNachFeld(u"F27_2"_s, k27, mitUebernahme(u"27 Ladeort"_s), {}, u"sbFeld27"_s, true);
    // The item list is one control within the header's tab order. It has no field of its own and
    // takes its rows from the items, not from the header. The lookup for F27_2 moves the focus
    // here by the name DBGrid1.
    felder << E{.steuerelement = u"DBGrid1"_s, .feld = {}, .kasten = k31, .platz = {220, 1030, 2040, 1480},
                .hilfe = u"31-44 Positionsbearbeitung - (hier öffnet ein neues Fenster)"_s,
                .art = Feldart::Positionsliste, .quelle = Datenquelle::Positionen};
    felder << t2lUmladung(1, k55a, u"sbFeld55_2"_s, {220, 1480, 1130, 1790})
           << t2lUmladung(5, k55b, u"sbFeld55_6"_s, {1130, 1480, 2040, 1790});
    // Has to follow the append directly, because last() must still be an entry of the second
    // group. It gives that half the title of the first, so the "(2)" in k55b serves only to keep
    // the two boxes apart.
    felder.last().kastentitel = k55a;
    felder << beschriftet(u"lblNr50"_s, k50, hNr, false, {220, 1790, 1450, 2140})
           << feldNachFeld(u"F50_1"_s, k50, u"50 Hauptverpflichter"_s, {}, {}, true)
           << zeilenNachFeld(u"F50_%1"_s, 2, 4, k50, u"50 Hauptverpflichter"_s)
           << beschriftet(u"lblVertreten50"_s, k50, u"vertreten durch:"_s)
           << feldNachFeld(u"F50_5"_s, k50, u"50 Hauptverpflichter - Vertreten durch"_s, {}, {}, true)
           << beschriftet(u"lblOrt50"_s, k50, u"Ort und Datum:"_s)
           << feldNachFeld(u"F50_6"_s, k50, u"50 Hauptverpflichter - Ort und Datum"_s, {}, {}, true);
    const QString h51 = u"51 Vorgesehene Durchgangszollstellen und Land"_s;
    // With the line as the outer loop the tab order runs F51_1_1, F51_2_1 and so on to F51_6_1,
    // and only then F51_1_2. In the field name the place comes first and the line second. Place 1
    // starts a new line and the other five sit beside it. F51_1_1 alone carries the rectangle,
    // which is meant for all twelve fields.
    for (int zeile = 1; zeile <= 2; ++zeile) {
        for (int stelle = 1; stelle <= 6; ++stelle) {
            const QString feld = QStringLiteral("F51_%1_%2").arg(stelle).arg(zeile);
            felder << feldNachFeld(feld, k51, h51, zeile == 1 && stelle == 1 ? Papierplatz{1450, 1790, 2040, 2140}
                                                                              : Papierplatz{}, {}, stelle > 1);
        }
    }
    // lblHinweis in this group is a fixed text without a field. Its rectangle ends at x 1370,
    // exactly where box 54 begins, and both share the same top and bottom.
    felder << feldNachFeld(u"F52_1"_s, k52, u"52 Sicherheit nur gültig für"_s, {220, 2140, 1450, 2230})
           << beschriftet(u"lblCode52"_s, k52, u"Code"_s, true)
           << feldNachFeld(u"F52_3"_s, k52, u"52 Sicherheit nur gültig für - Code"_s, {}, {}, true)
           << feldNachFeld(u"F53"_s, k53, u"53 Bestimmungsstelle und Land"_s, {1450, 2140, 2040, 2230})
           << E{.steuerelement = u"lblHinweis"_s, .feld = {}, .kasten = kHinweis, .platz = {220, 2230, 1370, 2600},
                .art = beschriftung(),
                .beschriftung = u"Wird dieses Exemplar ausschließlich zum NACHWEIS DES GEMEINSCHAFTSCHARAKTERS VON NICHT "
                                u"IM GEMEINSCHAFTLICHEN VERSANDVERFAHREN BEFÖRDERTEN WAREN verwendet, so sind zu diesem "
                                u"Zweck nur die Angaben in den Feldern 1, 2, 3, 5, 14, 31, 32, 35, 54 und gegebenenfalls "
                                u"4, 33, 38, 40 und 44 erforderlich."_s}
           << feldNachFeld(u"F54_1"_s, k54, u"54 Ort und Datum"_s, {1370, 2230, 2040, 2600})
           << zeilenNachFeld(u"F54_%1"_s, 2, 6, k54, u"54 Unterschrift und Name des Anmelders / Vertreters"_s);
    // Not a box of the form: the memo comes from the parameters, stays hidden and has no
    // rectangle. Its box text differs from those of the visible boxes, so it joins none of them.
    felder << E{.steuerelement = u"DBMemo1"_s, .feld = u"Memo_T2L"_s, .kasten = u"verborgen"_s, .art = Feldart::Memo,
                .quelle = Datenquelle::Parameter, .verborgen = true};
    return felder;
}

// The header's lookups: customers into boxes 2 and 8 (the number stays),
// country codes, transport modes, these two moving the focus on also when
// cancelled; box 14's codes come from its menu.
QList<Auswahlbindung> T2LAuswahlen()
{
    using A = Auswahlbindung;
    const QStringList kunde{u"Name1"_s, u"Name2"_s, u"Name3"_s, u"Strasse"_s, u"Ort"_s};
    const auto ziel = FokusDanach::Ziel;
    // danach is a field name here and is turned into a control name inside, unlike in land and
    // verkehr. The line ending in _1 is only the side control and is not among the assignments.
    const auto kundeIn = [&](const QString &knopf, const QString &box, const QString &danach) {
        QStringList zeilen;
        for (int n = 2; n <= 6; ++n)
            zeilen << editNachFeld(QStringLiteral("%1_%2").arg(box).arg(n));
        return A{.knopf = knopf, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = editNachFeld(box + u"_1"_s),
                 .zuordnungen = zeilenweise(kunde, zeilen), .fokus = ziel, .fokusZiel = editNachFeld(danach)};
    };
    // danach must be a finished control name, because the targets include DBGrid1, which is no
    // edit. The same edit is both side control and receiver: sbFeld15 writes Lkz into DBEditF15,
    // and its title addition ends in "(Feld: 15)".
    const auto land = [&](const QString &knopf, const QString &feld, const QString &kasten, const QString &danach) {
        return A{.knopf = knopf, .auswahl = u"AuswahlLand"_s, .nebenSteuerelement = editNachFeld(feld), .index = u"LKZ"_s,
                 .titelZusatz = u"  (Feld: "_s + kasten + u")"_s, .zuordnungen = {{editNachFeld(feld), {u"Lkz"_s}}},
                 .fokus = ziel, .fokusZiel = danach, .fokusAuchNachAbbruch = true};
    };
    // The column depends on the field: F25 receives Vkzweig, while F18_1, F21_1, F55_2 and F55_6
    // receive Bez2. danach is again a full control name, since two of the targets are check boxes.
    const auto verkehr = [&](const QString &knopf, const QString &feld, const QString &spalte, const QString &danach) {
        return A{.knopf = knopf, .auswahl = u"AuswahlVerkehrszweig"_s, .nebenSteuerelement = editNachFeld(feld),
                 .zuordnungen = {{editNachFeld(feld), {spalte}}}, .fokus = ziel, .fokusZiel = danach,
                 .fokusAuchNachAbbruch = true};
    };
    // Each focus target is the next entry of T2LFelder that takes input. After box 2 that is F4,
    // because F3_1 and F3_2 are read-only; after F15 it is F17. When fields change places there,
    // the targets here have to follow.
    return {
        kundeIn(u"sbFeld2"_s, u"F2"_s, u"F4"_s),
        kundeIn(u"sbFeld8"_s, u"F8"_s, u"F14_1"_s),
        land(u"sbFeld15"_s, u"F15"_s, u"15"_s, editNachFeld(u"F17"_s)),
        land(u"sbFeld17"_s, u"F17"_s, u"17"_s, editNachFeld(u"F18_1"_s)),
        verkehr(u"sbFeld18"_s, u"F18_1"_s, u"Bez2"_s, editNachFeld(u"F18_2"_s)),
        land(u"sbFeld18Lkz"_s, u"F18_2"_s, u"18"_s, editNachFeld(u"F19"_s)),
        verkehr(u"sbFeld21"_s, u"F21_1"_s, u"Bez2"_s, editNachFeld(u"F21_2"_s)),
        land(u"sbFeld21Lkz"_s, u"F21_2"_s, u"21"_s, editNachFeld(u"F25"_s)),
        verkehr(u"sbFeld25"_s, u"F25"_s, u"Vkzweig"_s, editNachFeld(u"F27_1"_s)),
        land(u"sbFeld27"_s, u"F27_2"_s, u"27"_s, u"DBGrid1"_s),
        verkehr(u"sbFeld55_2"_s, u"F55_2"_s, u"Bez2"_s, u"DBCheckBoxF55_3"_s),
        verkehr(u"sbFeld55_6"_s, u"F55_6"_s, u"Bez2"_s, u"DBCheckBoxF55_7"_s),
    };
}

// One item's boxes in tab order, at their rectangles in the item part of
// sheet 1.
QList<Eingabefeld> T2LPositionFelder()
{
    using E = Eingabefeld;
    const auto P = Datenquelle::Positionen;
    const QString k31 = u"31 Packstücke und Warenbezeichnung"_s;
    const QString h31 = u"31 Packstücke und Warenbezeichnung - (hier besteht eine Übernahmemöglichkeit)"_s;
    const QString k44 = u"44 Besondere Vermerke / Vorgelegte Unterlagen / Bescheinigungen und Genehmigungen"_s;
    // Unlike feldNachFeld, this takes the button before the rectangle, so mind the order of the
    // empty arguments. The source is switched to the items once the entry is built; an entry made
    // without this helper, such as Pos, must set quelle itself.
    const auto posten = [&](const QString &feld, const QString &kasten, const QString &hilfe,
                            const QString &auswahl = {}, const Papierplatz &platz = {}, bool nebenVorigem = false) {
        E feldZeile = feldNachFeld(feld, kasten, hilfe, platz, auswahl, nebenVorigem);
        feldZeile.quelle = P;
        return feldZeile;
    };
    QList<Eingabefeld> felder{posten(u"F31_1"_s, k31, h31, u"sbPackst"_s, {220, 1110, 1250, 1480})};
    for (int n = 2; n <= 8; ++n)
        felder << posten(QStringLiteral("F31_%1").arg(n), k31, h31, u"sbWare"_s);
    // The item number can't be edited, and three characters leave room for numbers up to 999.
    felder << E{.steuerelement = editNachFeld(u"Pos"_s), .feld = u"Pos"_s, .kasten = u"32 Position"_s,
                .platz = {1250, 1110, 1370, 1200}, .quelle = P, .nurLesen = true, .maxZeichen = 3}
           << posten(u"F33"_s, u"33 Warennummer"_s,
                     u"Statistische Warennummer - (Übernahmemöglichkeit über Feld 31)"_s, {}, {1370, 1110, 2040, 1200})
           << posten(u"F35"_s, u"35 Rohmasse (kg)"_s, u"35 Rohmasse der Ware"_s, {}, {1600, 1200, 2040, 1285})
           << posten(u"F38"_s, u"38 Eigenmasse (kg)"_s, u"38 Eigenmasse der Ware"_s, {}, {1600, 1285, 2040, 1370})
           << posten(u"F40"_s, u"40 Summarische Anmeldung / Vorpapier"_s,
                     u"40 Summarische Anmledung / Vorpapier - (hier besteht eine Übernahmemöglichkeit)"_s, Feld40Knopf,
                     {1370, 1370, 2040, 1480});
    // All five lines share one button name, and the first carries the rectangle for the box. k44
    // serves as box text and as help text.
    for (int n = 1; n <= 5; ++n)
        felder << posten(QStringLiteral("F44_%1").arg(n), k44, k44, Feld44Knopf,
                         n == 1 ? Papierplatz{220, 1480, 1680, 1705} : Papierplatz{});
    // These two form a box of their own to the right of box 44, starting at x 1680 where that one
    // ends. F44_7 can be entered for every item, yet T2LDruck places it only on continuation
    // sheets.
    felder << posten(u"F44_6"_s, u"Code B.V."_s, k44, {}, {1680, 1480, 2040, 1705})
           << posten(u"F44_7"_s, u"Code B.V."_s, k44);
    return felder;
}

// Packages and goods number into box 31 (the goods number also into boxes
// 33 and 38, the gross mass left to the clerk), box 40's codes with
// take-over, box 44's information without.
QList<Auswahlbindung> T2LPositionAuswahlen()
{
    using A = Auswahlbindung;
    // Starts at 2 because F31_1 belongs to the packages. The seven edits pair by position with the
    // seven bez columns, bez1 with F31_2 and bez7 with F31_8, so the two counts must change
    // together.
    QStringList beschreibung;
    for (int n = 2; n <= 8; ++n)
        beschreibung << editNachFeld(QStringLiteral("F31_%1").arg(n));
    QList<Zuordnung> ware = zeilenweise({u"bez1"_s, u"bez2"_s, u"bez3"_s, u"bez4"_s, u"bez5"_s, u"bez6"_s, u"bez7"_s},
                                        beschreibung);
    // Added to the same assignments, so one choice of goods fills nine controls.
    ware << Zuordnung{editNachFeld(u"F33"_s), {u"waren"_s}} << Zuordnung{editNachFeld(u"F38"_s), {u"Netto"_s}};
    // The package lookup joins two columns in one edit: Anzahl 10 and packart Kartons give "10
    // Kartons". The goods lookup normally leads on to F35, the gross mass it does not fill.
    // AEFeld33Focus is read inside a lambda, so what counts is its value when the condition is
    // called, not when this list is built; F33 is the target that goes with that condition.
    return {
        A{.knopf = u"sbPackst"_s, .auswahl = u"AuswahlPackstueck"_s, .nebenSteuerelement = editNachFeld(u"F31_1"_s),
          .zuordnungen = {{editNachFeld(u"F31_1"_s), {u"Anzahl"_s, u"packart"_s}, u"%1 %2"_s}}},
        A{.knopf = u"sbWare"_s, .auswahl = u"AuswahlWarenNr"_s, .nebenSteuerelement = editNachFeld(u"F31_2"_s),
          .zuordnungen = ware, .fokus = FokusDanach::Ziel, .fokusZiel = editNachFeld(u"F35"_s),
          .fokusBleibtWenn = [] { return programmzustand().AEFeld33Focus; }, .fokusZielWenn = editNachFeld(u"F33"_s)},
        feld40Auswahl(editNachFeld(u"F40"_s)),
        feld44Information(editNachFeld(u"F44_1"_s)),
    };
}
