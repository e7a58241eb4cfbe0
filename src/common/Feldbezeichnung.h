#pragma once

#include "common/Eingabedeklaration.h"

#include <QList>
#include <QString>

struct Belegart;

// The name a box of a form goes by in its messages, as the clerk reads it
// on the form: the row's own `bezeichnung`, else the caption that stands
// before it on its line in its box ("Anzahl:" is "Anzahl"), else the box's
// name ("35 Rohmasse"). Never the name of the field behind it.
QString feldbezeichnung(const QList<Eingabefeld> &felder, qsizetype stelle);

// The field as a message of the family names it: "Feld '35 Rohmasse'" by
// the first of its forms (entry form, line form, the forms of further
// lines) that shows it; "Feld f35_1" for a field no form shows.
QString feldInMeldung(const Belegart &art, const QString &feld);
