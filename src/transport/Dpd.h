#pragma once

#include "common/belegart/Belegart.h"

// The DPD parcel label ("Paketaufkleber DPD"): one record per label in DPD,
// numbered through VorschlagNr_28, on the carriers' pattern
// (Kurierdienst.h) but with its master record listed among the labels.
const Belegart &DpdPaketaufkleber();

// Its entry form as data (the control names are stored in Memo_28, the
// fixed fields, so they stay as they are) and its print.
QList<Eingabefeld> DpdFelder();
QList<Auswahlbindung> DpdAuswahlen();
Belegart::Druck DpdDruck();
