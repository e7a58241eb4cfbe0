#include "Database.h"

#include "private/DatabasePrivate.h"
#include "private/StoreConnection.h"
#include "DatabaseError.h"
#include "PostGroup.h"
#include "Schema.h"
#include "StoreLoss.h"
#include "WaitTurning.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <map>
#include <optional>
#include <sqlite3.h>

namespace db {

namespace {

std::atomic<int> connectionCounter{0};

// The process-wide aliases of Database::alias().
std::map<QString, Database *> *aliasRegistry = nullptr;

const QString memoryPath = QStringLiteral(":memory:");

bool isStructuralStatement(const QString &sql)
{
    const QString start = sql.trimmed().left(8).toUpper();
    return start.startsWith(QLatin1String("CREATE")) || start.startsWith(QLatin1String("ALTER"))
           || start.startsWith(QLatin1String("DROP"));
}

} // namespace

Database::Database(const QString &aliasName, QObject *parent) : QObject(parent), d(std::make_unique<Private>())
{
    d->aliasName = aliasName;
}

Database::~Database()
{
    try {
        close();
    } catch (...) {
        // Nothing sensible is left to do for a failing close at destruction.
    }
}

Database &Database::alias(const QString &aliasName)
{
    // Never destroyed: code may hold references until the very end. The
    // connections close while the application object still exists, as Qt Sql
    // needs it.
    if (!aliasRegistry) {
        aliasRegistry = new std::map<QString, Database *>;
        qAddPostRoutine([] {
            for (auto &entry : *aliasRegistry)
                entry.second->close();
        });
    }
    const QString key = aliasName.toLower();
    auto it = aliasRegistry->find(key);
    if (it == aliasRegistry->end())
        it = aliasRegistry->emplace(key, new Database(aliasName)).first;
    return *it->second;
}

QString Database::aliasName() const
{
    return d->aliasName;
}

QString Database::path() const
{
    return d->path;
}

void Database::setPath(const QString &folder)
{
    close();
    d->path = folder;
}

Database::Backend Database::backend() const
{
    if (d->open)
        return d->backend;
    if (d->path.isEmpty() || d->path == memoryPath)
        return Backend::SQLite;
    return store::findFile(d->path, d->aliasName + QStringLiteral(".pg")).isEmpty() ? Backend::SQLite
                                                                             : Backend::PostgreSQL;
}

void Database::open()
{
    if (d->open)
        return;
    if (d->path.isEmpty())
        throw DatabaseError(QStringLiteral("Für die Datenbank %1 ist kein Pfad gesetzt.").arg(d->aliasName));
    const bool memory = d->path == memoryPath;
    if (!memory && !QFileInfo(d->path).isDir())
        throw DatabaseError(QStringLiteral("Der Datenbankordner %1 existiert nicht.").arg(d->path));
    const QString pgFile = memory ? QString() : store::findFile(d->path, d->aliasName + QStringLiteral(".pg"));
    d->backend = pgFile.isEmpty() ? Backend::SQLite : Backend::PostgreSQL;
    // Opened anew, a store this connection lost is new to the clerk when it
    // is lost again; another's opening (a probe of the folder) leaves a
    // loss told as it is.
    if (d->storesOpened.contains(storeName()))
        storeOpened(storeName());
    d->storesOpened.insert(storeName());
    d->connectionName = QStringLiteral("razazu-%1-%2").arg(d->aliasName).arg(++connectionCounter);
    store::PostgresSettings settings;

    if (d->backend == Backend::SQLite) {
        // Another program's hold on the file would keep every statement
        // waiting for the busy time, and then again: said at once.
        if (const std::optional<store::ForeignLock> held = memory ? std::nullopt : store::foreignLock(storeFilePath()))
            throw store::openRefused(d->aliasName, store::foreignLockReason(*held), store::foreignLockDetails(*held));
        // A store the clerk may not write is said before he works in it,
        // not at his first change.
        if (const std::optional<store::StoreRefusal> readOnly = memory ? std::nullopt
                                                                        : store::writeRefusal(storeFilePath()))
            throw store::openRefused(d->aliasName, readOnly->reason, readOnly->details);
        d->connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), d->connectionName);
        d->connection.setDatabaseName(memory ? memoryPath
                                             : QDir(d->path).filePath(d->aliasName + QStringLiteral(".sqlite")));
        d->connection.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(lockWaitSeconds * 1000));
    } else {
        settings = store::readPostgresSettings(pgFile, d->aliasName);
        store::awaitLogon(d->aliasName, settings);
        d->connection = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), d->connectionName);
        d->connection.setHostName(settings.host);
        d->connection.setPort(settings.port);
        d->connection.setDatabaseName(settings.database);
        d->connection.setUserName(settings.user);
        d->connection.setPassword(settings.password);
        d->connection.setConnectOptions(QStringLiteral("connect_timeout=%1").arg(store::connectTimeoutSeconds));
        d->schema = settings.schema;
    }
    if (!d->connection.open()) {
        const QString driverText = d->connection.lastError().text();
        const QString file = d->connection.databaseName();
        d->connection = QSqlDatabase();
        QSqlDatabase::removeDatabase(d->connectionName);
        if (d->backend == Backend::SQLite)
            throw store::openRefused(d->aliasName, store::openFailureReason(d->backend, file, driverText), driverText);
        const store::LogonFailure failure = store::logonFailure(settings, driverText);
        throw store::openRefused(d->aliasName, failure.reason, failure.details);
    }
    d->open = true;
    try {
        if (d->backend == Backend::SQLite) {
            const QVariant handle = d->connection.driver()->handle();
            sqlite3 *native = nullptr;
            if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
                native = *static_cast<sqlite3 *const *>(handle.data());
            if (!native)
                throw DatabaseError(QStringLiteral("Der SQLite-Treiber liefert keine Verbindung."));
            turnWhileSqliteWaits(native, lockWaitSeconds * 1000);
            try {
                setUpSqlite(native, memory);
            } catch (const DatabaseError &error) {
                if (memory)
                    throw;
                throw store::openRefused(
                    d->aliasName, store::storeFileReason(storeFilePath(), store::sqliteFailure(native), error.message()),
                    error.details().isEmpty() ? error.message() : error.details());
            }
        } else {
            const QVariant handle = d->connection.driver()->handle();
            PGconn *native = nullptr;
            if (handle.isValid()
                && (qstrcmp(handle.typeName(), "PGconn*") == 0 || qstrcmp(handle.typeName(), "pg_conn*") == 0))
                native = *static_cast<PGconn *const *>(handle.data());
            if (!native)
                throw DatabaseError(QStringLiteral("Der PostgreSQL-Treiber liefert keine Verbindung."));
            store::startPostgresSession(
                native, d->aliasName, settings,
                {QStringLiteral("SET client_min_messages TO warning"),
                 // A write meeting another workstation's row lock fails after
                 // a short wait instead of waiting for that transaction to end;
                 // a role given a shorter one keeps it.
                 QStringLiteral("SELECT set_config('lock_timeout', CASE WHEN current_setting('lock_timeout')::interval"
                                " BETWEEN '1ms' AND '%1s' THEN current_setting('lock_timeout') ELSE '%1s' END, false)")
                     .arg(lockWaitSeconds),
                 // Creating asks for a right on the database even where the
                 // schema is there: a user given one by the owner uses it.
                 QStringLiteral("DO $razazu$BEGIN IF NOT EXISTS (SELECT FROM pg_namespace WHERE nspname = '%1') "
                                "THEN CREATE SCHEMA IF NOT EXISTS %2; END IF; END$razazu$")
                     .arg(QString(d->schema).replace(QLatin1Char('\''), QStringLiteral("''")), quote(d->schema)),
                 QStringLiteral("SET search_path TO %1").arg(quote(d->schema))});
            d->postgres = store::makePostgresSession(native, storeName());
        }
    } catch (...) {
        close();
        throw;
    }
}

void Database::setUpSqlite(sqlite3 *native, bool memory)
{
    d->sqlite = store::makeSqliteRegistry(native, memory ? QString() : storeFilePath());
    store::installSqliteFunctions(native);
    // The first read of the file: one that cannot be read (held, not a
    // database) is refused here, after one busy wait at most.
    QSqlQuery version(d->connection);
    const QString versionSql = QStringLiteral("PRAGMA user_version");
    if (!version.exec(versionSql))
        store::raiseFailedQuery(*this, version, versionSql);
    const int storeVersion = version.next() ? version.value(0).toInt() : 0;
    // A statement left mid-result holds a read transaction, in which SQLite
    // changes no journal.
    version.finish();
    // Indexes built with SQLite's ASCII-only NOCASE are rebuilt once in the
    // order of ours.
    if (storeVersion < 1 && wholeBeforeOpeningChange(native))
        requireUndamaged(changedWithoutWaiting(native, "BEGIN IMMEDIATE; REINDEX NOCASE; PRAGMA user_version = 1; COMMIT",
                                               lockWaitSeconds * 1000));
    if (!memory) {
        chooseJournal(native);
        d->storeFile = store::OpenedStoreFile::open(storeFilePath());
        if (d->storeFile)
            store::watchStoreFile(*d->sqlite, [file = d->storeFile.get()] { return file->cutShort(); });
    }
}

void Database::close()
{
    if (!d->open)
        return;
    emit aboutToClose();
    if (d->transactionDepth > 0) {
        d->transactionDepth = 0;
        try {
            run(QStringLiteral("ROLLBACK"));
        } catch (const DatabaseError &) {
            // The connection goes away anyway, and with it the transaction.
        }
    }
    d->locks.reset();
    // A file cut short gets no checkpoint from this closing either.
    if (d->sqlite)
        store::fileFoundCutShort(*d->sqlite);
    d->sqlite.reset();
    if (d->postgres) {
        store::closePostgresSession(*d->postgres);
        d->postgres.reset();
    }
    d->connection.close();
    d->connection = QSqlDatabase();
    QSqlDatabase::removeDatabase(d->connectionName);
    d->storeFile.reset();
    d->checkedWhole = false;
    d->open = false;
    d->tables.reset();
    d->layouts.clear();
}

bool Database::isOpen() const
{
    return d->open;
}

bool Database::connectionLost() const
{
    return d->postgres && store::connectionLost(*d->postgres);
}

QSqlDatabase Database::connection() const
{
    return d->connection;
}

QString Database::quote(const QString &identifier) const
{
    return store::quoteIdentifier(identifier);
}

QString Database::wholeNumberOf(const QString &quotedColumn) const
{
    // Up to 18 digits fit a 64-bit integer; PostgreSQL's cast fails on
    // anything else, so the test comes before it.
    if (backend() == Backend::PostgreSQL)
        return QStringLiteral("(CASE WHEN BTRIM(%1) ~ '^[0-9]{1,18}$' THEN CAST(BTRIM(%1) AS BIGINT) END)")
            .arg(quotedColumn);
    return QStringLiteral("(CASE WHEN TRIM(%1) <> '' AND LENGTH(TRIM(%1)) <= 18 AND TRIM(%1) NOT GLOB '*[^0-9]*' "
                          "THEN CAST(TRIM(%1) AS INTEGER) END)")
        .arg(quotedColumn);
}

std::unique_ptr<store::Statement> Database::prepareBulkAppend(const QString &tableName, const QStringList &columns)
{
    if (!d->open)
        open();
    if (d->backend != Backend::PostgreSQL)
        return nullptr;
    QStringList quoted;
    for (const QString &column : columns)
        quoted << quote(column);
    return store::preparePostgresCopy(d->postgres, quote(storeTableName(tableName)), quoted);
}

std::unique_ptr<store::Statement> Database::prepare(const QString &sql)
{
    if (!d->open)
        throw DatabaseError(QStringLiteral("Die Datenbank %1 ist nicht geöffnet.").arg(d->aliasName), sql);
    if (d->backend == Backend::SQLite)
        return store::prepareSqlite(*d->sqlite, sql);
    return store::preparePostgres(d->postgres, sql);
}

int Database::execute(const QString &sql, const QVariantList &params)
{
    PostGroup::joinStore(*this);
    try {
        return run(sql, params);
    } catch (...) {
        PostGroup::statementFailed();
        throw;
    }
}

int Database::run(const QString &sql, const QVariantList &params)
{
    int affected = 0;
    // Outlives guarded(): PostgreSQL frees a prepared statement only once
    // the failed part of the transaction is rolled back.
    std::unique_ptr<store::Statement> statement;
    guarded([&] {
        statement = prepare(sql);
        for (int i = 0; i < params.size(); ++i)
            statement->bind(i, params[i]);
        affected = statement->execute();
    });
    if (isStructuralStatement(sql))
        forgetLayouts();
    return affected;
}

void Database::chooseJournal(sqlite3 *native)
{
    QSqlQuery pragma(d->connection);
    auto run = [&](const QString &sql) {
        if (!pragma.exec(sql))
            store::raiseFailedQuery(*this, pragma, sql);
        return pragma.next() ? pragma.value(0).toString().toLower() : QString();
    };
    if (store::onNetworkFileSystem(QFileInfo(store::fileBehindLinks(storeFilePath())).absolutePath())) {
        // WAL shares the store's index through memory, which hosts on a
        // network file system do not share: the rollback journal, whose
        // file locks the file system passes on, keeps several workstations
        // apart there.
        if (run(QStringLiteral("PRAGMA journal_mode = DELETE")) != QLatin1String("delete"))
            throw DatabaseError(QStringLiteral("Die Datenbank %1 liegt auf einem Netzlaufwerk und ist noch an einem "
                                               "Arbeitsplatz im WAL-Modus geöffnet. Bitte dort das Programm beenden "
                                               "und erneut versuchen.")
                                    .arg(QDir::toNativeSeparators(storeFilePath())));
        run(QStringLiteral("PRAGMA synchronous = FULL"));
        return;
    }
    // Readers do not wait for writers, and a crash loses at most the last
    // commit. A store that cannot change its journal now (another
    // workstation reads it) keeps the one it has until an opening that can.
    const bool inWal = run(QStringLiteral("PRAGMA journal_mode")) == QLatin1String("wal");
    pragma.finish();
    if (!inWal && wholeBeforeOpeningChange(native))
        requireUndamaged(changedWithoutWaiting(native, "PRAGMA journal_mode = WAL", lockWaitSeconds * 1000));
    // Only WAL keeps the store whole through a power loss without a sync
    // at every commit.
    run(run(QStringLiteral("PRAGMA journal_mode")) == QLatin1String("wal") ? QStringLiteral("PRAGMA synchronous = NORMAL")
                                                                           : QStringLiteral("PRAGMA synchronous = FULL"));
    // No memory map: a read of a mapped page that a file cut short under
    // the program no longer holds ends the program (SIGBUS), where a read
    // gives SQLite a short read it answers as an error.
    run(QStringLiteral("PRAGMA mmap_size = 0"));
}

bool Database::wholeBeforeOpeningChange(sqlite3 *native)
{
    // The change itself waits for no one either.
    turnWhileSqliteWaits(native, 0);
    const auto waitAgain = qScopeGuard([&] { turnWhileSqliteWaits(native, lockWaitSeconds * 1000); });
    try {
        requireWholeStore();
        return true;
    } catch (const BusyError &) {
        return false;
    }
}

void Database::requireWholeStore()
{
    if (!d->open)
        open();
    if (d->backend != Backend::SQLite || d->checkedWhole || d->path == memoryPath)
        return;
    const QString sql = QStringLiteral("PRAGMA quick_check(10)");
    const std::unique_ptr<store::Statement> check = prepare(sql);
    QStringList findings;
    while (check->step()) {
        const QString finding = check->value(0).toString();
        if (finding != QLatin1String("ok"))
            findings << finding;
    }
    if (!findings.isEmpty())
        throw StoreDamagedError(store::storeFileReason(storeFilePath(), SQLITE_CORRUPT, {}) + QLatin1Char('.'), sql,
                                findings.join(QLatin1Char('\n')), false, true);
    d->checkedWhole = true;
}

void Database::requireUndamaged(int sqliteResult) const
{
    if (store::isDamage(sqliteResult))
        throw StoreDamagedError(store::storeFileReason(storeFilePath(), sqliteResult, {}) + QLatin1Char('.'), {},
                                QString::fromUtf8(sqlite3_errstr(sqliteResult)),
                                (sqliteResult & 0xff) == SQLITE_IOERR, true);
}

QString Database::storeFilePath() const
{
    return QDir(d->path).filePath(d->aliasName + QStringLiteral(".sqlite"));
}

QString Database::storeName() const
{
    return backend() == Backend::PostgreSQL ? QDir(d->path).filePath(d->aliasName + QStringLiteral(".pg"))
                                            : storeFilePath();
}

bool Database::isStoreFile(const store::FileIdentity &file) const
{
    return !d->storeFile || d->storeFile->identity() == file;
}

void Database::requireOpenedStoreFile()
{
    if (!d->storeFile)
        return;
    if (store::fileFoundCutShort(*d->sqlite))
        throw store::storeFileCutShort(storeFilePath());
    d->storeFile->requireAtPath();
}

void Database::guarded(const std::function<void()> &write)
{
    // Inside a transaction the file was checked at its start and is checked
    // again before the commit, which a replaced file refuses: nothing written
    // in between can be reported as saved. Checking per write would cost a
    // file lookup per row of a bulk append.
    if (d->transactionDepth == 0)
        requireOpenedStoreFile();
    if (d->backend != Backend::PostgreSQL || d->transactionDepth == 0) {
        write();
        return;
    }
    store::guardedWrite(*d->postgres, write);
}

// --- tables

QStringList Database::tableNames()
{
    if (!d->open)
        open();
    if (!d->tables)
        d->tables = store::readTables(*this, d->dialect());
    return d->tables->names;
}

bool Database::mayChangeLayout(const QString &tableName)
{
    tableNames();
    return !d->tables->othersLayouts.contains(storeTableName(tableName).toLower());
}

bool Database::readOnly()
{
    if (!d->open)
        open();
    bool readOnly = false;
    try {
        guarded([&] {
            auto statement = prepare(d->backend == Backend::SQLite
                                         ? QStringLiteral("PRAGMA query_only")
                                         : QStringLiteral("SELECT current_setting('transaction_read_only') = 'on' "
                                                          "OR pg_is_in_recovery()"));
            readOnly = statement->step() && statement->value(0).toBool();
        });
    } catch (const DatabaseError &) {
        // Whatever keeps the store from answering meets the change too,
        // which says it.
    }
    return readOnly;
}

QString Database::storeTableName(const QString &tableName)
{
    const QString name = normalizedTableName(tableName);
    for (const QString &stored : tableNames()) {
        if (stored.compare(name, Qt::CaseInsensitive) == 0)
            return stored;
    }
    return name;
}

bool Database::tableExists(const QString &tableName)
{
    const QString name = normalizedTableName(tableName);
    for (const QString &stored : tableNames()) {
        if (stored.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void Database::createTable(const TableDef &def)
{
    TableDef normalized = def;
    normalized.name = normalizedTableName(def.name);
    if (normalized.fields.isEmpty())
        throw DatabaseError(QStringLiteral("Die Tabelle %1 hat keine Felder.").arg(normalized.name));
    if (tableExists(normalized.name))
        throw DatabaseError(QStringLiteral("Die Tabelle %1 existiert bereits.").arg(normalized.name));
    const QStringList statements = store::createTableSql(d->dialect(), normalized);
    Transaction transaction(*this);
    transaction.beginNow();
    for (const QString &sql : statements)
        prepare(sql)->execute();
    transaction.commit();
    forgetLayouts();
}

void Database::createMissingTables()
{
    const QList<TableDef> declared = Schema::tablesOf(d->aliasName);
    Transaction transaction(*this);
    for (const TableDef &def : declared) {
        if (!tableExists(def.name))
            createTable(def);
    }
    transaction.commit();
}

void Database::dropTable(const QString &tableName)
{
    if (!tableExists(tableName))
        throw DatabaseError(QStringLiteral("Die Tabelle %1 existiert nicht.").arg(normalizedTableName(tableName)));
    execute(QStringLiteral("DROP TABLE %1").arg(quote(storeTableName(tableName))));
}

void Database::renameTable(const QString &from, const QString &to)
{
    if (!tableExists(from))
        throw DatabaseError(QStringLiteral("Die Tabelle %1 existiert nicht.").arg(normalizedTableName(from)));
    const QString target = normalizedTableName(to);
    if (tableExists(target))
        throw DatabaseError(QStringLiteral("Die Tabelle %1 existiert bereits.").arg(target));
    const QString source = storeTableName(from);
    const store::StoredLayout layout = storedLayout(source);
    Transaction transaction(*this);
    execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quote(source), quote(target)));
    // Index names carry the table's name; they follow it.
    for (const IndexDef &index : layout.def.indexes) {
        const QString oldName = store::indexStoreName(source, index.name);
        const QString newName = store::indexStoreName(target, index.name);
        if (d->backend == Backend::PostgreSQL) {
            execute(QStringLiteral("ALTER INDEX IF EXISTS %1 RENAME TO %2").arg(quote(oldName), quote(newName)));
        } else {
            TableDef def = layout.def;
            def.name = target;
            execute(QStringLiteral("DROP INDEX IF EXISTS %1").arg(quote(oldName)));
            execute(store::createIndexSql(d->dialect(), def, index));
        }
    }
    transaction.commit();
    forgetLayouts();
}

void Database::createIndex(const QString &tableName, const IndexDef &index)
{
    TableDef def = tableDef(tableName);
    execute(store::createIndexSql(d->dialect(), def, index));
}

void Database::dropIndex(const QString &tableName, const QString &indexName)
{
    const TableDef def = tableDef(tableName);
    for (const IndexDef &index : def.indexes) {
        if (index.name.compare(indexName, Qt::CaseInsensitive) == 0) {
            execute(QStringLiteral("DROP INDEX %1").arg(quote(store::indexStoreName(def.name, index.name))));
            return;
        }
    }
    throw DatabaseError(QStringLiteral("Der Index %1 der Tabelle %2 existiert nicht.").arg(indexName, def.name));
}

QString Database::columnDefinition(const FieldDef &field) const
{
    return store::columnDefinition(backend() == Backend::SQLite ? store::Dialect::SQLite
                                                                : store::Dialect::PostgreSQL,
                                   field, field.required);
}

QString Database::rowIdColumn()
{
    return QStringLiteral("razazu_rowid");
}

void Database::forgetLayouts()
{
    d->tables.reset();
    d->layouts.clear();
}

store::StoredLayout Database::storedLayout(const QString &tableName)
{
    const QString storeName = storeTableName(tableName);
    const QString key = storeName.toLower();
    auto it = d->layouts.find(key);
    if (it != d->layouts.end())
        return *it;
    if (!tableExists(storeName))
        throw DatabaseError(QStringLiteral("Die Tabelle %1 existiert nicht.").arg(storeName));
    store::StoredLayout layout = store::readLayout(*this, d->dialect(), storeName);
    if (const TableDef *declared = Schema::find(storeName)) {
        if (store::matchesDeclared(layout.def, *declared)) {
            const TableDef stored = layout.def;
            layout.def = *declared;
            layout.def.name = storeName;
            // Field names as the store spells them, so quoting finds them on PostgreSQL.
            for (int i = 0; i < layout.def.fields.size(); ++i)
                layout.def.fields[i].name = stored.fields[i].name;
        }
    }
    d->layouts.insert(key, layout);
    return layout;
}

TableDef Database::tableDef(const QString &tableName)
{
    if (!d->open)
        open();
    if (!tableExists(tableName)) {
        if (const TableDef *declared = Schema::find(tableName))
            return *declared;
        throw DatabaseError(QStringLiteral("Die Tabelle %1 existiert nicht.").arg(normalizedTableName(tableName)));
    }
    return storedLayout(tableName).def;
}

bool Database::hasRowIdColumn(const QString &tableName)
{
    return storedLayout(tableName).rowIdColumn;
}

bool Database::hasRowNumber(const QString &tableName)
{
    return storedLayout(tableName).rowNumber;
}

LockManager &Database::locks()
{
    if (!d->locks)
        d->locks = std::make_unique<LockManager>(*this);
    return *d->locks;
}

OpenWait Database::setOpenWait(OpenWait wait)
{
    return std::exchange(d->openWait, std::move(wait));
}

const OpenWait &Database::openWait() const
{
    return d->openWait;
}

} // namespace db
