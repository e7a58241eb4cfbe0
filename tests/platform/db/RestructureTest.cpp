/*
 * Changes the layout of filled tables and checks that records, key and indexes come through, or
 * that a refused change leaves the table as it was. Most tests fill Belege with computed records,
 * call one of the restructuring functions and then compare the layout a second connection reads
 * with the expected one, both turned into text by describe. Values are read back through a new
 * cursor or by SQL sums. Further tests cover tables held by another connection, layouts that went
 * stale in this one, and failures in the middle of a large copy.
 */
#include "StoreFixture.h"

#include "platform/db/Locks.h"
#include "platform/db/Query.h"
#include "platform/db/Restructure.h"

using namespace db;

namespace {

// The layout as one line of text, so a difference shows where it is. Key
// fields count as required, as the store keeps them.
std::string describe(const TableDef &def)
{
    // Sizes count for Alpha fields alone and are written as 0 for other types, so a size kept on
    // such a field makes no difference. The table name and an index's descending flag are not part
    // of the text: layouts that differ just there compare equal.
    QStringList parts;
    for (const FieldDef &field : def.fields)
        parts << QStringLiteral("%1:%2:%3:%4:%5")
                     .arg(field.name)
                     .arg(int(field.type))
                     .arg(field.type == FieldType::Alpha ? field.size : 0)
                     .arg(field.precision)
                     .arg(field.required || def.primaryKey.contains(field.name, Qt::CaseInsensitive));
    parts << QStringLiteral("key=") + def.primaryKey.join(QLatin1Char(','));
    QList<IndexDef> indexes = def.indexes;
    // The order in which indexes are listed carries no meaning here, so they are sorted by name
    // without regard to case. Fields keep their order, because their position is part of what the
    // tests check.
    std::sort(indexes.begin(), indexes.end(),
              [](const IndexDef &a, const IndexDef &b) { return a.name.toLower() < b.name.toLower(); });
    for (const IndexDef &index : indexes)
        parts << QStringLiteral("index %1(%2) unique=%3 ci=%4")
                     .arg(index.name, index.fields.join(QLatin1Char(',')))
                     .arg(index.unique)
                     .arg(index.caseInsensitive);
    return parts.join(QLatin1String(" | ")).toStdString();
}

// Builds an index whose creation must fail when two records share the same values in the given
// fields.
IndexDef uniqueIndex(const QString &name, const QStringList &fields)
{
    IndexDef index;
    index.name = name;
    index.fields = fields;
    index.unique = true;
    return index;
}

} // namespace

// Helpers for filling a table and looking at it from outside. Layout checks go through a second
// connection, while counts and values are read on the test's own connection.
class RestructureTest : public StoreTest
{
protected:
    int count(const QString &table)
    {
        return Query::scalar(database(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(database().quote(table))).toInt();
    }

    // What a fresh connection reads from the store, nothing cached.
    TableDef storedLayout(const QString &table) { return secondConnection()->tableDef(table); }

    // BelegNr 1..count, Name "Beleg <n>", Betrag n / 2, Menge n, in one statement.
    void fillBelege(int count)
    {
        // The table is created here, so it must not exist yet. Fields not named in the INSERT,
        // such as Datum, stay null. The recursion starts at 1 before the limit is tested, so even
        // a count of 0 would give one record.
        database().createTable(belegeDef());
        database().execute(QStringLiteral(
                               "INSERT INTO \"Belege\" (\"BelegNr\", \"Name\", \"Betrag\", \"Menge\")"
                               " WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                               " SELECT i, 'Beleg ' || i, i * 0.5, i FROM n")
                               .arg(count));
    }

    // Reads one field of the record with the given key through a cursor opened just for this call.
    // A null field comes back as an invalid QVariant, which is what the tests check with isValid.
    QVariant value(const QString &table, const QVariantList &key, const QString &field)
    {
        Table cursor(database(), table);
        cursor.open();
        // A missing record gives a text instead of an invalid value. A test that expects null
        // therefore fails when the record itself has been lost.
        if (!cursor.findKey(key))
            return QStringLiteral("<kein Datensatz>");
        Field &f = cursor.fieldByName(field);
        return f.isNull() ? QVariant() : f.value();
    }

    // Everything a failed change must leave as it was.
    struct Snapshot
    {
        // The layout is held as describe's text, so two snapshots compare it with a plain string
        // comparison. The sums stand in for the single values, which would be too many to keep for
        // 100000 records.
        std::string layout;
        int rows = 0;
        QVariant keySum;
        QVariant mengeSum;
        QVariant lastName;

        bool operator==(const Snapshot &other) const
        {
            return layout == other.layout && rows == other.rows && keySum == other.keySum
                   && mengeSum == other.mengeSum && lastName == other.lastName;
        }
    };

    // The caller passes the highest key so that the Name of the record at the far end is compared
    // too. If that record is missing, lastName holds the marker text from value and the snapshots
    // differ.
    Snapshot snapshotOfBelege(int lastKey)
    {
        Snapshot s;
        s.layout = describe(storedLayout(QStringLiteral("Belege")));
        s.rows = count(QStringLiteral("Belege"));
        s.keySum = Query::scalar(database(), QStringLiteral("SELECT SUM(\"BelegNr\") FROM \"Belege\"")).toLongLong();
        s.mengeSum = Query::scalar(database(), QStringLiteral("SELECT SUM(\"Menge\") FROM \"Belege\"")).toDouble();
        s.lastName = value(QStringLiteral("Belege"), {lastKey}, QStringLiteral("Name"));
        return s;
    }
};

TEST_P(RestructureTest, AppendedFieldKeepsRecordsAndTakesValues)
{
    fillBelege(50);
    // The table is given in lower case and with a file extension and must still be found as
    // Belege. Without a position the field goes to the end.
    addField(database(), QStringLiteral("belege.db"), {QStringLiteral("Bemerkung"), FieldType::Alpha, 40});

    const TableDef def = storedLayout(QStringLiteral("Belege"));
    // Belege starts with six fields, so the new one makes seven. The assertion stops the test
    // before later checks build on a wrong layout.
    ASSERT_EQ(def.fields.size(), 7);
    EXPECT_EQ(def.fields.last().name, QStringLiteral("Bemerkung"));
    EXPECT_EQ(def.fields.last().size, 40);
    EXPECT_EQ(def.primaryKey, QStringList{QStringLiteral("BelegNr")});
    EXPECT_EQ(count(QStringLiteral("Belege")), 50);

    Table belege(database(), QStringLiteral("Belege"));
    belege.open();
    ASSERT_TRUE(belege.findKey({7}));
    EXPECT_EQ(belege.fieldByName(QStringLiteral("Name")).asString(), QStringLiteral("Beleg 7"));
    EXPECT_TRUE(belege.fieldByName(QStringLiteral("Bemerkung")).isNull());
    // Writing to the new field shows that a cursor can use it like the old ones; the value is then
    // read back through another cursor after this one is closed.
    belege.edit();
    belege.fieldByName(QStringLiteral("Bemerkung")).setAsString(QStringLiteral("geprüft"));
    belege.post();
    belege.close();
    EXPECT_EQ(value(QStringLiteral("Belege"), {7}, QStringLiteral("Bemerkung")).toString(), QStringLiteral("geprüft"));
}

TEST_P(RestructureTest, InsertedFieldRebuildsWithKeyAndIndexes)
{
    fillBelege(50);
    const TableDef before = storedLayout(QStringLiteral("Belege"));
    // Position 1 puts the field directly after BelegNr, so the fields behind it move up by one.
    // The expected layout is the old one with the same insertion, which also proves that key and
    // indexes were carried over.
    addField(database(), QStringLiteral("Belege"), {QStringLiteral("Kennung"), FieldType::Alpha, 8}, 1);

    TableDef expected = before;
    expected.fields.insert(1, FieldDef{QStringLiteral("Kennung"), FieldType::Alpha, 8});
    EXPECT_EQ(describe(storedLayout(QStringLiteral("Belege"))), describe(expected));
    EXPECT_EQ(count(QStringLiteral("Belege")), 50);
    // Betrag is half the number, so record 50 must hold 25. A copy that matched values by position
    // instead of by field would show up here.
    EXPECT_EQ(value(QStringLiteral("Belege"), {50}, QStringLiteral("Betrag")).toDouble(), 25.0);

    // The case-insensitive name index still orders the cursor.
    Table belege(database(), QStringLiteral("Belege"));
    belege.setIndexName(QStringLiteral("iName"));
    belege.open();
    EXPECT_EQ(belege.fieldByName(QStringLiteral("Name")).asString(), QStringLiteral("Beleg 1"));
    belege.next();
    // As text "Beleg 10" follows "Beleg 1"; in key order it would be "Beleg 2". So the cursor
    // really runs along the index.
    EXPECT_EQ(belege.fieldByName(QStringLiteral("Name")).asString(), QStringLiteral("Beleg 10"));
    // The key still refuses a duplicate.
    belege.append();
    belege.fieldByName(QStringLiteral("BelegNr")).setAsInteger(5);
    EXPECT_THROW(belege.post(), DatabaseError);
    // The refused record is still being edited after the failed post and is discarded here.
    belege.cancel();
}

TEST_P(RestructureTest, RequiredFieldCannotBeAddedToFilledTable)
{
    fillBelege(3);
    const std::string before = describe(storedLayout(QStringLiteral("Belege")));
    FieldDef required{QStringLiteral("Pflicht"), FieldType::Long};
    required.required = true;
    // Caught by hand because the message is checked as well: it must name the field that cannot be
    // filled. FAIL ends the test if no exception comes.
    try {
        addField(database(), QStringLiteral("Belege"), required);
        FAIL() << "a required field was added to records without a value";
    } catch (const DatabaseError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("Pflichtfeld Pflicht"))) << error.what();
    }
    EXPECT_EQ(describe(storedLayout(QStringLiteral("Belege"))), before);

    // The same field is accepted by a table without records, where no record would be left lacking
    // a value.
    database().createTable(positionenDef());
    addField(database(), QStringLiteral("Positionen"), required);
    EXPECT_TRUE(storedLayout(QStringLiteral("Positionen")).fields.last().required);
}

TEST_P(RestructureTest, NewAutoIncFieldNumbersRecordsInKeyOrderAndGoesOn)
{
    database().createTable(positionenDef());
    // The records go in as (2,1), (1,2), (1,1), the reverse of key order. Numbering by insertion
    // would give (2,1) the number 1, whereas key order gives it 3.
    for (const auto &[beleg, pos] : {std::pair{2, 1}, {1, 2}, {1, 1}})
        database().execute(QStringLiteral("INSERT INTO \"Positionen\" (\"BelegNr\", \"Pos\") VALUES (?, ?)"), {beleg, pos});
    addField(database(), QStringLiteral("Positionen"), {QStringLiteral("LfdNr"), FieldType::AutoInc});

    EXPECT_EQ(value(QStringLiteral("Positionen"), {1, 1}, QStringLiteral("LfdNr")).toInt(), 1);
    EXPECT_EQ(value(QStringLiteral("Positionen"), {1, 2}, QStringLiteral("LfdNr")).toInt(), 2);
    EXPECT_EQ(value(QStringLiteral("Positionen"), {2, 1}, QStringLiteral("LfdNr")).toInt(), 3);
    Table positionen(database(), QStringLiteral("Positionen"));
    positionen.open();
    positionen.append();
    positionen.fieldByName(QStringLiteral("BelegNr")).setAsInteger(3);
    positionen.fieldByName(QStringLiteral("Pos")).setAsInteger(1);
    positionen.post();
    // The counter must go on after the numbers handed out to the old records: three are used, so
    // the next record gets 4.
    EXPECT_EQ(positionen.fieldByName(QStringLiteral("LfdNr")).asInteger(), 4);
}

// Changing a field's type converts what it holds: text becomes a number
// where it reads as one (German or plain), otherwise null; alpha is cut, a
// number never.
TEST_P(RestructureTest, ChangedTypeConvertsValues)
{
    // One conversion: a field of type from holding stored is changed to the type in to and must
    // then read as expected.
    struct Case
    {
        FieldDef from;
        QVariant stored;
        FieldDef to;
        QVariant expected;   // invalid: null
    };
    const FieldDef alpha{QStringLiteral("Wert"), FieldType::Alpha, 20};
    // The limits show in pairs. "Schraubenzieher" is cut to five characters, but 123456 does not
    // become "12345": a shortened number would be a different number, so the result is null.
    // 1.23456789 in five characters gives "1,235", the comma taking one place. 40000 exceeds the
    // 32767 of a Short and becomes null, while -1234 fits. "31.02.2024" looks like a date but
    // names no real day.
    const QList<Case> cases = {
        {alpha, QStringLiteral("12"), {QStringLiteral("Wert"), FieldType::Long}, 12},
        {alpha, QStringLiteral("1,5"), {QStringLiteral("Wert"), FieldType::Number}, 1.5},
        {alpha, QStringLiteral("1.5"), {QStringLiteral("Wert"), FieldType::Number}, 1.5},
        {alpha, QStringLiteral("1.234,50"), {QStringLiteral("Wert"), FieldType::Money}, 1234.5},
        {alpha, QStringLiteral("zwölf"), {QStringLiteral("Wert"), FieldType::Number}, QVariant()},
        {alpha, QStringLiteral("Schraubenzieher"), {QStringLiteral("Wert"), FieldType::Alpha, 5}, QStringLiteral("Schra")},
        {alpha, QStringLiteral("05.03.2024"), {QStringLiteral("Wert"), FieldType::Date}, QDate(2024, 3, 5)},
        {alpha, QStringLiteral("31.02.2024"), {QStringLiteral("Wert"), FieldType::Date}, QVariant()},
        {alpha, QStringLiteral("ja"), {QStringLiteral("Wert"), FieldType::Logical}, true},
        {{QStringLiteral("Wert"), FieldType::Memo}, QStringLiteral("Ein langer Text"),
         {QStringLiteral("Wert"), FieldType::Alpha, 8}, QStringLiteral("Ein lang")},
        {{QStringLiteral("Wert"), FieldType::Number}, 3.75, {QStringLiteral("Wert"), FieldType::Alpha, 10}, QStringLiteral("3,75")},
        // A number's text in plain digits, its decimals rounded to the
        // field's size; one whose whole digits do not fit is none.
        {{QStringLiteral("Wert"), FieldType::Number}, 2e-7, {QStringLiteral("Wert"), FieldType::Alpha, 10}, QStringLiteral("0,0000002")},
        {{QStringLiteral("Wert"), FieldType::Number}, 1e20, {QStringLiteral("Wert"), FieldType::Alpha, 25},
         QStringLiteral("100000000000000000000")},
        {{QStringLiteral("Wert"), FieldType::Number}, 1.23456789, {QStringLiteral("Wert"), FieldType::Alpha, 5}, QStringLiteral("1,235")},
        {{QStringLiteral("Wert"), FieldType::Number}, 123456.0, {QStringLiteral("Wert"), FieldType::Alpha, 5}, QVariant()},
        {{QStringLiteral("Wert"), FieldType::Long}, 123456, {QStringLiteral("Wert"), FieldType::Alpha, 3}, QVariant()},
        {{QStringLiteral("Wert"), FieldType::Number}, 2.6, {QStringLiteral("Wert"), FieldType::Long}, 3},
        {{QStringLiteral("Wert"), FieldType::Number}, 2.345, {QStringLiteral("Wert"), FieldType::BCD, 0, 1}, 2.3},
        {{QStringLiteral("Wert"), FieldType::Long}, 40000, {QStringLiteral("Wert"), FieldType::Short}, QVariant()},
        {{QStringLiteral("Wert"), FieldType::Long}, -1234, {QStringLiteral("Wert"), FieldType::Short}, -1234},
        {{QStringLiteral("Wert"), FieldType::Short}, 7, {QStringLiteral("Wert"), FieldType::Long}, 7},
        {{QStringLiteral("Wert"), FieldType::Logical}, true, {QStringLiteral("Wert"), FieldType::Alpha, 10}, QStringLiteral("True")},
        {{QStringLiteral("Wert"), FieldType::Date}, QDate(2024, 3, 5), {QStringLiteral("Wert"), FieldType::Timestamp},
         QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
        {{QStringLiteral("Wert"), FieldType::Timestamp}, QDateTime(QDate(2024, 3, 5), QTime(14, 5)),
         {QStringLiteral("Wert"), FieldType::Date}, QDate(2024, 3, 5)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 -> type %2").arg(c.stored.toString()).arg(int(c.to.type)).toStdString());
        // The cases share one table name, so the table of the previous case has to go first.
        if (database().tableExists(QStringLiteral("Werte")))
            database().dropTable(QStringLiteral("Werte"));
        TableDef def;
        def.name = QStringLiteral("Werte");
        def.fields = {{QStringLiteral("Nr"), FieldType::Long}, c.from};
        def.primaryKey = {QStringLiteral("Nr")};
        database().createTable(def);
        {
            // The block ends the cursor's life before alterField runs, so the test itself does not
            // keep the table open during the change.
            Table werte(database(), QStringLiteral("Werte"));
            werte.open();
            werte.append();
            werte.fieldByName(QStringLiteral("Nr")).setAsInteger(1);
            werte.fieldByName(QStringLiteral("Wert")).setValue(c.stored);
            werte.post();
        }
        // The field is named in lower case here and must be found as Wert.
        alterField(database(), QStringLiteral("Werte"), QStringLiteral("wert"), c.to);

        const FieldDef stored = storedLayout(QStringLiteral("Werte")).fields[1];
        EXPECT_EQ(stored.type, c.to.type);
        const QVariant converted = value(QStringLiteral("Werte"), {1}, QStringLiteral("Wert"));
        // Three ways to compare: null by validity, where value's marker for a missing record would
        // count as valid and fail; doubles with a tolerance, since 2.3 has no exact binary form;
        // the rest by equality.
        if (!c.expected.isValid())
            EXPECT_FALSE(converted.isValid()) << converted.toString().toStdString();
        else if (c.expected.typeId() == QMetaType::Double)
            EXPECT_NEAR(converted.toDouble(), c.expected.toDouble(), 1e-9);
        else
            EXPECT_EQ(converted, c.expected) << converted.toString().toStdString();
    }
}

TEST_P(RestructureTest, DroppedFieldTakesItsIndexesAlongButNeverTheKey)
{
    fillBelege(20);
    // Dropping Name also removes iName, the one index of Belege, as it is built on that field. Had
    // it stayed, the index would refer to a field that no longer exists.
    dropField(database(), QStringLiteral("Belege"), QStringLiteral("NAME"));
    const TableDef def = storedLayout(QStringLiteral("Belege"));
    EXPECT_EQ(def.fieldIndex(QStringLiteral("Name")), -1);
    EXPECT_TRUE(def.indexes.isEmpty());
    EXPECT_EQ(count(QStringLiteral("Belege")), 20);
    EXPECT_EQ(value(QStringLiteral("Belege"), {20}, QStringLiteral("Menge")).toDouble(), 20.0);

    // A key field and an unknown field are both refused, and the comparison with def shows that
    // neither attempt changed the layout.
    EXPECT_THROW(dropField(database(), QStringLiteral("Belege"), QStringLiteral("BelegNr")), DatabaseError);
    EXPECT_THROW(dropField(database(), QStringLiteral("Belege"), QStringLiteral("Gibtsnicht")), DatabaseError);
    EXPECT_EQ(describe(storedLayout(QStringLiteral("Belege"))), describe(def));
}

TEST_P(RestructureTest, RenamedFieldKeepsValuesKeyAndIndexes)
{
    fillBelege(10);
    // The old name is given in lower case. The index on Name must follow to Kunde and the key to
    // Nr, because both refer to fields by name.
    renameField(database(), QStringLiteral("Belege"), QStringLiteral("name"), QStringLiteral("Kunde"));
    renameField(database(), QStringLiteral("Belege"), QStringLiteral("BelegNr"), QStringLiteral("Nr"));
    // Only the spelling changes.
    renameField(database(), QStringLiteral("Belege"), QStringLiteral("Betrag"), QStringLiteral("BETRAG"));

    const TableDef def = storedLayout(QStringLiteral("Belege"));
    EXPECT_EQ(def.primaryKey, QStringList{QStringLiteral("Nr")});
    ASSERT_EQ(def.indexes.size(), 1);
    EXPECT_EQ(def.indexes[0].fields, QStringList{QStringLiteral("Kunde")});
    EXPECT_EQ(def.fields[3].name, QStringLiteral("BETRAG"));
    EXPECT_EQ(value(QStringLiteral("Belege"), {4}, QStringLiteral("Kunde")).toString(), QStringLiteral("Beleg 4"));

    // Here the new name belongs to another field, Menge, and differs from it just in case; this
    // must be refused.
    EXPECT_THROW(renameField(database(), QStringLiteral("Belege"), QStringLiteral("Kunde"), QStringLiteral("menge")),
                 DatabaseError);
    EXPECT_EQ(describe(storedLayout(QStringLiteral("Belege"))), describe(def));
}

TEST_P(RestructureTest, IndexesComeAndGoAndAUniqueOneMustFitTheData)
{
    fillBelege(10);
    // Records 3 and 4 now share a name, which a unique index on Name cannot accept.
    database().execute(QStringLiteral("UPDATE \"Belege\" SET \"Name\" = 'Doppelt' WHERE \"BelegNr\" IN (3, 4)"));
    const std::string before = describe(storedLayout(QStringLiteral("Belege")));
    // Three refusals with different causes: duplicate values, a field that does not exist, and an
    // index name already taken by iName in another spelling. None of them may leave a trace in the
    // layout.
    EXPECT_THROW(createIndex(database(), QStringLiteral("Belege"), uniqueIndex(QStringLiteral("uName"), {QStringLiteral("Name")})),
                 DatabaseError);
    EXPECT_THROW(createIndex(database(), QStringLiteral("Belege"), uniqueIndex(QStringLiteral("uFehlt"), {QStringLiteral("Fehlt")})),
                 DatabaseError);
    EXPECT_THROW(createIndex(database(), QStringLiteral("Belege"), uniqueIndex(QStringLiteral("INAME"), {QStringLiteral("Menge")})),
                 DatabaseError);
    EXPECT_EQ(describe(storedLayout(QStringLiteral("Belege"))), before);

    IndexDef byAmount;
    byAmount.name = QStringLiteral("iBetrag");
    byAmount.fields = {QStringLiteral("Betrag")};
    byAmount.descending = true;
    createIndex(database(), QStringLiteral("Belege"), byAmount);
    {
        Table belege(database(), QStringLiteral("Belege"));
        belege.setIndexName(QStringLiteral("iBetrag"));
        belege.open();
        // The index is descending, so the first record is the one with the largest Betrag: number
        // 10 with 5.0. Ascending order would start with number 1.
        EXPECT_EQ(belege.fieldByName(QStringLiteral("BelegNr")).asInteger(), 10);
    }
    dropIndex(database(), QStringLiteral("Belege"), QStringLiteral("IBETRAG"));
    EXPECT_EQ(describe(storedLayout(QStringLiteral("Belege"))), before);
    // The index is already gone, so dropping it again is an error and not silently accepted.
    EXPECT_THROW(dropIndex(database(), QStringLiteral("Belege"), QStringLiteral("iBetrag")), DatabaseError);
}

TEST_P(RestructureTest, GeneralRestructureRenamesConvertsAndReorders)
{
    fillBelege(30);
    // The layout describes the whole table as it shall be: fields of Belege left out of it, such
    // as Datum and Betrag, are dropped, and the order given here becomes the stored order. It has
    // no name; the table is named in the call.
    TableDef layout;
    layout.fields = {
        {QStringLiteral("Kunde"), FieldType::Alpha, 6},
        {QStringLiteral("BelegNr"), FieldType::Long},
        {QStringLiteral("Menge"), FieldType::Long},
        {QStringLiteral("Termin"), FieldType::Date},
    };
    layout.primaryKey = {QStringLiteral("BelegNr")};
    IndexDef byCustomer;
    byCustomer.name = QStringLiteral("iKunde");
    byCustomer.fields = {QStringLiteral("Kunde")};
    layout.indexes = {byCustomer};
    // The map leads from the new field name to the old one, again without regard to case. Kunde
    // takes its values from Name, while BelegNr and Menge are matched by their own names and need
    // no entry.
    restructure(database(), QStringLiteral("Belege"), layout, {{QStringLiteral("kunde"), QStringLiteral("Name")}});

    TableDef expected = layout;
    expected.name = QStringLiteral("Belege");
    EXPECT_EQ(describe(storedLayout(QStringLiteral("Belege"))), describe(expected));
    EXPECT_EQ(count(QStringLiteral("Belege")), 30);
    // "Beleg 17" cut to six characters keeps the blank and loses the number.
    EXPECT_EQ(value(QStringLiteral("Belege"), {17}, QStringLiteral("Kunde")).toString(), QStringLiteral("Beleg "));
    EXPECT_EQ(value(QStringLiteral("Belege"), {17}, QStringLiteral("Menge")).toInt(), 17);
    // Termin has no source field, so it is null in the copied records.
    EXPECT_FALSE(value(QStringLiteral("Belege"), {17}, QStringLiteral("Termin")).isValid());

    // A source field that the table does not have is an error, even though the target field
    // exists.
    EXPECT_THROW(restructure(database(), QStringLiteral("Belege"), layout, {{QStringLiteral("Kunde"), QStringLiteral("Fehlt")}}),
                 DatabaseError);
}

TEST_P(RestructureTest, TableWithoutKeyKeepsItsRecordOrder)
{
    TableDef notes;
    notes.name = QStringLiteral("Notizen");
    notes.fields = {{QStringLiteral("Text"), FieldType::Alpha, 20}};
    database().createTable(notes);
    for (const char *text : {"drei", "eins", "zwei"})
        database().execute(QStringLiteral("INSERT INTO \"Notizen\" (\"Text\") VALUES (?)"), {QString::fromLatin1(text)});
    // Inserting at position 0 moves the one existing field. With no key to sort by, the order of
    // the records has to be carried over on its own.
    addField(database(), QStringLiteral("Notizen"), {QStringLiteral("Nr"), FieldType::Long}, 0);

    Table cursor(database(), QStringLiteral("Notizen"));
    cursor.open();
    QStringList order;
    for (cursor.first(); !cursor.eof(); cursor.next())
        order << cursor.fieldByName(QStringLiteral("Text")).asString();
    EXPECT_EQ(order, (QStringList{QStringLiteral("drei"), QStringLiteral("eins"), QStringLiteral("zwei")}));
    cursor.append();
    cursor.fieldByName(QStringLiteral("Text")).setAsString(QStringLiteral("vier"));
    cursor.post();
    // A new record must still come last after the change. Sorted by text, "vier" would come before
    // "zwei".
    cursor.last();
    EXPECT_EQ(cursor.fieldByName(QStringLiteral("Text")).asString(), QStringLiteral("vier"));
}

TEST_P(RestructureTest, NeedsTheTableToItself)
{
    fillBelege(5);
    auto workstation = secondConnection();
    {
        Table theirs(*workstation, QStringLiteral("Belege"));
        // An ordinary open cursor on another connection is enough to block the change; it need not
        // hold an exclusive lock.
        theirs.open();
        try {
            addField(database(), QStringLiteral("Belege"), {QStringLiteral("Neu"), FieldType::Long});
            FAIL() << "restructured a table open at another workstation";
        } catch (const LockError &error) {
            EXPECT_EQ(error.message(), QStringLiteral("Die Tabelle Belege ist an einem anderen Arbeitsplatz geöffnet."));
        }
    }
    // The refused call must not have added the field: still six. By now the other cursor is
    // closed, as its block has ended.
    EXPECT_EQ(storedLayout(QStringLiteral("Belege")).fields.size(), 6);

    // The caller's own exclusive cursor is no obstacle; nobody else can get in meanwhile.
    Table mine(database(), QStringLiteral("Belege"));
    mine.setExclusive(true);
    mine.open();
    addField(database(), QStringLiteral("Belege"), {QStringLiteral("Neu"), FieldType::Long});
    // The change must not give up a hold that the caller already had. Otherwise another
    // workstation could get in while the caller's exclusive cursor is still open.
    EXPECT_TRUE(database().locks().holdsTableExclusively(QStringLiteral("Belege")));
    EXPECT_EQ(storedLayout(QStringLiteral("Belege")).fields.size(), 7);
}

// The update runs while the program has other tables open.
TEST_P(RestructureTest, CursorsOnOtherTablesAreNoObstacle)
{
    fillBelege(10);
    database().createTable(positionenDef());
    for (int pos = 1; pos <= 300; ++pos)
        database().execute(QStringLiteral("INSERT INTO \"Positionen\" (\"BelegNr\", \"Pos\") VALUES (1, ?)"), {pos});
    Table positionen(database(), QStringLiteral("Positionen"));
    positionen.open();
    // From the first record, 150 steps lead to Pos 151. The cursor stays open in the middle of its
    // table during the change to Belege.
    positionen.moveBy(150);

    alterField(database(), QStringLiteral("Belege"), QStringLiteral("Name"), {QStringLiteral("Name"), FieldType::Alpha, 12});
    EXPECT_EQ(storedLayout(QStringLiteral("Belege")).fields[2].size, 12);
    positionen.moveBy(100);
    // A further 100 steps from 151 give 251, so the cursor went on from where it stood and neither
    // lost its place nor started again.
    EXPECT_EQ(positionen.fieldByName(QStringLiteral("Pos")).asInteger(), 251);
}

// A table kept narrower than its declaration: the narrow text fields grow
// to the declared width in one go, values kept; a field declared narrower
// or of another type, and the key and indexes, stay as stored. A second
// call finds nothing to do.
TEST_P(RestructureTest, TextFieldsWidenToTheDeclarationAndNeverNarrow)
{
    fillBelege(20);
    TableDef declared = belegeDef();
    declared.fields[2].size = 40;                                       // Name 30 -> 40
    declared.fields[4] = {QStringLiteral("Menge"), FieldType::Alpha, 5};  // another type: untouched
    // A declared field missing from the store is not added; widening leaves the set of fields
    // alone.
    declared.fields.append({QStringLiteral("Fehlt"), FieldType::Alpha, 9});
    // The stored Datum is made a text field of ten characters first, so that the declaration of
    // four below is of the same type and differs in width alone.
    alterField(database(), QStringLiteral("Belege"), QStringLiteral("Datum"), {QStringLiteral("Datum"), FieldType::Alpha, 10});
    declared.fields[1] = {QStringLiteral("Datum"), FieldType::Alpha, 4};  // declared narrower: kept at 10
    const TableDef before = storedLayout(QStringLiteral("Belege"));

    EXPECT_TRUE(widenToDeclared(database(), declared));
    // The expected layout is the stored one with a single change, Name at 40. Anything else that
    // the declaration would have altered shows up as a difference.
    TableDef expected = before;
    expected.fields[2].size = 40;
    EXPECT_EQ(describe(storedLayout(QStringLiteral("Belege"))), describe(expected));
    EXPECT_EQ(count(QStringLiteral("Belege")), 20);
    EXPECT_EQ(value(QStringLiteral("Belege"), {17}, QStringLiteral("Name")).toString(), QStringLiteral("Beleg 17"));
    Table belege(database(), QStringLiteral("Belege"));
    belege.open();
    ASSERT_TRUE(belege.findKey({17}));
    belege.edit();
    // 45 characters are written and 40 come back: the new width is in force, and it is still a
    // limit.
    belege.fieldByName(QStringLiteral("Name")).setAsString(QString(45, u'x'));
    belege.post();
    belege.close();
    EXPECT_EQ(value(QStringLiteral("Belege"), {17}, QStringLiteral("Name")).toString(), QString(40, u'x'));

    EXPECT_FALSE(widenToDeclared(database(), declared));
}

// Another workstation changes the table after this one has read its layout:
// this one's change goes by what the store holds once the table is held,
// never by what it read before. A field added meanwhile keeps its values, a
// table widened meanwhile has nothing left to widen, and one dropped
// meanwhile is no table to widen, said by no error of the store's.
TEST_P(RestructureTest, AChangeGoesByTheLayoutTheStoreHoldsUnderTheHold)
{
    fillBelege(5);
    auto other = secondConnection();
    // This read makes the first connection know the layout with six fields, before the second one
    // adds Kunde. Without it the test would not show whether an outdated layout is used.
    ASSERT_EQ(database().tableDef(QStringLiteral("Belege")).fields.size(), 6);
    addField(*other, QStringLiteral("Belege"), {QStringLiteral("Kunde"), FieldType::Alpha, 10});
    other->execute(QStringLiteral("UPDATE \"Belege\" SET \"Kunde\" = 'K' || \"BelegNr\""));
    alterField(database(), QStringLiteral("Belege"), QStringLiteral("Name"), {QStringLiteral("Name"), FieldType::Alpha, 35});
    // A rebuild from the six fields read earlier would have lost Kunde together with its values.
    // Record 3 still has "K3".
    EXPECT_EQ(value(QStringLiteral("Belege"), {3}, QStringLiteral("Kunde")).toString(), QStringLiteral("K3"));
    EXPECT_EQ(storedLayout(QStringLiteral("Belege")).fields[2].size, 35);

    TableDef declared = database().tableDef(QStringLiteral("Belege"));
    declared.fields[2].size = 40;
    // The other connection widens Name from 35 to 40 first. The same call on this connection then
    // returns false, and its own view of the layout must show 40 too.
    EXPECT_TRUE(widenToDeclared(*other, declared));
    EXPECT_FALSE(widenToDeclared(database(), declared));
    EXPECT_EQ(database().tableDef(QStringLiteral("Belege")).fields[2].size, 40);

    // At 50 the declaration is wider than the last known 40, so there would be something to do if
    // the table still existed. The result must be false without an exception, and the table must
    // not be created again.
    declared.fields[2].size = 50;
    other->dropTable(QStringLiteral("Belege"));
    other.reset();
    EXPECT_FALSE(widenToDeclared(database(), declared));
    EXPECT_FALSE(database().tableExists(QStringLiteral("Belege")));
}

// A change that fails part-way leaves every field and record as it was, both
// when the store copies the records and when each value is converted here.
TEST_P(RestructureTest, FailureHalfWayLeavesTableAsItWas)
{
    // The number is large enough that Menge, which counts up with the key, passes 32767 with about
    // two thirds of the records still to come.
    const int rows = 100000;
    fillBelege(rows);
    const Snapshot before = snapshotOfBelege(rows);
    // Makes sure the filling worked; otherwise two snapshots of a poorly filled table could be
    // equal and prove nothing.
    ASSERT_EQ(before.rows, rows);

    // Names cut to four characters collide in the new unique index.
    TableDef cut = database().tableDef(QStringLiteral("Belege"));
    // "Beleg 1" and "Beleg 2" both become "Bele", so the second copied record already breaks the
    // unique index.
    cut.fields[cut.fieldIndex(QStringLiteral("Name"))].size = 4;
    cut.indexes = {uniqueIndex(QStringLiteral("uName"), {QStringLiteral("Name")})};
    EXPECT_THROW(restructure(database(), QStringLiteral("Belege"), cut), DatabaseError);
    EXPECT_EQ(snapshotOfBelege(rows), before);

    // Menge above 32767 does not fit a Short: null, which a required field
    // refuses once the copy has come that far.
    FieldDef small{QStringLiteral("Menge"), FieldType::Short};
    // Without this flag the values that do not fit would simply become null and the change would
    // succeed.
    small.required = true;
    EXPECT_THROW(alterField(database(), QStringLiteral("Belege"), QStringLiteral("Menge"), small), DatabaseError);
    EXPECT_EQ(snapshotOfBelege(rows), before);

    // And one that succeeds keeps every record.
    alterField(database(), QStringLiteral("Belege"), QStringLiteral("Menge"), {QStringLiteral("Menge"), FieldType::Long});
    EXPECT_EQ(count(QStringLiteral("Belege")), rows);
    // The sum for 100000 records is 5000050000, more than 32 bits can hold. Hence the 64-bit read
    // and the cast before the multiplication.
    EXPECT_EQ(Query::scalar(database(), QStringLiteral("SELECT SUM(\"Menge\") FROM \"Belege\"")).toLongLong(),
              qint64(rows) * (rows + 1) / 2);
}

RAZAZU_STORE_TESTS(RestructureTest);
