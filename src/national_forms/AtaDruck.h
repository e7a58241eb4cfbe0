#pragma once

#include "common/belegart/Belegart.h"

// The print of an A.T.A. carnet onto its pre-printed sheets: the cover and
// the five vouchers on their fronts (row "ATA"), each followed by the
// general goods list on its back (row "ATA RÜCKSEITE"), every side a job of
// its own after its question.
Belegart::Druck AtaDruck();
