#pragma once

#include "common/eingabe/Eingabedeklaration.h"

// The position form of the supplementary customs declaration: boxes 7 to 31
// of form 0512/0514 on its first page, the customs-value and duty lines of
// the continuation form 0516 on its second. The control names are stored
// in Memo_19 (the fixed fields), so they stay as they are.
QList<Eingabefeld> Zollanmeldung0512PositionFelder();
// Every lookup of the position form; each posts the position after its
// picker, chosen or not, and moves on to the box that follows.
QList<Auswahlbindung> Zollanmeldung0512PositionAuswahlen();
QList<Seite> Zollanmeldung0512PositionSeiten();
