#pragma once

#include "common/register/Folgebeleg.h"

class Belegformular;
struct Uebertragung;

// The order the register stands on as a document of another family
// ("&Wechseln" of its entry form), under the order's number. Each answers
// whether the target's entry form opened.

// The question when the target holds the order's number.
const Ueberschreibfrage &AuftragUeberschreibfrage();

// "&Ausfuhrmeldung": the export declaration. Consignee, currency, the
// invoice's amount, reference and countries into the header (the map); the
// positions grouped into items, whose masses are made whole (the
// consignment's gross mass on item 1), whose origin gives box 16, the
// region and the procedure codes, and whose statistical value the delivery
// terms adjust. The map for the order's current document.
Uebertragung AuftragZuAusfuhr(Belegregister &auftrag);
bool AusfuhrAusAuftrag(Belegregister &auftrag);

// "&Intrastat": the Intrastat dispatch declaration; the positions grouped
// into its lines, the header as the dispatch master gives it.
bool IntrastatAusAuftrag(Belegregister &auftrag);

// When "&Wechseln" opens: the page of positions and totals shows and the
// totals are run, so the transfers read them current.
void AuftragWechselnOeffnen(Belegformular &formular);
