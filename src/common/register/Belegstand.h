#pragma once

#include <functional>

class Belegformular;
class Belegregister;

// A document is acted on only as the store holds it: every command on one
// (the register's, its entry form's, a family's) first finds it in the
// store by its number and reads it anew.

// The register's current document found in the store; another workstation
// deleted it meanwhile: the clerk is told so once and the answer is false
// (the list still stands on it, so a form showing it stays put).
bool belegVorhanden(Belegregister &regie);
// belegVorhanden, then its header and every line list read anew, so that an
// action and the forms work on the store's values; `zeilenVonVorn`: the
// lists stand on their first line, as a form opening on it shows them.
bool belegNeuLesen(Belegregister &regie, bool zeilenVonVorn = false);
// Before an entry form's action on its document (a print, a transfer, an
// export): found in the store (a document gone is said once, before
// anything is stored), what the form holds stored (`buchen`; none:
// postPendingRecords), then read anew. False: the action stops.
bool belegFuerAktion(Belegformular &formular, const std::function<bool()> &buchen = {});
// Before a menu's items act (as the menu opens): what the entry form holds
// stored, only while the store holds its document. Of a document gone
// meanwhile nothing is tried and nothing said, so the item chosen says it
// once. False: nothing was stored.
bool belegBuchenWennVorhanden(Belegformular &formular);
