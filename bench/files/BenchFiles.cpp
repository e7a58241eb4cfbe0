// Importing customer rows from a dBase and from a delimited file into a store
// table in one transaction, against a raw SQLite bulk insert of the same rows.
// Target: the imports within 2x of the raw insert, and the import's heap
// within 10% between 100,000 and 1,000,000 rows.

#include "../MemoryProbe.h"
#include "platform/files/ForeignImport.h"
#include "platform/files/ForeignTable.h"
#include "platform/files/formats/DbaseFile.h"
#include "platform/files/formats/DelimitedText.h"
#include "platform/files/formats/ValueText.h"

#include "platform/db/BatchMove.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstring>
#include <sqlite3.h>
#include <thread>

using namespace files;
using db::FieldType;

namespace {

// Rows in the two sample files and in the raw insert, and the base of the rows_per_second
// counters. importPeakMemory() is given its own counts.
constexpr int rowCount = 100000;

// The layout shared by the written files, the target store and, by hand, the CREATE TABLE of the
// raw insert. The fields are in the order of the values in customerRow().
db::TableDef customerTable()
{
    db::TableDef def;
    def.name = QStringLiteral("S_KUNDEN");
    def.fields = {{QStringLiteral("Nummer"), FieldType::Long},     {QStringLiteral("Name1"), FieldType::Alpha, 35},
                  {QStringLiteral("Name2"), FieldType::Alpha, 35}, {QStringLiteral("Strasse"), FieldType::Alpha, 35},
                  {QStringLiteral("PLZ"), FieldType::Alpha, 10},   {QStringLiteral("Ort"), FieldType::Alpha, 30},
                  {QStringLiteral("Land"), FieldType::Alpha, 3},   {QStringLiteral("Umsatz"), FieldType::Number}};
    def.primaryKey = {QStringLiteral("Nummer")};
    return def;
}

// The row depends on i alone, so the files and the raw insert hold the same data without sharing
// it. Row 1 has "Hauptstraße 1", postcode 10001 and turnover 1.25. The postcode stays at five
// digits (10000 to 89999), and i must differ from row to row because Nummer is the primary key.
QVariantList customerRow(int i)
{
    return {i, QStringLiteral("Müller & Söhne %1").arg(i), QStringLiteral("Großhandel"),
            QStringLiteral("Hauptstraße %1").arg(i % 200), QStringLiteral("%1").arg(10000 + i % 80000),
            QStringLiteral("Köln"), QStringLiteral("DE"), i * 1.25};
}

// All rows in memory, built on the first call. rawRows() converts them; the file writers make
// their rows themselves.
const ForeignData &customers()
{
    static const ForeignData data = [] {
        ForeignData d;
        d.definition = customerTable();
        d.rows.reserve(rowCount);
        for (int i = 1; i <= rowCount; ++i)
            d.rows.push_back(customerRow(i));
        return d;
    }();
    return data;
}

// The customer rows 1..rows as a dBase file, written by the dBase writer a
// part at a time, so a million rows need not be held at once.
void writeCustomerDbase(const QString &path, int rows)
{
    // Only the rows of one part exist as variants at a time. The finished bytes are gathered in
    // one array, which is far smaller. At least one row is needed, since the header comes from the
    // first part.
    constexpr int part = 100000;
    QByteArray file;
    for (int first = 1; first <= rows; first += part) {
        ForeignData data;
        data.definition = customerTable();
        for (int i = first; i < first + part && i <= rows; ++i)
            data.rows.push_back(customerRow(i));
        // Each part comes back as a complete dBase file with header and end mark, so both have to
        // be dealt with before the parts can be joined.
        QByteArray bytes = writeDbase(data, path);
        // The end mark would otherwise stand between two parts and a reader could stop there.
        if (bytes.endsWith('\x1A'))
            bytes.chop(1);
        // Bytes 8 and 9 hold the header length, low byte first: 0x21 0x01 gives 33 + 256 = 289.
        // The uchar casts keep a byte above 127 from turning negative.
        const int headerLength = uchar(bytes[8]) | uchar(bytes[9]) << 8;
        // The first part keeps its header; from the later ones only the records are taken.
        file += first == 1 ? bytes : bytes.mid(headerLength);
    }
    // The header knows only the rows of the first part, so the total is written over bytes 4 to 7,
    // low byte first. 1,000,000 is 0x000F4240 and becomes 40 42 0F 00.
    for (int i = 0; i < 4; ++i)
        file[4 + i] = char((quint32(rows) >> (8 * i)) & 0xFF);
    file += '\x1A';
    // A failed open or a short write ends the process, so no benchmark runs on a partial file.
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Writes the field names and then the rows one at a time, so the rows are not all held here. It
// runs only as preparation, before any timed loop.
void writeCustomerDelimited(const QString &path, int rows)
{
    DelimitedWriter writer(path);
    QStringList names;
    for (const db::FieldDef &field : customerTable().fields)
        names.append(field.name);
    writer.writeHeader(names);
    for (int i = 1; i <= rows; ++i) {
        const QVariantList row = customerRow(i);
        QList<DelimitedValue> values;
        for (qsizetype f = 0; f < row.size(); ++f) {
            const db::FieldType type = customerTable().fields[f].type;
            // The flag marks the text fields. It follows the declared type and not the look of the
            // value: the postcode is marked although it is all digits, the number and the turnover
            // are not.
            values.append({valuetext::format(row[f], type), type == FieldType::Alpha});
        }
        writer.writeRecord(values);
    }
    writer.commit();
}

// Members are initialised in the order of their declaration, so the folder has to stand before the
// two paths made from it.
struct Files
{
    QTemporaryDir folder;
    QString dbase = folder.filePath(QStringLiteral("KUNDEN.DBF"));
    QString delimited = folder.filePath(QStringLiteral("kunden.csv"));

    Files()
    {
        writeCustomerDbase(dbase, rowCount);
        writeCustomerDelimited(delimited, rowCount);
    }
};

// Written once and then read by all the timed imports. main() calls this first so that no
// benchmark times the writing.
Files &sampleFiles()
{
    static Files instance;
    return instance;
}

// A fresh store with the empty customer table, made outside the timing.
struct TargetStore
{
    // Declared before the store and so destroyed after it: the database is gone before its
    // directory is removed.
    QTemporaryDir folder;
    db::Database store{QStringLiteral("Z_Bench")};

    TargetStore()
    {
        // The path has to be set before open(), and the table needs the open store.
        store.setPath(folder.path());
        store.open();
        store.createTable(customerTable());
    }
};

// The import: every record read from the file and appended to the store
// table, in one transaction.
void import(benchmark::State &state, const QString &path)
{
    for (auto _ : state) {
        state.PauseTiming();
        // A new store for each iteration, as appending the same rows twice would repeat the
        // primary keys. It is held by pointer so that it can be destroyed while the timing is
        // paused; a plain local would live to the end of the loop body, after the timing has
        // resumed.
        auto target = std::make_unique<TargetStore>();
        state.ResumeTiming();

        importForeignFile(path, {}, target->store, QStringLiteral("S_KUNDEN"), db::BatchMode::Append);

        state.PauseTiming();
        target.reset();
        state.ResumeTiming();
    }
    // kIsRate divides the total by the measured time: five iterations give 500,000 rows over their
    // time together.
    state.counters["rows_per_second"] = benchmark::Counter(double(rowCount) * double(state.iterations()),
                                                           benchmark::Counter::kIsRate);
}

void importDbase(benchmark::State &state)
{
    import(state, sampleFiles().dbase);
}

void importDelimited(benchmark::State &state)
{
    import(state, sampleFiles().delimited);
}

// For comparison, what the import did before: the file opened as a table
// (read into a store of its own in memory) and that table batch-moved.
void importThroughOpenedTable(benchmark::State &state, const QString &path)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto target = std::make_unique<TargetStore>();
        state.ResumeTiming();

        // Two passes over the data, both timed: the file into the source table, then the source
        // table into the target.
        auto source = openForeignTable(path);
        db::batchMove(source->table(), target->store, QStringLiteral("S_KUNDEN"), db::BatchMode::Append);
        // Released before the pause, so freeing the source counts as part of this way of
        // importing.
        source.reset();

        state.PauseTiming();
        target.reset();
        state.ResumeTiming();
    }
    state.counters["rows_per_second"] = benchmark::Counter(double(rowCount) * double(state.iterations()),
                                                           benchmark::Counter::kIsRate);
}

void importDbaseThroughOpenedTable(benchmark::State &state)
{
    importThroughOpenedTable(state, sampleFiles().dbase);
}

void importDelimitedThroughOpenedTable(benchmark::State &state)
{
    importThroughOpenedTable(state, sampleFiles().delimited);
}

// The rows as a reader hands them over, ready to bind: text already UTF-8.
struct RawRow
{
    int number;
    // The six text columns from Name1 to Land, which are values 1 to 6 of customerRow().
    QByteArray texts[6];
    double turnover;
};

// Converted once, ahead of the timing, so the raw insert measures SQLite and not the making of
// UTF-8. The static vector also keeps the bytes alive for the bindings in rawSqliteInsert().
const std::vector<RawRow> &rawRows()
{
    static const std::vector<RawRow> rows = [] {
        std::vector<RawRow> prepared;
        prepared.reserve(customers().rows.size());
        for (const QVariantList &row : customers().rows) {
            RawRow raw{row[0].toInt(), {}, row[7].toDouble()};
            // The number is value 0, so text value i goes to texts[i - 1], and the turnover is
            // value 7.
            for (int i = 1; i <= 6; ++i)
                raw.texts[i - 1] = row[i].toString().toUtf8();
            prepared.push_back(std::move(raw));
        }
        return prepared;
    }();
    return rows;
}

// The same rows with the SQLite C API: one prepared statement, one transaction.
void rawSqliteInsert(benchmark::State &state)
{
    const std::vector<RawRow> &rows = rawRows();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        sqlite3 *handle = nullptr;
        // The connection is used by this thread alone, so SQLite's mutex for it is left out with
        // NOMUTEX.
        sqlite3_open_v2(QDir(folder.path()).filePath(QStringLiteral("raw.sqlite")).toUtf8().constData(), &handle,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        // With a write-ahead log and synchronous NORMAL a commit does not wait for a sync to disk.
        sqlite3_exec(handle, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;", nullptr, nullptr, nullptr);
        // An INTEGER PRIMARY KEY is the rowid itself in SQLite, so no second index has to be
        // filled.
        sqlite3_exec(handle,
                     "CREATE TABLE S_KUNDEN (Nummer INTEGER PRIMARY KEY, Name1 VARCHAR(35), Name2 VARCHAR(35), "
                     "Strasse VARCHAR(35), PLZ VARCHAR(10), Ort VARCHAR(30), Land VARCHAR(3), Umsatz DOUBLE)",
                     nullptr, nullptr, nullptr);
        state.ResumeTiming();

        sqlite3_stmt *statement = nullptr;
        // Without this each INSERT would be a transaction of its own, with a commit for every row.
        sqlite3_exec(handle, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(handle, "INSERT INTO S_KUNDEN VALUES (?,?,?,?,?,?,?,?)", -1, &statement, nullptr);
        for (const RawRow &row : rows) {
            // SQLite counts parameters from 1: the number is 1, the texts are 2 to 7 and the
            // turnover is 8.
            sqlite3_bind_int(statement, 1, row.number);
            // SQLITE_STATIC makes SQLite use the bytes in place without a copy. That holds because
            // rawRows() keeps them unchanged to the end of the program.
            for (int i = 1; i <= 6; ++i)
                sqlite3_bind_text(statement, i + 1, row.texts[i - 1].constData(), int(row.texts[i - 1].size()),
                                  SQLITE_STATIC);
            sqlite3_bind_double(statement, 8, row.turnover);
            sqlite3_step(statement);
            // A statement that has been stepped must be reset before it can be bound again.
            sqlite3_reset(statement);
        }
        // Finalized before the close, which would fail with a statement still open.
        sqlite3_finalize(statement);
        sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);

        state.PauseTiming();
        // Closing the last connection can move the log into the database file; that work is left
        // out of the time.
        sqlite3_close(handle);
        state.ResumeTiming();
    }
    state.counters["rows_per_second"] = benchmark::Counter(double(rowCount) * double(state.iterations()),
                                                           benchmark::Counter::kIsRate);
}

} // namespace

// The parts of an import: reading the file, opening it as a table (reading
// and filling its private store), walking that table.
void readDbaseFile(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readForeignFile(sampleFiles().dbase));
}
void openDbaseAsTable(benchmark::State &state)
{
    // The opened table is a temporary, so releasing it is timed along with opening it.
    for (auto _ : state)
        benchmark::DoNotOptimize(openForeignTable(sampleFiles().dbase));
}
void scanForeignTable(benchmark::State &state)
{
    // Opened once, before the loop, so only the walk is timed.
    auto source = openForeignTable(sampleFiles().dbase);
    for (auto _ : state) {
        db::Table &table = source->table();
        QList<db::Field *> fields = table.fields();
        QVariantList values(fields.size());
        // The iteration before ended at eof, so first() goes back to the start. The fields are
        // fetched once and give the value of the current row after each next().
        for (table.first(); !table.eof(); table.next())
            for (qsizetype i = 0; i < fields.size(); ++i)
                values[i] = fields[i]->value();
    }
}
// --- peak memory: a fresh process imports a file of 100,000 or of a
// million rows into a fresh store. Heap and mapped file pages are reported
// apart: the source file is mapped, and its pages count as resident although
// the system can drop them; the import's heap must not grow with the file.


int memoryProbe(const QString &path)
{
    // The store is opened before the first reading, so its own memory belongs to the starting
    // figures and not to the growth.
    TargetStore target;
    const QByteArray before = processStatus();
    std::atomic<long> peakHeap = 0;
    std::atomic<long> peakFile = 0;
    std::atomic<bool> done = false;
    // Raises the peaks to the current reading. Comparing and storing are two steps, which is
    // enough because two threads never sample at once: the sampler does until it is joined, the
    // main thread afterwards.
    auto sample = [&] {
        const QByteArray status = processStatus();
        peakHeap = std::max<long>(peakHeap, statusKilobytes(status, "RssAnon"));
        peakFile = std::max<long>(peakFile, statusKilobytes(status, "RssFile"));
    };
    std::thread sampler([&] {
        while (!done) {
            sample();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    const int rows = importForeignFile(path, {}, target.store, QStringLiteral("S_KUNDEN"), db::BatchMode::Append);
    // The flag ends the sampler and join() waits for it. The sample after that gives at least one
    // reading with the import complete, even if it ran shorter than the 5 ms between readings.
    done = true;
    sampler.join();
    sample();
    // Heap and file pages before, both peaks, then the rows, separated by single spaces.
    // importPeakMemory() splits the output at the spaces, so the order and the separator are fixed
    // and nothing else may be printed.
    std::printf("%ld %ld %ld %ld %d\n", statusKilobytes(before, "RssAnon"), statusKilobytes(before, "RssFile"),
                peakHeap.load(), peakFile.load(), rows);
    return 0;
}

// Writes the source file, then has this same program import it in a new process. Measured here,
// the heap would include the rows that main() prepares for the other benchmarks.
void importPeakMemory(benchmark::State &state, bool dbase, int rows)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(dbase ? QStringLiteral("KUNDEN.DBF") : QStringLiteral("kunden.csv"));
    if (dbase)
        writeCustomerDbase(path, rows);
    else
        writeCustomerDelimited(path, rows);
    for (auto _ : state) {
        QProcess probe;
        // The option and the path make argc 3, which is what main() tests for.
        probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memory-probe"), path});
        // False if the probe did not start or took over ten minutes; a nonzero exit code counts as
        // failed too.
        if (!probe.waitForFinished(600000) || probe.exitCode() != 0) {
            state.SkipWithError("memory probe failed");
            break;
        }
        const QList<QByteArray> figures = probe.readAllStandardOutput().trimmed().split(' ');
        if (!reportMemoryFigures(state, figures, rows))
            break;
    }
}

// Fixed iteration counts, since one pass handles the whole file and the library would otherwise
// choose the number itself.
BENCHMARK(readDbaseFile)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(openDbaseAsTable)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(scanForeignTable)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(rawSqliteInsert)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(importDbase)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(importDelimited)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(importDbaseThroughOpenedTable)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(importDelimitedThroughOpenedTable)->Unit(benchmark::kMillisecond)->Iterations(3);
// The label becomes part of the benchmark's name and the values after it are passed as dbase and
// rows. One iteration is enough, as the result is the memory and not the time.
BENCHMARK_CAPTURE(importPeakMemory, dbase_100k_rows, true, 100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(importPeakMemory, dbase_1M_rows, true, 1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(importPeakMemory, delimited_100k_rows, false, 100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(importPeakMemory, delimited_1M_rows, false, 1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // Has to come before the preparation and the library's start: the probe must not hold the
    // sample rows in its heap, and its option is unknown to the benchmark library.
    if (argc == 3 && std::strcmp(argv[1], "--memory-probe") == 0)
        return memoryProbe(QString::fromLocal8Bit(argv[2]));
    // Builds the files and the raw rows now, so the first benchmark to use them doesn't pay for
    // it.
    sampleFiles();
    rawRows();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
