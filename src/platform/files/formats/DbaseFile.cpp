/*
 * Reads and writes dBase tables held in memory, driving shapelib through hooks that treat a byte
 * array as a file. A read first checks the header in checkedLayout, then lets shapelib open the
 * same bytes and confirm the field and record counts. After that the records are decoded straight
 * from the bytes, one per call of next(), with a counter that both forms of next() share. A write
 * turns all values into bytes first, because the field widths follow from them, and then has
 * shapelib build the table in a MemoryVolume. A VolumeScope must be alive whenever shapelib opens
 * or creates a table, since the open hook finds its bytes through currentVolume.
 */
#include "DbaseFile.h"

#include "FileError.h"
#include "private/DbaseCodePage.h"
#include "private/DbaseMemo.h"
#include "private/FileReading.h"
#include "private/ReplacingFile.h"
#include "private/TextCodec.h"
#include "ValueText.h"

#include "platform/db/ValueRow.h"

#include <QFile>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <shapefil.h>

namespace files {

namespace {

using db::FieldType;

// shapelib opens files through hooks without a context pointer, so the
// in-memory files of the current call are found through this thread's
// volume.
struct MemoryVolume
{
    QByteArray dbf;
    QByteArray lastError;
};

// Null outside a VolumeScope, and memoryOpen then refuses to open anything. Being per thread, it
// lets tables be read and written on several threads at once without one finding the other's
// bytes.
thread_local MemoryVolume *currentVolume = nullptr;

// What stands behind an SAFile here. It points at the volume's byte array and does not own it, so
// the volume has to outlive the open handle.
struct MemoryStream
{
    QByteArray *bytes;
    qint64 position = 0;
};

MemoryStream *streamOf(SAFile file)
{
    return reinterpret_cast<MemoryStream *>(file);
}

// The mode is ignored and existing bytes are not cut off, so a new table needs an empty volume, as
// writeDbase gives it. The stream made here belongs to shapelib until memoryClose deletes it.
SAFile memoryOpen(const char *fileName, const char *)
{
    if (!currentVolume)
        return nullptr;
    const QByteArray name = QByteArray(fileName).toLower();
    // The table alone: its code page file is read by the reader itself.
    if (name.endsWith(".dbf"))
        return reinterpret_cast<SAFile>(new MemoryStream{&currentVolume->dbf});
    return nullptr;
}

// As fread: every byte there is up to size * count, the count of whole
// items read returned.
SAOffset memoryRead(void *buffer, SAOffset size, SAOffset count, SAFile file)
{
    MemoryStream *stream = streamOf(file);
    if (size == 0)
        return 0;
    // A position beyond the end counts as nothing available instead of a negative length. With 20
    // bytes left and one item of 32 wanted, the 20 are copied, the position moves to the end and 0
    // items are returned.
    const qint64 available = std::max<qint64>(0, stream->bytes->size() - stream->position);
    const SAOffset bytes = std::min<SAOffset>(size * count, SAOffset(available));
    if (bytes > 0)
        std::memcpy(buffer, stream->bytes->constData() + stream->position, bytes);
    stream->position += qint64(bytes);
    return bytes / size;
}

SAOffset memoryWrite(void *buffer, SAOffset size, SAOffset count, SAFile file)
{
    MemoryStream *stream = streamOf(file);
    const qint64 end = stream->position + qint64(size * count);
    // The array grows to the end of the write, and a gap left by an earlier seek past the end is
    // filled with NULs. The growth has to come before data() is taken, since resizing may move the
    // bytes.
    if (end > stream->bytes->size())
        stream->bytes->resize(end, '\0');
    std::memcpy(stream->bytes->data() + stream->position, buffer, size * count);
    stream->position = end;
    return count;
}

SAOffset memorySeek(SAFile file, SAOffset offset, int whence)
{
    MemoryStream *stream = streamOf(file);
    qint64 base = 0;
    if (whence == SEEK_CUR)
        base = stream->position;
    else if (whence == SEEK_END)
        base = stream->bytes->size();
    // A target before the start is refused and leaves the position as it was. One past the end is
    // allowed: memoryRead then finds nothing, and memoryWrite fills the gap.
    const qint64 target = base + qint64(offset);
    if (target < 0)
        return SAOffset(-1);
    stream->position = target;
    return 0;
}

SAOffset memoryTell(SAFile file)
{
    return SAOffset(streamOf(file)->position);
}

int memoryFlush(SAFile)
{
    return 0;
}

int memoryClose(SAFile file)
{
    delete streamOf(file);
    return 0;
}

// Reports success without doing anything, since a volume holds no file besides the table that
// could be deleted.
int memoryRemove(const char *)
{
    return 0;
}

// Keeps the last message alone. The reader and the writer put it into the FileError they throw
// when a shapelib call fails.
void memoryError(const char *message)
{
    if (currentVolume)
        currentVolume->lastError = message;
}

// Reads with a decimal point whatever the locale of the process. Text that is not a number as a
// whole gives 0.
double memoryAtof(const char *text)
{
    return QLocale::c().toDouble(QByteArray(text).trimmed());
}

// The structure starts zeroed, so a hook not set here is null and not a random address.
SAHooks memoryHooks()
{
    SAHooks hooks{};
    hooks.FOpen = memoryOpen;
    hooks.FRead = memoryRead;
    hooks.FWrite = memoryWrite;
    hooks.FSeek = memorySeek;
    hooks.FTell = memoryTell;
    hooks.FFlush = memoryFlush;
    hooks.FClose = memoryClose;
    hooks.Remove = memoryRemove;
    hooks.Error = memoryError;
    hooks.Atof = memoryAtof;
    return hooks;
}

// Makes a volume the current one for a block and puts the former one back at its end, also when an
// exception leaves the block. Scopes can therefore be nested.
class VolumeScope
{
public:
    explicit VolumeScope(MemoryVolume &volume) : previous_(currentVolume) { currentVolume = &volume; }
    ~VolumeScope() { currentVolume = previous_; }

private:
    MemoryVolume *previous_;
};

// Closes the table on every way out, exceptions included. Whoever calls DBFClose directly must set
// handle to null afterwards, or it is closed twice.
struct DbfHandle
{
    DBFHandle handle = nullptr;
    ~DbfHandle()
    {
        if (handle)
            DBFClose(handle);
    }
};

struct FieldLayout
{
    QByteArray name;
    char type;
    int width;
    int decimals;
    // Counted from the start of the record, whose byte 0 is the deletion mark; the first field
    // therefore lies at 1. The writer leaves it unset.
    int offset;
};

// Goes from the last byte to the first, so the bytes 41 01 (hex) give 0x0141 = 321. The caller
// must have checked that at + size lies inside the bytes, and size may be 4 at most.
unsigned readLittleEndian(const QByteArray &bytes, int at, int size)
{
    unsigned value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The header as the bytes say it, checked so that every field and record
// lies inside the file.
QList<FieldLayout> checkedLayout(const QByteArray &bytes, const QString &fileName, int &recordCount,
                                 int &headerLength, int &recordLength)
{
    auto corrupt = [&](const QString &detail) { return FileError::corrupt(fileName, detail); };
    if (bytes.size() < 32)
        throw corrupt(QStringLiteral("Der Dateikopf ist unvollständig."));
    const auto version = static_cast<unsigned char>(bytes[0]);
    const unsigned level = version & 0x07;
    const auto notRead = [&](const QString &kind) {
        return FileError(fileName, QStringLiteral("Die Datei '%1' ist eine %2; solche Tabellen liest das Programm "
                                                  "nicht.")
                                       .arg(FileError::displayName(fileName), kind));
    };
    // Has to come before the level test: 0x32 has the low bits 2 and would pass there as a dBase
    // level.
    if (version == 0x30 || version == 0x31 || version == 0x32)
        throw notRead(QStringLiteral("Visual-FoxPro-Tabelle"));
    if (level == 4)
        throw notRead(QStringLiteral("dBase-7-Tabelle"));
    if (level < 2 || level > 5)
        throw corrupt(QStringLiteral("Die Datei ist keine dBase-Datei."));
    const unsigned records = readLittleEndian(bytes, 4, 4);
    headerLength = int(readLittleEndian(bytes, 8, 2));
    recordLength = int(readLittleEndian(bytes, 10, 2));
    // 33 is the smallest header there can be, 32 fixed bytes and the end mark of the field list. A
    // record length of at least 1 also keeps the division further down from dividing by zero.
    if (headerLength < 33 || headerLength > bytes.size() || recordLength < 1)
        throw corrupt(QStringLiteral("Der Dateikopf ist ungültig."));

    QList<FieldLayout> fields;
    int offset = 1;
    int at = 32;
    // Each field takes 32 bytes. The bound is tested before the byte is read, so a list without
    // its end mark stops at the header's end and is refused below.
    for (; at + 32 <= headerLength && bytes[at] != '\x0D'; at += 32) {
        FieldLayout field;
        const QByteArray rawName = bytes.mid(at, 11);
        // The name ends at its first NUL, or fills all 11 bytes when there is none. It stays
        // undecoded, because the code page is not known until open() has chosen it.
        field.name = rawName.left(rawName.indexOf('\0') < 0 ? 11 : rawName.indexOf('\0')).trimmed();
        field.type = bytes[at + 11];
        field.width = static_cast<unsigned char>(bytes[at + 16]);
        field.decimals = static_cast<unsigned char>(bytes[at + 17]);
        field.offset = offset;
        if (field.width < 1)
            throw corrupt(QStringLiteral("Feld %1 hat die Breite 0.").arg(fields.size() + 1));
        offset += field.width;
        fields.append(field);
    }
    if (at >= headerLength || bytes[at] != '\x0D')
        throw corrupt(QStringLiteral("Das Ende der Feldbeschreibungen fehlt."));
    if (fields.isEmpty())
        throw corrupt(QStringLiteral("Die Datei beschreibt keine Felder."));
    // offset is now 1 plus all widths. A record may be longer than its fields, but not shorter, or
    // the last field would be read from the next record.
    if (offset > recordLength)
        throw corrupt(QStringLiteral("Die Felder sind breiter als ein Datensatz."));
    // Dividing avoids the overflow that records * recordLength could run into. With 1000 bytes, a
    // header of 97 and records of 50, 903 / 50 leaves room for 18, so 19 announced records are
    // refused; the bytes left over do no harm.
    if (records > unsigned(bytes.size() - headerLength) / unsigned(recordLength))
        throw corrupt(QStringLiteral("Die Datei ist unvollständig: %1 Datensätze angekündigt, %2 vorhanden.")
                          .arg(records)
                          .arg((bytes.size() - headerLength) / recordLength));
    recordCount = int(records);
    return fields;
}

db::FieldDef fieldDefOf(const FieldLayout &layout, const QString &name, const QString &fileName)
{
    db::FieldDef def;
    def.name = name;
    switch (layout.type) {
    case 'C':
        def.type = FieldType::Alpha;
        def.size = layout.width;
        break;
    case 'N':
    case 'F':
        // Nine digits, at most 999999999, fit a 32-bit integer, while ten could exceed 2147483647.
        // So N with width 9 and no decimals is a Long, and width 10 or any decimals make it a
        // Number.
        def.type = layout.decimals == 0 && layout.width <= 9 ? FieldType::Long : FieldType::Number;
        break;
    case 'L': def.type = FieldType::Logical; break;
    case 'D': def.type = FieldType::Date; break;
    case 'M': def.type = FieldType::Memo; break;
    default:
        throw FileError::cannotRead(fileName, QStringLiteral("Das Feld '%1' hat den unbekannten dBase-Typ '%2'.")
                                                  .arg(name, QString(QChar::fromLatin1(layout.type))));
    }
    return def;
}

// A number written plainly ("-1234.5"), read without the detour through
// text that other forms of numbers take; nothing for any other form.
std::optional<double> plainDbaseNumber(QByteArrayView text)
{
    const char *p = text.data();
    const char *end = p + text.size();
    if (p < end && *p == '-')
        ++p;
    const char *digits = p;
    while (p < end && *p >= '0' && *p <= '9')
        ++p;
    // At least one digit is needed here and another after a point, so ".5", "5.", "+5" and "1e3"
    // are left to the general reading.
    if (p == digits)
        return std::nullopt;
    if (p < end && *p == '.') {
        const char *fraction = ++p;
        while (p < end && *p >= '0' && *p <= '9')
            ++p;
        if (p == fraction)
            return std::nullopt;
    }
    if (p != end)
        return std::nullopt;
    double value = 0;
    // from_chars takes no account of the locale and needs no terminating NUL, which a field inside
    // a record does not have.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The plain number as a value of the field's type, as valuetext::parse reads
// it; nothing where the general reading must decide.
std::optional<QVariant> plainDbaseValue(QByteArrayView text, FieldType type)
{
    const bool integer = type == FieldType::Short || type == FieldType::Long || type == FieldType::AutoInc;
    if (!integer && type != FieldType::Number && type != FieldType::Money && type != FieldType::BCD)
        return std::nullopt;
    const std::optional<double> number = plainDbaseNumber(text);
    if (!number)
        return std::nullopt;
    if (!integer)
        return QVariant(*number);
    const double limit = type == FieldType::Short ? 32767 : 2147483647;
    // 3.5 in an integer field, or a value outside the type's range, goes on to the general
    // reading. The range test also guards the cast below, which is undefined for a double that no
    // int can hold.
    if (*number != std::floor(*number) || *number < -limit - 1 || *number > limit)
        return std::nullopt;
    return QVariant(int(*number));
}

bool isPadding(char c)
{
    return c == '\0' || c == ' ' || (c >= '\t' && c <= '\r');
}

// A text field's bytes without the blanks or NULs its width is filled up
// with; leading blanks are text.
QByteArrayView textOf(QByteArrayView raw)
{
    while (!raw.isEmpty() && (raw.back() == ' ' || raw.back() == '\0'))
        raw.chop(1);
    return raw;
}

// Any other field's bytes without the padding on either side: some writers
// fill numbers and dates up with NULs instead of blanks.
QByteArrayView valueTextOf(QByteArrayView raw)
{
    while (!raw.isEmpty() && isPadding(raw.back()))
        raw.chop(1);
    while (!raw.isEmpty() && isPadding(raw.front()))
        raw = raw.sliced(1);
    return raw;
}

// Reads one field other than a memo. An empty field gives a null value with ok still true; ok
// turns false just for text that is there but cannot be read as the type, and fieldValue makes an
// error of that.
QVariant valueOf(const char *field, const FieldLayout &layout, FieldType type, const TextCodec &codec,
                 bool &ok)
{
    ok = true;
    QByteArrayView raw(field, layout.width);
    if (type == FieldType::Alpha) {
        const QByteArrayView text = textOf(raw);
        return text.isEmpty() ? QVariant() : QVariant(codec.decode(text));
    }
    const QByteArrayView text = valueTextOf(raw);
    // Stars fill a number that is null or did not fit its field, and a question mark is a logical
    // value not set. Both read as null, as does a field of mere padding.
    if (text.isEmpty() || text.startsWith('*') || text.startsWith('?'))
        return QVariant();
    if (std::optional<QVariant> plain = plainDbaseValue(text, type))
        return std::move(*plain);
    if (type == FieldType::Date) {
        if (text == "00000000")
            return QVariant();
        QDate date;
        // Eight digits are cut up directly, "20240229" into 2024, 2 and 29, which spares a text
        // parse per record. "20230229" also gets here, gives an invalid date and so sets ok to
        // false.
        if (text.size() == 8 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
            date = QDate(QByteArrayView(text.first(4)).toInt(), QByteArrayView(text.sliced(4, 2)).toInt(),
                         QByteArrayView(text.sliced(6, 2)).toInt());
        else
            date = QDate::fromString(QString::fromLatin1(text), QStringLiteral("yyyyMMdd"));
        ok = date.isValid();
        return date;
    }
    const auto value = valuetext::parse(QString::fromLatin1(text), type);
    ok = value.has_value();
    return value.value_or(QVariant());
}

} // namespace

// The order of the members matters: they are destroyed from the last to the first, so dbf closes
// its stream while the bytes in volume still exist.
struct DbaseReader::State
{
    QString fileName;
    QFile file;
    QFile memoFile;
    MemoryVolume volume;
    DbfHandle dbf;
    QList<FieldLayout> layout;
    std::optional<TextCodec> codec;
    std::optional<dbase::MemoFile> memos;
    db::TableDef definition;
    int recordCount = 0;
    int headerLength = 0;
    int recordLength = 0;
    // Index from 0 of the record to look at next. It stays on the current record while its fields
    // are read, so error messages add 1, and it counts deleted records too.
    int record = 0;
    QString decoded;   // the text of the value read last
};

DbaseReader::DbaseReader(const QString &path) : state_(std::make_unique<State>())
{
    const QByteArray bytes = mappedFile(state_->file, path);
    const QString codePageFile = siblingWithExtension(path, QStringLiteral("CPG"));
    QString memoFile = siblingWithExtension(path, QStringLiteral("DBT"));
    // A DBT file is preferred, and FPT is looked for just where there is none. Without either the
    // memo bytes stay empty.
    if (memoFile.isEmpty())
        memoFile = siblingWithExtension(path, QStringLiteral("FPT"));
    QByteArray memoBytes;
    if (!memoFile.isEmpty())
        memoBytes = mappedFile(state_->memoFile, memoFile);
    open(bytes, path, codePageFile.isEmpty() ? QByteArray() : readWholeFile(codePageFile), memoBytes);
}

DbaseReader::DbaseReader(const QByteArray &bytes, const QString &fileName, const QByteArray &codePageFile,
                         const QByteArray &memoFile)
    : state_(std::make_unique<State>())
{
    open(bytes, fileName, codePageFile, memoFile);
}

DbaseReader::~DbaseReader() = default;

const db::TableDef &DbaseReader::definition() const
{
    return state_->definition;
}

int DbaseReader::recordCount() const
{
    return state_->recordCount;
}

// Fills the State in a fixed order: the layout is checked before shapelib sees the bytes, and the
// codec must exist before the field names can be decoded. Any failure throws out of the
// constructor, so no half-open reader remains.
void DbaseReader::open(const QByteArray &bytes, const QString &fileName, const QByteArray &codePageFile,
                       const QByteArray &memoFile)
{
    State &state = *state_;
    state.fileName = fileName;
    state.layout = checkedLayout(bytes, fileName, state.recordCount, state.headerLength, state.recordLength);

    // Shares the caller's buffer instead of copying it. The reader's own reference keeps the
    // records reachable for nextTuple after the caller's array is gone.
    state.volume.dbf = bytes;
    VolumeScope scope(state.volume);
    // shapelib copies the hooks into its handle, so this local need not live as long as the table
    // does.
    SAHooks hooks = memoryHooks();
    state.dbf.handle = DBFOpenLL("memory.dbf", "rb", &hooks);
    if (!state.dbf.handle || DBFGetFieldCount(state.dbf.handle) < state.layout.size()
        || DBFGetRecordCount(state.dbf.handle) != state.recordCount)
        throw FileError::corrupt(fileName, QString::fromLatin1(state.volume.lastError));

    // Byte 29 of the header is the language driver mark, which decides the code page where the
    // code page file names none.
    state.codec.emplace(dbase::codePageOf(codePageFile, static_cast<unsigned char>(bytes[29]), fileName));
    state.memos.emplace(memoFile, static_cast<unsigned char>(bytes[0]), fileName);
    for (const FieldLayout &field : state.layout)
        state.definition.fields.append(fieldDefOf(field, state.codec->decode(field.name), fileName));
}

// Steps over deleted records and returns the start of the next live one, or null at the end. It
// does not move past the record it returns: the caller raises state.record when done, and until
// then another call gives the same one.
const char *DbaseReader::nextTuple()
{
    State &state = *state_;
    // The records lie in the file's bytes, whose size the layout checked:
    // read there, without the library's copy of each.
    const char *records = state.volume.dbf.constData() + state.headerLength;
    for (; state.record < state.recordCount; ++state.record) {
        // With a header of 97 bytes and records of 50, record 2 starts at 97 + 2 * 50 = 197. The
        // cast comes first so that the product is not computed in int, which large tables would
        // overflow.
        const char *tuple = records + qsizetype(state.record) * state.recordLength;
        if (tuple[0] != '*')
            return tuple;
    }
    return nullptr;
}

// The field in the record holds a reference into the memo file, not the text; MemoFile looks it
// up, and the name and number passed along say which field it is for.
QByteArray DbaseReader::memoText(const char *tuple, qsizetype field) const
{
    const State &state = *state_;
    const FieldLayout &layout = state.layout[field];
    return state.memos->text(QByteArrayView(tuple + layout.offset, layout.width), state.definition.fields[field].name,
                             state.record + 1);
}

// Must be called while state.record still stands on the tuple, since the message takes its record
// number from there.
QVariant DbaseReader::fieldValue(const char *tuple, qsizetype field) const
{
    const State &state = *state_;
    const FieldLayout &layout = state.layout[field];
    bool ok = true;
    QVariant value = valueOf(tuple + layout.offset, layout, state.definition.fields[field].type, *state.codec, ok);
    if (!ok)
        throw FileError::corrupt(state.fileName,
                                 QStringLiteral("Datensatz %1, Feld '%2': '%3' ist kein gültiger Wert.")
                                     .arg(state.record + 1)
                                     .arg(state.definition.fields[field].name,
                                          QString::fromLatin1(valueTextOf(QByteArrayView(tuple + layout.offset,
                                                                                         layout.width)))));
    return value;
}

// At the end the row is left as it was. If a field throws, the row is partly filled and the
// counter has not moved, so another call meets the same record again.
bool DbaseReader::next(QVariantList &row)
{
    State &state = *state_;
    const char *tuple = nextTuple();
    if (!tuple)
        return false;
    row.clear();
    row.reserve(state.layout.size());
    for (qsizetype i = 0; i < state.layout.size(); ++i) {
        if (state.layout[i].type == 'M') {
            const QByteArray text = memoText(tuple, i);
            row.append(text.isEmpty() ? QVariant() : QVariant(state.codec->decode(text)));
        } else {
            row.append(fieldValue(tuple, i));
        }
    }
    ++state.record;
    return true;
}

bool DbaseReader::next(db::ValueRow &row)
{
    State &state = *state_;
    const char *tuple = nextTuple();
    if (!tuple)
        return false;
    row.clear();
    for (qsizetype i = 0; i < state.layout.size(); ++i) {
        const FieldLayout &layout = state.layout[i];
        QByteArrayView text;
        // Declared outside the branch because text is a view into it and is still read after the
        // branch ends.
        QByteArray memo;
        if (layout.type == 'M') {
            memo = memoText(tuple, i);
            text = memo;
        } else if (state.definition.fields[i].type == db::FieldType::Alpha) {
            // As valueOf() reads it, decoded into the room of the last one.
            text = textOf(QByteArrayView(tuple + layout.offset, layout.width));
        } else {
            row.appendValue(fieldValue(tuple, i));
            continue;
        }
        // Blank text and an empty memo become null, as in the other next(), so both forms give the
        // same values.
        if (text.isEmpty()) {
            row.appendValue(QVariant());
            continue;
        }
        state.codec->decode(text, state.decoded);
        row.appendText(state.decoded);
    }
    ++state.record;
    return true;
}

namespace {

// Takes the records from where the reader stands to the end, so it needs a fresh reader to get the
// whole table.
ForeignData allRows(DbaseReader &reader)
{
    ForeignData data;
    data.definition = reader.definition();
    QVariantList row;
    while (reader.next(row))
        data.rows.push_back(row);
    return data;
}

} // namespace

ForeignData readDbase(const QByteArray &bytes, const QString &fileName, const QByteArray &codePageFile,
                      const QByteArray &memoFile)
{
    DbaseReader reader(bytes, fileName, codePageFile, memoFile);
    return allRows(reader);
}

ForeignData readDbaseFile(const QString &path)
{
    DbaseReader reader(path);
    return allRows(reader);
}

// Gives one name for each input in the same order, unique without regard to case. With 10
// characters, "Kundennummer" and "Kundennummer2" become "Kundennumm" and "Kundennu_2".
// maximumLength must leave room for the suffix.
QStringList shortenedFieldNames(const QStringList &names, int maximumLength)
{
    QStringList result;
    QSet<QString> taken;
    for (const QString &name : names) {
        QString candidate = name.left(maximumLength);
        for (int suffix = 2; taken.contains(candidate.toUpper()); ++suffix) {
            const QString tail = QStringLiteral("_%1").arg(suffix);
            // Cuts the original name anew for each suffix, so that "_10" takes one letter more
            // than "_9" and the length still holds.
            candidate = name.left(maximumLength - tail.size()) + tail;
        }
        taken.insert(candidate.toUpper());
        result.append(candidate);
    }
    return result;
}

// Works in two passes: the first encodes the cells and settles width and decimals of each field,
// the second creates the table. The widths must be final before a field is added, because they fix
// the place of all later fields in a record.
QByteArray writeDbase(const ForeignData &data, const QString &fileName)
{
    const TextCodec codec("CP1252");
    const QList<db::FieldDef> &fields = data.definition.fields;
    QStringList names;
    for (const db::FieldDef &field : fields)
        names.append(field.name);
    names = shortenedFieldNames(names, 10);

    // Values as the bytes each field will hold, so widths follow the data.
    std::vector<std::vector<QByteArray>> cells(data.rows.size(), std::vector<QByteArray>(fields.size()));
    std::vector<FieldLayout> layout(fields.size());
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const db::FieldDef &field = fields[i];
        FieldLayout &l = layout[i];
        l.decimals = 0;
        switch (field.type) {
        case FieldType::Alpha:
        case FieldType::Memo:
        case FieldType::Time:
        case FieldType::Timestamp:
            l.type = 'C';
            // Texts start at their declared size, kept within 1 to 254. Memos and times have no
            // such size and start at 1, to be widened by their longest value below.
            l.width = field.type == FieldType::Alpha ? std::clamp(field.size, 1, 254) : 1;
            break;
        // 6 characters hold "-32768", and the 11 of the next case hold "-2147483648".
        case FieldType::Short: l.type = 'N'; l.width = 6; break;
        case FieldType::Long:
        case FieldType::AutoInc: l.type = 'N'; l.width = 11; break;
        case FieldType::Number:
        case FieldType::Money:
        case FieldType::BCD:
            l.type = 'N';
            l.width = 20;
            l.decimals = field.type == FieldType::Money ? 2 : field.type == FieldType::BCD ? field.precision : 0;
            // All rows are looked at before any cell is formatted, since one count of decimals
            // serves the whole field. If 1.5 needs one and 2.125 three, they are written as
            // "1.500" and "2.125".
            for (const QVariantList &row : data.rows) {
                const QVariant &value = row.value(i);
                if (value.isValid() && !value.isNull())
                    l.decimals = std::max(l.decimals, valuetext::decimalsOf(value.toDouble()));
            }
            break;
        case FieldType::Logical: l.type = 'L'; l.width = 1; break;
        case FieldType::Date: l.type = 'D'; l.width = 8; break;
        case FieldType::Graphic:
        case FieldType::Blob:
            throw FileError::cannotWrite(
                fileName, QStringLiteral("Das Feld '%1' enthält Binärdaten, die eine dBase-Datei nicht aufnehmen kann.")
                              .arg(field.name));
        }
        for (size_t r = 0; r < data.rows.size(); ++r) {
            const QVariant &value = data.rows[r].value(i);
            // The cell stays empty, which the second pass writes as null. A row with fewer values
            // than fields ends up here as well, because value(i) gives an invalid QVariant beyond
            // its end.
            if (!value.isValid() || value.isNull())
                continue;
            QByteArray &cell = cells[r][i];
            QChar bad;
            switch (l.type) {
            case 'C':
                if (!codec.encode(valuetext::format(value, field.type), cell, &bad))
                    throw FileError::unencodable(fileName, bad, QStringLiteral("Satz %1, Feld '%2'")
                                                                    .arg(r + 1)
                                                                    .arg(field.name));
                break;
            case 'N':
                cell = field.type == FieldType::Short || field.type == FieldType::Long
                        || field.type == FieldType::AutoInc
                    ? QByteArray::number(value.toLongLong())
                    : QByteArray::number(value.toDouble(), 'f', l.decimals);
                break;
            case 'L': cell = value.toBool() ? "T" : "F"; break;
            case 'D': cell = value.toDate().toString(QStringLiteral("yyyyMMdd")).toLatin1(); break;
            }
            // The width counts encoded bytes; in CP1252 that is one per character. Numbers longer
            // than the 20 places given above widen their field in the same way.
            l.width = std::max(l.width, int(cell.size()));
        }
        if (l.width > 254)
            throw FileError::cannotWrite(
                fileName, QStringLiteral("Ein Wert des Feldes '%1' ist länger als die 254 Zeichen eines dBase-Feldes.")
                              .arg(field.name));
    }

    // Declared before scope and dbf, so it is destroyed after them: when a throw below closes the
    // table, the bytes the close writes to still exist.
    MemoryVolume volume;
    VolumeScope scope(volume);
    SAHooks hooks = memoryHooks();
    DbfHandle dbf;
    // Writes the language driver mark 87, which is 0x57 and stands for code page 1252, the one the
    // codec above encodes with. The two have to be changed together.
    dbf.handle = DBFCreateLL("memory.dbf", "LDID/87", &hooks);
    if (!dbf.handle)
        throw FileError::cannotWrite(fileName, QString::fromLatin1(volume.lastError));
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const FieldLayout &l = layout[i];
        QByteArray name;
        QChar bad;
        if (!codec.encode(names[i], name, &bad))
            throw FileError::unencodable(fileName, bad, QStringLiteral("Feldname '%1'").arg(names[i]));
        if (DBFAddNativeFieldType(dbf.handle, name.left(10).constData(), l.type, l.width, l.decimals) < 0)
            throw FileError::cannotWrite(fileName, QStringLiteral("Das Feld '%1' kann nicht angelegt werden. %2")
                                                       .arg(fields[i].name, QString::fromLatin1(volume.lastError)));
    }
    for (size_t r = 0; r < data.rows.size(); ++r) {
        for (qsizetype i = 0; i < fields.size(); ++i) {
            const FieldLayout &l = layout[i];
            const QByteArray &cell = cells[r][i];
            int written;
            // An empty text and a null value are written alike. shapelib marks a null with stars
            // in numbers, zeros in dates, a question mark in logicals and blanks in texts, which
            // valueOf reads back as null.
            if (cell.isEmpty()) {
                written = DBFWriteNULLAttribute(dbf.handle, int(r), int(i));
            } else {
                // Numbers stand at the right of their field and everything else at the left, so a
                // 42 in a Short field becomes four blanks and "42".
                const QByteArray padded = l.type == 'N' ? cell.rightJustified(l.width, ' ')
                                                        : cell.leftJustified(l.width, ' ');
                written = DBFWriteAttributeDirectly(dbf.handle, int(r), int(i), const_cast<char *>(padded.constData()));
            }
            if (!written)
                throw FileError::cannotWrite(fileName, QString::fromLatin1(volume.lastError));
        }
    }
    // shapelib holds back the current record and the final record count until the table is closed,
    // so the bytes are complete just after this call. The handle is then cleared to keep DbfHandle
    // from closing it again.
    DBFClose(dbf.handle);
    dbf.handle = nullptr;
    return volume.dbf;
}

void writeDbaseFile(const ForeignData &data, const QString &path)
{
    // The whole table is built before ReplacingFile is called, so a value that cannot be written
    // throws while the file at path is still untouched.
    ReplacingFile::write(path, writeDbase(data, path));
}

} // namespace files
