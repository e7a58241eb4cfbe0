#pragma once

#include <functional>
#include <memory>

namespace db {

class Database;
class Table;

// The writes of one action that belong together (a form's close: its line
// and then the header's totals; a recount; a button that posts several
// records) as one transaction: afterwards every record is as before or as
// after, never some of each.
//
// While a group lives on this thread, tables post as usual (events, locks).
// The group begins the transaction on a store at the first write there
// through a table (post, remove) or at the first transaction begun on it,
// and remembers on each table's first write what it needs to put back. A
// write refused inside the group (an exception out of edit, insert, post or
// remove: a store error, a record lock, an Abort) fails the group, whoever
// catches the exception.
//
// A group that ends without commit(), or has failed, is rolled back, and
// every table that wrote or began an edit in it is put back as it was
// before the group: an edit or insert under way when the group began is
// under way again with the values typed (its record lock held again), a
// record only the group wrote shows what the store holds. The tables tell
// their controls once they are all back; their events are not sent.
//
// A group made while another one lives joins that one: only the outermost
// commits, and a joined one ending without commit fails it.
class PostGroup
{
public:
    PostGroup();
    ~PostGroup();
    PostGroup(const PostGroup &) = delete;
    PostGroup &operator=(const PostGroup &) = delete;

    // Commits the writes (a joined group leaves that to the outermost). When
    // a write in the group failed, the group is rolled back instead and this
    // throws Abort: the failure has gone to whoever caught it. A failing
    // commit rolls back too and throws the store's error.
    void commit();

    // The outermost group living on this thread; nullptr when none.
    static PostGroup *active();
    // Runs once the group is rolled back and its tables are back, so that a
    // message about a refused write shows what the clerk will find; at once
    // when no group lives.
    static void whenUndone(std::function<void()> action);
    // Runs once the group has ended, committed or rolled back (after the
    // actions whenUndone gives), so that nothing waits on the clerk while a
    // transaction is open; at once when no group lives.
    static void whenEnded(std::function<void()> action);

    // --- inside platform/db
    // A table of the group is about to write (post, remove): its store
    // joins the transaction, and its edit under way is remembered when the
    // edit began before the group.
    void aboutToWrite(Table &table);
    void written(Table &table);
    // The table began an edit or insert inside the group.
    void editBegun(Table &table);
    void writeFailed();
    // A transaction begins on the store: it joins the living group first.
    static void transactionBeginning(Database &database);

private:
    struct Private;
    void join(Database &database);
    void undo();

    std::unique_ptr<Private> d;   // the outermost's alone
    PostGroup *outer_ = nullptr;
    bool ended_ = false;
};

} // namespace db
