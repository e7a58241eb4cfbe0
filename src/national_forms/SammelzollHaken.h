#pragma once

#include "common/register/Beleghaken.h"

class Belegformular;
class Positionsformular;

// What the collective customs declaration does of its own: box 4 after
// every change of the items, and "Berechnen" on the supplementary sheet of
// the header and of an item.
class SammelzollHaken : public Beleghaken
{
public:
    void eingabeformularGebaut(Belegformular &formular) override;
    void positionenGeaendert(Belegformular &formular) override;
    void positionsformularGebaut(Positionsformular &formular) override;

    // The header's totals, the import VAT and the total in words. Every
    // amount is read before anything is written: a text that is no number
    // is named and written nothing.
    static void berechnen(Belegformular &formular);
    // The item's customs value and levies.
    static void positionBerechnen(Positionsformular &formular);
};
