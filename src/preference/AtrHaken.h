#pragma once

#include "common/Beleghaken.h"

// What the A.TR. does of its own: the head of its paper form on the entry
// form.
class AtrHaken : public Beleghaken
{
public:
    void eingabeformularGebaut(Belegformular &formular) override;
};
