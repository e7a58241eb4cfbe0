#pragma once

#include "common/belegart/Druckpositionen.h"

#include <QList>
#include <QString>

class Linierung;

// The main page of the EPAS (form 033025) on blank paper: its margin with
// the copy's number and designation (1 to 3), the boxes' ruling and
// captions, the emergency box and the footer.
const Linierung &EpasHauptformular(int exemplar);

// What the main page fills in: header fields, and the values the print
// names (Quelle::Wert): "Heute", "Blaetter", "Positionen", "Container",
// "Route", "Verschluesse", "TIN14", "Warenort", "Feld3" to "Feld7", and
// "A + B" for two header fields joined by a blank.
QList<Druckposition> EpasHauptseiteDaten();

// The copy designation of the main page's margin.
QString EpasExemplar(int exemplar);
