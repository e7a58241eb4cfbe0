#pragma once

#include "common/belegart/Belegart.h"
#include "common/druck/TfrmBelegdruck.h"

// The domestic parcel card ("Paketkarte-Inland"): one record per card in
// PacketInland, numbered through VorschlagNr_PacketInland, its master record
// dated "1" and an ordinary row of the list.
const Belegart &PaketkarteInland();

// Its entry form as data (the control names are stored in
// Memo_PacketInland, the fixed fields, so they stay as they are) and its
// print.
QList<Eingabefeld> PaketInlandFelder();
Belegart::Druck PaketInlandDruck();

// The print dialog of a domestic parcel card.
using TfrmPaketInland_d = Familiendruck<PaketkarteInland>;
