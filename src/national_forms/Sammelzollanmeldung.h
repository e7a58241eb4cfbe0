#pragma once

#include "common/belegart/Belegart.h"

// The collective customs declaration ("Sammel Zoll - Anmeldung"): a header
// in H_0415 with its items in P_0415, printed four items to a sheet on the
// main sheets 0415 and the supplementary sheets 0416, which compute the
// duties and their total in words.
const Belegart &Sammelzollanmeldung();
