#pragma once

#include "common/eingabe/Eingabedeklaration.h"

#include <QList>
#include <QString>

// The name a box of a form goes by in its messages, as the clerk reads it
// on the form: the row's own `bezeichnung`, else the caption that stands
// before it on its line in its box ("Anzahl:" is "Anzahl"), else the box's
// name ("35 Rohmasse"); a row saying what it holds (`inhalt`) goes by that
// and the caption or box name. Never the name of the field behind it.
QString feldbezeichnung(const QList<Eingabefeld> &felder, qsizetype stelle);

// A box by what it holds on the row of that name, both as the clerk reads
// them: "Währung (Warenwert für SVS/RVS/INTRASTAT)".
QString inhaltsbezeichnung(const QString &inhalt, const QString &zeile);
