#pragma once

#include "common/belegart/Belegart.h"

// The EUR.2 form (the exporter's form for preferential trade): one record
// per form in EUR2, numbered through VorschlagNr_4.
const Belegart &Eur2Formblatt();

// Its entry form as data (the control names are stored in Memo_4, the
// fixed fields, so they stay as they are), its lookups, the check of its
// required boxes with its dialog, and its print.
QList<Eingabefeld> Eur2Felder();
QList<Auswahlbindung> Eur2Auswahlen();
Pruefung Eur2Pruefung();
Belegart::Pruefdialogart Eur2Pruefdialog();
Belegart::Druck Eur2Druck();
