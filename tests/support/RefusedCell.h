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

// A click on the form's button of that object name.
inline CellClose clickToClose(const char *name, const QString &button)
{
    return {name, [button](QWidget &form) -> std::function<void()> {
                auto *target = form.findChild<QAbstractButton *>(button);
                return target ? clickInSight(*target, target->rect()) : std::function<void()>();
            }};
}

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
// `byKey`: the cell is opened by the text's first key, not before it.
inline std::function<void()> typedIntoCellFor(const CellClose &way, QWidget &form, ui::DataGrid &grid, int column,
                                              const QString &text, QString *openedOn = nullptr, bool byKey = false)
{
    if (byKey) {
        grid.setFocus();
        grid.setCurrentIndex(grid.model()->index(std::max(0, grid.currentRecordRow()), column));
    } else if (!openCell(grid, column)) {
        return {};
    }
    if (auto *editor = qobject_cast<QLineEdit *>(grid.indexWidget(grid.currentIndex())); openedOn && editor)
        *openedOn = editor->text();
    const std::function<void()> act = way.find(form);
    if (!act) {
        grid.dropOpenEditor();
        return {};
    }
    windowsystem::type(&grid, text);
    if (byKey && !grid.editorOpen())
        return {};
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

// What another workstation does to the record of the clerk's cell while
// his text is in it: holds it in edit until the clerk's first close; writes
// another value into a field of it; holds it, then writes that value and
// lets go after the clerk's first close; deletes it. Or writes another
// value into the clerk's own cell: before he opens it, before he types into
// it (the first key opening it, acting on the text read before), or while
// it is open.
enum class Elsewhere { Holds, Changes, HoldsThenChanges, Deletes, ChangesCellBefore, ChangesCellBeforeKey, ChangesCell };

// Every case, the other's field beside the clerk's first.
inline const QList<Elsewhere> everyElsewhere = {
    Elsewhere::Holds,       Elsewhere::Changes,           Elsewhere::HoldsThenChanges, Elsewhere::Deletes,
    Elsewhere::ChangesCellBefore, Elsewhere::ChangesCellBeforeKey, Elsewhere::ChangesCell};

inline bool inTheCell(Elsewhere what)
{
    return what == Elsewhere::ChangesCellBefore || what == Elsewhere::ChangesCellBeforeKey
           || what == Elsewhere::ChangesCell;
}

inline const char *elsewhereName(Elsewhere what)
{
    switch (what) {
    case Elsewhere::Holds: return "the record held elsewhere";
    case Elsewhere::Changes: return "another value written into it elsewhere";
    case Elsewhere::HoldsThenChanges: return "the record held elsewhere, then another value written into it";
    case Elsewhere::Deletes: return "the record deleted elsewhere";
    case Elsewhere::ChangesCellBefore: return "another value written into the cell elsewhere before it was opened";
    case Elsewhere::ChangesCellBeforeKey:
        return "another value written into the cell elsewhere before a key opened it";
    case Elsewhere::ChangesCell: return "another value written into the open cell elsewhere";
    }
    return "";
}

// Another workstation on the store, on one record: what it does
// (Elsewhere) at `take`, and at `release` after the clerk's first close.
// A value it writes goes into `field`.
class OtherWorkstation
{
public:
    OtherWorkstation(const db::Database &store, const QString &table, const QVariantList &key, Elsewhere what,
                     const QString &field = {}, const QVariant &value = {})
        : database_(store.aliasName()), what_(what), field_(field), value_(value)
    {
        database_.setPath(store.path());
        database_.open();
        table_ = std::make_unique<db::Table>(database_, table);
        table_->open();
        EXPECT_TRUE(table_->findKey(key)) << "no record under the key";
    }
    OtherWorkstation(const db::Database &store, const QString &table, const QVariantList &key, bool deletes)
        : OtherWorkstation(store, table, key, deletes ? Elsewhere::Deletes : Elsewhere::Holds)
    {
    }

    const char *name() const { return elsewhereName(what_); }
    // A part of what the clerk is told first.
    QString says() const
    {
        return deletes() ? QStringLiteral("von einem anderen Benutzer") : QStringLiteral("anderen Arbeitsplatz");
    }
    bool deletes() const { return what_ == Elsewhere::Deletes; }
    Elsewhere what() const { return what_; }
    // Its work done before the clerk opens his cell.
    bool before() const { return what_ == Elsewhere::ChangesCellBefore || what_ == Elsewhere::ChangesCellBeforeKey; }
    bool beforeKey() const { return what_ == Elsewhere::ChangesCellBeforeKey; }
    // The value it writes as the clerk's column shows it.
    QString shown() const { return table_->fieldByName(field_).displayText(); }
    void take()
    {
        switch (what_) {
        case Elsewhere::Holds:
        case Elsewhere::HoldsThenChanges:
            table_->edit();
            break;
        case Elsewhere::Changes:
        case Elsewhere::ChangesCellBefore:
        case Elsewhere::ChangesCellBeforeKey:
        case Elsewhere::ChangesCell:
            table_->edit();
            write();
            break;
        case Elsewhere::Deletes:
            table_->remove();
            break;
        }
    }
    void release()
    {
        if (what_ == Elsewhere::Holds)
            table_->cancel();
        else if (what_ == Elsewhere::HoldsThenChanges)
            write();
    }

private:
    void write()
    {
        table_->fieldByName(field_).setValue(value_);
        table_->post();
    }

    db::Database database_;
    std::unique_ptr<db::Table> table_;
    Elsewhere what_;
    QString field_;
    QVariant value_;
};

// One close of a form and what came of it.
struct CloseSeen
{
    QStringList said;
    bool closed = false;
    bool editorOpen = false;
    QString cellText;
};

// What one close should bring: a part of the one message said (empty:
// nothing said), and whether the form closes; where the other wrote into
// the clerk's cell, a second part naming the value stored there now, and
// the grid showing it under the clerk's text.
struct CloseExpected
{
    QString says;
    bool closes;
    // Kept open with the clerk's text; otherwise it goes with the line gone,
    // the lines shown as stored now (where keys move).
    bool keepsText = true;
    bool namesStoredNow = false;
};

inline const QString heldWords = QStringLiteral("anderen Arbeitsplatz");
inline const QString changedWords = QStringLiteral("von einem anderen Benutzer geändert.");
inline const QString goneWords = QStringLiteral("gelöscht.");

// The closes a storing close makes of a cell whose record another
// workstation held, changed or deleted meanwhile, until the form closes:
// the record's key moving (lines: keyMoves), a changed one is said and
// shown first, then stored; elsewhere it is stored at once onto the
// record as it is stored now.
inline QList<CloseExpected> storingCloses(Elsewhere what, bool keyMoves)
{
    switch (what) {
    case Elsewhere::Holds:
        return {{heldWords, false}, {{}, true}};
    case Elsewhere::Changes:
        return keyMoves ? QList<CloseExpected>{{changedWords, false}, {{}, true}} : QList<CloseExpected>{{{}, true}};
    case Elsewhere::HoldsThenChanges:
        return keyMoves ? QList<CloseExpected>{{heldWords, false}, {changedWords, false}, {{}, true}}
                        : QList<CloseExpected>{{heldWords, false}, {{}, true}};
    case Elsewhere::Deletes:
        return {{goneWords, false, !keyMoves}, {{}, true}};
    case Elsewhere::ChangesCellBefore:
        return {{{}, true}};
    case Elsewhere::ChangesCellBeforeKey:
    case Elsewhere::ChangesCell:
        return {{changedWords, false, true, true}, {{}, true}};
    }
    return {};
}

// The grid's cell of that column opened, `text` typed into it, the other
// workstation's work taken (none: no other), and the form closed by the
// way as often as `expected` has closes, the other's release after the
// first: each close says what it expects (once, or nothing) and closes or
// keeps the clerk in the cell with the text. False where the cell opens
// none or the form has no such way.
inline bool closeAsExpected(const CellClose &way, QWidget &form, ui::DataGrid &grid, int column, const QString &text,
                            OtherWorkstation *other, const QList<CloseExpected> &expected)
{
    // The other's value is what a cell opened after it was stored shows.
    const bool before = other && other->before();
    if (before)
        other->take();
    QString openedOn;
    const bool byKey = other && other->beforeKey();
    const std::function<void()> act = typedIntoCellFor(way, form, grid, column, text, &openedOn, byKey);
    if (!act)
        return false;
    if (before && !byKey)
        EXPECT_EQ(openedOn, other->shown()) << "the cell opened on the text read before";
    else if (other)
        other->take();
    for (int round = 0; round < expected.size(); ++round) {
        SCOPED_TRACE(testing::Message() << "close " << round + 1);
        const CloseExpected &close = expected.at(round);
        const std::function<void()> again = round == 0 ? act : way.find(form);
        if (!again) {
            ADD_FAILURE() << "no way to close again";
            return true;
        }
        if (close.closes && close.says.isEmpty()) {
            EchteMeldungen boxes;
            again();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }, 10000))
                << "the form keeps the clerk: " << boxes.texte.join(u'|').toStdString();
            QApplication::processEvents();
            EXPECT_TRUE(boxes.texte.isEmpty()) << boxes.texte.join(u'|').toStdString();
            return true;
        }
        const LeftCell left = leaveRefusedCell(form, grid, again);
        EXPECT_TRUE(left.settled);
        EXPECT_TRUE(left.messages.size() == 1 && left.messages.first().contains(close.says))
            << left.messages.join(u'|').toStdString();
        if (close.namesStoredNow && other) {
            const QString now = QStringLiteral("steht jetzt '%1'").arg(other->shown());
            EXPECT_TRUE(left.messages.size() == 1 && left.messages.first().contains(now))
                << left.messages.join(u'|').toStdString();
            EXPECT_EQ(grid.cellText(grid.currentRecordRow(), column), other->shown()) << "the grid under the cell";
        }
        if (close.closes) {
            EXPECT_FALSE(left.formShown) << "the form keeps the clerk";
            return true;
        }
        EXPECT_TRUE(left.formShown) << "closed, the text gone: " << left.messages.join(u'|').toStdString();
        if (!left.formShown)
            return true;
        if (close.keepsText) {
            EXPECT_TRUE(left.editorOpen);
            EXPECT_EQ(left.cellText, text) << "the focus is in " << left.focus.toStdString();
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !grid.editorOpen(); }, 5000)) << "the text kept";
        }
        if (round == 0 && other)
            other->release();
    }
    return true;
}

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

// The key of the line the grid's dataset stands on.
inline QVariantList lineKey(ui::DataGrid &grid)
{
    db::Table &lines = *grid.dataSource()->dataSet();
    QVariantList key;
    for (const QString &field : lines.definition().primaryKey)
        key << lines.fieldByName(field).value();
    return key;
}

// A close of a form that stores what its grid took ("OK", or a cancel that
// stores: it lets a text the cell refuses go).
struct StoringClose
{
    CellClose way;
    bool cancel;
};

// A grid typed into on a dialog, for the table of its storing closes:
// `open` shows it anew on the stored rows, the clerk on its first line;
// the clerk types `text` (a text the column takes) or `refused` (one its
// field refuses; empty: none does) into `column`; another workstation
// writes `otherValue` into `otherField` of that line; `fresh` puts the
// rows back as they were; `stored` reads a field of a line (its key).
struct DialogGrid
{
    const db::Database *store;
    std::function<std::unique_ptr<QWidget>()> open;
    std::function<ui::DataGrid *(QWidget &)> grid;
    int column;
    QString text;
    QString refused;
    QString otherField;
    QVariant otherValue;
    QList<StoringClose> closes;
    std::function<void()> fresh;
    std::function<QVariant(const QVariantList &line, const QString &field)> stored;
    // What another workstation writes into the clerk's own cell.
    QVariant cellValue;
};

// Every storing close of the dialog × what another workstation did to the
// line of the clerk's text (held, changed, held then changed, deleted), and
// a text the cell refuses: what each close says, whether the dialog closes,
// and what the store holds then. A line changed is stored with the clerk's
// text and the other's value; a line deleted stays deleted; a text refused
// goes with a cancel, and keeps the clerk with "OK" until Esc takes it back.
// The line after the current one given `text` in `field` by the form's
// own dataset, as a cell typed into and left gives it, the dataset back
// where it stood: its key, none where there is no such line.
inline QVariantList nextLineWritten(ui::DataGrid &grid, const QString &field, const QString &text)
{
    db::Table &lines = *grid.dataSource()->dataSet();
    lines.next();
    if (lines.eof())
        return {};
    const QVariantList key = lineKey(grid);
    lines.edit();
    lines.fieldByName(field).setAsString(text);
    lines.post();
    lines.prior();
    return key;
}

inline void everyStoringClose(const DialogGrid &dialog)
{
    for (const StoringClose &close : dialog.closes) {
        for (const Elsewhere what : everyElsewhere) {
            SCOPED_TRACE(testing::Message() << close.way.name << ", " << elsewhereName(what));
            dialog.fresh();
            const std::unique_ptr<QWidget> form = dialog.open();
            ASSERT_TRUE(windowmanager::showActive(*form));
            ui::DataGrid &grid = *dialog.grid(*form);
            db::Table &lines = *grid.dataSource()->dataSet();
            const QVariantList line = lineKey(grid);
            const QString field = grid.columns().at(dialog.column).fieldName;
            // What the form stored on the line beside it stays, whatever came
            // of this one.
            const QVariantList neighbour = nextLineWritten(grid, field, dialog.text);
            ASSERT_FALSE(neighbour.isEmpty());
            const QString otherField = inTheCell(what) ? field : dialog.otherField;
            const QVariant otherValue = inTheCell(what) ? dialog.cellValue : dialog.otherValue;
            OtherWorkstation other(*dialog.store, lines.tableName(), line, what, otherField, otherValue);
            ASSERT_TRUE(closeAsExpected(close.way, *form, grid, dialog.column, dialog.text, &other,
                                        storingCloses(what, lines.keyMoves())));
            EXPECT_EQ(dialog.stored(neighbour, field).toString(), dialog.text) << "the line beside it";
            if (what == Elsewhere::Deletes) {
                EXPECT_FALSE(dialog.stored(line, field).isValid()) << "the line back";
                continue;
            }
            EXPECT_EQ(dialog.stored(line, field).toString(), dialog.text);
            if (what != Elsewhere::Holds && !inTheCell(what)) {
                EXPECT_EQ(dialog.stored(line, dialog.otherField), dialog.otherValue);
            }
        }
        if (dialog.refused.isEmpty())
            continue;
        SCOPED_TRACE(testing::Message() << close.way.name << ", a text the cell refuses");
        dialog.fresh();
        const std::unique_ptr<QWidget> form = dialog.open();
        ASSERT_TRUE(windowmanager::showActive(*form));
        ui::DataGrid &grid = *dialog.grid(*form);
        const QVariantList line = lineKey(grid);
        const QString field = grid.columns().at(dialog.column).fieldName;
        const QVariant before = dialog.stored(line, field);
        const QVariantList neighbour = nextLineWritten(grid, field, dialog.text);
        ASSERT_FALSE(neighbour.isEmpty());
        const QList<CloseExpected> expected = close.cancel
                                                  ? QList<CloseExpected>{{{}, true}}
                                                  : QList<CloseExpected>{{QStringLiteral("kein gültiger Wert"), false}};
        ASSERT_TRUE(closeAsExpected(close.way, *form, grid, dialog.column, dialog.refused, nullptr, expected));
        if (form->isVisible()) {
            const auto [afterEsc, saidThen] = escapeInCell(grid);
            EXPECT_TRUE(saidThen.isEmpty()) << saidThen.join(u'|').toStdString();
            EchteMeldungen boxes;
            if (const std::function<void()> again = close.way.find(*form))
                again();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); }, 10000));
            EXPECT_TRUE(boxes.texte.isEmpty()) << boxes.texte.join(u'|').toStdString();
        }
        EXPECT_EQ(dialog.stored(line, field), before);
        EXPECT_EQ(dialog.stored(neighbour, field).toString(), dialog.text) << "the line beside it";
    }
}
