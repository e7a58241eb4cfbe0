#pragma once

// A grid's cell entered from the open one beside it as the clerk enters it
// (the keys, a click), and a key typed there: the key replaces what the
// cell held, however it was entered.

#include "support/RefusedCell.h"

#include "platform/ui/DataGrid.h"

#include <QClipboard>
#include <QGuiApplication>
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
    // The way starts with no cell open, the grid's current cell the one it
    // would start from.
    bool withNoCellOpen = false;
    // It starts in the column it enters (a line up or down).
    bool inItsColumn = false;
    // It enters the cell on the next line.
    bool nextLine = false;
};

// A click with the X server's mouse (or the window system's, without a
// window manager) on the cell of column `to` on the line `lines` below the
// current one, the cell scrolled into sight in the grid and on its page;
// none where it cannot come into sight.
inline std::function<void()> clickOnCell(ui::DataGrid &grid, int to, int lines)
{
    const QModelIndex cell = grid.model()->index(grid.currentRecordRow() + lines, to);
    if (!cell.isValid())
        return {};
    grid.scrollTo(cell);
    for (QWidget *w = grid.parentWidget(); w; w = w->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(w); area && area->widget()) {
            const QPoint at = grid.viewport()->mapTo(area->widget(), grid.visualRect(cell).center());
            area->ensureVisible(at.x(), at.y());
        }
    }
    if (!clickInSight(*grid.viewport(), grid.visualRect(cell)))
        return {};
    // Left and right of the middle by turns: a form shown where the last
    // one stood takes no click of the next case for a double click.
    static bool left = false;
    left = !left;
    const QRect area = grid.visualRect(cell).intersected(grid.viewport()->rect());
    const QPoint at = area.center() + QPoint(left ? -area.width() / 4 : area.width() / 4, 0);
    return [&grid, at] {
        if (windowmanager::present())
            EXPECT_TRUE(windowmanager::click(*grid.viewport(), at));
        else
            windowsystem::click(grid.viewport(), at);
    };
}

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
        {"a click", false, [](ui::DataGrid &grid, int to) { return clickOnCell(grid, to, 0); }},
    };
}

// Every way a clerk enters a cell: those from the open cell beside it on
// its line (cellEntries), a click onto the next line from an open cell and
// with none open, and Down from an open cell.
inline QList<CellEntry> waysIntoACell()
{
    const auto nextLine = [](ui::DataGrid &grid, int to) { return clickOnCell(grid, to, 1); };
    return cellEntries()
           + QList<CellEntry>{
               {"a click onto the next line, from an open cell", false, nextLine, false, false, true},
               {"a click onto the next line, no cell open", false, nextLine, true, false, true},
               {"Down from an open cell", false,
                [](ui::DataGrid &grid, int) -> std::function<void()> {
                    return [&grid] { windowsystem::key(QApplication::focusWidget(), Qt::Key_Down); };
                },
                false, true, true},
           };
}

// The cell of column `from` on the grid's current line opened, `typed`
// typed into it (nothing: left as it is), the cell of column `to` entered
// by the way, and the first key pressed there (`press`): what that cell
// reads then (where the clerk is elsewhere, where); none where the form has
// no place for the way.
inline std::optional<QString> firstKeyAfterEntering(ui::DataGrid &grid, int from, int to, const QString &typed,
                                                    const CellEntry &way, const std::function<void()> &press)
{
    const int start = way.inItsColumn ? to : from;
    if (way.withNoCellOpen) {
        grid.setFocus();
        grid.setCurrentIndex(grid.model()->index(std::max(0, grid.currentRecordRow()), start));
    } else if (!openCell(grid, start)) {
        return QStringLiteral("(the cell left opens no editor)");
    } else {
        windowsystem::type(&grid, typed);
    }
    db::Table *lines = grid.dataSource() ? grid.dataSource()->dataSet() : nullptr;
    const db::Bookmark line = lines ? lines->bookmark() : db::Bookmark();
    const std::function<void()> enter = way.find(grid, to);
    if (!enter) {
        grid.dropOpenEditor();
        return std::nullopt;
    }
    enter();
    QApplication::processEvents();
    if (way.nextLine && lines && !QTest::qWaitFor([&] { return lines->bookmark() != line; }, 5000)) {
        // Where the X server's click went, and what moved meanwhile.
        if (windowmanager::present())
            ADD_FAILURE() << windowmanager::clickWitnessed().toStdString();
        return QStringLiteral("(still on the line)");
    }
    press();
    QApplication::processEvents();
    if (grid.currentIndex().column() != to)
        return QStringLiteral("(in column %1)").arg(grid.currentIndex().column());
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (!editor || !grid.isAncestorOf(editor))
        return QStringLiteral("(the cell entered is not open)");
    return editor->text();
}

// ... "7" typed as the first key.
inline std::optional<QString> sevenAfterEntering(ui::DataGrid &grid, int from, int to, const QString &typed,
                                                 const CellEntry &way)
{
    return firstKeyAfterEntering(grid, from, to, typed, way,
                                 [&grid] { windowsystem::type(&grid, QStringLiteral("7")); });
}

// A form whose grid is typed into and whose button stores and closes it.
struct StoringForm
{
    std::unique_ptr<QWidget> form;
    ui::DataGrid *grid;
    QAbstractButton *store;
};

// The first key in a cell just entered, and what the cell reads then.
struct FirstKey
{
    const char *name;
    std::function<void(ui::DataGrid &grid)> press;
    QString reads;
    // What it reads is a value the cell's field takes.
    bool taken = true;
};

// The keys of those X names pressed on the X server's keyboard, waiting
// until the cell acted on them (it no longer holds `held`).
inline std::function<void(ui::DataGrid &grid)> pressingInCell(const QString &held, const QStringList &names)
{
    return [held, names](ui::DataGrid &grid) {
        EXPECT_TRUE(windowmanager::keys(names));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
                return editor && grid.isAncestorOf(editor) && editor->text() != held;
            },
            5000))
            << "the cell did not act on the key";
    };
}

// The X server's keyboard set to the German layout, and `pasted` put on
// the clipboard, for the keys below.
inline void germanKeysPasting(const QString &pasted)
{
    EXPECT_TRUE(windowmanager::germanKeyboard()) << "no German keyboard";
    QGuiApplication::clipboard()->setText(pasted);
}

// The first keys of every kind on the X server's German keyboard: a dead
// key and its letter, Backspace, Delete, a paste of `pasted` by Ctrl+V and
// by Shift+Ins, and a letter, into a cell holding `held`: each waits until
// the cell acted on it.
inline QList<FirstKey> germanFirstKeys(const QString &held, const QString &pasted)
{
    germanKeysPasting(pasted);
    return {
        {"´ then e", pressingInCell(held, {QStringLiteral("dead_acute"), QStringLiteral("e")}), QStringLiteral("é")},
        {"^ then e", pressingInCell(held, {QStringLiteral("dead_circumflex"), QStringLiteral("e")}), QStringLiteral("ê")},
        {"Backspace", pressingInCell(held, {QStringLiteral("BackSpace")}), QString()},
        {"Delete", pressingInCell(held, {QStringLiteral("Delete")}), QString()},
        {"Ctrl+V", pressingInCell(held, {QStringLiteral("ctrl+v")}), pasted},
        {"Shift+Ins", pressingInCell(held, {QStringLiteral("shift+Insert")}), pasted},
        {"a letter", pressingInCell(held, {QStringLiteral("q")}), QStringLiteral("q")},
    };
}

// The same keys into a cell of numbers: the dead key makes "²" of a 2,
// which the cell shows and its field refuses; the letter is a digit.
inline QList<FirstKey> germanFirstKeysForNumbers(const QString &held, const QString &pasted)
{
    germanKeysPasting(pasted);
    return {
        {"^ then 2", pressingInCell(held, {QStringLiteral("dead_circumflex"), QStringLiteral("2")}),
         QStringLiteral("²"), false},
        {"Backspace", pressingInCell(held, {QStringLiteral("BackSpace")}), QString()},
        {"Delete", pressingInCell(held, {QStringLiteral("Delete")}), QString()},
        {"Ctrl+V", pressingInCell(held, {QStringLiteral("ctrl+v")}), pasted},
        {"Shift+Ins", pressingInCell(held, {QStringLiteral("shift+Insert")}), pasted},
        {"a digit", pressingInCell(held, {QStringLiteral("7")}), QStringLiteral("7")},
    };
}

// Every way from the cell of column `left` into the one of `right` (or
// back), the cell left typed into (`typed`; none: only as it was) or as it
// was (holding `held`, as the one entered does), then each first key: the
// cell entered reads what the key made of it; Enter takes it and a click on
// the form's button stores it. `open` shows the form on the stored rows;
// `stored` reads a column's field from the store.
inline void firstKeyEveryWay(int left, int right, const QString &typed, const QString &held,
                             const QList<FirstKey> &keys, const std::function<StoringForm()> &open,
                             const std::function<QString(int)> &stored)
{
    for (const CellEntry &way : cellEntries()) {
        for (const bool typing : {true, false}) {
            if (typing && typed.isEmpty())
                continue;
            for (const FirstKey &key : keys) {
                SCOPED_TRACE(testing::Message() << way.name << (typing ? ", typed into" : ", left as it was") << ", then "
                                                << key.name);
                const StoringForm shown = open();
                ASSERT_TRUE(windowmanager::showActive(*shown.form));
                const int from = way.backwards ? right : left;
                const int to = way.backwards ? left : right;
                ui::DataGrid &grid = *shown.grid;
                const std::optional<QString> read = firstKeyAfterEntering(grid, from, to, typing ? typed : QString(),
                                                                          way, [&] { key.press(grid); });
                ASSERT_TRUE(read) << "no place in sight for the way";
                EXPECT_EQ(*read, key.reads);
                windowsystem::key(shown.grid, Qt::Key_Return);
                ASSERT_TRUE(windowmanager::click(*shown.store, shown.store->rect().center()));
                ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.form->isVisible(); }, 10000));
                EXPECT_EQ(stored(to), key.reads);
                EXPECT_EQ(stored(from), typing ? typed : held);
            }
        }
    }
}

// ... "7" typed as the first key.
inline void typeSevenEveryWay(int left, int right, const QString &typed, const QString &held,
                              const std::function<StoringForm()> &open, const std::function<QString(int)> &stored)
{
    const FirstKey seven = {"7", [](ui::DataGrid &grid) { windowsystem::type(&grid, QStringLiteral("7")); },
                            QStringLiteral("7")};
    firstKeyEveryWay(left, right, typed, held, {seven}, open, stored);
}

// Every way into a cell (waysIntoACell) from the cell of column `left` into
// the one of `right` (or back), left as it was, then each first key: the
// cell entered reads what the key made of it; Enter takes it and a click on
// the form's button stores it on the line entered. A text its field refuses
// is taken back with Esc: the line keeps `held`. `open` shows the form on
// its first line with another below it, both cells of each holding `held`;
// `stored` reads a column's field of a line (its key) from the store.
inline void firstKeysEveryWayIn(int left, int right, const QString &held, const QList<FirstKey> &keys,
                                const std::function<StoringForm()> &open,
                                const std::function<QString(const QVariantList &line, int column)> &stored)
{
    for (const CellEntry &way : waysIntoACell()) {
        for (const FirstKey &key : keys) {
            SCOPED_TRACE(testing::Message() << way.name << ", then " << key.name);
            const StoringForm shown = open();
            ASSERT_TRUE(windowmanager::showActive(*shown.form));
            ui::DataGrid &grid = *shown.grid;
            const int from = way.backwards ? right : left;
            const int to = way.backwards ? left : right;
            const std::optional<QString> read =
                firstKeyAfterEntering(grid, from, to, QString(), way, [&] { key.press(grid); });
            ASSERT_TRUE(read) << "no place in sight for the way";
            EXPECT_EQ(*read, key.reads);
            const QVariantList line = lineKey(grid);
            windowsystem::key(&grid, key.taken ? Qt::Key_Return : Qt::Key_Escape);
            ASSERT_TRUE(windowmanager::click(*shown.store, shown.store->rect().center()));
            ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.form->isVisible(); }, 10000));
            EXPECT_EQ(stored(line, to), key.taken ? key.reads : held);
        }
    }
}
