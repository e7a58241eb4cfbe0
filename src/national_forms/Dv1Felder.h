#pragma once

#include "common/eingabe/Eingabedeklaration.h"

#include <QList>
#include <QStringList>

// The header entry form of the D.V.1 ("D.V. 1"): boxes 1 to 10 of the
// front, the seven yes/no answers and the item sheets' list.
QList<Eingabefeld> Dv1Felder();
// Box 1 and box 2(a) take a customer's five lines.
QList<Auswahlbindung> Dv1Auswahlen();

// The item sheet ("Packstücke und Warenbezeichnung"): two goods columns of
// boxes 10 to 24 with their totals, boxes 25 to 28.
QList<Eingabefeld> Dv1BlattFelder();

// The 50 amount and rate fields of an item sheet, boxes 11(a) to 24, whose
// keystrokes are checked.
QStringList dv1Betragsfelder();
