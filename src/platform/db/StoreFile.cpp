#include "StoreFile.h"

#include "private/StoreStatement.h"
#include "platform/sys/SystemReason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <map>
#include <mutex>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace db::store {

namespace {

std::optional<FileIdentity> identityOf(const struct stat &status)
{
    return FileIdentity{status.st_dev, status.st_ino};
}

struct OpenFile
{
    int connections = 0;
    QList<int> waitingDescriptors;
    // The one descriptor the process's connections watch the file through
    // (OpenedStoreFile); -1 while none.
    int watched = -1;
};

std::mutex openFilesMutex;

std::map<std::pair<dev_t, ino_t>, OpenFile> &openFiles()
{
    static std::map<std::pair<dev_t, ino_t>, OpenFile> files;
    return files;
}

} // namespace

namespace {

// What befell the file, said with its path; the error names the store, so
// its loss is said once.
StoreLostError lostStore(const QString &path, const QString &whatBefell)
{
    return StoreLostError(QStringLiteral("Die Datenbankdatei %1 %2, während das Programm lief. Die Änderung wurde "
                                         "nicht gespeichert. Bitte das Programm beenden und neu starten.")
                              .arg(QDir::toNativeSeparators(path), whatBefell),
                          {}, {}, path);
}

} // namespace

StoreLostError storeFileReplaced(const QString &path)
{
    return lostStore(path, QStringLiteral("wurde gelöscht oder durch eine andere ersetzt"));
}

StoreLostError storeFileCutShort(const QString &path)
{
    return lostStore(path, QStringLiteral("wurde gekürzt oder überschrieben"));
}

void raisePathFailure(const QString &path, int error)
{
    if (error == ENOENT || error == ENOTDIR)
        throw storeFileReplaced(path);
    throw RefusedForNowError(QStringLiteral("Die Datenbankdatei %1 ist gerade nicht erreichbar (%2). "
                                            "Die Änderung wurde nicht gespeichert.")
                                 .arg(QDir::toNativeSeparators(path), sys::systemReason(error)),
                             {}, QString::fromLocal8Bit(std::strerror(error)));
}

std::optional<FileIdentity> identityOf(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return identityOf(status);
}

std::optional<FileIdentity> identityOf(int descriptor)
{
    struct stat status;
    if (::fstat(descriptor, &status) != 0)
        return std::nullopt;
    return identityOf(status);
}

bool isNetworkFileSystemType(long type)
{
    switch (static_cast<unsigned long>(type) & 0xffffffffUL) {
    case 0x6969UL:       // NFS
    case 0x517bUL:       // SMB
    case 0xff534d42UL:   // CIFS
    case 0xfe534d42UL:   // SMB2
    case 0x564c0000UL:   // NCP
    case 0x73757245UL:   // Coda
    case 0x5346414fUL:   // AFS
    case 0x6b414653UL:   // kAFS
    case 0x01021997UL:   // 9P
    case 0x00c36400UL:   // Ceph
    case 0x01161970UL:   // GFS2
    case 0x7461636fUL:   // OCFS2
    case 0x47504653UL:   // GPFS
    case 0x0bd00bd0UL:   // Lustre
        return true;
    default:
        return false;
    }
}

bool onNetworkFileSystem(const QString &folder)
{
    struct statfs info;
    if (::statfs(QFile::encodeName(folder).constData(), &info) != 0)
        return false;
    return isNetworkFileSystemType(long(info.f_type));
}

void connectionOpened(const FileIdentity &file)
{
    std::lock_guard guard(openFilesMutex);
    ++openFiles()[{file.device, file.inode}].connections;
}

void connectionClosed(const FileIdentity &file)
{
    QList<int> closing;
    {
        std::lock_guard guard(openFilesMutex);
        auto it = openFiles().find({file.device, file.inode});
        if (it == openFiles().end())
            return;
        if (--it->second.connections > 0)
            return;
        closing = it->second.waitingDescriptors;
        if (it->second.watched >= 0)
            closing << it->second.watched;
        openFiles().erase(it);
    }
    for (int descriptor : closing)
        ::close(descriptor);
}

void closeWhenUnused(const FileIdentity &file, int descriptor)
{
    {
        std::lock_guard guard(openFilesMutex);
        auto it = openFiles().find({file.device, file.inode});
        if (it != openFiles().end() && it->second.connections > 0) {
            it->second.waitingDescriptors << descriptor;
            return;
        }
    }
    ::close(descriptor);
}

namespace {

// The page size a store file's header gives; 0 where the bytes are no
// SQLite header.
int pageSizeIn(const unsigned char (&header)[100])
{
    if (std::memcmp(header, "SQLite format 3", 16) != 0)
        return 0;
    const int size = header[16] << 8 | header[17];
    if (size == 1)
        return 65536;
    return size >= 512 && size <= 32768 && (size & (size - 1)) == 0 ? size : 0;
}

} // namespace

std::unique_ptr<OpenedStoreFile> OpenedStoreFile::open(const QString &path)
{
    // One descriptor per file and process, whatever number of connections
    // open and close on it meanwhile: none of them may be closed before the
    // last connection is.
    // Called with openFilesMutex held.
    const auto watching = [&](const FileIdentity &identity) {
        const int watched = openFiles()[{identity.device, identity.inode}].watched;
        std::unique_ptr<OpenedStoreFile> file(new OpenedStoreFile(path, watched, identity));
        file->cutShort();
        return file;
    };
    if (const std::optional<FileIdentity> named = identityOf(path)) {
        std::lock_guard guard(openFilesMutex);
        auto it = openFiles().find({named->device, named->inode});
        if (it != openFiles().end() && it->second.watched >= 0) {
            ++it->second.connections;
            return watching(*named);
        }
    }
    int descriptor;
    do {
        descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        return nullptr;
    const std::optional<FileIdentity> identity = identityOf(descriptor);
    // Closing it now would drop SQLite's locks on the file: a descriptor
    // whose file cannot be told stays open.
    if (!identity)
        return nullptr;
    std::lock_guard guard(openFilesMutex);
    OpenFile &file = openFiles()[{identity->device, identity->inode}];
    ++file.connections;
    if (file.watched < 0)
        file.watched = descriptor;
    else
        file.waitingDescriptors << descriptor;
    return watching(*identity);
}

OpenedStoreFile::OpenedStoreFile(const QString &path, int descriptor, const FileIdentity &identity)
    : path_(path), descriptor_(descriptor), identity_(identity)
{
}

OpenedStoreFile::~OpenedStoreFile()
{
    connectionClosed(identity_);
}

void OpenedStoreFile::requireAtPath() const
{
    struct stat status;
    if (::stat(QFile::encodeName(path_).constData(), &status) != 0)
        raisePathFailure(path_, errno);
    if (*identityOf(status) != identity_)
        throw storeFileReplaced(path_);
}

bool OpenedStoreFile::cutShort()
{
    if (cut_)
        return true;
    struct stat status;
    if (::fstat(descriptor_, &status) != 0)
        return false;
    unsigned char header[100];
    ssize_t read = 0;
    if (status.st_size >= off_t(sizeof header)) {
        read = ::pread(descriptor_, header, sizeof header, 0);
        // A read that fails tells nothing of the file.
        if (read < 0)
            return false;
    }
    if (read < ssize_t(sizeof header)) {
        // SQLite writes whole pages: less than a header only where the
        // store has never left its WAL, and then nothing.
        cut_ = pageSize_ != 0 || status.st_size > 0;
        return cut_;
    }
    const int pageSize = pageSizeIn(header);
    cut_ = pageSize == 0 || (pageSize_ != 0 && pageSize != pageSize_) || status.st_size % pageSize != 0;
    if (!cut_)
        pageSize_ = pageSize;
    return cut_;
}

} // namespace db::store

namespace db::store {

namespace {

// SQLite's lock bytes: the pending byte, the reserved byte and the shared
// range after them. Whoever holds none of them keeps no connection out.
constexpr off_t pendingByte = 0x40000000;
constexpr off_t reservedByte = pendingByte + 1;
constexpr off_t sharedFirst = pendingByte + 2;
constexpr off_t sharedSize = 510;
constexpr off_t lockBytesEnd = sharedFirst + sharedSize;

// Another process's lock that stands against one of `type` on the bytes;
// F_UNLCK where none does.
struct flock lockAgainst(int descriptor, short type, off_t start, off_t length)
{
    struct flock lock{};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    if (::fcntl(descriptor, F_GETLK, &lock) != 0)
        lock.l_type = F_UNLCK;
    return lock;
}

bool reachesBeyondLockBytes(const struct flock &lock)
{
    return lock.l_start < pendingByte || lock.l_len == 0 || lock.l_start + lock.l_len > lockBytesEnd;
}

// A write lock on the bytes a reader needs, as SQLite takes one only while
// it writes the file itself, with a journal or a WAL file beside it.
std::optional<struct flock> readersKeptOut(int descriptor)
{
    for (const auto &[start, length] : {std::pair{pendingByte, off_t(1)}, std::pair{sharedFirst, sharedSize}}) {
        const struct flock lock = lockAgainst(descriptor, F_RDLCK, start, length);
        if (lock.l_type != F_UNLCK)
            return lock;
    }
    return std::nullopt;
}

bool besideJournal(const QString &path)
{
    return QFile::exists(path + QStringLiteral("-journal")) || QFile::exists(path + QStringLiteral("-wal"));
}

std::optional<pid_t> holderOf(const struct flock &lock)
{
    return lock.l_pid > 0 ? lock.l_pid : -1;
}

std::optional<pid_t> foreignHolder(int descriptor, const QString &path)
{
    // A lock from bytes SQLite never locks into its own (a whole-file lock)
    // is no SQLite's; one on bytes it never locks keeps nobody out.
    for (const auto &[start, length] :
         {std::pair{pendingByte, off_t(1)}, std::pair{reservedByte, off_t(1)}, std::pair{sharedFirst, sharedSize}}) {
        const struct flock lock = lockAgainst(descriptor, F_WRLCK, start, length);
        if (lock.l_type != F_UNLCK && reachesBeyondLockBytes(lock))
            return holderOf(lock);
    }
    // On SQLite's own bytes only: another workstation writing, unless no
    // journal is beside the store and the lock outlasts a write.
    if (!readersKeptOut(descriptor) || besideJournal(path))
        return std::nullopt;
    ::usleep(200 * 1000);
    const std::optional<struct flock> still = readersKeptOut(descriptor);
    if (!still || besideJournal(path))
        return std::nullopt;
    return holderOf(*still);
}

// The WAL's locks in the -shm file: the writer, checkpoint, recovery and
// five reader bytes from 120, then the byte every connection holds shared
// while it has the file open and one takes alone only to set it up.
constexpr off_t shmLocksFirst = 120;
constexpr off_t shmLockCount = 8;
constexpr off_t shmOpenedByte = shmLocksFirst + shmLockCount;

std::optional<pid_t> foreignShmHolder(int descriptor)
{
    // Every lock SQLite takes here lies within its bytes; one reaching
    // beyond them (a whole-file lock, a backup's read of the file) is
    // another program's, and keeps SQLite's writers out, or all of it.
    for (off_t byte = shmLocksFirst; byte <= shmOpenedByte; ++byte) {
        const struct flock lock = lockAgainst(descriptor, F_WRLCK, byte, 1);
        if (lock.l_type != F_UNLCK && (lock.l_start < shmLocksFirst || lock.l_len == 0
                                       || lock.l_start + lock.l_len > shmOpenedByte + 1))
            return holderOf(lock);
    }
    return std::nullopt;
}

// The holder `find` sees on the file, read through a descriptor of its own
// that stays open while this process has the store open (see StoreFile.h).
std::optional<pid_t> heldOn(const QString &file, const FileIdentity &store,
                            const std::function<std::optional<pid_t>(int)> &find)
{
    const int descriptor = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    const std::optional<pid_t> holder = find(descriptor);
    closeWhenUnused(store, descriptor);
    return holder;
}

} // namespace

QString fileBehindLinks(const QString &path)
{
    const QFileInfo file(path);
    if (file.exists())
        return file.canonicalFilePath();
    // A link to a store yet to be made: SQLite makes it where the link points.
    if (file.isSymLink())
        return file.symLinkTarget();
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? path : QDir(folder).filePath(file.fileName());
}

std::optional<ForeignLock> foreignLock(const QString &path)
{
    const QString file = fileBehindLinks(path);
    const std::optional<FileIdentity> store = identityOf(file);
    if (!store)
        return std::nullopt;
    if (const auto holder = heldOn(file, *store, [&](int descriptor) { return foreignHolder(descriptor, file); }))
        return ForeignLock{file, *holder};
    const QString shm = file + QStringLiteral("-shm");
    if (const auto holder = heldOn(shm, *store, foreignShmHolder))
        return ForeignLock{shm, *holder};
    return std::nullopt;
}

QString foreignLockReason(const ForeignLock &lock)
{
    return QStringLiteral("Die Datenbankdatei %1 ist von einem anderen Programm gesperrt")
        .arg(QDir::toNativeSeparators(lock.file));
}

QString foreignLockDetails(const ForeignLock &lock)
{
    return lock.process > 0 ? QStringLiteral("Gesperrt von Prozess %1").arg(lock.process)
                            : QStringLiteral("Gesperrt von einem anderen Prozess");
}

std::optional<StoreRefusal> writeRefusal(const QString &path)
{
    const auto refused = [](const QString &name) {
        if (::access(QFile::encodeName(name).constData(), W_OK) == 0)
            return 0;
        return errno == EACCES || errno == EPERM || errno == EROFS ? errno : 0;
    };
    // SQLite writes its journal beside the file it reaches, behind any link.
    const QString file = fileBehindLinks(path);
    const QString folder = QFileInfo(file).absolutePath();
    if (const int reason = refused(folder))
        return StoreRefusal{QStringLiteral("Der Datenbankordner %1 ist schreibgeschützt").arg(QDir::toNativeSeparators(folder)),
                            sys::systemReason(reason)};
    if (!QFile::exists(file))
        return std::nullopt;
    if (const int reason = refused(file))
        return StoreRefusal{QStringLiteral("Die Datenbankdatei %1 ist schreibgeschützt").arg(QDir::toNativeSeparators(file)),
                            sys::systemReason(reason)};
    return std::nullopt;
}

int sqliteFailure(sqlite3 *handle)
{
    const int code = sqliteFailureCode(handle);
    if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW)
        return code;
    sqlite3_busy_timeout(handle, 0);
    sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    return sqliteFailureCode(handle);
}

bool isDamage(int sqliteCode)
{
    const int primary = sqliteCode & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_IOERR;
}

QString storeFileReason(const QString &path, int sqliteCode, const QString &message)
{
    const QString file = QDir::toNativeSeparators(path);
    switch (sqliteCode & 0xff) {
    case SQLITE_NOTADB:
        return QStringLiteral("Die Datei %1 ist keine Datenbank").arg(file);
    case SQLITE_CORRUPT:
        return QStringLiteral("Die Datenbankdatei %1 ist beschädigt").arg(file);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    // WAL's locks in the -shm file not to be had.
    case SQLITE_PROTOCOL:
        if (const std::optional<ForeignLock> lock = foreignLock(path))
            return foreignLockReason(*lock);
        return QStringLiteral("Die Datenbankdatei %1 ist gerade von einem anderen Arbeitsplatz gesperrt").arg(file);
    case SQLITE_READONLY:
        return QStringLiteral("Die Datenbankdatei %1 ist schreibgeschützt").arg(file);
    case SQLITE_FULL:
        return QStringLiteral("Der Datenträger der Datenbankdatei %1 ist voll").arg(file);
    case SQLITE_IOERR:
        return QStringLiteral("Die Datenbankdatei %1 kann nicht gelesen oder geschrieben werden (Ein-/Ausgabefehler)")
            .arg(file);
    default:
        break;
    }
    QString reason = message;
    while (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return reason;
}

} // namespace db::store
