#pragma once

#include "common/register/Beleghaken.h"

// What the parcel card does beyond its declaration: the help of the two
// return choices, worded from both, and the goods number taken over into
// the contents line the clerk is in.
class PaketHaken : public Beleghaken
{
public:
    void eingabeformularGebaut(Belegformular &formular) override;
};
