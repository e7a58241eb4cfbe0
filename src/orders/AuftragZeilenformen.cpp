/*
 * Describes the two entry forms for an order's lines, one for goods positions and one for
 * packages, as lists of fields with their captions, lookups and rules. Small builders produce
 * field types that derive a total, copy a weight or work out a volume when a field is left. The
 * rules read and write texts by control name, while derived totals name database fields, so a
 * renamed control or field has to be changed wherever its text appears. The order of the lists
 * matters: an edit placed beside its predecessor relies on the caption just before it.
 */
#include "orders/Auftrag.h"

#include "common/eingabe/Feldreihen.h"
#include "platform/db/TextFormat.h"

using namespace Qt::StringLiterals;

namespace {

using E = Eingabefeld;
// One caption stands before a unit's and a total's edit: the messages name
// each by what it holds.
using feldreihen::benannt;

// The fields of both forms use this source, those of the package form too.
constexpr Datenquelle zeile = Datenquelle::Positionen;
// Number fields have no width of their own: room for "12.345.678,90".
constexpr int zahlenbreite = 14;

// The product of the numbers (an empty one counts 0); none when one of them
// is no number.
std::optional<double> produktVon(const QStringList &werte)
{
    // An empty text sets the product to 0 but does not end the loop, so a later text that is no
    // number still gives none: empty and "5" give 0, empty and "abc" give none. An empty list
    // would give 1.
    double ergebnis = 1;
    for (const QString &wert : werte) {
        if (wert.trimmed().isEmpty()) {
            ergebnis = 0;
            continue;
        }
        const std::optional<double> zahl = db::parseNumber(wert);
        if (!zahl)
            return std::nullopt;
        ergebnis *= *zahl;
    }
    return ergebnis;
}

// A position's total: the product of its sources, derived whatever is typed
// into it. Written as the field shows a number (its box rounds the decimals
// to those it takes), so that showing it again finds nothing to change. A
// stored position is shown as stored: the totals follow what the clerk
// changes, not the opening of its form.
Feldtyp produkt(const QStringList &quellen)
{
    // The texts arrive as those of the named sources: "4" and "25" give 100, written by
    // formatNumber. If one of them is no number, the function gives no value instead of a wrong
    // total.
    Feldtyp typ = berechnet(quellen, [](const QStringList &werte) -> std::optional<QString> {
        const std::optional<double> ergebnis = produktVon(werte);
        return ergebnis ? std::optional<QString>(db::formatNumber(*ergebnis)) : std::nullopt;
    });
    // Both flags belong to the calculation that berechnet attaches, so they can only be set after
    // that call.
    typ.rechnung->festNachVerlassen = true;
    typ.rechnung->beimZeigen = false;
    return typ;
}

// Leaving the net weight of one unit makes it the gross weight as well.
Feldtyp nettogewicht()
{
    Feldtyp typ;
    // The text is copied as it stands, without being read as a number, so clearing the net weight
    // clears the gross weight too. Each time the rule runs it replaces a gross weight typed
    // before, which is why a differing one has to be entered after the net weight.
    typ.verlassen = Verlassensregel{.rechnen = [](const Formtexte &texte) -> std::optional<Regelergebnis> {
        return Regelergebnis{.texte = {{u"dbedBrutto"_s, texte(u"dbedNetto"_s)}}};
    }};
    return typ;
}

// Leaving a dimension gives the package its volume, and posts it.
Feldtyp abmessung()
{
    Feldtyp typ;
    // One rule serves length, breadth and height. It reads all three from the form, so it does not
    // matter which of them was left.
    typ.verlassen = Verlassensregel{.rechnen =
                                        [](const Formtexte &texte) -> std::optional<Regelergebnis> {
                                            // A dimension that is no number gives no result, so
                                            // the rule does not write dbedM3. An empty dimension
                                            // does count and gives a volume of 0.
                                            const std::optional<QString> m3 = auftrag::packvolumen(texte);
                                            if (!m3)
                                                return std::nullopt;
                                            return Regelergebnis{.texte = {{u"dbedM3"_s, *m3}}};
                                        },
                                    .buchen = true};
    return typ;
}

QList<E> zahlenBreit(QList<E> felder, const QStringList &zahlen)
{
    // Matches the database field, not the control's name, and ignores case, as the two forms spell
    // their fields differently (netto and Netto). The list is the function's own copy, which is
    // returned changed.
    for (E &feld : felder) {
        if (zahlen.contains(feld.feld, Qt::CaseInsensitive))
            feld.maxZeichen = zahlenbreite;
    }
    return felder;
}

// Each box's edits in one column behind their captions.
QList<E> packzeilen(QList<E> felder)
{
    // One call per box, so each box gets a column of its own; the second works on the result of
    // the first. The captions named here have to be spelled as in AuftragPackform.
    felder = mitGleichenSpalten(felder, {u"lblPackart"_s, u"lblBez"_s, u"lblLaenge"_s, u"lblBreite"_s, u"lblHoehe"_s});
    return mitGleichenSpalten(felder, {u"lblM3"_s, u"lblAnzahl"_s, u"lblNetto"_s, u"lblBrutto"_s});
}

// The package's numbers show as the order's lists show them.
E mitFormat(E feld, const QString &format)
{
    feld.format = format;
    return feld;
}

// Leaving a customs field posts the position.
E zollZeile(E feld)
{
    feld.verlassenBucht = true;
    return feld;
}

E feldZeile(const QString &name, const QString &feld, const QString &kasten, const QString &hilfe,
            Feldtyp art = Feldart::Edit, bool neben = false)
{
    // With neben set, the edit stands beside the element before it in the list, so its caption has
    // to be added directly before it.
    return E{.steuerelement = name, .feld = feld, .kasten = kasten, .hilfe = hilfe, .art = art, .quelle = zeile,
             .nebenVorigem = neben};
}

} // namespace

std::optional<QString> auftrag::packvolumen(const Formtexte &texte)
{
    // Reads the controls of the package form by name. produktVon turns an empty dimension into 0
    // and gives none for a text that is no number.
    const std::optional<double> kubikzentimeter =
        produktVon({texte(u"dbedLaenge"_s), texte(u"dbedBreite"_s), texte(u"dbedHoehe"_s)});
    if (!kubikzentimeter)
        return std::nullopt;
    // The dimensions are in centimetres, and a cubic metre has 1,000,000 cubic centimetres: 120 by
    // 80 by 100 is 960,000, which gives 0.96, written with three decimals. The volume is that of
    // one package; the number of packages does not enter into it.
    return db::formatFixed(*kubikzentimeter / 1000000, 3);
}

Belegart::Positionsform AuftragPositionsform()
{
    // These texts name the boxes of the form, and a field belongs to the box whose text it
    // carries. Using the same variable for a caption and its edit keeps both in one box.
    const QString bezeichnung = u"Bezeichnung"_s;
    const QString preise = u"Preis und Gewichte"_s;
    const QString zoll = u"Zollangaben"_s;
    QList<E> felder{
        beschriftet(u"lblPos"_s, bezeichnung, u"Position:"_s),
        E{.steuerelement = u"dbedPos"_s, .feld = u"Pos"_s, .kasten = bezeichnung, .quelle = zeile, .nurLesen = true,
          .nebenVorigem = true},
        beschriftet(u"lblAnzahl"_s, bezeichnung, u"Anzahl:"_s),
        feldZeile(u"dbedAnzahl"_s, u"anzahl"_s, bezeichnung, u"Anzahl "_s, Feldart::Edit, true),
        beschriftet(u"lblVerpackung"_s, bezeichnung, u"Verpackung / Einheit"_s),
        feldZeile(u"dbedVerpackung"_s, u"Verpackung"_s, bezeichnung,
                  u"Verpackung / Einheit - (hier besteht eine Übernahmemöglichkeit)"_s, Feldart::Edit, true),
    };
    // last() means the field just added, so this has to stay directly after the list that ends
    // with the packaging edit. The name has to match the knopf of a binding in auswahlen below.
    felder.last().auswahl = u"sbVerpackung"_s;
    for (int n = 1; n <= 16; ++n) {
        felder << feldZeile(u"dbedBez%1"_s.arg(n), u"bez%1"_s.arg(n), bezeichnung,
                            mitUebernahme(u"Bezeichnung für die Rechnung"_s));
        felder.last().auswahl = u"sbArtikel"_s;
    }
    // The box reads and stores the texts "True" and "False". The EUR.1 transfer uses this field to
    // choose its goods rows.
    felder << E{.steuerelement = u"cbPraefberech"_s, .feld = u"Praefberech"_s, .kasten = bezeichnung,
                .art = kontrollkaestchen(u"True"_s, u"False"_s), .quelle = zeile,
                .beschriftung = u"Präferenzberechtigt"_s};
    // Each row holds a caption, the value for one unit and the total. The totals multiply anzahl
    // by the unit's field: 10 pieces at a price of 3 and a net weight of 2 give 30 and 20. Leaving
    // dbedNetto also sets dbedBrutto, from which the gross total follows.
    felder << QList<E>{
        // The column heads over the edits: an empty head over the captions.
        beschriftet(u"lblSpalten"_s, preise, QString()),
        beschriftet(u"lblEinzel"_s, preise, u"Einzel"_s, true),
        beschriftet(u"lblGesamt"_s, preise, u"Gesamt:"_s, true),
        beschriftet(u"lblPreis"_s, preise, u"Preis:"_s),
        benannt(feldZeile(u"dbedEinzpreis"_s, u"einzpreis"_s, preise, u"Einzelpreis"_s, Feldart::Edit, true),
                u"Einzelpreis"_s),
        benannt(feldZeile(u"dbedQuersum"_s, u"quersum"_s, preise, u"Gesamtpreis "_s,
                          produkt({u"anzahl"_s, u"einzpreis"_s}), true),
                u"Gesamtpreis"_s),
        beschriftet(u"lblNetto"_s, preise, u"Nettogewicht:"_s),
        feldZeile(u"dbedNetto"_s, u"netto"_s, preise, u"Nettogewicht / Einheit"_s, nettogewicht(), true),
        benannt(feldZeile(u"dbedNettoges"_s, u"nettoges"_s, preise, u"Netto Gewicht / Gesamt"_s,
                          produkt({u"anzahl"_s, u"netto"_s}), true),
                u"Nettogewicht gesamt"_s),
        beschriftet(u"lblBrutto"_s, preise, u"Bruttogewicht:"_s),
        feldZeile(u"dbedBrutto"_s, u"brutto"_s, preise, u"Brutto Gewicht / Einheit"_s, Feldart::Edit, true),
        benannt(feldZeile(u"dbedBruttoges"_s, u"bruttoges"_s, preise, u"Brutto Gewicht / Gesamt"_s,
                          produkt({u"anzahl"_s, u"brutto"_s}), true),
                u"Bruttogewicht gesamt"_s),
    };
    felder << beschriftet(u"lblWaren"_s, zoll, u"Statistische Warennummer:"_s);
    felder << zollZeile(feldZeile(u"dbedWaren"_s, u"waren"_s, zoll, mitUebernahme(u"Statistische Warennummer"_s),
                                  Feldart::Edit, true));
    // Again the field just added: only the goods number gets this button, not the eight text
    // fields that follow.
    felder.last().auswahl = u"sbWaren"_s;
    // The official texts are ordinary edits. They can be typed, and they are also filled from the
    // goods number or from an article.
    for (int n = 1; n <= 8; ++n)
        felder << zollZeile(feldZeile(
            u"dbedWabe%1"_s.arg(n), u"wabe%1"_s.arg(n), zoll,
            u"Offizielle Bezeichnung  der Ware - (Übernahmemöglichkeit über Statistische Warennummer)"_s));
    // The region's caption is placed beside the country's edit, so both pairs share one row. The
    // check box posts on leaving like the other customs fields.
    felder << QList<E>{
        beschriftet(u"lblUrland"_s, zoll, u"Ursprungsland:"_s),
        zollZeile(feldZeile(u"dbedUrland"_s, u"urland"_s, zoll,
                            u"Ursprungsland der Ware - (Übernahmemöglichkeit über Statistische Warennummer)"_s,
                            Feldart::Edit, true)),
        beschriftet(u"lblBuland"_s, zoll, u"Herkunftsregion:"_s, true),
        zollZeile(feldZeile(u"dbedBuland"_s, u"buland"_s, zoll,
                            u"Herkunftsregion der Ware - (Übernahmemöglichkeit über Statistische Warennummer)"_s,
                            Feldart::Edit, true)),
        zollZeile(E{.steuerelement = u"cbBesMassEinheit"_s, .feld = u"BesMassEinheit"_s, .kasten = zoll,
                    .art = kontrollkaestchen(u"True"_s, u"False"_s), .quelle = zeile,
                    .beschriftung = u"Besondere Masseinheit"_s}),
    };
    // Used twice below, by the lookup button and by the typed goods number, so that both ways fill
    // the same fields. The number itself is included and is written back from the record found.
    QList<Zuordnung> warentexte{{u"dbedWaren"_s, {u"waren"_s}}};
    for (int n = 1; n <= 8; ++n)
        warentexte << Zuordnung{u"dbedWabe%1"_s.arg(n), {u"bez%1"_s.arg(n)}};
    // The article's lines in the order's language (its letter is the
    // lookup's start value, Auftragshaken), its price, weight and goods
    // number, and that number's texts where the goods-number master has it.
    QList<Zuordnung> artikel;
    // Zeile1 goes to dbedBez1 and so on up to the sixth.
    for (int n = 1; n <= 6; ++n)
        artikel << Zuordnung{u"dbedBez%1"_s.arg(n), {u"Zeile%1"_s.arg(n)}};
    // The gross weight has no mapping here; it is set by the rule on leaving dbedNetto, or typed.
    artikel << Zuordnung{u"dbedEinzpreis"_s, {u"preis"_s}} << Zuordnung{u"dbedNetto"_s, {u"netto"_s}}
            << Zuordnung{u"dbedWaren"_s, {u"waren"_s}};
    // Only these mappings carry nurMitSpalte. The lines, price, net weight and goods number above
    // are taken from the article without that condition.
    for (int n = 1; n <= 8; ++n)
        artikel << Zuordnung{.steuerelement = u"dbedWabe%1"_s.arg(n), .spalten = {u"Warenbez%1"_s.arg(n)},
                             .nurMitSpalte = true};
    // The names tie the parts together: knopf has to equal the auswahl text of a field, and each
    // zuordnung has to name a control in the list above. The width applies to the seven number
    // fields, the quantity included. The four captions at the start of the rows set the shared
    // first column; the empty lblSpalten is among them so that the column heads stand over the
    // edits. A typed goods number is looked up in Ware, and if it is not there the message is
    // shown.
    return {.name = u"frmPositionen"_s,
            .titel = u"Artikelpositionen"_s,
            .felder = mitGleichenSpalten(zahlenBreit(felder, {u"anzahl"_s, u"einzpreis"_s, u"quersum"_s, u"netto"_s,
                                                              u"nettoges"_s, u"brutto"_s, u"bruttoges"_s}),
                                         {u"lblSpalten"_s, u"lblPreis"_s, u"lblNetto"_s, u"lblBrutto"_s}),
            .auswahlen = {Auswahlbindung{.knopf = u"sbArtikel"_s, .auswahl = u"AuswahlArtikelInSprache"_s,
                                         .nebenSteuerelement = u"dbedBez1"_s, .zuordnungen = artikel},
                          Auswahlbindung{.knopf = u"sbWaren"_s, .auswahl = u"AuswahlWarennummer"_s,
                                         .nebenSteuerelement = u"dbedWaren"_s, .zuordnungen = warentexte},
                          Auswahlbindung{.knopf = u"sbVerpackung"_s, .auswahl = u"AuswahlPackart"_s,
                                         .nebenSteuerelement = u"dbedVerpackung"_s,
                                         .zuordnungen = {{u"dbedVerpackung"_s, {u"bez"_s}}}}},
            .hilfebreite = 550,
            .tippuebernahmen = {Tippuebernahme{
                .steuerelement = u"dbedWaren"_s,
                .tabelle = u"Ware"_s,
                .schluessel = u"Waren"_s,
                .zuordnungen = warentexte,
                .keinTreffer = u"Es wurde kein Datensatz mit dieser Waren-Nr. gefunden!"_s}}};
}

// The volume is a plain edit here, unlike the totals of a position: it can be typed, but leaving a
// dimension works it out anew and replaces it. Net and gross weight are plain edits too, so
// entering one does not change the other.
Belegart::Positionsform AuftragPackform()
{
    // As in the position form, the two texts name the boxes and decide which box a field stands
    // in.
    const QString art = u"Packart"_s;
    const QString menge = u"Menge und Gewicht"_s;
    // The format "0.000" shows the three decimals packvolumen writes, so no digit of a derived
    // volume is hidden. The names given to zahlenBreit are database fields, and every number field
    // of the form is among them. The lookup button and the typed package kind each have their own
    // list of the same five mappings; a field added to one has to be added to the other, or
    // picking and typing would fill the form differently. Neither list names dbedM3.
    return {.name = u"frmAuftr_pk"_s,
            .titel = u"Packstücke"_s,
            .felder = packzeilen(zahlenBreit({beschriftet(u"lblPackart"_s, art, u"Packart"_s),
                       E{.steuerelement = u"dbedPackart"_s, .feld = u"Packart"_s, .kasten = art,
                         .hilfe = mitUebernahme(u"Packart"_s), .auswahl = u"sbPackart"_s, .quelle = zeile,
                         .nebenVorigem = true},
                       beschriftet(u"lblBez"_s, art, u"Bezeichnung"_s),
                       feldZeile(u"dbedBez"_s, u"Bez"_s, art, u"Bezeichnung"_s, Feldart::Edit, true),
                       beschriftet(u"lblLaenge"_s, art, u"Länge"_s),
                       feldZeile(u"dbedLaenge"_s, u"Laenge"_s, art, u"Länge in cm"_s, abmessung(), true),
                       beschriftet(u"lblBreite"_s, art, u"Breite"_s),
                       feldZeile(u"dbedBreite"_s, u"Breite"_s, art, u"Breite in cm"_s, abmessung(), true),
                       beschriftet(u"lblHoehe"_s, art, u"Höhe"_s),
                       feldZeile(u"dbedHoehe"_s, u"Hoehe"_s, art, u"Höhe in cm"_s, abmessung(), true),
                       beschriftet(u"lblM3"_s, menge, u"m³"_s),
                       mitFormat(feldZeile(u"dbedM3"_s, u"M3"_s, menge, u"m³"_s, Feldart::Edit, true), u"0.000"_s),
                       beschriftet(u"lblAnzahl"_s, menge, u"Anzahl"_s),
                       feldZeile(u"dbedAnzahl"_s, u"Anzahl"_s, menge, u"Anzahl"_s, Feldart::Edit, true),
                       beschriftet(u"lblNetto"_s, menge, u"Netto"_s),
                       mitFormat(feldZeile(u"dbedNetto"_s, u"Netto"_s, menge, u"Netto"_s, Feldart::Edit, true),
                                 u"0.0"_s),
                       beschriftet(u"lblBrutto"_s, menge, u"Brutto"_s),
                       mitFormat(feldZeile(u"dbedBrutto"_s, u"Brutto"_s, menge, u"Brutto"_s, Feldart::Edit, true),
                                 u"0.0"_s)},
                                  {u"Laenge"_s, u"Breite"_s, u"Hoehe"_s, u"M3"_s, u"Anzahl"_s, u"Netto"_s,
                                   u"Brutto"_s})),
            .auswahlen = {Auswahlbindung{.knopf = u"sbPackart"_s, .auswahl = u"AuswahlPackart"_s,
                                         .nebenSteuerelement = u"dbedPackart"_s,
                                         .zuordnungen = {{u"dbedPackart"_s, {u"packart"_s}},
                                                         {u"dbedBez"_s, {u"bez"_s}},
                                                         {u"dbedLaenge"_s, {u"laenge"_s}},
                                                         {u"dbedBreite"_s, {u"breite"_s}},
                                                         {u"dbedHoehe"_s, {u"hoehe"_s}}}}},
            .hilfebreite = 550,
            // The kind typed takes its designation and dimensions, but not
            // the volume: leaving a dimension or the button gives that.
            .tippuebernahmen = {Tippuebernahme{
                .steuerelement = u"dbedPackart"_s,
                .tabelle = u"Packart"_s,
                .schluessel = u"PackArt"_s,
                .zuordnungen = {{u"dbedPackart"_s, {u"packart"_s}},
                                {u"dbedBez"_s, {u"bez"_s}},
                                {u"dbedLaenge"_s, {u"laenge"_s}},
                                {u"dbedBreite"_s, {u"breite"_s}},
                                {u"dbedHoehe"_s, {u"hoehe"_s}}},
                .keinTreffer = u"Es wurde kein Datensatz mit dieser Packart gefunden!"_s}}};
}
