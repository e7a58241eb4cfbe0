#pragma once

#include "common/belegart/Belegart.h"

// The EUR.1 movement certificate: one record per certificate in EUR1, front
// and back side together, numbered through VorschlagNr_3 (which three
// registers of the transit notices draw from as well).
const Belegart &Eur1Bescheinigung();

// Its entry form as data (the control names are stored in Memo_3, the fixed
// fields, so they stay as they are), its lookups, the check of its required
// boxes and its print.
QList<Eingabefeld> Eur1Felder();
QList<Auswahlbindung> Eur1Auswahlen();
Pruefung Eur1Pruefung();
Belegart::Druck Eur1Druck();

// The check dialog "Genehmigungsprüfung" the A.TR. shares: its eight captions
// in their order.
Belegart::Pruefdialogart Eur1Pruefdialog();
