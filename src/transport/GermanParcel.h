#pragma once

#include "common/belegart/Belegart.h"
#include "common/druck/TfrmBelegdruck.h"

// The German Parcel label: one record per label in German, numbered through
// VorschlagNr_27, its master record an ordinary row of the list; printed
// upright or across as the clerk last chose (German_DruckFormat).
const Belegart &GermanParcelAufkleber();

// Its entry form as data (the control names are stored in Memo_27, the
// fixed fields, so they stay as they are) and its print.
QList<Eingabefeld> GermanParcelFelder();
Belegart::Druck GermanParcelDruck();

// The print dialog of a German Parcel label.
using TfrmGerman_d = Familiendruck<GermanParcelAufkleber>;
