#pragma once

#include "DatabaseError.h"
#include "Event.h"
#include "Field.h"
#include "TableDef.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace db {

class Database;
class DataSource;
struct TableInternals;

enum class DatasetState { Inactive, Browse, Edit, Insert };

enum class PostErrorAction { Fail, Abort, Retry };

struct LocateOptions
{
    bool caseInsensitive = false;
    bool partialKey = false;
};

// An opaque position of a record; valid while the table is open.
using Bookmark = QVariantList;

// A record as a cursor showed it: its key and its stored values, kept to
// check later that the store still holds it so (Table::requireStoredAs).
// Where keys move, also the store's identity of the row read (SQLite's
// rowid; on PostgreSQL the row number the table carries, else its ctid,
// which every write of the row renews), so that of two records alike in
// every value the one shown is the one acted on.
struct ShownRecord
{
    QVariantList identity;
    QVariantList values;
    QVariant storeRow;
};

// A navigational cursor over one store table in the order of its current
// index, in place of the old engine's table component. It never loads a whole
// table: it pages through the store in key order.
class Table : public QObject
{
    Q_OBJECT
public:
    explicit Table(QObject *parent = nullptr);
    Table(Database &database, const QString &tableName, QObject *parent = nullptr);
    ~Table() override;

    // --- set-up (before open, or while open where noted)
    void setDatabase(Database &database);
    Database *database() const;
    void setTableName(const QString &tableName);   // "S_PARAME.DB" works
    QString tableName() const;
    void setExclusive(bool exclusive);             // other workstations are refused
    bool exclusive() const;
    void setReadOnly(bool readOnly);
    bool readOnly() const;
    // A record's key may pass to another record (lines renumbered when one
    // is deleted or inserted): edit(), remove() and the post of an edit act
    // on the record only while the store holds it under its key as this
    // cursor shows it, checked with the table held for writing in the
    // write; otherwise they throw RecordGoneError (no record there) or
    // RecordChangedError, having done nothing. Off: they act on what the
    // store holds under the key now. Set before the table opens.
    void setKeyMoves(bool keyMoves);
    bool keyMoves() const;
    // What a record is to the user, where the table's owner knows better
    // than the store: a lock refusal (LockError) that edit(), post() or
    // remove() meets goes on in the words `words` answers for the record
    // acted on (read from this cursor), the store's own words kept as the
    // details. None set, or an empty answer: the store's words.
    void setLockWords(std::function<QString(Table &)> words);
    // Order: primary key (empty name), a named secondary index, or a field
    // list "Name;Vorname". Switching while open keeps the current record.
    void setIndexName(const QString &indexName);
    QString indexName() const;
    void setIndexFieldNames(const QString &fieldNames);
    QString indexFieldNames() const;
    QStringList indexFields() const;               // fields of the current order
    // Rows the cursor keeps around the current one; 0 (the default) chooses
    // from the table's width. Small values let tests cross window edges.
    void setWindowRows(int rows);
    // Adds a calculated field (type and size as given) filled by onCalcFields.
    void addCalculatedField(const FieldDef &def);

    // --- life cycle
    void open();
    void close();
    bool isOpen() const;
    bool active() const { return isOpen(); }
    DatasetState state() const;
    // Rereads the current page from the store; the cursor stays on the same
    // key when it still exists.
    void refresh();
    // In browse state: the current record read anew where the store holds
    // it otherwise than the cursor shows it (where keys move, only its own
    // row still under its number). True where the cursor shows it anew so.
    bool rereadCurrent();

    // --- navigation
    void first();
    void last();
    void next();
    void prior();
    // Returns the distance actually moved. From a new record that the move
    // drops, it counts from where that record stood: before the record the
    // cursor goes back to (a line held below the last: after it).
    int moveBy(int distance);
    bool eof() const;
    bool bof() const;
    // No record follows the current one (also on an empty table, at eof and
    // on a line added after the last, holdUntilChanged); the cursor does not
    // move.
    bool atLastRecord();
    // No record comes before the current one (also on an empty table, at bof
    // and on a line added to a list without records); the cursor does not
    // move.
    bool atFirstRecord();
    bool isEmpty() const;
    int recordCount();          // honours range, filter and master link
    int recNo();                // 1-based position in the current order; -1 unknown
    // Where the current record stands (1-based) among how many, for a scroll
    // bar, without counting every record: exact where the records are few or
    // the current one lies near either end, elsewhere estimated from how
    // densely the order's first field is filled around it. {0, 0} without a
    // current record or where a filter routine picks the records.
    struct RecordExtent
    {
        int position = 0;
        int count = 0;
        bool exact = false;
    };
    RecordExtent recordExtent();

    // --- search
    // Values for the leading fields of the current index. Returns false and
    // leaves the cursor where it was when there is no such record.
    bool findKey(const QVariantList &keyValues);
    // Goes to the first record at or after the given key values (after the
    // last record: the last record).
    void findNearest(const QVariantList &keyValues);
    bool locate(const QString &fieldNames, const QVariantList &values,
                LocateOptions options = {});
    // Restricts the cursor to keys between start and end (leading fields of
    // the current index, inclusive).
    void setRange(const QVariantList &start, const QVariantList &end);
    void cancelRange();
    bool hasRange() const;

    Bookmark bookmark() const;
    // The current record as this cursor shows it; in edit state as the edit
    // began. Empty without a current record.
    ShownRecord shownRecord() const;
    // Throws RecordGoneError where the store holds no record under the
    // shown one's key, RecordChangedError where it holds another row (where
    // keys move) or other values. Called in the write that acts on the record, the table held
    // (Database::holdForWriting), so nothing moves between the check and
    // the write.
    void requireStoredAs(const ShownRecord &shown);
    // Where keys move, in browse state: the row the cursor shows found by
    // its row number (razazu_rowid), under whatever key another
    // workstation's delete or insert before it moved it to, and whatever it
    // changed in it; true, the cursor stands on it as stored now, the rows
    // around it read anew. False, nothing read, where the row is gone, or
    // the table has no such number to tell it by.
    bool rereadSameRow();
    bool gotoBookmark(const Bookmark &bookmark);
    // Back to a record the cursor left a moment ago to read others: taken
    // from the rows the cursor still holds, without reading it again; where
    // they no longer hold it, as gotoBookmark.
    bool returnTo(const Bookmark &bookmark);

    // --- filters: the old engine's expression syntax, e.g.
    //   BelegNr < 2000000000
    //   Name = 'Mül*' and Ort = 'Berlin'
    // parsed into SQL with bound values. A malformed expression raises
    // DatabaseError at setFilter/setFiltered.
    void setFilter(const QString &expression);
    QString filter() const;
    void setFiltered(bool filtered);
    bool filtered() const;
    void setFilterCaseInsensitive(bool caseInsensitive);
    // Runs for each record while filtered; a record shows only when every
    // listener answers true.
    Event<bool(Table &)> onFilterRecord;

    // --- master-detail: follows the master's current record on the link
    // fields; insert fills them. setMasterSource(nullptr, ...) releases it.
    void setMasterSource(DataSource *master, const QString &masterFields,
                         const QString &detailFields);
    DataSource *masterSource() const;

    // --- fields of the current record
    int fieldCount() const;
    Field &field(int index)
    {
        if (size_t(index) < fieldIndex_.size())
            return *fieldIndex_[size_t(index)];
        return fieldOutOfRange(index);
    }
    Field &fieldByName(const QString &name);       // DatabaseError when missing
    Field *findField(const QString &name);         // nullptr when missing
    Field &operator[](const QString &name) { return fieldByName(name); }
    QList<Field *> fields();
    const TableDef &definition() const;

    // --- editing
    void edit();
    void insert();     // new record before the current one (order decides)
    void append();
    void post();
    void cancel();
    void remove();     // deletes the current record
    // Posts pending changes when editing (scrolling does this too).
    void checkBrowseMode();
    // Sets fields of the current record by `set` only where that changes it,
    // compared as a post compares: in browse state `set` is tried first on the
    // record as the store holds it now, with no edit, lock or transaction,
    // and only a real difference puts the table into edit (taking the
    // record's lock) and runs `set` on it. In edit or insert state `set` runs
    // at once. True when the table is in edit or insert afterwards.
    bool setWhereChanged(const std::function<void()> &set);
    // Only while aboutToPost() is being sent: refuses the post, which then
    // throws this error (a control's text that does not fit its field).
    void refusePost(std::exception_ptr error);
    bool modified() const;
    // In insert state, on a line added after the last record (the cursor
    // stood on the last one as the insert began): what the record holds
    // now (its number, its defaults) is no change of the user's. Left
    // unchanged, it is never written: its post drops it as its cancel does,
    // and so does a move, counted from where the line stood: back one is
    // the last record, onwards nothing.
    void holdUntilChanged();
    // A line added so, still unchanged.
    bool unchangedAddition() const;
    // A new record of this table that was given nothing is nobody's (a row
    // of a code or master-data table): leaving it drops it as its cancel
    // does (checkBrowseMode: a move, "+" again, a search, the table's close;
    // a form's close, ui::FormCore). A post alone, the form's own around a
    // picker or before it rebinds its boxes, writes nothing and leaves it
    // being added, the clerk's next keys still its own.
    void setEmptyAdditionsDropped(bool dropped);
    // In insert state: since the record began (its defaults set, or its
    // hold) every field holds what it held then, or nothing. A text typed
    // and taken back again, or a default emptied, gives it nothing.
    bool additionLeftEmpty() const;
    // A new record its form stores with its own writes (a line whose form is
    // open): the posts on the way (leaving a box, a record move, a change
    // stored soon) pass it by while it is being inserted.
    void setHeldForItsForm(bool held) { heldForItsForm_ = held; }
    bool heldForItsForm() const { return heldForItsForm_ && state() == DatasetState::Insert; }
    // The record being edited or inserted can never be stored: another
    // workstation deleted it, or what it belongs to, meanwhile, or left no
    // room for it; or the store refused its write, or one of its write
    // group, for good (WriteForbiddenError: the store, session or file may
    // only be read, the role lacks the right, the store is lost for the
    // rest of the run). A post that finds its record
    // gone says so itself; a
    // beforePost handler that knows more sets it before refusing. A form's
    // close drops such a record and stores the rest (ui::FormCore). It
    // ends with the edit.
    void setUnstorable(bool forGood = false)
    {
        unstorable_ = true;
        refusedForGood_ = refusedForGood_ || forGood;
    }
    bool unstorable() const
    {
        return unstorable_ && (state() == DatasetState::Edit || state() == DatasetState::Insert);
    }
    // Of those, one the store refused for good: nothing written with it
    // can be stored either.
    bool refusedForGood() const { return unstorable() && refusedForGood_; }

    // --- events: any number of listeners each, called in the order they
    // were added (add() returns the subscription that removes one)
    using TableEvent = Event<void(Table &)>;
    TableEvent afterOpen;
    TableEvent beforeClose;
    TableEvent beforeInsert;   // throw Abort to refuse
    TableEvent afterInsert;    // new record: set defaults here
    TableEvent beforeEdit;
    TableEvent beforePost;     // throw Abort to refuse
    // A post or delete about to write (a post that changes nothing writes
    // nothing), before its store joins the write group: a write that takes
    // other tables before this one takes them here.
    TableEvent beforeWrite;
    TableEvent afterPost;
    TableEvent afterCancel;
    TableEvent beforeDelete;
    TableEvent afterDelete;
    TableEvent beforeScroll;
    TableEvent afterScroll;
    TableEvent onCalcFields;
    TableEvent onNewRecord;
    // Posting failed: the listeners are asked in order until one answers
    // other than Fail, and the later ones are not asked. Fail (also when
    // nobody listens) rethrows, Abort keeps the record in edit state quietly,
    // Retry writes again (and asks anew should that fail too). So a listener
    // that can mend the record belongs before one that only reports.
    Event<PostErrorAction(Table &, const DatabaseError &)> onPostError;

    // Everybody listening: the listeners of its events and the receivers of
    // its signals. A form that closes leaves the count as it found it.
    int listenerCount() const;

    // Suppresses the data-changed notifications for the controls.
    void disableControls();
    void enableControls();

signals:
    // For data sources and their controls.
    void stateChanged();
    void recordChanged();        // cursor moved or the record was reread
    void fieldChanged(int fieldIndex);
    void layoutChanged();        // opened, closed, order/filter/range changed
    // The current record or its values changed; sent also while controls are
    // disabled, so detail tables follow their master.
    void currentChanged();
    // post() is about to write: data-aware controls store text still waiting
    // in them. Sent before beforePost, not while controls are disabled.
    void aboutToPost();

protected:
    // Signals nobody listens to are not sent: a bulk append would otherwise
    // spend a good part of its time announcing changes.
    void connectNotify(const QMetaMethod &signal) override;
    void disconnectNotify(const QMetaMethod &signal) override;

private:
    bool heldForItsForm_ = false;
    bool unstorable_ = false;
    bool refusedForGood_ = false;
    friend class Field;
    friend struct TableInternals;
    struct Private;
    std::unique_ptr<Private> d;
    // The fields by index, as field() reads them on every value of a scan.
    std::vector<Field *> fieldIndex_;

    [[noreturn]] Field &fieldOutOfRange(int index) const;
};

} // namespace db
