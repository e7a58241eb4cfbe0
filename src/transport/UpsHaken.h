#pragma once

#include "common/Beleghaken.h"

// What the UPS waybill does beyond its declaration: the caption of Saturday
// delivery in bold blue, as the paper form prints it.
class UpsHaken : public Beleghaken
{
public:
    void eingabeformularGebaut(Belegformular &formular) override;
};
