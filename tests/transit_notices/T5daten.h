/*
 * Prepares a store for the T5 tests and gives them short ways to write documents and read them
 * back, past the forms under test. The constructor creates the tables and the settings record,
 * t5() adds documents, and the readers build on wert() for a single value or liste() for a column
 * of integers. T5Test wraps the struct as the fixture the tests derive from.
 */
#pragma once

// The T5's tables in a temporary data store (see Testspeicher): T5, T5Folg
// and S_PARAME with its one record.

#include "common/dienste/Tabelle_S_PARAME.h"
#include "platform/db/Query.h"
#include "Masternummer.h"
#include "support/Testspeicher.h"
#include "transit_notices/T5Tabellen.h"

struct T5daten : Testspeicher
{
    explicit T5daten(Speicher speicher) : Testspeicher(speicher)
    {
        transit_notices::t5TabellenAnmelden();
        datenbank.createTable(Tabelle_T5());
        datenbank.createTable(Tabelle_T5Folg());
        datenbank.createTable(Tabelle_S_PARAME());
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_T5\") VALUES (1, 1)"));
    }

    // A T5 to consignee `empfaenger` with items 1..positionen.
    void t5(int nummer, const QString &empfaenger, int positionen = 0)
    {
        // The date is fixed, so results do not depend on the day of the run. Number 7 gets the
        // sender "Versender 7".
        datenbank.execute(QStringLiteral("INSERT INTO \"T5\" (\"belegnr\", \"datum\", \"f8_1\", \"f2_1\") "
                                         "VALUES (?, ?, ?, ?)"),
                          {nummer, QDate(2024, 5, 2), empfaenger, QStringLiteral("Versender %1").arg(nummer)});
        // With the default of 0 the loop does not run and the T5 has a head but no items.
        for (int pos = 1; pos <= positionen; ++pos)
            datenbank.execute(QStringLiteral("INSERT INTO \"T5Folg\" (\"belegnr\", \"pos\", \"f31_2\") VALUES (?, ?, ?)"),
                              {nummer, pos, QStringLiteral("Ware %1").arg(pos)});
    }
    QVariant wert(const QString &sql, const QVariantList &werte = {})
    {
        return db::Query::scalar(datenbank, sql, werte);
    }
    QString kopf(int nummer, const QString &feld)
    {
        // A column name cannot be bound as a parameter, so it is put into the text in quotes,
        // while the number is bound.
        return wert(QStringLiteral("SELECT \"%1\" FROM \"T5\" WHERE \"belegnr\" = ?").arg(feld), {nummer})
            .toString()
            .trimmed();
    }
    QList<int> liste(const QString &sql, const QVariantList &werte = {})
    {
        QList<int> zahlen;
        db::Query abfrage(datenbank, sql);
        // Parameters count from 0 and are bound before the query is opened. No matching row gives
        // an empty list.
        for (int i = 0; i < werte.size(); ++i)
            abfrage.bind(i, werte[i]);
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            zahlen << abfrage.value(0).toInt();
        return zahlen;
    }
    QList<int> belege() { return liste(QStringLiteral("SELECT \"belegnr\" FROM \"T5\" ORDER BY \"belegnr\"")); }
    QList<int> positionen(int nummer)
    {
        return liste(QStringLiteral("SELECT \"pos\" FROM \"T5Folg\" WHERE \"belegnr\" = ? ORDER BY \"pos\""), {nummer});
    }
};

using T5Test = SpeicherTest<T5daten>;
