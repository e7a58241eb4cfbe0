#pragma once

#include "common/register/Beleghaken.h"

// What the logistics hub does of its own: the import offered as the
// register opens, the "&Wechseln" menu of the entry form, and box 44 of a
// further position, whose two declarations take its lines pair by pair.
class LogistikHaken : public Beleghaken
{
public:
    void registerGebaut(TfrmRegie &regie) override;
    void eingabeformularGebaut(Belegformular &formular) override;
    void positionsformularGebaut(Positionsformular &formular) override;
};

// The record under its number in another family ("&Wechseln").
struct Folgebelegliste;
const Folgebelegliste &LogistikFolgebelege();
