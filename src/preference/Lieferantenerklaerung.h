#pragma once

#include "common/belegart/Belegart.h"

// The supplier declaration for goods of preferential origin: the single
// declaration for one delivery and the long-term one for all deliveries of
// a period, kept together in Lieferantenerklaerung (the kind in Art),
// numbered through Vorschlag_LL. It has no check of required boxes.
const Belegart &Lieferantenerklaerungen();

// Its entry form as data: one page for each kind, the declaration's text
// around the entries (the control names are stored in Memo_LL, the fixed
// fields, so they stay as they are); its print on blank paper.
QList<Eingabefeld> LieferantenFelder();
QList<Seite> LieferantenSeiten();
QList<Auswahlbindung> LieferantenAuswahlen();
Belegart::Druck LieferantenDruck();
