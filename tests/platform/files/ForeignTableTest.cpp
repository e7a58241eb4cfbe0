/*
 * Checks that foreign files open as read-only tables with the right values, and that store tables
 * are written out correctly. The fixture puts three customers into a fresh store; several tests
 * write them to a file, open it with openForeignTable and compare both sides as text through
 * textsOf(). Others read a ready-made Access file, import a truncated file inside a transaction,
 * or look at the cells of a written spreadsheet. textsOf() moves the cursor of the table it is
 * given and leaves it at the end, so a test must position the table again before reading single
 * fields.
 */
#include "platform/files/ForeignTable.h"
#include "platform/files/TableCopy.h"
#include "platform/files/formats/DelimitedText.h"

#include "platform/db/Database.h"
#include "platform/db/Table.h"

#include "support/Arbeitsmappe.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace files;
using db::FieldType;

namespace {

// The order of the fields matters: SetUp() inserts the rows without naming columns, and the
// spreadsheet test finds its cells by column letter.
db::TableDef customerTable()
{
    db::TableDef def;
    def.name = QStringLiteral("S_KUNDEN");
    def.fields = {{QStringLiteral("Nummer"), FieldType::Long},
                  {QStringLiteral("Name1"), FieldType::Alpha, 35},
                  {QStringLiteral("Ort"), FieldType::Alpha, 30},
                  {QStringLiteral("Umsatz"), FieldType::Number},
                  {QStringLiteral("Aktiv"), FieldType::Logical},
                  {QStringLiteral("Seit"), FieldType::Date}};
    def.primaryKey = {QStringLiteral("Nummer")};
    return def;
}

// Chosen to strain the formats: a quote and a semicolon inside texts, a negative fraction, and
// empty values after the name in row 3. Œ and € exist in CP1252 but not in Latin-1, so a mix-up of
// the two shows. The keys ascend, so a file written in this order reads back in the same order.
const QList<QVariantList> customerRows = {
    {1, QStringLiteral("Müller & Söhne"), QStringLiteral("Köln"), 1234.5, true, QDate(2001, 2, 3)},
    {2, QStringLiteral("Bäckerei \"Groß\""), QStringLiteral("Fürth; Bayern"), -0.75, false, QDate(2024, 12, 31)},
    {3, QStringLiteral("Œuvre € Händler"), QVariant(), QVariant(), QVariant(), QVariant()},
};

// A data store in a temporary folder holding the customer table.
class CustomerStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        database.setPath(folder.path());
        database.open();
        database.createTable(customerTable());
        // One placeholder per field, joined to "?,?,?,?,?,?" for the six fields.
        QStringList markers(customerTable().fields.size(), QStringLiteral("?"));
        for (const QVariantList &row : customerRows)
            database.execute(QStringLiteral("INSERT INTO \"S_KUNDEN\" VALUES (%1)").arg(markers.join(u',')), row);
        customers.setDatabase(database);
        // The stored table is called S_KUNDEN; the tests rely on the table being found under the
        // name with the ".DB" ending as well.
        customers.setTableName(QStringLiteral("S_KUNDEN.DB"));
        customers.open();
    }

    // Every record's fields as text, the way the import loops read them.
    static QList<QStringList> textsOf(db::Table &table)
    {
        QList<QStringList> records;
        for (table.first(); !table.eof(); table.next()) {
            QStringList texts;
            for (int i = 0; i < table.fieldCount(); ++i)
                texts.append(table.field(i).asString());
            records.append(texts);
        }
        return records;
    }

    // Members are destroyed in reverse order, so the table and the database go before the folder
    // that holds their files.
    TempFolder folder;
    db::Database database{QStringLiteral("Z_FilesTest")};
    db::Table customers;
};

} // namespace

TEST_F(CustomerStore, BatchCopiesReopenAsTablesWithTheSameValues)
{
    const QList<QStringList> expected = textsOf(customers);
    struct Case
    {
        const char *fileName;
        FileFormat format;
    };
    const Case cases[] = {
        {"KUNDEN.DBF", FileFormat::Dbase},
        {"KUNDEN.DB", FileFormat::Paradox},
        {"KUNDEN.TXT", FileFormat::TextTable},
    };
    for (const Case &c : cases) {
        const QString path = folder.file(QString::fromLatin1(c.fileName));
        copyTableToFile(customers, path, c.format);
        // A second copy replaces the first.
        copyTableToFile(customers, path, c.format);
        auto foreign = openForeignTable(path);
        db::Table &table = foreign->table();
        EXPECT_TRUE(table.isOpen());
        EXPECT_TRUE(table.readOnly());
        EXPECT_EQ(table.fieldCount(), customers.fieldCount()) << c.fileName;
        // Compared in upper case, so a format may change the case of a field name.
        EXPECT_EQ(table.field(1).name().toUpper(), QStringLiteral("NAME1"));
        EXPECT_EQ(textsOf(table), expected) << c.fileName;
    }
}

TEST_F(CustomerStore, ForeignTablesWriteNothingAndKeepToThemselves)
{
    const QString path = folder.file(QStringLiteral("KUNDEN.DBF"));
    copyTableToFile(customers, path, FileFormat::Dbase);
    TempFolder scratch;
    // The scratch folder is made before TMPDIR points to it, so that it lies outside itself and
    // starts empty. Temporary files made through TMPDIR from here on would show up in it.
    const QByteArray savedTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(scratch.path()));
    {
        // The same file twice at once, as two import dialogs may have it.
        auto first = openForeignTable(path);
        auto second = openForeignTable(path);
        // Moving one table to record 3 must leave the other on record 1: the two share no
        // position.
        first->table().last();
        EXPECT_EQ(first->table().field(0).asInteger(), 3);
        EXPECT_EQ(second->table().field(0).asInteger(), 1);
        EXPECT_EQ(textsOf(second->table()), textsOf(customers));
        // Looked at while both tables are still open, since a temporary file might be gone once
        // they close. Hidden entries count as well.
        EXPECT_TRUE(QDir(scratch.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }
    // A null value means TMPDIR was not set, as opposed to set but empty, and is put back by
    // unsetting it.
    if (savedTemp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", savedTemp);
}

TEST_F(CustomerStore, DelimitedFileOpensAsTableOfTexts)
{
    const QString path = folder.file(QStringLiteral("kunden.csv"));
    DelimitedWriter writer(path, {u',', u'"', "CP1252"});
    QStringList names;
    for (const db::FieldDef &field : customerTable().fields)
        names.append(field.name);
    writer.writeHeader(names);
    for (customers.first(); !customers.eof(); customers.next()) {
        QList<DelimitedValue> values;
        for (int i = 0; i < customers.fieldCount(); ++i) {
            const db::Field &field = customers.field(i);
            // The flag marks text fields, going by the type in the store.
            values.append({field.asString(), field.type() == FieldType::Alpha});
        }
        writer.writeRecord(values);
    }
    writer.commit();

    OpenOptions options;
    // The same separator, quote and character set as the writer was given.
    options.delimited = {u',', u'"', "CP1252"};
    auto foreign = openForeignTable(path, options);
    EXPECT_EQ(textsOf(foreign->table()), textsOf(customers));
    // Umsatz is a Number in the store, but a delimited file carries no types, so the field comes
    // back as text.
    EXPECT_EQ(foreign->table().fieldByName(QStringLiteral("Umsatz")).type(), FieldType::Alpha);
}

TEST_F(CustomerStore, AccessTableOpensLikeAnyOther)
{
    OpenOptions options;
    options.tableName = QStringLiteral("Fruit");
    // The macro has to expand to a string literal, as it is joined to the file name at compile
    // time.
    auto foreign = openForeignTable(QStringLiteral(RAZAZU_FILES_TEST_DATA "/fruit.mdb"), options);
    db::Table &table = foreign->table();
    table.first();
    EXPECT_EQ(table.fieldByName(QStringLiteral("fruit")).asString(), QStringLiteral("Apple"));
    EXPECT_EQ(table.fieldByName(QStringLiteral("Vit C")).asInteger(), 15);
    EXPECT_GT(table.recordCount(), 10);
}

TEST_F(CustomerStore, ImportFromACorruptFileWritesNothing)
{
    const QString good = folder.file(QStringLiteral("neu.DBF"));
    copyTableToFile(customers, good, FileFormat::Dbase);
    QByteArray bytes = readFile(good);
    const QString corrupt = folder.file(QStringLiteral("kaputt.DBF"));
    QFile file(corrupt);
    file.open(QIODevice::WriteOnly);
    // The two text fields alone take 65 bytes of a record, so losing 30 bytes damages the last
    // record while the header still promises three.
    file.write(bytes.left(bytes.size() - 30));
    file.close();

    db::TableDef target = customerTable();
    target.name = QStringLiteral("IMPORT");
    database.createTable(target);
    try {
        db::Transaction transaction(database);
        for (const QString &path : {good, corrupt}) {
            auto source = openForeignTable(path);
            for (source->table().first(); !source->table().eof(); source->table().next())
                database.execute(QStringLiteral("INSERT INTO \"IMPORT\" (\"Nummer\") VALUES (?)"),
                                 {source->table().field(0).asInteger() + 100 * (path == corrupt)});
        }
        transaction.commit();
        FAIL() << "the truncated file was read";
    } catch (const db::DatabaseError &error) {
        EXPECT_TRUE(error.message().contains(corrupt)) << error.message().toStdString();
    }
    db::Table imported(database, QStringLiteral("IMPORT"));
    imported.open();
    // The good file's three rows were already inserted when the second file failed. They are gone
    // because the transaction was left without commit.
    EXPECT_TRUE(imported.isEmpty());
    EXPECT_EQ(readFile(corrupt).size(), bytes.size() - 30);
}

TEST_F(CustomerStore, SpreadsheetHasAHeaderRowAndTypedCells)
{
    const QString path = folder.file(QStringLiteral("liste.xlsx"));
    copyTableToXlsx(customers, path);
    const QHash<QString, Arbeitsmappenzelle> cells = arbeitsmappenZellen(path);
    // value() returns a default cell for a missing key, so an unreadable workbook is stopped here.
    ASSERT_FALSE(cells.isEmpty());
    EXPECT_EQ(cells.value(QStringLiteral("A1")).wert, QStringLiteral("Nummer"));
    EXPECT_TRUE(cells.value(QStringLiteral("A1")).istText());
    EXPECT_EQ(cells.value(QStringLiteral("B2")).wert, QStringLiteral("Müller & Söhne"));
    // Numbers are number cells, logical values boolean cells, dates numbers with a date style.
    struct Case
    {
        const char *cell, *type, *value, *format;
    };
    // Row 2 is the first customer, below the header. The date 3 February 2001 is stored as day
    // number 36925: 1 January 2001 is 36892, and 33 days follow. Only the date style makes it show
    // as a date.
    for (const Case &c : {Case{"A2", "n", "1", ""}, Case{"D2", "n", "1234.5", ""}, Case{"E2", "b", "1", ""},
                          Case{"F2", "n", "36925", "dd.mm.yyyy"}}) {
        SCOPED_TRACE(c.cell);
        const Arbeitsmappenzelle cell = cells.value(QString::fromLatin1(c.cell));
        EXPECT_EQ(cell.typ, QString::fromLatin1(c.type));
        EXPECT_EQ(cell.wert, QString::fromLatin1(c.value));
        EXPECT_EQ(cell.format, QString::fromLatin1(c.format));
    }
}
