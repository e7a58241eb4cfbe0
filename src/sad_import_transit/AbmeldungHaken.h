#pragma once

#include "common/Beleghaken.h"

// What the discharge notice's entry form shows of its own: the top line,
// the title with the data-protection note and the footnotes of form 0243.
class AbmeldungHaken : public Beleghaken
{
public:
    void eingabeformularGebaut(Belegformular &formular) override;
};
