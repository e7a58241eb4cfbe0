/*
 * Creates the three tables on construction, then lets a test insert rows naming just the columns
 * it cares about and read single values back by SQL. A sheet belongs to the header with the same
 * BelegNr, and Pos tells its sheets apart.
 */
#pragma once

// The D.V.1 tables in a temporary data store (see Testspeicher): headers in
// DV1_1, item sheets in DV1_2, and S_PARAME's one record.

#include "common/dienste/Tabelle_S_PARAME.h"
#include "national_forms/Tabelle_DV1_1.h"
#include "national_forms/Tabelle_DV1_2.h"
#include "platform/db/Query.h"
#include "support/Testspeicher.h"

#include <QStringList>
#include <QVariant>

struct Dv1Daten : Testspeicher
{
    // No row is inserted for it here; constructing TfrmRegieDV1 makes this header and its one
    // empty sheet.
    static constexpr int master = 2000000000;

    explicit Dv1Daten(Speicher speicher) : Testspeicher(speicher)
    {
        datenbank.createTable(Tabelle_DV1_1());
        datenbank.createTable(Tabelle_DV1_2());
        datenbank.createTable(Tabelle_S_PARAME());
        // With 1 stored, the first new document gets number 1; the copy test sets 9 first.
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_26\") VALUES (1, 1)"));
    }
    void kopf(int nummer, QList<std::pair<QString, QVariant>> felder = {})
    {
        felder.prepend({QStringLiteral("BelegNr"), nummer});
        zeileEinfuegen(QStringLiteral("DV1_1"), felder);
    }
    void blatt(int nummer, int pos, QList<std::pair<QString, QVariant>> felder = {})
    {
        // Pos goes in before BelegNr, so blatt(5, 2) yields BelegNr 5, Pos 2, then the caller's
        // columns.
        felder.prepend({QStringLiteral("Pos"), pos});
        felder.prepend({QStringLiteral("BelegNr"), nummer});
        zeileEinfuegen(QStringLiteral("DV1_2"), felder);
    }
    QVariant wert(const QString &sql, const QVariantList &werte = {}) { return db::Query::scalar(datenbank, sql, werte); }
    QString feld(int nummer, const QString &feld)
    {
        // A column name cannot be a bound parameter, so it is quoted into the text; NULL and empty
        // both compare equal to QString().
        return wert(QStringLiteral("SELECT %1 FROM \"DV1_1\" WHERE \"BelegNr\" = ?").arg(datenbank.quote(feld)),
                    {nummer})
            .toString();
    }
    QString blattfeld(int nummer, int pos, const QString &feld)
    {
        return wert(QStringLiteral("SELECT %1 FROM \"DV1_2\" WHERE \"BelegNr\" = ? AND \"Pos\" = ?")
                        .arg(datenbank.quote(feld)),
                    {nummer, pos})
            .toString();
    }
    int blaetter(int nummer)
    {
        return wert(QStringLiteral("SELECT COUNT(*) FROM \"DV1_2\" WHERE \"BelegNr\" = ?"), {nummer}).toInt();
    }
};

using Dv1Test = SpeicherTest<Dv1Daten>;
