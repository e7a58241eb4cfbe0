#pragma once

// The parcel cards' table in a temporary data store (see Testspeicher), with
// S_PARAME's one record.

#include "common/Tabelle_S_PARAME.h"
#include "platform/db/Query.h"
#include "support/Testspeicher.h"
#include "transport/Tabelle_B_PACKET.h"

#include <QVariant>

inline constexpr int paketMaster = 2000000000;

struct Paketdaten : Testspeicher
{
    explicit Paketdaten(Speicher speicher) : Testspeicher(speicher)
    {
        datenbank.createTable(Tabelle_B_PACKET());
        datenbank.createTable(Tabelle_S_PARAME());
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_15\") VALUES (1, 1)"));
    }
    // A card to `empfaenger` (An_1) dated "01.03.2024" (the master "1"),
    // with the given fields besides.
    void karte(int nummer, const QString &empfaenger, QList<std::pair<QString, QVariant>> felder = {})
    {
        QStringList spalten{QStringLiteral("\"BelegNr\""), QStringLiteral("\"Datum\"")};
        QVariantList werte{nummer, nummer == paketMaster ? QStringLiteral("1") : QStringLiteral("01.03.2024")};
        if (!empfaenger.isEmpty())
            felder.prepend({QStringLiteral("An_1"), empfaenger});
        for (const auto &[feld, wert] : felder) {
            spalten << datenbank.quote(feld);
            werte << wert;
        }
        const QStringList platz(werte.size(), QStringLiteral("?"));
        datenbank.execute(
            QStringLiteral("INSERT INTO \"B_PACKET\" (%1) VALUES (%2)").arg(spalten.join(u','), platz.join(u',')), werte);
    }
    QVariant wert(const QString &sql, const QVariantList &werte = {})
    {
        return db::Query::scalar(datenbank, sql, werte);
    }
    // The field of the card as stored, null as an invalid QVariant.
    QVariant gespeichert(int nummer, const QString &name)
    {
        return wert(QStringLiteral("SELECT %1 FROM \"B_PACKET\" WHERE \"BelegNr\" = ?").arg(datenbank.quote(name)),
                    {nummer});
    }
    QString feld(int nummer, const QString &name) { return gespeichert(nummer, name).toString(); }
    void parameter(const QString &feld, const QVariant &inhalt)
    {
        datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET %1 = ?").arg(datenbank.quote(feld)), {inhalt});
    }
    int vorschlag() { return wert(QStringLiteral("SELECT \"VorschlagNr_15\" FROM \"S_PARAME\"")).toInt(); }
    QList<int> belege()
    {
        QList<int> nummern;
        db::Query abfrage(datenbank, QStringLiteral("SELECT \"BelegNr\" FROM \"B_PACKET\" ORDER BY \"BelegNr\""));
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            nummern << abfrage.value(0).toInt();
        return nummern;
    }
};

using PaketTest = SpeicherTest<Paketdaten>;
