#pragma once

#include "common/register/Einheitspapier.h"

// What the import declaration adds to its forms beyond the declaration: the
// entry form opening at its top; on the item form the duties of
// box 47 computed on leaving a base or rate, the warning when letters go
// into the tax boxes, and the continuation sheet's summary (shown on the
// sheet's first item, copied into its other items, totalled).
class EinfuhrHaken : public EinheitspapierHaken
{
public:
    void positionsformularGebaut(Positionsformular &formular) override;
};
