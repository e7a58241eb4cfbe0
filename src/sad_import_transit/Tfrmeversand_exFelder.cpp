/*
 * Describes the entry form for a single item of the transit declaration, in the same two halves as
 * the header form: a list of fields and a list of lookups joined by button and control names.
 * Every field reads from the items' data source, and no leaving rules are applied to the list
 * here. Control names count only within their own form: DBEdit2 is the first line of box 31 here
 * but a line of box 44 in the header.
 */
#include "sad_import_transit/Versandanmeldung.h"

#include "common/register/Einheitspapier.h"

using namespace Qt::StringLiterals;

// The box text has a function of its own with external linkage, so that code elsewhere can
// recognise box 44 by the very string its fields carry. The header form spells out the same
// wording separately, and a change here does not reach it.
QString VersandPosition44Kasten()
{
    return u"44 Besondere Vermerke / Vorgelegte Unterlagen / Bescheinigungen und Genehmigungen"_s;
}

// The boxes of one item in tab order, each at its ruling rectangle in the
// item part of sheet 1 (form 0735).
QList<Eingabefeld> EversandPositionFelder()
{
    using E = Eingabefeld;
    // Each entry has to name this source, because an entry that leaves quelle out falls back to
    // the default, as the header's edits do.
    const auto P = Datenquelle::Positionen;
    // Box 31 has nine lines with two lookups: the first line opens sbPackst for the packages, the
    // other eight open sbWare for the description of the goods.
    const QString k31 = u"31 Packstücke und Warenbezeichnung"_s;
    const QString h31 = mitUebernahme(u"31 Zeichen und Nummer - Container-Nr. - Anzahl und Art"_s);
    const QString k34 = u"34 a Ursprungsland-Code / b Herkunftsregion"_s;
    const QString k37 = u"37 Verfahren"_s;
    // Both edits of box 37 share this hint and the button Verfahren2Knopf. The binding for that
    // button is not written out in the lookup list below but comes from feld37Auswahlen, which is
    // given the same two control names.
    const QString h37 = mitUebernahme(u"37 Statistisches Verfahren"_s);
    const QString k44 = VersandPosition44Kasten();
    // Only the hint is spelled without blanks around the slashes; the box key stays k44.
    const QString h44 = u"44 Besondere Vermerke/Vorgelegte Unterlagen/Bescheinigungen und Genehmigungen"_s;
    // DBEdit1 shows the item number read-only, limited to three characters. DBEdit11 has no
    // auswahl although its hint speaks of a takeover, because the goods lookup of box 31 fills it.
    // Box 31 ends at 1250 here, where the header's grid runs on to 2040, which leaves the
    // right-hand side to boxes 32 to 40.
    return {
        E{.steuerelement = u"DBEdit2"_s, .feld = u"f31_1"_s, .kasten = k31, .platz = {220, 1110, 1250, 1480},
          .hilfe = h31, .auswahl = u"sbPackst"_s, .quelle = P},
        E{.steuerelement = u"DBEdit3"_s, .feld = u"f31_2"_s, .kasten = k31, .hilfe = h31, .auswahl = u"sbWare"_s,
          .quelle = P},
        E{.steuerelement = u"DBEdit4"_s, .feld = u"f31_3"_s, .kasten = k31, .hilfe = h31, .auswahl = u"sbWare"_s,
          .quelle = P},
        E{.steuerelement = u"DBEdit5"_s, .feld = u"f31_4"_s, .kasten = k31, .hilfe = h31, .auswahl = u"sbWare"_s,
          .quelle = P},
        E{.steuerelement = u"DBEdit6"_s, .feld = u"f31_5"_s, .kasten = k31, .hilfe = h31, .auswahl = u"sbWare"_s,
          .quelle = P},
        E{.steuerelement = u"DBEdit7"_s, .feld = u"f31_6"_s, .kasten = k31, .hilfe = h31, .auswahl = u"sbWare"_s,
          .quelle = P},
        E{.steuerelement = u"DBEdit8"_s, .feld = u"f31_7"_s, .kasten = k31, .hilfe = h31, .auswahl = u"sbWare"_s,
          .quelle = P},
        E{.steuerelement = u"DBEdit9"_s, .feld = u"f31_8"_s, .kasten = k31, .hilfe = h31, .auswahl = u"sbWare"_s,
          .quelle = P},
        E{.steuerelement = u"DBEdit10"_s, .feld = u"f31_9"_s, .kasten = k31, .hilfe = h31, .auswahl = u"sbWare"_s,
          .quelle = P},
        E{.steuerelement = u"DBEdit1"_s, .feld = u"pos"_s, .kasten = u"32 Positionsnr."_s,
          .platz = {1250, 1110, 1370, 1200}, .quelle = P, .nurLesen = true, .maxZeichen = 3},
        E{.steuerelement = u"DBEdit11"_s, .feld = u"f33_1"_s, .kasten = u"33 Warennummer"_s,
          .platz = {1370, 1110, 2040, 1200},
          .hilfe = u"33 Statistische Warennummer - (Übernahmemöglichkeit über Feld 31)"_s, .quelle = P},
        E{.steuerelement = u"DBEdit12"_s, .feld = u"F34_1"_s, .kasten = k34, .platz = {1370, 1200, 1600, 1285},
          .hilfe = mitUebernahme(u"34 Ursprungsland"_s), .auswahl = u"sbLand34"_s, .quelle = P},
        E{.steuerelement = u"DBEdit13"_s, .feld = u"F34_2"_s, .kasten = k34,
          .hilfe = mitUebernahme(u"34 Herkunftsregion"_s), .auswahl = u"sbBundesland"_s, .quelle = P,
          .nebenVorigem = true},
        E{.steuerelement = u"DBEdit14"_s, .feld = u"f35_1"_s, .kasten = u"35 Rohmasse (kg)"_s,
          .platz = {1600, 1200, 2040, 1285}, .hilfe = u"35 Rohmasse"_s, .quelle = P},
        E{.steuerelement = u"DBEdit15"_s, .feld = u"F37_1"_s, .kasten = k37, .platz = {1370, 1285, 1600, 1370},
          .hilfe = h37, .auswahl = Verfahren2Knopf, .quelle = P},
        E{.steuerelement = u"DBEdit16"_s, .feld = u"F37_2"_s, .kasten = k37, .hilfe = h37,
          .auswahl = Verfahren2Knopf, .quelle = P, .nebenVorigem = true},
        E{.steuerelement = u"DBEdit17"_s, .feld = u"f38"_s, .kasten = u"38 Eigenmasse (kg)"_s,
          .platz = {1600, 1285, 2040, 1370}, .hilfe = u"38 Eigenmasse"_s, .quelle = P},
        E{.steuerelement = u"DBEdit18"_s, .feld = u"F40"_s, .kasten = u"40 Summarische Anmeldung / Vorpapier"_s,
          .platz = {1370, 1370, 2040, 1455}, .hilfe = u"40 Summarische Anmeldung / Vorpapier"_s, .quelle = P},
        E{.steuerelement = u"DBEdit19"_s, .feld = u"f41_1"_s, .kasten = u"41 Besondere Maßeinheit"_s,
          .platz = {1370, 1455, 1680, 1540}, .hilfe = u"41 Besondere Maßeinheit"_s, .quelle = P},
        E{.steuerelement = u"DBEdit20"_s, .feld = u"f44_1"_s, .kasten = k44, .platz = {220, 1480, 1370, 1705},
          .hilfe = h44, .quelle = P},
        E{.steuerelement = u"DBEdit21"_s, .feld = u"f44_2"_s, .kasten = k44, .hilfe = h44, .quelle = P},
        E{.steuerelement = u"DBEdit22"_s, .feld = u"f44_3"_s, .kasten = k44, .hilfe = h44, .quelle = P},
        E{.steuerelement = u"DBEdit23"_s, .feld = u"f44_4"_s, .kasten = k44, .hilfe = h44, .quelle = P},
        E{.steuerelement = u"DBEdit24"_s, .feld = u"f44_5"_s, .kasten = k44, .hilfe = h44, .quelle = P},
        E{.steuerelement = u"DBEdit25"_s, .feld = u"F46"_s, .kasten = u"46 Statistischer Wert"_s,
          .platz = {1680, 1620, 2040, 1705}, .hilfe = u"46 Statistischer Wert"_s, .quelle = P},
    };
}

// The item's lookups: packages and goods number into box 31 (F9 released),
// the country and region of box 34 and box 37's second table (F9 pressed),
// and the buttons of boxes 37, 40 and 44.
QList<Auswahlbindung> EversandPositionAuswahlen()
{
    using A = Auswahlbindung;
    const auto ziel = FokusDanach::Ziel;
    // The type is spelled out because a bare braced list can't stand to the left of +, which
    // appends the bindings of box 37. In sbPackst the columns fill the pattern in order, so an
    // Anzahl of 10 and a packart of "Kartons" give "10 Kartons". sbWare pairs nine columns with
    // nine controls by position: bez1 to bez8 go to DBEdit3 to DBEdit10, and waren goes to
    // DBEdit11 in box 33. A column added to one list without a control in the other would upset
    // that pairing.
    return QList<Auswahlbindung>{
        A{.knopf = u"sbPackst"_s, .auswahl = u"AuswahlPackstueck"_s, .nebenSteuerelement = u"DBEdit2"_s,
          .zuordnungen = {{u"DBEdit2"_s, {u"Anzahl"_s, u"packart"_s}, u"%1 %2"_s}}, .fokus = ziel,
          .fokusZiel = u"DBEdit3"_s},
        A{.knopf = u"sbWare"_s, .auswahl = u"AuswahlWarenNr"_s, .nebenSteuerelement = u"DBEdit3"_s,
          .zuordnungen = zeilenweise({u"bez1"_s, u"bez2"_s, u"bez3"_s, u"bez4"_s, u"bez5"_s, u"bez6"_s, u"bez7"_s,
                                      u"bez8"_s, u"waren"_s},
                                     {u"DBEdit3"_s, u"DBEdit4"_s, u"DBEdit5"_s, u"DBEdit6"_s, u"DBEdit7"_s,
                                      u"DBEdit8"_s, u"DBEdit9"_s, u"DBEdit10"_s, u"DBEdit11"_s}),
          .fokus = ziel, .fokusZiel = u"DBEdit14"_s},
        A{.knopf = u"sbLand34"_s, .auswahl = u"AuswahlLand"_s, .nebenSteuerelement = u"DBEdit12"_s,
          .index = u"LKZ"_s, .listenordnung = u"Bez"_s, .titelZusatz = u"  (Feld: 34)"_s,
          .zuordnungen = {{u"DBEdit12"_s, {u"Lkz"_s}}}, .fokus = ziel, .fokusZiel = u"DBEdit13"_s,
          .tasteBeimDruecken = true},
        A{.knopf = u"sbBundesland"_s, .auswahl = u"AuswahlBundesland"_s, .nebenSteuerelement = u"DBEdit13"_s,
          .index = u"Ulandi"_s, .zuordnungen = {{u"DBEdit13"_s, {u"Ulandi"_s}}}, .fokus = ziel,
          .fokusZiel = u"DBEdit14"_s, .tasteBeimDruecken = true},
        feld40Auswahl(u"DBEdit18"_s),
        feld44Information(u"DBEdit20"_s),
    } + feld37Auswahlen(u"DBEdit15"_s, u"DBEdit16"_s, u"DBEdit17"_s, true);
}
