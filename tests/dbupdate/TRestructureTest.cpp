/*
 * Checks how TRestructure changes the layout of an existing table without losing its records, on
 * SQLite and on PostgreSQL. A test loads the table's description with setTableName, queues changes
 * through the Field member and the add, insert, modify, move and delete calls, and has Execute
 * carry them out. The result is mostly read back from the database itself, through its table
 * definition and a cursor, so that TRestructure does not vouch for its own work. Positions passed
 * to TRestructure count from 1, while the field lists of a TableDef count from 0: position 2 is
 * fields[1].
 */
#include "TestStore.h"

#include "dbupdate/TRestructure.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Table.h"

#include <gtest/gtest.h>

using dbupdate::TdBasePxFieldType;
using dbupdate::TFieldDesc;
using dbupdate::TRestructure;

namespace {

// Keeps the order of the stored definition, so a comparison with the result checks the arrangement
// of the fields as well as their names.
QStringList fieldNames(db::Database &database, const QString &table)
{
    QStringList names;
    for (const db::FieldDef &def : database.tableDef(table).fields)
        names << def.name;
    return names;
}

// Nr and Name of every record, in key order.
QStringList records(db::Database &database, const QString &table)
{
    QStringList rows;
    db::Table cursor(database, table);
    cursor.open();
    for (cursor.first(); !cursor.eof(); cursor.next())
        rows << cursor.fieldByName(QStringLiteral("Nr")).asString() + u'|'
                    + cursor.fieldByName(QStringLiteral("Name")).asString();
    return rows;
}

// Gives every test a fresh store with S_KUNDEN and three records; the parameter chooses the
// backend.
class TRestructureTest : public testing::TestWithParam<Backend>
{
protected:
    void SetUp() override
    {
        // Has to come before the store is built, because the constructor of TestStore already asks
        // for a schema when the backend is PostgreSQL.
        ohneServerUeberspringen(GetParam() == Backend::PostgreSQL);
        store = std::make_unique<TestStore>(GetParam());
        store->db().createTable(kundenTabelle());
        // Fills Nr and Name only. Umsatz and Notiz stay null, so a test that needs a value there
        // must write it itself.
        store->fill(QStringLiteral("S_KUNDEN"), 3);
    }

    db::Database &database() { return store->db(); }

    // The table is named with the ending ".DB" although the store knows it as S_KUNDEN; both names
    // must lead to the same table. setTableName already reads the description, so the returned
    // object can be used for fieldCount or GetFieldDesc at once.
    TRestructure loaded()
    {
        TRestructure restructure(database());
        restructure.setTableName(QStringLiteral("S_KUNDEN.DB"));
        return restructure;
    }

    // A pointer because the backend is known only in SetUp, and TestStore opens its database in
    // its constructor.
    std::unique_ptr<TestStore> store;
    // The records as records() renders them after fill has written 1 to 3.
    const QStringList threeRecords = {QStringLiteral("1|Name 1"), QStringLiteral("2|Name 2"),
                                      QStringLiteral("3|Name 3")};
};

TEST_P(TRestructureTest, LoadsTheDescriptionOfTheTable)
{
    TRestructure restructure = loaded();
    ASSERT_EQ(restructure.fieldCount(), 4);
    EXPECT_EQ(restructure.PrimaryIndexFieldCount, 1);
    // The search ignores case and answers with a position from 1; 0 means that no field has the
    // name and is therefore no usable position.
    EXPECT_EQ(restructure.FieldIndexOf(QStringLiteral("name")), 2);
    EXPECT_EQ(restructure.FieldIndexOf(QStringLiteral("Fax")), 0);

    struct Expected
    {
        TdBasePxFieldType type;
        int length;
    };
    // In field order. Only the text field carries a length, the other types report 0.
    const Expected expected[] = {{TdBasePxFieldType::pxLongInteger, 0},
                                 {TdBasePxFieldType::pxAlpha, 30},
                                 {TdBasePxFieldType::pxNumber, 0},
                                 {TdBasePxFieldType::pxMemo, 0}};
    for (int position = 1; position <= 4; ++position) {
        SCOPED_TRACE(position);
        // Puts the description into the Field member, where the next call replaces it, so it has
        // to be read before moving on.
        restructure.GetFieldDesc(position);
        EXPECT_EQ(restructure.Field.FieldType, expected[position - 1].type);
        EXPECT_EQ(restructure.Field.Length, expected[position - 1].length);
    }
}

TEST_P(TRestructureTest, AMissingTableCannotBeLoaded)
{
    TRestructure restructure(database());
    try {
        restructure.setTableName(QStringLiteral("S_FEHLT.DB"));
        FAIL() << "no error";
    } catch (const db::DatabaseError &error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("Table konnte nicht geöffnet werden")));
    }
    // After a failed load the object must not pass for one that holds a description.
    EXPECT_FALSE(restructure.isLoaded());
}

TEST_P(TRestructureTest, AddedFieldIsAppendedAndRecordsKeepTheirValues)
{
    TRestructure restructure = loaded();
    // Field is also the input: AddField takes name, type and length from it.
    restructure.Field = {QStringLiteral("Fax"), TdBasePxFieldType::pxAlpha, 25, 0};
    restructure.AddField(false);
    restructure.Execute();

    EXPECT_EQ(fieldNames(database(), QStringLiteral("S_KUNDEN")),
              (QStringList{"Nr", "Name", "Umsatz", "Notiz", "Fax"}));
    EXPECT_EQ(database().tableDef(QStringLiteral("S_KUNDEN")).fields[4].size, 25);
    EXPECT_EQ(records(database(), QStringLiteral("S_KUNDEN")), threeRecords);
    // The description is loaded again from the rewritten table.
    EXPECT_EQ(restructure.fieldCount(), 5);
}

TEST_P(TRestructureTest, ModifiedFieldKeepsItsValuesConverted)
{
    TRestructure restructure = loaded();
    // To change a field, fetch it into Field, alter what should differ and hand it back with
    // ModifyField under the same position. What is not altered, here the name and type, stays as
    // loaded.
    restructure.GetFieldDesc(2);
    restructure.Field.Length = 6;   // "Name 1" fits exactly
    restructure.ModifyField(2, false);
    restructure.GetFieldDesc(3);
    restructure.Field.FieldType = TdBasePxFieldType::pxAlpha;
    restructure.Field.Length = 10;
    restructure.ModifyField(3, false);
    // Written after the changes were queued but before Execute, while Umsatz is still a number in
    // the table. Execute must therefore convert the records as they stand when it runs, not as
    // they were on loading.
    database().execute(QStringLiteral("UPDATE \"S_KUNDEN\" SET \"Umsatz\" = 12.5 WHERE \"Nr\" = 2"));
    restructure.Execute();

    const db::TableDef def = database().tableDef(QStringLiteral("S_KUNDEN"));
    EXPECT_EQ(def.fields[1].size, 6);
    EXPECT_EQ(def.fields[2].type, db::FieldType::Alpha);
    EXPECT_EQ(records(database(), QStringLiteral("S_KUNDEN")), threeRecords);
    db::Table cursor(database(), QStringLiteral("S_KUNDEN"));
    cursor.open();
    ASSERT_TRUE(cursor.findKey({2}));
    // The number 12.5 turns into text with a decimal comma.
    EXPECT_EQ(cursor.fieldByName(QStringLiteral("Umsatz")).asString(), QStringLiteral("12,5"));
}

TEST_P(TRestructureTest, InsertMoveAndDeleteRearrangeTheFields)
{
    TRestructure restructure = loaded();
    restructure.Field = {QStringLiteral("Plz"), TdBasePxFieldType::pxAlpha, 5, 0};
    restructure.InsertField(2, false);          // Nr Plz Name Umsatz Notiz
    restructure.MoveField(5, 3);                // Nr Plz Notiz Name Umsatz
    // Each call works on the arrangement the previous one left. Umsatz was loaded at 3 but is at 5
    // by now, so its position is looked up again; a remembered 3 would delete Notiz.
    restructure.DeleteField(restructure.FieldIndexOf(QStringLiteral("Umsatz")));
    restructure.Execute();

    EXPECT_EQ(fieldNames(database(), QStringLiteral("S_KUNDEN")), (QStringList{"Nr", "Plz", "Notiz", "Name"}));
    EXPECT_EQ(records(database(), QStringLiteral("S_KUNDEN")), threeRecords);
}

TEST_P(TRestructureTest, PositionsOutsideTheFieldsAreRefused)
{
    struct Case
    {
        const char *what;
        std::function<void(TRestructure &)> call;
        QString message;
    };
    // With four fields, 0 and 5 are the nearest positions outside. InsertField is tried with 6,
    // since 5 is the place directly behind the last field. The wording differs between the methods
    // and is compared in full.
    const Case cases[] = {
        {"GetFieldDesc 0", [](TRestructure &r) { r.GetFieldDesc(0); }, QStringLiteral("Feld-Index zu klein oder zu Gross")},
        {"GetFieldDesc 5", [](TRestructure &r) { r.GetFieldDesc(5); }, QStringLiteral("Feld-Index zu klein oder zu Gross")},
        {"InsertField 6", [](TRestructure &r) { r.InsertField(6, false); }, QStringLiteral("Field-Index zu klein oder zu Gross")},
        {"ModifyField 0", [](TRestructure &r) { r.ModifyField(0, false); }, QStringLiteral("Field-Index zu klein oder zu Gross")},
        {"MoveField 0 -> 1", [](TRestructure &r) { r.MoveField(0, 1); }, QStringLiteral("Field index not in range: OldPos")},
        {"MoveField 1 -> 5", [](TRestructure &r) { r.MoveField(1, 5); }, QStringLiteral("Field index not in range: NewPos")},
        {"DeleteField 5", [](TRestructure &r) { r.DeleteField(5); }, QStringLiteral("Field index not in range")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Loaded anew for each case, so that a call which wrongly succeeds cannot disturb the next
        // one.
        TRestructure restructure = loaded();
        // A usable field is supplied so that only the position can be the reason for the refusal.
        restructure.Field = {QStringLiteral("Fax"), TdBasePxFieldType::pxAlpha, 20, 0};
        try {
            c.call(restructure);
            // Unlike FAIL, this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const db::DatabaseError &error) {
            EXPECT_EQ(error.message(), c.message);
        }
        EXPECT_EQ(restructure.fieldCount(), 4);
    }
}

TEST_P(TRestructureTest, MovingAFieldOntoItselfChangesNothing)
{
    TRestructure restructure = loaded();
    restructure.MoveField(2, 2);
    // Equal positions are accepted even outside the fields, whereas MoveField(0, 1) is refused.
    // The comparison of the two thus takes precedence over the range check.
    restructure.MoveField(0, 0);
    restructure.Execute();
    EXPECT_EQ(fieldNames(database(), QStringLiteral("S_KUNDEN")), (QStringList{"Nr", "Name", "Umsatz", "Notiz"}));
}

TEST_P(TRestructureTest, ModifyingAFieldAddedSinceLoadingStaysAnAddition)
{
    TRestructure restructure = loaded();
    restructure.Field = {QStringLiteral("Fax"), TdBasePxFieldType::pxAlpha, 20, 0};
    restructure.AddField(false);
    restructure.Field = {QStringLiteral("Telefax"), TdBasePxFieldType::pxAlpha, 40, 0};
    // Position 5 exists only in the queued description. The change must be merged into the pending
    // addition, because the table has no such field yet whose values could be converted.
    restructure.ModifyField(5, false);
    restructure.Execute();

    const db::TableDef def = database().tableDef(QStringLiteral("S_KUNDEN"));
    ASSERT_EQ(def.fields.size(), 5);
    EXPECT_EQ(def.fields[4].name, QStringLiteral("Telefax"));
    EXPECT_EQ(def.fields[4].size, 40);
}

TEST_P(TRestructureTest, ATypeTheStoreCannotTakeIsReportedAndLeftOut)
{
    TRestructure restructure = loaded();
    QStringList refused;
    restructure.OnFieldInappropriate = [&](TRestructure &, const TFieldDesc &field) { refused << field.Name; };
    for (TdBasePxFieldType type : {TdBasePxFieldType::pxUnknown, TdBasePxFieldType::dbLong}) {
        restructure.Field = {QStringLiteral("Fax"), type, 20, 0};
        restructure.AddField(false);
        restructure.ModifyField(2, false);
    }
    restructure.Execute();
    // Two types, each tried once with AddField and once with ModifyField, give four reports. None
    // of these calls throws, and Execute still runs with nothing to change.
    EXPECT_EQ(refused.size(), 4);
    EXPECT_EQ(fieldNames(database(), QStringLiteral("S_KUNDEN")), (QStringList{"Nr", "Name", "Umsatz", "Notiz"}));
}

TEST_P(TRestructureTest, APrimaryKeyOnTheLeadingFieldsIsCreated)
{
    db::TableDef noKey = kundenTabelle(QStringLiteral("S_OHNE"));
    noKey.primaryKey.clear();
    database().createTable(noKey);
    // Both records share Nr 1, so a key on Nr alone could not be created. Only the pairs (1, a)
    // and (1, b) differ, which shows that both fields enter the key.
    database().execute(QStringLiteral("INSERT INTO \"S_OHNE\" (\"Nr\", \"Name\") VALUES (1, 'a'), (1, 'b')"));

    TRestructure restructure(database());
    restructure.setTableName(QStringLiteral("S_OHNE.DB"));
    EXPECT_EQ(restructure.PrimaryIndexFieldCount, 0);
    // Counts the fields from the front that form the key: 2 means Nr and Name.
    restructure.PrimaryIndexFieldCount = 2;
    restructure.Execute();
    EXPECT_EQ(database().tableDef(QStringLiteral("S_OHNE")).primaryKey, (QStringList{"Nr", "Name"}));
    EXPECT_EQ(restructure.PrimaryIndexFieldCount, 2);
    EXPECT_EQ(store->count(QStringLiteral("S_OHNE")), 2);
}

TEST_P(TRestructureTest, ARequiredCheckBecomesARequiredField)
{
    TRestructure restructure = loaded();
    restructure.ValCheck.Required = true;
    // Attaches the current content of ValCheck to the named field; the case of the name does not
    // matter here either.
    restructure.AddValCheck(QStringLiteral("name"));
    restructure.Execute();
    EXPECT_TRUE(database().tableDef(QStringLiteral("S_KUNDEN")).fields[1].required);
    // Fills ValCheck along with Field. As Execute has reloaded the description, the flag now comes
    // from the rewritten table.
    restructure.GetFieldDesc(2);
    EXPECT_TRUE(restructure.ValCheck.Required);

    // The same object serves for a second run without another setTableName.
    restructure.DeleteValCheck(QStringLiteral("Name"));
    restructure.Execute();
    EXPECT_FALSE(database().tableDef(QStringLiteral("S_KUNDEN")).fields[1].required);
    EXPECT_EQ(records(database(), QStringLiteral("S_KUNDEN")), threeRecords);
}

// The key Nr is text here; cutting it to one character makes "10" and "11"
// the same key, so the copy into the new layout fails in the middle.
TEST_P(TRestructureTest, ARestructureFailingHalfWayLeavesTheTableAsItWas)
{
    db::TableDef def;
    def.name = QStringLiteral("S_ARTIK");
    def.fields = {{QStringLiteral("Nr"), db::FieldType::Alpha, 10},
                  {QStringLiteral("Name"), db::FieldType::Alpha, 30},
                  {QStringLiteral("Preis"), db::FieldType::Money}};
    def.primaryKey = {QStringLiteral("Nr")};
    def.indexes = {{QStringLiteral("iName"), {QStringLiteral("Name")}, false, true, false}};
    database().createTable(def);
    database().execute(QStringLiteral("INSERT INTO \"S_ARTIK\" (\"Nr\", \"Name\", \"Preis\") VALUES "
                                      "('1', 'Name 1', 1.5), ('10', 'Name 10', 2.5), ('11', 'Name 11', 3.5)"));
    const db::TableDef before = database().tableDef(QStringLiteral("S_ARTIK"));
    const QStringList recordsBefore = records(database(), QStringLiteral("S_ARTIK"));

    TRestructure restructure(database());
    restructure.setTableName(QStringLiteral("S_ARTIK.DB"));
    // A harmless change queued beside the failing one: if part of the work survived, the extra
    // field would show in the count below.
    restructure.Field = {QStringLiteral("Neu"), TdBasePxFieldType::pxAlpha, 5, 0};
    restructure.AddField(false);
    restructure.GetFieldDesc(1);
    restructure.Field.Length = 1;
    restructure.ModifyField(1, false);
    EXPECT_THROW(restructure.Execute(), db::DatabaseError);

    const db::TableDef after = database().tableDef(QStringLiteral("S_ARTIK"));
    ASSERT_EQ(after.fields.size(), before.fields.size());
    for (int i = 0; i < before.fields.size(); ++i) {
        EXPECT_EQ(after.fields[i].name, before.fields[i].name);
        EXPECT_EQ(after.fields[i].type, before.fields[i].type);
        EXPECT_EQ(after.fields[i].size, before.fields[i].size);
    }
    EXPECT_EQ(after.primaryKey, before.primaryKey);
    // Stops here if the index is gone, since the next line reads the first entry.
    ASSERT_EQ(after.indexes.size(), 1);
    EXPECT_EQ(after.indexes[0].name, QStringLiteral("iName"));
    EXPECT_EQ(records(database(), QStringLiteral("S_ARTIK")), recordsBefore);
    // S_KUNDEN comes from SetUp. A further name would be a working table left behind by the
    // aborted run.
    EXPECT_EQ(database().tableNames(), (QStringList{"S_ARTIK", "S_KUNDEN"}));
}

TEST_P(TRestructureTest, ATableOpenElsewhereIsNotRestructured)
{
    db::Table open(database(), QStringLiteral("S_KUNDEN"));
    open.open();
    // Loading works while the other cursor is open; only Execute needs the table to itself.
    TRestructure restructure = loaded();
    restructure.Field = {QStringLiteral("Fax"), TdBasePxFieldType::pxAlpha, 20, 0};
    restructure.AddField(false);
    try {
        restructure.Execute();
        FAIL() << "no error";
    } catch (const db::DatabaseError &error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("Table could not be opened for exclusive access")));
    }
    open.close();
    EXPECT_EQ(fieldNames(database(), QStringLiteral("S_KUNDEN")), (QStringList{"Nr", "Name", "Umsatz", "Notiz"}));
}

// Runs every test once per backend, with backendName supplying the readable end of the test name.
INSTANTIATE_TEST_SUITE_P(Stores, TRestructureTest, testing::Values(Backend::SQLite, Backend::PostgreSQL),
                         backendName);

} // namespace
