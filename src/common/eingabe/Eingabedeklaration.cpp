/*
 * Helpers for writing an entry form's field table: those for rows change a copy of the list and
 * return it, so they can be nested and the caller's list stays as it was.
 */
#include "common/eingabe/Eingabedeklaration.h"

QString mitUebernahme(const QString &hilfe)
{
    return hilfe + QStringLiteral(" - (hier besteht eine Übernahmemöglichkeit)");
}

QList<Eingabefeld> mitFokusmarken(QList<Eingabefeld> felder)
{
    for (Eingabefeld &feld : felder) {
        if (feld.art == Feldart::Kontrollkaestchen)
            feld.art.fokusMarke = true;
    }
    return felder;
}

QList<Eingabefeld> mitTitelstil(QList<Eingabefeld> felder, const Stil &stil)
{
    for (Eingabefeld &feld : felder)
        feld.titelstil = stil;
    return felder;
}

QList<Eingabefeld> mitGleichenSpalten(QList<Eingabefeld> felder, const QStringList &zeilen)
{
    for (Eingabefeld &feld : felder) {
        // The first name in `zeilen` becomes the group's key, so each listed row gets the same
        // one, the first control's own row included.
        if (zeilen.contains(feld.steuerelement))
            feld.gleicheSpalten = zeilen.value(0);
    }
    return felder;
}

Formschmuck gemeinschaftKopf(const Papierplatz &platz)
{
    return {.name = QStringLiteral("lblGemeinschaft"), .platz = platz,
            .zeilen = {{QStringLiteral("EUROPÄISCHE GEMEINSCHAFT"), kopfschrift(10)}}};
}
