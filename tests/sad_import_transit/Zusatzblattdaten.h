/*
 * Sets up a store in which a test can add sheets with freely chosen columns and read single
 * fields, parameters or the list of numbers back. Column names arrive as arguments and pass
 * through datenbank.quote into the SQL text, while values are bound. The single-value readers all
 * end in wert.
 */
#pragma once

// The supplementary sheet's table in a temporary data store (see
// Testspeicher): EinZus and S_PARAME with its one record.

#include "common/dienste/Tabelle_S_PARAME.h"
#include "platform/db/Query.h"
#include "sad_import_transit/Tabelle_EinZus.h"
#include "support/Testspeicher.h"

#include <QDate>

struct Zusatzblattdaten : Testspeicher
{
    static constexpr int master = 2000000000;

    explicit Zusatzblattdaten(Speicher speicher) : Testspeicher(speicher)
    {
        datenbank.createTable(Tabelle_EinZus());
        datenbank.createTable(Tabelle_S_PARAME());
        datenbank.execute(
            QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"Vorschlag_EinheitZusatz\") VALUES (1, 1)"));
    }
    // A sheet dated 2 May 2024 with the given fields.
    void blatt(int nummer, const QList<std::pair<QString, QVariant>> &felder = {})
    {
        // The three lists grow in step, so the nth column, placeholder and value belong together.
        // One extra field gives three columns and "?,?,?". BelegNr and Datum are already in, so
        // naming either in felder would list that column twice.
        QStringList spalten{QStringLiteral("\"BelegNr\""), QStringLiteral("\"Datum\"")};
        QStringList platz{QStringLiteral("?"), QStringLiteral("?")};
        QVariantList werte{nummer, QDate(2024, 5, 2)};
        for (const auto &[feld, wert] : felder) {
            spalten << datenbank.quote(feld);
            platz << QStringLiteral("?");
            werte << wert;
        }
        datenbank.execute(
            QStringLiteral("INSERT INTO \"EinZus\" (%1) VALUES (%2)").arg(spalten.join(u','), platz.join(u',')), werte);
    }
    QVariant wert(const QString &sql, const QVariantList &werte = {})
    {
        return db::Query::scalar(datenbank, sql, werte);
    }
    QVariant feld(int nummer, const QString &name)
    {
        // The QVariant is handed on unconverted and untrimmed, so the test itself chooses the type
        // to compare.
        return wert(QStringLiteral("SELECT %1 FROM \"EinZus\" WHERE \"BelegNr\" = ?").arg(datenbank.quote(name)),
                    {nummer});
    }
    void parameter(const QString &feld, const QVariant &inhalt)
    {
        // Without a WHERE this changes every row, which is right only while S_PARAME has its
        // single record.
        datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET %1 = ?").arg(datenbank.quote(feld)), {inhalt});
    }
    QVariant parameterWert(const QString &feld)
    {
        return wert(QStringLiteral("SELECT %1 FROM \"S_PARAME\"").arg(datenbank.quote(feld)));
    }
    int vorschlag() { return parameterWert(QStringLiteral("Vorschlag_EinheitZusatz")).toInt(); }
    QList<int> belege()
    {
        QList<int> nummern;
        db::Query abfrage(datenbank, QStringLiteral("SELECT \"BelegNr\" FROM \"EinZus\" ORDER BY \"BelegNr\""));
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            nummern << abfrage.value(0).toInt();
        return nummern;
    }
};

using ZusatzblattTest = SpeicherTest<Zusatzblattdaten>;
