/*
 * Drives a data grid with wheel, key and mouse events and checks the grid's cells, its scroll bar
 * and the dataset's cursor against each other. Most tests start with showList, which links table,
 * data source and grid; those that need a calculated field, a filter or other widgets build the
 * chain themselves. The grid's rows are a window onto the table, so row numbers count from the top
 * of what is visible and not from the first record. Grid and dataset catch up with each other
 * through the event loop, which is why settle stands between an action and many of the checks.
 */
#include "DataFixture.h"
#include "Interaction.h"

#include "platform/ui/DataGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScrollBox.h"
#include "support/RecordingDialogs.h"

#include "platform/db/Field.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace interaction;

namespace {

// The customers are numbered from 1 in key order, so as long as none is deleted this number is
// also the record's place in the list.
int currentNumber(db::Table &table)
{
    return table.fieldByName(QStringLiteral("Nummer")).asInteger();
}

// Holds the chain from table to grid as members, so that it outlives the test body. Tests that
// need another setup fill the same members by hand.
class DataGridTest : public DataTest
{
protected:
    // A list of `count` customers in a grid about ten rows high.
    void showList(int count)
    {
        // The rows are added before the cursor opens, so the table starts on customer 1 with the
        // full list.
        addCustomers(count);
        customers = open(QStringLiteral("Kunden"));
        source = std::make_unique<db::DataSource>(customers.get());
        grid = std::make_unique<ui::DataGrid>();
        grid->setObjectName(QStringLiteral("dbgrBenutzer"));
        grid->setColumns({{QStringLiteral("Nummer"), QStringLiteral("Kunden-Nr."), 120},
                          {QStringLiteral("Name"), QStringLiteral("Kunde"), 0}});
        grid->setDataSource(source.get());
        // The header, ten rows of default height and 8 pixels to spare. Tests still ask
        // visibleRowCount for the real number, as it depends on style and font.
        grid->resize(300, grid->horizontalHeader()->sizeHint().height() + 10 * grid->verticalHeader()->defaultSectionSize() + 8);
        showActive(*grid);
        // Fills the rows now, so that a test can check cells without waiting for events.
        grid->refresh();
    }

    // Lets the grid catch up with the dataset, as it does between events.
    void settle()
    {
        // The second pass takes up work that the first one only queued.
        QApplication::processEvents();
        QApplication::processEvents();
    }

    // Destroyed in reverse order: the grid first, then the source it shows, then the table behind
    // both.
    std::unique_ptr<db::Table> customers;
    std::unique_ptr<db::DataSource> source;
    std::unique_ptr<ui::DataGrid> grid;
};

// The cursor goes 1, 2, 3, 2, 1: one record for each wheel event of a notch or more, however large
// its delta.
TEST_F(DataGridTest, OneRecordPerWheelNotch)
{
    showList(30);
    ASSERT_EQ(currentNumber(*customers), 1);
    // Qt reports one notch as 120, negative when the wheel turns towards the user, which here
    // means the next record.
    wheel(grid->viewport(), -120);   // towards the user
    EXPECT_EQ(currentNumber(*customers), 2);
    wheel(grid->viewport(), -360);   // a fast turn reports three notches at once
    EXPECT_EQ(currentNumber(*customers), 3);
    wheel(grid->viewport(), 120);
    EXPECT_EQ(currentNumber(*customers), 2);
    // 40 + 40 + 40 = 120, so the grid has to add up small deltas until a notch is full. Only the
    // sum of the three may move the cursor, from 2 back to 1.
    for (int delta : {40, 40, 40})   // a touch pad's small steps make one notch
        wheel(grid->viewport(), delta);
    EXPECT_EQ(currentNumber(*customers), 1);

    // At the end a further notch must neither leave record 30 nor scroll the list away from the
    // last row.
    customers->last();
    wheel(grid->viewport(), -120);
    EXPECT_EQ(currentNumber(*customers), 30);
    settle();
    EXPECT_EQ(grid->currentRecordRow(), grid->rowCount() - 1);
}

TEST_F(DataGridTest, AGridWithoutDataIgnoresTheWheelAndKeepsItFromTheForm)
{
    ui::Form form;
    auto *box = new ui::ScrollBox(form.body());
    box->resize(300, 200);
    // The content is far higher than the box, so the box could scroll if the wheel event reached
    // it.
    box->content()->setMinimumSize(280, 2000);
    auto *lonely = new ui::DataGrid(box->content());
    lonely->resize(250, 150);
    auto *layout = new QVBoxLayout(form.body());
    layout->addWidget(box);
    showActive(form);
    // A position away from both ends leaves room either way; if the grid let the event through,
    // the box would move off 300.
    box->setPosition(300);
    wheel(lonely->viewport(), -120);
    EXPECT_EQ(box->position(), 300);
    EXPECT_EQ(lonely->rowCount(), 0);
}

// Counts the calls of the calculation handler as a measure of the records read, since it runs for
// each record whose calculated field is needed.
TEST_F(DataGridTest, ReadsOnlyTheVisibleRowsOfALargeTable)
{
    addCustomers(20000);
    customers = std::make_unique<db::Table>(*database, QStringLiteral("Kunden"));
    // The calculated field and its handler are set up before the table opens, which is why this
    // test does not use the helper that returns an open table.
    customers->addCalculatedField({QStringLiteral("Anzeige"), db::FieldType::Alpha, 30});
    int read = 0;
    customers->onCalcFields.add([&](db::Table &t) {
        ++read;
        t.fieldByName(QStringLiteral("Anzeige")).setAsString(t.fieldByName(QStringLiteral("Name")).asString());
    });
    customers->open();
    source = std::make_unique<db::DataSource>(customers.get());
    grid = std::make_unique<ui::DataGrid>();
    grid->setColumns({{QStringLiteral("Nummer")}, {QStringLiteral("Anzeige")}});
    grid->setDataSource(source.get());
    grid->resize(300, 300);
    showActive(*grid);
    // Showing the grid has already read records; from here only the refresh counts.
    read = 0;
    grid->refresh();
    const int rows = grid->visibleRowCount();
    // The model has as many rows as fit on screen, not 20000.
    EXPECT_EQ(grid->rowCount(), rows);
    EXPECT_EQ(grid->cellText(0, 1), QStringLiteral("Kunde1"));
    // The rows on screen plus a margin of two reads. The limit does not grow with the table, so a
    // grid that walked through all records would fail at once.
    EXPECT_LE(read, rows + 2);

    // The jump to the end gets its own count. Reaching record 20000 may cost one screenful and
    // four reads more, so the grid cannot get there by stepping through the table.
    read = 0;
    grid->setFocus();
    press(Qt::Key_End, Qt::ControlModifier);
    settle();
    EXPECT_EQ(currentNumber(*customers), 20000);
    // After the jump the last record stands in the bottom row, with the ones before it above.
    EXPECT_EQ(grid->cellText(rows - 1, 0), QStringLiteral("20000"));
    EXPECT_EQ(grid->currentRecordRow(), rows - 1);
    EXPECT_LE(read, rows + 4);
    EXPECT_EQ(grid->recordPosition(), 20000);
    EXPECT_EQ(grid->recordTotal(), 20000);
}

// A list opened in the middle of a large table shows its place at once,
// from what the store tells without counting: exact where the numbers run
// without gaps, estimated where they do not, and exact once the clerk takes
// hold of the scroll bar's thumb.
TEST_F(DataGridTest, TheScrollBarShowsThePlaceInALargeTableAtOnceAndExactlyWhenTaken)
{
    showList(20000);
    QScrollBar *bar = grid->findChild<QScrollBar *>(QStringLiteral("recordScrollBar"));
    // The numbers run without gaps here, so key 12345 is also the 12345th record. Positions count
    // from 1 but the bar from 0, hence 12344 and a maximum of 19999.
    ASSERT_TRUE(customers->findKey({12345}));
    settle();
    EXPECT_EQ(grid->recordPosition(), 12345);
    EXPECT_EQ(grid->recordTotal(), 20000);
    EXPECT_EQ(bar->value(), 12344);
    EXPECT_EQ(bar->maximum(), 19999);

    // BETWEEN includes both ends, so 7000 records go and 13000 stay. The delete runs past the
    // cursor, which has to be refreshed to notice it.
    database->execute(QStringLiteral("DELETE FROM \"Kunden\" WHERE \"Nummer\" BETWEEN 2000 AND 8999"));
    customers->refresh();
    customers->first();
    settle();
    ASSERT_TRUE(customers->findKey({15000}));
    settle();
    // With a gap in the numbers the place is an estimate, so only its bounds are checked: above 0,
    // not beyond the total, and a total no higher than before the delete.
    EXPECT_GT(grid->recordPosition(), 0);
    EXPECT_LE(grid->recordPosition(), grid->recordTotal());
    EXPECT_LE(grid->recordTotal(), 20000);
    // Stands for the clerk taking hold of the thumb, which makes the grid count. Record 15000 has
    // 7000 missing before it and is now the 8000th of 13000, so the bar stands at 7999.
    emit bar->sliderPressed();
    EXPECT_EQ(grid->recordPosition(), 15000 - 7000);
    EXPECT_EQ(grid->recordTotal(), 13000);
    EXPECT_EQ(bar->value(), 15000 - 7000 - 1);
    // Taking hold of the thumb alone must not move the cursor.
    EXPECT_EQ(currentNumber(*customers), 15000);
}

// The filter lets every second customer through, 2500 of 5000, and counts how often it is asked,
// which shows how many records were looked at.
TEST_F(DataGridTest, AListAFilterRoutinePicksIsNeverReadWhole)
{
    addCustomers(5000);
    customers = open(QStringLiteral("Kunden"));
    int looked = 0;
    customers->onFilterRecord.add([&](db::Table &t) {
        ++looked;
        return t.fieldByName(QStringLiteral("Nummer")).asInteger() % 2 == 0;
    });
    customers->setFiltered(true);
    customers->first();
    source = std::make_unique<db::DataSource>(customers.get());
    grid = std::make_unique<ui::DataGrid>();
    grid->resize(300, 300);
    showActive(*grid);
    // Set back before the source is attached, so the count covers both the first fill of the grid
    // and the jump to the end.
    looked = 0;
    grid->setDataSource(source.get());
    settle();
    // The filtered list begins 2, 4, so the second row shows 4. The grid has no columns set and
    // shows all fields, with the number first.
    EXPECT_EQ(grid->cellText(1, 0), QStringLiteral("4"));
    grid->setFocus();
    press(Qt::Key_End, Qt::ControlModifier);
    settle();
    EXPECT_EQ(currentNumber(*customers), 5000);
    // Far below the 5000 records that one full pass would look at.
    EXPECT_LT(looked, 1000);
    // The total of a filtered list would take a full pass to find, so the grid reports 0 in place
    // of a number.
    EXPECT_EQ(grid->recordTotal(), 0);
}

// With ten visible rows, eleven steps lead from record 1 to record 12: the list has moved up by
// two, record 3 is on top and record 12 at the bottom.
TEST_F(DataGridTest, SteppingPastTheBottomScrollsByOneRecord)
{
    showList(30);
    const int rows = grid->visibleRowCount();
    ASSERT_GT(rows, 3);
    // The loop starts at 1, so it makes rows + 1 steps and ends on record rows + 2.
    for (int i = 1; i < rows + 2; ++i)
        customers->next();
    settle();
    EXPECT_EQ(currentNumber(*customers), rows + 2);
    EXPECT_EQ(grid->currentRecordRow(), rows - 1);
    EXPECT_EQ(grid->cellText(rows - 1, 0), QString::number(rows + 2));
    EXPECT_EQ(grid->cellText(0, 0), QStringLiteral("3"));

    grid->setFocus();
    // The record above is already in sight, so the marker goes up one row and the list stays where
    // it is.
    press(Qt::Key_Up);
    settle();
    EXPECT_EQ(grid->currentRecordRow(), rows - 2);
    EXPECT_EQ(grid->recordPosition(), rows + 1);
    press(Qt::Key_Home, Qt::ControlModifier);
    settle();
    EXPECT_EQ(grid->currentRecordRow(), 0);
    EXPECT_EQ(grid->cellText(0, 0), QStringLiteral("1"));
    EXPECT_EQ(grid->recordPosition(), 1);
}

// Filling the grid must not show in the dataset: no scroll events for its listeners, no change in
// a linked detail table, and the same cursor and end-of-file state afterwards.
TEST_F(DataGridTest, ReadingTheRowsDisturbsNobody)
{
    showList(30);
    db::TableDef notesDef;
    notesDef.name = QStringLiteral("Notizen");
    notesDef.fields = {{QStringLiteral("Nummer"), db::FieldType::Long}, {QStringLiteral("Text"), db::FieldType::Alpha, 20}};
    notesDef.primaryKey = {QStringLiteral("Nummer")};
    database->createTable(notesDef);
    auto notes = open(QStringLiteral("Notizen"));
    // Makes the notes follow the current customer by number, so any cursor move the grid let
    // through would show up as a scroll of the detail table.
    notes->setMasterSource(source.get(), QStringLiteral("Nummer"), QStringLiteral("Nummer"));

    int scrolled = 0;
    int detailScrolled = 0;
    customers->afterScroll.add([&](db::Table &) { ++scrolled; });
    notes->afterScroll.add([&](db::Table &) { ++detailScrolled; });
    customers->last();
    // Record 30 stays current but eof becomes true. This is the hard state to restore: merely
    // going back to record 30 would lose the flag.
    customers->next();   // past the end: eof
    ASSERT_TRUE(customers->eof());
    // The moves up to here did fire events; only what the refresh causes is to be counted.
    scrolled = detailScrolled = 0;

    grid->refresh();
    EXPECT_EQ(scrolled, 0);
    EXPECT_EQ(detailScrolled, 0);
    EXPECT_TRUE(customers->eof());
    EXPECT_EQ(currentNumber(*customers), 30);
    // Exactly one event for one move shows that the listeners are neither still silenced nor
    // called twice.
    customers->first();
    EXPECT_EQ(scrolled, 1) << "the scroll listeners are back";
}

TEST_F(DataGridTest, ADeletionIsCountedAtOnce)
{
    showList(30);
    settle();
    auto *scrollBar = grid->findChild<QScrollBar *>(QStringLiteral("recordScrollBar"));
    ASSERT_NE(scrollBar, nullptr);
    // The maximum is the record count less one, as the bar starts at 0: 29 for 30 records and 28
    // after one is deleted.
    EXPECT_EQ(scrollBar->maximum(), 29);
    customers->remove();   // in browse state, as a delete button does
    settle();
    EXPECT_EQ(scrollBar->maximum(), 28);
    // The cursor stood on customer 1, and the record after it takes its place.
    EXPECT_EQ(currentNumber(*customers), 2);
}

TEST_F(DataGridTest, EnterAndDoubleClickArePassedOn)
{
    showList(5);
    ui::Form form;
    // With this set, Enter would normally move the focus on to the edit. The grid has to keep the
    // key and report it by its signal instead.
    form.setEnterMovesFocus(true);
    auto *layout = new QVBoxLayout(form.body());
    auto *edit = new QLineEdit(form.body());
    grid->setParent(form.body());
    layout->addWidget(grid.get());
    layout->addWidget(edit);
    showActive(form);
    int enters = 0;
    int doubleClicks = 0;
    QObject::connect(grid.get(), &ui::DataGrid::enterPressed, [&] { ++enters; });
    QObject::connect(grid.get(), &ui::DataGrid::recordDoubleClicked, [&] { ++doubleClicks; });
    grid->setFocus();
    click(Qt::Key_Return);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(focused(), grid.get());

    settle();
    // Index 2 is the third row; the rectangle is in viewport coordinates, which is also where the
    // mouse events are sent.
    const QRect third = grid->visualRect(grid->model()->index(2, 1));
    // The events are built by hand because the test needs a press, then a double click with no
    // release between them. From here on this variable hides the key helper of the same name.
    QMouseEvent press(QEvent::MouseButtonPress, third.center(), grid->viewport()->mapToGlobal(third.center()),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &press);
    EXPECT_EQ(currentNumber(*customers), 3);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, third.center(), grid->viewport()->mapToGlobal(third.center()),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &doubleClick);
    EXPECT_EQ(doubleClicks, 1);
    // The form is a local and would delete its child grid when the test ends, and the fixture's
    // unique_ptr would then delete it again. Taking the grid out of the form leaves it with one
    // owner.
    grid->setParent(nullptr);
}

TEST_F(DataGridTest, ColumnsTitlesAndOwnerDrawnCells)
{
    showList(5);
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Kunden-Nr."));
    EXPECT_EQ(grid->columnWidth(0), 120);
    grid->setColumnTitle(1, QStringLiteral("Name des Kunden"));
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name des Kunden"));
    // A column narrower than its title is widened until the title shows whole.
    grid->setColumnTitle(0, QStringLiteral("Nummer des Kunden im Stamm"));
    const QFontMetrics titel(grid->horizontalHeader()->font());
    // The column was 120 wide; the longer title has to widen it to more than the bare text.
    EXPECT_GT(grid->columnWidth(0), titel.horizontalAdvance(QStringLiteral("Nummer des Kunden im Stamm")));

    QStringList drawn;
    // Returning false leaves a cell to the grid's own drawing, returning true says it has been
    // drawn. Only column 1 is taken over, so the list holds names alone, with a star on the
    // current record.
    grid->onDrawCell = [&](QPainter &painter, const QStyleOptionViewItem &option, const ui::GridCell &cell) {
        if (cell.column != 1)
            return false;
        drawn << cell.text + (cell.current ? QStringLiteral("*") : QString());
        painter.drawText(option.rect, cell.text.toUpper());
        return true;
    };
    // Renders the grid at once into a pixmap, so the draw routine has run before the checks.
    grid->grab();
    EXPECT_TRUE(drawn.contains(QStringLiteral("Kunde1*")));
    EXPECT_TRUE(drawn.contains(QStringLiteral("Kunde2")));

    // Without columns of its own the grid shows every field.
    grid->setColumns({});
    EXPECT_EQ(grid->model()->columnCount(), customers->fieldCount());
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));

    // A number column in its display pattern; text keeps its own.
    grid->setColumns({{.fieldName = QStringLiteral("Nummer"), .format = QStringLiteral("#,##0.0")},
                      {.fieldName = QStringLiteral("Name"), .format = QStringLiteral("0.0")}});
    // The pattern is written with a decimal point, the result shows a comma: 1 becomes 1,0. The
    // number pattern given for the name column has no effect on its text.
    EXPECT_EQ(grid->cellText(0, 0), QStringLiteral("1,0"));
    EXPECT_EQ(grid->cellText(0, 1), QStringLiteral("Kunde1"));
}

TEST_F(DataGridTest, AnEditableGridWritesTheCurrentRecord)
{
    showList(5);
    // A grid is read-only until told otherwise. Even when editable, only the row of the current
    // record takes input, so row 1 stays locked while row 0 is open.
    EXPECT_FALSE(grid->model()->flags(grid->model()->index(0, 1)) & Qt::ItemIsEditable);
    grid->setReadOnly(false);
    EXPECT_TRUE(grid->model()->flags(grid->model()->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(grid->model()->flags(grid->model()->index(1, 1)) & Qt::ItemIsEditable);

    // Writing into a cell puts the dataset into edit state; the store gets the value only when the
    // record is posted, here by moving down.
    ASSERT_TRUE(grid->model()->setData(grid->model()->index(0, 1), QStringLiteral("Geändert")));
    EXPECT_EQ(customers->state(), db::DatasetState::Edit);
    grid->setFocus();
    press(Qt::Key_Down);   // moving on posts
    EXPECT_EQ(stored(QStringLiteral("Name"), 1).toString(), QStringLiteral("Geändert"));

    // Inserted from record 2. The new row carries a star in its row header and stays empty, and
    // cancelling it brings the list back to five rows.
    customers->insert();
    settle();
    EXPECT_EQ(grid->model()->headerData(grid->currentRecordRow(), Qt::Vertical).toString(), QStringLiteral("*"));
    EXPECT_EQ(grid->cellText(grid->currentRecordRow(), 1), QString());
    customers->cancel();
    settle();
    EXPECT_EQ(grid->rowCount(), 5);
}

// A new record is shown where the cursor stood, the record it stood on
// below it and the others above and below as they fit, however the insert
// comes: at once, right after the order changed (a number proposal looks
// the number up in another order), or after an insert posted by the next.
TEST_F(DataGridTest, ANewRowIsShownAmongItsNeighbours)
{
    // One way an insert can come about, with the neighbours expected around the new row.
    struct Fall
    {
        const char *name;
        // Runs on the table with record 8 current, directly before the insert and without letting
        // the grid catch up.
        std::function<void(db::Table &)> davor;
        int darueber;   // the number of the record shown above the new row
        int darunter;   // ... below it
    };
    const Fall faelle[] = {
        {"at once", [](db::Table &) {}, 7, 8},
        {"after the order changed",
         [](db::Table &t) {
             // Changes the order and goes straight back to the key order, so the record and its
             // neighbours are the same as before.
             t.setIndexFieldNames(QStringLiteral("Name"));
             t.setIndexFieldNames(QString());
         },
         7, 8},
        {"after a posted insert",
         [](db::Table &t) {
             // This insert is left open; the one made by the test posts it. Record 100 sorts
             // behind 30 and becomes the current one, so the new row stands between 30 and 100.
             t.insert();
             t.fieldByName(QStringLiteral("Nummer")).setAsInteger(100);
             t.fieldByName(QStringLiteral("Name")).setAsString(QStringLiteral("Neu"));
         },
         30, 100},
    };
    showList(30);
    const int rows = grid->visibleRowCount();
    // There must be room for the new row with records on both sides.
    ASSERT_GT(rows, 5);
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        customers->first();
        settle();
        // Seven records on from the first is customer 8, so 7 and 8 are the neighbours when
        // nothing else happens before the insert.
        customers->moveBy(7);
        settle();
        ASSERT_EQ(currentNumber(*customers), 8);
        fall.davor(*customers);
        customers->insert();
        settle();
        const int neu = grid->currentRecordRow();
        // Strictly inside the window, so that the rows above and below it can be read further
        // down.
        EXPECT_GT(neu, 0);
        EXPECT_LT(neu, rows - 1);
        // The new row takes the place of one record at the edge; the window does not grow.
        EXPECT_EQ(grid->rowCount(), rows);
        EXPECT_EQ(grid->model()->headerData(neu, Qt::Vertical).toString(), QStringLiteral("*"));
        EXPECT_EQ(grid->currentIndex().row(), neu) << "highlighted";
        EXPECT_EQ(grid->cellText(neu, 0), QString());
        EXPECT_EQ(grid->cellText(neu - 1, 0), QString::number(fall.darueber));
        EXPECT_EQ(grid->cellText(neu + 1, 0), QString::number(fall.darunter));
        customers->cancel();
        settle();
        EXPECT_EQ(grid->rowCount(), rows);
    }
    // Cancelling the new record must not undo the one posted just before it.
    EXPECT_EQ(stored(QStringLiteral("Name"), 100).toString(), QStringLiteral("Neu"));
}

// A text cell's editor takes no more than its field holds: a paste too long
// for it is refused naming its column, a copied cell goes in without its
// line break.
TEST_F(DataGridTest, ACellTakesNoMoreThanItsFieldAndChecksWhatIsPasted)
{
    showList(5);
    grid->setReadOnly(false);
    grid->setFocus();
    // Column 1 shows the name, an Alpha field of 20, which is where the editor's limit comes from.
    grid->setCurrentIndex(grid->model()->index(0, 1));
    press(Qt::Key_F2);
    auto *editor = qobject_cast<QLineEdit *>(focused());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->maxLength(), 20);
    struct Case
    {
        // Text put on the clipboard, the editor's text after the paste, and the message expected.
        const char *pasted;
        const char *after;
        const char *message;
    };
    // The first text has 26 letters and the field takes 20. QLineEdit by itself would cut the
    // paste to fit; here the old text stays whole and the message names the column by its title.
    const Case cases[] = {
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "Kunde1",
         "\u201EABCDEFGHIJKLMNOPQRSTUVWXYZ\u201C passt nicht in das Feld 'Kunde': es nimmt höchstens 20 Zeichen."},
        {"Neu\r\n", "Neu", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pasted);
        // Each round starts from the same text, fully selected, so an accepted paste replaces it.
        editor->setText(QStringLiteral("Kunde1"));
        editor->selectAll();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        // Created anew in each round, so it holds only the messages of this paste.
        RecordingDialogs dialogs;
        press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(dialogs.messages.join(u'|'), QString::fromUtf8(c.message));
        EXPECT_EQ(editor->text(), QString::fromUtf8(c.after));
    }
    press(Qt::Key_Escape);
    settle();
}

// A cell that becomes current beyond the columns in sight is scrolled into
// sight sideways, however it became current (a key, the editor moving on
// with Tab, a click on a cell half in sight), and so is a cell whose editor
// opens after the clerk scrolled away from it. A grid that selects whole
// rows keeps the columns the clerk scrolled to as he moves from record to
// record.
TEST_F(DataGridTest, TheCurrentCellIsScrolledIntoSight)
{
    showList(5);
    // The columns are 150 + 5 * 230 = 1300 pixels wide in a grid of 584. Unscrolled, the third one
    // runs from 380 to 610 and is cut off at the edge, which the click further down relies on.
    grid->setColumns({{QStringLiteral("Nummer"), QStringLiteral("Nummer"), 150},
                      {QStringLiteral("Name"), QStringLiteral("Name"), 230},
                      {QStringLiteral("Land"), QStringLiteral("Land"), 230},
                      {QStringLiteral("Termin"), QStringLiteral("Termin"), 230},
                      {QStringLiteral("Gesperrt"), QStringLiteral("Gesperrt"), 230},
                      {QStringLiteral("Notiz"), QStringLiteral("Notiz"), 230}});
    grid->setReadOnly(false);
    grid->resize(584, grid->height());
    settle();
    // The whole cell has to lie within the viewport; a part of it does not count.
    const auto inSight = [&](const QRect &cell) { return grid->viewport()->rect().contains(cell); };
    const auto currentInSight = [&] { return inSight(grid->visualRect(grid->currentIndex())); };
    // The open editor has the focus (a closed one waits to be deleted).
    const auto editor = [&]() -> QWidget * {
        // A line edit counts as the cell editor only if it sits in the grid's viewport.
        QWidget *widget = focused();
        return qobject_cast<QLineEdit *>(widget) && widget->parentWidget() == grid->viewport() ? widget : nullptr;
    };
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    // Without this the checks that follow would pass in a grid that never scrolls.
    ASSERT_FALSE(inSight(grid->visualRect(grid->model()->index(0, 5)))) << "the last column lies beyond the grid";

    // Keys.
    for (int column = 1; column <= 5; ++column) {
        // Five steps from column 0 to column 5, each cell checked as soon as it becomes current.
        press(Qt::Key_Right);
        ASSERT_EQ(grid->currentIndex().column(), column);
        EXPECT_TRUE(currentInSight()) << column;
    }

    // The editor opening on a cell scrolled away from.
    grid->horizontalScrollBar()->setValue(0);
    ASSERT_FALSE(currentInSight());
    // Typing a character opens the editor on the current cell. Cell and editor are checked
    // separately, as the editor has a geometry of its own.
    press(Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    ASSERT_NE(editor(), nullptr);
    EXPECT_TRUE(currentInSight());
    EXPECT_TRUE(inSight(editor()->geometry()));
    press(Qt::Key_Escape);
    settle();

    // The editor moving on with Tab.
    grid->horizontalScrollBar()->setValue(0);
    grid->setCurrentIndex(grid->model()->index(0, 1));
    press(Qt::Key_F2);
    // Each Tab has to close one editor and open the next, so an editor is expected both before and
    // after the key.
    for (int column = 2; column <= 5; ++column) {
        ASSERT_NE(editor(), nullptr);
        press(Qt::Key_Tab);
        ASSERT_EQ(grid->currentIndex().column(), column);
        EXPECT_TRUE(currentInSight()) << column;
        ASSERT_NE(editor(), nullptr);
        EXPECT_TRUE(inSight(editor()->geometry())) << column;
    }
    press(Qt::Key_Escape);
    // Drops whatever edit the open editors may have started, so the next part begins in browse
    // state.
    customers->cancel();
    settle();

    // A click on a cell half in sight: in sight once a double click can no
    // longer come.
    grid->horizontalScrollBar()->setValue(0);
    grid->setCurrentIndex(grid->model()->index(0, 0));
    // Three pixels inside the right edge, level with the first row, where the cut-off column lies.
    const QPoint edge(grid->viewport()->width() - 3, grid->visualRect(grid->model()->index(0, 0)).center().y());
    const QModelIndex halfInSight = grid->indexAt(edge);
    ASSERT_FALSE(inSight(grid->visualRect(halfInSight)));
    clickAt(grid->viewport(), edge);
    ASSERT_EQ(grid->currentIndex(), halfInSight);
    QElapsedTimer waited;
    waited.start();
    // Scrolling waits until the double-click time is over, or the second click would hit another
    // cell. The loop ends as soon as the cell is in sight and gives up a second after that time.
    while (!currentInSight() && waited.elapsed() < QApplication::doubleClickInterval() + 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(currentInSight());

    // Whole rows.
    grid->setReadOnly(true);
    grid->setRowSelect(true);
    grid->setCurrentIndex(grid->model()->index(0, 0));
    // The current cell is in column 0 and now out of sight. Moving to the next record must not
    // pull the view back to it.
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    const int scrolled = grid->horizontalScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    press(Qt::Key_Down);
    settle();
    EXPECT_EQ(currentNumber(*customers), 2);
    EXPECT_EQ(grid->horizontalScrollBar()->value(), scrolled);
}

// In an editable grid Tab runs through the current record's cells that can
// be typed into, each scrolled into sight, then on out of the grid;
// Shift+Tab the other way. With a cell's editor open it does the same,
// taking what was typed. A read-only grid lets Tab go on at once.
TEST_F(DataGridTest, TabRunsThroughTheRecordsCellsBeforeItLeaves)
{
    // Builds its own window, as the grid needs a widget before and after it in the tab order to
    // show where the focus goes.
    addCustomers(5);
    customers = open(QStringLiteral("Kunden"));
    source = std::make_unique<db::DataSource>(customers.get());
    QWidget window;
    auto *before = new QLineEdit(&window);
    auto *cells = new ui::DataGrid(&window);
    auto *after = new QLineEdit(&window);
    auto *layout = new QVBoxLayout(&window);
    for (QWidget *widget : std::initializer_list<QWidget *>{before, cells, after})
        layout->addWidget(widget);
    // The fourth value locks the number and the country, so Tab is expected to stop at columns 1,
    // 3 and 4 only.
    cells->setColumns({{QStringLiteral("Nummer"), QStringLiteral("Nummer"), 150, true},
                      {QStringLiteral("Name"), QStringLiteral("Name"), 230},
                      {QStringLiteral("Land"), QStringLiteral("Land"), 230, true},
                      {QStringLiteral("Termin"), QStringLiteral("Termin"), 230},
                      {QStringLiteral("Notiz"), QStringLiteral("Notiz"), 230}});
    cells->setDataSource(source.get());
    cells->setReadOnly(false);
    window.resize(584, 300);
    showActive(window);
    settle();
    // On the second record a jump back to the first would be noticed.
    customers->next();
    settle();
    const int row = cells->currentRecordRow();
    // Gives -1 once the focus has left the grid, so a single comparison checks both focus and
    // column.
    const auto column = [&] { return focused() == cells ? cells->currentIndex().column() : -1; };
    const auto currentInSight = [&] {
        return cells->viewport()->rect().contains(cells->visualRect(cells->currentIndex()));
    };

    before->setFocus();
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), cells);
    // Starts from the locked first cell, whichever cell Tab entered the grid on.
    cells->setCurrentIndex(cells->model()->index(row, 0));
    for (int next : {1, 3, 4}) {
        press(Qt::Key_Tab);
        EXPECT_EQ(column(), next);
        EXPECT_EQ(cells->currentIndex().row(), row);
        EXPECT_TRUE(currentInSight()) << next;
    }
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), after);
    // Qt reports Shift+Tab as a key of its own. Coming back from behind, the focus enters on the
    // last cell, then passes 3 and 1 and leaves at the front.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(column(), 4);
    for (int previous : {3, 1}) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(column(), previous);
    }
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), before);

    // The editor open: Tab takes the text and opens the next cell's.
    cells->setFocus();
    cells->setCurrentIndex(cells->model()->index(row, 3));
    press(Qt::Key_F2);
    ASSERT_NE(qobject_cast<QLineEdit *>(focused()), nullptr);
    // Sets the line edit's text through its Qt property, which works on the plain widget pointer.
    focused()->setProperty("text", QStringLiteral("01.02.2026"));
    press(Qt::Key_Tab);
    EXPECT_EQ(cells->currentIndex().column(), 4);
    ASSERT_NE(qobject_cast<QLineEdit *>(focused()), nullptr);
    EXPECT_EQ(focused()->parentWidget(), cells->viewport());
    // Column 4 is the last cell, so Tab closes its editor and leaves the grid.
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), after);
    // Read from the cursor's field, not from the store: the typed text has reached the record,
    // which is still number 2.
    EXPECT_EQ(customers->fieldByName(QStringLiteral("Termin")).asString(), QStringLiteral("01.02.2026"));
    EXPECT_EQ(currentNumber(*customers), 2);
    customers->cancel();
    settle();

    cells->setReadOnly(true);
    cells->setFocus();
    cells->setCurrentIndex(cells->model()->index(row, 1));
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), after);
}

// A grid with the focus scrolled sideways shows on screen what it paints
// afresh: the focus frame at its edges does not stay behind across the cells.
TEST_F(DataGridTest, AGridScrolledSidewaysIsPaintedWhole)
{
    // Compares two pictures of the viewport: the pixels left on screen after scrolling, and the
    // same area painted afresh.
    showList(5);
    grid->setColumns({{QStringLiteral("Nummer"), QStringLiteral("Nummer"), 150},
                      {QStringLiteral("Name"), QStringLiteral("Name"), 230},
                      {QStringLiteral("Land"), QStringLiteral("Land"), 230},
                      {QStringLiteral("Termin"), QStringLiteral("Termin"), 230}});
    grid->setReadOnly(false);
    grid->resize(400, grid->height());
    grid->setFocus();
    settle();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    settle();
    for (int step = 0; step < 3; ++step) {
        press(Qt::Key_Right);
        // Lets each step reach the screen before the next, so that any remains of an earlier frame
        // can build up.
        settle();
    }
    ASSERT_GT(grid->horizontalScrollBar()->value(), 0);
    // The viewport's area in the grid's coordinates, because the screen is grabbed by the grid's
    // window.
    const QRect viewport(grid->viewport()->mapTo(grid.get(), QPoint(0, 0)), grid->viewport()->size());
    // Copies what is displayed, while grab on the viewport below has the widget paint itself anew.
    // Both pictures go to the same format, so that equal pixels compare as equal.
    const QImage onScreen = grid->screen()
                                ->grabWindow(grid->winId(), viewport.x(), viewport.y(), viewport.width(),
                                             viewport.height())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
    const QImage painted = grid->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(onScreen.size(), painted.size());
    EXPECT_TRUE(onScreen == painted) << "what was on screen before the scroll stays there";
}

} // namespace
