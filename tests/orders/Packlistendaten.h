/*
 * Creates the tables on construction and gives tests short ways to insert lists and positions and
 * to read their fields back as text. A position belongs to a list through belegnr alone, so
 * packliste and position must be given the same number. Values are bound as parameters, whereas
 * field names are put into the SQL text and must be real column names. PacklistenTest turns the
 * struct into the data of a parameterised fixture.
 */
#pragma once

// The packing list's tables in a temporary data store (see Testspeicher):
// B_PALI, B_PALI2 and S_PARAME with its one record.

#include "common/dienste/Tabelle_S_PARAME.h"
#include "orders/Tabelle_B_PALI.h"
#include "orders/Tabelle_B_PALI2.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "support/Testspeicher.h"

#include <QDate>

struct Packlistendaten : Testspeicher
{
    explicit Packlistendaten(Speicher speicher) : Testspeicher(speicher)
    {
        datenbank.createTable(Tabelle_B_PALI());
        datenbank.createTable(Tabelle_B_PALI2());
        datenbank.createTable(Tabelle_S_PARAME());
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_16\") VALUES (1, 1)"));
    }

    void packliste(int nummer, const QString &datum = QStringLiteral("02.05.2024"), const QString &empfaenger = {})
    {
        datenbank.execute(QStringLiteral("INSERT INTO \"B_PALI\" (\"belegnr\", \"Datum\", \"kunde1\") VALUES (?, ?, ?)"),
                          {nummer, datum, empfaenger});
    }
    // A position after the list's others, numbered as given.
    void position(int nummer, const QString &nr, const QString &bez = {}, const QString &inhalte = {},
                  const QVariant &brutto = {}, const QVariant &netto = {})
    {
        // The date is fixed at 2020-01-01, unlike the list's default date, so a kept date can be
        // told from one taken over from the header.
        datenbank.execute(QStringLiteral("INSERT INTO \"B_PALI2\" (\"belegnr\", \"auftrnr\", \"datu\", \"packstnr\", "
                                         "\"bez\", \"brutto\", \"netto\", \"laenge\", \"breite\", \"hoehe\", "
                                         "\"contents\", \"Text\") VALUES (?, ?, ?, 2, ?, ?, ?, 120, 80, 1200, ?, ?)"),
                          {nummer, nr, QDate(2020, 1, 1), bez, brutto, netto, inhalte,
                           QStringLiteral("Bemerkung %1\nzweite Zeile").arg(nr)});
    }
    QVariant wert(const QString &sql, const QVariantList &werte = {}) { return db::Query::scalar(datenbank, sql, werte); }
    // A field of every position of the list, in the order they are kept.
    QStringList positionen(int nummer, const QString &feld)
    {
        QStringList werte;
        // Sorting by the row id keeps the result independent of the position numbers. A null field
        // becomes an empty string and keeps its place in the list, so indexes match across calls
        // for different fields.
        db::Query abfrage(datenbank, QStringLiteral("SELECT \"%1\" FROM \"B_PALI2\" WHERE \"belegnr\" = ? ORDER BY %2")
                                         .arg(feld, datenbank.quote(db::Database::rowIdColumn())));
        abfrage.bind(0, nummer);
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            werte << abfrage.value(0).toString();
        return werte;
    }
    QString kopf(int nummer, const QString &feld)
    {
        return wert(QStringLiteral("SELECT \"%1\" FROM \"B_PALI\" WHERE \"belegnr\" = ?").arg(feld), {nummer})
            .toString();
    }
};

using PacklistenTest = SpeicherTest<Packlistendaten>;
