#pragma once

#include <functional>

class Belegformular;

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
// position (the first with none), the lines from there on moved up by one
// in the write that stores it; its line form when the list has one (the
// line dropped unless it is kept, the later lines moved up all the same),
// else the line is stored as it is. The current line is looked at before
// the form opens and again in the write: gone or moved meanwhile, the
// reason is said once, nothing stored, and the list shows the store.
void berechnungszeileEinfuegen(Belegformular &formular);

// The calculation line's dialog on the current line, which "Einfügen",
// appending or editing has made ready: "OK" posts it together with
// `vorher` (room made for it) and `mitSchliessen` (the recount) in one
// write, the dialog kept open with what was typed while that write is
// refused for the moment; "Abbruch" drops what was typed, and a line
// appended for it. Answers whether the clerk confirmed the line: a line
// the store refused for good went all the same.
bool berechnungszeileBearbeiten(Belegformular &formular, const std::function<void()> &mitSchliessen = {},
                                const std::function<void()> &vorher = {});

} // namespace auftrag
