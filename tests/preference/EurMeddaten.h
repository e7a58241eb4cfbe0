#pragma once

// The EUR-MED's table in a temporary data store, numbered through
// Vorschlag_EURMED.

#include "Bescheinigungsdaten.h"

#include "preference/Tabelle_EUR_Med.h"

struct EurMeddaten : Bescheinigungsdaten
{
    explicit EurMeddaten(Speicher speicher)
        : Bescheinigungsdaten(speicher, Tabelle_EUR_Med(), QStringLiteral("Vorschlag_EURMED"))
    {
    }
};

using EurMedTest = SpeicherTest<EurMeddaten>;
