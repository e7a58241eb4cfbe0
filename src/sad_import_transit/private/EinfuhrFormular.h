#pragma once

#include "common/druck/Linierung.h"

// The import declaration on blank paper: the three copies of the import set
// for sheet 1 and for a continuation sheet (kopie 1 is copy 6 for the
// country of destination, 2 copy 7 for the statistics, 3 copy 8 for the
// consignee), the back of the first sheet and the instructions on the back
// of the third. The shared form of the single administrative document sits
// 2 mm further left on the import set, its continuation sheet and backs
// also 1 mm lower; what is the import's own stands at its constants.
const Linierung &einfuhrErsteSeiteFormular(int kopie);
const Linierung &einfuhrFolgeseiteFormular(int kopie);
const Linierung &einfuhrRueckseite1();
const Linierung &einfuhrRueckseite3();
