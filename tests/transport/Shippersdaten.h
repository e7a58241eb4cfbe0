#pragma once

// The shipper's declarations' header and line tables in a temporary data
// store (see Praeferenzdaten), the consignee in S2_1.

#include "../preference/Praeferenzdaten.h"

#include "transport/Tabelle_SHIP.h"
#include "transport/Tabelle_SHIP1.h"

#include <QVariant>

inline constexpr int shipMaster = masterNr;

struct Shippersdaten : Praeferenzdaten
{
    explicit Shippersdaten(Speicher speicher)
        : Praeferenzdaten(speicher, Tabelle_SHIP(), QStringLiteral("VorschlagNr_21_2"), QStringLiteral("S2_1"))
    {
        datenbank.createTable(Tabelle_SHIP1());
    }
    // Declaration `nummer` dated 2.5.2024 with these fields.
    void erklaerung(int nummer, const QList<std::pair<QString, QVariant>> &felder = {})
    {
        beleg<QVariant>(nummer, felder);
    }
    // Lines 1 to `anzahl` of the declaration, line n "UN<n>" and "Gut <n>".
    void zeilenAnlegen(int nummer, int anzahl)
    {
        for (int pos = 1; pos <= anzahl; ++pos)
            datenbank.execute(QStringLiteral("INSERT INTO \"SHIP1\" (\"BelegNr\", \"Pos\", \"S9\", \"S7\", \"S11\") "
                                             "VALUES (?, ?, ?, ?, ?)"),
                              {nummer, pos, QStringLiteral("UN%1").arg(pos), QStringLiteral("Gut %1").arg(pos),
                               QStringLiteral("R%1").arg(pos)});
    }
    // The line numbers of the declaration with their UN numbers ("3:UN4").
    QStringList zeilen(int nummer)
    {
        db::Query abfrage(datenbank, QStringLiteral("SELECT \"Pos\", \"S9\" FROM \"SHIP1\" WHERE \"BelegNr\" = ? "
                                                    "ORDER BY \"Pos\""));
        abfrage.bind(0, nummer);
        QStringList gelesen;
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            gelesen << abfrage.value(0).toString() + u':' + abfrage.value(1).toString();
        return gelesen;
    }
};

using ShippersTest = SpeicherTest<Shippersdaten>;
