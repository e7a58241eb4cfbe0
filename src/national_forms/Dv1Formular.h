#pragma once

#include "common/druck/Linierung.h"

// Form 0464 drawn on blank paper around the data of a D.V.1: the front
// (boxes 1 to 10) and the back (boxes 11 to 28 with the two goods columns);
// positions in 0.1 mm from the sheet's top-left, as the data prints.
const Linierung &dv1Vorderseite();
const Linierung &dv1Rueckseite();
// A supplementary sheet's front: the back's form moved as the pre-printed
// supplementary sheet moves its data, so boxes and data line up.
const Linierung &dv1Ergaenzungsblatt();
