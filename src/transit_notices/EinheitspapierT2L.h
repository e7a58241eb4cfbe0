#pragma once

#include "common/belegart/Belegart.h"

// The T2L, proof of the Community status of goods on the single
// administrative document: headers in EinHT2L, items in EinFT2L, numbered
// through Vorschlag_T2L, no plausibility switch and no check of required
// boxes.
const Belegart &EinheitspapierT2L();

// Its entry form ("Einheitspapier T2L") and item form as data.
QList<Eingabefeld> T2LFelder();
QList<Auswahlbindung> T2LAuswahlen();
QList<Eingabefeld> T2LPositionFelder();
QList<Auswahlbindung> T2LPositionAuswahlen();

// The print onto the form set: sheet 1 with the header and item 1, each
// continuation sheet with three items.
Belegart::Druck T2LDruck();

// The page kinds of sheet 1 and of the continuation sheets.
inline const QString T2LSeiteErste = QStringLiteral("EINHEITSPAPIER T2L");
inline const QString T2LSeiteFolge = QStringLiteral("ERGÄNZUNGSBLATT T2L");
