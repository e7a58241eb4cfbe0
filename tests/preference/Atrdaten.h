#pragma once

// The A.TR.'s table in a temporary data store, VorschlagNr_13 at 1, the
// consignee in box 3.

#include "Bescheinigungsdaten.h"

#include "preference/Tabelle_ATR.h"

struct Atrdaten : Bescheinigungsdaten
{
    explicit Atrdaten(Speicher speicher)
        : Bescheinigungsdaten(speicher, Tabelle_ATR(), QStringLiteral("VorschlagNr_13"), QStringLiteral("Empfaenger_1"))
    {
    }
};

using AtrTest = SpeicherTest<Atrdaten>;
