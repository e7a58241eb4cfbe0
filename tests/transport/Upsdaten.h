#pragma once

// The UPS waybills' table in a temporary data store (see Kurierdaten).

#include "Kurierdaten.h"
#include "transport/Tabelle_B_UPS.h"

inline constexpr int upsMaster = kurierMaster;

struct Upsdaten : Kurierdaten
{
    explicit Upsdaten(Speicher speicher)
        : Kurierdaten(speicher, Tabelle_B_UPS(), QStringLiteral("VorschlagNr_22"), QStringLiteral("U2_5"))
    {
    }
    // A waybill to `empfaenger` (U2_5).
    void frachtbrief(int nummer, const QString &empfaenger, QList<std::pair<QString, QVariant>> felder = {})
    {
        beleg(nummer, empfaenger, std::move(felder));
    }
    // Inserting the waybill of that number fails with the store's message.
    void anlegenVerweigern(int nummer)
    {
        ablehnenWenn(tabelle, {QStringLiteral("INSERT")}, QStringLiteral("NEW.\"BelegNr\" = %1").arg(nummer),
                     QStringLiteral("Frachtbrief abgelehnt"));
    }
};

using UpsTest = SpeicherTest<Upsdaten>;
