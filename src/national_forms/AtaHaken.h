#pragma once

#include "common/register/Beleghaken.h"

// What the A.T.A. carnet does of its own: the goods list's kinds of line,
// each added by its own button.
class AtaHaken : public Beleghaken
{
public:
    void eingabeformularGebaut(Belegformular &formular) override;
};
