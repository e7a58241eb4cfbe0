#pragma once

#include "common/eingabe/Eingabedeklaration.h"

#include <QList>
#include <QString>

// The name a box of a form goes by in its messages, as the clerk reads it
// on the form: the row's own `bezeichnung`, else the caption that stands
// before it on its line in its box ("Anzahl:" is "Anzahl"), else the box's
// name ("35 Rohmasse"). Never the name of the field behind it.
QString feldbezeichnung(const QList<Eingabefeld> &felder, qsizetype stelle);

