/*
 * Builds the tables behind the export declaration's tests and gives those tests short ways to
 * write and read them. A test puts a declaration in with erklaerung(), lets a form or a print
 * dialog work on the same database and then asks through zahl() or one of its wrappers what was
 * stored. Tables and the S_PARAME record are created only when no folder path is given; with a
 * path the constructor leaves the store as it finds it.
 */
#pragma once

// The export declaration's tables in a temporary data store (see
// Testspeicher).

#include "common/dienste/Tabelle_S_PARAME.h"
#include "platform/db/Query.h"
#include "sad_export/Tabelle_EINFOLG.h"
#include "sad_export/Tabelle_EINHEIT.h"
#include "support/Testspeicher.h"

#include <QDate>

// The declaration's page kinds in the print settings: the first sheet and
// the continuation sheets.
inline const QString ausfuhrErste = QStringLiteral("AUSFUHRANMELDUNG");
inline const QString ausfuhrFolge = QStringLiteral("AUSFUHRANMELDUNG - ERGÄNZ");

// EINHEIT, EINFOLG and S_PARAME with its one record.
struct Ausfuhrdaten : Testspeicher
{
    explicit Ausfuhrdaten(Speicher speicher, const QString &ordnerPfad = {}) : Testspeicher(speicher, ordnerPfad)
    {
        if (!ordnerPfad.isEmpty())
            return;
        datenbank.createTable(Tabelle_EINHEIT());
        datenbank.createTable(Tabelle_EINFOLG());
        datenbank.createTable(Tabelle_S_PARAME());
        // vorschlagSetzen() only updates and vorschlag() reads without a WHERE, so both depend on
        // this single row.
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_1_1\") VALUES (1, 1)"));
    }

    // Number 5 with two items gives AENR "AE5", the ticket "Ticket 5" and the item rows 1 and 2
    // with f33_1 "84711" and "84712"; the customer goes into f8_1. AnzPos and the number of item
    // rows agree because both come from positionen.
    void erklaerung(int nummer, const QString &empfaenger, int positionen = 0, const QDate &datum = QDate(2024, 5, 2))
    {
        datenbank.execute(QStringLiteral("INSERT INTO \"EINHEIT\" (\"belegnr\", \"datum\", \"AnzPos\", \"f8_1\", "
                                         "\"AENR\", \"NV_TicketNr\") VALUES (?, ?, ?, ?, ?, ?)"),
                          {nummer, datum, positionen, empfaenger, QStringLiteral("AE%1").arg(nummer),
                           QStringLiteral("Ticket %1").arg(nummer)});
        for (int pos = 1; pos <= positionen; ++pos)
            datenbank.execute(QStringLiteral("INSERT INTO \"EINFOLG\" (\"belegnr\", \"pos\", \"f33_1\") VALUES (?, ?, ?)"),
                              {nummer, pos, QStringLiteral("8471%1").arg(pos)});
    }

    void vorschlagSetzen(int wert)
    {
        datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET \"VorschlagNr_1_1\" = ?"), {wert});
    }

    // A NULL result becomes 0 through toInt(), so 0 does not tell a stored zero from a missing
    // value.
    int zahl(const QString &sql, const QVariantList &werte = {})
    {
        return db::Query::scalar(datenbank, sql, werte).toInt();
    }
    int vorschlag() { return zahl(QStringLiteral("SELECT \"VorschlagNr_1_1\" FROM \"S_PARAME\"")); }
    int koepfe(int nummer)
    {
        return zahl(QStringLiteral("SELECT COUNT(*) FROM \"EINHEIT\" WHERE \"belegnr\" = ?"), {nummer});
    }
    int positionen(int nummer)
    {
        return zahl(QStringLiteral("SELECT COUNT(*) FROM \"EINFOLG\" WHERE \"belegnr\" = ?"), {nummer});
    }
};

using AusfuhrTest = SpeicherTest<Ausfuhrdaten>;

#define AUSFUHR_TESTS(Suite) SPEICHER_TESTS(Suite)
