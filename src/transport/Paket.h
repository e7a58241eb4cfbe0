#pragma once

#include "common/belegart/Belegart.h"

// The international parcel card: one record per card in B_PACKET, numbered
// through VorschlagNr_15, on the carriers' pattern (Kurierdienst.h), with a
// check of required boxes under Plausi_15.
const Belegart &Paketkarte();

// Its entry form as data (the control names are stored in Memo15_, the
// fixed fields, so they stay as they are), its check and its print.
QList<Eingabefeld> PaketFelder();
QList<Auswahlbindung> PaketAuswahlen();
Pruefung PaketPruefung();
Belegart::Druck PaketDruck();

// The button beside the first contents line: the goods number goes into the
// line whose description the clerk is in.
inline const QString paketWarenKnopf = QStringLiteral("sbWare");
