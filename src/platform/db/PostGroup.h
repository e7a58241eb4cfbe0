#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace db {

class Database;
class Table;

// The writes of one action that belong together (a form's close: its line
// and then the header's totals; a recount; a button that posts several
// records) as one transaction: afterwards every record is as before or as
// after, never some of each.
//
// The store's one kind of transaction: a Transaction (Database.h) is a group
// too, so whatever a write runs in, the action's group holds it.
//
// While a group lives on this thread, tables post as usual (events, locks).
// The group begins the transaction on a store at the first write there
// (a table's post or remove, a statement run through the store, a
// holdForWriting, a Transaction begun at once). A post that changes nothing
// writes nothing: the store does not join for it, so it waits for no other
// workstation. A write refused inside the group (an exception out of edit,
// insert, post, remove or a statement: a store error, a record lock, an
// Abort) fails the group, whoever catches the exception.
//
// The group remembers each table as it was before the first thing the group
// did to it (a value set, edit, insert, post, remove). A group that ends
// without commit(), or has failed, is rolled back, and every such table is
// put back as it was then: an edit or insert under way is under way again
// with the values typed before the action, not those the action set (its
// record lock held again); a table that wrote (posted or removed) stands on
// the record it stood on, read as the store holds it, a removed record there
// again. Where the store refused a write for good (it may only be read, the
// role lacks the right), every such edit is one that can never be stored
// (Table::unstorable). An edit whose record another workstation deleted
// meanwhile goes on over the record as it was shown: a deletion is the
// post's to say, never the rollback's. The tables tell their controls once they are all back;
// their events are not sent.
//
// Nothing of the rollback escapes it. Should a table not be read back (the
// connection to the server lost), it shows what it read before, and the
// failure goes to the error dialog (sys::reportException) once, unless the
// connection was lost already when the group failed: the failure that ended
// the group said so then.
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

    // The outermost group living on this thread; nullptr when none. Asked on
    // every value set: inline.
    static PostGroup *active() { return outermost_; }
    // Runs once the group is rolled back and its tables are back, so that a
    // message about a refused write shows what the clerk will find; at once
    // when no group lives.
    static void whenUndone(std::function<void()> action);
    // Runs once the group has ended, committed or rolled back (after the
    // actions whenUndone gives), so that nothing waits on the clerk while a
    // transaction is open; at once when no group lives.
    static void whenEnded(std::function<void()> action);

    // --- inside platform/db
    // The group is about to change the table (a value set, edit, insert,
    // post, remove): the first time, it remembers the table as it is now.
    void touching(Table &table);
    // A table of the group is about to write (post, remove): its store
    // joins the transaction.
    void aboutToWrite(Table &table);
    void written(Table &table);
    // Called where the failure is caught: one the store refused for good
    // (WriteForbiddenError) makes every record of the group still being
    // edited once it is undone one that can never be stored
    // (Table::unstorable).
    void writeFailed();
    // The same for a refusal a post-error listener has answered.
    void writeForbidden();
    // A write or transaction is about to begin on the store: it joins the
    // living group's transaction first; nothing when no group lives. A store
    // that cannot begin (held too long elsewhere) fails the group.
    static void joinStore(Database &database);
    // A statement run inside the living group failed: so does the group
    // (called where the failure is caught, as writeFailed).
    static void statementFailed();
    // The store ended the living group's transaction on it itself (SQLite
    // on a full disk, inside a step the program took for itself): what the
    // group wrote there is gone, so the group fails, and a later write of it
    // to that store is refused quietly (Abort) rather than stored alone.
    static void transactionEnded(Database &database);

    // While it lives, the group living on this thread is set aside: what
    // runs meanwhile (a step the program takes for itself) neither joins nor
    // fails it, and a group made meanwhile is one of its own. Afterwards the
    // group lives on as it was.
    class Aside
    {
    public:
        Aside() : group_(std::exchange(outermost_, nullptr)) {}
        ~Aside() { outermost_ = group_; }
        Aside(const Aside &) = delete;
        Aside &operator=(const Aside &) = delete;

    private:
        PostGroup *group_;
    };

private:
    struct Private;
    void join(Database &database);
    void undo() noexcept;

    static inline thread_local PostGroup *outermost_ = nullptr;

    std::unique_ptr<Private> d;   // the outermost's alone
    PostGroup *outer_ = nullptr;
    bool ended_ = false;
};

} // namespace db
