#pragma once

#include "common/Beleghaken.h"

// What the EUR.1 does of its own: the head of its entry form and the width
// of its help panel (the EUR-MED's front has the same head).
class Eur1Haken : public Beleghaken
{
public:
    void eingabeformularGebaut(Belegformular &formular) override;
};
