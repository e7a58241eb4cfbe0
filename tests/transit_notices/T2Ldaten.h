/*
 * Gives the T2L tests a store with its tables made, and short ways to fill and read them. The
 * functions go straight to the tables by SQL, past the program's forms, and each reader runs a new
 * query, so a test sees what has really been written.
 */
#pragma once

// The T2L's tables in a temporary data store (see Testspeicher): EinHT2L,
// EinFT2L and S_PARAME with its one record.

#include "common/dienste/Tabelle_S_PARAME.h"
#include "platform/db/Query.h"
#include "Masternummer.h"
#include "support/Testspeicher.h"
#include "transit_notices/Tabelle_EinFT2L.h"
#include "transit_notices/Tabelle_EinHT2L.h"

struct T2Ldaten : Testspeicher
{
    explicit T2Ldaten(Speicher speicher) : Testspeicher(speicher)
    {
        datenbank.createTable(Tabelle_EinHT2L());
        datenbank.createTable(Tabelle_EinFT2L());
        datenbank.createTable(Tabelle_S_PARAME());
        // vorschlagSetzen is a plain UPDATE and would change nothing if this record were missing.
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"Vorschlag_T2L\") VALUES (1, 1)"));
    }

    // A T2L to consignee `empfaenger` with items 1..posten, described as
    // "Ware <pos>".
    void t2l(int nummer, const QString &empfaenger, int posten = 0)
    {
        // With posten at 0 the header stands alone. t2l(4, "Kunde", 2) writes header 4 and the
        // items "Ware 1" and "Ware 2".
        datenbank.execute(QStringLiteral("INSERT INTO \"EinHT2L\" (\"BelegNr\", \"Datum\", \"F8_2\") VALUES (?, ?, ?)"),
                          {nummer, QStringLiteral("02.05.2024"), empfaenger});
        for (int pos = 1; pos <= posten; ++pos)
            datenbank.execute(QStringLiteral("INSERT INTO \"EinFT2L\" (\"BelegNr\", \"Pos\", \"F31_2\") VALUES (?, ?, ?)"),
                              {nummer, pos, QStringLiteral("Ware %1").arg(pos)});
    }
    QVariant wert(const QString &sql, const QVariantList &werte = {})
    {
        return db::Query::scalar(datenbank, sql, werte);
    }
    int vorschlag() { return wert(QStringLiteral("SELECT \"Vorschlag_T2L\" FROM \"S_PARAME\"")).toInt(); }
    void vorschlagSetzen(int vorschlag)
    {
        datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET \"Vorschlag_T2L\" = ?"), {vorschlag});
    }
    QList<int> belege()
    {
        QList<int> nummern;
        db::Query abfrage(datenbank, QStringLiteral("SELECT \"BelegNr\" FROM \"EinHT2L\" ORDER BY \"BelegNr\""));
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            nummern << abfrage.value(0).toInt();
        return nummern;
    }
    QString kopf(int nummer, const QString &feld)
    {
        // A column name cannot be bound as a value, so it goes into the SQL text and must be
        // spelled exactly as in the table. Blanks at either end are cut off and play no part in a
        // comparison.
        return wert(QStringLiteral("SELECT \"%1\" FROM \"EinHT2L\" WHERE \"BelegNr\" = ?").arg(feld), {nummer})
            .toString()
            .trimmed();
    }
    QString position(int nummer, int pos, const QString &feld)
    {
        return wert(QStringLiteral("SELECT \"%1\" FROM \"EinFT2L\" WHERE \"BelegNr\" = ? AND \"Pos\" = ?").arg(feld),
                    {nummer, pos})
            .toString()
            .trimmed();
    }
    void kopfSetzen(int nummer, const QString &feld, const QString &text)
    {
        // This changes an existing header and makes none, so t2l() has to come first for the
        // number.
        datenbank.execute(QStringLiteral("UPDATE \"EinHT2L\" SET \"%1\" = ? WHERE \"BelegNr\" = ?").arg(feld),
                          {text, nummer});
    }
};

using T2LTest = SpeicherTest<T2Ldaten>;
