#pragma once

#include "common/register/Beleghaken.h"

// What the IMO declaration's entry form does beyond its declaration: each
// goods row stands in the paper form's column order but is typed in the
// order the clerk reads the goods off the packages (marks, packages,
// content, class, UN number, packing group).
class ImoHaken : public Beleghaken
{
public:
    void eingabeformularGebaut(Belegformular &formular) override;
};
