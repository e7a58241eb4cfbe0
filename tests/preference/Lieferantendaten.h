#pragma once

// The supplier declarations' table in a temporary data store (see
// Testspeicher), with S_PARAME's one record.

#include "common/Tabelle_S_PARAME.h"
#include "platform/db/Query.h"
#include "preference/Tabelle_Lieferantenerklaerung.h"
#include "support/Testspeicher.h"

#include <QDate>

struct Lieferantendaten : Testspeicher
{
    static constexpr int master = 2000000000;

    explicit Lieferantendaten(Speicher speicher) : Testspeicher(speicher)
    {
        datenbank.createTable(Tabelle_Lieferantenerklaerung());
        datenbank.createTable(Tabelle_S_PARAME());
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"Vorschlag_LL\") VALUES (1, 1)"));
    }
    // A declaration of that kind (null: none set, as in the master record)
    // with the given fields besides.
    void erklaerung(int nummer, std::optional<bool> langzeit, QList<std::pair<QString, QVariant>> felder = {})
    {
        QStringList spalten{QStringLiteral("\"BelegNr\""), QStringLiteral("\"Datum\"")};
        QStringList platz{QStringLiteral("?"), QStringLiteral("?")};
        QVariantList werte{nummer, QDate(2024, 5, 2)};
        if (langzeit)
            felder.prepend({QStringLiteral("Art"), *langzeit});
        for (const auto &[feld, wert] : felder) {
            spalten << datenbank.quote(feld);
            platz << QStringLiteral("?");
            werte << wert;
        }
        datenbank.execute(QStringLiteral("INSERT INTO \"Lieferantenerklaerung\" (%1) VALUES (%2)")
                              .arg(spalten.join(u','), platz.join(u',')),
                          werte);
    }
    QVariant wert(const QString &sql, const QVariantList &werte = {})
    {
        return db::Query::scalar(datenbank, sql, werte);
    }
    QVariant feld(int nummer, const QString &name)
    {
        return wert(QStringLiteral("SELECT %1 FROM \"Lieferantenerklaerung\" WHERE \"BelegNr\" = ?")
                        .arg(datenbank.quote(name)),
                    {nummer});
    }
    void parameter(const QString &feld, const QVariant &inhalt)
    {
        datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET %1 = ?").arg(datenbank.quote(feld)), {inhalt});
    }
    int vorschlag() { return wert(QStringLiteral("SELECT \"Vorschlag_LL\" FROM \"S_PARAME\"")).toInt(); }
    QList<int> belege()
    {
        QList<int> nummern;
        db::Query abfrage(datenbank,
                          QStringLiteral("SELECT \"BelegNr\" FROM \"Lieferantenerklaerung\" ORDER BY \"BelegNr\""));
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            nummern << abfrage.value(0).toInt();
        return nummern;
    }
};

using LieferantenTest = SpeicherTest<Lieferantendaten>;
