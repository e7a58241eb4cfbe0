/*
 * Checks how records move in bulk from a cursor or a row callback into another table, and how
 * tables are emptied. Each test starts from the five Belege records laid down in SetUp, builds its
 * own destination, usually Archiv, calls batchMove in one of its modes, and reads the result back
 * as "key=text" lines through fresh cursors. The tests cover copying a layout, converting values
 * by field name, going by key, large amounts of rows, and refusals that must leave the data as it
 * was. Some expectations differ between PostgreSQL and SQLite, so tests ask the fixture which
 * store they run on.
 */
#include "StoreFixture.h"

#include "platform/db/BatchMove.h"
#include "platform/db/Query.h"
#include "platform/db/Restructure.h"
#include "platform/db/ValueRow.h"

using namespace db;

namespace {

// Archiv: a narrower relative of Belege: fewer fields, a shorter name, the
// amount as text.
TableDef archivDef()
{
    TableDef def;
    def.name = QStringLiteral("Archiv");
    // The key field is spelled in capitals here but "BelegNr" in the primary key below and in
    // Belege, so a test passes only if field names are matched without regard to case.
    def.fields = {
        {QStringLiteral("BELEGNR"), FieldType::Long},
        {QStringLiteral("Name"), FieldType::Alpha, 5},
        {QStringLiteral("Betrag"), FieldType::Alpha, 12},
        {QStringLiteral("Notiz"), FieldType::Alpha, 20},
    };
    def.primaryKey = {QStringLiteral("BelegNr")};
    return def;
}

} // namespace

// Shared setup and helpers for the tests below. The helpers that read take the store as an
// argument, so a destination in a second database can be checked the same way as the fixture's
// own.
class BatchMoveTest : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so this one must stop by
        // itself before it touches the database.
        if (IsSkipped())
            return;
        database().createTable(belegeDef());
        // Amounts are the number times 10.5, giving 10.5, 21, 31.5, 42 and 52.5: a mix of whole
        // and broken values for the text conversions checked later.
        for (int nr = 1; nr <= 5; ++nr)
            insertBeleg(nr, QStringLiteral("Kunde %1").arg(nr), nr * 10.5);
    }

    int count(Database &store, const QString &table)
    {
        return Query::scalar(store, QStringLiteral("SELECT COUNT(*) FROM %1").arg(store.quote(table))).toInt();
    }

    // "nr=text" for each record of the table in key order, one field.
    QStringList contents(Database &store, const QString &table, const QString &field)
    {
        // A cursor of its own leaves the position of the test's cursors alone. The part before "="
        // is the table's first field, so where the key has several fields the same number can
        // appear on more than one line.
        Table cursor(store, table);
        cursor.open();
        QStringList result;
        for (cursor.first(); !cursor.eof(); cursor.next())
            result << QStringLiteral("%1=%2").arg(cursor.field(0).asString(), cursor.fieldByName(field).asString());
        return result;
    }

    // Fills just the key and Notiz. Name and Betrag stay empty, so text found in them afterwards
    // must have come from the move.
    void createArchiv(const QList<std::pair<int, QString>> &rows)
    {
        database().createTable(archivDef());
        for (const auto &[nr, notiz] : rows)
            database().execute(QStringLiteral("INSERT INTO \"Archiv\" (\"BELEGNR\", \"Notiz\") VALUES (?, ?)"), {nr, notiz});
    }
};

TEST_P(BatchMoveTest, CopyReplacesDestinationWithSourceLayoutAndRows)
{
    // Record 99 and the narrow layout must both vanish: a copy replaces the table and does not add
    // to it.
    createArchiv({{99, QStringLiteral("alt")}});
    Table belege(database(), QStringLiteral("Belege"));
    belege.open();
    // The destination is given with a file extension, yet the table replaced is plain Archiv,
    // which the checks below read under that name.
    EXPECT_EQ(batchMove(belege, database(), QStringLiteral("Archiv.DB"), BatchMode::Copy), 5);

    // The layout is read through a second connection, so the checks rest on what reached the store
    // and not on what the first connection may remember.
    const TableDef copied = secondConnection()->tableDef(QStringLiteral("Archiv"));
    const TableDef source = belegeDef();
    // An assertion, not an expectation, because the loop indexes both lists and would run past the
    // end of a shorter one.
    ASSERT_EQ(copied.fields.size(), source.fields.size());
    for (int i = 0; i < source.fields.size(); ++i) {
        EXPECT_EQ(copied.fields[i].name, source.fields[i].name);
        EXPECT_EQ(copied.fields[i].type, source.fields[i].type);
    }
    EXPECT_EQ(copied.primaryKey, source.primaryKey);
    ASSERT_EQ(copied.indexes.size(), 1);
    EXPECT_EQ(copied.indexes[0].name, QStringLiteral("iName"));
    // Betrag was text in the old Archiv and now has the source's type. Record 2 shows 2 * 10.5 as
    // "21", without a trailing decimal, and record 1 uses the decimal comma.
    EXPECT_EQ(contents(database(), QStringLiteral("Archiv"), QStringLiteral("Betrag")),
              (QStringList{QStringLiteral("1=10,5"), QStringLiteral("2=21"), QStringLiteral("3=31,5"),
                           QStringLiteral("4=42"), QStringLiteral("5=52,5")}));
}

TEST_P(BatchMoveTest, CopyToAnotherAliasTakesOnlyTheRecordsTheCursorShows)
{
    // Declared before the store, so the store is destroyed first and the folder it points at
    // outlives it.
    TempFolder otherFolder;
    prepareFolder(otherFolder.path(), QStringLiteral("Export"));
    Database exportStore(QStringLiteral("Export"));
    exportStore.setPath(otherFolder.path());
    exportStore.open();

    Table belege(database(), QStringLiteral("Belege"));
    // Filter and range work together: the filter leaves 2 to 5, the range below leaves 1 to 4, and
    // both at once leave 2, 3 and 4, hence the three records moved.
    belege.setFilter(QStringLiteral("BelegNr >= 2"));
    belege.setFiltered(true);
    belege.open();
    belege.setRange({1}, {4});
    // Parks the cursor in the middle of the set, so that a move which left it at the start or the
    // end would be noticed by the last check.
    ASSERT_TRUE(belege.findKey({3}));

    EXPECT_EQ(batchMove(belege, exportStore, QStringLiteral("Belege"), BatchMode::Copy), 3);
    EXPECT_EQ(contents(exportStore, QStringLiteral("Belege"), QStringLiteral("Name")),
              (QStringList{QStringLiteral("2=Kunde 2"), QStringLiteral("3=Kunde 3"), QStringLiteral("4=Kunde 4")}));
    // The source cursor is back where it was.
    EXPECT_EQ(belege.fieldByName(QStringLiteral("BelegNr")).asInteger(), 3);
}

// Fields go by name whatever their case; values are converted and cut to
// the destination's fields.
TEST_P(BatchMoveTest, AppendConvertsByNameAndFailsAsAWhole)
{
    createArchiv({});
    Table belege(database(), QStringLiteral("Belege"));
    belege.open();
    EXPECT_EQ(batchMove(belege, database(), QStringLiteral("Archiv"), BatchMode::Append), 5);
    // "Kunde 1" has seven characters and Archiv's Name takes five, which leaves "Kunde". The key
    // arrives too, although it is spelled BELEGNR there.
    EXPECT_EQ(contents(database(), QStringLiteral("Archiv"), QStringLiteral("Name")).first(), QStringLiteral("1=Kunde"));
    EXPECT_EQ(contents(database(), QStringLiteral("Archiv"), QStringLiteral("Betrag")).first(), QStringLiteral("1=10,5"));

    // Record 6 is new, 1..5 are there already: nothing may be appended.
    insertBeleg(6, QStringLiteral("Kunde 6"));
    EXPECT_THROW(batchMove(belege, database(), QStringLiteral("Archiv"), BatchMode::Append), DatabaseError);
    // Had record 6 gone in on its own, the count would be 6. The refusal of one record takes back
    // the whole move.
    EXPECT_EQ(count(database(), QStringLiteral("Archiv")), 5);
}

// Emptying a table inside a transaction that fails afterwards leaves its
// rows; committed, they are gone (the name in any spelling).
TEST_P(BatchMoveTest, EmptyTableGoesWithTheCallersTransaction)
{
    {
        // No commit follows, so leaving the block rolls back. The count inside already sees the
        // table empty, while the count after the block sees the five records again.
        Transaction transaction(database());
        emptyTable(database(), QStringLiteral("belege.db"));
        EXPECT_EQ(count(database(), QStringLiteral("Belege")), 0);
    }
    EXPECT_EQ(count(database(), QStringLiteral("Belege")), 5);
    // Without a surrounding transaction the emptying stands by itself and needs no commit from the
    // caller.
    emptyTable(database(), QStringLiteral("Belege"));
    EXPECT_EQ(count(database(), QStringLiteral("Belege")), 0);
}

// Each value arrives as the destination's field would take it: cut, made
// null where it does not fit, whether the store's value can be taken as it
// is or must be converted.
TEST_P(BatchMoveTest, AppendTakesEachValueAsTheFieldWould)
{
    TableDef quelle;
    quelle.name = QStringLiteral("Quelle");
    quelle.fields = {{QStringLiteral("Nr"), FieldType::Long},      {QStringLiteral("Kurz"), FieldType::Alpha, 10},
                     {QStringLiteral("Text"), FieldType::Alpha, 10}, {QStringLiteral("Klein"), FieldType::Long},
                     {QStringLiteral("Betrag"), FieldType::Money},  {QStringLiteral("Datum"), FieldType::Date},
                     {QStringLiteral("Aktiv"), FieldType::Logical}, {QStringLiteral("Daten"), FieldType::Blob}};
    quelle.primaryKey = {QStringLiteral("Nr")};
    // Starts as a twin of the source, then four fields change: a shorter text, text to memo, Long
    // to Short, and Money to Number. The others keep their type, so both converted values and
    // values taken as they are pass through one move.
    TableDef ziel = quelle;
    ziel.name = QStringLiteral("Ziel");
    ziel.fields[1].size = 4;
    ziel.fields[2].type = FieldType::Memo;
    ziel.fields[3].type = FieldType::Short;
    ziel.fields[4].type = FieldType::Number;
    database().createTable(quelle);
    database().createTable(ziel);
    // The length is given because the second byte of the literal's content is preceded by a zero,
    // which would otherwise end the text at once and leave no bytes.
    const QByteArray bytes("\x00\x01\xff", 3);
    const QString insert = QStringLiteral("INSERT INTO \"Quelle\" VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    // 40000 is above 32767, the largest Short, so Klein arrives null while the rest of the record
    // is kept. "Müll" fills the four characters exactly, which shows that the umlaut counts as
    // one.
    database().execute(insert, {1, QStringLiteral("Müll"), QStringLiteral("Zeile"), 40000, 12, QDate(2024, 2, 29),
                                true, bytes});
    // "Schmidt" is cut to "Schm", and the null values must stay null and not turn into zero or
    // False.
    database().execute(insert, {2, QStringLiteral("Schmidt"), QVariant(), -5, 0.25, QVariant(), false, QVariant()});
    // 32767 is the largest value that still fits, the counterpart to the 40000 above.
    database().execute(insert, {3, QStringLiteral("Abc"), QStringLiteral("Öl"), 32767, -1e6, QDate(1999, 12, 31),
                                QVariant(), QByteArray()});
    // SQLite lets a column hold values of another type, which PostgreSQL's typed columns refuse,
    // so the fourth record exists on SQLite alone. Its text number and its unpadded date arrive
    // empty, and 7 counts as True.
    if (!onPostgres()) {
        // What other programs may have left in the store's columns.
        database().execute(QStringLiteral("INSERT INTO \"Quelle\" (\"Nr\", \"Klein\", \"Datum\", \"Aktiv\") "
                                          "VALUES (4, 'abc', '2024-2-5', 7)"));
    }
    // This source is handed over without being opened first, unlike the cursors in the other
    // tests, so batchMove has to cope with a closed table.
    Table source(database(), QStringLiteral("Quelle"));
    EXPECT_EQ(batchMove(source, database(), QStringLiteral("Ziel"), BatchMode::Append), onPostgres() ? 3 : 4);

    const QStringList expected[] = {
        {"1", "Müll", "Zeile", "", "12", "29.02.2024", "True"},
        {"2", "Schm", "", "-5", "0,25", "", "False"},
        {"3", "Abc", "Öl", "32767", "-1000000", "31.12.1999", ""},
        {"4", "", "", "", "", "", "True"},
    };
    Table result(database(), QStringLiteral("Ziel"));
    result.open();
    for (const QStringList &row : expected) {
        // On PostgreSQL the fourth expected row has no counterpart, so the loop ends here. A row
        // lost on the way is caught by the count of moved records above.
        if (result.eof())
            break;
        QStringList texts;
        // Stops before the eighth field: the blob is compared as bytes below, since its text form
        // would say little.
        for (int i = 0; i < 7; ++i)
            texts << result.field(i).asString();
        EXPECT_EQ(texts, row);
        EXPECT_EQ(result.field(7).asBytes(), row.first() == QLatin1String("1") ? bytes : QByteArray()) << row.first().toStdString();
        // Text alone cannot tell a null from another value that prints as nothing, so null is
        // asked for directly.
        EXPECT_EQ(result.field(3).isNull(), row[3].isEmpty());
        result.next();
    }
}

// The same for rows handed over one at a time, as a file reader streams
// them: texts read in the field's type, typed values taken or converted.
// Rows as QVariants and rows keeping their texts as UTF-8 (ValueRow) alike.
TEST_P(BatchMoveTest, StreamedRowsTakeEachValueAsTheFieldWould)
{
    TableDef ziel;
    ziel.name = QStringLiteral("Ziel");
    ziel.fields = {{QStringLiteral("Nr"), FieldType::Long},     {QStringLiteral("Kurz"), FieldType::Alpha, 4},
                   {QStringLiteral("Klein"), FieldType::Short}, {QStringLiteral("Betrag"), FieldType::Number},
                   {QStringLiteral("Datum"), FieldType::Date},  {QStringLiteral("Notiz"), FieldType::Memo}};
    ziel.primaryKey = {QStringLiteral("Nr")};
    TableDef texte = ziel;
    // Makes every field a text of 40 while keeping its name, as a source would look whose values
    // have no types of their own. Reading them is left to the destination's field types.
    for (FieldDef &field : texte.fields)
        field = {field.name, FieldType::Alpha, 40};
    // Typed counterpart of the text layout: the same names, but with wider or different types, so
    // values have to be cut, range-checked or converted.
    TableDef typen = ziel;
    typen.fields[1].size = 10;
    typen.fields[2].type = FieldType::Long;
    typen.fields[3].type = FieldType::Money;

    struct Case
    {
        const TableDef *source;
        BatchMode mode;
        QVariantList values;
        QString expected;   // the fields as text, "|" between
    };
    // For numbers given as text, "1.234,5" takes the point as a thousands mark and gives 1234,5,
    // while "1.5" takes it as the decimal and gives 1,5. "1,5" into a Short rounds to 2. What
    // cannot be read or does not fit, such as "abc", 31 February or infinity, leaves the field
    // empty and the record still moves. Record 4 has five values for six fields, and the missing
    // last one arrives empty. Record 9 keeps two emoji after "AB": four characters, though six
    // UTF-16 units.
    const Case cases[] = {
        {&texte, BatchMode::AppendUpdate, {"1", "Müller", "12", "1.234,5", "29.02.2024", "Zeile"},
         "1|Müll|12|1234,5|29.02.2024|Zeile"},
        {&texte, BatchMode::AppendUpdate, {"002", "", "-7", "-0,75", "", ""}, "2||-7|-0,75||"},
        {&texte, BatchMode::AppendUpdate, {"3", "Abc", "40000", "1.5", "31.02.2024", "x"}, "3|Abc||1,5||x"},
        {&texte, BatchMode::AppendUpdate, {"4", "Öl", "1,5", "abc", "1.1.2024"}, "4|Öl|2||01.01.2024|"},
        {&texte, BatchMode::AppendUpdate, {"8", "Öläü", " 3 ", "", "", "  "}, "8|Öläü|3|||  "},
        {&typen, BatchMode::Append, {5, "Schmidt", 40000, 0.25, QDate(2024, 3, 5), "Notiz"},
         "5|Schm||0,25|05.03.2024|Notiz"},
        {&typen, BatchMode::Append, {6, QVariant(), -5, qInf(), QDate(), QString()}, "6||-5|||"},
        {&typen, BatchMode::Append, {7, "Kurz", 32767, -1e6, QVariant(), "ä"}, "7|Kurz|32767|-1000000||ä"},
        // Cut between characters: an emoji stays whole, a letter keeps its mark.
        {&texte, BatchMode::AppendUpdate, {"9", "AB\U0001F4E6\U0001F4E6\U0001F4E6", "", "", "", ""},
         "9|AB\U0001F4E6\U0001F4E6||||"},
        {&typen, BatchMode::Append, {10, "Kaffe\u0301", QVariant(), QVariant(), QVariant(), QVariant()}, "10|Kaff||||"},
    };
    // Both forms of row run through the same cases. The table is made anew for each pass, because
    // the Append cases would otherwise meet their own keys from the first pass.
    for (const bool utf8 : {false, true}) {
        if (database().tableExists(ziel.name))
            database().dropTable(ziel.name);
        database().createTable(ziel);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.expected.toStdString() + (utf8 ? " UTF-8" : ""));
            // The callback returns the negated old value of this flag: true on the first call,
            // which delivers the row, and false on the second, which ends the stream. The second
            // call fills the row as well, but that one must not be counted, hence one moved
            // record.
            bool sent = false;
            const int moved = utf8 ? batchMove(
                                         *c.source,
                                         std::function<bool(ValueRow &)>([&](ValueRow &row) {
                                             // appendValue adds to what the row holds, so the row
                                             // is emptied first in case the same object comes back
                                             // on a later call.
                                             row.clear();
                                             for (const QVariant &value : c.values)
                                                 row.appendValue(value);
                                             return !std::exchange(sent, true);
                                         }),
                                         database(), QStringLiteral("Ziel"), c.mode)
                                   : batchMove(
                                         *c.source,
                                         std::function<bool(QVariantList &)>([&](QVariantList &row) {
                                             row = c.values;
                                             return !std::exchange(sent, true);
                                         }),
                                         database(), QStringLiteral("Ziel"), c.mode);
            EXPECT_EQ(moved, 1);
            Table result(database(), QStringLiteral("Ziel"));
            result.open();
            // The key is the number before the first bar. Record 2 was sent as "002" and must be
            // found under 2.
            ASSERT_TRUE(result.findKey({c.expected.section(u'|', 0, 0).toInt()}));
            QStringList texts;
            for (int i = 0; i < result.fieldCount(); ++i)
                texts << result.field(i).asString();
            EXPECT_EQ(texts.join(u'|'), c.expected);
            // Section 2 is Klein. Where no text is expected, the field has to be null, not merely
            // print as nothing.
            EXPECT_EQ(result.field(2).isNull(), c.expected.section(u'|', 2, 2).isEmpty());
        }
    }
}

// PostgreSQL keeps prepared statements on the server until they are freed,
// which a failed transaction refuses until it is rolled back.
TEST_P(BatchMoveTest, FailedBulkWritesLeaveNoStatementsOnTheServer)
{
    if (!onPostgres())
        GTEST_SKIP() << "SQLite keeps its statements in the process";
    // This PostgreSQL view lists the statements of the session that asks, so the count has to run
    // on the same connection as the writes.
    auto prepared = [&] {
        return Query::scalar(database(), QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements")).toInt();
    };
    // Record 3 also exists in Belege, so appending the five records must run into its key.
    createArchiv({{3, QStringLiteral("alt")}});
    // The records from SetUp have no Menge, so turning it into a required field cannot succeed.
    FieldDef required{QStringLiteral("Menge"), FieldType::Short};
    required.required = true;
    const std::pair<const char *, std::function<void()>> writes[] = {
        {"append onto an existing key",
         [&] {
             Table belege(database(), QStringLiteral("Belege"));
             batchMove(belege, database(), QStringLiteral("Archiv"), BatchMode::Append);
         }},
        {"restructure into a required field left empty",
         [&] { alterField(database(), QStringLiteral("Belege"), QStringLiteral("Menge"), required); }},
    };
    for (const auto &[what, write] : writes) {
        // Taken anew before each write and compared as a difference, since other statements may
        // already be prepared on the connection. The second count also proves that the failed
        // transaction was rolled back, because PostgreSQL refuses queries until then.
        const int before = prepared();
        EXPECT_THROW(write(), DatabaseError) << what;
        EXPECT_EQ(prepared(), before) << what;
    }
}

// Reading the source and writing the destination take turns on one
// connection, far past the cursor's first portion of rows.
TEST_P(BatchMoveTest, MovesMoreRecordsThanTheCursorReadsAtOnce)
{
    // Adds 6 to 3000 to the five records from SetUp, which makes 3000 with no gap in the numbers.
    database().execute(QStringLiteral("INSERT INTO \"Belege\" (\"BelegNr\", \"Name\")"
                                      " WITH RECURSIVE n(i) AS (SELECT 6 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)"
                                      " SELECT i, 'Kunde ' || i FROM n"));
    createArchiv({});
    Table belege(database(), QStringLiteral("Belege"));
    belege.open();
    EXPECT_EQ(batchMove(belege, database(), QStringLiteral("Archiv"), BatchMode::Append), 3000);
    EXPECT_EQ(count(database(), QStringLiteral("Archiv")), 3000);
    // The count alone would not show which records arrived. The keys 1 to 3000 add up to 4501500,
    // so a skipped or wrong number would change the sum.
    EXPECT_EQ(Query::scalar(database(), QStringLiteral("SELECT SUM(\"BELEGNR\") FROM \"Archiv\"")).toLongLong(),
              3000LL * 3001 / 2);
}

TEST_P(BatchMoveTest, UpdateAppendUpdateAndDeleteGoByKey)
{
    struct Case
    {
        BatchMode mode;
        int moved;
        QStringList notes;       // Archiv afterwards: BelegNr=Notiz
        QStringList names;       // Archiv afterwards: BelegNr=Name
    };
    // Archiv starts with 2, 4 and 9, Belege holds 1 to 5. Update changes the shared keys 2 and 4.
    // AppendUpdate changes those and adds 1, 3 and 5, which makes five. Delete removes 2 and 4.
    // Record 9 has no partner in the source and stays in each case. The notes "zwei" and "vier"
    // survive an update, while Name is filled from the source.
    const QList<Case> cases = {
        {BatchMode::Update, 2,
         {QStringLiteral("2=zwei"), QStringLiteral("4=vier"), QStringLiteral("9=neun")},
         {QStringLiteral("2=Kunde"), QStringLiteral("4=Kunde"), QStringLiteral("9=")}},
        {BatchMode::AppendUpdate, 5,
         {QStringLiteral("1="), QStringLiteral("2=zwei"), QStringLiteral("3="), QStringLiteral("4=vier"),
          QStringLiteral("5="), QStringLiteral("9=neun")},
         {QStringLiteral("1=Kunde"), QStringLiteral("2=Kunde"), QStringLiteral("3=Kunde"), QStringLiteral("4=Kunde"),
          QStringLiteral("5=Kunde"), QStringLiteral("9=")}},
        {BatchMode::Delete, 2, {QStringLiteral("9=neun")}, {QStringLiteral("9=")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.mode));
        // Each mode starts from the same three records, so no result depends on the case before
        // it.
        if (database().tableExists(QStringLiteral("Archiv")))
            database().dropTable(QStringLiteral("Archiv"));
        createArchiv({{2, QStringLiteral("zwei")}, {4, QStringLiteral("vier")}, {9, QStringLiteral("neun")}});
        Table belege(database(), QStringLiteral("Belege"));
        belege.open();
        EXPECT_EQ(batchMove(belege, database(), QStringLiteral("Archiv"), c.mode), c.moved);
        EXPECT_EQ(contents(database(), QStringLiteral("Archiv"), QStringLiteral("Notiz")), c.notes);
        EXPECT_EQ(contents(database(), QStringLiteral("Archiv"), QStringLiteral("Name")), c.names);
    }
}

// Streamed rows update or insert by a key of several fields; a key the
// store numbers itself is looked up, and a row not found gets the store's
// next number rather than its own.
TEST_P(BatchMoveTest, AppendUpdateGoesByTheWholeKeyAndKeepsStoreNumbers)
{
    struct Case
    {
        TableDef def;
        QList<QVariantList> before;   // a shorter row leaves out the first fields
        QList<QVariantList> rows;
        QStringList after;       // first field=Text, in key order
    };
    // The store gives out Nr itself here, so a streamed number can serve to find a record but not
    // to name a new one.
    TableDef nummern;
    nummern.name = QStringLiteral("Nummern");
    nummern.fields = {{QStringLiteral("Nr"), FieldType::AutoInc}, {QStringLiteral("Text"), FieldType::Alpha, 20}};
    nummern.primaryKey = {QStringLiteral("Nr")};
    // In Positionen, document and position together form the key: (2, 1) leaves (2, 2) alone, and
    // when it is streamed twice the later text stays. In Nummern, 2 is found and changed, while 50
    // is not found and becomes 3, the number after the two already given.
    const QList<Case> cases = {
        {positionenDef(),
         {{1, 1, QStringLiteral("alt")}, {1, 2, QStringLiteral("bleibt")}, {2, 1, QStringLiteral("alt")}},
         {{1, 1, QStringLiteral("neu")}, {2, 2, QStringLiteral("dazu")}, {2, 1, QStringLiteral("erst")},
          {2, 1, QStringLiteral("zuletzt")}},
         {QStringLiteral("1=neu"), QStringLiteral("1=bleibt"), QStringLiteral("2=zuletzt"), QStringLiteral("2=dazu")}},
        {nummern,
         {{QStringLiteral("eins")}, {QStringLiteral("zwei")}},
         {{2, QStringLiteral("Zwei")}, {50, QStringLiteral("fuenfzig")}},
         {QStringLiteral("1=eins"), QStringLiteral("2=Zwei"), QStringLiteral("3=fuenfzig")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.def.name.toStdString());
        database().createTable(c.def);
        {
            Table table(database(), c.def.name);
            table.open();
            // A row of one value in the two-field Nummern starts at field 2 - 1 + 0 = 1, which is
            // Text, and leaves Nr to the store.
            for (const QVariantList &row : c.before) {
                table.append();
                // The last fields of the layout, as many as the row has.
                for (qsizetype i = 0; i < row.size(); ++i)
                    table.field(int(c.def.fields.size() - row.size() + i)).setValue(row[i]);
                table.post();
            }
        }
        qsizetype next = 0;
        // The result counts rows read, not records left: Positionen gives 4, although two of its
        // rows go to the same record.
        EXPECT_EQ(batchMove(c.def,
                            [&](QVariantList &row) {
                                // False ends the stream before the row is touched. The index lives
                                // outside the callback so that it keeps its place between calls.
                                if (next >= c.rows.size())
                                    return false;
                                row = c.rows[next++];
                                return true;
                            },
                            database(), c.def.name, BatchMode::AppendUpdate),
                  c.rows.size());
        EXPECT_EQ(contents(database(), c.def.name, QStringLiteral("Text")), c.after);
    }
}

TEST_P(BatchMoveTest, RefusesWhatWouldLoseOrOverwriteOthersWork)
{
    createArchiv({{2, QStringLiteral("zwei")}});
    auto workstation = secondConnection();
    Table belege(database(), QStringLiteral("Belege"));
    belege.open();

    // A record in edit elsewhere is not overwritten behind the clerk's back.
    Table theirs(*workstation, QStringLiteral("Archiv"));
    theirs.open();
    ASSERT_TRUE(theirs.findKey({2}));
    // Puts record 2 in edit at the other workstation. Belege has a record 2 as well, so the move
    // below would have to overwrite it.
    theirs.edit();
    try {
        batchMove(belege, database(), QStringLiteral("Archiv"), BatchMode::AppendUpdate);
        FAIL() << "overwrote a record in edit";
    } catch (const LockError &error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("In der Tabelle Archiv werden gerade an einem anderen Arbeitsplatz Datensätze bearbeitet."));
    }
    // Records 1, 3, 4 and 5 are in nobody's edit, yet none of them was added: the refusal covers
    // the whole move.
    EXPECT_EQ(count(database(), QStringLiteral("Archiv")), 1);
    // Nor is a table replaced while it is open elsewhere.
    EXPECT_THROW(batchMove(belege, database(), QStringLiteral("Archiv"), BatchMode::Copy), LockError);
    // Edit and cursor are given up only after both refusals, since the first depends on the open
    // edit and the second on the open table.
    theirs.cancel();
    theirs.close();
    EXPECT_EQ(contents(database(), QStringLiteral("Archiv"), QStringLiteral("Notiz")), QStringList{QStringLiteral("2=zwei")});

    // A copy onto the source itself would drop what it reads.
    EXPECT_THROW(batchMove(belege, database(), QStringLiteral("BELEGE"), BatchMode::Copy), DatabaseError);
    // The name in capitals was recognised as the source's own table, and its five records are
    // still there.
    EXPECT_EQ(count(database(), QStringLiteral("Belege")), 5);
    // Keyed modes need the destination's key among the source's fields.
    TableDef keyless = archivDef();
    // Keyed by Notiz, which Belege does not offer, so an update has nothing to find records by.
    // The last check names a table that does not exist: Append does not create its destination.
    keyless.name = QStringLiteral("Ohne");
    keyless.primaryKey = {QStringLiteral("Notiz")};
    database().createTable(keyless);
    EXPECT_THROW(batchMove(belege, database(), QStringLiteral("Ohne"), BatchMode::Update), DatabaseError);
    EXPECT_THROW(batchMove(belege, database(), QStringLiteral("Fehlt"), BatchMode::Append), DatabaseError);
}

// Tests written with TEST_P run only for a suite that is instantiated with parameters, so a new
// suite of this kind needs its own line here.
RAZAZU_STORE_TESTS(BatchMoveTest);
