#pragma once

// The EUR.1's table in a temporary data store, numbered through
// VorschlagNr_3.

#include "Bescheinigungsdaten.h"

#include "preference/Tabelle_EUR1.h"

struct Eur1daten : Bescheinigungsdaten
{
    explicit Eur1daten(Speicher speicher)
        : Bescheinigungsdaten(speicher, Tabelle_EUR1(), QStringLiteral("VorschlagNr_3"))
    {
    }
};

using Eur1Test = SpeicherTest<Eur1daten>;
