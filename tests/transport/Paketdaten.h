#pragma once

// The parcel cards' table in a temporary data store (see Kurierbelege), the
// addressee in An_1.

#include "DpdDhlFedexdaten.h"

#include "transport/Tabelle_B_PACKET.h"

inline constexpr int paketMaster = kurierMaster;

struct Paketdaten : Kurierbelege
{
    explicit Paketdaten(Speicher speicher)
        : Kurierbelege(speicher, Tabelle_B_PACKET(), QStringLiteral("VorschlagNr_15"), QStringLiteral("An_1"))
    {
    }
    // A card to `empfaenger` dated "01.03.2024" (the master "1"), with the
    // given fields besides.
    void karte(int nummer, const QString &empfaenger, const QList<std::pair<QString, QVariant>> &felder = {})
    {
        datierterBeleg(nummer, empfaenger, felder);
    }
};

using PaketTest = SpeicherTest<Paketdaten>;
