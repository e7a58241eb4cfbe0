#pragma once

#include "common/register/Beleghaken.h"

// What the D.V.1 item sheet does of its own: the keystroke check of its
// amounts, the conversion into national currency when a rate is left, and
// box 24 stored as soon as it changes.
class Dv1Haken : public Beleghaken
{
public:
    void positionsformularGebaut(Positionsformular &formular) override;
};
