#pragma once

// The EUR.2's table in a temporary data store, VorschlagNr_4 at 1.

#include "Praeferenzdaten.h"

#include "preference/Tabelle_EUR2.h"

struct Eur2daten : Praeferenzdaten
{
    explicit Eur2daten(Speicher speicher)
        : Praeferenzdaten(speicher, Tabelle_EUR2(), QStringLiteral("VorschlagNr_4"), QStringLiteral("eu4_1"))
    {
    }
    // A form to consignee `empfaenger` (box 4, line 1), with the given
    // fields besides.
    void formblatt(int nummer, const QString &empfaenger, QList<std::pair<QString, QString>> felder = {})
    {
        belegAn(nummer, empfaenger, felder);
    }
};

using Eur2Test = SpeicherTest<Eur2daten>;
