#pragma once

// The TNT domestic consignment notes' table in a temporary data store (see
// Kurierbelege), the consignee in T3_1.

#include "DpdDhlFedexdaten.h"

#include "transport/Tabelle_B_PDIEN1.h"

struct TntInlanddaten : Kurierbelege
{
    explicit TntInlanddaten(Speicher speicher)
        : Kurierbelege(speicher, Tabelle_B_PDIEN1(), QStringLiteral("VorschlagNr_171"), QStringLiteral("T3_1"))
    {
    }
    QString festeFelder() { return wert(QStringLiteral("SELECT \"Memo_171\" FROM \"S_PARAME\"")).toString(); }
};

using TntInlandTest = SpeicherTest<TntInlanddaten>;
