#pragma once

// The A.TR.'s table in a temporary data store, VorschlagNr_13 at 1.

#include "Praeferenzdaten.h"

#include "preference/Tabelle_ATR.h"

struct Atrdaten : Praeferenzdaten
{
    explicit Atrdaten(Speicher speicher) : Praeferenzdaten(speicher, Tabelle_ATR(), QStringLiteral("VorschlagNr_13")) {}
    // A certificate to consignee `empfaenger` (box 3, line 1), with the
    // given fields besides.
    void bescheinigung(int nummer, const QString &empfaenger, QList<std::pair<QString, QString>> felder = {})
    {
        if (!empfaenger.isEmpty())
            felder.prepend({QStringLiteral("Empfaenger_1"), empfaenger});
        beleg(nummer, felder);
    }
};

using AtrTest = SpeicherTest<Atrdaten>;
