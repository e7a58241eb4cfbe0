#pragma once

#include <functional>

class Belegformular;
class EingabePositionen;

namespace auftrag {

// The order's own on its entry form: "Land:" and "Sprache:" show the names
// of the order's country and language (a click on them, or typing into
// them, opens their lookups), the customer's lookup carries the customer's country along and
// the country's the country's language, choosing a clerk writes the
// clerk's telephone and reference, and the calculation lines get
// "Einfügen" and "Berechnung aktualisieren".
void formularEinrichten(Belegformular &formular);

// The page "Artikelpositionen / Absummierung" in front: where "&Drucken"
// and "&Wechseln" show what they work from.
void positionsseiteZeigen(Belegformular &formular);

// "Einfügen" among the calculation lines: a new line at the current line's
// position (the first with none), the lines from there on moved up by one;
// its line form when the list has one (the line dropped unless it is
// kept), else the line is kept as it is.
void berechnungszeileEinfuegen(Belegformular &formular);

// The calculation line's dialog on the current line, which "Einfügen",
// appending or editing has made ready: "OK" posts it together with
// `mitSchliessen` (the recount), "Abbruch" drops what was typed, and a line
// appended for it.
void berechnungszeileBearbeiten(Belegformular &formular, EingabePositionen &zeilen,
                                const std::function<void()> &mitSchliessen = {});

} // namespace auftrag
