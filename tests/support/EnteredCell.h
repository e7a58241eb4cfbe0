#pragma once

// A grid's cell entered from the open one beside it as the clerk enters it
// (the keys, a click), and a key typed there: the key replaces what the
// cell held, however it was entered.

#include "support/RefusedCell.h"

#include "platform/ui/DataGrid.h"

#include <QLineEdit>
#include <QScrollArea>
#include <functional>
#include <memory>
#include <optional>

// A way from the open cell into the cell of column `to` on the same line;
// `backwards`: the cell entered stands left of the one left. `find` gives
// the act, or none where the form has no such place in sight.
struct CellEntry
{
    const char *name;
    bool backwards;
    std::function<std::function<void()>(ui::DataGrid &grid, int to)> find;
};

inline CellEntry keysIntoCell(const char *name, bool backwards, QList<std::pair<int, Qt::KeyboardModifiers>> keys)
{
    return {name, backwards, [keys](ui::DataGrid &grid, int) -> std::function<void()> {
                return [&grid, keys] {
                    for (const auto &[key, modifiers] : keys)
                        windowsystem::key(&grid, key, modifiers);
                };
            }};
}

inline QList<CellEntry> cellEntries()
{
    return {
        keysIntoCell("Tab", false, {{Qt::Key_Tab, Qt::NoModifier}}),
        keysIntoCell("Shift+Tab", true, {{Qt::Key_Backtab, Qt::ShiftModifier}}),
        // Enter takes the cell and closes it; the arrow goes on.
        keysIntoCell("Enter, then the arrow key", false, {{Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Right, Qt::NoModifier}}),
        {"a click", false,
         [](ui::DataGrid &grid, int to) -> std::function<void()> {
             // The cell scrolled into sight, in the grid and on its page.
             const QModelIndex cell = grid.model()->index(grid.currentRecordRow(), to);
             grid.scrollTo(cell);
             for (QWidget *w = grid.parentWidget(); w; w = w->parentWidget()) {
                 if (auto *area = qobject_cast<QScrollArea *>(w); area && area->widget()) {
                     const QPoint at = grid.viewport()->mapTo(area->widget(), grid.visualRect(cell).center());
                     area->ensureVisible(at.x(), at.y());
                 }
             }
             if (!clickInSight(*grid.viewport(), grid.visualRect(cell)))
                 return {};
             const QPoint at = grid.visualRect(cell).intersected(grid.viewport()->rect()).center();
             return [&grid, at] {
                 if (windowmanager::present())
                     EXPECT_TRUE(windowmanager::click(*grid.viewport(), at));
                 else
                     windowsystem::click(grid.viewport(), at);
             };
         }},
    };
}

// The cell of column `from` on the grid's current line opened, `typed`
// typed into it (nothing: left as it is), the cell of column `to` entered
// by the way, and "7" typed: what that cell reads then (where the clerk is
// elsewhere, where); none where the form has no place for the way.
inline std::optional<QString> sevenAfterEntering(ui::DataGrid &grid, int from, int to, const QString &typed,
                                                 const CellEntry &way)
{
    if (!openCell(grid, from))
        return QStringLiteral("(the cell left opens no editor)");
    windowsystem::type(&grid, typed);
    const std::function<void()> enter = way.find(grid, to);
    if (!enter) {
        grid.dropOpenEditor();
        return std::nullopt;
    }
    enter();
    QApplication::processEvents();
    windowsystem::type(&grid, QStringLiteral("7"));
    QApplication::processEvents();
    if (grid.currentIndex().column() != to)
        return QStringLiteral("(in column %1)").arg(grid.currentIndex().column());
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (!editor || !grid.isAncestorOf(editor))
        return QStringLiteral("(the cell entered is not open)");
    return editor->text();
}

// A form whose grid is typed into and whose button stores and closes it.
struct StoringForm
{
    std::unique_ptr<QWidget> form;
    ui::DataGrid *grid;
    QAbstractButton *store;
};

// Every way from the cell of column `left` into the one of `right` (or
// back), the cell left typed into (`typed`) or as it was (holding `held`,
// as the one entered does): "7" typed replaces what the cell entered held;
// Enter takes it and a click on the form's button stores it. `open` shows
// the form on the stored rows; `stored` reads a column's field from the
// store.
inline void typeSevenEveryWay(int left, int right, const QString &typed, const QString &held,
                              const std::function<StoringForm()> &open, const std::function<QString(int)> &stored)
{
    for (const CellEntry &way : cellEntries()) {
        for (const bool typing : {true, false}) {
            SCOPED_TRACE(testing::Message() << way.name << (typing ? ", typed into" : ", left as it was"));
            const StoringForm shown = open();
            ASSERT_TRUE(windowmanager::showActive(*shown.form));
            const int from = way.backwards ? right : left;
            const int to = way.backwards ? left : right;
            const std::optional<QString> read = sevenAfterEntering(*shown.grid, from, to, typing ? typed : QString(), way);
            ASSERT_TRUE(read) << "no place in sight for the way";
            EXPECT_EQ(*read, QStringLiteral("7"));
            windowsystem::key(shown.grid, Qt::Key_Return);
            ASSERT_TRUE(windowmanager::click(*shown.store, shown.store->rect().center()));
            ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.form->isVisible(); }, 10000));
            EXPECT_EQ(stored(to), QStringLiteral("7"));
            EXPECT_EQ(stored(from), typing ? typed : held);
        }
    }
}
