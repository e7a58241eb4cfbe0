#pragma once

// The UPS waybills' table in a temporary data store (see Kurierbelege), the
// consignee in U2_5.

#include "DpdDhlFedexdaten.h"

#include "transport/Tabelle_B_UPS.h"

inline constexpr int upsMaster = kurierMaster;

struct Upsdaten : Kurierbelege
{
    explicit Upsdaten(Speicher speicher)
        : Kurierbelege(speicher, Tabelle_B_UPS(), QStringLiteral("VorschlagNr_22"), QStringLiteral("U2_5"))
    {
    }
    // A waybill to `empfaenger` dated "01.03.2024" (the master "1"), with
    // the given fields besides.
    void frachtbrief(int nummer, const QString &empfaenger, const QList<std::pair<QString, QVariant>> &felder = {})
    {
        datierterBeleg(nummer, empfaenger, felder);
    }
    // Inserting the waybill of that number fails with the store's message.
    void anlegenVerweigern(int nummer)
    {
        ablehnenWenn(name, {QStringLiteral("INSERT")}, QStringLiteral("NEW.\"BelegNr\" = %1").arg(nummer),
                     QStringLiteral("Frachtbrief abgelehnt"));
    }
};

using UpsTest = SpeicherTest<Upsdaten>;
