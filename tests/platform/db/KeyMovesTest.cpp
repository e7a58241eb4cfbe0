// A table whose keys move (lines renumbered by another workstation) acts on
// a record only while the store holds it under its key as the cursor shows
// it: edit, delete, a value written from browse and the post of an edit
// refuse another record or other values under the key, with the reason, and
// change nothing; a table whose keys stay acts on what the store holds under
// the key now.
#include "StoreFixture.h"

#include "platform/db/Query.h"
#include "platform/db/Restructure.h"

#include <QRegularExpression>

#include <functional>

using namespace db;

namespace {

const QString keyGone = QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer gelöscht.");
const QString keyChanged =
    QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer geändert oder gelöscht.");

// What another workstation did to line 2 of Kiste, Sack, Fass, and the
// lines it left.
struct OtherWork
{
    const char *what;
    QStringList sql;
    QString message;
    QStringList after;
    // The number the row the cursor shows stands under now; 0: it is gone.
    int standsAs = 0;
};

const QList<OtherWork> otherWork{
    {"deleted it and renumbered the rest",
     {"DELETE FROM \"Positionen\" WHERE \"Pos\" = 2", "UPDATE \"Positionen\" SET \"Pos\" = 2 WHERE \"Pos\" = 3"},
     keyChanged,
     {"1 Kiste", "2 Fass"}},
    {"inserted a line before it",
     {"UPDATE \"Positionen\" SET \"Pos\" = 4 WHERE \"Pos\" = 3", "UPDATE \"Positionen\" SET \"Pos\" = 3 WHERE \"Pos\" = 2",
      "INSERT INTO \"Positionen\" (\"BelegNr\", \"Pos\", \"Text\") VALUES (1, 2, 'Neu')"},
     keyChanged,
     {"1 Kiste", "2 Neu", "3 Sack", "4 Fass"}, 3},
    {"changed its text", {"UPDATE \"Positionen\" SET \"Text\" = 'Tonne' WHERE \"Pos\" = 2"}, keyChanged,
     {"1 Kiste", "2 Tonne", "3 Fass"}, 2},
    // No line under its number: whether it went or moved cannot be told.
    {"deleted it", {"DELETE FROM \"Positionen\" WHERE \"Pos\" = 2"}, keyChanged, {"1 Kiste", "3 Fass"}},
    // ... but where no line of its document is left, it went.
    {"deleted every line", {"DELETE FROM \"Positionen\""}, keyGone, {}},
    {"moved it, leaving its number empty",
     {"DELETE FROM \"Positionen\" WHERE \"Pos\" = 1", "UPDATE \"Positionen\" SET \"Pos\" = 1 WHERE \"Pos\" = 2"},
     keyChanged,
     {"1 Sack", "3 Fass"}, 1},
    // Two lines alike in every value are still two lines.
    {"made line 3 alike it, deleted it and renumbered",
     {"UPDATE \"Positionen\" SET \"Text\" = 'Sack' WHERE \"Pos\" = 3", "DELETE FROM \"Positionen\" WHERE \"Pos\" = 2",
      "UPDATE \"Positionen\" SET \"Pos\" = 2 WHERE \"Pos\" = 3"},
     keyChanged,
     {"1 Kiste", "2 Sack"}},
    {"deleted the line before it and renumbered",
     {"DELETE FROM \"Positionen\" WHERE \"Pos\" = 1", "UPDATE \"Positionen\" SET \"Pos\" = 1 WHERE \"Pos\" = 2",
      "UPDATE \"Positionen\" SET \"Pos\" = 2 WHERE \"Pos\" = 3"},
     keyChanged,
     {"1 Sack", "2 Fass"}, 1},
    // Deleted with the last line, another added under its number: SQLite
    // would give that one the deleted last row's rowid, its own.
    {"deleted it and the last line, then added a new line 2",
     {"DELETE FROM \"Positionen\" WHERE \"Pos\" >= 2",
      "INSERT INTO \"Positionen\" (\"BelegNr\", \"Pos\", \"Text\") VALUES (1, 2, 'Neu')"},
     keyChanged,
     {"1 Kiste", "2 Neu"}},
    // What stays: another line changed is no obstacle.
    {"changed another line", {"UPDATE \"Positionen\" SET \"Text\" = 'Tonne' WHERE \"Pos\" = 3"}, {},
     {"1 Kiste", "2 Sack", "3 Tonne"}, 2},
};

class KeyMovesTest : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        database().createTable(positionenDef());
        int pos = 0;
        for (const char *text : {"Kiste", "Sack", "Fass"})
            database().execute(QStringLiteral("INSERT INTO \"Positionen\" (\"BelegNr\", \"Pos\", \"Text\") VALUES (1, ?, ?)"),
                               {++pos, QString::fromLatin1(text)});
        other = secondConnection();
    }
    void TearDown() override
    {
        other.reset();
        StoreTest::TearDown();
    }
    void doOther(const OtherWork &work)
    {
        for (const QString &sql : work.sql)
            other->execute(sql);
    }
    QStringList stored()
    {
        QStringList lines;
        Query query(database(), QStringLiteral("SELECT \"Pos\", \"Text\" FROM \"Positionen\" ORDER BY \"Pos\""));
        for (query.open(); !query.eof(); query.next())
            lines << query.value(0).toString() + u' ' + query.value(1).toString().trimmed();
        return lines;
    }
    // The table's lines as its cursor shows them.
    static QStringList shown(Table &lines)
    {
        QStringList list;
        for (lines.first(); !lines.eof(); lines.next())
            list << lines.field(1).asString() + u' ' + lines.field(2).asString();
        return list;
    }
    // The lines open, the cursor on line 2 ("Sack").
    std::unique_ptr<Table> onSack(bool keyMoves)
    {
        auto lines = std::make_unique<Table>(database(), QStringLiteral("Positionen"));
        lines->setKeyMoves(keyMoves);
        lines->open();
        lines->findKey({1, 2});
        EXPECT_EQ(lines->field(2).asString(), QStringLiteral("Sack"));
        return lines;
    }
    // What the action threw for the clerk to read; empty when it went through.
    static QString message(const std::function<void()> &action)
    {
        try {
            action();
        } catch (const RecordGoneError &error) {
            return error.message();
        }
        return {};
    }

    std::unique_ptr<Database> other;
};

} // namespace

TEST_P(KeyMovesTest, EditAndDeleteOfALineMovedMeanwhileAreRefusedWithTheReason)
{
    const QList<std::pair<const char *, std::function<void(Table &)>>> actions{
        {"edit", [](Table &lines) { lines.edit(); }},
        {"delete", [](Table &lines) { lines.remove(); }},
        // A value computed for the record and written from browse.
        {"a computed value", [](Table &lines) { lines.setWhereChanged([&] { lines.field(2).setAsString(QStringLiteral("Korb")); }); }},
    };
    for (const OtherWork &work : otherWork) {
        for (const auto &[name, act] : actions) {
            SCOPED_TRACE(std::string(work.what) + ", then " + name);
            TearDown();
            SetUp();
            auto lines = onSack(true);
            doOther(work);
            EXPECT_EQ(message([&] { act(*lines); }), work.message);
            QStringList after = work.after;
            if (work.message.isEmpty() && QLatin1String(name) == QLatin1String("delete"))
                after.removeAll(QStringLiteral("2 Sack"));
            EXPECT_EQ(stored(), after) << "nothing done to the store but what was chosen";
            if (lines->state() == DatasetState::Edit)
                lines->cancel();
            EXPECT_EQ(lines->state(), DatasetState::Browse);
            // Nothing held: the other workstation edits the line at once.
            Table theirs(*other, QStringLiteral("Positionen"));
            theirs.open();
            if (theirs.findKey({1, 2})) {
                EXPECT_NO_THROW(theirs.edit());
                theirs.cancel();
            }
            lines->refresh();
            EXPECT_EQ(shown(*lines), after);
        }
    }
    // Where keys stay, the record under the key is the one: edit and delete
    // take it as the store holds it now.
    TearDown();
    SetUp();
    auto lines = onSack(false);
    other->execute(QStringLiteral("UPDATE \"Positionen\" SET \"Text\" = 'Tonne' WHERE \"Pos\" = 2"));
    lines->edit();
    EXPECT_EQ(lines->field(2).asString(), QStringLiteral("Tonne"));
    lines->cancel();
    lines->remove();
    EXPECT_EQ(stored(), (QStringList{"1 Kiste", "3 Fass"}));
}

TEST_P(KeyMovesTest, TheEditOfALineMovedMeanwhileStoresNothingOverAnother)
{
    for (const OtherWork &work : otherWork) {
        SCOPED_TRACE(work.what);
        TearDown();
        SetUp();
        auto lines = onSack(true);
        lines->edit();
        lines->field(2).setAsString(QStringLiteral("Korb"));
        doOther(work);
        EXPECT_EQ(message([&] { lines->post(); }), work.message);
        const bool refused = !work.message.isEmpty();
        EXPECT_EQ(lines->unstorable(), refused) << "a form drops it and closes";
        QStringList after = work.after;
        if (!refused)
            after.replaceInStrings(QStringLiteral("2 Sack"), QStringLiteral("2 Korb"));
        EXPECT_EQ(stored(), after);
        lines->cancel();
        EXPECT_EQ(stored(), after);
    }
}

// What the cursor wrote itself stays its own to write again, though the
// store gives the row a new version with every write (PostgreSQL): a line
// posted, edited again, and a line added, edited and deleted.
TEST_P(KeyMovesTest, ALineTheCursorWroteIsItsOwnToWriteAgain)
{
    auto lines = onSack(true);
    for (const char *text : {"Korb", "Tonne"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(message([&] {
                      lines->edit();
                      lines->field(2).setAsString(QString::fromLatin1(text));
                      lines->post();
                  }),
                  QString());
    }
    EXPECT_EQ(message([&] {
                  lines->append();
                  lines->field(0).setAsInteger(1);
                  lines->field(1).setAsInteger(4);
                  lines->field(2).setAsString(QStringLiteral("Kanne"));
                  lines->post();
                  lines->edit();
                  lines->field(2).setAsString(QStringLiteral("Krug"));
                  lines->post();
              }),
              QString());
    EXPECT_EQ(stored(), (QStringList{"1 Kiste", "2 Tonne", "3 Fass", "4 Krug"}));
    EXPECT_EQ(message([&] { lines->remove(); }), QString());
    EXPECT_EQ(stored(), (QStringList{"1 Kiste", "2 Tonne", "3 Fass"}));
}

// Line 2 found again by its row number, under whatever number another
// workstation moved it to, whatever it changed in it: the cursor stands on
// it as stored, the lines around it as stored too. A line gone, or another
// put under its number, is not read: the cursor keeps "Sack".
TEST_P(KeyMovesTest, ALineIsFoundAgainByItsRowNumberWhereverItMoved)
{
    for (const OtherWork &work : otherWork) {
        SCOPED_TRACE(work.what);
        TearDown();
        SetUp();
        auto lines = onSack(true);
        doOther(work);
        EXPECT_EQ(lines->rereadSameRow(), work.standsAs > 0);
        EXPECT_EQ(stored(), work.after);
        if (work.standsAs == 0) {
            EXPECT_EQ(lines->field(1).asInteger(), 2);
            EXPECT_EQ(lines->field(2).asString(), QStringLiteral("Sack"));
            continue;
        }
        const QString line = lines->field(1).asString() + u' ' + lines->field(2).asString();
        EXPECT_EQ(lines->field(1).asInteger(), work.standsAs);
        EXPECT_TRUE(work.after.contains(line)) << line.toStdString();
        EXPECT_EQ(shown(*lines), work.after);
    }
}

// A line table of a store made before the row number tells no line as the
// same: a line changed meanwhile counts as gone, and a line deleted and
// another put under its number (PostgreSQL: its row's place freed by a
// vacuum) is never taken for it. Opened, the store gives the table its row
// number, kept by every line, and from then on a line is found again.
TEST_P(KeyMovesTest, AnOlderLineTableTellsNoLineAsTheSameUntilItIsGivenTheRowNumber)
{
    database().dropTable(QStringLiteral("Positionen"));
    database().execute(QStringLiteral("CREATE TABLE \"Positionen\" (\"BelegNr\" INTEGER NOT NULL, \"Pos\" INTEGER NOT NULL,"
                                      " \"Text\" VARCHAR(20), PRIMARY KEY (\"BelegNr\", \"Pos\"))"));
    int pos = 0;
    for (const char *text : {"Kiste", "Sack", "Fass"})
        database().execute(QStringLiteral("INSERT INTO \"Positionen\" (\"BelegNr\", \"Pos\", \"Text\") VALUES (1, ?, ?)"),
                           {++pos, QString::fromLatin1(text)});
    database().forgetLayouts();
    ASSERT_FALSE(database().hasRowNumber(QStringLiteral("Positionen")));
    const QList<std::pair<const char *, QStringList>> cases{
        {"changed its text", {"UPDATE \"Positionen\" SET \"Text\" = 'Tonne' WHERE \"Pos\" = 2"}},
        {"deleted it, vacuumed, added a new line 2",
         {"DELETE FROM \"Positionen\" WHERE \"Pos\" = 2", "VACUUM \"Positionen\"",
          "INSERT INTO \"Positionen\" (\"BelegNr\", \"Pos\", \"Text\") VALUES (1, 2, 'Neu')"}},
    };
    for (const auto &[what, sql] : cases) {
        SCOPED_TRACE(what);
        other->execute(QStringLiteral("UPDATE \"Positionen\" SET \"Text\" = 'Sack' WHERE \"Pos\" = 2"));
        auto lines = onSack(true);
        for (const QString &statement : sql)
            other->execute(onPostgres() || !statement.startsWith(QLatin1String("VACUUM")) ? statement : QStringLiteral("VACUUM"));
        EXPECT_EQ(message([&] { lines->edit(); }), keyChanged);
        EXPECT_FALSE(lines->rereadSameRow());
        EXPECT_EQ(lines->field(2).asString(), QStringLiteral("Sack"));
    }

    EXPECT_TRUE(widenToDeclared(database(), positionenDef()));
    EXPECT_TRUE(database().hasRowNumber(QStringLiteral("Positionen")));
    EXPECT_EQ(stored(), (QStringList{"1 Kiste", "2 Neu", "3 Fass"}));
    other->forgetLayouts();
    other->execute(QStringLiteral("INSERT INTO \"Positionen\" (\"BelegNr\", \"Pos\", \"Text\") VALUES (1, 4, 'Korb')"));
    Table lines(database(), QStringLiteral("Positionen"));
    lines.setKeyMoves(true);
    lines.open();
    ASSERT_TRUE(lines.findKey({1, 2}));
    for (const char *sql : {"DELETE FROM \"Positionen\" WHERE \"Pos\" = 1", "UPDATE \"Positionen\" SET \"Pos\" = 1 WHERE \"Pos\" = 2"})
        other->execute(QString::fromLatin1(sql));
    ASSERT_TRUE(lines.rereadSameRow());
    EXPECT_EQ(lines.field(1).asInteger(), 1);
    EXPECT_EQ(lines.field(2).asString(), QStringLiteral("Neu"));
    lines.close();
    EXPECT_FALSE(widenToDeclared(database(), positionenDef())) << "given once";
}

// Another workstation changed the quantity of line 2: the cursor's edit is
// refused as the line is not stored as shown; read anew, the line takes
// the cursor's text beside the other's quantity.
TEST_P(KeyMovesTest, AnEditOfALineReadAnewKeepsWhatTheOtherChangedInItsColumn)
{
    TableDef def = positionenDef();
    def.name = QStringLiteral("Zeilen");
    def.fields << FieldDef{QStringLiteral("Menge"), FieldType::Long};
    database().createTable(def);
    int pos = 0;
    for (const char *text : {"Kiste", "Sack", "Fass"}) {
        ++pos;
        database().execute(QStringLiteral("INSERT INTO \"Zeilen\" (\"BelegNr\", \"Pos\", \"Text\", \"Menge\") VALUES (1, ?, ?, ?)"), {pos, QString::fromLatin1(text), pos});
    }
    Table lines(database(), QStringLiteral("Zeilen"));
    lines.setKeyMoves(true);
    lines.open();
    ASSERT_TRUE(lines.findKey({1, 2}));
    other->execute(QStringLiteral("UPDATE \"Zeilen\" SET \"Menge\" = 20 WHERE \"Pos\" = 2"));
    EXPECT_EQ(message([&] { lines.edit(); }), keyChanged);
    ASSERT_TRUE(lines.rereadSameRow());
    EXPECT_EQ(lines.field(3).asInteger(), 20);
    EXPECT_EQ(message([&] {
                  lines.edit();
                  lines.field(2).setAsString(QStringLiteral("Korb"));
                  lines.post();
              }),
              QString());
    QStringList rows;
    Query query(database(), QStringLiteral("SELECT \"Pos\", \"Text\", \"Menge\" FROM \"Zeilen\" ORDER BY \"Pos\""));
    for (query.open(); !query.eof(); query.next())
        rows << QStringLiteral("%1 %2 %3").arg(query.value(0).toString(), query.value(1).toString().trimmed(),
                                               query.value(2).toString());
    EXPECT_EQ(rows, (QStringList{"1 Kiste 1", "2 Korb 20", "3 Fass 3"}));
}

// The current record read anew where the store holds it otherwise: keys
// staying, whatever now stands under its key; keys moving, only its own row
// still under its number. Left as it was or gone, nothing is read: "Sack" stays.
TEST_P(KeyMovesTest, TheCurrentRecordIsReadAnewWhereTheStoreHoldsItOtherwise)
{
    for (const bool keyMoves : {false, true}) {
        for (const OtherWork &work : otherWork) {
            SCOPED_TRACE(testing::Message() << work.what << (keyMoves ? ", keys moving" : ", keys staying"));
            TearDown();
            SetUp();
            auto lines = onSack(keyMoves);
            doOther(work);
            const QString now = work.after.filter(QRegularExpression(QStringLiteral("^2 "))).value(0).mid(2);
            const bool readAnew = !now.isEmpty() && now != QStringLiteral("Sack") && (!keyMoves || work.standsAs == 2);
            EXPECT_EQ(lines->rereadCurrent(), readAnew);
            EXPECT_EQ(lines->field(1).asInteger(), 2);
            EXPECT_EQ(lines->field(2).asString(), readAnew ? now : QStringLiteral("Sack"));
        }
    }
}

RAZAZU_STORE_TESTS(KeyMovesTest);
