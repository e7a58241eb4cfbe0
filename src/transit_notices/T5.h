#pragma once

#include "common/belegart/Belegart.h"

// The T5 control copy on the single administrative document: headers in T5,
// items in T5Folg, numbered through VorschlagNr_T5.
const Belegart &T5Kontrollexemplar();

// Its entry form and item form as data. The entry form's control names are
// stored in Memo_T5 (the fixed fields), so they stay as they are.
QList<Eingabefeld> T5Felder();
QList<Auswahlbindung> T5Auswahlen();
QList<Formschmuck> T5Schmuck();
QList<Eingabefeld> T5PositionFelder();
QList<Auswahlbindung> T5PositionAuswahlen();
// Its print onto the form set (first sheet and continuation sheets).
Belegart::Druck T5Druck();

