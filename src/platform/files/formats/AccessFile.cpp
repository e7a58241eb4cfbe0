/*
 * Reads one table of an Access database, held in memory, into a ForeignData: field definitions,
 * then rows sorted by the primary key. Database checks the file's frame, opens it with mdbtools
 * and has the catalogue read; readAccess() then finds the table, reads its columns and key, binds
 * a buffer to each column and converts every fetched row. Most values come as text through those
 * buffers, while dates are taken from the row's page and OLE values are gathered by
 * readLongValue(). That order matters, as mdbtools keeps its position in the handle and its page
 * buffer.
 */
#include "AccessFile.h"

#include "FileError.h"
#include "private/AccessCatalog.h"
#include "private/FileReading.h"
#include "ValueText.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <mdbtools.h>

namespace files {

namespace {

using db::FieldType;

// Values longer than this (long memo texts) would be cut by the library.
constexpr size_t bindSize = 256 * 1024;

void checkPages(const QByteArray &bytes, const QString &fileName)
{
    static const QByteArray jet("Standard Jet DB");
    static const QByteArray ace("Standard ACE DB");
    // The size is tested first, so the fixed offsets read here and below lie inside the file.
    if (bytes.size() < 0x20 || bytes[0] != '\0' || bytes[1] != '\x01' || bytes[2] != '\0' || bytes[3] != '\0'
        || (bytes.mid(4, jet.size()) != jet && bytes.mid(4, ace.size()) != ace))
        throw FileError::corrupt(fileName, QStringLiteral("Die Datei ist keine Access-Datenbank."));
    const int version = static_cast<unsigned char>(bytes[0x14]);
    if (version > MDB_VER_ACCDB_2019)
        throw FileError::corrupt(fileName, QStringLiteral("Unbekannte Access-Version."));
    // Three whole pages are the least that includes page 2: 12288 bytes with 4096-byte pages, 6144
    // with 2048. A file of 12388 bytes stops inside its fourth page and is refused.
    const qsizetype pageSize = version == MDB_VER_JET3 ? 2048 : 4096;
    // The catalogue lives on page 2; a file that stops inside a page was cut off.
    if (bytes.size() < 3 * pageSize || bytes.size() % pageSize != 0)
        throw FileError::corrupt(fileName, QStringLiteral("Die Datei ist unvollständig."));
}

// An open database and the buffer it reads from. bytes_ is declared before handle_, so the handle
// is closed while its buffer still exists, also when the constructor throws halfway. Catalogue
// entries handed out belong to the handle and must not be used after the Database is gone.
class Database
{
public:
    Database(const QByteArray &bytes, const QString &fileName) : bytes_(bytes)
    {
        checkPages(bytes_, fileName);
        handle_.reset(mdb_open_buffer(bytes_.data(), size_t(bytes_.size()), MDB_NOFLAGS));
        if (!handle_)
            throw FileError::corrupt(fileName);
        // Comes before readCatalog(), which sizes its own buffers by the handle's bind size. The
        // formats set next decide the text in which the library delivers dates and logical values,
        // the latter as 0 and 1.
        mdb_set_bind_size(handle_.get(), bindSize);
        mdb_set_date_fmt(handle_.get(), "%Y-%m-%d %H:%M:%S");
        mdb_set_boolean_fmt_numbers(handle_.get());
        access::readCatalog(handle_.get(), bytes_.size(), fileName);
    }

    MdbHandle *handle() const { return handle_.get(); }

    QList<MdbCatalogEntry *> userTables() const
    {
        QList<MdbCatalogEntry *> tables;
        for (guint i = 0; i < handle_->num_catalog; ++i) {
            auto *entry = static_cast<MdbCatalogEntry *>(g_ptr_array_index(handle_->catalog, i));
            if (entry->object_type == MDB_TABLE && mdb_is_user_table(entry))
                tables.append(entry);
        }
        return tables;
    }

private:
    struct Close
    {
        void operator()(MdbHandle *handle) const { mdb_close(handle); }
    };

    QByteArray bytes_;   // mdbtools reads from this buffer in place
    std::unique_ptr<MdbHandle, Close> handle_;
};

// A column type without a case of its own, MDB_OLE among them, becomes a Blob instead of being
// refused.
FieldType fieldTypeOf(int columnType)
{
    switch (columnType) {
    case MDB_BOOL: return FieldType::Logical;
    case MDB_BYTE:
    case MDB_INT: return FieldType::Short;
    case MDB_LONGINT: return FieldType::Long;
    case MDB_MONEY: return FieldType::Money;
    case MDB_FLOAT:
    case MDB_DOUBLE: return FieldType::Number;
    case MDB_NUMERIC: return FieldType::BCD;
    case MDB_DATETIME: return FieldType::Timestamp;
    case MDB_TEXT: return FieldType::Alpha;
    case MDB_MEMO: return FieldType::Memo;
    default: return FieldType::Blob;
    }
}

// A column of the primary key.
struct KeyColumn
{
    int column;
    bool descending;
};

// The columns of the table's primary key, in its order; empty when it has
// none. Access names the key's index "PrimaryKey"; a table made by SQL has
// it under another name, flagged as the primary key. The indexes are
// described after the columns, where the library's page buffer stands after
// mdb_read_columns(): read them then.
QList<KeyColumn> primaryKeyOf(MdbTableDef *table)
{
    constexpr unsigned char primaryKeyIndex = 1;
    mdb_read_indices(table);
    const MdbIndex *primary = nullptr;
    for (guint i = 0; table->indices && i < table->indices->len; ++i) {
        const auto *index = static_cast<const MdbIndex *>(g_ptr_array_index(table->indices, i));
        // The name wins over the flag: it ends the search even when a flagged index came earlier.
        // Of several flagged indexes the first is kept.
        if (QString::fromUtf8(index->name).compare(QLatin1String("PrimaryKey"), Qt::CaseInsensitive) == 0) {
            primary = index;
            break;
        }
        if (index->index_type == primaryKeyIndex && !primary)
            primary = index;
    }
    QList<KeyColumn> key;
    for (unsigned k = 0; primary && k < primary->num_keys && k < MDB_MAX_IDX_COLS; ++k) {
        // The index names a column by its number, not by its place.
        for (guint c = 0; c < table->num_cols; ++c) {
            // key_col_num counts from 1 and col_num from 0, so a key number of 3 means the column
            // with col_num 2. What is stored is c, the place in table->columns, because the rows
            // are indexed by place.
            const auto *column = static_cast<const MdbColumn *>(g_ptr_array_index(table->columns, c));
            if (column->col_num == primary->key_col_num[k] - 1)
                key.append({int(c), primary->key_col_order[k] == MDB_DESC});
        }
    }
    return key;
}

// A text as Access's indexes order it, near enough: by its letters without
// accents and case first ("Äpfel" before "Birnen", "apfel" before "Birne").
QString lettersOf(const QString &text)
{
    // Form D splits "Ä" into "A" and a combining mark; without the mark and folded, "Äpfel"
    // becomes "apfel".
    QString letters = text.normalized(QString::NormalizationForm_D);
    letters.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return letters.toCaseFolded();
}

// Nulls first, then as the values compare.
int compareValues(const QVariant &a, const QVariant &b)
{
    if (a.isNull() != b.isNull())
        return a.isNull() ? -1 : 1;
    if (a.isNull())
        return 0;
    const QPartialOrdering order = QVariant::compare(a, b);
    // Values that QVariant cannot order count as equal, which leaves the decision to the next
    // value or the old order.
    return order == QPartialOrdering::Less ? -1 : order == QPartialOrdering::Greater ? 1 : 0;
}

// The rows in the order of the key, rows of equal keys as they were.
void sortByKey(std::vector<QVariantList> &rows, const QList<KeyColumn> &key)
{
    // The letters are worked out once per row, not at each comparison. Every key column puts two
    // values in, so value i belongs to key column i / 2: for a key of name and number the list is
    // letters, name, number, number. The name itself thus decides between "apfel" and "Äpfel",
    // whose letters are equal, before the number is looked at.
    struct Entry
    {
        QVariantList values;   // per key column its letters (texts) or value, then the value
        size_t row;
    };
    std::vector<Entry> entries(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        entries[r].row = r;
        for (const KeyColumn &k : key) {
            const QVariant &value = rows[r][k.column];
            entries[r].values << (value.typeId() == QMetaType::QString ? QVariant(lettersOf(value.toString())) : value)
                              << value;
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry &a, const Entry &b) {
        for (qsizetype i = 0; i < a.values.size(); ++i) {
            const int order = compareValues(a.values[i], b.values[i]);
            // Descending turns the whole order round, nulls included, which then come last.
            if (order != 0)
                return key[i / 2].descending ? order > 0 : order < 0;
        }
        return false;
    });
    std::vector<QVariantList> sorted;
    sorted.reserve(rows.size());
    // Each row number occurs once among the entries, so every row can be moved instead of copied.
    for (const Entry &entry : entries)
        sorted.push_back(std::move(rows[entry.row]));
    rows = std::move(sorted);
}

// The date and time of the value the last fetched row holds for column, as
// Access stores it: a double in the row's page.
std::optional<QDateTime> storedDateTime(MdbHandle *handle, const MdbColumn *column)
{
    // pg_buf must still hold the page of the fetched row. The eight bytes of the double have to
    // lie inside it: on a page of 4096 bytes the last possible start is 4088.
    if (column->cur_value_len != 8 || column->cur_value_start < 0
        || column->cur_value_start + 8 > int(handle->fmt->pg_size))
        return std::nullopt;
    const QDateTime value = accessDateTime(mdb_get_double(handle->pg_buf, column->cur_value_start));
    return value.isValid() ? std::optional(value) : std::nullopt;
}

} // namespace

QDateTime accessDateTime(double days)
{
    // The whole days count from 30.12.1899 and the fraction is the time of
    // day, its sign apart from the day's: -1.25 is 29.12.1899, 06:00. A time
    // is kept to the second.
    if (!std::isfinite(days) || std::abs(days) > 1e7)
        return {};
    // The limit above keeps the cast and addDays() in range; ten million days are some 27,000
    // years, far more than the dates accepted below.
    const double whole = std::trunc(days);
    QDate date = QDate(1899, 12, 30).addDays(qint64(whole));
    qint64 seconds = std::llround(std::abs(days - whole) * 86400.0);
    // Rounding can fill up the day. 1.999999 is day 1 with 86399.91 seconds, which round to 86400,
    // so it becomes 01.01.1900, 00:00; QTime has no 24:00.
    if (seconds == 86400) {
        date = date.addDays(1);
        seconds = 0;
    }
    // The days Access can hold.
    if (date < QDate(100, 1, 1) || date > QDate(9999, 12, 31))
        return {};
    return QDateTime(date, QTime(0, 0).addSecs(int(seconds)));
}

QStringList accessTableNames(const QByteArray &bytes, const QString &fileName)
{
    Database database(bytes, fileName);
    QStringList names;
    for (MdbCatalogEntry *entry : database.userTables())
        names.append(QString::fromUtf8(entry->object_name));
    return names;
}

// Throws instead of returning part of a table: one unreadable value refuses the whole. The table's
// name is compared without regard to case, and the definition returned carries the name as the
// file spells it.
ForeignData readAccess(const QByteArray &bytes, const QString &fileName, const QString &tableName)
{
    Database database(bytes, fileName);
    MdbCatalogEntry *found = nullptr;
    for (MdbCatalogEntry *entry : database.userTables()) {
        if (QString::fromUtf8(entry->object_name).compare(tableName, Qt::CaseInsensitive) == 0)
            found = entry;
    }
    if (!found)
        throw FileError(fileName, QStringLiteral("Die Tabelle '%1' ist in der Datei '%2' nicht vorhanden.")
                                      .arg(tableName, FileError::displayName(fileName)));

    // Has to come before mdb_read_table(), which would otherwise work from counts nobody has
    // checked.
    access::checkTableDefinition(database.handle(), found->table_pg, fileName);
    access::TableDefinition definition(mdb_read_table(found));
    if (!definition || !mdb_read_columns(definition.get()))
        throw FileError::corrupt(fileName, QStringLiteral("Die Tabelle '%1' ist nicht lesbar.").arg(tableName));
    MdbTableDef *table = definition.get();
    // Right after mdb_read_columns(), as primaryKeyOf() requires; fetching rows later moves the
    // page buffer on.
    const QList<KeyColumn> key = primaryKeyOf(table);

    ForeignData data;
    data.definition.name = QString::fromUtf8(found->object_name);
    const int columnCount = int(table->num_cols);
    // The elements share one block until data() is called on each below, which gives every column
    // its own 256 KiB; 100 columns take 25 MiB. The library keeps those addresses, so neither
    // vector may be resized or copied from while rows are fetched.
    std::vector<QByteArray> buffers(size_t(columnCount), QByteArray(qsizetype(bindSize), '\0'));
    std::vector<int> lengths(size_t(columnCount), 0);
    for (int i = 0; i < columnCount; ++i) {
        auto *column = static_cast<MdbColumn *>(g_ptr_array_index(table->columns, i));
        db::FieldDef field;
        field.name = QString::fromUtf8(column->name);
        field.type = fieldTypeOf(column->col_type);
        // col_size counts bytes. Jet 3 stores one byte per character and later formats two, so 100
        // bytes mean 100 or 50 characters.
        if (field.type == FieldType::Alpha)
            field.size = std::max(1, column->col_size / (database.handle()->f->jet_version == MDB_VER_JET3 ? 1 : 2));
        if (field.type == FieldType::BCD)
            field.precision = column->col_scale;
        data.definition.fields.append(field);
        // The library numbers columns from 1.
        mdb_bind_column(table, i + 1, buffers[size_t(i)].data(), &lengths[size_t(i)]);
    }

    mdb_rewind_table(table);
    while (mdb_fetch_row(table)) {
        QVariantList row;
        row.reserve(columnCount);
        for (int i = 0; i < columnCount; ++i) {
            const db::FieldDef &field = data.definition.fields[i];
            auto *column = static_cast<MdbColumn *>(g_ptr_array_index(table->columns, i));
            const int length = std::clamp(lengths[size_t(i)], 0, int(bindSize));
            // Stays null unless a branch below fills it, so an empty text arrives as null too.
            QVariant cell;
            if (column->col_type == MDB_OLE) {
                if (length > 0)
                    cell = access::readLongValue(database.handle(), column, bytes.size(), fileName,
                                                 QStringLiteral("Tabelle '%1', Feld '%2'").arg(tableName, field.name));
            } else if (column->col_type == MDB_DATETIME) {
                // A length of 0 is a null date. The stored double is used here, not the text in
                // the bound buffer, and one that gives no valid date is an error, not a null.
                if (column->cur_value_len > 0) {
                    const std::optional<QDateTime> value = storedDateTime(database.handle(), column);
                    if (!value)
                        throw FileError::corrupt(fileName, QStringLiteral("Tabelle '%1', Feld '%2': Das Datum ist "
                                                                          "ungültig.")
                                                               .arg(tableName, field.name));
                    cell = *value;
                }
            } else if (length > 0) {
                const QByteArray raw(buffers[size_t(i)].constData(), qstrnlen(buffers[size_t(i)].constData(), size_t(length)));
                if (field.type == FieldType::Blob) {
                    cell = raw;
                } else if (field.type == FieldType::Alpha || field.type == FieldType::Memo) {
                    cell = QString::fromUtf8(raw);
                    // Widens the field to the longest text met, so that the definition fits every
                    // row returned.
                    if (field.type == FieldType::Alpha)
                        data.definition.fields[i].size = std::max(field.size, int(cell.toString().size()));
                } else {
                    const auto value = valuetext::parse(QString::fromUtf8(raw), field.type);
                    if (!value)
                        throw FileError::corrupt(fileName, QStringLiteral("Tabelle '%1', Feld '%2': '%3' ist kein gültiger Wert.")
                                                               .arg(tableName, field.name, QString::fromUtf8(raw)));
                    cell = *value;
                }
            }
            row.append(cell);
        }
        data.rows.push_back(std::move(row));
    }

    // Fetching gives the rows as they lie in the file. Without a primary key they stay that way.
    if (!key.isEmpty())
        sortByKey(data.rows, key);
    return data;
}

ForeignData readAccessFile(const QString &path, const QString &tableName)
{
    return readAccess(readWholeFile(path), path, tableName);
}

} // namespace files
