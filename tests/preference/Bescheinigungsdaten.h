#pragma once

// A movement certificate's table (EUR.1, EUR-MED) in a temporary data
// store (see Testspeicher), with S_PARAME's one record holding the
// family's proposal.

#include "common/Tabelle_S_PARAME.h"
#include "platform/db/Query.h"
#include "platform/db/TableDef.h"
#include "support/Testspeicher.h"

#include <QDate>

inline constexpr int masterNr = 2000000000;

struct Bescheinigungsdaten : Testspeicher
{
    Bescheinigungsdaten(Speicher speicher, const db::TableDef &tabelle, const QString &vorschlagsfeld)
        : Testspeicher(speicher), tabelle(tabelle.name), vorschlagsfeld(vorschlagsfeld)
    {
        datenbank.createTable(tabelle);
        datenbank.createTable(Tabelle_S_PARAME());
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", %1) VALUES (1, 1)")
                              .arg(datenbank.quote(vorschlagsfeld)));
    }
    // A certificate to consignee `empfaenger` (box 3, line 1), with the
    // given fields besides.
    void bescheinigung(int nummer, const QString &empfaenger, QList<std::pair<QString, QString>> felder = {})
    {
        QStringList spalten{QStringLiteral("\"Belegnr\""), QStringLiteral("\"Datum\"")};
        QStringList platz{QStringLiteral("?"), QStringLiteral("?")};
        QVariantList werte{nummer, QDate(2024, 5, 2)};
        if (!empfaenger.isEmpty())
            felder.prepend({QStringLiteral("we3_1"), empfaenger});
        for (const auto &[feld, wert] : felder) {
            spalten << datenbank.quote(feld);
            platz << QStringLiteral("?");
            werte << wert;
        }
        datenbank.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(datenbank.quote(tabelle), spalten.join(u','), platz.join(u',')),
                          werte);
    }
    // One field of certificate `nummer` (a tick as a bool).
    void setzen(int nummer, const QString &feld, const QVariant &inhalt)
    {
        datenbank.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE \"Belegnr\" = ?")
                              .arg(datenbank.quote(tabelle), datenbank.quote(feld)),
                          {inhalt, nummer});
    }
    QVariant wert(const QString &sql, const QVariantList &werte = {})
    {
        return db::Query::scalar(datenbank, sql, werte);
    }
    QString feld(int nummer, const QString &name)
    {
        return wert(QStringLiteral("SELECT %1 FROM %2 WHERE \"Belegnr\" = ?")
                        .arg(datenbank.quote(name), datenbank.quote(tabelle)),
                    {nummer})
            .toString();
    }
    // A tick as the store holds it.
    bool angekreuzt(int nummer, const QString &name)
    {
        return wert(QStringLiteral("SELECT %1 FROM %2 WHERE \"Belegnr\" = ?")
                        .arg(datenbank.quote(name), datenbank.quote(tabelle)),
                    {nummer})
            .toBool();
    }
    void parameter(const QString &feld, const QVariant &inhalt)
    {
        datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET %1 = ?").arg(datenbank.quote(feld)), {inhalt});
    }
    int vorschlag()
    {
        return wert(QStringLiteral("SELECT %1 FROM \"S_PARAME\"").arg(datenbank.quote(vorschlagsfeld))).toInt();
    }
    QList<int> belege()
    {
        QList<int> nummern;
        db::Query abfrage(datenbank,
                          QStringLiteral("SELECT \"Belegnr\" FROM %1 ORDER BY \"Belegnr\"").arg(datenbank.quote(tabelle)));
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            nummern << abfrage.value(0).toInt();
        return nummern;
    }

    const QString tabelle;
    const QString vorschlagsfeld;
};
