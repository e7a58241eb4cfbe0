#include "national_forms/Zollanmeldung0512Felder.h"

using namespace Qt::StringLiterals;

namespace {

Eingabefeld edit(const QString &feld, const QString &kasten, const QString &hilfe, bool neben = false)
{
    return {.steuerelement = u"DBEdit"_s + feld, .feld = feld, .kasten = kasten, .hilfe = hilfe,
            .nebenVorigem = neben, .blaettern = Blaettern::ScrollDelta};
}

Eingabefeld haekchen(const QString &feld, const QString &kasten, const QString &titel, Feldtyp art = Feldart::Kontrollkaestchen)
{
    return {.steuerelement = u"DBCheckBox"_s + feld, .feld = feld, .kasten = kasten, .art = art,
            .blaettern = Blaettern::ScrollDelta, .beschriftung = titel};
}

Eingabefeld text(const QString &name, const QString &kasten, const QString &titel, bool neben = false)
{
    return {.steuerelement = name, .kasten = kasten, .art = Feldart::Beschriftung, .nebenVorigem = neben,
            .beschriftung = titel};
}

// A summary row: its caption (typed where the row is free) and its amount.
QList<Eingabefeld> summenzeile(const QString &kasten, const QString &beschriftung, const QString &betrag,
                               const QString &schluessel = {})
{
    QList<Eingabefeld> zeile;
    if (beschriftung.startsWith(u"Label"_s))
        zeile << text(beschriftung, kasten, beschriftung.section(u':', 1));
    else
        zeile << edit(beschriftung, kasten, {});
    if (!schluessel.isEmpty())
        zeile << edit(schluessel, kasten, {}, true);
    Eingabefeld summe = edit(betrag, kasten, {}, true);
    summe.maxZeichen = 14;
    zeile << summe << text(u"LabelEUR"_s + betrag, kasten, u"EUR"_s, true);
    for (Eingabefeld &feld : zeile)
        feld.seite = 1;
    return zeile;
}

} // namespace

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

    QList<Eingabefeld> felder{
        text(u"Label1"_s, u"Titel"_s,
             u"Aufzeichnung / Anschreibung / Ergänzende Zollanmeldung / Statistische Anmeldung"_s),
        text(u"Label9"_s, u"Titel"_s, u"für die Überführung von Waren in ein Zollverfahren (ohne freier Verkehr)"_s),
        edit(u"S1_1"_s, anmelder, anmelder),
        edit(u"S1_2"_s, anmelder, anmelder),
        edit(u"S1_3"_s, anmelder, anmelder),
        edit(u"S1_4"_s, empfaenger, empfaengerHilfe),
        edit(u"S1_5"_s, empfaenger, empfaengerHilfe),
        edit(u"S1_6"_s, empfaenger, empfaengerHilfe),
        haekchen(u"S0_1"_s, verfahren, u"Zollager- verfahren"_s),
        haekchen(u"S0_2"_s, verfahren, u"Aktive Veredelung"_s),
        text(u"LabelS0_3"_s, verfahren, u"Sonstige Verfahren"_s),
        edit(u"S0_3"_s, verfahren, u"Sonstige Verfahren"_s, true),
        edit(u"S2_1"_s, u"2. Bewilligungs-Nr."_s, u"2. Zulassungs-Nr."_s),
        edit(u"S3_1"_s, u"3. Abrechnungszeitraum"_s, u"3. Abrechnungszeitraum"_s),
        edit(u"S4_1"_s, u"4. Lastschr.-Nr."_s, u"4. Warengruppe"_s),
        edit(u"S5_1"_s, u"5. EUSt-Satz"_s, u"5. EUST-Satz"_s),
        text(u"LabelRegister"_s, u"5. EUSt-Satz"_s, u"Registrie-Nr."_s, true),
        edit(u"Register"_s, u"5. EUSt-Satz"_s, u"5. EUST-Satz"_s, true),
        Eingabefeld{.steuerelement = u"DBGrid1"_s, .kasten = u"Positionen"_s, .hilfe = u"Positionen Erfassung"_s,
                    .art = Feldart::Positionsliste, .quelle = Datenquelle::Positionen},
        haekchen(u"S6_1"_s, u"Statistik"_s,
                 u"Bei monatlicher statistischer Sammel- anmeldung (verdichtete Angaben ankreuzen)."_s),
        text(u"LabelVersicherung"_s, u"Versicherung"_s,
             u"Ich versichere, daß ich die Angaben wahrheitsgemäß nach besten Wissen und Gewissen gemacht habe. "
             u"Ich weiß, daß unrichtige oder unvollständige Angaben für die Steuererhebung als Steuerstraftat oder "
             u"Steuerordnugswidrigkeit geahndet werden können"_s),
        haekchen(u"S6_2"_s, u"Versicherung"_s,
                 u"Die Angemeldeten Waren sind für Unternehmen zum Vorsteuerabzug eingeführt worden"_s),
        edit(u"Summe"_s, u"33. Gesamtsumme"_s, u"33. Gesamtsumme"_s),
        edit(u"S6_3"_s, unterschrift, u"Ort"_s),
        edit(u"Datum"_s, unterschrift, u"Datum"_s, true),
        edit(u"S6_4"_s, unterschrift, u"Sachbearbeiter"_s),
        edit(u"S6_5"_s, unterschrift, u"Telefon-Nr."_s, true),
        edit(u"S6_6"_s, unterschrift, u"Unterschrift"_s),
    };
    Feldtyp vertretung = Feldart::Kontrollkaestchen;
    vertretung.abhaengige = {u"DBEditS6_5"_s, u"DBEditS6_6"_s};
    vertretung.abhaengigeLeeren = false;
    vertretung.sperrtAngekreuzt = true;
    felder << haekchen(u"S6_7"_s, unterschrift, u"im Namen und für Rechnung des Anmelders/Einführers"_s, vertretung);

    // Page 2: the buyer is box 1's declarant, through controls of its own.
    for (int zeile = 1; zeile <= 3; ++zeile) {
        Eingabefeld feld = edit(u"S1_%1"_s.arg(zeile), kaeufer, empfaengerHilfe);
        feld.steuerelement = u"DBEditKaeufer%1"_s.arg(zeile);
        feld.auswahl = u"sbEmpfaenger"_s;
        feld.seite = 1;
        felder << feld;
    }
    felder << summenzeile(eust, u"LabelZollwert:Zollwert"_s, u"EUSt_3"_s)
           << summenzeile(eust, u"LabelZollEuro:Zoll-Euro"_s, u"EUSt_4"_s)
           << summenzeile(eust, u"EUSt_1"_s, u"EUSt_5"_s) << summenzeile(eust, u"EUSt_2"_s, u"EUSt_6"_s)
           << summenzeile(eust, u"LabelEUStWert:EUSt-Wert"_s, u"EUSt_7"_s)
           << summenzeile(abgaben, u"LabelAbgabenZoll:Zoll-Euro  101 00"_s, u"AbgabenZus_3"_s)
           << summenzeile(abgaben, u"AbgabenZus_1"_s, u"AbgabenZus_4"_s, u"AbgabenZusSchl_1"_s)
           << summenzeile(abgaben, u"AbgabenZus_2"_s, u"AbgabenZus_5"_s, u"AbgabenZusSchl_2"_s)
           << summenzeile(abgaben, u"LabelAbgabenEUSt:EUSt  200 00"_s, u"AbgabenZus_6"_s)
           << summenzeile(abgaben, u"LabelGesamtwert:Gesamtwert"_s, u"AbgabenZus_7"_s);
    for (const QString &feld : {u"BetragInBuchstaben"_s, u"BetragInBuchstaben2"_s}) {
        Eingabefeld zeile = edit(feld, buchstaben, {});
        zeile.seite = 1;
        felder << zeile;
    }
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
