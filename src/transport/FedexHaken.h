#pragma once

#include "common/Beleghaken.h"

// What the FedEx waybill does beyond its declaration: the marks of another
// service and another instruction light up while the clerk types their
// names, as the marks themselves do while they have the focus.
class FedexHaken : public Beleghaken
{
public:
    void eingabeformularGebaut(Belegformular &formular) override;
};
