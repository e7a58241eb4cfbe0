#pragma once

#include "common/Beleghaken.h"

// What the TNT domestic consignment note does beyond its declaration: the
// look of the carrier's paper form on screen (the box headings white on
// red, the letters "T", "N", "T" at the top right, the services and the
// goods lined up as the tables they are).
class TntInlandHaken : public Beleghaken
{
public:
    void eingabeformularGebaut(Belegformular &formular) override;
};
