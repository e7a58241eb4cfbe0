#pragma once

#include "common/belegart/Belegart.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

class Belegregister;
class Eingabeformular;

// What stopped a computation over a document: the message, and the line
// (its position) and field whose text is no number; position 0: a box of
// the header.
struct Zeilenfehler
{
    QString meldung;
    int position = 0;
    QString feld;
};

// The declared line sums (Belegart::Tabellen::Positionssumme) of one
// occasion whose condition holds, each with its value; none where the
// header field is to be emptied.
struct Zeilensummen
{
    QList<std::pair<Belegart::Tabellen::Positionssumme, std::optional<double>>> werte;
    std::optional<Zeilenfehler> fehler;
};

// The sums of the current document's lines as stored, for the occasion
// (empty: after every change of the lines). A line whose text is no number
// answers the error alone.
Zeilensummen zeilensummenRechnen(Belegregister &regie, const QString &anlass);

// The sum as its header text field or control shows it; for a text field
// of `breite` characters its decimals rounded to those that fit.
QString zeilensummeText(const Belegart::Tabellen::Positionssumme &summe, double wert, int breite = 0);

// The carry-over of a line form (Belegart::Positionsform::uebertrag): each
// field summed over the current document's lines numbered below
// `position`, an empty value counting 0.
QList<double> zeilenUebertrag(Belegregister &regie, const QStringList &felder, int position);

// The message of a computation's failure, and the focus where the clerk
// mends it: the line list on the line it names, or the header's box (its
// page shown).
void zeilenfehlerZeigen(Eingabeformular &formular, Belegregister &regie, const Zeilenfehler &fehler);
