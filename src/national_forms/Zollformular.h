#pragma once

#include "common/eingabe/Eingabedeklaration.h"

// What the entry forms of the customs declarations share: the paper form's
// heading and its box numbers stand out in red and bold, and the computed
// amounts show with two decimals.
namespace zollformular {

// The display pattern of the amounts a customs form's computation writes
// "as a fixed number with two decimals": no thousands dots ("1500,00").
inline const QString zweiStellen = QStringLiteral("0.00");

inline const Stil kastennummer{.fett = true, .farbe = QColor(Qt::red)};
inline const Stil ueberschrift{.schrift = QStringLiteral("MS Sans Serif"), .punkte = 10, .fett = true,
                               .farbe = QColor(Qt::red)};

// The rows with the title of every numbered box ("2. Kenn-Nr.") red and bold.
inline QList<Eingabefeld> mitRotenKastennummern(QList<Eingabefeld> felder)
{
    for (Eingabefeld &feld : felder) {
        if (!feld.kasten.isEmpty() && feld.kasten.front().isDigit())
            feld.titelstil = kastennummer;
    }
    return felder;
}

// The row's edit shows its number with two decimals, however it was stored.
inline Eingabefeld mitZweiStellen(Eingabefeld feld)
{
    feld.format = zweiStellen;
    return feld;
}

} // namespace zollformular
