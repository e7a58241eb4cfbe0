#pragma once

// The parcel cards' table in a temporary data store (see Kurierdaten).

#include "Kurierdaten.h"
#include "transport/Tabelle_B_PACKET.h"

inline constexpr int paketMaster = kurierMaster;

struct Paketdaten : Kurierdaten
{
    explicit Paketdaten(Speicher speicher)
        : Kurierdaten(speicher, Tabelle_B_PACKET(), QStringLiteral("VorschlagNr_15"), QStringLiteral("An_1"))
    {
    }
    // A card to `empfaenger` (An_1).
    void karte(int nummer, const QString &empfaenger, QList<std::pair<QString, QVariant>> felder = {})
    {
        beleg(nummer, empfaenger, std::move(felder));
    }
};

using PaketTest = SpeicherTest<Paketdaten>;
