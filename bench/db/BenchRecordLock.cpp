// A record's lock as an edit takes it and gives it back (LockManager::
// lockRecord, unlockRecord) while another session holds none or 20,000
// locks, by one session and by 8 sessions at once; beside it the store's
// bare lock through its own client, with the same round trips (libpq:
// pg_try_advisory_lock and pg_advisory_unlock; SQLite: a byte of the store
// file locked and unlocked). And a line opened for editing and let go
// (Table::edit, cancel), and a record's lock while another session
// renumbers another document. On PostgreSQL too where RAZAZU_TEST_PG names
// a server. A lock's cost should not grow with what the other session holds.
#include "../register/Registerspeicher.h"

#include "platform/db/Locks.h"
#include "platform/db/Table.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

constexpr int sessions = 8;
const QString lines = QStringLiteral("Zeilen");

// Where another workstation's record locks lie on SQLite: beyond the bytes
// of tables and guards, spread over the records' range.
constexpr off_t recordBytes = off_t(1) << 56;

db::TableDef linesDef()
{
    using enum db::FieldType;
    return {.name = lines,
            .fields = {{QStringLiteral("BelegNr"), Long},
                       {QStringLiteral("Pos"), Long},
                       {QStringLiteral("Text"), Alpha, 20}},
            .primaryKey = {QStringLiteral("BelegNr"), QStringLiteral("Pos")}};
}

bool fileLock(int file, off_t at, short type)
{
    struct flock lock;
    std::memset(&lock, 0, sizeof lock);
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = at;
    lock.l_len = 1;
    return ::fcntl(file, F_OFD_SETLK, &lock) == 0;
}

// Descriptors of the SQLite file: the other session's, then one for each
// thread's bare locks. Closed after the store, since closing a descriptor
// of the file ends SQLite's own locks.
struct OtherFiles
{
    std::vector<int> files;
    ~OtherFiles()
    {
        for (int file : files)
            ::close(file);
    }
};

struct Store
{
    explicit Store(bool postgres) : speicher(QStringLiteral("Sperre"), postgres)
    {
        speicher.datenbank->createTable(linesDef());
        speicher.roh("INSERT INTO \"Zeilen\" (\"BelegNr\", \"Pos\", \"Text\") VALUES (7, 5, 'Kiste')");
        if (!postgres) {
            for (int i = 0; i <= sessions; ++i) {
                const int file = ::open(speicher.datenbank->storeFilePath().toUtf8().constData(), O_RDWR | O_CLOEXEC);
                if (file < 0)
                    throw std::runtime_error(std::strerror(errno));
                other.files.push_back(file);
            }
        }
    }

    // Another session holds that many locks (PostgreSQL: advisory locks,
    // SQLite: record bytes), the others given back.
    void holdElsewhere(int count)
    {
        if (count == held)
            return;
        if (speicher.postgres()) {
            speicher.roh("SELECT pg_advisory_unlock_all()");
            speicher.roh("SELECT count(pg_advisory_lock(k, k)) FROM generate_series(1, " + std::to_string(count)
                         + ") AS k");
        } else {
            struct flock all;
            std::memset(&all, 0, sizeof all);
            all.l_type = F_UNLCK;
            all.l_whence = SEEK_SET;
            ::fcntl(other.files.front(), F_OFD_SETLK, &all);
            for (int k = 1; k <= count; ++k) {
                if (!fileLock(other.files.front(), recordBytes + off_t(k) * 1000003, F_WRLCK))
                    throw std::runtime_error("the other session's lock was refused");
            }
        }
        held = count;
    }

    OtherFiles other;
    Registerspeicher speicher;
    int held = 0;
};

// Freed before the application ends (see main).
JeSpeicher<Store> stores;
std::map<bool, Store *> shared;

// The thread's own session of the store: a second workstation.
std::unique_ptr<db::Database> session(Store &store)
{
    auto database = std::make_unique<db::Database>(store.speicher.datenbank->aliasName());
    database->setPath(store.speicher.datenbank->path());
    database->open();
    return database;
}

// One thread's record locks: a record of its own kept throughout, so each
// lock is the record's statement and its unlock's alone.
void recordLocks(benchmark::State &state, bool postgres)
{
    Store &store = *shared.at(postgres);
    if (state.thread_index() == 0)
        store.holdElsewhere(int(state.range(0)));
    std::unique_ptr<db::Database> database = session(store);
    db::LockManager &locks = database->locks();
    const QString beleg = QString::number(100 + state.thread_index());
    locks.lockRecord(lines, beleg + QStringLiteral(";1"));
    const QString key = beleg + QStringLiteral(";2");
    for (auto _ : state) {
        locks.lockRecord(lines, key);
        locks.unlockRecord(lines, key);
    }
    locks.unlockRecord(lines, beleg + QStringLiteral(";1"));
    state.SetItemsProcessed(state.iterations());
}

void bareLocks(benchmark::State &state, bool postgres)
{
    Store &store = *shared.at(postgres);
    if (state.thread_index() == 0)
        store.holdElsewhere(int(state.range(0)));
    const int thread = 100 + state.thread_index();
    if (postgres) {
        PGconn *connection = PQconnectdb(postgresVerbindung().c_str());
        if (PQstatus(connection) != CONNECTION_OK) {
            state.SkipWithError(PQerrorMessage(connection));
            PQfinish(connection);
            return;
        }
        const std::string lock = "SELECT pg_try_advisory_lock(" + std::to_string(thread) + ", -2)";
        const std::string unlock = "SELECT pg_advisory_unlock(" + std::to_string(thread) + ", -2)";
        for (auto _ : state) {
            PQclear(PQexec(connection, lock.c_str()));
            PQclear(PQexec(connection, unlock.c_str()));
        }
        PQfinish(connection);
    } else {
        const int file = store.other.files.at(1 + state.thread_index());
        const off_t at = recordBytes + thread;
        for (auto _ : state) {
            benchmark::DoNotOptimize(fileLock(file, at, F_WRLCK));
            fileLock(file, at, F_UNLCK);
        }
    }
    state.SetItemsProcessed(state.iterations());
}

// The same while another session renumbers the lines of another document
// (its runs held to the end of its write): on SQLite the walk over the
// store file's locks asks about each block of the run, a few dozen
// questions; on PostgreSQL the other document's blocks are not asked about.
void recordLocksBesideARun(benchmark::State &state, bool postgres)
{
    Store &store = *shared.at(postgres);
    store.holdElsewhere(0);
    std::unique_ptr<db::Database> renumbering = session(store);
    db::Transaction write(*renumbering);
    db::lockLinesFrom(*renumbering, lines, {9}, 1);
    recordLocks(state, postgres);
}

// A line opened for editing and let go, as a line form does.
void lineEdits(benchmark::State &state, bool postgres)
{
    Store &store = *shared.at(postgres);
    store.holdElsewhere(int(state.range(0)));
    db::Table line(*store.speicher.datenbank, lines);
    line.open();
    if (!line.findKey({7, 5})) {
        state.SkipWithError("no line");
        return;
    }
    for (auto _ : state) {
        line.edit();
        line.cancel();
    }
    state.SetItemsProcessed(state.iterations());
}

void registerFor(bool postgres)
{
    shared[postgres] = &stores(postgres);
    const std::string store = postgres ? "Pg" : "Lite";
    const auto held = [](benchmark::internal::Benchmark *b) { b->Arg(0)->Arg(20000)->ArgName("held"); };
    const auto add = [&](const std::string &name, void (*run)(benchmark::State &, bool), int threads) {
        auto *b = benchmark::RegisterBenchmark(("BM_" + store + "_" + name).c_str(),
                                               [run, postgres](benchmark::State &state) { run(state, postgres); });
        held(b);
        b->Unit(benchmark::kMicrosecond)->UseRealTime()->Threads(threads);
    };
    add("RecordLock", recordLocks, 1);
    add("BareLock", bareLocks, 1);
    add("RecordLock", recordLocks, sessions);
    add("BareLock", bareLocks, sessions);
    add("LineEdit", lineEdits, 1);
    benchmark::RegisterBenchmark(("BM_" + store + "_RecordLockBesideARun").c_str(),
                                 [postgres](benchmark::State &state) { recordLocksBesideARun(state, postgres); })
        ->Arg(0)
        ->ArgName("held")
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    registerFor(false);
    if (postgresDa())
        registerFor(true);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shared.clear();
    stores.freigeben();
    return 0;
}
