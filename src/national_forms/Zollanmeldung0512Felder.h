#pragma once

#include "common/eingabe/Eingabedeklaration.h"

// The header entry form of the supplementary customs declaration: the main
// page and the continuation sheet's summaries. The control names are stored
// in Memo_19 (the fixed fields), so they stay as they are.
QList<Eingabefeld> Zollanmeldung0512Felder();
// The declarant's and the consignee's customer lookups.
QList<Auswahlbindung> Zollanmeldung0512Auswahlen();
