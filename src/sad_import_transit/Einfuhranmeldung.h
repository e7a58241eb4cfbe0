#pragma once

#include "common/belegart/Belegart.h"

// The import declaration on the single administrative document: headers in
// S_IMPEIN, items in S_IMPFOL, numbered through VorschlagNr_11.
const Belegart &Einfuhranmeldung();

// Its entry form and check as data. The control names are stored in Memo_11
// (the fixed fields), and the pickers with a Tag write into the form
// "frmEinheit2" by field, so they stay as they are.
QList<Eingabefeld> Einheit2Felder();
QList<Auswahlbindung> Einheit2Auswahlen();
Pruefung PruefungEinfuhr();

// Its item form and the item's check.
QList<Eingabefeld> EinAnl2Felder();
QList<Auswahlbindung> EinAnl2Auswahlen();
Pruefung PruefungEinfuhrPosition();
// The item form's boxes by name: box 47, the summary of the continuation
// sheet, the edit of tax line `zeile` (1..8) in column `spalte` (1 type,
// 2 base, 3 rate, 4 amount, 5 method of payment), the summary's edit of
// line `zeile` in column `spalte` (1 type, 2 amount, 3 method of payment).
QString EinAnl2Kasten47();
QString EinAnl2Zusammenfassung();
QString EinAnl2Steuerfeld(int spalte, int zeile);
QString EinAnl2Zusammenfassungsfeld(int spalte, int zeile);
// Leaving the base (satz: the rate) of tax line `zeile` computes box 47;
// leaving amount `feld` of the summary (0..7, 8: its total) totals it.
Verlassensregel EinAnl2Steuerregel(int zeile, bool satz);
Verlassensregel EinAnl2Zusammenfassungsregel(int feld);
// The summary each item of a continuation sheet copies from the sheet's first.
Belegart::Positionsform::Zeilenkopie EinAnl2Zusammenfassungskopie();
