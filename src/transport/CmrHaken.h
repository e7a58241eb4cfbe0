#pragma once

#include "common/Beleghaken.h"

// What the CMR does beyond its declaration: the head of the paper form on
// the entry form and the issue date of a new note.
class CmrHaken : public Beleghaken
{
public:
    void nachNeu(TfrmRegie &regie) override;
    void eingabeformularGebaut(Belegformular &formular) override;
};
