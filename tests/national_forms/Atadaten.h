/*
 * Gives carnet tests a database with the tables they need, short calls to fill it and short calls
 * to read it back. The constructor creates the tables, so each test starts by adding headers and
 * goods lines, which share the carnet number in "belegnr". The readers query the tables directly,
 * so a test sees what was stored and not what a form displays.
 */
#pragma once

// The A.T.A. carnets' tables in a temporary data store (see Testspeicher):
// headers in B_ATA, the goods lists in B_ATA1, and S_PARAME's one record.

#include "common/dienste/Tabelle_S_PARAME.h"
#include "national_forms/Tabelle_B_ATA.h"
#include "national_forms/Tabelle_B_ATA1.h"
#include "platform/db/Query.h"
#include "support/Testspeicher.h"

#include <QStringList>
#include <QVariant>

struct Atadaten : Testspeicher
{
    static constexpr int master = 2000000000;

    explicit Atadaten(Speicher speicher) : Testspeicher(speicher)
    {
        datenbank.createTable(Tabelle_B_ATA());
        datenbank.createTable(Tabelle_B_ATA1());
        datenbank.createTable(Tabelle_S_PARAME());
        // Needs the table created just above.
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_14\") VALUES (1, 1)"));
    }
    // Carnet `nummer` with these header fields.
    void kopf(int nummer, QList<std::pair<QString, QVariant>> felder = {})
    {
        felder.prepend({QStringLiteral("belegnr"), nummer});
        zeileEinfuegen(QStringLiteral("B_ATA"), felder);
    }
    // Line `nr` of carnet `nummer`: its kind and first description line.
    void ware(int nummer, int nr, const QString &art, const QString &bez,
              QList<std::pair<QString, QVariant>> felder = {})
    {
        // Each prepend goes to the front, so the calls run backwards: the row ends up as belegnr,
        // nr, AMS, bez, then the caller's extra fields.
        felder.prepend({QStringLiteral("bez"), bez});
        felder.prepend({QStringLiteral("AMS"), art});
        felder.prepend({QStringLiteral("nr"), nr});
        felder.prepend({QStringLiteral("belegnr"), nummer});
        zeileEinfuegen(QStringLiteral("B_ATA1"), felder);
    }
    QVariant wert(const QString &sql, const QVariantList &werte = {}) { return db::Query::scalar(datenbank, sql, werte); }
    QString feld(int nummer, const QString &feld)
    {
        // A column name cannot be a bound parameter, so it is quoted into the text while the
        // number is bound. A NULL reads as an empty string.
        return wert(QStringLiteral("SELECT %1 FROM \"B_ATA\" WHERE \"belegnr\" = ?").arg(datenbank.quote(feld)),
                    {nummer})
            .toString();
    }
    // The lines of `nummer` as "nr/AMS/bez", in number order.
    QStringList waren(int nummer)
    {
        QStringList text;
        db::Query abfrage(datenbank, QStringLiteral("SELECT \"nr\", \"AMS\", \"bez\" FROM \"B_ATA1\" "
                                                    "WHERE \"belegnr\" = ? ORDER BY \"nr\""));
        abfrage.bind(0, nummer);
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            text << QStringLiteral("%1/%2/%3").arg(abfrage.value(0).toString(), abfrage.value(1).toString(),
                                                   abfrage.value(2).toString());
        return text;
    }
    // Reads headers alone: a carnet with only goods lines does not appear.
    QList<int> belege()
    {
        QList<int> nummern;
        db::Query abfrage(datenbank, QStringLiteral("SELECT \"belegnr\" FROM \"B_ATA\" ORDER BY \"belegnr\""));
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            nummern << abfrage.value(0).toInt();
        return nummern;
    }
};

using AtaTest = SpeicherTest<Atadaten>;
