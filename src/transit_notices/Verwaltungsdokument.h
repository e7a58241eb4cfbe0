#pragma once

#include "common/belegart/Belegart.h"

// The accompanying administrative document for goods subject to excise
// duty: headers in VerDoku, the goods positions of boxes 18 to 22 in
// VerDokuAnl, numbered through Vorschlag_BVD.
const Belegart &Verwaltungsdokument();

// Its entry form and position form as data (the entry form's control names
// are stored in Memo_BVD, the fixed fields, so they stay as they are), and
// its print on the pre-printed form.
QList<Eingabefeld> VerwaltungsdokumentFelder();
QList<Auswahlbindung> VerwaltungsdokumentAuswahlen();
QList<Eingabefeld> VerwaltungsdokumentPositionFelder();
QList<Auswahlbindung> VerwaltungsdokumentPositionAuswahlen();
Belegart::Druck VerwaltungsdokumentDruck();
