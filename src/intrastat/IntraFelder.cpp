/*
 * Describes the head form as data: the boxes around the list of goods lines, their lookups, the
 * printed heading and the check for gaps. Control names such as DBEdit25 link the boxes to the
 * lookups, and field names such as int1_4 link them to the check and to the print positions in
 * IntraDruck. The control numbers follow no order, so the pairs written here are the only guide to
 * which control shows which field. The direction matters for the mark beside the title alone.
 */
#include "intrastat/Intrastat.h"

#include "common/eingabe/Feldreihen.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Several entries of a box pass the same title, so the wording is kept once here and cannot drift
// apart between them.
const QString k1 = u"1 Auskunftspflichtiger"_s;
const QString k2 = u"2 Monat/Jahr"_s;
const QString k4 = u"Drittanmelder (Name und Anschrift)"_s;
const QString k6 = u"6 Warenbezeichnung"_s;
const QString k20 = u"20 Ort/Datum/Unterschrift des Auskunftspflichtigen/Drittanmelders"_s;

// Box 2 takes two digits each for month and year.
const QString zweiZiffern = u"!00;1; "_s;

} // namespace

// Boxes 1, 2, 4 and 20 of the form, the lines between 4 and 20, each box
// at its place on the paper form.
QList<Eingabefeld> IntraFelder()
{
    using E = Eingabefeld;
    using feldreihen::zeilen;
    QList<Eingabefeld> felder;
    // This first entry carries the rectangle for the whole of box 1; the entries after it give no
    // place and are set in sequence, some beside the one before, so their order matters.
    felder << mitKastentitel(beschriftet(u"lblUstNr"_s, k1, u"1 Umsatzst.-Nr."_s, false, {170, 250, 1100, 520}),
                             QString());
    felder << QList<Eingabefeld>{
        E{.steuerelement = u"DBEdit30"_s, .feld = u"int1_1"_s, .kasten = k1, .hilfe = u"1 Umsatzsteuer-Nr."_s,
          .nebenVorigem = true},
        beschriftet(u"lblZusatz"_s, k1, u"Zusatz"_s, true),
        E{.steuerelement = u"DBEdit1"_s, .feld = u"int1_2"_s, .kasten = k1, .hilfe = u"1 Zusatz"_s,
          .nebenVorigem = true},
        beschriftet(u"lblBundesland"_s, k1, u"Bundesl. FA"_s, true),
        E{.steuerelement = u"DBEdit2"_s, .feld = u"int1_3"_s, .kasten = k1, .hilfe = u"1 Bundesland FA"_s,
          .nebenVorigem = true},
        beschriftet(u"lblAuskunft"_s, k1, u"Auskunfstpflichtiger (Name und Anschrift)"_s),
    };
    // Four address lines share one help text and one lookup button. The empty place leaves them
    // inside the rectangle already given for box 1.
    felder << zeilen({{u"DBEdit25"_s, u"int1_4"_s}, {u"DBEdit26"_s, u"int1_5"_s}, {u"DBEdit27"_s, u"int1_6"_s},
                      {u"DBEdit28"_s, u"int1_7"_s}},
                     k1, {}, mitUebernahme(u"1 Auskunftspflichtiger"_s), u"sbKunde1"_s);
    // Month and year lie in one rectangle, given with the month; the year stands beside it and
    // must follow it. Neither names a lookup button here: the calendar's binding in IntraAuswahlen
    // refers to both controls by name.
    felder << QList<Eingabefeld>{
        E{.steuerelement = u"DBEdit37"_s, .feld = u"int2_1"_s, .kasten = k2, .platz = {1100, 250, 2020, 520},
          .hilfe = mitUebernahme(u"2 Monat"_s), .art = maskiert(zweiZiffern), .maxZeichen = 2},
        E{.steuerelement = u"DBEdit3"_s, .feld = u"int2_2"_s, .kasten = k2, .hilfe = mitUebernahme(u"2 Jahr"_s),
          .art = maskiert(zweiZiffern), .nebenVorigem = true, .maxZeichen = 2},
    };
    // Box 4 takes the full width from 170 to 2020 and starts at 520, the lower edge shared by
    // boxes 1 and 2.
    felder << zeilen({{u"DBEdit6"_s, u"int4_4"_s}, {u"DBEdit32"_s, u"int4_5"_s}, {u"DBEdit33"_s, u"int4_6"_s},
                      {u"DBEdit36"_s, u"int4_7"_s}},
                     k4, {170, 520, 2020, 760}, mitUebernahme(u"4 Drittanmelder"_s), u"sbKunde4"_s);
    // Entering the line list scrolls the form to its foot.
    felder << E{.steuerelement = u"DBGrid1"_s, .feld = {}, .kasten = k6, .platz = {170, 760, 2020, 2600},
                .hilfe = u"Positions-Erfassung"_s, .art = Feldart::Positionsliste, .quelle = Datenquelle::Positionen,
                .blaettern = Blaettern::BetretenAuf, .blaetternAuf = std::numeric_limits<int>::max()};
    // Starts at 2600, where the list of lines ends; the signature lines further down belong to the
    // same rectangle.
    felder << E{.steuerelement = u"DBEdit18"_s, .feld = u"int20_1"_s, .kasten = k20, .platz = {170, 2600, 2020, 2950},
                .hilfe = u"20 Ort und Datum"_s};
    felder << beschriftet(u"lblUnterschrift"_s, k20, u"Unterschrift"_s);
    // The last field is written Int20_4 with a capital, and IntraDruck spells it the same way;
    // keep the two in step.
    felder << zeilen({{u"DBEdit16"_s, u"int20_2"_s}, {u"DBEdit19"_s, u"int20_3"_s}, {u"DBEdit8"_s, u"Int20_4"_s}},
                     k20, {}, u"20 Unterschrift des Auskunftspflichtigen / Drittanmelders"_s);
    return felder;
}

// Box 1 and box 4 from the customers (name lines, street and town), the
// focus on to the month or to box 20 once one is taken; box 2 from the
// calendar, by its button only.
QList<Auswahlbindung> IntraAuswahlen()
{
    using A = Auswahlbindung;
    // Needs four controls, in the order name, name, name, address. The last one joins two columns
    // with two blanks between them: "Hafenweg 3" and "Kiel" become "Hafenweg 3  Kiel".
    auto kunde = [](const QStringList &edits) {
        return QList<Zuordnung>{{edits[0], {u"Name1"_s}},
                                {edits[1], {u"Name2"_s}},
                                {edits[2], {u"Name3"_s}},
                                {edits[3], {u"Strasse"_s, u"Ort"_s}, u"%1  %2"_s}};
    };
    // One pick in the calendar fills both halves of box 2, MM into DBEdit37 and YY into DBEdit3.
    // The customer lookups write to the same four controls that IntraFelder gives to boxes 1 and
    // 4.
    return {
        A{.knopf = u"sbKunde1"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = u"DBEdit25"_s,
          .zuordnungen = kunde({u"DBEdit25"_s, u"DBEdit26"_s, u"DBEdit27"_s, u"DBEdit28"_s}),
          .fokus = FokusDanach::Ziel, .fokusZiel = u"DBEdit37"_s, .nurNachWahl = true},
        A{.knopf = u"sbDatum"_s, .auswahl = u"AuswahlDatum"_s, .nebenSteuerelement = u"DBEdit3"_s,
          .zuordnungen = {{u"DBEdit37"_s, {u"MM"_s}}, {u"DBEdit3"_s, {u"YY"_s}}}, .fokus = FokusDanach::Unveraendert,
          .nurNachWahl = true},
        A{.knopf = u"sbKunde4"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = u"DBEdit6"_s,
          .zuordnungen = kunde({u"DBEdit6"_s, u"DBEdit32"_s, u"DBEdit33"_s, u"DBEdit36"_s}),
          .fokus = FokusDanach::Ziel, .fokusZiel = u"DBEdit18"_s, .nurNachWahl = true},
    };
}

// The head of "VORDRUCK N": the community, the form's name and title, and
// the statistics office it goes to.
QList<Formschmuck> IntraSchmuck()
{
    // Used for the middle line of the title alone; the lines above and below it take the common
    // heading font.
    const Stil titel{.schrift = u"Arial"_s, .punkte = 22, .fett = true, .kursiv = true, .farbe = Qt::red};
    // The three panels fill the strip from 20 to 250 above box 1 but leave 1100 to 1500 free,
    // which is where IntraRichtungsmarke puts its mark.
    return {
        gemeinschaftKopf({170, 20, 1100, 95}),
        {.name = u"pnlTitel"_s,
         .platz = {170, 95, 1100, 250},
         .zeilen = {{u"VORDRUCK N"_s, kopfschrift(10), u"lblVordruck"_s},
                    {u"INTRASTAT"_s, titel, u"lblIntrastat"_s},
                    {u"- Statistische Meldung -"_s, kopfschrift(10), u"lblMeldung"_s}}},
        {.name = u"pnlAmt"_s,
         .platz = {1500, 20, 2020, 250},
         .zeilen = {{u"An das Statistische Bundesamt"_s, {}, u"lblAmt"_s},
                    {u"Außenhandelsstatistik"_s, {}, u"lblStatistik"_s},
                    {u"65 180 Wiesbaden"_s, {}, u"lblOrt"_s}}},
    };
}

Formschmuck IntraRichtungsmarke(Intrastatrichtung richtung)
{
    // Whatever is not an arrival gets the dispatch mark. The panel's name changes with the
    // direction as well as its text, so code that looks it up by name has to know the direction.
    const bool eingang = richtung == Intrastatrichtung::Eingang;
    return {.name = eingang ? u"pnlEingang"_s : u"pnlVersendung"_s,
            .platz = {1100, 20, 1500, 250},
            .zeilen = {{eingang ? u"[X] Eingang"_s : u"[X] Versendung"_s, kopfschrift(10)}},
            .rahmen = true};
}

// The empty check of the head: the address and the signature are there
// with either of their first two lines.
Pruefung IntraPruefung()
{
    // A name entered only in int1_6 still counts as a gap, since just the first two address lines
    // are looked at. Month and year are the opposite case: one of them missing is enough. Box 4
    // has no point here and may stay empty.
    return {.punkte = {{u"1 Umsatzst. -Nr"_s, leer(u"int1_1"_s)},
                       {u"Zusatz"_s, leer(u"int1_2"_s)},
                       {u"Bundesl. FA"_s, leer(u"int1_3"_s)},
                       {u"Auskunftspfl."_s, alleLeer({u"int1_4"_s, u"int1_5"_s})},
                       {u"Monat / Jahr"_s, einesLeer({u"int2_1"_s, u"int2_2"_s})},
                       {u"20 Ort, Datum"_s, leer(u"int20_1"_s)},
                       {u"Unterschrift"_s, alleLeer({u"int20_2"_s, u"int20_3"_s})}}};
}
