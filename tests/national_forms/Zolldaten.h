/*
 * Sets up the store for the supplementary declaration tests and gives them short ways to write and
 * check declarations. Construction creates the tables and the S_PARAME record and leaves headers
 * and positions empty. The writers add the key columns to the fields a test passes; the readers
 * return plain text or numbers, so a test can compare a whole declaration's positions in one line.
 */
#pragma once

// The supplementary customs declarations' tables in a temporary data store
// (see Zollzeilen): headers in B_ZOLL1, positions in B_ZOLL2, and
// S_PARAME's one record.

#include "Zollzeilen.h"

#include "common/dienste/Tabelle_S_PARAME.h"
#include "national_forms/Tabelle_B_ZOLL1.h"
#include "national_forms/Tabelle_B_ZOLL2.h"
#include "platform/db/Query.h"

#include <QStringList>
#include <QVariant>

struct Zolldaten : Zollzeilen
{
    static constexpr int master = 2000000000;

    explicit Zolldaten(Speicher speicher) : Zollzeilen(speicher)
    {
        datenbank.createTable(Tabelle_B_ZOLL1());
        datenbank.createTable(Tabelle_B_ZOLL2());
        datenbank.createTable(Tabelle_S_PARAME());
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_19\") VALUES (1, 1)"));
    }
    // Declaration `nummer` with these header fields.
    void kopf(int nummer, QList<std::pair<QString, QVariant>> felder = {})
    {
        // Works on a copy of the caller's list, which must not name Belegnr itself.
        felder.prepend({QStringLiteral("Belegnr"), nummer});
        zeileEinfuegen(QStringLiteral("B_ZOLL1"), felder);
    }
    // Position `pos` of declaration `nummer`, shown as `posEdit`.
    void position(int nummer, int pos, const QString &posEdit, QList<std::pair<QString, QVariant>> felder = {})
    {
        // Each prepend goes to the front, so the row begins BelegNr, Pos, Pos_Edit.
        felder.prepend({QStringLiteral("Pos_Edit"), posEdit});
        felder.prepend({QStringLiteral("Pos"), pos});
        felder.prepend({QStringLiteral("BelegNr"), nummer});
        zeileEinfuegen(QStringLiteral("B_ZOLL2"), felder);
    }
    QString kopffeld(int nummer, const QString &feld)
    {
        return wert(QStringLiteral("SELECT %1 FROM \"B_ZOLL1\" WHERE \"Belegnr\" = ?").arg(datenbank.quote(feld)),
                    {nummer})
            .toString();
    }
    // The positions of `nummer` as "Pos/Pos_Edit", in position order.
    QStringList positionen(int nummer)
    {
        QStringList text;
        db::Query abfrage(datenbank, QStringLiteral("SELECT \"Pos\", \"Pos_Edit\" FROM \"B_ZOLL2\" WHERE \"BelegNr\" = ? "
                                                    "ORDER BY \"Pos\""));
        // The parameter index counts from 0, and the value has to be bound before the query is
        // opened.
        abfrage.bind(0, nummer);
        // Pos 2 shown as "1a" becomes "2/1a". Without rows, eof holds at once and the list stays
        // empty.
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            text << abfrage.value(0).toString() + u'/' + abfrage.value(1).toString();
        return text;
    }
    QList<int> belege()
    {
        QList<int> nummern;
        // The master's number is listed too once its row exists, after the smaller ones.
        db::Query abfrage(datenbank, QStringLiteral("SELECT \"Belegnr\" FROM \"B_ZOLL1\" ORDER BY \"Belegnr\""));
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            nummern << abfrage.value(0).toInt();
        return nummern;
    }
};

using ZollTest = SpeicherTest<Zolldaten>;
