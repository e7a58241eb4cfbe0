#pragma once

// The TNT worldwide notes' table in a temporary data store (see
// Kurierbelege), the consignee in TNT2_1.

#include "DpdDhlFedexdaten.h"

#include "transport/Tabelle_B_PDIEN2.h"

inline constexpr int tntMaster = kurierMaster;

struct TntWeltweitdaten : Kurierbelege
{
    explicit TntWeltweitdaten(Speicher speicher)
        : Kurierbelege(speicher, Tabelle_B_PDIEN2(), QStringLiteral("VorschlagNr_172"), QStringLiteral("TNT2_1"))
    {
    }
    // A note to `empfaenger` dated "01.03.2024" (the master "1"), with the
    // given fields besides; a date given replaces it.
    void note(int nummer, const QString &empfaenger, const QList<std::pair<QString, QVariant>> &felder = {})
    {
        datierterBeleg(nummer, empfaenger, felder);
    }
};

using TntWeltweitTest = SpeicherTest<TntWeltweitdaten>;
