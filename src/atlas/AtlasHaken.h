#pragma once

#include "common/Beleghaken.h"

// What the ATLAS register does of its own: it makes the route table where
// the store lacks it, shows the route countries by name (the route table's
// calculated field "LandName").
class AtlasHaken : public Beleghaken
{
public:
    void registerGebaut(TfrmRegie &regie) override;
};
