#pragma once

#include "common/belegart/Belegart.h"

// The print of the supplementary customs declaration onto the pre-printed
// forms: the main form 0512 or 0514, four positions a sheet, then the
// continuation form 0516 with their customs values and duties, both with
// running totals from sheet to sheet.
Belegart::Druck Zollanmeldung0512Druck();
