#pragma once

// A grid cell holding a text it refuses, left on a desktop with a window
// manager and real message boxes (support/WindowManager.h): what the clerk
// sees once the boxes are answered and the form is active again; and Esc in
// the cell then.

#include "support/EchteMeldungen.h"
#include "support/GridCell.h"
#include "support/WindowManager.h"
#include "support/WindowSystem.h"

#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "platform/ui/DataGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenuBar>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <functional>
#include <memory>
#include <optional>

struct LeftCell
{
    bool settled = false;     // the boxes answered, the form active again or closed
    QStringList messages;     // what the boxes said
    bool formShown = false;
    bool editorOpen = false;
    // The text of the grid's cell editor where it has the focus; null where
    // the focus is elsewhere (named in `focus`).
    QString cellText;
    QString focus;
};

// The grid's editor is open and has the focus, the text typed into it;
// `leave` leaves it as the clerk does (`said`: a box says something then),
// and the boxes are answered with OK.
inline LeftCell leaveRefusedCell(QWidget &form, ui::DataGrid &grid, const std::function<void()> &leave,
                                 bool said = true)
{
    LeftCell left;
    EchteMeldungen boxes;
    leave();
    // The leave may come through the X server (a key the window manager
    // takes): it has happened once a box said something or the form is gone.
    const bool happened =
        !said || QTest::qWaitFor([&] { return !boxes.texte.isEmpty() || !form.isVisible(); }, 10000);
    left.settled = windowmanager::settle(form) && happened;
    left.formShown = form.isVisible();
    left.editorOpen = grid.editorOpen();
    QWidget *focus = QApplication::focusWidget();
    if (auto *editor = qobject_cast<QLineEdit *>(focus); editor && grid.isAncestorOf(editor))
        left.cellText = editor->text();
    left.focus = focus ? QString::fromLatin1(focus->metaObject()->className()) + u' ' + focus->objectName()
                       : QStringLiteral("nothing");
    left.messages = boxes.texte;
    return left;
}

// Esc in the grid's open cell (where the form leaves Esc to it): the
// cell's text then, and what the boxes said meanwhile.
inline std::pair<QString, QStringList> escapeInCell(ui::DataGrid &grid)
{
    const int row = grid.currentRecordRow();
    const int column = grid.currentIndex().column();
    EchteMeldungen boxes;
    windowsystem::key(&grid, Qt::Key_Escape);
    return {grid.editorOpen() ? QStringLiteral("(still open)") : grid.cellText(row, column), boxes.texte};
}

// Where a press from a grid's open cell goes, with the X server's mouse, or
// the grid's window resized: `find` gives the act, or none where the form
// has no such place in sight (a grid of one row, no tab pages over it, a
// window of fixed size).
struct CellExit
{
    const char *name;
    bool leaves;   // the cell is left (a refusal said); a resize leaves it open
    std::function<std::function<void()>(QWidget &form, ui::DataGrid &grid)> find;
};

// A click on the middle of that part of the widget, where it is on the screen.
inline std::function<void()> clickInSight(QWidget &widget, const QRect &part)
{
    const QRect area = part.intersected(widget.rect());
    const QPoint at = area.center();
    if (area.isEmpty() || !widget.isVisible() || !widget.visibleRegion().contains(at)
        || !widget.screen()->geometry().contains(widget.mapToGlobal(at)))
        return {};
    return [&widget, at] { EXPECT_TRUE(windowmanager::click(widget, at)); };
}

// The window resized by that factor of its height, where it can be.
inline std::function<void()> resizedBy(QWidget &form, double factor)
{
    const int most = std::min(form.maximumHeight(), form.screen()->availableGeometry().height() - 80);
    const int height = std::clamp(int(form.height() * factor), form.minimumHeight(), std::max(most, form.minimumHeight()));
    if (height == form.height())
        return {};
    return [&form, height] {
        form.resize(form.width(), height);
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.height() == height; }, 10000)) << form.height();
    };
}

// A click on the form's button of that object name.
inline CellExit clickOnButton(const char *name, const QString &button)
{
    return {name, true, [button](QWidget &form, ui::DataGrid &) -> std::function<void()> {
                auto *target = form.findChild<QAbstractButton *>(button);
                if (!target)
                    return {};
                return [target] { EXPECT_TRUE(windowmanager::click(*target, target->rect().center())); };
            }};
}

// The tab bar whose pages hold the grid, in sight with another page to
// show; nullptr where the grid stands on no such page.
inline QTabBar *tabsOver(QWidget &form, ui::DataGrid &grid)
{
    for (QTabBar *tabs : form.findChildren<QTabBar *>()) {
        if (tabs->isVisible() && tabs->count() > 1 && tabs->parentWidget()->isAncestorOf(&grid))
            return tabs;
    }
    return nullptr;
}

// A key that would show another of the pages over the grid. Ctrl+PgUp and
// Ctrl+PgDn are the list's own too (`moves`: back, onwards): where the list
// stands at that end, they move nothing and leave nothing.
inline CellExit pageKey(const char *name, int key, Qt::KeyboardModifiers modifiers, int moves = 0)
{
    return {name, true, [key, modifiers, moves](QWidget &form, ui::DataGrid &grid) -> std::function<void()> {
                db::Table *table = grid.dataSource() ? grid.dataSource()->dataSet() : nullptr;
                if (!tabsOver(form, grid) || (moves != 0 && !table)
                    || (moves < 0 && table->atFirstRecord()) || (moves > 0 && table->atLastRecord()))
                    return {};
                return [&grid, key, modifiers] { windowsystem::key(&grid, key, modifiers); };
            }};
}

// A notch of the wheel over the tabs of the pages over the grid.
inline CellExit pageWheel(const char *name, bool away)
{
    return {name, true, [away](QWidget &form, ui::DataGrid &grid) -> std::function<void()> {
                QTabBar *tabs = tabsOver(form, grid);
                if (!tabs)
                    return {};
                return [tabs, away] {
                    EXPECT_TRUE(windowmanager::wheel(*tabs, tabs->tabRect(tabs->currentIndex()).center(), away));
                };
            }};
}

inline QList<CellExit> cellExits()
{
    const auto cell = [](ui::DataGrid &grid, int row, int column) {
        return grid.visualRect(grid.model()->index(row, column));
    };
    return {
        {"a click on another cell of the row", true,
         [cell](QWidget &, ui::DataGrid &grid) -> std::function<void()> {
             for (int column = 0; column < grid.model()->columnCount(); ++column) {
                 if (column == grid.currentIndex().column() || grid.isColumnHidden(column))
                     continue;
                 if (auto act = clickInSight(*grid.viewport(), cell(grid, grid.currentRecordRow(), column)))
                     return act;
             }
             return {};
         }},
        {"a click on another row", true,
         [cell](QWidget &, ui::DataGrid &grid) -> std::function<void()> {
             for (int row = 0; row < grid.rowCount(); ++row) {
                 if (row == grid.currentRecordRow())
                     continue;
                 if (auto act = clickInSight(*grid.viewport(), cell(grid, row, grid.currentIndex().column())))
                     return act;
             }
             return {};
         }},
        {"a click on the scroll bar", true,
         [](QWidget &, ui::DataGrid &grid) -> std::function<void()> {
             auto *bar = grid.findChild<QScrollBar *>(QStringLiteral("recordScrollBar"));
             if (!bar)
                 return {};
             return clickInSight(*bar, QRect(0, bar->height() - bar->width(), bar->width(), bar->width()));
         }},
        {"a click on the column titles", true,
         [](QWidget &, ui::DataGrid &grid) -> std::function<void()> {
             QHeaderView &titles = *grid.horizontalHeader();
             const int column = grid.currentIndex().column();
             return clickInSight(*titles.viewport(), QRect(titles.sectionViewportPosition(column), 0,
                                                          titles.sectionSize(column), titles.height()));
         }},
        {"a click on another tab page", true,
         [](QWidget &form, ui::DataGrid &grid) -> std::function<void()> {
             for (QTabBar *tabs : form.findChildren<QTabBar *>()) {
                 if (!tabs->isVisible() || !tabs->parentWidget()->isAncestorOf(&grid))
                     continue;
                 for (int tab = 0; tab < tabs->count(); ++tab) {
                     if (tab == tabs->currentIndex() || !tabs->isTabVisible(tab) || !tabs->isTabEnabled(tab))
                         continue;
                     if (auto act = clickInSight(*tabs, tabs->tabRect(tab)))
                         return act;
                 }
             }
             return {};
         }},
        pageWheel("the wheel over the tabs, away", true),
        pageWheel("the wheel over the tabs, towards", false),
        pageKey("Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier),
        pageKey("Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier),
        pageKey("Ctrl+PgUp", Qt::Key_PageUp, Qt::ControlModifier, -1),
        pageKey("Ctrl+PgDn", Qt::Key_PageDown, Qt::ControlModifier, 1),
        {"the window made smaller", false, [](QWidget &form, ui::DataGrid &) { return resizedBy(form, 0.6); }},
        {"the window made larger", false, [](QWidget &form, ui::DataGrid &) { return resizedBy(form, 1.6); }},
    };
}

// A close or a cancel of the form, by the mouse or the window manager:
// none where the form has no such way.
struct CellClose
{
    const char *name;
    std::function<std::function<void()>(QWidget &form)> find;
};

inline QList<CellClose> cellCloses()
{
    return {
        {"a click on the cancel button",
         [](QWidget &form) -> std::function<void()> {
             for (QAbstractButton *button : form.findChildren<QAbstractButton *>()) {
                 const QString text = button->text().remove(u'&');
                 if (button->isVisible() && (text == QStringLiteral("Abbrechen") || text == QStringLiteral("Abbruch")))
                     return clickInSight(*button, button->rect());
             }
             return {};
         }},
        {"the window's close button",
         [](QWidget &form) -> std::function<void()> { return [&form] { EXPECT_TRUE(windowmanager::close(form)); }; }},
        {"a click on \"Schließen\"",
         [](QWidget &form) -> std::function<void()> {
             auto *item = form.findChild<QAction *>(QStringLiteral("Schliessen1"));
             auto *bar = form.findChild<QMenuBar *>();
             if (!item || !bar || !bar->isVisible())
                 return {};
             return clickInSight(*bar, bar->actionGeometry(item));
         }},
    };
}

// The grid's cell of that column opened and the text typed into it, for a
// close by the way: the close, or none (the cell closed again) where the
// cell opens none or the form has no such way.
inline std::function<void()> typedIntoCellFor(const CellClose &way, QWidget &form, ui::DataGrid &grid, int column,
                                              const QString &text)
{
    if (!openCell(grid, column))
        return {};
    const std::function<void()> act = way.find(form);
    if (!act) {
        grid.dropOpenEditor();
        return {};
    }
    windowsystem::type(&grid, text);
    return act;
}

// The grid's cell of that column opened, the text typed into it and the
// form closed by the way: closed at the first go, nothing said. False where
// the cell opens none or the form has no such way.
inline bool closeFromRefusedCell(const CellClose &way, QWidget &form, ui::DataGrid &grid, int column,
                                 const QString &text)
{
    const std::function<void()> act = typedIntoCellFor(way, form, grid, column, text);
    if (!act)
        return false;
    EchteMeldungen boxes;
    act();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }, 10000)) << "the form keeps the clerk";
    QApplication::processEvents();
    EXPECT_TRUE(boxes.texte.isEmpty()) << boxes.texte.join(u'|').toStdString();
    return true;
}

// Another workstation on the store, on one record: it holds the record in
// edit from `take` to `release`, or (`deletes`) deletes it at `take`.
class OtherWorkstation
{
public:
    OtherWorkstation(const db::Database &store, const QString &table, const QVariantList &key, bool deletes)
        : database_(store.aliasName()), deletes_(deletes)
    {
        database_.setPath(store.path());
        database_.open();
        table_ = std::make_unique<db::Table>(database_, table);
        table_->open();
        EXPECT_TRUE(table_->findKey(key)) << "no record under the key";
    }

    const char *name() const { return deletes_ ? "the record deleted elsewhere" : "the record held elsewhere"; }
    // A part of what the clerk is told.
    QString says() const
    {
        return deletes_ ? QStringLiteral("von einem anderen Benutzer") : QStringLiteral("anderen Arbeitsplatz");
    }
    bool deletes() const { return deletes_; }
    void take() { deletes_ ? table_->remove() : table_->edit(); }
    void release()
    {
        if (!deletes_)
            table_->cancel();
    }

private:
    db::Database database_;
    std::unique_ptr<db::Table> table_;
    bool deletes_;
};

// The grid's cell of that column opened, a valid text typed into it, the
// record taken by the other workstation and the form closed by the way:
// told once why, the form open, the clerk in the cell with the text. Then
// (the record released, or gone) the same way closes it, nothing said. False
// where the cell opens none or the form has no such way.
inline bool closeFromCellTheStoreRefuses(const CellClose &way, QWidget &form, ui::DataGrid &grid, int column,
                                         const QString &text, OtherWorkstation &other)
{
    const std::function<void()> act = typedIntoCellFor(way, form, grid, column, text);
    if (!act)
        return false;
    other.take();
    const LeftCell left = leaveRefusedCell(form, grid, act);
    EXPECT_TRUE(left.settled);
    EXPECT_TRUE(left.messages.size() == 1 && left.messages.first().contains(other.says()))
        << left.messages.join(u'|').toStdString();
    EXPECT_TRUE(left.formShown) << "closed, the text gone";
    EXPECT_TRUE(left.editorOpen);
    EXPECT_EQ(left.cellText, text) << "the focus is in " << left.focus.toStdString();
    if (!left.formShown)
        return true;
    other.release();
    EchteMeldungen boxes;
    if (const std::function<void()> again = way.find(form))
        again();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }, 10000)) << boxes.texte.join(u'|').toStdString();
    QApplication::processEvents();
    EXPECT_TRUE(boxes.texte.isEmpty()) << boxes.texte.join(u'|').toStdString();
    return true;
}

// The grid's cell of that column opened, the text typed into it and the
// cell left by the way; none where the cell opens none or the form has no
// place for the way.
inline std::optional<LeftCell> leaveCellBy(const CellExit &way, QWidget &form, ui::DataGrid &grid, int column,
                                           const QString &text)
{
    if (!openCell(grid, column))
        return std::nullopt;
    const std::function<void()> act = way.find(form, grid);
    if (!act) {
        grid.dropOpenEditor();
        return std::nullopt;
    }
    windowsystem::type(&grid, text);
    return leaveRefusedCell(form, grid, act, way.leaves);
}

// The clerk back in the cell with the text: told once (the message begins
// with `refusal`) where the way left the cell, nothing where it did not.
inline void expectBackInCell(const LeftCell &left, const CellExit &way, const QString &text, const QString &refusal)
{
    EXPECT_TRUE(left.settled);
    if (way.leaves)
        EXPECT_TRUE(left.messages.size() == 1 && left.messages.first().startsWith(refusal))
            << left.messages.join(u'|').toStdString();
    else
        EXPECT_TRUE(left.messages.isEmpty()) << left.messages.join(u'|').toStdString();
    EXPECT_TRUE(left.formShown);
    EXPECT_TRUE(left.editorOpen);
    EXPECT_EQ(left.cellText, text) << "the focus is in " << left.focus.toStdString();
}
