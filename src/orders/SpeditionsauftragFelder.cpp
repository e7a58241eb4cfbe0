/*
 * Describes the forwarding-order form and its position dialog as data: lists of input entries, the
 * selections behind their buttons, and the lookups for typed numbers. The anonymous helpers build
 * header entries with shared settings, and the public functions string them together in tab order.
 * Controls are the link between the lists: an entry names its button in auswahl, a selection
 * answers to that button in knopf, and both write to controls by the same edit(n) numbers.
 * Renumbering a control or renaming a button therefore has to be done in all the lists together.
 */
#include "orders/Speditionsauftrag.h"

#include "common/eingabe/Feldreihen.h"

using namespace Qt::StringLiterals;
using feldreihen::edit;
using feldreihen::reihe;
using feldreihen::zahlenfeld;
using feldreihen::zeilen;

namespace {

// Every box exit writes the header; leaving keeps work in the upper three
// quarters of the form.
Eingabefeld vers(const QString &steuerelement, const QString &feld, const QString &kasten, const QString &hilfe,
                 const Papierplatz &platz = {}, bool neben = false)
{
    // The selection button is not among the parameters, so callers that need one set auswahl on
    // the returned entry. With neben true the entry stands beside the one before it, which makes
    // the order of the list part of the layout.
    return {.steuerelement = steuerelement, .feld = feld, .kasten = kasten, .platz = platz, .hilfe = hilfe,
            .nebenVorigem = neben, .blaettern = Blaettern::ScrollDelta, .verlassenBucht = true};
}

// Builds one entry per pair of control and field, for example edit(1) with S1_1, all sharing hint,
// button and box. The parameter reihe hides feldreihen::reihe inside this function, so the helper
// of that name cannot be called here.
QList<Eingabefeld> versZeilen(const QList<std::pair<QString, QString>> &reihe, const QString &kasten,
                              const QString &hilfe, const QString &auswahl = {}, const Papierplatz &platz = {})
{
    QList<Eingabefeld> felder = zeilen(reihe, kasten, platz, hilfe, auswahl, Blaettern::ScrollDelta);
    // The entries come from zeilen() and not from vers(), so the flag for leaving the box has to
    // be added here; without it these rows would differ from the single fields beside them.
    for (Eingabefeld &feld : felder)
        feld.verlassenBucht = true;
    return felder;
}

// A computed total: shown, never typed.
Eingabefeld summe(const QString &steuerelement, const QString &feld, const QString &kasten, const QString &hilfe,
                  const Papierplatz &platz = {}, bool neben = false)
{
    Eingabefeld f = zahlenfeld(vers(steuerelement, feld, kasten, hilfe, platz, neben));
    f.nurLesen = true;
    return f;
}

// The currency beside an amount, named by it and the amount's caption.
Eingabefeld waehrung(const QString &steuerelement, const QString &feld, const QString &kasten, const QString &hilfe)
{
    // The fifth argument is the empty place and the last one puts the currency beside the amount,
    // so a call must directly follow the entry of its amount.
    Eingabefeld f = vers(steuerelement, feld, kasten, hilfe, {}, true);
    // The empty string comes first so that an amount can also stand without a currency.
    f.art = festeListe({QString(), u"DEM"_s, u"EUR"_s}, true);
    f.inhalt = u"Währung"_s;
    return f;
}

// Box names and hints used by several entries. The box name is what ties entries to one box, so a
// caption and its fields must use the same constant.
const QString versender = u"Versender / Lieferant"_s;
const QString empfaenger = u"Empfänger"_s;
const QString spediteur = u"Versandspediteur"_s;
const QString ablade = u"Anliefer-/Abladestelle"_s;
const QString hilfeVersender = u"Versender / Lieferant - (hier besteht eien Übernahmemöglichkeit)"_s;
const QString hilfeEmpfaenger = u"Empfänger - (hier besteht eien Übernahmemöglichkeit)"_s;
const QString hilfeSpediteur = u"Versandspediteur - (hier besteht eien Übernahmemöglichkeit)"_s;

} // namespace

// The boxes in tab order: the parties on the left, the references, the
// forwarder and the notes on the right, the positions, totals, terms and
// enclosures across the foot, each at its place on the paper form.
QList<Eingabefeld> SpeditionsauftragFelder()
{
    // Names of the remaining boxes. A box gets its place once, with its first entry or its group
    // of rows; the later entries pass an empty place and belong to the box by name alone.
    const QString auftrag = u"Speditionsauftrag"_s;
    const QString datum = u"Datum"_s;
    const QString vermerk = u"Versendervermerk für den Versandspediteur:"_s;
    const QString eintreffen = u"Eintreffen"_s;
    const QString summen = u"Summen"_s;
    const QString werte = u"Frankatur und Werte"_s;
    const QString anlagen = u"Anlagen"_s;
    const QString angaben = u"Auftrag und Transport"_s;

    QList<Eingabefeld> f;
    // Places read left, top, right, bottom: this box covers 0 to 1050 across and 0 to 330 down.
    // The left column continues at 330 and 720, the right one at 200, 280, 720 and 1000, and both
    // end at 1080, where the positions begin. Moving one edge means moving the neighbour's edge
    // too.
    f << beschriftet(u"lblLieferantenNr"_s, versender, u"Lieferanten -Nr."_s, false, {0, 0, 1050, 330})
      << zahlenfeld(vers(edit(11), u"S2_1"_s, versender, hilfeVersender, {}, true));
    f << versZeilen(reihe(1, u"S1_%1"_s, 1, 5), versender, hilfeVersender, u"sbVersender"_s);
    f << beschriftet(u"lblKundenNr"_s, empfaenger, u"Kunden-Nr."_s, false, {0, 330, 1050, 720})
      << zahlenfeld(vers(edit(12), u"S12_1"_s, empfaenger, hilfeEmpfaenger, {}, true));
    f << versZeilen(reihe(6, u"S11_%1"_s, 1, 5), empfaenger, hilfeEmpfaenger, u"sbEmpfaenger"_s);
    // The sixth consignee row has control 54, outside the run 6 to 10, so reihe() cannot produce
    // it. It shares the button of the rows above and is filled from ustnr when a customer is taken
    // over.
    f << versZeilen({{edit(54), u"S11_6"_s}}, empfaenger, hilfeEmpfaenger, u"sbEmpfaenger"_s);

    // The title is prepared apart because its style is set after construction; it joins the list
    // as the last entry of its box, below the two numbers.
    Eingabefeld titel = beschriftet(u"lblTitel"_s, auftrag, u"SPEDITIONSAUFTRAG"_s);
    titel.stil = {.fett = true, .farbe = Qt::red};
    f << beschriftet(u"lblAuftragsNr"_s, auftrag, u"Speditionsauftrags-Nr."_s, false, {1050, 0, 2100, 200})
      << vers(edit(18), u"S3_1"_s, auftrag, u"Speditionsauftrags-Nr."_s, {}, true)
      << beschriftet(u"lblVersenderNr"_s, auftrag, u"Nr. Versender beim Versand-Spediteur:"_s)
      << vers(edit(19), u"S4_1"_s, auftrag, u"Nummer Versender"_s, {}, true) << titel;
    f << beschriftet(u"lblDatum"_s, datum, u"Datum"_s, false, {1050, 200, 2100, 280})
      << vers(edit(20), u"S6_1"_s, datum, u"Datum"_s, {}, true)
      << beschriftet(u"lblRelation"_s, datum, u"Relations-Nr."_s, true)
      << vers(edit(21), u"S7_1"_s, datum, u"Relations-Nr."_s, {}, true);
    f << beschriftet(u"lblSpediteurNr"_s, spediteur, u"Spediteur-Nr."_s, false, {1050, 280, 2100, 720})
      << zahlenfeld(vers(edit(22), u"S10_1"_s, spediteur, hilfeSpediteur, {}, true));
    // Must directly follow the append above, since last() has to be the number field edit(22);
    // another entry in between would receive the button instead.
    f.last().auswahl = u"sbSpediteur"_s;
    f << versZeilen(reihe(23, u"S9_%1"_s, 1, 4), spediteur, hilfeSpediteur, u"sbSpediteur"_s);
    f << beschriftet(u"lblTelefon"_s, spediteur, u"Telefon"_s)
      << vers(edit(27), u"S9_5"_s, spediteur, hilfeSpediteur, {}, true)
      << beschriftet(u"lblTelefax"_s, spediteur, u"Telefax"_s, true)
      << vers(edit(28), u"S9_6"_s, spediteur, hilfeSpediteur, {}, true);
    // Counted from the end of the four entries just added: size - 1 is edit(28), size - 2 the
    // Telefax caption, size - 3 edit(27). Adding or removing an entry in that group shifts this
    // index.
    f[f.size() - 3].auswahl = u"sbSpediteur"_s;
    f.last().auswahl = u"sbSpediteur"_s;
    f << beschriftet(u"lblBordero"_s, vermerk, u"Bordero- / Ladeliste-Nr."_s, false, {1050, 720, 2100, 1000});
    f << versZeilen(reihe(29, u"S15_%1"_s, 1, 4), vermerk, u"Versendervermerk für den Versandspediteur"_s);
    f << beschriftet(u"lblEintreffDatum"_s, eintreffen, u"Eintreff-Datum"_s, false, {1050, 1000, 2100, 1080})
      << vers(edit(33), u"S16_1"_s, eintreffen, u"Eintreff-Datum"_s, {}, true)
      << beschriftet(u"lblEintreffZeit"_s, eintreffen, u"Eintreff-Zeit"_s, true)
      << vers(edit(34), u"S17_1"_s, eintreffen, u"Eintreff-Zeit"_s, {}, true);
    // These rows lie in the left column but follow the arrival date and time in the list, so list
    // order and place on the paper are independent of each other.
    f << versZeilen(reihe(13, u"S14_%1"_s, 1, 5), ablade,
                    u"Anliefer / Abladestelle - (hier besteht eien Übernahmemöglichkeit)"_s, u"sbAblade"_s,
                    {0, 720, 1050, 1080});

    // The position list has no field of its own and spans both columns; its kind, not a bound
    // field, tells the form what to show here.
    f << Eingabefeld{.steuerelement = u"DBGrid1"_s, .feld = {}, .kasten = u"Positionen"_s,
                     .platz = {0, 1080, 2100, 1500}, .hilfe = u"Positionen Erfassung"_s,
                     .art = Feldart::Positionsliste};

    // Of the four values in this box only S26_1 is typed, hence vers(); S25_1, S27_1 and S28_1 go
    // through summe() and are read-only.
    f << beschriftet(u"lblSumme"_s, summen, u"Summe"_s, false, {0, 1500, 2100, 1580})
      << summe(edit(35), u"S25_1"_s, summen, u"Summe der Positionen"_s, {}, true)
      << beschriftet(u"lblRauminhalt"_s, summen, u"Rauminhalt m³ / Lademeter"_s, true)
      << vers(edit(36), u"S26_1"_s, summen, u"Raummeter m³ / Lademeter aller Positionen"_s, {}, true)
      << beschriftet(u"lblSummen"_s, summen, u"Summen"_s, true)
      << summe(edit(37), u"S27_1"_s, summen, u"Summen Gewicht"_s, {}, true)
      << summe(edit(38), u"S28_1"_s, summen, u"Summen Gewicht"_s, {}, true);
    f << beschriftet(u"lblGefahrgutKlasse"_s, summen, u"Gefahrgut-Klassifikation"_s)
      << beschriftet(u"lblGefahrgutBez"_s, summen, u"Gefahrgut-Bezeichnung"_s, true);

    // Each of the two insurance and collection amounts and the goods value is followed at once by
    // its currency, W1 to W3. Keep each pair together, because the currency places itself beside
    // whatever entry precedes it.
    f << beschriftet(u"lblFrankatur"_s, werte, u"Frankatur"_s, false, {0, 1580, 2100, 1740})
      << vers(edit(39), u"S31_1"_s, werte, u"Frankatur"_s, {}, true)
      << beschriftet(u"lblWarenwert"_s, werte, u"Warenwert für SVS/RVS/INTRASTAT"_s, true)
      << vers(edit(40), u"S32_1"_s, werte, u"Warenwert der Sendung"_s, {}, true)
      << waehrung(u"DBComboBox1"_s, u"W1"_s, werte, u"Währung für den Warenwert"_s)
      << beschriftet(u"lblVersicherung"_s, werte, u"Transportversicherung vom Spediteur / zu decken mit"_s)
      << vers(u"DBEdit55"_s, u"Vers1"_s, werte, u"Transportversicherung"_s, {}, true)
      << waehrung(u"DBComboBox2"_s, u"W2"_s, werte, u"Währung für die Transportversicherung"_s)
      << beschriftet(u"lblNachnahme"_s, werte, u"Versender-Nachnahme"_s, true)
      << vers(u"DBEdit56"_s, u"Vers2"_s, werte, u"Versender-Nachnahme"_s, {}, true)
      << waehrung(u"DBComboBox3"_s, u"W3"_s, werte, u"Währung für den Versender-Nachnahme"_s);

    // Written out pair by pair because the first two are crossed: edit(42) holds S35_1 and
    // edit(41) holds S35_2. A run from reihe() would swap the contents of these two fields.
    const QList<std::pair<QString, QString>> anlagenreihe{
        {edit(42), u"S35_1"_s}, {edit(41), u"S35_2"_s}, {edit(43), u"S35_3"_s}, {edit(44), u"S35_4"_s},
        {edit(45), u"S35_5"_s}, {edit(46), u"S35_6"_s}, {edit(47), u"S35_7"_s}};
    f << versZeilen(anlagenreihe, anlagen, u"Anlagen"_s, {}, {0, 1740, 1050, 2100});
    f << beschriftet(u"lblAuftragKunde"_s, angaben, u"Auftrags-Nr. Kunde"_s, false, {1050, 1740, 2100, 2100})
      << vers(edit(48), u"S36_1"_s, angaben, u"Auftrags-Nr."_s, {}, true)
      << beschriftet(u"lblKontierung"_s, angaben, u"Kontierung"_s)
      << vers(edit(49), u"S37_1"_s, angaben, u"Kontierung"_s, {}, true)
      << beschriftet(u"lblTransportmittel"_s, angaben, u"Transportmittel-Nr."_s)
      << vers(edit(50), u"S38_1"_s, angaben, u"Transportmittel-Nr."_s, {}, true)
      << beschriftet(u"lblLkwCode"_s, angaben, u"LKW-Code"_s)
      << vers(edit(51), u"S39_1"_s, angaben, u"LKW-Code"_s, {}, true)
      << beschriftet(u"lblAbrechnung"_s, angaben, u"Abrech.-Schl."_s)
      << vers(edit(53), u"S41_1"_s, angaben, u"Abrechnungs-Schlüssel"_s, {}, true)
      << beschriftet(u"lblVersandart"_s, angaben, u"Versandart"_s)
      << vers(edit(52), u"S40_1"_s, angaben, u"Versandart - (hier besteht eine Übernahmemöglichkeit)"_s, {}, true);
    // Relies on edit(52) being the last entry of the chain above; a field added after it would
    // take over the button.
    f.last().auswahl = u"sbVersandart"_s;
    return f;
}

// The selections behind the buttons of the header form. Each one names the control it belongs to,
// the record fields copied into controls, and the control that gets the focus afterwards: edit(1)
// leads to 12, 6 to 18, 22 to 13, 13 to 29 and 52 to 53. These jumps are set here and do not
// follow from the tab order.
QList<Auswahlbindung> SpeditionsauftragAuswahlen()
{
    using A = Auswahlbindung;
    const QStringList anschrift{u"name1"_s, u"name2"_s, u"name3"_s, u"strasse"_s, u"ort"_s};
    // zeilenweise() pairs the two lists by position, so name1 goes to edit(6), strasse to edit(9)
    // and ort to edit(10). Both lists must keep the same length and order.
    QList<Zuordnung> empfaengerZeilen = zeilenweise(anschrift, {edit(6), edit(7), edit(8), edit(9), edit(10)});
    empfaengerZeilen << Zuordnung{edit(12), {u"nummer"_s}} << Zuordnung{edit(54), {u"ustnr"_s}};
    return {
        A{.knopf = u"sbVersender"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = edit(1),
          .zuordnungen = zeilenweise(anschrift, {edit(1), edit(2), edit(3), edit(4), edit(5)}),
          .fokus = FokusDanach::Ziel, .fokusZiel = edit(12)},
        A{.knopf = u"sbEmpfaenger"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = edit(6),
          .zuordnungen = empfaengerZeilen, .fokus = FokusDanach::Ziel, .fokusZiel = edit(18)},
        A{.knopf = u"sbSpediteur"_s, .auswahl = u"AuswahlSpediteur"_s, .nebenSteuerelement = edit(22),
          .zuordnungen = zeilenweise({u"nummer"_s, u"name1"_s, u"name2"_s, u"name3"_s, u"name4"_s, u"telefon"_s,
                                      u"telefax"_s},
                                     {edit(22), edit(23), edit(24), edit(25), edit(26), edit(27), edit(28)}),
          .fokus = FokusDanach::Ziel, .fokusZiel = edit(13)},
        A{.knopf = u"sbAblade"_s, .auswahl = u"AuswahlVersandanschrift"_s, .nebenSteuerelement = edit(13),
          .zuordnungen = zeilenweise({u"name1"_s, u"name2"_s, u"name3"_s, u"name4"_s, u"name5"_s},
                                     {edit(13), edit(14), edit(15), edit(16), edit(17)}),
          .fokus = FokusDanach::Ziel, .fokusZiel = edit(29)},
        A{.knopf = u"sbVersandart"_s, .auswahl = u"AuswahlVerkehrszweig"_s, .nebenSteuerelement = edit(52),
          .zuordnungen = {{edit(52), {u"Bez2"_s}}}, .fokus = FokusDanach::Ziel, .fokusZiel = edit(53)},
    };
}

// A customer number typed as consignee or supplier, a forwarder's number:
// the whole number finds the record (a text that is no number finds none).
QList<Tippuebernahme> SpeditionsauftragTippuebernahmen()
{
    const QString keinKunde = u"Es wurde kein Kunde mit dieser Nummer gefunden!"_s;
    const QStringList anschrift{u"name1"_s, u"name2"_s, u"name3"_s, u"strasse"_s, u"ort"_s};
    // The number is mapped back to the control it was typed in, so that control shows the value of
    // the record found. The address rows match those of the consignee selection; a change to one
    // belongs in the other.
    QList<Zuordnung> empfaenger{{edit(12), {u"nummer"_s}}};
    empfaenger << zeilenweise(anschrift, {edit(6), edit(7), edit(8), edit(9), edit(10)})
               << Zuordnung{edit(54), {u"ustnr"_s}};
    // Same table and key as for the consignee; only the target controls differ, 11 and 1 to 5 in
    // place of 12, 6 to 10 and 54.
    QList<Zuordnung> lieferant{{edit(11), {u"nummer"_s}}};
    lieferant << zeilenweise(anschrift, {edit(1), edit(2), edit(3), edit(4), edit(5)});
    return {
        {.steuerelement = edit(12), .tabelle = u"Kunde"_s, .schluessel = u"nummer"_s, .zuordnungen = empfaenger,
         .keinTreffer = keinKunde},
        {.steuerelement = edit(11), .tabelle = u"Kunde"_s, .schluessel = u"nummer"_s, .zuordnungen = lieferant,
         .keinTreffer = keinKunde},
        {.steuerelement = edit(22), .tabelle = u"Spediteur"_s, .schluessel = u"nummer"_s,
         .zuordnungen = zeilenweise({u"nummer"_s, u"name1"_s, u"name2"_s, u"name3"_s, u"name4"_s, u"telefon"_s,
                                     u"telefax"_s},
                                    {edit(22), edit(23), edit(24), edit(25), edit(26), edit(27), edit(28)}),
         .keinTreffer = u"Es wurde kein Spediteur mit dieser Nummer gefunden!"_s},
    };
}

// Entries of the dialog for one position, captions and fields alternating. They read from the
// positions and not from the header, and are built without vers(), so they do not carry its
// setting for leaving a box.
QList<Eingabefeld> SpeditionsauftragPositionFelder()
{
    const QString position = u"Position"_s;
    auto feld = [&](int nummer, const QString &name, const QString &titel, const QString &hilfe,
                    const QString &auswahl = {}) {
        // Yields two entries per call, the caption Label n and the control edit(n) beside it; the
        // index arithmetic below depends on this pairing.
        return QList<Eingabefeld>{beschriftet(u"Label"_s + QString::number(nummer), position, titel),
                                  Eingabefeld{.steuerelement = edit(nummer), .feld = name, .kasten = position,
                                              .hilfe = hilfe, .auswahl = auswahl, .quelle = Datenquelle::Positionen,
                                              .nebenVorigem = true}};
    };
    QList<Eingabefeld> f;
    f << feld(1, u"S18"_s, u"Zeichen und Nummer"_s, u"Zeichen und Nummer"_s);
    f << feld(2, u"S19"_s, u"Anzahl"_s, u"Anzahl"_s);
    f << feld(3, u"S20"_s, u"Verpackung"_s, u"Verpackung - (hier besteht eine Übernahmemöglichkeit)"_s,
              u"sbVerpackung"_s);
    f << feld(4, u"S21"_s, u"Stapelfaktor"_s, u"Stapelfaktor"_s);
    f << feld(5, u"S22"_s, u"Inhalt"_s, u"Inhalt - (hier besteht eine Übernahmemöglichkeit)"_s, u"sbInhalt"_s);
    f << feld(6, u"S23"_s, u"Lademittel kg"_s, u"Lademittel in Kg"_s);
    f << feld(7, u"S24"_s, u"Brutto kg"_s, u"Brutto in Kg"_s);
    // Control n sits at index 2n - 1, so 3, 11 and 13 are edit(2), edit(6) and edit(7), holding
    // S19, S23 and S24, the fields Tabelle_VPOS declares as Number. A position field inserted
    // earlier shifts these indexes.
    for (int i : {3, 11, 13})
        f[i] = zahlenfeld(f[i]);
    QStringList zeilen;
    // Collects the caption names exactly as the lambda builds them, Label1 to Label7, for the
    // common column layout. The upper limit must grow with the number of feld() calls.
    for (int nummer = 1; nummer <= 7; ++nummer)
        zeilen << u"Label"_s + QString::number(nummer);
    return mitGleichenSpalten(f, zeilen);
}

// Each selection copies a single text into its own control and moves the focus to the next one,
// from edit(3) to 4 and from edit(5) to 6.
QList<Auswahlbindung> SpeditionsauftragPositionAuswahlen()
{
    using A = Auswahlbindung;
    return {
        A{.knopf = u"sbVerpackung"_s, .auswahl = u"AuswahlPackstueck"_s, .nebenSteuerelement = edit(3),
          .zuordnungen = {{edit(3), {u"bez"_s}}}, .fokus = FokusDanach::Ziel, .fokusZiel = edit(4)},
        A{.knopf = u"sbInhalt"_s, .auswahl = u"AuswahlArtikel"_s, .nebenSteuerelement = edit(5),
          .zuordnungen = {{edit(5), {u"bez1"_s}}}, .fokus = FokusDanach::Ziel, .fokusZiel = edit(6)},
    };
}
