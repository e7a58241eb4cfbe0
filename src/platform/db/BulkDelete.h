#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace db {

class Database;

// Deletes many records with one statement per table in the caller's write
// (a range of documents with their lines). It holds what it deletes as the
// store holds any deleted row (PostgreSQL's row locks, SQLite's write
// transaction) and nothing else: no record lock each and no table guard, so
// other workstations go on editing the tables' other records, and PostgreSQL
// never runs out of lock memory however many records go.
//
// Whether another holder has one of the deleted records in edit, or kept
// for its transaction, is told by heldElsewhere, from one look at the store's locks
// per table in the write: on SQLite once the records are gone (the write
// holds the whole store from its start, so the records read before are the
// ones it deletes); on PostgreSQL just before, where the server's lock
// table names the documents held (the whole numbers the held records' keys
// start with) and only their records are read. The caller refuses then and
// the write is rolled back. A workstation that begins editing a deleted
// record after the look finds it deleted when it posts (RecordGoneError).
class BulkDelete
{
public:
    explicit BulkDelete(Database &database);
    ~BulkDelete();
    BulkDelete(const BulkDelete &) = delete;
    BulkDelete &operator=(const BulkDelete &) = delete;

    // DELETE FROM the table WHERE the condition ('?' parameters), inside a
    // transaction or write group (a failure fails the group). `naming`: the
    // fields a held record is reported by. Answers the records deleted.
    int remove(const QString &tableName, const QString &condition, const QVariantList &params,
               const QStringList &naming);

    // A deleted record another holder has, by its naming fields' values.
    // Another's guard of the table for bulk work names none: where its rows
    // meet the delete's, the store's own locks keep them apart.
    struct Held
    {
        QString tableName;
        QVariantList naming;
    };
    // The deleted records other holders have, table by table in the order
    // deleted.
    QList<Held> heldElsewhere();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace db
