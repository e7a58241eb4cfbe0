/*
 * Prepares a store for the customs notice tests and lets them write and read notices and counters
 * by SQL, past the registers. Table names go through name(), which maps the declared name to the
 * store's own and quotes it. notiz() inserts a row with chosen fields, and vollerBeleg() works out
 * a full set of values from the table definition and hands it to notiz(). The counter methods rely
 * on S_PARAME holding the single record the constructor inserts.
 */
#pragma once

// The customs notices' tables in a temporary data store (see Testspeicher),
// with S_PARAME's record: the EUR.1's proposal VorschlagNr_3 and the
// presentation's VorschlagNr_29 at 1.

#include "Masternummer.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "platform/db/Query.h"
#include "support/Testspeicher.h"
#include "transit_notices/ZollmitteilungTabellen.h"

struct Zollmitteilungsdaten : Testspeicher
{
    explicit Zollmitteilungsdaten(Speicher speicher) : Testspeicher(speicher)
    {
        transit_notices::zollmitteilungTabellenAnmelden();
        for (const db::TableDef &tabelle :
             {Tabelle_SummarAnmeldung(), Tabelle_NachwRueckEig(), Tabelle_AnschreibMit(), Tabelle_GestAusfuhr()})
            datenbank.createTable(tabelle);
        datenbank.createTable(Tabelle_S_PARAME());
        datenbank.execute(QStringLiteral(
            "INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_3\", \"VorschlagNr_29\") VALUES (1, 1, 1)"));
    }

    // The mapping has to come before the quoting, because storeTableName() is given the bare
    // declared name.
    QString name(const QString &tabelle) { return datenbank.quote(datenbank.storeTableName(tabelle)); }
    QVariant wert(const QString &sql, const QVariantList &werte = {}) { return db::Query::scalar(datenbank, sql, werte); }
    // A notice of that number in the table, with these fields set.
    void notiz(const QString &tabelle, int nummer, const QList<std::pair<QString, QVariant>> &felder = {})
    {
        // Column names, placeholders and values grow in step, with the number first. One extra
        // field Datum gives two columns, "?,?" and two values; if the lists got out of step,
        // values would land in the wrong columns.
        QStringList namen{QStringLiteral("\"BelegNr\"")};
        QStringList platz{QStringLiteral("?")};
        QVariantList werte{nummer};
        for (const auto &[feld, wert] : felder) {
            namen << datenbank.quote(feld);
            platz << QStringLiteral("?");
            werte << wert;
        }
        // Given three texts at once, arg() fills the places in one pass, so a percent sign inside
        // an inserted name is not taken for another place.
        datenbank.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(name(tabelle), namen.join(u','), platz.join(u',')),
                          werte);
    }
    // A notice with every field past number and date filled: a text with its
    // field's name (cut to its size), a flag "J", a logical true.
    void vollerBeleg(const QString &tabelle, int nummer)
    {
        QList<std::pair<QString, QVariant>> felder;
        const db::TableDef def = datenbank.tableDef(tabelle);
        // Starting at 2 assumes that number and date are the first two fields of the definition.
        // The number must stay out of the list because notiz() adds it itself, and a column may
        // not appear twice in an INSERT.
        for (int i = 2; i < def.fields.size(); ++i) {
            const db::FieldDef &feld = def.fields[i];
            if (feld.type == db::FieldType::Logical)
                felder << std::pair{feld.name, QVariant(true)};
            else
                felder << std::pair{feld.name, QVariant(feld.size == 1 ? QStringLiteral("J") : feld.name.left(feld.size))};
        }
        notiz(tabelle, nummer, felder);
    }
    QString feld(const QString &tabelle, int nummer, const QString &feld)
    {
        // Both names are put in quoted and the number is bound. The text is not trimmed, so
        // padding from the store would show.
        return wert(QStringLiteral("SELECT %1 FROM %2 WHERE \"BelegNr\" = ?")
                        .arg(datenbank.quote(feld), name(tabelle)),
                    {nummer})
            .toString();
    }
    QList<int> belege(const QString &tabelle)
    {
        QList<int> nummern;
        // Sorted by number, so that tests can compare the result with a literal list whatever the
        // order of insertion.
        db::Query abfrage(datenbank,
                          QStringLiteral("SELECT \"BelegNr\" FROM %1 ORDER BY \"BelegNr\"").arg(name(tabelle)));
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            nummern << abfrage.value(0).toInt();
        return nummern;
    }
    int parameter(const QString &feld)
    {
        // No WHERE, since the table has one record. A counter arrives as an int, ready to compare
        // with the number expected next.
        return wert(QStringLiteral("SELECT %1 FROM \"S_PARAME\"").arg(datenbank.quote(feld))).toInt();
    }
    void parameterSetzen(const QString &feld, const QVariant &wert)
    {
        // Takes any value, not just a number, and changes the one record directly without going
        // through a register.
        datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET %1 = ?").arg(datenbank.quote(feld)), {wert});
    }
};

using ZollmitteilungTest = SpeicherTest<Zollmitteilungsdaten>;
