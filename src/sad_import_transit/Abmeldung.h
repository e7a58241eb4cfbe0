#pragma once

#include "common/belegart/Belegart.h"

// The discharge notice from inward processing (form 0243): headers in
// Abmeldung, the goods positions of box 4 in AbmeldungPos, numbered through
// VorschlagNr_Abmeldung.
const Belegart &AbmeldungVeredelung();

// Its entry form, lookups and position form as data (the entry form's
// control names are stored in Memo_Abmeldung, the fixed fields, so they
// stay as they are), and its print on the form with its attachment.
QList<Eingabefeld> AbmeldungFelder();
QList<Auswahlbindung> AbmeldungAuswahlen();
QList<Eingabefeld> AbmeldungPositionFelder();
Belegart::Druck AbmeldungDruck();

// The texts of the paper form above its boxes: the top line, the title with
// the data-protection note, and the footnotes.
QList<Formschmuck> AbmeldungSchmuck();
QString AbmeldungKopfzeile();
QStringList AbmeldungTitel();
QStringList AbmeldungFussnoten();
