/*
 * Sets up a store with one document table and the parameter record, and gives tests short calls to
 * write documents and read them back. The constructor creates both tables and the single S_PARAME
 * row, which the parameter and proposal calls then update or read. Table and field names are kept
 * as strings and quoted into the SQL, while document values are bound.
 */
#pragma once

// A carrier family's table (Kurierdienst.h: one header table, no lines) in a
// temporary data store (see Testspeicher), with S_PARAME's one record and the
// family's number proposal at 1.

#include "common/Tabelle_S_PARAME.h"
#include "platform/db/Query.h"
#include "support/Testspeicher.h"

#include <QVariant>

// Fits a 32-bit int, whose largest value is 2147483647.
inline constexpr int kurierMaster = 2000000000;

struct Kurierdaten : Testspeicher
{
    // empfaenger: the field listed as the consignee.
    Kurierdaten(Speicher speicher, const db::TableDef &tabelle, const QString &vorschlagFeld, const QString &empfaenger)
        : Testspeicher(speicher), tabelle(tabelle.name), vorschlagFeld(vorschlagFeld), empfaengerFeld(empfaenger)
    {
        // Inside the constructor tabelle is the parameter, the full definition; the member of the
        // same name keeps only the table's name.
        datenbank.createTable(tabelle);
        datenbank.createTable(Tabelle_S_PARAME());
        datenbank.execute(
            QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", %1) VALUES (1, 1)").arg(datenbank.quote(vorschlagFeld)));
    }
    // A document to `empfaenger` dated "01.03.2024" (the master "1"), with
    // the given fields besides.
    void beleg(int nummer, const QString &empfaenger, QList<std::pair<QString, QVariant>> felder = {})
    {
        // Columns and values grow in step, since each value is bound by position. One extra field
        // and a consignee make four of each, and "?,?,?,?" below.
        QStringList spalten{QStringLiteral("\"BelegNr\""), QStringLiteral("\"Datum\"")};
        QVariantList werte{nummer, nummer == kurierMaster ? QStringLiteral("1") : QStringLiteral("01.03.2024")};
        // An empty consignee leaves the column out of the INSERT. Otherwise it is added here, so
        // felder should not name that field as well.
        if (!empfaenger.isEmpty())
            felder.prepend({empfaengerFeld, empfaenger});
        for (const auto &[feld, wert] : felder) {
            spalten << datenbank.quote(feld);
            werte << wert;
        }
        const QStringList platz(werte.size(), QStringLiteral("?"));
        datenbank.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(datenbank.quote(tabelle), spalten.join(u','), platz.join(u',')),
                          werte);
    }
    QVariant wert(const QString &sql, const QVariantList &werte = {})
    {
        return db::Query::scalar(datenbank, sql, werte);
    }
    // The field of the document as stored, null as a null QVariant.
    QVariant gespeichert(int nummer, const QString &name)
    {
        return wert(QStringLiteral("SELECT %1 FROM %2 WHERE \"BelegNr\" = ?")
                        .arg(datenbank.quote(name), datenbank.quote(tabelle)),
                    {nummer});
    }
    // NULL and an empty text both come back as an empty string; where the difference matters, use
    // gespeichert.
    QString feld(int nummer, const QString &name) { return gespeichert(nummer, name).toString(); }
    void parameter(const QString &feld, const QVariant &inhalt)
    {
        // Needs no WHERE, as the constructor inserts the only record.
        datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET %1 = ?").arg(datenbank.quote(feld)), {inhalt});
    }
    void vorschlagSetzen(int vorschlag) { parameter(vorschlagFeld, vorschlag); }
    int vorschlag()
    {
        return wert(QStringLiteral("SELECT %1 FROM \"S_PARAME\"").arg(datenbank.quote(vorschlagFeld))).toInt();
    }
    QList<int> belege()
    {
        QList<int> nummern;
        const QString sql = QStringLiteral("SELECT \"BelegNr\" FROM %1 ORDER BY \"BelegNr\"");
        db::Query abfrage(datenbank, sql.arg(datenbank.quote(tabelle)));
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            nummern << abfrage.value(0).toInt();
        return nummern;
    }

    QString tabelle;
    QString vorschlagFeld;
    QString empfaengerFeld;
};
