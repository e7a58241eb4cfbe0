// Values set only where they change the record as the store holds it: a
// value that comes out as stored leaves the table in browse, with no lock
// another workstation would meet; a real difference edits and writes.
#include "StoreFixture.h"

#include "platform/db/Query.h"

#include <functional>

using namespace db;

// Every test works on the single record BelegNr 1. store() and stored() reach it by SQL, past any
// open Table, so they change and show what is stored without touching what a cursor has read.
class SetWhereChangedTest : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        createBelege(1);
    }
    void store(const QString &field, const QVariant &value)
    {
        // The field name is put into the text by arg(), as a placeholder can stand only for a
        // value.
        database().execute(QStringLiteral("UPDATE \"Belege\" SET \"%1\" = ? WHERE \"BelegNr\" = 1").arg(field), {value});
    }
    QVariant stored(const QString &field)
    {
        return Query::scalar(database(), QStringLiteral("SELECT \"%1\" FROM \"Belege\" WHERE \"BelegNr\" = 1").arg(field));
    }
    // Whether another workstation can take the record now.
    bool otherCanEdit()
    {
        std::unique_ptr<Database> other = secondConnection();
        Table table(*other, QStringLiteral("Belege"));
        table.open();
        table.findKey({1});
        try {
            table.edit();
        } catch (const LockError &) {
            return false;
        }
        // Gives up the edit just begun, so that the probe itself holds nothing when the test goes
        // on.
        table.cancel();
        return true;
    }
};

TEST_P(SetWhereChangedTest, AValueAsStoredEditsNothingAndADifferenceIsWritten)
{
    struct Case
    {
        const char *what;
        QString field;
        QVariant before;
        std::function<void(Field &)> set;
        // Expected in four places: the result of setWhereChanged, the state after it, whether the
        // record is held against others, and whether the stored value differs after post().
        bool changes;
    };
    // As long as the Name field, 30 characters. With "yz" added it is 32, and cut to the field's
    // size it equals the stored text again, so nothing changes.
    const QString lang(30, u'x');
    const QList<Case> cases{
        {"the same text", QStringLiteral("Name"), QStringLiteral("Anna"), [](Field &f) { f.setAsString(QStringLiteral("Anna")); }, false},
        {"another text", QStringLiteral("Name"), QStringLiteral("Anna"), [](Field &f) { f.setAsString(QStringLiteral("Berta")); }, true},
        {"an empty text over none", QStringLiteral("Name"), QVariant(), [](Field &f) { f.setAsString(QString()); }, false},
        {"a text cut to the field's size", QStringLiteral("Name"), lang, [&](Field &f) { f.setAsString(lang + QStringLiteral("yz")); }, false},
        {"a whole number into a text field", QStringLiteral("Name"), QStringLiteral("7"), [](Field &f) { f.setAsInteger(7); }, false},
        {"the same number", QStringLiteral("Menge"), 2.5, [](Field &f) { f.setAsFloat(2.5); }, false},
        {"a number typed as German text", QStringLiteral("Betrag"), 10.0, [](Field &f) { f.setAsString(QStringLiteral("10,00")); }, false},
        {"0 over none", QStringLiteral("Menge"), QVariant(), [](Field &f) { f.setAsFloat(0); }, true},
        {"none over 0", QStringLiteral("Menge"), 0.0, [](Field &f) { f.clear(); }, true},
        {"none over none", QStringLiteral("Menge"), QVariant(), [](Field &f) { f.clear(); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        store(c.field, c.before);
        // Read back instead of using c.before, so that the comparison after post() is between two
        // values that came out of the store the same way.
        const QVariant before = stored(c.field);
        Table table(database(), QStringLiteral("Belege"));
        table.open();
        ASSERT_TRUE(table.findKey({1}));
        Field &field = table.fieldByName(c.field);
        EXPECT_EQ(table.setWhereChanged([&] { c.set(field); }), c.changes);
        EXPECT_EQ(table.state(), c.changes ? DatasetState::Edit : DatasetState::Browse);
        // Has to be asked before post(), while an edit that was begun is still open.
        EXPECT_EQ(otherCanEdit(), !c.changes);
        // Called in browse too, where it must pass without an error and leave the stored value
        // alone.
        table.post();
        EXPECT_EQ(stored(c.field) != before, c.changes);
    }
}

// The cursor first reads Name1. With Berta stored behind it, setting Berta differs from the cursor
// but not from the store, so the result is false. With Clara stored next, setting Berta equals
// what the cursor shows but not the store, so the result is true and post() writes it.
TEST_P(SetWhereChangedTest, ComparesWithTheStoreNotWithWhatTheCursorReadBefore)
{
    Table table(database(), QStringLiteral("Belege"));
    table.open();
    ASSERT_TRUE(table.findKey({1}));
    Field &name = table.fieldByName(QStringLiteral("Name"));
    // Another workstation wrote the value meanwhile: nothing to do, and the
    // cursor shows what is stored.
    store(QStringLiteral("Name"), QStringLiteral("Berta"));
    EXPECT_FALSE(table.setWhereChanged([&] { name.setAsString(QStringLiteral("Berta")); }));
    EXPECT_EQ(name.asString(), QStringLiteral("Berta"));
    // ... and the value the cursor read is no longer stored: written.
    store(QStringLiteral("Name"), QStringLiteral("Clara"));
    EXPECT_TRUE(table.setWhereChanged([&] { name.setAsString(QStringLiteral("Berta")); }));
    table.post();
    EXPECT_EQ(stored(QStringLiteral("Name")).toString(), QStringLiteral("Berta"));
}

TEST_P(SetWhereChangedTest, AValueRefusedLeavesTheRecordAsItWas)
{
    Table table(database(), QStringLiteral("Belege"));
    table.open();
    ASSERT_TRUE(table.findKey({1}));
    // The first assignment alone would be a change, Name1 to Anna. The second fails because "viel"
    // is no number, and the exception must undo both: back to browse, Name1 in the field, and no
    // lock left.
    EXPECT_THROW(table.setWhereChanged([&] {
        table.fieldByName(QStringLiteral("Name")).setAsString(QStringLiteral("Anna"));
        table.fieldByName(QStringLiteral("Menge")).setAsString(QStringLiteral("viel"));
    }),
                 ConversionError);
    EXPECT_EQ(table.state(), DatasetState::Browse);
    EXPECT_EQ(table.fieldByName(QStringLiteral("Name")).asString(), QStringLiteral("Name1"));
    EXPECT_TRUE(otherCanEdit());
}

RAZAZU_STORE_TESTS(SetWhereChangedTest);
