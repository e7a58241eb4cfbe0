#pragma once

// The IMO declarations' table in a temporary data store (see
// Praeferenzdaten), the consignee in em1.

#include "../preference/Praeferenzdaten.h"

#include "transport/Tabelle_B_GSEE.h"

#include <QVariant>

inline constexpr int imoMaster = masterNr;

// Every box the check asks for, filled.
inline const QList<std::pair<QString, QVariant>> imoVollstaendig{
    {QStringLiteral("ab1"), QStringLiteral("Kandrel GmbH")},   {QStringLiteral("buch1"), QStringLiteral("B-4711")},
    {QStringLiteral("em1"), QStringLiteral("Hafen AG")},       {QStringLiteral("bef1"), QStringLiteral("Reederei")},
    {QStringLiteral("packer"), QStringLiteral("Meier, Packer")}, {QStringLiteral("ortdat"), QStringLiteral("Bremen")},
    {QStringLiteral("schiff"), QStringLiteral("Atlantik 12")}, {QStringLiteral("lade"), QStringLiteral("Bremerhaven")},
    {QStringLiteral("hafen"), QStringLiteral("Santos")},       {QStringLiteral("name"), QStringLiteral("Schulz")},
    {QStringLiteral("ort"), QStringLiteral("Bremen")},
};

struct Imodaten : Praeferenzdaten
{
    explicit Imodaten(Speicher speicher)
        : Praeferenzdaten(speicher, Tabelle_B_GSEE(), QStringLiteral("VorschlagNr_12"), QStringLiteral("em1"))
    {
    }
    // Declaration `nummer` dated 2.5.2024 with these fields.
    void erklaerung(int nummer, const QList<std::pair<QString, QVariant>> &felder = {})
    {
        beleg<QVariant>(nummer, felder);
    }
};

using ImoTest = SpeicherTest<Imodaten>;
