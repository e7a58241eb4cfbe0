/*
 * Sets up the tables a logistics test needs and gives it short ways to write and read them.
 * Records are written with plain SQL and read back through one scalar query, so checks see the
 * stored state and not what an open form holds. A table already open has to be refreshed after
 * such a write.
 */
#pragma once

// Logistics records in a test store: both tables and the parameters.
#include "support/Testspeicher.h"

#include "common/dienste/Tabelle_S_PARAME.h"
#include "orders/Tabelle_LogPos.h"
#include "orders/Tabelle_Logistik.h"
#include "platform/db/Query.h"

#include <QDate>

namespace logistiktest {

using namespace Qt::StringLiterals;

struct Logistikdaten : Testspeicher
{
    explicit Logistikdaten(Speicher speicher) : Testspeicher(speicher)
    {
        datenbank.createTable(Tabelle_Logistik());
        datenbank.createTable(Tabelle_LogPos());
        datenbank.createTable(Tabelle_S_PARAME());
        // The single parameter row; tests change its suggested number with an UPDATE that needs no
        // WHERE.
        datenbank.execute(u"INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_24\") VALUES (1, 1)"_s);
    }
    // A record with its consignee, box B filled to the last line, and so
    // many positions, position n described "Ware <nummer>/<n>".
    void beleg(int nummer, int positionen)
    {
        datenbank.execute(u"INSERT INTO \"Logistik\" (\"BELEGNR\", \"DATUM\", \"F8_1\", \"FB1\", \"FB4\") "
                          "VALUES (?, ?, ?, 'Konto 1', 'Konto 4')"_s,
                          {nummer, QDate(2024, 5, 2), u"Empfänger %1"_s.arg(nummer)});
        // Positions count from 1; with 0 the record gets none.
        for (int pos = 1; pos <= positionen; ++pos)
            datenbank.execute(u"INSERT INTO \"LogPos\" (\"BELEGNR\", \"POS\", \"F31_2\", \"F33_1\", \"F44_1\") "
                              "VALUES (?, ?, ?, '84713000', 'Vermerk')"_s,
                              {nummer, pos, u"Ware %1/%2"_s.arg(nummer).arg(pos)});
    }
    QVariant wert(const QString &sql, const QVariantList &werte = {})
    {
        return db::Query::scalar(datenbank, sql, werte);
    }
    QString kopf(int nummer, const QString &feld)
    {
        // A column name cannot be bound as a parameter, so feld is set into the text and must name
        // an existing column. NULL reads as an empty string.
        return wert(u"SELECT \"%1\" FROM \"Logistik\" WHERE \"BELEGNR\" = ?"_s.arg(feld), {nummer})
            .toString()
            .trimmed();
    }
    QString position(int nummer, int pos, const QString &feld)
    {
        return wert(u"SELECT \"%1\" FROM \"LogPos\" WHERE \"BELEGNR\" = ? AND \"POS\" = ?"_s.arg(feld), {nummer, pos})
            .toString()
            .trimmed();
    }
    int positionen(int nummer)
    {
        return wert(u"SELECT COUNT(*) FROM \"LogPos\" WHERE \"BELEGNR\" = ?"_s, {nummer}).toInt();
    }
    int belege() { return wert(u"SELECT COUNT(*) FROM \"Logistik\""_s).toInt(); }
};

} // namespace logistiktest
