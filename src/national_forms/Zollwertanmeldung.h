#pragma once

#include "common/belegart/Belegart.h"

// The customs value declaration D.V.1 on form 0464: a header in DV1_1
// (boxes 1 to 10) with up to 44 item sheets in DV1_2, each of two goods
// columns whose totals and declared value follow the typing.
const Belegart &Zollwertanmeldung();
