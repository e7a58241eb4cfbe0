#pragma once

#include "common/belegart/Belegart.h"

// The A.TR. movement certificate: one record per certificate in ATR,
// numbered through VorschlagNr_13.
const Belegart &AtrBescheinigung();

// Its entry form as data (the control names are stored in Memo_13, the
// fixed fields, so they stay as they are), its lookups, the check of its
// required boxes and its print.
QList<Eingabefeld> AtrFelder();
QList<Auswahlbindung> AtrAuswahlen();
Pruefung AtrPruefung();
Belegart::Druck AtrDruck();

namespace atr {
// The captions of boxes 10 and 11, side by side on the form.
QString warenKasten();
QString gewichteKasten();
} // namespace atr
