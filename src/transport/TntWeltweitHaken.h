#pragma once

#include "common/Beleghaken.h"

// What the TNT worldwide note does beyond its declaration: the running
// totals of its goods lines (TntWeltweitSummen.h).
class TntWeltweitHaken : public Beleghaken
{
public:
    void eingabeformularGebaut(Belegformular &formular) override;
};
