#include "national_forms/Zollanmeldung0512Felder.h"

#include "national_forms/Zollformular.h"

#include "common/eingabe/Feldreihen.h"

using namespace Qt::StringLiterals;

namespace {

Eingabefeld edit(const QString &feld, const QString &kasten, const QString &hilfe, bool neben = false)
{
    return {.steuerelement = u"DBEdit"_s + feld, .feld = feld, .kasten = kasten, .hilfe = hilfe,
            .nebenVorigem = neben, .blaettern = Blaettern::ScrollDelta};
}

Eingabefeld haekchen(const QString &feld, const QString &kasten, const QString &titel,
                     Feldtyp art = Feldart::Kontrollkaestchen, bool neben = false)
{
    return {.steuerelement = u"DBCheckBox"_s + feld, .feld = feld, .kasten = kasten, .art = art,
            .nebenVorigem = neben, .blaettern = Blaettern::ScrollDelta, .beschriftung = titel};
}

// A check box whose long caption wraps in its narrow box, as the paper
// words it: the caption beside the box, a click on it ticks the box.
QList<Eingabefeld> umbrochen(const Eingabefeld &haekchen, const QString &name, const QString &titel)
{
    return {haekchen, {.steuerelement = name, .kasten = haekchen.kasten, .art = beschriftung(haekchen.steuerelement),
                       .nebenVorigem = true, .beschriftung = titel}};
}

// The box at its place on the paper form, given on its first row.
Eingabefeld aufPapier(Eingabefeld feld, const Papierplatz &platz)
{
    feld.platz = platz;
    return feld;
}

Eingabefeld text(const QString &name, const QString &kasten, const QString &titel, bool neben = false)
{
    return {.steuerelement = name, .kasten = kasten, .art = Feldart::Beschriftung, .nebenVorigem = neben,
            .beschriftung = titel};
}

// A caption ("LabelName:Text") or, where the row is free, the edit of the
// field named.
Eingabefeld textOderEdit(const QString &kasten, const QString &name, bool neben)
{
    if (name.startsWith(u"Label"_s))
        return text(name.section(u':', 0, 0), kasten, name.section(u':', 1), neben);
    return edit(name, kasten, {}, neben);
}

// How a summary's amount shows: as "Berechnen" writes it, two decimals
// ("1500,00"), or as a plain number (a sum, or an amount typed by hand).
enum class Betragsart { ZweiStellen, Schlicht };

// The head of the duty summary's column of key numbers.
const QString schluesselKopf = u"Schlüssel-Nr."_s;

// A summary row: its caption, its key number where the summary has a column
// of them (both typed where the row is free, else captions), and its amount.
// A typed key goes by its column's head in its messages, the amount of a
// captioned row by the caption (not by the key before it).
QList<Eingabefeld> summenzeile(const QString &kasten, const QString &beschriftung, const QString &betrag,
                               Betragsart art, const QString &schluessel = {})
{
    QList<Eingabefeld> zeile{textOderEdit(kasten, beschriftung, false)};
    if (!schluessel.isEmpty()) {
        zeile << textOderEdit(kasten, schluessel, true);
        if (zeile.last().art != Feldart::Beschriftung)
            zeile.last() = feldreihen::benannt(zeile.last(), schluesselKopf);
    }
    Eingabefeld summe = edit(betrag, kasten, {}, true);
    if (zeile.first().art == Feldart::Beschriftung)
        summe = feldreihen::benannt(summe, zeile.first().beschriftung);
    if (art == Betragsart::ZweiStellen)
        summe = zollformular::mitZweiStellen(summe);
    summe.maxZeichen = 14;
    zeile << summe << text(u"LabelEUR"_s + betrag, kasten, u"EUR"_s, true);
    for (Eingabefeld &feld : zeile)
        feld.seite = 1;
    return zeile;
}

} // namespace

// Each box at its place on the paper form (landscape, x and y in 0.1 mm as
// the print puts them): the heading top left beside box 1, boxes 2 to 5 in
// a row, the positions below them, the statistics, the declaration with box
// 33 and the signature at the foot. The second page holds the continuation
// sheet's buyer and, at its foot, the summaries and the amount in words.
QList<Eingabefeld> Zollanmeldung0512Felder()
{
    const QString anmelder = u"1. Anmelder"_s;
    const QString empfaenger = u"1. Empfänger"_s;
    const QString empfaengerHilfe = mitUebernahme(u"1. Empfänger"_s);
    const QString verfahren = u"Verfahren"_s;
    const QString kaeufer = u"Käufer"_s;
    const QString unterschrift = u"Ort, Datum, Bearbeiter, Telefon, Unterschrift"_s;
    const QString eust = u"EUSt-Wert-Zusammenstellung"_s;
    const QString abgaben = u"Abgaben-Zusammenstellung"_s;
    const QString buchstaben = u"Betrag in Buchstaben"_s;

    Eingabefeld ueberschrift = mitStil(
        text(u"Label1"_s, u"Titel"_s,
             u"Aufzeichnung / Anschreibung / Ergänzende Zollanmeldung / Statistische Anmeldung"_s),
        zollformular::ueberschrift);
    ueberschrift.platz = {50, 50, 1350, 200};
    ueberschrift.kastentitel = QString();
    QList<Eingabefeld> felder{
        ueberschrift,
        mitStil(text(u"Label9"_s, u"Titel"_s,
                     u"für die Überführung von Waren in ein Zollverfahren (ohne freier Verkehr)"_s),
                Stil{.punkte = 8, .fett = true}),
        aufPapier(mitKastentitel(edit(u"S1_1"_s, anmelder, anmelder), u"1. Anmelder (Name oder Firma, anschrift)"_s),
                  {1350, 50, 1820, 270}),
        edit(u"S1_2"_s, anmelder, anmelder),
        edit(u"S1_3"_s, anmelder, anmelder),
        aufPapier(mitKastentitel(edit(u"S1_4"_s, empfaenger, empfaengerHilfe),
                                 u"ggf. Empfänger (Name oder Firma, anschrift)"_s),
                  {1820, 50, 2900, 270}),
        edit(u"S1_5"_s, empfaenger, empfaengerHilfe),
        edit(u"S1_6"_s, empfaenger, empfaengerHilfe),
        aufPapier(haekchen(u"S0_1"_s, verfahren, u"Zollager- verfahren"_s), {50, 200, 1350, 270}),
        haekchen(u"S0_2"_s, verfahren, u"Aktive Veredelung"_s, Feldart::Kontrollkaestchen, true),
        text(u"LabelS0_3"_s, verfahren, u"Sonstige Verfahren"_s, true),
        edit(u"S0_3"_s, verfahren, u"Sonstige Verfahren"_s, true),
        aufPapier(edit(u"S2_1"_s, u"2. Bewilligungs-Nr."_s, u"2. Zulassungs-Nr."_s), {50, 270, 470, 350}),
        aufPapier(edit(u"S3_1"_s, u"3. Abrechnungszeitraum"_s, u"3. Abrechnungszeitraum"_s), {470, 270, 800, 350}),
        aufPapier(edit(u"S4_1"_s, u"4. Lastschr.-Nr."_s, u"4. Warengruppe"_s), {800, 270, 1190, 350}),
        aufPapier(edit(u"S5_1"_s, u"5. EUSt-Satz"_s, u"5. EUST-Satz"_s), {1190, 270, 2900, 350}),
        text(u"LabelRegister"_s, u"5. EUSt-Satz"_s, u"Registrie-Nr."_s, true),
        edit(u"Register"_s, u"5. EUSt-Satz"_s, u"5. EUST-Satz"_s, true),
        Eingabefeld{.steuerelement = u"DBGrid1"_s, .kasten = u"Positionen"_s, .platz = {50, 350, 2900, 1720},
                    .hilfe = u"Positionen Erfassung"_s, .art = positionslisteMitTabstopp(),
                    .quelle = Datenquelle::Positionen},
    };
    felder << umbrochen(aufPapier(haekchen(u"S6_1"_s, u"Statistik"_s, {}), {50, 1720, 870, 2050}), u"LabelS6_1"_s,
                        u"Bei monatlicher statistischer Sammel- anmeldung (verdichtete Angaben ankreuzen)."_s);
    felder << aufPapier(text(u"LabelVersicherung"_s, u"Versicherung"_s,
                             u"Ich versichere, daß ich die Angaben wahrheitsgemäß nach bestem Wissen und Gewissen "
                             u"gemacht habe. Ich weiß, daß unrichtige oder unvollständige Angaben für die "
                             u"Steuererhebung als Steuerstraftat oder Steuerordnungswidrigkeit geahndet werden können"_s),
                        {870, 1720, 2150, 1930});
    felder << umbrochen(haekchen(u"S6_2"_s, u"Versicherung"_s, {}), u"LabelS6_2"_s,
                        u"Die Angemeldeten Waren sind für Unternehmen zum Vorsteuerabzug eingeführt worden"_s);
    felder << aufPapier(edit(u"Summe"_s, u"33. Gesamtsumme"_s, u"33. Gesamtsumme"_s), {2150, 1720, 2900, 1930})
           << aufPapier(edit(u"S6_3"_s, unterschrift, u"Ort"_s), {870, 1930, 2900, 2050})
           << edit(u"Datum"_s, unterschrift, u"Datum"_s, true) << edit(u"S6_4"_s, unterschrift, u"Sachbearbeiter"_s)
           << edit(u"S6_5"_s, unterschrift, u"Telefon-Nr."_s, true) << edit(u"S6_6"_s, unterschrift, u"Unterschrift"_s);
    Feldtyp vertretung = Feldart::Kontrollkaestchen;
    vertretung.abhaengige = {u"DBEditS6_5"_s, u"DBEditS6_6"_s};
    vertretung.abhaengigeLeeren = false;
    vertretung.sperrtAngekreuzt = true;
    felder << haekchen(u"S6_7"_s, unterschrift, u"im Namen und für Rechnung des Anmelders/Einführers"_s, vertretung);
    felder = zollformular::mitRotenKastennummern(felder);

    // Page 2: the buyer is box 1's declarant, through controls of its own.
    for (int zeile = 1; zeile <= 3; ++zeile) {
        Eingabefeld feld = edit(u"S1_%1"_s.arg(zeile), kaeufer, empfaengerHilfe);
        feld.steuerelement = u"DBEditKaeufer%1"_s.arg(zeile);
        feld.auswahl = u"sbEmpfaenger"_s;
        feld.seite = 1;
        if (zeile == 1) {
            feld.platz = {50, 50, 1450, 250};
            feld.kastentitel = u"Käufer (Name oder Firma, Anschrift)"_s;
        }
        felder << feld;
    }
    const qsizetype summenAb = felder.size();
    const auto zweiStellen = Betragsart::ZweiStellen;
    const auto schlicht = Betragsart::Schlicht;
    felder << summenzeile(eust, u"LabelZollwert:Zollwert"_s, u"EUSt_3"_s, zweiStellen)
           << summenzeile(eust, u"LabelZollEuro:Zoll-Euro"_s, u"EUSt_4"_s, zweiStellen)
           << summenzeile(eust, u"EUSt_1"_s, u"EUSt_5"_s, zweiStellen)
           << summenzeile(eust, u"EUSt_2"_s, u"EUSt_6"_s, zweiStellen)
           << summenzeile(eust, u"LabelEUStWert:EUSt-Wert"_s, u"EUSt_7"_s, schlicht);
    felder[summenAb].platz = {50, 1700, 1300, 2000};
    for (Eingabefeld &feld : felder) {
        if (feld.steuerelement == u"LabelEUStWert"_s)
            feld.stil.fett = true;
    }
    // The amounts one under the other, as the paper has them.
    felder = mitGleichenSpalten(felder, {u"LabelZollwert"_s, u"LabelZollEuro"_s, u"DBEditEUSt_1"_s,
                                         u"DBEditEUSt_2"_s, u"LabelEUStWert"_s});
    // The duties with their key numbers in a column of their own, headed
    // "Schlüssel-Nr." as on the paper.
    const qsizetype abgabenAb = felder.size();
    felder << text(u"LabelAbgabenart"_s, abgaben, {}) << text(u"LabelSchluesselNr"_s, abgaben, schluesselKopf, true)
           << text(u"LabelAbgabenBetrag"_s, abgaben, {}, true);
    for (qsizetype i = abgabenAb; i < felder.size(); ++i)
        felder[i].seite = 1;
    // The import VAT shows its two decimals only while box 5 holds a rate
    // (Zollanmeldung0512Haken); without one "Berechnen" writes a plain 0.
    felder << summenzeile(abgaben, u"LabelAbgabenZoll:Zoll-Euro"_s, u"AbgabenZus_3"_s, zweiStellen,
                          u"LabelSchluesselZoll:101 00"_s)
           << summenzeile(abgaben, u"AbgabenZus_1"_s, u"AbgabenZus_4"_s, schlicht, u"AbgabenZusSchl_1"_s)
           << summenzeile(abgaben, u"AbgabenZus_2"_s, u"AbgabenZus_5"_s, schlicht, u"AbgabenZusSchl_2"_s)
           << summenzeile(abgaben, u"LabelAbgabenEUSt:EUSt"_s, u"AbgabenZus_6"_s, zweiStellen,
                          u"LabelSchluesselEUSt:200 00"_s)
           << summenzeile(abgaben, u"LabelGesamtwert:Gesamtwert"_s, u"AbgabenZus_7"_s, schlicht,
                          u"LabelSchluesselGesamt:"_s);
    felder[abgabenAb].platz = {1300, 1700, 2200, 2000};
    felder = mitGleichenSpalten(felder, {u"LabelAbgabenart"_s, u"LabelAbgabenZoll"_s, u"DBEditAbgabenZus_1"_s,
                                         u"DBEditAbgabenZus_2"_s, u"LabelAbgabenEUSt"_s, u"LabelGesamtwert"_s});
    for (const QString &feld : {u"BetragInBuchstaben"_s, u"BetragInBuchstaben2"_s}) {
        Eingabefeld zeile = edit(feld, buchstaben, {});
        zeile.seite = 1;
        felder << zeile;
    }
    felder[felder.size() - 2].platz = {2200, 1700, 2900, 2000};
    // Declared after the procedure row, the F9 targets of the consignee.
    for (Eingabefeld &feld : felder) {
        if (feld.steuerelement == u"DBEditS1_4"_s || feld.steuerelement == u"DBEditS1_5"_s
            || feld.steuerelement == u"DBEditS1_6"_s)
            feld.auswahl = u"sbEmpfaenger"_s;
    }
    return felder;
}

QList<Auswahlbindung> Zollanmeldung0512Auswahlen()
{
    const QStringList kunde{u"Name1"_s, u"Name2"_s, u"Name3"_s};
    return {
        Auswahlbindung{.knopf = u"sbAnmelder"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = u"DBEditS1_1"_s,
                       .zuordnungen = zeilenweise(kunde, {u"DBEditS1_1"_s, u"DBEditS1_2"_s, u"DBEditS1_3"_s}),
                       .fokus = FokusDanach::Ziel, .fokusZiel = u"DBEditS1_4"_s},
        Auswahlbindung{.knopf = u"sbEmpfaenger"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = u"DBEditS1_4"_s,
                       .zuordnungen = zeilenweise(kunde, {u"DBEditS1_4"_s, u"DBEditS1_5"_s, u"DBEditS1_6"_s}),
                       .fokus = FokusDanach::Ziel, .fokusZiel = u"DBEditS2_1"_s},
    };
}
