/*
 * Sets up a database holding one declaration head table, its row tables and a parameter row, then
 * fills and reads it by declaration number. A test constructs the store, adds rows with the fill
 * helpers, runs the code under test against the same inherited database, and reads the outcome
 * back as text or counts. BelegNr ties the rows of a declaration together across the tables. The
 * table lists decide which tables are counted, so their content and order matter to the helpers
 * and tests that walk them.
 */
#pragma once

// An ATLAS data store for the tests: the eight tables and the parameter
// record, and helpers to fill and read declarations.

#include "support/Testspeicher.h"

#include "atlas/Tabelle_AtlasKopf.h"
#include "atlas/Tabellen_AtlasZeilen.h"
#include "common/belegart/Belegart.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "platform/db/Query.h"

inline constexpr qint64 master = Belegart::MasterFormularNr;

// Named here rather than read from the declaration, so that a table left off
// it shows.
inline const QStringList zeilentabellen{QStringLiteral("AtlasWare"),      QStringLiteral("AtlasVerschluss"),
                                 QStringLiteral("AtlasRoute"),     QStringLiteral("AtlasVorpapier"),
                                 QStringLiteral("AtlasPackst"),    QStringLiteral("AtlasContainer"),
                                 QStringLiteral("AtlasUnterlage")};
// Skips AtlasWare, AtlasVerschluss and AtlasRoute, leaving the four tables whose rows also carry a
// WarenPos. This depends on the order above: a new table that hangs directly on the declaration
// must go before AtlasVorpapier and raise the 3.
inline const QStringList unterpositionen = zeilentabellen.mid(3);

struct Atlasdaten : Testspeicher
{
    // With mitRoute false the store starts without AtlasRoute; kopfzeilen and zeilenImBereich
    // address that table and need it to exist.
    explicit Atlasdaten(Speicher speicher, bool mitRoute = true) : Testspeicher(speicher)
    {
        for (const db::TableDef &def :
             {Tabelle_AtlasKopf(), Tabelle_AtlasWare(), Tabelle_AtlasVerschluss(), Tabelle_AtlasVorpapier(),
              Tabelle_AtlasPackst(), Tabelle_AtlasContainer(), Tabelle_AtlasUnterlage(), Tabelle_S_PARAME()})
            datenbank.createTable(def);
        if (mitRoute)
            datenbank.createTable(Tabelle_AtlasRoute());
        // Runs after the loop because S_PARAME has to exist first.
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"Vorschlag_AtlasAE\") VALUES (1, 0)"));
    }

    // The store of another workstation's test, as it is.
    Atlasdaten(Speicher speicher, const QString &pfad) : Testspeicher(speicher, pfad) {}

    // The result is already quoted, so the SQL texts here put it in without quotes of their own.
    QString name(const QString &tabelle) { return datenbank.quote(datenbank.storeTableName(tabelle)); }
    QVariant wert(const QString &sql, const QVariantList &werte = {}) { return db::Query::scalar(datenbank, sql, werte); }

    // Every row of the document in the table, the number left out, in key
    // order: what a copy must reproduce.
    QStringList zeilen(const QString &tabelle, qint64 nummer)
    {
        const db::TableDef def = datenbank.tableDef(tabelle);
        QStringList ordnung;
        // Starts at 1 because the WHERE clause already fixes BelegNr, the first key column. A key
        // of BelegNr, WarenPos, Pos is thus ordered by WarenPos, then Pos. The table needs a
        // second key column, or ORDER BY would be left empty.
        for (int i = 1; i < def.primaryKey.size(); ++i)
            ordnung << datenbank.quote(def.primaryKey[i]);
        QStringList zeilen;
        db::Query abfrage(datenbank, QStringLiteral("SELECT * FROM %1 WHERE \"BelegNr\" = ? ORDER BY %2")
                                         .arg(name(tabelle), ordnung.join(u',')));
        abfrage.bind(0, nummer);
        for (abfrage.open(); !abfrage.eof(); abfrage.next()) {
            QStringList werte;
            // Field 0 is taken to be BelegNr and left out, so rows of two declarations compare
            // equal when the rest matches. NULL and empty text both come out as an empty part.
            for (int i = 1; i < def.fields.size(); ++i)
                werte << abfrage.value(i).toString();
            zeilen << werte.join(u'|');
        }
        return zeilen;
    }
    QString kopffeld(qint64 nummer, const QString &feld)
    {
        return wert(QStringLiteral("SELECT %1 FROM %2 WHERE \"BelegNr\" = ?").arg(datenbank.quote(feld), name(QStringLiteral("AtlasKopf"))),
                    {nummer})
            .toString();
    }
    bool vorhanden(qint64 nummer)
    {
        return wert(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE \"BelegNr\" = ?").arg(name(QStringLiteral("AtlasKopf"))),
                    {nummer})
                   .toInt()
            == 1;
    }
    // Both ends are included, so the same number twice counts one declaration. Heads are not
    // counted: after waren(n, 2, 3) and kopfzeilen(n) the result is 2 + 2 * 3 * 4 + 4 = 30.
    int zeilenImBereich(qint64 von, qint64 bis)
    {
        int anzahl = 0;
        for (const QString &tabelle : zeilentabellen)
            anzahl += wert(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE \"BelegNr\" BETWEEN ? AND ?").arg(name(tabelle)),
                           {von, bis})
                          .toInt();
        return anzahl;
    }
    // Goods items 1..n of the document, each with `jeUnter` lines in every
    // sub-line table, their texts naming item and line ("2-1").
    void waren(qint64 nummer, int anzahl, int jeUnter)
    {
        for (int ware = 1; ware <= anzahl; ++ware) {
            zeileEinfuegen(QStringLiteral("AtlasWare"), {{QStringLiteral("BelegNr"), nummer},
                                                         {QStringLiteral("Pos"), ware},
                                                         {QStringLiteral("WarenNr"), QStringLiteral("8471%1").arg(ware)}});
            // Pos restarts at 1 under each item, so WarenPos is needed to tell the lines apart.
            // With jeUnter 0 only the goods items are written.
            for (int pos = 1; pos <= jeUnter; ++pos) {
                const QString text = QStringLiteral("%1-%2").arg(ware).arg(pos);
                const QList<std::pair<QString, QVariant>> schluessel{
                    {QStringLiteral("BelegNr"), nummer}, {QStringLiteral("WarenPos"), ware}, {QStringLiteral("Pos"), pos}};
                // The key list is joined into a new list each time and stays unchanged for the
                // next table; only the column that takes the text differs.
                zeileEinfuegen(QStringLiteral("AtlasVorpapier"), schluessel + QList<std::pair<QString, QVariant>>{{QStringLiteral("Referenz"), text}});
                zeileEinfuegen(QStringLiteral("AtlasPackst"), schluessel + QList<std::pair<QString, QVariant>>{{QStringLiteral("Anzahl"), text}});
                zeileEinfuegen(QStringLiteral("AtlasContainer"), schluessel + QList<std::pair<QString, QVariant>>{{QStringLiteral("Nummer"), text}});
                zeileEinfuegen(QStringLiteral("AtlasUnterlage"), schluessel + QList<std::pair<QString, QVariant>>{{QStringLiteral("Referenz"), text}});
            }
        }
    }
    // Writes two seals and two route rows, with values that differ by position so that a lost or
    // swapped row shows.
    void kopfzeilen(qint64 nummer)
    {
        for (int pos = 1; pos <= 2; ++pos) {
            zeileEinfuegen(QStringLiteral("AtlasVerschluss"), {{QStringLiteral("BelegNr"), nummer},
                                                               {QStringLiteral("Pos"), pos},
                                                               {QStringLiteral("Zeichen"), QStringLiteral("Plombe %1").arg(pos)}});
            zeileEinfuegen(QStringLiteral("AtlasRoute"), {{QStringLiteral("BelegNr"), nummer},
                                                          {QStringLiteral("Pos"), pos},
                                                          {QStringLiteral("Land"), pos == 1 ? QStringLiteral("AT") : QStringLiteral("CH")}});
        }
    }
};
