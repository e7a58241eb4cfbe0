#pragma once

#include "common/belegart/Belegart.h"

// The supplementary sheet to the single administrative document for goods
// under inward processing or processing under customs control: one record
// per sheet in EinZus, no lines, numbered through Vorschlag_EinheitZusatz.
const Belegart &EinheitZusatzblatt();

// Its entry form as data (the control names are stored in
// Memo_EinheitZusatz, the fixed fields, so they stay as they are) and its
// print onto the form "Aktive Veredelung".
QList<Eingabefeld> EinheitZusatzFelder();
QList<Formschmuck> EinheitZusatzSchmuck();
Belegart::Druck EinheitZusatzDruck();

// The head's caption, the caption above the two extensions of the
// re-export period, and the eight lines of the instructions on legal
// remedies in box 15.
QString EinheitZusatzKopfKasten();
QString EinheitZusatzVerlaengerung();
QStringList EinheitZusatzRechtsbehelfZeilen();
