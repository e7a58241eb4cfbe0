#pragma once

#include "OpenWait.h"
#include "PostGroup.h"
#include "TableDef.h"

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

struct sqlite3;

namespace db {

class LockManager;
namespace store {
class Statement;
struct StoredLayout;
struct FileIdentity;
}

// A database alias ("Z_Tavero", "Razazu") is a folder. The folder holds one
// SQLite file named after the alias with every table of the alias, or, when
// it holds "<alias>.pg" (host, port, database, schema, user, password lines
// "key=value"), the alias is served by PostgreSQL.
class Database : public QObject
{
    Q_OBJECT
public:
    enum class Backend { SQLite, PostgreSQL };

    explicit Database(const QString &aliasName, QObject *parent = nullptr);
    ~Database() override;

    // The process-wide alias of that name, created on first use.
    static Database &alias(const QString &aliasName);

    QString aliasName() const;
    QString path() const;
    // Closes the alias (and every table open through it), re-points it.
    void setPath(const QString &folder);
    void open();   // creates the SQLite file when missing
    void close();
    bool isOpen() const;
    Backend backend() const;

    bool tableExists(const QString &tableName);
    QStringList tableNames();
    // Creates the table and its indexes from the declared layout.
    void createTable(const TableDef &def);
    // Creates every table registered for this alias that is missing.
    void createMissingTables();
    void dropTable(const QString &tableName);
    // The table's layout as the store holds it (declared layout when known).
    TableDef tableDef(const QString &tableName);

    // The store's own transaction under the write groups (PostGroup.h) and
    // Transaction below, which is what the program uses. They nest: only the
    // outermost commit writes. Begun inside a write group, a transaction is
    // part of the group's.
    void beginTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;
    // Inside a transaction or a write group (which it joins): other
    // connections cannot write the table until it ends (a second one doing
    // the same waits as a write waits), so a number drawn from its highest
    // key stays free and lines renumbered are nobody else's meanwhile; reads
    // go on. SQLite's write transaction already holds the whole store.
    void holdForWriting(const QString &tableName);

    // Runs a statement with positional '?' parameters; returns rows affected.
    // Inside a write group it is part of the group's transaction, undone
    // with it; failing, it fails the group.
    int execute(const QString &sql, const QVariantList &params = {});

    // The Qt connection (only platform/db uses it).
    QSqlDatabase connection() const;
    // Quotes an identifier in its schema spelling.
    QString quote(const QString &identifier) const;
    // SQL for the whole number a text column holds (" 12" gives 12), NULL
    // for any other text ("3a", ""), alike on both stores: numbers kept as
    // text compare and sort as numbers through it.
    QString wholeNumberOf(const QString &quotedColumn) const;

    // Table and record locks of this alias (one per Database).
    LockManager &locks();
    // How a shared open waits for another workstation's exclusive hold
    // (OpenWait.h); kept across close and open. Returns the wait before.
    OpenWait setOpenWait(OpenWait wait);
    const OpenWait &openWait() const;
    // The store's spelling of a table name ("einheit.db" -> "EINHEIT"); the
    // normalized name when the store has no such table.
    QString storeTableName(const QString &tableName);
    void renameTable(const QString &from, const QString &to);
    // Secondary indexes as createTable makes them (case-insensitive columns,
    // the primary key appended so the index alone gives a total order).
    void createIndex(const QString &tableName, const IndexDef &index);
    void dropIndex(const QString &tableName, const QString &indexName);
    // The column's SQL ("\"Name\" VARCHAR(35)") for CREATE or ALTER TABLE here.
    QString columnDefinition(const FieldDef &field) const;
    // Tables without primary key carry this hidden, store-assigned row
    // number; it gives their records an identity and their natural order.
    static QString rowIdColumn();
    bool hasRowIdColumn(const QString &tableName);
    // On PostgreSQL tables with a key created here carry it too, an identity
    // a row keeps through every write as it keeps SQLite's rowid; it orders
    // nothing there.
    bool hasRowNumber(const QString &tableName);
    // Drops cached layouts after structural changes made with execute().
    void forgetLayouts();
    // Whether this connection may change the table's layout: on PostgreSQL
    // only a role that owns it or takes its owner's rights, and may create
    // in its schema, may. Looked up
    // with the table names, once until forgetLayouts(); true for a table
    // the store does not hold.
    bool mayChangeLayout(const QString &tableName);
    // The connection may change nothing now: a session or a server that
    // may only be read, a SQLite connection told to only read. False where
    // the store does not answer: a change meets that and says it.
    bool readOnly();

    // --- inside platform/db
    // A prepared statement on this connection: the native SQLite handle on
    // SQLite, Qt Sql on PostgreSQL.
    std::unique_ptr<store::Statement> prepare(const QString &sql);
    // PostgreSQL: appends to the table with COPY, far faster than an insert
    // per row; the rows go out at flush() (and as they pile up), where a
    // failing one fails them all. Nothing on SQLite, whose inserts are as fast.
    std::unique_ptr<store::Statement> prepareBulkAppend(const QString &tableName, const QStringList &columns);
    // Runs a write so that, inside a transaction, its failure undoes only
    // itself (PostgreSQL would otherwise refuse the rest of the transaction).
    void guarded(const std::function<void()> &write);
    int transactionDepth() const;
    // SQLite: the outermost transaction takes the whole store at its begin
    // (BEGIN EXCLUSIVE), so that a reader of a rollback journal refuses it
    // at once rather than its commit after all its work.
    void setWholeStoreAtBegin(bool whole);
    // PostgreSQL: the connection to the server is gone (the server ended
    // it, the network went), so every statement fails; never on SQLite.
    bool connectionLost() const;
    // SQLite: the store file, and whether a file is still the one opened.
    QString storeFilePath() const;
    // What the store is known by where it is lost (StoreLostError::store):
    // its SQLite file, or the folder's server settings file.
    QString storeName() const;
    // SQLite: every page of the store file read once per opening (its
    // quick check), before a change the program makes for itself to an
    // older store: StoreDamagedError naming the file where one is damaged,
    // BusyError while another connection writes it. Nothing on PostgreSQL,
    // whose server checks its pages as it reads them.
    void requireWholeStore();
    bool isStoreFile(const store::FileIdentity &file) const;

signals:
    void aboutToClose();

private:
    // A statement of the connection's own (its settings, a rollback on
    // closing), never part of a write group.
    int run(const QString &sql, const QVariantList &params = {});
    store::StoredLayout storedLayout(const QString &tableName);
    // The SQLite connection's functions, indexes and journal.
    void setUpSqlite(sqlite3 *native, bool memory);
    void chooseJournal(sqlite3 *native);
    // Before a change of the opening: the store whole (requireWholeStore),
    // or false where another connection holds it now.
    bool wholeBeforeOpeningChange(sqlite3 *native);
    // Throws when the store file was deleted or replaced since the opening.
    void requireOpenedStoreFile();
    // A change the opening takes for itself that met damage (SQLite's
    // result) says it, naming the file: never left for later.
    void requireUndamaged(int sqliteResult) const;

    struct Private;
    std::unique_ptr<Private> d;
};

// "Does the file X.DB exist in folder F": does the store of F hold table X.
// A store in the folder that cannot be used (its server down, full or
// refusing the logon, its file unreadable) is not a missing one: where no
// other store of the folder holds the table, its failure is thrown as a
// StoreUnavailableError.
bool tableExistsInFolder(const QString &folder, const QString &tableName);

// The same asked at once, without a logon: a folder with a server's store
// may hold the table (only a logon, which may take seconds, could tell), and
// so may one whose SQLite store cannot be used now.
bool tableMayBeInFolder(const QString &folder, const QString &tableName);

// A write group (PostGroup.h) on the store: the store's transaction begins
// at the first write there (a post that changes nothing begins none). Made
// while another group lives (an action's, an outer Transaction), it is part
// of that one: its writes are undone with the group's, and leaving scope
// without commit() fails the group. Otherwise it is the outermost: commit()
// writes, leaving scope without it rolls back and puts the tables back as
// the group does. Messages asked for meanwhile wait for the outermost's end.
class Transaction
{
public:
    explicit Transaction(Database &database);
    // Begins the store's transaction now, not at the first write: for work
    // that writes through prepared statements of its own (a bulk move, a
    // new table's statements).
    void beginNow();
    // Throws Abort when a write inside has failed (see PostGroup::commit).
    void commit();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

private:
    PostGroup group_;
    Database &database_;
};

} // namespace db
