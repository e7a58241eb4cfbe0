#pragma once

#include "preference/Eur1Haken.h"

// What the EUR-MED does of its own: the head of the EUR.1's front, and the
// two cumulation boxes of box 7, each click setting the other box to the
// opposite of the one clicked.
class EurMedHaken : public Eur1Haken
{
public:
    void eingabeformularGebaut(Belegformular &formular) override;
};
