#pragma once

// The TNT worldwide notes' table in a temporary data store (see
// Testspeicher), with S_PARAME's one record.

#include "common/Tabelle_S_PARAME.h"
#include "platform/db/Query.h"
#include "support/Testspeicher.h"
#include "transport/Tabelle_B_PDIEN2.h"

inline constexpr int tntMaster = 2000000000;

struct TntWeltweitdaten : Testspeicher
{
    explicit TntWeltweitdaten(Speicher speicher) : Testspeicher(speicher)
    {
        datenbank.createTable(Tabelle_B_PDIEN2());
        datenbank.createTable(Tabelle_S_PARAME());
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_172\") VALUES (1, 1)"));
    }
    // A note to `empfaenger` (TNT2_1) dated "01.03.2024" (the master "1"),
    // with the given fields besides; a field given replaces the date.
    void note(int nummer, const QString &empfaenger, const QList<std::pair<QString, QVariant>> &felder = {})
    {
        QHash<QString, QVariant> werte{{QStringLiteral("BelegNr"), nummer},
                                       {QStringLiteral("Datum"), nummer == tntMaster ? QStringLiteral("1")
                                                                                     : QStringLiteral("01.03.2024")}};
        if (!empfaenger.isEmpty())
            werte.insert(QStringLiteral("TNT2_1"), empfaenger);
        for (const auto &[feld, wert] : felder)
            werte.insert(feld, wert);
        QStringList spalten;
        QVariantList inhalte;
        for (auto it = werte.cbegin(); it != werte.cend(); ++it) {
            spalten << datenbank.quote(it.key());
            inhalte << it.value();
        }
        datenbank.execute(QStringLiteral("INSERT INTO \"B_PDIEN2\" (%1) VALUES (%2)")
                              .arg(spalten.join(u','), QStringList(spalten.size(), QStringLiteral("?")).join(u',')),
                          inhalte);
    }
    QVariant wert(const QString &sql, const QVariantList &werte = {})
    {
        return db::Query::scalar(datenbank, sql, werte);
    }
    QString feld(int nummer, const QString &name)
    {
        return wert(QStringLiteral("SELECT %1 FROM \"B_PDIEN2\" WHERE \"BelegNr\" = ?").arg(datenbank.quote(name)),
                    {nummer})
            .toString();
    }
    void vorschlagSetzen(int vorschlag)
    {
        datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET \"VorschlagNr_172\" = ?"), {vorschlag});
    }
    int vorschlag() { return wert(QStringLiteral("SELECT \"VorschlagNr_172\" FROM \"S_PARAME\"")).toInt(); }
    QList<int> belege()
    {
        QList<int> nummern;
        db::Query abfrage(datenbank, QStringLiteral("SELECT \"BelegNr\" FROM \"B_PDIEN2\" ORDER BY \"BelegNr\""));
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            nummern << abfrage.value(0).toInt();
        return nummern;
    }
};

using TntWeltweitTest = SpeicherTest<TntWeltweitdaten>;
