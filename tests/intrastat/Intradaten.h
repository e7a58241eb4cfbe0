/*
 * Test fixture that builds a small Intrastat database and gives the tests short ways to fill and
 * read it. The constructor registers and creates the tables, and tests then put rows in with
 * kopf() and zeile(), which both go through einfuegen(). Reading goes through wert() for one value
 * and liste() for a column of numbers, and the named readers build their SQL on these two. A
 * direction picks the table names, so the same call serves arrivals and dispatches.
 */
#pragma once

// The Intrastat tables of both directions in a temporary data store (see
// Testspeicher), with S_PARAME's one record.

#include "common/dienste/Tabelle_S_PARAME.h"
#include "intrastat/Intrastat.h"
#include "intrastat/IntrastatTabellen.h"
#include "platform/db/Query.h"
#include "support/Testspeicher.h"

#include <QDate>

constexpr qint64 intraMaster = Belegart::MasterFormularNr;

struct Intradaten : Testspeicher
{
    explicit Intradaten(Speicher speicher) : Testspeicher(speicher)
    {
        intrastat::tabellenAnmelden();
        for (const db::TableDef &tabelle : {Tabelle_INTRAE(), Tabelle_INTRAV(), Tabelle_INTRAE_X(), Tabelle_INTRAV_X()})
            datenbank.createTable(tabelle);
        datenbank.createTable(Tabelle_S_PARAME());
        // parameter() and parameterSetzen() use no WHERE clause, so they rely on this being the
        // only row. Both number proposals start at 1.
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_2_1\", \"VorschlagNr_2_2\") "
                                         "VALUES (1, 1, 1)"));
    }

    static QString kopftabelle(Intrastatrichtung r) { return Intrastat(r).tabellen.kopf; }
    static QString zeilentabelle(Intrastatrichtung r) { return Intrastat(r).tabellen.positionen; }

    // A head with the fields given (name, value).
    void kopf(Intrastatrichtung r, qint64 nummer, const QList<std::pair<QString, QString>> &felder = {})
    {
        // The fixed date lets a test tell a head stored here from one the register makes with
        // today's date. Naming belegnr or Datum again in felder would list that column twice.
        einfuegen(kopftabelle(r), {{QStringLiteral("belegnr"), nummer}, {QStringLiteral("Datum"), QDate(2024, 5, 2)}},
                  felder);
    }
    // A line with the fields given.
    void zeile(Intrastatrichtung r, qint64 nummer, int pos, const QList<std::pair<QString, QString>> &felder = {})
    {
        einfuegen(zeilentabelle(r), {{QStringLiteral("belegnr"), nummer}, {QStringLiteral("Pos"), pos}}, felder);
    }
    // Names and values are appended in step, keys first, so the n-th placeholder belongs to the
    // n-th name. A head with one extra field gives three names and VALUES (?,?,?).
    void einfuegen(const QString &tabelle, const QList<std::pair<QString, QVariant>> &schluessel,
                   const QList<std::pair<QString, QString>> &felder)
    {
        QStringList namen;
        QVariantList werte;
        for (const auto &[feld, wert] : schluessel) {
            namen << datenbank.quote(feld);
            werte << wert;
        }
        for (const auto &[feld, wert] : felder) {
            namen << datenbank.quote(feld);
            werte << wert;
        }
        // The three-argument arg() replaces all places in one pass, so a percent sign in a table
        // or field name is not taken for a place.
        datenbank.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(datenbank.quote(tabelle), namen.join(u','),
                                   QStringList(werte.size(), QStringLiteral("?")).join(u',')),
                          werte);
    }
    QVariant wert(const QString &sql, const QVariantList &werte = {}) { return db::Query::scalar(datenbank, sql, werte); }
    QList<qint64> liste(const QString &sql, const QVariantList &werte = {})
    {
        QList<qint64> zahlen;
        db::Query abfrage(datenbank, sql);
        // Parameters are bound by position from 0, before the query is opened.
        for (int i = 0; i < werte.size(); ++i)
            abfrage.bind(i, werte[i]);
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            zahlen << abfrage.value(0).toLongLong();
        return zahlen;
    }
    QList<qint64> belege(Intrastatrichtung r)
    {
        return liste(QStringLiteral("SELECT \"belegnr\" FROM %1 ORDER BY \"belegnr\"").arg(datenbank.quote(kopftabelle(r))));
    }
    QList<qint64> positionen(Intrastatrichtung r, qint64 nummer)
    {
        return liste(QStringLiteral("SELECT \"Pos\" FROM %1 WHERE \"belegnr\" = ? ORDER BY \"Pos\"")
                         .arg(datenbank.quote(zeilentabelle(r))),
                     {nummer});
    }
    // Trimming makes a blank-padded column compare equal to its plain text. A field holding only
    // blanks therefore reads the same as an empty one.
    QString kopffeld(Intrastatrichtung r, qint64 nummer, const QString &feld)
    {
        return wert(QStringLiteral("SELECT %1 FROM %2 WHERE \"belegnr\" = ?")
                        .arg(datenbank.quote(feld), datenbank.quote(kopftabelle(r))),
                    {nummer})
            .toString()
            .trimmed();
    }
    QVariant parameter(const QString &feld)
    {
        return wert(QStringLiteral("SELECT %1 FROM \"S_PARAME\"").arg(datenbank.quote(feld)));
    }
    void parameterSetzen(const QString &feld, const QVariant &wert)
    {
        datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET %1 = ?").arg(datenbank.quote(feld)), {wert});
    }
};

using IntraTest = SpeicherTest<Intradaten>;

inline const Intrastatrichtung beideRichtungen[] = {Intrastatrichtung::Eingang, Intrastatrichtung::Versendung};
