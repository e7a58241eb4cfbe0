/*
 * Fills a temporary store for the tests and reads back what the code under test left in it. The
 * constructor creates the tables and the parameter row; a test then adds documents and positions,
 * runs its form and asks for the results. Single values go through wert, which feld, positionsfeld
 * and vorschlag share, while belege and positionen run ordered queries of their own so that whole
 * lists can be compared. BvdTest ties the struct to the fixture that hands it to the tests as
 * `daten`.
 */
#pragma once

// The accompanying document's tables in a temporary data store (see
// Testspeicher): VerDoku, VerDokuAnl, S_PARAME with its one record and the
// master tables its lookups read.

#include "common/dienste/Tabelle_S_PARAME.h"
#include "masterdata/Tabelle_S_KUNDEN.h"
#include "masterdata/Tabelle_S_LANDBZ.h"
#include "masterdata/Tabelle_S_SPEDIT.h"
#include "masterdata/Tabelle_S_WARENN.h"
#include "platform/db/Query.h"
#include "support/Testspeicher.h"
#include "transit_notices/Tabelle_VerDoku.h"
#include "transit_notices/Tabelle_VerDokuAnl.h"

#include <QDate>

struct Bvddaten : Testspeicher
{
    // Fits a 32-bit int and sorts behind ordinary numbers, so belege() lists the master last, as
    // in 4, 9, 2000000000.
    static constexpr int master = 2000000000;

    explicit Bvddaten(Speicher speicher) : Testspeicher(speicher)
    {
        for (const db::TableDef &tabelle : {Tabelle_VerDoku(), Tabelle_VerDokuAnl(), Tabelle_S_PARAME(),
                                            Tabelle_S_KUNDEN(), Tabelle_S_LANDBZ(), Tabelle_S_SPEDIT(),
                                            Tabelle_S_WARENN()})
            datenbank.createTable(tabelle);
        // The row has to exist from the start: vorschlagSetzen is a plain UPDATE and would change
        // nothing in an empty table.
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"Vorschlag_BVD\") VALUES (1, 1)"));
    }
    // A document dated 2 May 2024 with the given fields and positions 1..n,
    // each with box 18 line 1 "Ware <pos>".
    void dokument(int nummer, int positionen = 0, const QList<std::pair<QString, QVariant>> &felder = {})
    {
        // The caller's fields are added to the two fixed columns and do not replace them, so
        // `felder` should not name BelegNr or Datum again.
        zeileEinfuegen(QStringLiteral("VerDoku"),
                       QList<std::pair<QString, QVariant>>{{QStringLiteral("BelegNr"), nummer},
                                                           {QStringLiteral("Datum"), QDate(2024, 5, 2)}}
                           + felder);
        // With 0 positions the loop writes none. AnzPos is not set to match, so a test that needs
        // the count passes it in `felder`.
        for (int pos = 1; pos <= positionen; ++pos)
            position(nummer, pos, {{QStringLiteral("BV18_1"), QStringLiteral("Ware %1").arg(pos)}});
    }
    void position(int nummer, int pos, const QList<std::pair<QString, QVariant>> &felder = {})
    {
        zeileEinfuegen(QStringLiteral("VerDokuAnl"),
                       QList<std::pair<QString, QVariant>>{{QStringLiteral("BelegNr"), nummer},
                                                           {QStringLiteral("Pos"), pos}}
                           + felder);
    }
    QVariant wert(const QString &sql, const QVariantList &werte = {})
    {
        return db::Query::scalar(datenbank, sql, werte);
    }
    QVariant feld(int nummer, const QString &name)
    {
        // A column name cannot be bound as a parameter, so it is quoted into the text; the number
        // is bound.
        return wert(QStringLiteral("SELECT %1 FROM \"VerDoku\" WHERE \"BelegNr\" = ?").arg(datenbank.quote(name)),
                    {nummer});
    }
    QVariant positionsfeld(int nummer, int pos, const QString &name)
    {
        return wert(QStringLiteral("SELECT %1 FROM \"VerDokuAnl\" WHERE \"BelegNr\" = ? AND \"Pos\" = ?")
                        .arg(datenbank.quote(name)),
                    {nummer, pos});
    }
    int vorschlag() { return wert(QStringLiteral("SELECT \"Vorschlag_BVD\" FROM \"S_PARAME\"")).toInt(); }
    void vorschlagSetzen(int nummer)
    {
        datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET \"Vorschlag_BVD\" = ?"), {nummer});
    }
    QList<int> belege()
    {
        QList<int> nummern;
        db::Query abfrage(datenbank, QStringLiteral("SELECT \"BelegNr\" FROM \"VerDoku\" ORDER BY \"BelegNr\""));
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            nummern << abfrage.value(0).toInt();
        return nummern;
    }
    // The positions of a document as "<pos>:<box 18 line 1>", in order.
    QStringList positionen(int nummer)
    {
        QStringList zeilen;
        db::Query abfrage(datenbank, QStringLiteral("SELECT \"Pos\", \"BV18_1\" FROM \"VerDokuAnl\" "
                                                    "WHERE \"BelegNr\" = ? ORDER BY \"Pos\""));
        // The document number has to be bound before open() runs the query.
        abfrage.bind(0, nummer);
        // A position without box 18 text gives an empty second part, so position 1 of a new master
        // reads "1:".
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            zeilen << abfrage.value(0).toString() + u':' + abfrage.value(1).toString();
        return zeilen;
    }
};

using BvdTest = SpeicherTest<Bvddaten>;
