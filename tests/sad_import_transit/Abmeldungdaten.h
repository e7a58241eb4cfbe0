/*
 * Builds the data store that the discharge notice's tests work on and gives them short ways to
 * fill and read it. The constructor creates the tables and the parameter record; abmeldung() then
 * adds a notice and its positions through positionenAnfuegen(). The reading methods query the
 * tables directly, so they return what has been posted and nothing that a form still holds in
 * edit.
 */
#pragma once

// The discharge notice's tables in a temporary data store (see
// Testspeicher): Abmeldung, AbmeldungPos and S_PARAME with its one record.

#include "common/dienste/Tabelle_S_PARAME.h"
#include "platform/db/Query.h"
#include "sad_import_transit/Tabelle_Abmeldung.h"
#include "sad_import_transit/Tabelle_AbmeldungPos.h"
#include "support/Testspeicher.h"

#include <QDate>

struct Abmeldungdaten : Testspeicher
{
    // Number of the master notice. It fits a 32-bit int, whose limit is 2147483647, and lies far
    // above the small numbers the tests give ordinary notices, so it comes last in belege().
    static constexpr int master = 2000000000;

    explicit Abmeldungdaten(Speicher speicher) : Testspeicher(speicher)
    {
        datenbank.createTable(Tabelle_Abmeldung());
        datenbank.createTable(Tabelle_AbmeldungPos());
        datenbank.createTable(Tabelle_S_PARAME());
        // parameter() and parameterWert() name no record in their SQL and rely on this being the
        // only one.
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_Abmeldung\") VALUES (1, 1)"));
    }
    // A notice dated 2 May 2024 with the given fields and positions 1..n,
    // each "Erzeugnis <pos>", "<pos> kg", "<pos> %".
    void abmeldung(int nummer, int positionen = 0, const QList<std::pair<QString, QVariant>> &felder = {})
    {
        // The three lists grow in step, so each value meets its own column: one extra field makes
        // three entries in each. felder must not name BELEGNR or DATUM again, as the column would
        // then be listed twice.
        QStringList spalten{QStringLiteral("\"BELEGNR\""), QStringLiteral("\"DATUM\"")};
        QStringList platz{QStringLiteral("?"), QStringLiteral("?")};
        QVariantList werte{nummer, QDate(2024, 5, 2)};
        for (const auto &[feld, wert] : felder) {
            spalten << datenbank.quote(feld);
            platz << QStringLiteral("?");
            werte << wert;
        }
        datenbank.execute(
            QStringLiteral("INSERT INTO \"Abmeldung\" (%1) VALUES (%2)").arg(spalten.join(u','), platz.join(u',')),
            werte);
        positionenAnfuegen(nummer, 1, positionen);
    }
    void positionenAnfuegen(int nummer, int von, int bis)
    {
        // An empty range has to leave here: the recursion yields its start row before it tests the
        // limit, so 1 to 0 would still insert position 1.
        if (bis < von)
            return;
        // One statement: a notice of ten thousand positions is quickly made.
        datenbank.execute(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT CAST(? AS INTEGER) UNION ALL "
                                         "SELECT x + 1 FROM n WHERE x < CAST(? AS INTEGER)) "
                                         "INSERT INTO \"AbmeldungPos\" (\"BELEGNR\", \"POS\", \"F5_a_1\", \"F5_b_1\", \"F5_c_1\") SELECT CAST(? AS INTEGER), x, "
                                         "'Erzeugnis ' || x, x || ' kg', x || ' %' FROM n"),
                          {von, bis, nummer});
    }
    QVariant wert(const QString &sql, const QVariantList &werte = {})
    {
        return db::Query::scalar(datenbank, sql, werte);
    }
    QVariant feld(int nummer, const QString &name)
    {
        // A column name cannot be a bound parameter, so it is quoted into the statement; the
        // number is bound.
        return wert(QStringLiteral("SELECT %1 FROM \"Abmeldung\" WHERE \"BELEGNR\" = ?").arg(datenbank.quote(name)),
                    {nummer});
    }
    void parameter(const QString &feld, const QVariant &inhalt)
    {
        datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET %1 = ?").arg(datenbank.quote(feld)), {inhalt});
    }
    QVariant parameterWert(const QString &feld)
    {
        return wert(QStringLiteral("SELECT %1 FROM \"S_PARAME\"").arg(datenbank.quote(feld)));
    }
    int vorschlag() { return parameterWert(QStringLiteral("VorschlagNr_Abmeldung")).toInt(); }
    QList<int> belege()
    {
        QList<int> nummern;
        db::Query abfrage(datenbank, QStringLiteral("SELECT \"BELEGNR\" FROM \"Abmeldung\" ORDER BY \"BELEGNR\""));
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            nummern << abfrage.value(0).toInt();
        return nummern;
    }
    // The positions of a notice as "<pos>:<product>", in order.
    QStringList positionen(int nummer)
    {
        QStringList zeilen;
        db::Query abfrage(datenbank, QStringLiteral("SELECT \"POS\", \"F5_a_1\" FROM \"AbmeldungPos\" "
                                                    "WHERE \"BELEGNR\" = ? ORDER BY \"POS\""));
        abfrage.bind(0, nummer);
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            zeilen << abfrage.value(0).toString() + u':' + abfrage.value(1).toString();
        return zeilen;
    }
};

using AbmeldungTest = SpeicherTest<Abmeldungdaten>;
