#pragma once

#include "common/Beleghaken.h"

// What the transit declaration adds to its entry form beyond the
// declaration: the head of the paper form, the form opening at its top.
class VersandHaken : public Beleghaken
{
public:
    void eingabeformularGebaut(Belegformular &formular) override;
};
