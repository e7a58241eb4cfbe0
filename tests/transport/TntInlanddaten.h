#pragma once

// The TNT domestic consignment notes' table in a temporary data store (see
// Testspeicher), with S_PARAME's one record.

#include "common/Tabelle_S_PARAME.h"
#include "platform/db/Query.h"
#include "support/Testspeicher.h"
#include "transport/Tabelle_B_PDIEN1.h"

#include <QDate>

inline constexpr int tntInlandMaster = 2000000000;

struct TntInlanddaten : Testspeicher
{
    explicit TntInlanddaten(Speicher speicher) : Testspeicher(speicher)
    {
        datenbank.createTable(Tabelle_B_PDIEN1());
        datenbank.createTable(Tabelle_S_PARAME());
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_171\") VALUES (1, 1)"));
    }
    // A note to `empfaenger` (T3_1) dated 1 March 2024, with the given fields
    // besides.
    void frachtbrief(int nummer, const QString &empfaenger, QList<std::pair<QString, QVariant>> felder = {})
    {
        QStringList spalten{QStringLiteral("\"BelegNr\""), QStringLiteral("\"Datum\"")};
        QStringList platz{QStringLiteral("?"), QStringLiteral("?")};
        QVariantList werte{nummer, QDate(2024, 3, 1)};
        if (!empfaenger.isEmpty())
            felder.prepend({QStringLiteral("T3_1"), empfaenger});
        for (const auto &[feld, wert] : felder) {
            if (feld == QLatin1String("Datum")) {
                werte[1] = wert;
                continue;
            }
            spalten << datenbank.quote(feld);
            platz << QStringLiteral("?");
            werte << wert;
        }
        datenbank.execute(
            QStringLiteral("INSERT INTO \"B_PDIEN1\" (%1) VALUES (%2)").arg(spalten.join(u','), platz.join(u',')),
            werte);
    }
    QVariant wert(const QString &sql, const QVariantList &werte = {})
    {
        return db::Query::scalar(datenbank, sql, werte);
    }
    QVariant feld(int nummer, const QString &name)
    {
        return wert(QStringLiteral("SELECT %1 FROM \"B_PDIEN1\" WHERE \"BelegNr\" = ?").arg(datenbank.quote(name)),
                    {nummer});
    }
    void vorschlagSetzen(int vorschlag)
    {
        datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET \"VorschlagNr_171\" = ?"), {vorschlag});
    }
    int vorschlag() { return wert(QStringLiteral("SELECT \"VorschlagNr_171\" FROM \"S_PARAME\"")).toInt(); }
    QString festeFelder() { return wert(QStringLiteral("SELECT \"Memo_171\" FROM \"S_PARAME\"")).toString(); }
    QList<int> belege()
    {
        QList<int> nummern;
        db::Query abfrage(datenbank, QStringLiteral("SELECT \"BelegNr\" FROM \"B_PDIEN1\" ORDER BY \"BelegNr\""));
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            nummern << abfrage.value(0).toInt();
        return nummern;
    }
};

using TntInlandTest = SpeicherTest<TntInlanddaten>;
