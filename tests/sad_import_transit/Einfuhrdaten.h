/*
 * Creates the import tables in a temporary store, fills them with declarations and reads them back
 * by direct SQL, so that a test can prepare and check data without going through a dialog. The
 * constructor sets up the tables and the parameter row that the other methods rely on.
 * Declarations have to be inserted before their header fields can be changed, because the setters
 * only update existing rows. The readers query the same `datenbank` afresh on each call and so see
 * what the code under test has written there.
 */
#pragma once

// The import declaration's tables in a temporary data store (see
// Testspeicher): S_IMPEIN, S_IMPFOL and S_PARAME with its one record.

#include "common/dienste/Tabelle_S_PARAME.h"
#include "platform/db/Query.h"
#include "sad_import_transit/Tabelle_S_IMPEIN.h"
#include "sad_import_transit/Tabelle_S_IMPFOL.h"
#include "support/Testspeicher.h"

#include <QDate>

namespace einfuhr {

// The master record.
inline constexpr int masterNr = 2000000000;

struct Einfuhrdaten : Testspeicher
{
    explicit Einfuhrdaten(Speicher speicher) : Testspeicher(speicher)
    {
        datenbank.createTable(Tabelle_S_IMPEIN());
        datenbank.createTable(Tabelle_S_IMPFOL());
        datenbank.createTable(Tabelle_S_PARAME());
        // parameter() only updates, so without this row its values would be lost silently.
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_11\") VALUES (1, 1)"));
    }

    // A declaration from sender `versender` with items 1..positionen, each
    // described as "Ware <pos>"; Positionen as the register keeps it.
    void anmeldung(int nummer, const QString &versender, int positionen = 0)
    {
        // Positionen takes the argument as given and is not counted from the item rows; with the
        // default 0 only the header is written.
        datenbank.execute(QStringLiteral("INSERT INTO \"S_IMPEIN\" (\"BELEGNR\", \"DATUM\", \"F2_1\", \"F7\", "
                                         "\"Positionen\") VALUES (?, ?, ?, ?, ?)"),
                          {nummer, QDate(2024, 5, 2), versender, QStringLiteral("REF %1").arg(nummer), positionen});
        for (int pos = 1; pos <= positionen; ++pos)
            datenbank.execute(QStringLiteral("INSERT INTO \"S_IMPFOL\" (\"BELEGNR\", \"POS\", \"F31_2\") VALUES (?, ?, ?)"),
                              {nummer, pos, QStringLiteral("Ware %1").arg(pos)});
    }
    // Sets header fields of the declaration (and of the master record, where asked).
    void kopfSetzen(int nummer, const QList<std::pair<QString, QString>> &felder)
    {
        // A column name cannot be a bound parameter, so it goes into the SQL text while value and
        // number are bound. An empty string is stored as NULL.
        for (const auto &[feld, wert] : felder)
            datenbank.execute(QStringLiteral("UPDATE \"S_IMPEIN\" SET \"%1\" = ? WHERE \"BELEGNR\" = ?").arg(feld),
                              {wert.isEmpty() ? QVariant() : QVariant(wert), nummer});
    }
    void parameter(const QString &feld, const QVariant &wert)
    {
        // Needs no WHERE because the table holds a single row.
        datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET \"%1\" = ?").arg(feld), {wert});
    }

    QVariant wert(const QString &sql, const QVariantList &werte = {})
    {
        return db::Query::scalar(datenbank, sql, werte);
    }
    int vorschlag() { return wert(QStringLiteral("SELECT \"VorschlagNr_11\" FROM \"S_PARAME\"")).toInt(); }
    QList<int> belege()
    {
        QList<int> nummern;
        db::Query abfrage(datenbank, QStringLiteral("SELECT \"BELEGNR\" FROM \"S_IMPEIN\" ORDER BY \"BELEGNR\""));
        // Opening in the loop's head lets an empty table end it at once, giving an empty list.
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            nummern << abfrage.value(0).toInt();
        return nummern;
    }
    // The items' numbers in order.
    QList<int> positionen(int nummer)
    {
        QList<int> nummern;
        db::Query abfrage(datenbank,
                          QStringLiteral("SELECT \"POS\" FROM \"S_IMPFOL\" WHERE \"BELEGNR\" = ? ORDER BY \"POS\""));
        abfrage.bind(0, nummer);
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            nummern << abfrage.value(0).toInt();
        return nummern;
    }
    QString kopf(int nummer, const QString &feld)
    {
        // A NULL field and a blank one both come back as an empty string; wert() keeps them apart.
        return wert(QStringLiteral("SELECT \"%1\" FROM \"S_IMPEIN\" WHERE \"BELEGNR\" = ?").arg(feld), {nummer})
            .toString()
            .trimmed();
    }
    QString position(int nummer, int pos, const QString &feld)
    {
        // POS alone is not enough, since anmeldung() numbers the items of each declaration from 1.
        return wert(QStringLiteral("SELECT \"%1\" FROM \"S_IMPFOL\" WHERE \"BELEGNR\" = ? AND \"POS\" = ?").arg(feld),
                    {nummer, pos})
            .toString()
            .trimmed();
    }
};

using EinfuhrTest = SpeicherTest<Einfuhrdaten>;

} // namespace einfuhr
