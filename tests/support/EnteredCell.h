#pragma once

// A grid's cell entered from the open one beside it as the clerk enters it
// (the keys, a click), and a key typed there: the key replaces what the
// cell held, however it was entered.

#include "support/GridCell.h"
#include "support/WindowManager.h"
#include "support/WindowSystem.h"

#include "platform/ui/DataGrid.h"

#include <QLineEdit>
#include <functional>

// A way from the open cell into the cell of column `to` on the same line;
// `backwards`: the cell entered stands left of the one left.
struct CellEntry
{
    const char *name;
    bool backwards;
    std::function<void(ui::DataGrid &grid, int to)> enter;
};

inline QList<CellEntry> cellEntries()
{
    return {
        {"Tab", false, [](ui::DataGrid &grid, int) { windowsystem::key(&grid, Qt::Key_Tab); }},
        {"Shift+Tab", true,
         [](ui::DataGrid &grid, int) { windowsystem::key(&grid, Qt::Key_Backtab, Qt::ShiftModifier); }},
        // Enter takes the cell and closes it; the arrow goes on.
        {"Enter, then the arrow key", false,
         [](ui::DataGrid &grid, int) {
             windowsystem::key(&grid, Qt::Key_Return);
             windowsystem::key(&grid, Qt::Key_Right);
         }},
        {"a click", false,
         [](ui::DataGrid &grid, int to) {
             const QPoint at = grid.visualRect(grid.model()->index(grid.currentRecordRow(), to)).center();
             if (windowmanager::present())
                 EXPECT_TRUE(windowmanager::click(*grid.viewport(), at));
             else
                 windowsystem::click(grid.viewport(), at);
         }},
    };
}

// The cell of column `from` on the grid's current line opened, `typed`
// typed into it (nothing: left as it is), the cell of column `to` entered
// by the way, and "7" typed: what that cell reads then (where the clerk is
// elsewhere, where).
inline QString sevenAfterEntering(ui::DataGrid &grid, int from, int to, const QString &typed, const CellEntry &way)
{
    if (!openCell(grid, from))
        return QStringLiteral("(the cell left opens no editor)");
    windowsystem::type(&grid, typed);
    way.enter(grid, to);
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
