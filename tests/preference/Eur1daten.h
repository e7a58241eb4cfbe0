#pragma once

// The EUR.1's table in a temporary data store (see Testspeicher), with
// S_PARAME's one record.

#include "common/Tabelle_S_PARAME.h"
#include "platform/db/Query.h"
#include "preference/Tabelle_EUR1.h"
#include "support/Testspeicher.h"

#include <QDate>

inline constexpr int masterNr = 2000000000;

struct Eur1daten : Testspeicher
{
    explicit Eur1daten(Speicher speicher) : Testspeicher(speicher)
    {
        datenbank.createTable(Tabelle_EUR1());
        datenbank.createTable(Tabelle_S_PARAME());
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_3\") VALUES (1, 1)"));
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
        datenbank.execute(
            QStringLiteral("INSERT INTO \"EUR1\" (%1) VALUES (%2)").arg(spalten.join(u','), platz.join(u',')), werte);
    }
    QVariant wert(const QString &sql, const QVariantList &werte = {})
    {
        return db::Query::scalar(datenbank, sql, werte);
    }
    QString feld(int nummer, const QString &name)
    {
        return wert(QStringLiteral("SELECT %1 FROM \"EUR1\" WHERE \"Belegnr\" = ?").arg(datenbank.quote(name)), {nummer})
            .toString();
    }
    void parameter(const QString &feld, const QVariant &inhalt)
    {
        datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET %1 = ?").arg(datenbank.quote(feld)), {inhalt});
    }
    int vorschlag() { return wert(QStringLiteral("SELECT \"VorschlagNr_3\" FROM \"S_PARAME\"")).toInt(); }
    QList<int> belege()
    {
        QList<int> nummern;
        db::Query abfrage(datenbank, QStringLiteral("SELECT \"Belegnr\" FROM \"EUR1\" ORDER BY \"Belegnr\""));
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            nummern << abfrage.value(0).toInt();
        return nummern;
    }
};

using Eur1Test = SpeicherTest<Eur1daten>;
