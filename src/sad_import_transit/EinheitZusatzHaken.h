#pragma once

#include "common/Beleghaken.h"

// What the supplementary sheet's entry form does of its own: the head in
// 12 points, the caption above the extensions of the re-export period, the
// instructions on legal remedies in the small type of the paper form.
class EinheitZusatzHaken : public Beleghaken
{
public:
    void eingabeformularGebaut(Belegformular &formular) override;
};
