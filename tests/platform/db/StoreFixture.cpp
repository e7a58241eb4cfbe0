/*
 * Gives each test a store of its own, in SQLite or PostgreSQL by the test's parameter. SetUp makes
 * a temporary folder, lets prepareFolder write the PostgreSQL settings into it, and only then
 * opens the database on that folder. The schema names noted on the way are what TearDown drops
 * before it releases the database and the folder. The table definitions and insert helpers supply
 * the records the tests work on.
 */
#include "StoreFixture.h"

#include "platform/db/Query.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <atomic>

using namespace db;

namespace {

// Together with the process id this keeps schema names apart on a shared server: process 4711 uses
// test_4711_1, then test_4711_2.
std::atomic<int> schemaCounter{0};

QString postgresSettings()
{
    return qEnvironmentVariable("RAZAZU_TEST_PG").trimmed();
}

} // namespace

std::string storeKindName(const testing::TestParamInfo<StoreKind> &info)
{
    return info.param == StoreKind::SQLite ? "SQLite" : "PostgreSQL";
}

void StoreTest::SetUp()
{
    ohneServerUeberspringen(onPostgres());
    folder_ = std::make_unique<TempFolder>();
    prepareFolder(folder_->path(), QStringLiteral("Testdaten"));
    database_ = std::make_unique<Database>(QStringLiteral("Testdaten"));
    database_->setPath(folder_->path());
    database_->open();
}

void StoreTest::prepareFolder(const QString &path, const QString &alias)
{
    if (!onPostgres())
        return;
    const QString schema = QStringLiteral("test_%1_%2")
                               .arg(QCoreApplication::applicationPid())
                               .arg(++schemaCounter);
    QFile file(path + QLatin1Char('/') + alias + QStringLiteral(".pg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    QTextStream out(&file);
    // One pair to a line. Doubled blanks are skipped, and a value cannot contain a blank itself.
    for (const QString &pair : postgresSettings().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out << pair << '\n';
    out << "schema=" << schema << '\n';
    // Noted for each call, so that TearDown also drops the schemas of further folders a test
    // prepares.
    schemas_ << schema;
}

void StoreTest::TearDown()
{
    // TearDown runs even if SetUp ended early, so there may be no database yet.
    if (database_ && onPostgres()) {
        try {
            database_->open();
            for (const QString &schema : schemas_)
                database_->execute(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(database_->quote(schema)));
        } catch (const DatabaseError &error) {
            // Recorded as a failure instead of thrown on, so that the database and folder are
            // still released below.
            ADD_FAILURE() << "dropping the test schema failed: " << error.what();
        }
    }
    database_.reset();
    folder_.reset();
}

std::unique_ptr<Database> StoreTest::secondConnection()
{
    // The same alias and path lead to the same store, which lets a test play a second workstation.
    // The caller owns the connection.
    auto other = std::make_unique<Database>(database_->aliasName());
    other->setPath(database_->path());
    other->open();
    return other;
}

TableDef belegeDef()
{
    TableDef def;
    def.name = QStringLiteral("Belege");
    def.fields = {
        {QStringLiteral("BelegNr"), FieldType::Long},
        {QStringLiteral("Datum"), FieldType::Date},
        {QStringLiteral("Name"), FieldType::Alpha, 30},
        {QStringLiteral("Betrag"), FieldType::Money},
        {QStringLiteral("Menge"), FieldType::Number},
        {QStringLiteral("Aktiv"), FieldType::Logical},
    };
    def.primaryKey = {QStringLiteral("BelegNr")};
    IndexDef byName;
    byName.name = QStringLiteral("iName");
    byName.fields = {QStringLiteral("Name")};
    byName.caseInsensitive = true;
    def.indexes = {byName};
    return def;
}

TableDef positionenDef()
{
    TableDef def;
    def.name = QStringLiteral("Positionen");
    def.fields = {
        {QStringLiteral("BelegNr"), FieldType::Long},
        {QStringLiteral("Pos"), FieldType::Long},
        {QStringLiteral("Text"), FieldType::Alpha, 20},
    };
    // Pos needs to be unique only within one BelegNr: (1, 1) and (2, 1) can both exist.
    def.primaryKey = {QStringLiteral("BelegNr"), QStringLiteral("Pos")};
    return def;
}

void StoreTest::createBelege(int count)
{
    database_->createTable(belegeDef());
    // The rows are stored together or not at all. A count of 2 gives Name1 and Name2; 0 leaves the
    // table empty.
    Transaction transaction(*database_);
    for (int i = 1; i <= count; ++i)
        database_->execute(QStringLiteral("INSERT INTO \"Belege\" (\"BelegNr\", \"Name\") VALUES (?, ?)"),
                           {i, QStringLiteral("Name%1").arg(i)});
    transaction.commit();
}

void StoreTest::insertBeleg(int nr, const QString &name, double betrag)
{
    // An empty name is stored as NULL, whereas a betrag of 0 is stored as 0.
    database_->execute(QStringLiteral("INSERT INTO \"Belege\" (\"BelegNr\", \"Name\", \"Betrag\") VALUES (?, ?, ?)"),
                       {nr, name.isEmpty() ? QVariant() : QVariant(name), betrag});
}
