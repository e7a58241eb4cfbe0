#pragma once

#include "DatabaseError.h"
#include "TableDef.h"

#include <QHash>
#include <QString>
#include <functional>

namespace db {

class Database;

// Structural changes of an existing table. Each call is atomic: it completes,
// or the table keeps all its fields and records as they were. Values are
// converted to the new types (text that is no number becomes null).

// position: index in the field list; -1 appends.
void addField(Database &database, const QString &tableName, const FieldDef &field,
              int position = -1);
void dropField(Database &database, const QString &tableName, const QString &fieldName);
void renameField(Database &database, const QString &tableName, const QString &oldName,
                 const QString &newName);
void alterField(Database &database, const QString &tableName, const QString &fieldName,
                const FieldDef &newDefinition);
void createIndex(Database &database, const QString &tableName, const IndexDef &index);
void dropIndex(Database &database, const QString &tableName, const QString &indexName);

// The text fields the table keeps narrower than `declared` has them (fields
// matched by name) made as wide as declared, and a keyed table made before
// the row number (Database::rowIdColumn) given it, in one change that keeps
// every value; nothing else of the table changes, and nothing is ever
// narrowed. True when the table was changed. The layout it goes by is read
// under the table's exclusive hold, so a table another workstation has
// widened or dropped meanwhile gives false. LockError while another holder
// has the table open; WriteRefusedError where the store turns the change
// away (a store or disk this connection may not change, a role that does
// not own the table, a line the new layout refuses), the table as it was.
bool widenToDeclared(Database &database, const TableDef &declared);
// A first look at that, without the hold: most tables need nothing, and
// holding each exclusively would refuse it to the other workstations
// meanwhile. The look may meet the table halfway through another
// workstation's rebuild, or fail: true then, and the look under the hold
// decides. False for a table this connection may not change
// (Database::mayChangeLayout): the change is not tried.
bool mayNeedWidening(Database &database, const TableDef &declared);

// A step of the start that changes the store (a table's layout, rows every
// store has) and that a later start takes where this one cannot: the step's
// answer, or false where it failed, whatever the failure (a lock, a time
// limit of the server, a missing right, a full disk, a value the change
// refuses), the store left as it was: the step makes each change in a
// transaction of its own, and inside another one its failure undoes only
// itself, unless the store ended that one too (SQLite on a full disk): that
// failure is thrown, and the write group it ended fails whole. It never waits for another workstation, nor makes one wait: it
// asks for its locks stepLockWaitMilliseconds at most (a role's shorter
// limit kept), SQLite's whole store at the begin of its transaction. A
// connection that may change nothing now tries nothing. Thrown: a lost
// connection, after which nothing can work, and damage (StoreDamagedError,
// naming the store file or the table), on which nothing more may be written.
bool changedOrLeftForLater(Database &database, const std::function<bool()> &step);

// The same, telling what became of the step.
enum class StepOutcome {
    Changed,
    Unchanged,
    // Failed; a later start may do it.
    LeftForLater,
    // Another connection held what it needed past the step's short wait:
    // each further step of the start would wait as long for it.
    Held,
};
// tableName: the table the step changes, named by damage the server reports.
StepOutcome stepTaken(Database &database, const std::function<bool()> &step, const QString &tableName = {});

// Before the start's first change of a layout: SQLite's store file read
// whole (Database::requireWholeStore), its damage thrown naming the file,
// so that nothing is written into it. False where the check cannot be
// made now (another connection writes the store past the step's short
// wait, a store that may only be read): the changes wait for a later
// start. True at once on PostgreSQL.
bool wholeBeforeChanges(Database &database);

// What a step that adds a table needs, asked before it is tried: on
// PostgreSQL the right to create in the alias's schema.
bool mayCreateTables(Database &database);

// Inside platform/db: the damage in words naming the store file (SQLite)
// or the table, where known (PostgreSQL); named damage as it is.
StoreDamagedError damageNamed(Database &database, const StoreDamagedError &error, const QString &tableName = {});

// Creates the table from `def` unless the store holds it (a table a newer
// version added, created when its register opens), under the table's
// exclusive hold: of two workstations opening at once, one creates it and
// the other finds it. True when created. LockError while another holder has
// the table.
bool createMissingTable(Database &database, const TableDef &def);

// The general case: rebuild the table with a new layout, copying each field
// of the new layout from the old field of the same name (or the one named in
// sourceFieldOf), converting values.
void restructure(Database &database, const QString &tableName, const TableDef &newLayout,
                 const QHash<QString, QString> &sourceFieldOf = {});

} // namespace db
