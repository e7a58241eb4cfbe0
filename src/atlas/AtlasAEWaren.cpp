// "Packstücke und Warenbezeichnung": the goods item and, on tabs under its
// boxes, its previous documents, packages, containers and documents.
#include "atlas/AtlasAEMain.h"

#include "common/eingabe/Feldreihen.h"
#include "platform/sys/InputQuote.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {

using E = Eingabefeld;
using A = Auswahlbindung;
using Spalte = Belegart::Spalte;

// Every box built here is bound to the Positionen source, the goods item or a row of its lists.
// auswahl names the button of a lookup and has to equal the knopf of an entry in the same form's
// auswahlen. nebenVorigem puts the box beside the field before it in the list, so the order of the
// entries is part of the layout.
E zeile(const QString &steuerelement, const QString &feld, const QString &kasten, const QString &auswahl = {},
        bool nebenVorigem = false)
{
    return {.steuerelement = steuerelement, .feld = feld, .kasten = kasten, .auswahl = auswahl,
            .quelle = Datenquelle::Positionen, .nebenVorigem = nebenVorigem};
}

// Takes the field by value and hands back the copy with its place set, so the call can wrap
// zeile() inside the list.
E warenPlatz(E feld, const Papierplatz &platz)
{
    feld.platz = platz;
    return feld;
}

// A document's date as typed: "YYYYMMDD" or nothing.
Verlassensregel datumsregel()
{
    // An empty result accepts the text, anything else is the message for the clerk. The date is
    // optional, so an empty box passes. The calendar is checked too, not just the shape: 20240229
    // passes, 20230229 and 2024-01-31 are refused.
    return {.pruefen = [](const Formtexte &, const QString &getippt) {
        if (getippt.isEmpty() || QDate::fromString(getippt, u"yyyyMMdd"_s).isValid())
            return QString();
        return u"\"%1\" ist kein gültiges Datum. Bitte geben Sie es als JJJJMMTT ein (zum Beispiel 20240131)."_s.arg(
            sys::inputQuote(getippt));
    }};
}

// Entry form for one row of AtlasVorpapier. Labels and boxes alternate, and each box is flagged to
// stand beside its label, so a new field needs its label directly before it. The field names are
// those of the list's columns in AtlasAEWarenListen; Pos is shown there but has no box here.
Belegart::Positionsform vorpapierform()
{
    const QString k = u"Vorpapiere"_s;
    return {.name = u"frmAtlas_Vorpapier"_s,
            .titel = u"Vorpapiere"_s,
            .felder = {beschriftet(u"Label1"_s, k, u"Referenz"_s), zeile(u"DBEdit1"_s, u"Referenz"_s, k, {}, true),
                       beschriftet(u"Label2"_s, k, u"Zusatz"_s), zeile(u"DBEdit2"_s, u"Zusatz"_s, k, {}, true),
                       beschriftet(u"Label3"_s, k, u"Typ"_s), zeile(u"DBEdit3"_s, u"Typ"_s, k, {}, true)},
            .hilfebreite = 200};
}

// Entry form for one row of AtlasPackst. Only the packaging kind has a lookup: SpeedButton2 is
// named once at the box and once as knopf, and the column packart of the chosen record goes into
// DBEdit2. Changing the button's name in one place alone would part the two.
Belegart::Positionsform packstueckform()
{
    const QString k = u"Packstücke"_s;
    return {.name = u"frmAtlas_Packst"_s,
            .titel = u"Packstücke"_s,
            .felder = {beschriftet(u"Label1"_s, k, u"Anzahl"_s), zeile(u"DBEdit1"_s, u"Anzahl"_s, k, {}, true),
                       beschriftet(u"Label2"_s, k, u"Verpackungsart"_s),
                       zeile(u"DBEdit2"_s, u"Verpackungsart"_s, k, u"SpeedButton2"_s, true),
                       beschriftet(u"Label3"_s, k, u"ZeichenNummern"_s),
                       zeile(u"DBEdit3"_s, u"ZeichenNummern"_s, k, {}, true)},
            .auswahlen = {A{.knopf = u"SpeedButton2"_s, .auswahl = u"AuswahlPackstueck"_s,
                            .nebenSteuerelement = u"DBEdit2"_s, .zuordnungen = {{u"DBEdit2"_s, {u"packart"_s}}}}},
            .hilfebreite = 200};
}

// Entry form for one row of AtlasUnterlage, with a lookup for the document code and a calendar for
// each of the two dates.
Belegart::Positionsform unterlagenform()
{
    const QString k = u"Unterlagen"_s;
    // The two date boxes are built ahead of the list because their leave rule is set on the
    // finished field. Typed dates thus meet the check even when the calendar is not used.
    E ausgestellt = zeile(u"DBEdit5"_s, u"DatumAusstellung"_s, k, u"SpeedButton1"_s, true);
    ausgestellt.art.verlassen = datumsregel();
    E gueltig = zeile(u"DBEdit6"_s, u"DatumGueltigEnde"_s, k, u"SpeedButton3"_s, true);
    gueltig.art.verlassen = datumsregel();
    // Both calendars differ only in button and box. The lookup "AtlasDatum" answers with a single
    // column, "Datum", and that name must stay the same here and in datumWaehlen.
    const auto datum = [](const QString &knopf, const QString &edit) {
        return A{.knopf = knopf, .auswahl = u"AtlasDatum"_s, .nebenSteuerelement = edit,
                 .zuordnungen = {{edit, {u"Datum"_s}}}};
    };
    // One choice of a document fills two boxes, Code into DBEdit1 and Quali into DBEdit2, so type
    // and qualification come from the same record. The keys are those unterlageWaehlen returns.
    return {.name = u"frmAtlas_Unterlagen"_s,
            .titel = u"Unterlagen"_s,
            .felder = {beschriftet(u"Label1"_s, k, u"Typ"_s), zeile(u"DBEdit1"_s, u"Typ"_s, k, u"SpeedButton2"_s, true),
                       beschriftet(u"Label2"_s, k, u"Qualifikation"_s), zeile(u"DBEdit2"_s, u"Quali"_s, k, {}, true),
                       beschriftet(u"Label3"_s, k, u"Referenz"_s), zeile(u"DBEdit3"_s, u"Referenz"_s, k, {}, true),
                       beschriftet(u"Label4"_s, k, u"Zusatz"_s), zeile(u"DBEdit4"_s, u"Zusatz"_s, k, {}, true),
                       beschriftet(u"Label5"_s, k, u"Datum der Ausstellung"_s), ausgestellt,
                       beschriftet(u"Label6"_s, k, u"Datum Gueltigende"_s), gueltig},
            .auswahlen = {A{.knopf = u"SpeedButton2"_s, .auswahl = u"AuswahlUnterlage"_s,
                            .nebenSteuerelement = u"DBEdit1"_s,
                            .zuordnungen = {{u"DBEdit1"_s, {u"Code"_s}}, {u"DBEdit2"_s, {u"Quali"_s}}}},
                          datum(u"SpeedButton1"_s, u"DBEdit5"_s), datum(u"SpeedButton3"_s, u"DBEdit6"_s)},
            .hilfebreite = 200};
}

} // namespace

// Form of the goods item. The places read left, top, right, bottom on a grid 2000 wide with rows
// 100 high. They join without gaps: header 0 to 100, description 100 to 400, four rows of boxes
// down to 800, then the tabs to 1400. Making one box taller means moving all that lies below it.
Belegart::Positionsform AtlasAEWaren()
{
    const QString warenNr = u"Stat. Waren-Nr."_s;
    const QString waren = u"SpeedButton11"_s;
    QList<E> felder;
    // The description shares its button with the five boxes of the goods number, since one choice
    // of a goods number fills all six. It takes at most 280 characters and shows four lines, which
    // is why its place is three rows high.
    E bezeichnung = warenPlatz(zeile(u"DBMemo1"_s, u"WarenBez"_s, u"Warenbezeichnung"_s, waren), {0, 100, 2000, 400});
    bezeichnung.art = Feldart::Memo;
    bezeichnung.zeilen = 4;
    bezeichnung.grenze = {.zeichen = 280, .begrenzt = AtlasBegrenzteZeichen};
    felder << bezeichnung;
    // Only the first of the five number boxes has a place, {0, 400, 1000, 500}. The next four
    // follow beside it in the same box group, so they have to stay directly behind it and in this
    // order.
    felder << warenPlatz(zeile(u"DBEdit1"_s, u"WarenNr"_s, warenNr, waren), {0, 400, 1000, 500});
    felder << zeile(u"DBEdit2"_s, u"WarenNr_TARIC"_s, warenNr, waren, true);
    felder << zeile(u"DBEdit3"_s, u"WarenNr_Zus1"_s, warenNr, waren, true);
    felder << zeile(u"DBEdit4"_s, u"WarenNr_Zus2"_s, warenNr, waren, true);
    felder << zeile(u"DBEdit5"_s, u"WarenNr_nat"_s, warenNr, waren, true);
    felder << warenPlatz(zeile(u"DBEdit6"_s, u"Bundesland"_s, u"Bundesland"_s, u"SpeedButton2"_s), {1000, 400, 1500, 500});
    felder << warenPlatz(zeile(u"DBEdit7"_s, u"Rohmasse"_s, u"Rohmasse"_s), {1500, 400, 2000, 500});
    // Two procedure boxes share one place in the same way, but each has its own button and lookup,
    // unlike the goods number.
    felder << warenPlatz(zeile(u"DBEdit8"_s, u"Verfahren_angemeldet"_s, u"Verfahren"_s, u"SpeedButton3"_s),
                        {0, 500, 1000, 600});
    felder << zeile(u"DBEdit9"_s, u"Verfahren_weiteres"_s, u"Verfahren"_s, u"SpeedButton5"_s, true);
    felder << warenPlatz(zeile(u"DBEdit10"_s, u"Eigenmasse"_s, u"Eigenmasse"_s), {1000, 500, 1500, 600});
    felder << warenPlatz(zeile(u"ExDBEdit1"_s, u"Vorpapier_Typ"_s, u"Vorpapier Typ"_s, u"SpeedButton23"_s),
                        {1500, 500, 2000, 600});
    felder << warenPlatz(zeile(u"DBEdit11"_s, u"Menge"_s, u"Menge"_s), {0, 600, 500, 700});
    felder << warenPlatz(zeile(u"DBEdit12"_s, u"Wert"_s, u"Wert"_s), {500, 600, 1000, 700});
    felder << warenPlatz(zeile(u"DBEdit13"_s, u"RegisterFremd"_s, u"Registrier-Nr. Fremdsystem"_s), {1000, 600, 2000, 700});
    felder << warenPlatz(zeile(u"DBEdit14"_s, u"Vermerk"_s, u"Vermerk"_s), {0, 700, 2000, 800});

    // bez1 to bez9 belong to the nine placeholders of the pattern used for DBMemo1 below. Names
    // and placeholders have to be changed together, or a part of the description has no place.
    QStringList beschreibung;
    for (int n = 1; n <= 9; ++n)
        beschreibung << u"bez%1"_s.arg(n);
    // In each assignment the left name is a box of this form and the right one a column of the
    // lookup's answer. The tag 5 of SpeedButton23 reaches codelisteWaehlen as the number of the
    // list to show; afterwards the focus goes to ExDBEdit1 itself. The second name in each tab's
    // entry equals the kasten of a list in AtlasAEWarenListen, umlauts included.
    return {
        .name = u"frmAtlasAEWaren"_s,
        .titel = u"Packstücke und Warenbezeichnung"_s,
        .felder = felder,
        .auswahlen =
            {A{.knopf = waren, .auswahl = u"AuswahlWarenNr"_s, .nebenSteuerelement = u"DBEdit1"_s,
               .zuordnungen = {{u"DBEdit1"_s, {u"waren"_s}},
                               {u"DBEdit2"_s, {u"Waren2"_s}},
                               {u"DBEdit3"_s, {u"Waren3"_s}},
                               {u"DBEdit4"_s, {u"Waren4"_s}},
                               {u"DBEdit5"_s, {u"Waren5"_s}},
                               {u"DBMemo1"_s, beschreibung, u"%1 %2 %3 %4 %5 %6 %7 %8 %9"_s}}},
             A{.knopf = u"SpeedButton2"_s, .auswahl = u"AuswahlBundesland"_s, .nebenSteuerelement = u"DBEdit6"_s,
               .zuordnungen = {{u"DBEdit6"_s, {u"Ulandi"_s}}}},
             A{.knopf = u"SpeedButton3"_s, .auswahl = u"AuswahlVerfahren1"_s, .nebenSteuerelement = u"DBEdit8"_s,
               .zuordnungen = {{u"DBEdit8"_s, {u"Code"_s}}}},
             A{.knopf = u"SpeedButton5"_s, .auswahl = u"AuswahlVerfahren2"_s, .nebenSteuerelement = u"DBEdit9"_s,
               .zuordnungen = {{u"DBEdit9"_s, {u"Code"_s}}}},
             A{.knopf = u"SpeedButton23"_s, .auswahl = u"AtlasCodeliste"_s, .nebenSteuerelement = u"ExDBEdit1"_s,
               .tag = 5, .zuordnungen = {{u"ExDBEdit1"_s, {u"Code"_s}}}, .fokus = FokusDanach::Ziel,
               .fokusZiel = u"ExDBEdit1"_s}},
        .hilfebreite = 300,
        .schmuck = {gemeinschaftKopf({0, 0, 2000, 100})},
        // The item's lists on tabs under its boxes, so that the boxes stay in
        // sight whichever list is shown; one navigator under the tabs.
        .reitergruppen = {{.name = u"PageControl1"_s,
                           .platz = {0, 800, 2000, 1400},
                           .seiten = {{u"Vorpapier"_s, {u"Vorpapier"_s}}, {u"Packstücke"_s, {u"Packstücke"_s}},
                                      {u"Container"_s, {u"Container"_s}}, {u"Unterlagen"_s, {u"Unterlagen"_s}}},
                           .navigator = u"DBNavigator2"_s}},
    };
}

// The four lists shown on the tabs of AtlasAEWaren, in the order of the tabs. Three are edited
// through an entry form of their own. Containers have none: with only a number to type, their rows
// are edited in the grid, and the position column is read-only there.
QList<Belegart::Zeilengruppe> AtlasAEWarenListen()
{
    // A column gives field, title and width, and the title may differ from the field, as with
    // Quali shown as Qualifikation. AtlasWarenwerte reads Pos, Anzahl and Verpackungsart of
    // AtlasPackst by name as well, so a renamed field concerns the transfers too.
    return {
        {.tabelle = u"AtlasVorpapier"_s,
         .steuerelement = u"DBGrid1"_s,
         .kasten = u"Vorpapier"_s,
         .spalten = {Spalte{u"Pos"_s, u"Position"_s, 8}, Spalte{u"Typ"_s, u"Typ"_s, 6},
                     Spalte{u"Referenz"_s, u"Referenz"_s, 35}, Spalte{u"Zusatz"_s, u"Zusatz"_s, 26}},
         .knoepfe = AtlasListenknoepfe(u"sbVorpapier"_s, u"Vorpapier"_s),
         .formular = vorpapierform()},
        {.tabelle = u"AtlasPackst"_s,
         .steuerelement = u"DBGrid2"_s,
         .kasten = u"Packstücke"_s,
         .spalten = {Spalte{u"Pos"_s, u"Position"_s, 8}, Spalte{u"Anzahl"_s, u"Anzahl"_s, 7},
                     Spalte{u"Verpackungsart"_s, u"Verpackungsart"_s, 14},
                     Spalte{u"ZeichenNummern"_s, u"Zeichen und Nummer"_s, 42}},
         .knoepfe = AtlasListenknoepfe(u"sbPackst"_s, u"Packstück"_s),
         .formular = packstueckform()},
        {.tabelle = u"AtlasContainer"_s,
         .steuerelement = u"DBGrid3"_s,
         .kasten = u"Container"_s,
         .spalten = {Spalte{.feld = u"Pos"_s, .titel = u"Position"_s, .breite = 8, .nurLesen = true}, Spalte{u"Nummer"_s, u"Nummer"_s, 20}},
         .knoepfe = AtlasListenknoepfe(u"sbContainer"_s, u"Container"_s),
         .bearbeitbar = true},
        {.tabelle = u"AtlasUnterlage"_s,
         .steuerelement = u"DBGrid4"_s,
         .kasten = u"Unterlagen"_s,
         .spalten = {Spalte{u"Pos"_s, u"Position"_s, 8}, Spalte{u"Typ"_s, u"Typ"_s, 5},
                     Spalte{u"Quali"_s, u"Qualifikation"_s, 12}, Spalte{u"Referenz"_s, u"Referenz"_s, 20},
                     Spalte{u"Zusatz"_s, u"Zusatz"_s, 20},
                     Spalte{u"DatumAusstellung"_s, u"Datum der Ausstellung"_s, 20},
                     Spalte{u"DatumGueltigEnde"_s, u"Datum Gültigkeitsende"_s, 20}},
         .knoepfe = AtlasListenknoepfe(u"sbUnterlage"_s, u"Unterlage"_s),
         .formular = unterlagenform()},
    };
}
