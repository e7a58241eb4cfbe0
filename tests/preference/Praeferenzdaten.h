#pragma once

// A one-table family of preference proofs in a temporary data store (see
// Testspeicher): its header table and S_PARAME's one record with the
// family's proposal at 1.

#include "common/Tabelle_S_PARAME.h"
#include "platform/db/Query.h"
#include "platform/db/TableDef.h"
#include "support/Testspeicher.h"

#include <QDate>

struct Praeferenzdaten : Testspeicher
{
    static constexpr int master = 2000000000;

    Praeferenzdaten(Speicher speicher, const db::TableDef &tabelle, const QString &vorschlagFeld)
        : Testspeicher(speicher), name(tabelle.name), schluessel(tabelle.fields.first().name),
          datum(tabelle.fields.at(1).name), vorschlagsfeld(vorschlagFeld)
    {
        datenbank.createTable(tabelle);
        datenbank.createTable(Tabelle_S_PARAME());
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", %1) VALUES (1, 1)")
                              .arg(datenbank.quote(vorschlagsfeld)));
    }
    // Document `nummer` dated 2.5.2024 with these fields.
    void beleg(int nummer, const QList<std::pair<QString, QString>> &felder = {})
    {
        QStringList spalten{datenbank.quote(schluessel), datenbank.quote(datum)};
        QStringList platz{QStringLiteral("?"), QStringLiteral("?")};
        QVariantList werte{nummer, QDate(2024, 5, 2)};
        for (const auto &[feld, wert] : felder) {
            spalten << datenbank.quote(feld);
            platz << QStringLiteral("?");
            werte << wert;
        }
        datenbank.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(datenbank.quote(name), spalten.join(u','), platz.join(u',')),
                          werte);
    }
    QVariant wert(const QString &sql, const QVariantList &werte = {})
    {
        return db::Query::scalar(datenbank, sql, werte);
    }
    QString feld(int nummer, const QString &feldname)
    {
        return wert(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                        .arg(datenbank.quote(feldname), datenbank.quote(name), datenbank.quote(schluessel)),
                    {nummer})
            .toString();
    }
    QDate datumVon(int nummer)
    {
        return wert(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                        .arg(datenbank.quote(datum), datenbank.quote(name), datenbank.quote(schluessel)),
                    {nummer})
            .toDate();
    }
    void parameter(const QString &feldname, const QVariant &inhalt)
    {
        datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET %1 = ?").arg(datenbank.quote(feldname)), {inhalt});
    }
    int vorschlag()
    {
        return wert(QStringLiteral("SELECT %1 FROM \"S_PARAME\"").arg(datenbank.quote(vorschlagsfeld))).toInt();
    }
    QList<int> belege()
    {
        QList<int> nummern;
        db::Query abfrage(datenbank, QStringLiteral("SELECT %1 FROM %2 ORDER BY %1")
                                         .arg(datenbank.quote(schluessel), datenbank.quote(name)));
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            nummern << abfrage.value(0).toInt();
        return nummern;
    }

    QString name;
    QString schluessel;
    QString datum;
    QString vorschlagsfeld;
};
