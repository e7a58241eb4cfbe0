#pragma once

#include "common/druck/Linierung.h"

// The transit declaration on blank paper: the form set of six copies per
// sheet, in print order copy 1, copy 4, the additional copy 4, copy 5 as
// return copy, copy 5 as alternative proof and the copy for the issuer
// (kopie 1 to 6); the backs of the first five copies of sheet 1.

// The front of sheet 1 (form 0735) and of a continuation sheet (0736) of
// copy 1 to 6, without the data: copies 1 and 6 the full front, copies 2
// to 5 the reduced one, without the boxes of copies 1 and 6 alone and with
// boxes 55 and F.
const Linierung &versandErsteSeiteFormular(int kopie);
const Linierung &versandFolgeseiteFormular(int kopie);

// The back of copy 1 (box E and the foreign-trade notes), of copies 2 and 3
// (boxes 56, G, H and I) and of copies 4 and 5 (56, G, I and the receipt).
const Linierung &versandRueckseite1();
const Linierung &versandRueckseite2();
const Linierung &versandRueckseite4();
