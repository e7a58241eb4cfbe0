#pragma once

#include "common/register/Beleghaken.h"

#include <QString>
#include <optional>

// The tare of a position from its typed gross and net weight: none while
// either is empty (the tare stays); `ungueltig` when either is no number.
struct Tara
{
    std::optional<QString> wert;
    bool ungueltig = false;
};
Tara taraRechnen(const QString &brutto, const QString &netto);

// What the packing list does of its own in its forms: a new position dated
// from the header's date text, and the tare recomputed as the clerk types
// the weights ("Ungültige Eingabe" for a weight that is no number).
class Packlistenhaken : public Beleghaken
{
public:
    void eingabeformularGebaut(Belegformular &formular) override;
    void positionsformularGebaut(Positionsformular &formular) override;
};
