#pragma once

#include "common/register/Beleghaken.h"

// What the packing list does of its own in its forms: a new position dated
// from the header's date text.
class Packlistenhaken : public Beleghaken
{
public:
    void eingabeformularGebaut(Belegformular &formular) override;
};
