#pragma once

// A temporary data store under the alias Z_Tavero the registers open: a
// fresh folder on SQLite, or a schema of its own on the PostgreSQL server
// RAZAZU_TEST_PG names, dropped again at the end.

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "support/OhneServer.h"
#include "support/PgTestSchema.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>

#include <utility>

enum class Speicher { SQLite, PostgreSQL };

inline std::string speicherName(const testing::TestParamInfo<Speicher> &info)
{
    return info.param == Speicher::SQLite ? "SQLite" : "PostgreSQL";
}

struct Testspeicher
{
    // ordnerPfad: an existing store to open as it is (a child process's).
    explicit Testspeicher(Speicher speicher, const QString &ordnerPfad = {})
        : datenbank(db::Database::alias(QStringLiteral("Z_Tavero")))
    {
        if (speicher == Speicher::PostgreSQL && ordnerPfad.isEmpty())
            schema = pgTestSchema(ordner, QStringLiteral("t_"));
        datenbank.setPath(ordnerPfad.isEmpty() ? ordner.path() : ordnerPfad);
        datenbank.open();
    }
    ~Testspeicher()
    {
        dropPgTestSchema(datenbank, schema);
        datenbank.close();
    }
    Testspeicher(const Testspeicher &) = delete;
    Testspeicher &operator=(const Testspeicher &) = delete;

    // The rows of the table whose first field is `nummer`, in the order of
    // that field (none: as the store gives them): every stored field as the
    // store holds it, "table.name=value" a line.
    QStringList zeilenText(const QString &tabelle, qint64 nummer, const QString &ordnung)
    {
        const db::TableDef def = datenbank.tableDef(tabelle);
        QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
                          .arg(datenbank.quote(datenbank.storeTableName(tabelle)), datenbank.quote(def.fields.value(0).name));
        if (!ordnung.isEmpty())
            sql += QStringLiteral(" ORDER BY ") + datenbank.quote(ordnung);
        db::Query abfrage(datenbank, sql);
        abfrage.bind(0, nummer);
        QStringList text;
        for (abfrage.open(); !abfrage.eof(); abfrage.next()) {
            for (const db::FieldDef &feld : def.fields)
                text << tabelle + u'.' + feld.name + u'=' + abfrage.value(feld.name).toString();
        }
        return text;
    }

    // A document as the store holds it: its header row, then its lines in
    // each line table by their position (the second field).
    QStringList belegText(const QString &kopf, const QStringList &zeilentabellen, qint64 nummer)
    {
        QStringList text = zeilenText(kopf, nummer, QString());
        for (const QString &tabelle : zeilentabellen)
            text << zeilenText(tabelle, nummer, datenbank.tableDef(tabelle).fields.value(1).name);
        return text;
    }

    // A row of the table with these fields, the others left empty.
    void zeileEinfuegen(const QString &tabelle, const QList<std::pair<QString, QVariant>> &felder)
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

    // The store refuses to write `wert` into the field of the table (insert
    // or update) with the message, as a check of its own would.
    void schreibenAblehnen(const QString &tabelle, const QString &feld, const QString &wert, const QString &meldung)
    {
        ablehnenWenn(tabelle, {QStringLiteral("INSERT"), QStringLiteral("UPDATE")},
                     QStringLiteral("NEW.\"%1\" = '%2'").arg(feld, wert), meldung);
    }
    // The store refuses each write of these kinds ("INSERT", "UPDATE",
    // "DELETE") to the table whose row meets the condition (on NEW, on OLD
    // for a delete), with the message.
    void ablehnenWenn(const QString &tabelle, const QStringList &arten, const QString &bedingung, const QString &meldung)
    {
        const QString ziel = datenbank.quote(datenbank.storeTableName(tabelle));
        const QString name = QStringLiteral("nein_") + tabelle.toLower();
        if (schema.isEmpty()) {
            for (const QString &art : arten)
                datenbank.execute(QStringLiteral("CREATE TRIGGER %1_%2 BEFORE %2 ON %3 WHEN %4 "
                                                 "BEGIN SELECT RAISE(ABORT, '%5'); END")
                                      .arg(name, art, ziel, bedingung, meldung));
            return;
        }
        const QString funktion = schema + QLatin1Char('.') + name + QStringLiteral("()");
        datenbank.execute(QStringLiteral("CREATE FUNCTION %1 RETURNS trigger AS $f$ BEGIN IF %2 THEN RAISE EXCEPTION "
                                         "'%3'; END IF; IF TG_OP = 'DELETE' THEN RETURN OLD; END IF; RETURN NEW; END $f$ "
                                         "LANGUAGE plpgsql")
                              .arg(funktion, bedingung, meldung));
        datenbank.execute(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW EXECUTE FUNCTION %4")
                              .arg(name, arten.join(QStringLiteral(" OR ")), ziel, funktion));
    }

    // The refusal of ablehnenWenn lifted again.
    void ablehnenAufheben(const QString &tabelle, const QStringList &arten)
    {
        const QString name = QStringLiteral("nein_") + tabelle.toLower();
        if (schema.isEmpty()) {
            for (const QString &art : arten)
                datenbank.execute(QStringLiteral("DROP TRIGGER %1_%2").arg(name, art));
            return;
        }
        datenbank.execute(QStringLiteral("DROP TRIGGER %1 ON %2")
                              .arg(name, datenbank.quote(datenbank.storeTableName(tabelle))));
        datenbank.execute(QStringLiteral("DROP FUNCTION %1.%2()").arg(schema, name));
    }

    TempFolder ordner;
    QString schema;
    db::Database &datenbank;
};

// A test suite over both stores; the PostgreSQL half is skipped without a
// server. Daten: the family's store (constructed from a Speicher).
template<typename Daten>
class SpeicherTest : public testing::TestWithParam<Speicher>
{
protected:
    void SetUp() override
    {
        ohneServerUeberspringen(GetParam() == Speicher::PostgreSQL);
        daten = std::make_unique<Daten>(GetParam());
    }
    void TearDown() override { daten.reset(); }

    std::unique_ptr<Daten> daten;
};

#define SPEICHER_TESTS(Suite) \
    INSTANTIATE_TEST_SUITE_P(Speicher, Suite, testing::Values(Speicher::SQLite, Speicher::PostgreSQL), speicherName)
