#pragma once

#include "common/belegart/Belegart.h"

// The supplementary customs declaration ("Ergänzende Zollanmeldung"): a
// header in B_ZOLL1 with its positions in B_ZOLL2, four to a printed sheet,
// made out on form 0512 or 0514 as the clerk chooses at every edit.
const Belegart &ErgaenzendeZollanmeldung();
