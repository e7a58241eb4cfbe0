#pragma once

// Every way a clerk points at another row of a grid, as the window system
// hands the mouse, the wheel and the keys to the program: a click on a
// cell or on the row marker, a press that slips onto the row before its
// release, a drag over the rows between, the Down key, a letter typed in a
// read-only list (the view searches the column by it), the wheel and the
// record scroll bar's arrow.

#include "support/WindowSystem.h"

#include "platform/ui/DataGrid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QWheelEvent>

#include <functional>

namespace pointing {

// A press, a move with the button held and a release, in the window of
// `widget`, at its points `at`.
inline void mouse(QWidget *widget, QEvent::Type type, const QPoint &at)
{
    static int time = 0;
    QWidget *window = widget->window();
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    qt_handleMouseEvent(window->windowHandle(), widget->mapTo(window, at), widget->mapToGlobal(at), held, button,
                        type, Qt::NoModifier, time += 1000);
    QApplication::processEvents();
}

inline QPoint cellPoint(ui::DataGrid &grid, int row, int column)
{
    return grid.visualRect(grid.model()->index(row, column)).center();
}

// Pressed on `from`, moved with the button held over `over` and released
// on the last of them.
inline void pressMoved(ui::DataGrid &grid, int column, int from, const QList<int> &over)
{
    mouse(grid.viewport(), QEvent::MouseButtonPress, cellPoint(grid, from, column));
    for (int row : over)
        mouse(grid.viewport(), QEvent::MouseMove, cellPoint(grid, row, column));
    mouse(grid.viewport(), QEvent::MouseButtonRelease, cellPoint(grid, over.last(), column));
}

struct Way
{
    const char *name;
    // Points from the grid's current row (`from`) at row `to` below it; the
    // grid has the focus before. `letter`: what the row's text in the
    // grid's current column begins with, told apart from the rows above.
    std::function<void(ui::DataGrid &grid, int from, int to, const QString &letter)> point;
};

inline QList<Way> ways()
{
    return {
        {"a click on a cell",
         [](ui::DataGrid &grid, int, int to, const QString &) {
             windowsystem::click(grid.viewport(), cellPoint(grid, to, grid.currentIndex().column()));
         }},
        {"a click on the row marker",
         [](ui::DataGrid &grid, int, int to, const QString &) {
             QHeaderView *marker = grid.verticalHeader();
             const int y = marker->sectionViewportPosition(to) + marker->sectionSize(to) / 2;
             windowsystem::click(marker->viewport(), QPoint(marker->width() / 2, y));
         }},
        {"a press slipping onto the row",
         [](ui::DataGrid &grid, int from, int to, const QString &) {
             pressMoved(grid, std::max(0, grid.currentIndex().column()), from, {to});
         }},
        {"a drag over the rows",
         [](ui::DataGrid &grid, int from, int to, const QString &) {
             QList<int> over;
             for (int row = from + 1; row <= to; ++row)
                 over << row;
             pressMoved(grid, std::max(0, grid.currentIndex().column()), from, over);
         }},
        {"the Down key",
         [](ui::DataGrid &grid, int from, int to, const QString &) {
             for (int row = from; row < to; ++row)
                 windowsystem::key(&grid, Qt::Key_Down);
         }},
        {"a letter typed",
         [](ui::DataGrid &grid, int, int, const QString &letter) { windowsystem::type(&grid, letter); }},
        {"the wheel",
         [](ui::DataGrid &grid, int from, int to, const QString &) {
             for (int row = from; row < to; ++row) {
                 const QPointF at(grid.viewport()->width() / 2.0, grid.viewport()->height() / 2.0);
                 QWheelEvent turn(at, grid.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, true);
                 QApplication::sendEvent(grid.viewport(), &turn);
                 QApplication::processEvents();
             }
         }},
        {"the scroll bar's arrow",
         [](ui::DataGrid &grid, int from, int to, const QString &) {
             auto *bar = grid.findChild<QScrollBar *>(QStringLiteral("recordScrollBar"));
             const QPoint arrow(bar->width() / 2, bar->height() - bar->width() / 2);
             for (int row = from; row < to; ++row)
                 windowsystem::click(bar, arrow);
         }},
    };
}

} // namespace pointing
