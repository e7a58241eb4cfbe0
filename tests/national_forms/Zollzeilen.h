#pragma once

// A temporary data store (see Testspeicher) of the customs forms' tests:
// rows written field by field, single values read by statement.

#include "platform/db/Query.h"
#include "support/Testspeicher.h"

#include <QStringList>
#include <QVariant>

struct Zollzeilen : Testspeicher
{
    explicit Zollzeilen(Speicher speicher) : Testspeicher(speicher) {}

    void zeile(const QString &tabelle, const QList<std::pair<QString, QVariant>> &felder)
    {
        QStringList spalten;
        QStringList platz;
        QVariantList werte;
        for (const auto &[feld, wert] : felder) {
            spalten << datenbank.quote(feld);
            platz << QStringLiteral("?");
            werte << wert;
        }
        datenbank.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(datenbank.quote(tabelle), spalten.join(u','), platz.join(u',')),
                          werte);
    }
    QVariant wert(const QString &sql, const QVariantList &werte = {}) { return db::Query::scalar(datenbank, sql, werte); }
};
