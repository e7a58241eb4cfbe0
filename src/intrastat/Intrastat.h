#pragma once

#include "common/belegart/Belegart.h"

// The two kinds of Intrastat declaration, each in a pair of tables of its
// own; the value is the register's Tag.
enum class Intrastatrichtung {
    Eingang = 1,      // arrivals: INTRAE, INTRAE_X
    Versendung = 2,   // dispatches: INTRAV, INTRAV_X
};

// The Intrastat family with its two directions (arrivals first); a register
// works on one of them (Intrastat(richtung)).
const Belegart &IntrastatFamilie();
const Belegart &IntrastatEingang();
const Belegart &IntrastatVersendung();
const Belegart &Intrastat(Intrastatrichtung richtung);
// The direction a declaration made by inRichtung stands for.
Intrastatrichtung intrastatRichtung(const Belegart &art);

// The entry form, its line form and their checks as data. The entry form's
// control names are stored in Memo_2 (the fixed fields), so they stay.
QList<Eingabefeld> IntraFelder();
QList<Auswahlbindung> IntraAuswahlen();
QList<Formschmuck> IntraSchmuck();
// The mark of the direction on the entry form ("Eingang", "Versendung").
Formschmuck IntraRichtungsmarke(Intrastatrichtung richtung);
// Boxes 8, 12 and 14 are worded and shown by the direction.
QList<Eingabefeld> IntraAnlFelder(Intrastatrichtung richtung);
QList<Auswahlbindung> IntraAnlAuswahlen();
QList<Formschmuck> IntraAnlSchmuck();
Pruefung IntraPruefung();
Pruefung IntraAnlPruefung();
// The print onto the form "VORDRUCK N", four lines to a sheet.
Belegart::Druck IntraDruck();
