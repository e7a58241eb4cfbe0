// The record a grid highlights is the dataset's, however the clerk points
// at a row; a grid of lines takes Tab from line to line, adding a line past
// the last and taking one left empty back.
#include "DataFixture.h"
#include "Interaction.h"

#include "support/PointingWays.h"

#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/ui/DataGrid.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace interaction;

namespace {

class GridPointing : public DataTest
{
protected:
    void showGrid(int count, bool editable)
    {
        addCustomers(count);
        customers = open(QStringLiteral("Kunden"));
        source = std::make_unique<db::DataSource>(customers.get());
        before = new QLineEdit(&window);
        grid = new ui::DataGrid(&window);
        after = new QLineEdit(&window);
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *widget : std::initializer_list<QWidget *>{before, grid, after})
            layout->addWidget(widget);
        grid->setColumns({{QStringLiteral("Nummer"), QStringLiteral("Nummer"), 80, true},
                          {QStringLiteral("Name"), QStringLiteral("Name"), 150},
                          {QStringLiteral("Land"), QStringLiteral("Land"), 60}});
        grid->setDataSource(source.get());
        grid->setReadOnly(!editable);
        grid->setRowSelect(!editable);
        window.resize(400, grid->horizontalHeader()->sizeHint().height() + 12 * grid->verticalHeader()->defaultSectionSize() + 60);
        showActive(window);
        settle();
    }

    void settle()
    {
        QApplication::processEvents();
        QApplication::processEvents();
    }

    int number() { return customers->fieldByName(QStringLiteral("Nummer")).asInteger(); }
    int highlighted() { return grid->cellText(grid->currentIndex().row(), 0).toInt(); }

    QWidget window;
    QLineEdit *before = nullptr;
    ui::DataGrid *grid = nullptr;
    QLineEdit *after = nullptr;
    std::unique_ptr<db::Table> customers;
    std::unique_ptr<db::DataSource> source;
};

// Each way from customer 1 to customer 4, in a read-only list and in a grid
// typed into (where a letter types instead of searching): the dataset stands
// on the record highlighted, also once the rows are read anew.
TEST_F(GridPointing, EveryWayOfPointingMovesTheRecordWithTheHighlight)
{
    showGrid(30, false);
    for (const bool editable : {false, true}) {
        grid->setReadOnly(!editable);
        grid->setRowSelect(!editable);
        for (const pointing::Way &way : pointing::ways()) {
            if (editable && QByteArray(way.name) == "a letter typed")
                continue;
            SCOPED_TRACE(std::string(way.name) + (editable ? ", editable" : ", read-only"));
            customers->first();
            settle();
            grid->setFocus();
            grid->setCurrentIndex(grid->model()->index(0, 0));
            ASSERT_EQ(number(), 1);
            way.point(*grid, 0, 3, QStringLiteral("4"));
            EXPECT_EQ(highlighted(), 4);
            EXPECT_EQ(number(), 4);
            settle();
            EXPECT_EQ(highlighted(), 4);
            EXPECT_EQ(number(), 4);
            EXPECT_EQ(grid->currentIndex().row(), grid->currentRecordRow());
        }
    }
}

// A grid of lines: Tab from a line's last cell goes to the next line's first
// cell one can type into (the rows scrolling on past those shown), what was
// typed stored on its own line; past the last line a line is added, opened
// in the first such cell; left empty it goes again as Tab leaves the grid,
// or Shift+Tab goes back to the line before's last cell.
TEST_F(GridPointing, TabRunsFromLineToLineAndAddsALineLeftEmptyNowhere)
{
    showGrid(14, true);
    grid->setTabThroughLines(true);
    int added = 0;
    // As a form adds a line: the one typed before stored, one left empty
    // gone, the new one after the last, its number no change of the clerk's.
    grid->addLine = [&] {
        customers->last();
        customers->append();
        customers->fieldByName(QStringLiteral("Nummer")).setAsInteger(100 + ++added);
        customers->holdUntilChanged();
        grid->lineAdded();
        return true;
    };
    customers->moveBy(10);
    settle();
    ASSERT_EQ(number(), 11);
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(grid->currentRecordRow(), 1));
    press(Qt::Key_F2);
    for (const char *name : {"Elf", "Zwölf", "Dreizehn", "Vierzehn", "Neu"}) {
        auto *cell = qobject_cast<QLineEdit *>(focused());
        ASSERT_NE(cell, nullptr) << name;
        cell->setText(QString::fromUtf8(name));
        press(Qt::Key_Tab);   // to "Land"
        press(Qt::Key_Tab);   // on to the next line's "Name"
    }
    settle();
    for (int nummer = 11; nummer <= 14; ++nummer)
        EXPECT_EQ(stored(QStringLiteral("Name"), nummer).toString().isEmpty(), false) << nummer;
    EXPECT_EQ(stored(QStringLiteral("Name"), 14).toString(), QStringLiteral("Vierzehn"));
    EXPECT_EQ(stored(QStringLiteral("Name"), 101).toString(), QStringLiteral("Neu"));
    EXPECT_EQ(added, 2);
    EXPECT_EQ(number(), 102);
    EXPECT_EQ(grid->currentIndex().column(), 1);

    // The line added last is left empty: Tab past its cells leaves the
    // grid, and the line goes.
    press(Qt::Key_Escape);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), after);
    settle();
    EXPECT_FALSE(stored(QStringLiteral("Nummer"), 102).isValid());
    EXPECT_EQ(number(), 101);

    // Added again and left by Shift+Tab: back on the line before's last
    // cell, the empty line gone.
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(grid->currentRecordRow(), 2));
    press(Qt::Key_Tab);
    settle();
    ASSERT_EQ(number(), 103);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    settle();
    EXPECT_FALSE(stored(QStringLiteral("Nummer"), 103).isValid());
    EXPECT_EQ(number(), 101);
    EXPECT_EQ(grid->currentIndex().column(), 2);
    EXPECT_EQ(grid->currentIndex().row(), grid->currentRecordRow());
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    settle();
    EXPECT_EQ(number(), 14);
    EXPECT_EQ(grid->currentIndex().column(), 2);
}

} // namespace
