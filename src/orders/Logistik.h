#pragma once

#include "common/belegart/Belegart.h"

// The logistics hub: consignment records with the boxes of the single
// administrative document in Logistik, their positions in LogPos, numbered
// through VorschlagNr_24. No master record and no print: "&Neu" makes an
// empty record under any number, new positions take the first position of
// the highest-numbered record, and record 2000000000 keeps the fixed-field
// list (Memo_24). Its transfers name it "Logistik".
const Belegart &Logistik();

// Its entry form and position form as data (the control names are stored in
// Memo_24, the fixed fields, so they stay as they are).
QList<Eingabefeld> LogistikFelder();
QList<Auswahlbindung> LogistikAuswahlen();
QList<Eingabefeld> LogistikPositionFelder();
QList<Auswahlbindung> LogistikPositionAuswahlen();

// The box of the position form that position 1 of an ordinary record does
// not show: the header holds that position's box 44.
QString LogistikPosition44Kasten();
