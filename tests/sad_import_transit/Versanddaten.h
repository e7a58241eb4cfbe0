/*
 * Gives a test a store that already holds the S_PARAME record, then lets it add declarations and
 * read rows back. Writes go through anmeldung and vorschlagSetzen; the readers of a single value
 * go through wert, while belege and positionen step through a query of their own. Nothing is
 * cached, so a reader called after a change sees the tables as they then stand.
 */
#pragma once

// The transit declaration's tables in a temporary data store (see
// Testspeicher): AUSFUHR, AUSFOLG and S_PARAME with its one record.

#include "common/dienste/Tabelle_S_PARAME.h"
#include "platform/db/Query.h"
#include "sad_import_transit/Tabelle_AUSFOLG.h"
#include "sad_import_transit/Tabelle_AUSFUHR.h"
#include "support/Testspeicher.h"

#include <QDate>

// The master record.
inline constexpr int masterNr = 2000000000;

struct Versanddaten : Testspeicher
{
    explicit Versanddaten(Speicher speicher) : Testspeicher(speicher)
    {
        datenbank.createTable(Tabelle_AUSFUHR());
        datenbank.createTable(Tabelle_AUSFOLG());
        datenbank.createTable(Tabelle_S_PARAME());
        // vorschlagSetzen only updates, so without this row it would change nothing and
        // vorschlag() would have no number to read.
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_20\") VALUES (1, 1)"));
    }

    // A declaration to consignee `empfaenger` with items 1..positionen, each
    // described as "Ware <pos>".
    void anmeldung(int nummer, const QString &empfaenger, int positionen = 0)
    {
        // For nummer 7 the header gets F7 "REF 7"; the fixed date keeps results independent of the
        // day the test runs.
        datenbank.execute(QStringLiteral("INSERT INTO \"AUSFUHR\" (\"belegnr\", \"datum\", \"f8_1\", \"F7\") "
                                         "VALUES (?, ?, ?, ?)"),
                          {nummer, QDate(2024, 5, 2), empfaenger, QStringLiteral("REF %1").arg(nummer)});
        // With the default of 0 the loop does not run and the header stands without items.
        for (int pos = 1; pos <= positionen; ++pos)
            datenbank.execute(QStringLiteral("INSERT INTO \"AUSFOLG\" (\"belegnr\", \"pos\", \"f31_2\") VALUES (?, ?, ?)"),
                              {nummer, pos, QStringLiteral("Ware %1").arg(pos)});
    }

    QVariant wert(const QString &sql, const QVariantList &werte = {})
    {
        return db::Query::scalar(datenbank, sql, werte);
    }
    void vorschlagSetzen(int vorschlag)
    {
        // No WHERE is needed as long as S_PARAME holds just the one record.
        datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET \"VorschlagNr_20\" = ?"), {vorschlag});
    }
    int vorschlag() { return wert(QStringLiteral("SELECT \"VorschlagNr_20\" FROM \"S_PARAME\"")).toInt(); }
    int koepfe(int nummer)
    {
        return wert(QStringLiteral("SELECT COUNT(*) FROM \"AUSFUHR\" WHERE \"belegnr\" = ?"), {nummer}).toInt();
    }
    QList<int> belege()
    {
        QList<int> nummern;
        db::Query abfrage(datenbank, QStringLiteral("SELECT \"belegnr\" FROM \"AUSFUHR\" ORDER BY \"belegnr\""));
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            nummern << abfrage.value(0).toInt();
        return nummern;
    }
    // The items' numbers in order.
    QList<int> positionen(int nummer)
    {
        QList<int> nummern;
        db::Query abfrage(datenbank,
                          QStringLiteral("SELECT \"pos\" FROM \"AUSFOLG\" WHERE \"belegnr\" = ? ORDER BY \"pos\""));
        abfrage.bind(0, nummer);
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            nummern << abfrage.value(0).toInt();
        return nummern;
    }
    QString kopf(int nummer, const QString &feld)
    {
        // A placeholder can stand for a value but not for a column, so feld goes into the text
        // itself and must be a column's name. Blanks at both ends are dropped, so a comparison
        // does not see padding.
        return wert(QStringLiteral("SELECT \"%1\" FROM \"AUSFUHR\" WHERE \"belegnr\" = ?").arg(feld), {nummer})
            .toString()
            .trimmed();
    }
    QString position(int nummer, int pos, const QString &feld)
    {
        return wert(QStringLiteral("SELECT \"%1\" FROM \"AUSFOLG\" WHERE \"belegnr\" = ? AND \"pos\" = ?").arg(feld),
                    {nummer, pos})
            .toString()
            .trimmed();
    }
};

using VersandTest = SpeicherTest<Versanddaten>;
