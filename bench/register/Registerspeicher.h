/*
 * Gives a benchmark two ways into the same tables: the database layer through `datenbank`, and
 * plain statements through a raw SQLite or libpq connection. The constructor's flag picks the back
 * end and leaves one of the two raw handles set; the raw methods branch on that handle. The
 * layer's database is opened before the raw connection is pointed at its tables, and it is the
 * first to go at the end. JeSpeicher builds a benchmark's fixture on first use and keeps it until
 * freigeben().
 */
#pragma once

// A register benchmark's store on either back end: a fresh SQLite file, or
// a schema of its own on the PostgreSQL server RAZAZU_TEST_PG names
// ("host=... port=... database=... user=..."), dropped at the end. Beside the
// layer's connection, the store's own client on the same tables (the SQLite
// C API or libpq) for the raw side.

#include "../RawSqlite.h"
#include "platform/db/Database.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

inline bool postgresDa()
{
    return !qEnvironmentVariable("RAZAZU_TEST_PG").trimmed().isEmpty();
}

// The server RAZAZU_TEST_PG names, as libpq takes it ("dbname=" for
// "database=").
inline std::string postgresVerbindung()
{
    QStringList verbindung;
    // The value is cut at blanks, so no setting may hold one itself. mid(9) drops the nine
    // characters of "database=": "database=bench" becomes "dbname=bench", the other pairs pass
    // unchanged.
    for (const QString &paar : qEnvironmentVariable("RAZAZU_TEST_PG").trimmed().split(u' ', Qt::SkipEmptyParts))
        verbindung << (paar.startsWith(QLatin1String("database=")) ? QStringLiteral("dbname=") + paar.mid(9) : paar);
    return verbindung.join(u' ').toStdString();
}

class Registerspeicher
{
    // Declared before `datenbank` and so destroyed after it: the folder is removed when the
    // connections to the files in it are gone.
    QTemporaryDir ordner_;

public:
    Registerspeicher(const QString &name, bool postgres)
    {
        const QString alias = name + (postgres ? QStringLiteral("Pg") : QStringLiteral("Lite"));
        if (postgres) {
            // The process number keeps two runs on one server apart: "Zeile" in process 4711 gets
            // bench_zeile_4711.
            schema_ = QStringLiteral("bench_%1_%2").arg(name.toLower()).arg(QCoreApplication::applicationPid());
            QStringList zeilen = qEnvironmentVariable("RAZAZU_TEST_PG").trimmed().split(u' ', Qt::SkipEmptyParts);
            zeilen << QStringLiteral("schema=") + schema_;
            // Takes the settings as RAZAZU_TEST_PG spells them, "database=" included, one per
            // line, plus the schema. It is written under the database's alias before open() runs.
            QFile datei(ordner_.filePath(alias + QStringLiteral(".pg")));
            if (!datei.open(QIODevice::WriteOnly))
                throw std::runtime_error("cannot write the connection file");
            datei.write(zeilen.join(u'\n').toUtf8());
            datei.close();
            pg_ = PQconnectdb(postgresVerbindung().c_str());
            if (PQstatus(pg_) != CONNECTION_OK)
                throw std::runtime_error(PQerrorMessage(pg_));
        }
        datenbank = std::make_unique<db::Database>(alias);
        datenbank->setPath(ordner_.path());
        datenbank->open();
        if (postgres) {
            roh("SET client_min_messages TO warning");
            // Raw statements name their tables without a schema; the search path, which holds for
            // this session only, leads them to the layer's tables.
            roh("SET search_path TO \"" + schema_.toStdString() + "\"");
        } else {
            lite_ = rawOpen(*datenbank, datenbank->storeFilePath());
        }
    }

    ~Registerspeicher()
    {
        // The layer's connection goes first: locks it still held would keep DROP SCHEMA waiting.
        datenbank.reset();
        if (pg_) {
            // An exception leaving a destructor would end the program, and PQfinish still has to
            // run.
            try {
                roh("DROP SCHEMA \"" + schema_.toStdString() + "\" CASCADE");
            } catch (const std::exception &) {
                // The throw-away server goes anyway.
            }
            PQfinish(pg_);
        }
        if (lite_)
            sqlite3_close_v2(lite_);
    }

    Registerspeicher(const Registerspeicher &) = delete;
    Registerspeicher &operator=(const Registerspeicher &) = delete;

    // Statements through the store's own client, without result rows.
    void roh(const std::string &sql)
    {
        if (lite_) {
            check(sqlite3_exec(lite_, sql.c_str(), nullptr, nullptr, nullptr), lite_, sql.c_str());
            return;
        }
        PGresult *ergebnis = PQexec(pg_, sql.c_str());
        // The status is taken before PQclear frees the result; the error message belongs to the
        // connection and outlives it. PGRES_TUPLES_OK passes too, so a SELECT may be run with its
        // rows dropped.
        const ExecStatusType status = PQresultStatus(ergebnis);
        PQclear(ergebnis);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            throw std::runtime_error(sql + ": " + PQerrorMessage(pg_));
    }

    // The first column of the first row, through the store's own client.
    long long rohZahl(const std::string &sql)
    {
        if (lite_) {
            sqlite3_stmt *abfrage = nullptr;
            check(sqlite3_prepare_v2(lite_, sql.c_str(), -1, &abfrage, nullptr), lite_, sql.c_str());
            // -1 stands for no row and for a failed step alike, so the answer is clear only for a
            // query that cannot yield a negative number, such as a COUNT.
            const long long zahl = sqlite3_step(abfrage) == SQLITE_ROW ? sqlite3_column_int64(abfrage, 0) : -1;
            sqlite3_finalize(abfrage);
            return zahl;
        }
        PGresult *ergebnis = PQexec(pg_, sql.c_str());
        const long long zahl = PQresultStatus(ergebnis) == PGRES_TUPLES_OK && PQntuples(ergebnis) > 0
                                   ? std::stoll(PQgetvalue(ergebnis, 0, 0))
                                   : -1;
        PQclear(ergebnis);
        return zahl;
    }

    // Every row of whole numbers, through the store's own client.
    std::vector<std::vector<long long>> rohZeilen(const std::string &sql)
    {
        std::vector<std::vector<long long>> zeilen;
        if (lite_) {
            sqlite3_stmt *abfrage = nullptr;
            check(sqlite3_prepare_v2(lite_, sql.c_str(), -1, &abfrage, nullptr), lite_, sql.c_str());
            while (sqlite3_step(abfrage) == SQLITE_ROW) {
                std::vector<long long> &zeile = zeilen.emplace_back();
                for (int i = 0; i < sqlite3_column_count(abfrage); ++i)
                    zeile.push_back(sqlite3_column_int64(abfrage, i));
            }
            sqlite3_finalize(abfrage);
            return zeilen;
        }
        PGresult *ergebnis = PQexec(pg_, sql.c_str());
        if (PQresultStatus(ergebnis) != PGRES_TUPLES_OK) {
            PQclear(ergebnis);
            throw std::runtime_error(sql + ": " + PQerrorMessage(pg_));
        }
        for (int r = 0; r < PQntuples(ergebnis); ++r) {
            std::vector<long long> &zeile = zeilen.emplace_back();
            for (int i = 0; i < PQnfields(ergebnis); ++i)
                zeile.push_back(std::stoll(PQgetvalue(ergebnis, r, i)));
        }
        PQclear(ergebnis);
        return zeilen;
    }

    // One statement ($1, $2, ... for its values), prepared once and run for
    // each row of whole numbers, through the store's own client.
    void rohJeZeile(const std::string &sql, const std::vector<std::vector<long long>> &zeilen)
    {
        if (lite_) {
            sqlite3_stmt *schritt = nullptr;
            check(sqlite3_prepare_v2(lite_, sql.c_str(), -1, &schritt, nullptr), lite_, sql.c_str());
            for (const std::vector<long long> &zeile : zeilen) {
                // SQLite takes $1, $2, ... as names and numbers them by first appearance, starting
                // at 1. The values fit only if the statement first mentions them in rising order,
                // as in SET "POS" = $1 WHERE "BELEGNR" = $2 AND "POS" = $3.
                for (std::size_t i = 0; i < zeile.size(); ++i)
                    sqlite3_bind_int64(schritt, int(i) + 1, zeile[i]);
                // The code is kept because the reset follows at once, readying the statement for
                // the next row. Bindings survive a reset, so the rows must be equally long.
                const int rc = sqlite3_step(schritt);
                sqlite3_reset(schritt);
                if (rc != SQLITE_DONE) {
                    sqlite3_finalize(schritt);
                    check(rc, lite_, sql.c_str());
                }
            }
            sqlite3_finalize(schritt);
            return;
        }
        // The empty name is libpq's unnamed statement, which lasts until the next unnamed prepare
        // or plain PQexec, so neither may come between this and the loop. With no types given, the
        // server infers them.
        PGresult *vorbereitet = PQprepare(pg_, "", sql.c_str(), 0, nullptr);
        const bool gut = PQresultStatus(vorbereitet) == PGRES_COMMAND_OK;
        PQclear(vorbereitet);
        if (!gut)
            throw std::runtime_error(sql + ": " + PQerrorMessage(pg_));
        std::vector<std::string> texte;
        std::vector<const char *> werte;
        for (const std::vector<long long> &zeile : zeilen) {
            texte.clear();
            werte.clear();
            for (long long wert : zeile)
                texte.push_back(std::to_string(wert));
            // The pointers are taken only when `texte` is complete: a push_back that reallocates
            // would move short strings and leave earlier pointers dangling.
            for (const std::string &text : texte)
                werte.push_back(text.c_str());
            PGresult *ergebnis = PQexecPrepared(pg_, "", int(werte.size()), werte.data(), nullptr, nullptr, 0);
            const ExecStatusType status = PQresultStatus(ergebnis);
            PQclear(ergebnis);
            if (status != PGRES_COMMAND_OK)
                throw std::runtime_error(sql + ": " + PQerrorMessage(pg_));
        }
    }

    bool postgres() const { return pg_ != nullptr; }

    std::unique_ptr<db::Database> datenbank;

private:
    QString schema_;
    PGconn *pg_ = nullptr;
    sqlite3 *lite_ = nullptr;
};

// One store of each kind, SQLite and PostgreSQL, made on first use; freed
// by the caller before the application ends (runQtBenchmarks' last step).
template <class Bestand>
struct JeSpeicher
{
    Bestand &operator()(bool postgres)
    {
        // operator[] puts in an empty pointer at first; should the fixture's constructor throw, it
        // stays empty and the next call tries again.
        auto &eintrag = bestaende[postgres];
        if (!eintrag)
            eintrag = std::make_unique<Bestand>(postgres);
        return *eintrag;
    }
    void freigeben() { bestaende.clear(); }

    std::map<bool, std::unique_ptr<Bestand>> bestaende;
};
