#pragma once

#include "DatabaseError.h"

#include <QString>
#include <memory>
#include <optional>
#include <sys/types.h>

struct sqlite3;

// Inside platform/db: the SQLite store as a file in its folder.
namespace db::store {

// Which file a path or descriptor names; a file restored from a backup over
// the old one is another file with the same name.
struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity &other) const = default;
};

// The store file was deleted or replaced while the program had it open:
// whatever was written now would go into a file nobody will read again.
StoreLostError storeFileReplaced(const QString &path);

// The store file was cut short or overwritten in place while the program
// had it open: what SQLite reads of it now is not what it wrote.
StoreLostError storeFileCutShort(const QString &path);

// nullopt when the file is missing.
std::optional<FileIdentity> identityOf(const QString &path);
std::optional<FileIdentity> identityOf(int descriptor);

// A look at the store's path failed with `error` (errno): where the path
// answers and names no file, the store is lost; anything else (no right to
// look for the moment, an input/output error, a share reconnecting) is a
// refusal for the moment, RefusedForNowError.
[[noreturn]] void raisePathFailure(const QString &path, int error);

// The store file a connection opened, watched while the program runs,
// through a descriptor the process's connections to the file share and that
// goes with the last of them (see closeWhenUnused). Counts as one of those
// connections.
class OpenedStoreFile
{
public:
    // nullptr where no file is there yet.
    static std::unique_ptr<OpenedStoreFile> open(const QString &path);
    ~OpenedStoreFile();
    OpenedStoreFile(const OpenedStoreFile &) = delete;
    OpenedStoreFile &operator=(const OpenedStoreFile &) = delete;

    const FileIdentity &identity() const { return identity_; }
    // The path still names the file opened: StoreLostError where it names
    // no file or another one, raisePathFailure's refusal where it does not
    // answer.
    void requireAtPath() const;
    // The file opened no longer holds a store as SQLite wrote it: emptied or
    // cut short (no longer whole pages, its header gone) or overwritten with
    // something else (another header, another page size). Once so, always.
    // A store that has never left its WAL may be empty.
    bool cutShort();

private:
    OpenedStoreFile(const QString &path, int descriptor, const FileIdentity &identity);
    QString path_;
    int descriptor_;
    FileIdentity identity_;
    int pageSize_ = 0;   // from the header, once the file has one
    bool cut_ = false;
};

// File systems shared between hosts (NFS, SMB/CIFS, AFS, ...), by the type
// statfs reports. SQLite's WAL needs memory shared between all users of a
// store, which such a file system cannot give.
bool isNetworkFileSystemType(long type);
bool onNetworkFileSystem(const QString &folder);

// Closing any descriptor of a file drops every POSIX lock the process holds
// on it, SQLite's included. A descriptor the layer opens on a store file
// beside SQLite's is therefore closed only once no connection of this
// process has that file open any more.
void connectionOpened(const FileIdentity &file);
void connectionClosed(const FileIdentity &file);
void closeWhenUnused(const FileIdentity &file, int descriptor);

// The file SQLite opens for the store at `path`, behind any link: its
// journal, -wal and -shm lie beside that file, not beside the link.
QString fileBehindLinks(const QString &path);

// Another program's lock that keeps SQLite out of the store, on the store
// file or its -shm: the file it holds and its process (-1 where that cannot
// be told). On the store file, one reaching from other bytes into SQLite's
// lock bytes (a backup or an editor holding the whole file), or one on those
// bytes that keeps readers out with no journal beside the store, which
// SQLite never does; on the -shm, one reaching beyond the bytes SQLite's WAL
// locks there. A lock on bytes SQLite never locks is none; nor is one of
// another workstation's SQLite.
struct ForeignLock
{
    QString file;
    pid_t process = -1;
};
std::optional<ForeignLock> foreignLock(const QString &path);
// "Die Datenbankdatei ... ist von einem anderen Programm gesperrt" and the
// details naming the process.
QString foreignLockReason(const ForeignLock &lock);
QString foreignLockDetails(const ForeignLock &lock);

// Why the clerk may not write the store at `path`: the folder SQLite writes
// its journal in (the real file's, behind any link) or the file read-only (a
// read-only mount, no right to write it), with the system's words; nullopt
// where he may.
struct StoreRefusal
{
    QString reason;
    QString details;
};
std::optional<StoreRefusal> writeRefusal(const QString &path);

// Why a store file that opened cannot be used, from SQLite's code, in German
// and naming the file: not a database, damaged, held by another program or
// another workstation, ...; `message` where the code says nothing more.
// SQLite's code for the connection's last failure; where it tells none any
// more, that of a read of the file, which waits for nobody.
int sqliteFailure(sqlite3 *handle);

QString storeFileReason(const QString &path, int sqliteCode, const QString &message);
// SQLite's code tells of damage: the file or a page of it unreadable as
// written, or the disk failing a read or write.
bool isDamage(int sqliteCode);

} // namespace db::store
