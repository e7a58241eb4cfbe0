#pragma once

// The UPS waybills' table in a temporary data store (see Testspeicher), with
// S_PARAME's one record.

#include "common/Tabelle_S_PARAME.h"
#include "platform/db/Query.h"
#include "support/Testspeicher.h"
#include "transport/Tabelle_B_UPS.h"

inline constexpr int upsMaster = 2000000000;

struct Upsdaten : Testspeicher
{
    explicit Upsdaten(Speicher speicher) : Testspeicher(speicher)
    {
        datenbank.createTable(Tabelle_B_UPS());
        datenbank.createTable(Tabelle_S_PARAME());
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_22\") VALUES (1, 1)"));
    }
    // A waybill to `empfaenger` (U2_5) dated "01.03.2024", with the given
    // fields besides.
    void frachtbrief(int nummer, const QString &empfaenger, QList<std::pair<QString, QVariant>> felder = {})
    {
        QStringList spalten{QStringLiteral("\"BelegNr\""), QStringLiteral("\"Datum\"")};
        QStringList platz{QStringLiteral("?"), QStringLiteral("?")};
        QVariantList werte{nummer, nummer == upsMaster ? QStringLiteral("1") : QStringLiteral("01.03.2024")};
        if (!empfaenger.isEmpty())
            felder.prepend({QStringLiteral("U2_5"), empfaenger});
        for (const auto &[feld, wert] : felder) {
            spalten << datenbank.quote(feld);
            platz << QStringLiteral("?");
            werte << wert;
        }
        datenbank.execute(
            QStringLiteral("INSERT INTO \"B_UPS\" (%1) VALUES (%2)").arg(spalten.join(u','), platz.join(u',')), werte);
    }
    QVariant wert(const QString &sql, const QVariantList &werte = {})
    {
        return db::Query::scalar(datenbank, sql, werte);
    }
    QString feld(int nummer, const QString &name)
    {
        return wert(QStringLiteral("SELECT %1 FROM \"B_UPS\" WHERE \"BelegNr\" = ?").arg(datenbank.quote(name)),
                    {nummer})
            .toString();
    }
    void setzen(const QString &sql, const QVariantList &werte = {}) { datenbank.execute(sql, werte); }
    void vorschlagSetzen(int vorschlag)
    {
        setzen(QStringLiteral("UPDATE \"S_PARAME\" SET \"VorschlagNr_22\" = ?"), {vorschlag});
    }
    int vorschlag() { return wert(QStringLiteral("SELECT \"VorschlagNr_22\" FROM \"S_PARAME\"")).toInt(); }
    QList<int> belege()
    {
        QList<int> nummern;
        db::Query abfrage(datenbank, QStringLiteral("SELECT \"BelegNr\" FROM \"B_UPS\" ORDER BY \"BelegNr\""));
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            nummern << abfrage.value(0).toInt();
        return nummern;
    }
    // Inserting the waybill of that number fails with the store's message.
    void anlegenVerweigern(int nummer)
    {
        const QString tabelle = datenbank.quote(datenbank.storeTableName(QStringLiteral("B_UPS")));
        if (schema.isEmpty()) {
            setzen(QStringLiteral("CREATE TRIGGER nein BEFORE INSERT ON %1 WHEN NEW.\"BelegNr\" = %2 "
                                  "BEGIN SELECT RAISE(ABORT, 'Frachtbrief abgelehnt'); END")
                       .arg(tabelle)
                       .arg(nummer));
            return;
        }
        const QString funktion = schema + QStringLiteral(".nein()");
        setzen(QStringLiteral("CREATE FUNCTION %1 RETURNS trigger AS $f$ BEGIN IF NEW.\"BelegNr\" = %2 "
                              "THEN RAISE EXCEPTION 'Frachtbrief abgelehnt'; END IF; RETURN NEW; "
                              "END $f$ LANGUAGE plpgsql")
                   .arg(funktion)
                   .arg(nummer));
        setzen(QStringLiteral("CREATE TRIGGER nein BEFORE INSERT ON %1 FOR EACH ROW EXECUTE FUNCTION %2")
                   .arg(tabelle, funktion));
    }
};

using UpsTest = SpeicherTest<Upsdaten>;
