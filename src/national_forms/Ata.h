#pragma once

#include "common/belegart/Belegart.h"

// The A.T.A. carnet: a header in B_ATA holding the cover and the five
// voucher kinds, and its general goods list in B_ATA1 (opening texts, goods
// and closing texts, told apart by their kind in AMS).
const Belegart &AtaCarnet();
