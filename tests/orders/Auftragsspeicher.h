#pragma once

// The order's four tables in a temporary data store (see Testspeicher), with
// S_PARAME's one record (the proposal at 1, the VAT rate at 19) and the
// lists the order form shows.

#include "common/dienste/Tabelle_S_BEARB.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "masterdata/Tabelle_S_LIEFER.h"
#include "orders/Tabelle_ARTIKE.h"
#include "orders/Tabelle_PACK.h"
#include "orders/Tabelle_RECHNUNG.h"
#include "orders/Tabelle_TEXTE.h"
#include "platform/db/Query.h"
#include "support/Testspeicher.h"

#include <QDate>

struct Auftragsspeicher : Testspeicher
{
    explicit Auftragsspeicher(Speicher speicher) : Testspeicher(speicher)
    {
        for (const db::TableDef &def : {Tabelle_RECHNUNG(), Tabelle_ARTIKE(), Tabelle_TEXTE(), Tabelle_PACK()})
            datenbank.createTable(def);
        datenbank.createTable(Tabelle_S_PARAME());
        // The lists of the order form: clerks and delivery terms.
        datenbank.createTable(Tabelle_S_BEARB());
        datenbank.createTable(Tabelle_S_LIEFER());
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_8\", \"Mwst\") VALUES (1, 1, 19)"));
    }
    // An order of the recipient, its own number and dispatch date, dated
    // 1 February 2024 at 7 % VAT, with the counts given (stale ones, if the
    // test wants them).
    void auftrag(qint64 nummer, const QString &kunde, int anzPos = 0, int anzPack = 0)
    {
        datenbank.execute(QStringLiteral("INSERT INTO \"RECHNUNG\" (\"Belegnr\", \"Redatum\", \"ReMwst\", \"kunde1\", "
                                         "\"aufnr\", \"proforma\", \"vedatum\", \"Waehrung\", \"AnzPos\", \"AnzPack\") "
                                         "VALUES (?, ?, 7, ?, ?, 'J', '03.02.2024', 'USD', ?, ?)"),
                          {nummer, QDate(2024, 2, 1), kunde, QStringLiteral("A-%1").arg(nummer), anzPos, anzPack});
    }
    // Lines of the order in a line table, numbered as given, each with a
    // text of its own in the table's third field.
    void zeilen(const QString &tabelle, qint64 nummer, const QList<int> &positionen)
    {
        const QString text = datenbank.tableDef(tabelle).fields.value(2).name;
        for (int pos : positionen)
            datenbank.execute(QStringLiteral("INSERT INTO \"%1\" (\"Belegnr\", \"Pos\", \"%2\") VALUES (?, ?, ?)")
                                  .arg(tabelle, text),
                              {nummer, pos, QStringLiteral("%1/%2").arg(nummer).arg(pos).left(3)});
    }
    QVariant wert(const QString &sql, const QVariantList &werte = {}) { return db::Query::scalar(datenbank, sql, werte); }
    QString kopf(qint64 nummer, const QString &feld)
    {
        return wert(QStringLiteral("SELECT \"%1\" FROM \"RECHNUNG\" WHERE \"Belegnr\" = ?").arg(feld), {nummer})
            .toString()
            .trimmed();
    }
    // The line numbers of the order in the table, each with its text
    // ("1=5/1"), in order.
    QStringList zeilenliste(const QString &tabelle, qint64 nummer)
    {
        const QString text = datenbank.tableDef(tabelle).fields.value(2).name;
        db::Query abfrage(datenbank, QStringLiteral("SELECT \"Pos\", \"%2\" FROM \"%1\" WHERE \"Belegnr\" = ? ORDER BY \"Pos\"")
                                         .arg(tabelle, text));
        abfrage.bind(0, nummer);
        QStringList liste;
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            liste << abfrage.value(0).toString() + u'=' + abfrage.value(1).toString().trimmed();
        return liste;
    }
    int vorschlag() { return wert(QStringLiteral("SELECT \"VorschlagNr_8\" FROM \"S_PARAME\"")).toInt(); }
};
