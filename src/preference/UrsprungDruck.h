#pragma once

#include "common/belegart/Belegart.h"
#include "common/belegart/Druckpositionen.h"

// The print of the certificate of origin ("Ursprungszeugnis - DRUCK") onto
// the pre-printed form: the front page (boxes 1 to 7 and the serial number)
// as often as its page kind's copies say, then on request the back page
// with every line of its text, as often as its own page kind says; both on
// the front's printer. A page kind without its row is left out.
Belegart::Druck UrsprungDruck();

// What the two pages print, positions in 0.1 mm on the form.
const QList<Druckposition> &UrsprungVorderseite();
const QList<Druckposition> &UrsprungRueckseite();
