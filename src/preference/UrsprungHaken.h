#pragma once

#include "common/Beleghaken.h"

// What the certificate of origin does beyond its declaration: the head of
// the paper form and box 8 on the entry form, and the back page kept to
// its lines.
class UrsprungHaken : public Beleghaken
{
public:
    void eingabeformularGebaut(Belegformular &formular) override;
};
