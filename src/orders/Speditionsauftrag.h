#pragma once

#include "common/belegart/Belegart.h"

// The forwarding order: its header in VERSAN, one position per kind of
// package in VPOS, numbered through VorschlagNr_9. Orders, logistics
// records and ATLAS declarations write it as "Speditionsauftrag".
const Belegart &Speditionsauftrag();

// Its entry form and position form as data (the control names are stored
// in Memo_9, the fixed fields, so they stay as they are) and its print.
QList<Eingabefeld> SpeditionsauftragFelder();
QList<Auswahlbindung> SpeditionsauftragAuswahlen();
QList<Tippuebernahme> SpeditionsauftragTippuebernahmen();
QList<Eingabefeld> SpeditionsauftragPositionFelder();
QList<Auswahlbindung> SpeditionsauftragPositionAuswahlen();
Belegart::Druck SpeditionsauftragDruck();
