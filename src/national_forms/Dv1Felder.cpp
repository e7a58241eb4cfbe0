/*
 * Declares the entry form's front page as one ordered list, plus the two customer selections that
 * fill it. Dv1Felder appends entries box by box through small helpers; entries of one box share
 * the same kasten text, and the box's rectangle is set on its first entry. Dv1Auswahlen refers
 * back to that list by name, so the button names and the prefixed control names have to agree in
 * both functions.
 */
#include "national_forms/Dv1Felder.h"

#include "national_forms/Dv1Texte.h"
#include "national_forms/Dv1Werte.h"

using namespace Qt::StringLiterals;

namespace {

// Control names are derived from field names, so DV2a_1 becomes DBEditDV2a_1. Dv1Haken.cpp looks
// up its controls with the same prefix; a change here must be made there too.
QString editName(const QString &feld)
{
    return u"DBEdit"_s + feld;
}

Eingabefeld kopfEdit(const QString &feld, const QString &kasten, const QString &hilfe,
                     Blaettern blaettern = Blaettern::ScrollDelta, const QString &auswahl = {})
{
    return {.steuerelement = editName(feld), .feld = feld, .kasten = kasten, .hilfe = hilfe, .auswahl = auswahl,
            .blaettern = blaettern};
}

// Both bounds are inclusive and become the number in the field name: DV7c_%1 from 2 to 4 gives
// DV7c_2, DV7c_3 and DV7c_4. If von is greater than bis the list stays empty.
QList<Eingabefeld> zeilen(const QString &muster, int von, int bis, const QString &kasten, const QString &hilfe,
                          Blaettern blaettern = Blaettern::ScrollDelta, const QString &auswahl = {})
{
    QList<Eingabefeld> felder;
    for (int n = von; n <= bis; ++n)
        felder << kopfEdit(muster.arg(n), kasten, hilfe, blaettern, auswahl);
    return felder;
}

// A question is a pure caption: it has no feld, so no table value stands behind it.
Eingabefeld frage(const QString &name, const QString &kasten, const QString &text)
{
    return {.steuerelement = name, .kasten = kasten, .art = Feldart::Beschriftung, .beschriftung = text,
            .maxZeichen = 80};
}

// The "JA" and "NEIN" boxes of an answer, beside its question.
Eingabefeld antwort(const QString &feld, const QString &kasten, Blaettern blaettern)
{
    // nebenVorigem refers to the entry before it in the list, so an answer must be appended
    // directly after its question. Its control starts with cb, not DBEdit.
    return {.steuerelement = u"cb"_s + feld, .feld = feld, .kasten = kasten, .art = jaNeinPaar(),
            .nebenVorigem = true, .blaettern = blaettern};
}

} // namespace

QList<Eingabefeld> Dv1Felder()
{
    const QString k1 = u"1 Verkäufer (Name oder Firma, Anschrift)"_s;
    const QString k2a = u"2 (a) Käufer (Name oder Firma, Anschrift)"_s;
    const QString k2b = u"2 (b) Zollwertanmelder (Name oder Firma, Anschrift)"_s;
    const QString amtlich = u"Für amtliche Zwecke"_s;
    const QString k3 = u"3 Lieferbedingungen (z.B. FOB NeyYork)"_s;
    const QString k4 = u"4 Nummer und Datum der Rechnung"_s;
    const QString k5 = u"5 Nummer und Datum des Vertrags"_s;
    const QString k6 = u"6 Nummer und Datum der früheren Zollentscheidung zu den Feldern 7 bis 9"_s;
    const QString k7 = u"7"_s;
    const QString k8 = u"8"_s;
    const QString k9 = u"9"_s;
    const QString k10a = u"10 (a) Anzahl der beigefügten Ergänzungsblätter D.V.1 bis"_s;
    const QString k10b = u"10 (b) Ort, Datum, Unterschrift"_s;
    constexpr auto delta = Blaettern::ScrollDelta;
    constexpr auto keins = Blaettern::Keins;

    QList<Eingabefeld> f;
    f << zeilen(u"DV1_%1"_s, 1, 5, k1,
                mitUebernahme(u"1. Verkäufer-(Name oder Firma, Anschrift)"_s), delta, u"sbFeld1"_s);
    // Left, top, right and bottom, in the same units as the printed front: the rule
    // Dv1Formular.cpp draws at y 340 from x 210 to 1220 is this box's lower edge.
    f.first().platz = {210, 90, 1220, 340};
    f << zeilen(u"DV2a_%1"_s, 1, 5, k2a,
                mitUebernahme(u"2(a). Käufer-(Name oder Firma, Anschrift)"_s), delta, u"sbFeld2a"_s);
    // Box 1 fills indices 0 to 4, so index 5 is DV2a_1, and index 10 further down is DV2b_1. An
    // entry inserted before them shifts both numbers.
    f[5].platz = {210, 340, 1220, 590};
    f << zeilen(u"DV2b_%1"_s, 1, 5, k2b, u"2(b). Zollwertanmelder-(Name oder Firma, Anschrift)"_s);
    f[10].platz = {210, 590, 1220, 840};
    f << Eingabefeld{.steuerelement = u"lblAmtlich"_s, .kasten = amtlich, .platz = {1220, 90, 2030, 720},
                     .art = Feldart::Beschriftung, .beschriftung = amtlich, .kastentitel = QString()};
    f << mitKastentitel(kopfEdit(u"DV3"_s, k3, u"3. Lieferbedingungen"_s), k3);
    f.last().platz = {1220, 720, 2030, 840};
    f << kopfEdit(u"DV4"_s, k4, u"4. Nummer und Datum der Rechnung"_s);
    f.last().platz = {1220, 840, 2030, 970};
    f << kopfEdit(u"DV5"_s, k5, u"5. Nummer und Datum des Vertrags"_s);
    f.last().platz = {1220, 970, 2030, 1100};
    f << kopfEdit(u"DV6"_s, k6, u"6. Nummer und Datum der früheren Zollentscheidung"_s, keins);
    f.last().platz = {210, 1100, 2030, 1185};

    // The rectangle spans all of box 7, down to the last line of (c). The title is emptied because
    // the caption itself begins with "7 (a)"; boxes 8 and 9 work the same way.
    Eingabefeld frage7 = frage(u"lblFrage7a"_s, k7, dv1texte::frage7a());
    frage7.platz = {210, 1185, 2030, 1600};
    frage7.kastentitel = QString();
    f << frage7 << antwort(u"DV7a"_s, k7, delta);
    f << frage(u"lblFrage7b"_s, k7, dv1texte::frage7b()) << antwort(u"DV7b"_s, k7, delta);
    f << frage(u"lblFrage7c"_s, k7, dv1texte::frage7c()) << antwort(u"DV7c_1"_s, k7, delta);
    // Numbering starts at 2 because DV7c_1 is the yes/no answer just above.
    f << zeilen(u"DV7c_%1"_s, 2, 4, k7, {});

    Eingabefeld frage8 = frage(u"lblFrage8a"_s, k8, dv1texte::frage8a());
    frage8.platz = {210, 1600, 2030, 2030};
    frage8.kastentitel = QString();
    f << frage8 << antwort(u"DV8a"_s, k8, delta);
    f << frage(u"lblFrage8b"_s, k8, dv1texte::frage8b()) << antwort(u"DV8b"_s, k8, delta);
    f << kopfEdit(u"DV8b_1"_s, k8, {}, keins);

    Eingabefeld frage9 = frage(u"lblFrage9a"_s, k9, dv1texte::frage9a());
    frage9.platz = {210, 2030, 2030, 2360};
    frage9.kastentitel = QString();
    f << frage9 << antwort(u"DV9a"_s, k9, keins);
    f << frage(u"lblFrage9b"_s, k9, dv1texte::frage9b()) << antwort(u"DV9b"_s, k9, keins);
    f << zeilen(u"DV9c_%1"_s, 1, 2, k9, {});

    f << kopfEdit(u"DV10"_s, k10a, u"10(a). Anzahl der beigefügten Ergänzungsblätter D.V.1 bis"_s);
    f.last().platz = {1220, 2360, 2030, 2530};
    f << zeilen(u"DV10_%1"_s, 1, 4, k10b, u"10(b). Ort, Datum, Unterschrift"_s);
    // Four lines were just appended, so size minus 4 is DV10_1. The 4 must follow the count in the
    // call above.
    f[f.size() - 4].platz = {1220, 2530, 2030, 2870};
    // Entering the list shows it with its buttons below box 10.
    f << Eingabefeld{.steuerelement = u"DBGrid1"_s, .kasten = u"Positionen"_s, .hilfe = u"Positionen Erfassung"_s,
                     .art = Feldart::Positionsliste, .quelle = Datenquelle::Positionen,
                     .blaettern = Blaettern::BetretenAuf, .blaetternAuf = 1081};
    return f;
}

QList<Auswahlbindung> Dv1Auswahlen()
{
    const QStringList kunde{u"Name1"_s, u"Name2"_s, u"Name3"_s, u"Strasse"_s, u"Ort"_s};
    const auto edits = [](const QString &muster) {
        QStringList namen;
        for (int n = 1; n <= 5; ++n)
            namen << editName(muster.arg(n));
        return namen;
    };
    // After a choice the focus goes to the first line of the next box: from box 1 to DV2a_1, from
    // box 2(a) to DV2b_1.
    return {
        {.knopf = u"sbFeld1"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = editName(u"DV1_1"_s),
         .zuordnungen = zeilenweise(kunde, edits(u"DV1_%1"_s)), .fokus = FokusDanach::Ziel,
         .fokusZiel = editName(u"DV2a_1"_s), .knopfHoch = true},
        {.knopf = u"sbFeld2a"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = editName(u"DV2a_1"_s),
         .zuordnungen = zeilenweise(kunde, edits(u"DV2a_%1"_s)), .fokus = FokusDanach::Ziel,
         .fokusZiel = editName(u"DV2b_1"_s), .knopfHoch = true},
    };
}
