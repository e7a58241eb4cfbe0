#pragma once

#include "common/Beleghaken.h"

// What the certificate of origin does beyond its declaration: the back
// page's picker button as tall as the text.
class UrsprungHaken : public Beleghaken
{
public:
    void eingabeformularGebaut(Belegformular &formular) override;
};
