#pragma once

#include "common/belegart/Belegart.h"

// The EUR-MED movement certificate: one record per certificate in EUR_Med,
// front and exporter's declaration together, numbered through
// Vorschlag_EURMED; it has no check of required boxes.
const Belegart &EurMedBescheinigung();

// Its entry form as data (the front shared with the EUR.1, box 7's
// cumulation choice, the declaration page), its lookups and its print.
QList<Eingabefeld> EurMedFelder();
QList<Auswahlbindung> EurMedAuswahlen();
Belegart::Druck EurMedDruck();
