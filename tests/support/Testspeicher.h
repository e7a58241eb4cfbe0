#pragma once

// A temporary data store under the alias Z_Tavero the registers open: a
// fresh folder on SQLite, or a schema of its own on the PostgreSQL server
// RAZAZU_TEST_PG names, dropped again at the end.

#include "platform/db/Database.h"
#include "support/PgTestSchema.h"

#include <gtest/gtest.h>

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

    // From now on the store refuses to write `wert` into that field of the
    // table, with `meldung` as the engine's message.
    void schreibenVerweigern(const QString &tabelle, const QString &feld, const QString &wert, const QString &meldung)
    {
        const QString ziel = datenbank.quote(datenbank.storeTableName(tabelle));
        if (datenbank.backend() == db::Database::Backend::SQLite) {
            datenbank.execute(QStringLiteral("CREATE TRIGGER nein BEFORE UPDATE ON %1 WHEN NEW.%2 = '%3' "
                                             "BEGIN SELECT RAISE(ABORT, '%4'); END")
                                  .arg(ziel, datenbank.quote(feld), wert, meldung));
            return;
        }
        const QString funktion = schema + QStringLiteral(".nein()");
        datenbank.execute(QStringLiteral("CREATE FUNCTION %1 RETURNS trigger AS $f$ BEGIN IF NEW.%2 = '%3' THEN "
                                         "RAISE EXCEPTION '%4'; END IF; RETURN NEW; END $f$ LANGUAGE plpgsql")
                              .arg(funktion, datenbank.quote(feld), wert, meldung));
        datenbank.execute(
            QStringLiteral("CREATE TRIGGER nein BEFORE UPDATE ON %1 FOR EACH ROW EXECUTE FUNCTION %2").arg(ziel, funktion));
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
        if (GetParam() == Speicher::PostgreSQL && qEnvironmentVariableIsEmpty("RAZAZU_TEST_PG"))
            GTEST_SKIP() << "RAZAZU_TEST_PG not set";
        daten = std::make_unique<Daten>(GetParam());
    }
    void TearDown() override { daten.reset(); }

    std::unique_ptr<Daten> daten;
};

#define SPEICHER_TESTS(Suite) \
    INSTANTIATE_TEST_SUITE_P(Speicher, Suite, testing::Values(Speicher::SQLite, Speicher::PostgreSQL), speicherName)
