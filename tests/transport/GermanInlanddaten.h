#pragma once

// The German Parcel labels' and the domestic parcel cards' tables in a
// temporary data store (see Kurierbelege).

#include "DpdDhlFedexdaten.h"

#include "transport/Tabelle_German.h"
#include "transport/Tabelle_PacketInland.h"

struct Germandaten : Kurierbelege
{
    explicit Germandaten(Speicher speicher)
        : Kurierbelege(speicher, Tabelle_German(), QStringLiteral("VorschlagNr_27"), QStringLiteral("GP1_1"))
    {
    }
};

struct Inlanddaten : Kurierbelege
{
    explicit Inlanddaten(Speicher speicher)
        : Kurierbelege(speicher, Tabelle_PacketInland(), QStringLiteral("VorschlagNr_PacketInland"),
                       QStringLiteral("EmpfaengerName"))
    {
    }
};
