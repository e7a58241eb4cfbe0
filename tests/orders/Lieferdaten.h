/*
 * Gives the delivery note tests a small database: the constructor creates the tables,
 * lieferschein() stores a note, and the reading methods query the same datenbank with their own
 * SQL. Tests can so check what a form has stored without asking the form.
 */
#pragma once

// The delivery note's tables in a temporary data store (see Testspeicher):
// LIEFER1, LIEFER2 and S_PARAME with its one record.

#include "support/Testspeicher.h"

#include "common/dienste/Tabelle_S_PARAME.h"
#include "orders/Tabelle_LIEFER1.h"
#include "orders/Tabelle_LIEFER2.h"
#include "platform/db/Query.h"

namespace lieferscheintest {

// BelegNr of the master record, whose line supplies the values for new lines of ordinary notes;
// lieferschein() is not what creates it in the tests.
constexpr int master = 2000000000;

struct Lieferdaten : Testspeicher
{
    explicit Lieferdaten(Speicher speicher) : Testspeicher(speicher)
    {
        datenbank.createTable(Tabelle_LIEFER1());
        datenbank.createTable(Tabelle_LIEFER2());
        datenbank.createTable(Tabelle_S_PARAME());
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_25\") VALUES (1, 1)"));
    }
    void lieferschein(int nummer, int zeilen)
    {
        datenbank.execute(QStringLiteral("INSERT INTO \"LIEFER1\" (\"BelegNr\", \"Datum\", \"L1_1\", \"Postfach\") "
                                         "VALUES (?, '02.05.2024', 'Kandrel', '4711')"),
                          {nummer});
        // Pos counts from 1: zeilen = 3 stores A-1, A-2 and A-3, while 0 leaves a head without
        // lines.
        for (int pos = 1; pos <= zeilen; ++pos)
            datenbank.execute(QStringLiteral("INSERT INTO \"LIEFER2\" (\"BelegNr\", \"Pos\", \"L28\") VALUES (?, ?, ?)"),
                              {nummer, pos, QStringLiteral("A-%1").arg(pos)});
    }
    QVariant wert(const QString &sql, const QVariantList &werte = {}) { return db::Query::scalar(datenbank, sql, werte); }
    int zeilen(int nummer)
    {
        return wert(QStringLiteral("SELECT COUNT(*) FROM \"LIEFER2\" WHERE \"BelegNr\" = ?"), {nummer}).toInt();
    }
    QString kopf(int nummer, const QString &feld)
    {
        // A column name cannot be bound to a ?, so arg() writes feld into the SQL text.
        return wert(QStringLiteral("SELECT \"%1\" FROM \"LIEFER1\" WHERE \"BelegNr\" = ?").arg(feld), {nummer})
            .toString()
            .trimmed();
    }
    QString zeile(int nummer, int pos, const QString &feld)
    {
        // A line not yet stored reads as empty, just like an empty field; zeilen() tells them
        // apart.
        return wert(QStringLiteral("SELECT \"%1\" FROM \"LIEFER2\" WHERE \"BelegNr\" = ? AND \"Pos\" = ?").arg(feld),
                    {nummer, pos})
            .toString()
            .trimmed();
    }
};

} // namespace lieferscheintest
