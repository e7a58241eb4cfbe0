#pragma once

#include <QString>
#include <stdexcept>

namespace db {

// Every failure of the data store. message() is what the clerk reads (what()
// the same in UTF-8): German where the layer knows the kind of failure,
// otherwise the engine's own words.
class DatabaseError : public std::runtime_error
{
public:
    explicit DatabaseError(const QString &message, const QString &statement = {}, const QString &details = {})
        : std::runtime_error(message.toStdString()), message_(message), statement_(statement), details_(details) {}
    QString message() const { return message_; }
    // The SQL statement that failed, where there was one (for the error dialog).
    QString statement() const { return statement_; }
    // The engine's own words behind a German message (for the error dialog).
    QString details() const { return details_; }

private:
    QString message_;
    QString statement_;
    QString details_;
};

// The store is there but cannot be used: its server is not reachable, full,
// or turns the logon away, its file cannot be read. Not a store that is
// missing: whoever looked for one says why instead of asking for another.
class StoreUnavailableError : public DatabaseError
{
public:
    using DatabaseError::DatabaseError;
};

// The store turns the change away for what it is or holds, not for the
// moment: it may only be read here (a read-only file, a role without the
// right), it is full, or what it holds does not fit the change (a key
// twice, a required field empty). Nothing of the change is stored, and it
// fails again until that is mended.
class WriteRefusedError : public DatabaseError
{
public:
    using DatabaseError::DatabaseError;
};

// Of those, the refusals the clerk waits out with his change kept: the
// store's disk is full, or the path of its file does not answer for the
// moment (no right to look, a share reconnecting, an input/output error of
// the look). Said as a plain message; the same change is stored once it
// passes.
class RefusedForNowError : public WriteRefusedError
{
public:
    using WriteRefusedError::WriteRefusedError;
};

// Of those, the refusals no second try passes while the program runs: the
// store, the session or the file may only be read, the role lacks the
// right, or the store is lost (StoreLostError). A record refused so can
// never be stored from here (Table::unstorable).
class WriteForbiddenError : public WriteRefusedError
{
public:
    using WriteRefusedError::WriteRefusedError;
};

// Of those, a store that can never be written again in this run: its file
// deleted or replaced while the program runs, or the connection to its
// server gone. The program must be started anew.
// store() names the store lost (its file, or the folder's server settings),
// alike for every error of one loss, so that it is said once (StoreLoss.h).
class StoreLostError : public WriteForbiddenError
{
public:
    StoreLostError(const QString &message, const QString &statement = {}, const QString &details = {},
                   const QString &store = {})
        : WriteForbiddenError(message, statement, details), store_(store)
    {
    }
    QString store() const { return store_; }

private:
    QString store_;
};

// The connection to the server is gone (the server ended it, the network
// went): every statement after fails as well, reads too, until the program
// starts anew.
class ConnectionLostError : public StoreLostError
{
public:
    using StoreLostError::StoreLostError;
};

// Another workstation holds the record or the table.
class LockError : public DatabaseError
{
public:
    using DatabaseError::DatabaseError;
    // The same refusal in the words of whoever knows what was held (a
    // document, not a table's record); the store's own words stay as the
    // details.
    LockError worded(const QString &words) const
    {
        return LockError(words, statement(), details().isEmpty() ? message() : details());
    }
};

// The store's own lock (SQLite's, a PostgreSQL table or row lock) not had
// within the wait: another connection held it all that time.
class BusyError : public LockError
{
public:
    using LockError::LockError;
};

// What the store holds cannot be read as it was written: a damaged file or
// page (SQLite's "corrupt", "not a database"; PostgreSQL's data or index
// corrupted), or the disk failing a read or write. Never a moment's
// trouble: what is written on top of it may be lost with it.
class StoreDamagedError : public DatabaseError
{
public:
    StoreDamagedError(const QString &message, const QString &statement, const QString &details, bool inputOutput,
                      bool named = false)
        : DatabaseError(message, statement, details), inputOutput_(inputOutput), named_(named)
    {
    }
    // The disk failed a read or write, rather than the data read being damaged.
    bool inputOutput() const { return inputOutput_; }
    // The message names the file or the table.
    bool named() const { return named_; }

private:
    bool inputOutput_;
    bool named_;
};

// A shared open refused while another workstation holds the table
// exclusively (a restructure, a register opened exclusively).
class TableHeldError : public LockError
{
public:
    using LockError::LockError;
};

// The record is no longer stored: another workstation deleted it meanwhile.
class RecordGoneError : public DatabaseError
{
public:
    explicit RecordGoneError(const QString &statement = {})
        : DatabaseError(QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer gelöscht."), statement)
    {
    }

protected:
    RecordGoneError(const QString &message, const QString &statement) : DatabaseError(message, statement) {}
};

// The record the clerk chose is not stored as his cursor shows it: another
// record or other values stand under its key now (a line renumbered, or
// changed, by another workstation). The write that meets it cannot tell
// which, so the record counts as gone: whoever handles a gone record handles
// this one too. Whoever can wait for the clerk's word asks the cursor
// whether its row still stands there (Table::rereadSameRow).
class RecordChangedError : public RecordGoneError
{
public:
    explicit RecordChangedError(const QString &statement = {})
        : RecordGoneError(
              QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer geändert oder gelöscht."),
              statement)
    {
    }
};

// A value that does not fit its field (text that is no number or date, ...).
class ConversionError : public DatabaseError
{
public:
    using DatabaseError::DatabaseError;
};

// Thrown from an event handler (beforeInsert, beforePost, ...) to refuse the
// action quietly; the dataset keeps its state.
class Abort : public std::exception
{
public:
    const char *what() const noexcept override { return "aborted"; }
};

} // namespace db
