#pragma once

#include "common/belegart/Belegart.h"

// The certificate of origin: one record per certificate in URSPRUNG, the
// front page's boxes and the back page's text, numbered through
// VorschlagNr_5.
const Belegart &Ursprungszeugnis();

// Its entry form as data (the control names are stored in Memo_5, the
// fixed fields), its pages and its check.
QList<Eingabefeld> UrsprungFelder();
QList<Auswahlbindung> UrsprungAuswahlen();
QList<Seite> UrsprungSeiten();
QList<Formschmuck> UrsprungSchmuck();
Pruefung UrsprungPruefung();

// The boxes of the form's own on the front page (no field in them), by the
// names the pages list them under.
namespace ursprung {
QString kopfKasten();         // "EUROPÄISCHE GEMEINSCHAFT"
QString anmerkungKasten();    // "Vor dem Ausfüllen Anmerkung auf der Rückseite beachten"
QString bescheinigungKasten();   // box 8, the issuing office's
// The back page's memo and the most lines it takes from the clerk.
QString rueckseite();
constexpr int rueckseiteZeilen = 44;
} // namespace ursprung
