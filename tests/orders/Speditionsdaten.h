/*
 * Prepares and reads back forwarding orders for tests by plain SQL. The writing helpers go past
 * the forms, so totals and proposals stay as inserted until the code under test changes them. The
 * reading helpers query the store anew at each call and return trimmed text, which lets a test
 * compare without regard to padding.
 */
#pragma once

// The forwarding order's tables in a temporary data store (see Testspeicher):
// VERSAN, VPOS and S_PARAME with its one record.

#include "common/dienste/Tabelle_S_PARAME.h"
#include "orders/Tabelle_VERSAN.h"
#include "orders/Tabelle_VPOS.h"
#include "platform/db/Query.h"
#include "support/Testspeicher.h"

#include <QDate>

// Number of the master record. It still fits a 32-bit int, whose limit is 2147483647, and sorts
// behind ordinary order numbers.
inline constexpr int masterNr = 2000000000;

struct Speditionsdaten : Testspeicher
{
    explicit Speditionsdaten(Speicher speicher) : Testspeicher(speicher)
    {
        datenbank.createTable(Tabelle_VERSAN());
        datenbank.createTable(Tabelle_VPOS());
        datenbank.createTable(Tabelle_S_PARAME());
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_9\") VALUES (1, 1)"));
    }

    // The date is fixed, so results do not depend on the day of the run.
    void auftrag(int nummer, const QString &empfaenger = {})
    {
        datenbank.execute(QStringLiteral("INSERT INTO \"VERSAN\" (\"BELEGNR\", \"DATUM\", \"S11_1\") VALUES (?, ?, ?)"),
                          {nummer, QDate(2024, 5, 2), empfaenger});
    }
    // A position with its count, loading-aid and gross weight (an invalid
    // value leaves the field empty).
    void position(int nummer, int pos, const QString &zeichen, const QVariant &anzahl = {},
                  const QVariant &lademittel = {}, const QVariant &brutto = {})
    {
        datenbank.execute(QStringLiteral("INSERT INTO \"VPOS\" (\"BELEGNR\", \"POS\", \"S18\", \"S19\", \"S23\", "
                                         "\"S24\") VALUES (?, ?, ?, ?, ?, ?)"),
                          {nummer, pos, zeichen, anzahl, lademittel, brutto});
    }
    void setzen(const QString &tabelle, const QString &feld, const QVariant &wert, const QString &bedingung)
    {
        // Only the value is bound; table, field and condition go into the statement as text, so
        // the condition must bring its own quotes.
        datenbank.execute(QStringLiteral("UPDATE \"%1\" SET \"%2\" = ? WHERE %3").arg(tabelle, feld, bedingung), {wert});
    }
    QVariant wert(const QString &sql, const QVariantList &werte = {}) { return db::Query::scalar(datenbank, sql, werte); }
    QString feld(int nummer, const QString &feld)
    {
        return wert(QStringLiteral("SELECT \"%1\" FROM \"VERSAN\" WHERE \"BELEGNR\" = ?").arg(feld), {nummer})
            .toString()
            .trimmed();
    }
    // An empty result also serves as the sign that the position does not exist, when POS itself is
    // asked for.
    QString positionsfeld(int nummer, int pos, const QString &feld)
    {
        return wert(QStringLiteral("SELECT \"%1\" FROM \"VPOS\" WHERE \"BELEGNR\" = ? AND \"POS\" = ?").arg(feld),
                    {nummer, pos})
            .toString()
            .trimmed();
    }
    // The marks of the document's positions in position order.
    QStringList zeichen(int nummer)
    {
        QStringList liste;
        db::Query abfrage(datenbank,
                          QStringLiteral("SELECT \"POS\", \"S18\" FROM \"VPOS\" WHERE \"BELEGNR\" = ? ORDER BY \"POS\""));
        abfrage.bind(0, nummer);
        // Gives entries such as "1:A", so one comparison covers both numbering and marks.
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            liste << abfrage.value(0).toString() + u':' + abfrage.value(1).toString().trimmed();
        return liste;
    }
    // Needs no condition, as the constructor inserts a single record.
    int vorschlag() { return wert(QStringLiteral("SELECT \"VorschlagNr_9\" FROM \"S_PARAME\"")).toInt(); }
};

using SpeditionsTest = SpeicherTest<Speditionsdaten>;
