#pragma once

// The ATLAS benchmarks' store: the eight tables and S_PARAME, and a
// declaration of many goods items with lines in every sub-line table.

#include "atlas/Tabelle_AtlasKopf.h"
#include "atlas/Tabellen_AtlasZeilen.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "platform/db/Database.h"

#include <QTemporaryDir>

#include <memory>

// An SQLite store in a temporary folder with the tables, empty.
struct Atlasspeicher
{
    QTemporaryDir ordner;
    std::unique_ptr<db::Database> datenbank;

    explicit Atlasspeicher(const QString &alias)
    {
        datenbank = std::make_unique<db::Database>(alias);
        datenbank->setPath(ordner.path());
        datenbank->open();
        for (const db::TableDef &def :
             {Tabelle_AtlasKopf(), Tabelle_AtlasWare(), Tabelle_AtlasVerschluss(), Tabelle_AtlasRoute(),
              Tabelle_AtlasVorpapier(), Tabelle_AtlasPackst(), Tabelle_AtlasContainer(), Tabelle_AtlasUnterlage(),
              Tabelle_S_PARAME()})
            datenbank->createTable(def);
    }
};

// The header of declaration `beleg`, its goods items 1..posten and under each
// item `jeZeile` lines (Pos 1..jeZeile) in every sub-line table, with as many
// seals and route countries; within the caller's transaction.
inline void atlasBelegEinfuegen(db::Database &datenbank, int beleg, int posten, int jeZeile)
{
    datenbank.execute(QStringLiteral("INSERT INTO \"AtlasKopf\" (\"BelegNr\", \"Datum\", \"EMP_Name\", \"Art1\") "
                                     "VALUES (?, '01.12.2026', 'Empfänger AG', 'a')"),
                      {beleg});
    const QString zahlen =
        QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) ").arg(posten);
    datenbank.execute(zahlen + QStringLiteral("INSERT INTO \"AtlasWare\" (\"BelegNr\", \"Pos\", \"WarenNr\", \"WarenBez\", "
                                              "\"Rohmasse\") SELECT ?, x, '84713000', 'Rechner Typ ' || x, '12,5' FROM n"),
                      {beleg});
    for (int pos = 1; pos <= jeZeile; ++pos) {
        const QVariantList werte{beleg, pos};
        datenbank.execute(zahlen + QStringLiteral("INSERT INTO \"AtlasVorpapier\" (\"BelegNr\", \"WarenPos\", \"Pos\", "
                                                  "\"Typ\", \"Referenz\") SELECT ?, x, ?, 'N82', 'Ref ' || x FROM n"),
                          werte);
        datenbank.execute(zahlen + QStringLiteral("INSERT INTO \"AtlasPackst\" (\"BelegNr\", \"WarenPos\", \"Pos\", "
                                                  "\"Anzahl\", \"Verpackungsart\") SELECT ?, x, ?, '2', 'CT' FROM n"),
                          werte);
        datenbank.execute(zahlen + QStringLiteral("INSERT INTO \"AtlasContainer\" (\"BelegNr\", \"WarenPos\", \"Pos\", "
                                                  "\"Nummer\") SELECT ?, x, ?, 'MSCU123456' FROM n"),
                          werte);
        datenbank.execute(zahlen + QStringLiteral("INSERT INTO \"AtlasUnterlage\" (\"BelegNr\", \"WarenPos\", \"Pos\", "
                                                  "\"Quali\", \"Typ\", \"Referenz\") SELECT ?, x, ?, 'A', 'N380', "
                                                  "'Rechnung ' || x FROM n"),
                          werte);
        datenbank.execute(QStringLiteral("INSERT INTO \"AtlasVerschluss\" (\"BelegNr\", \"Pos\", \"Zeichen\") "
                                         "VALUES (?, ?, 'Plombe')"),
                          werte);
        datenbank.execute(QStringLiteral("INSERT INTO \"AtlasRoute\" (\"BelegNr\", \"Pos\", \"Land\") VALUES (?, ?, 'AT')"),
                          werte);
    }
}
