// The open cell: its editor opened, kept, committed, left or dropped; what
// is typed in it kept on its record while the rows are read anew; a press
// that would leave it tried against it first.
#include "DataGrid.h"

#include "private/GridModel.h"

#include "Action.h"
#include "Captions.h"
#include "DataControls.h"
#include "Dialogs.h"
#include "FormCore.h"
#include "Guard.h"
#include "PostErrors.h"

#include "platform/db/DataSource.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/sys/InputQuote.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace ui {

namespace {

// Said where the record of an open cell, changed by another workstation,
// is shown as stored now with the clerk's text still in the cell.
QString changedMeanwhile()
{
    return QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer geändert.");
}

} // namespace

bool DataGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    if (!QTableView::edit(index, trigger, event))
        return false;
    if (state() != EditingState)
        return true;
    // The editor of a cell the clerk had scrolled away from comes into sight.
    scrollTo(index);
    openedFor_.clear();
    openedRow_.clear();
    if (active()) {
        noteOpenedFor(*table());
        if (openEditor() != began_.first)
            noteBeginning(index, trigger);
    }
    // The window's presses are seen before any control takes the focus
    // for them.
    if (QWindow *handle = window()->windowHandle(); handle && handle != pressesOf_) {
        if (pressesOf_)
            pressesOf_->removeEventFilter(this);
        pressesOf_ = handle;
        handle->installEventFilter(this);
    }
    // So are the wheel and the mnemonics of the tabs over the cell's page.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        for (QTabBar *tabs : w->findChildren<QTabBar *>(Qt::FindDirectChildrenOnly))
            tabs->installEventFilter(this);
        if (w->isWindow())
            break;
    }
    return true;
}

// The view opens the current cell for a key that types a character and
// hands the key on to it. A key that edits without one (Backspace, Delete,
// a paste) and an input method's text (a dead key's letter, a compose
// sequence) it leaves to nobody, or opens the cell without handing it on.
bool DataGrid::openCellFor(QEvent *event)
{
    if (readOnly_ || state() == EditingState || !currentIndex().isValid())
        return false;
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool erases = (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete)
                            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (!erases && !key->matches(QKeySequence::Paste))
            return false;
    } else if (event->type() == QEvent::InputMethod) {
        const auto *input = static_cast<QInputMethodEvent *>(event);
        if (input->commitString().isEmpty() && input->preeditString().isEmpty())
            return false;
    } else {
        return false;
    }
    if (!edit(currentIndex(), AnyKeyPressed, nullptr))
        return false;
    QWidget *editor = openEditor();
    if (!editor)
        return false;
    QCoreApplication::sendEvent(editor->focusProxy() ? editor->focusProxy() : editor, event);
    return true;
}

void DataGrid::inputMethodEvent(QInputMethodEvent *event)
{
    if (!openCellFor(event))
        QTableView::inputMethodEvent(event);
}

void DataGrid::noteOpenedFor(db::Table &table)
{
    openedFor_ = table.bookmark();
    openedRow_ = table.keyMoves() ? table.shownRecord().storeRow : QVariant();
}

bool DataGrid::onOpenedRecord() const
{
    if (!active() || table()->bookmark() != openedFor_)
        return false;
    return openedRow_.isNull() || !table()->keyMoves() || table()->shownRecord().storeRow == openedRow_;
}

void DataGrid::noteBeginning(const QModelIndex &index, EditTrigger trigger)
{
    db::Table &dataset = *table();
    db::Field *field = dataset.findField(model_->columns().value(index.column()).fieldName);
    began_ = {openEditor(), field ? field->asString() : QString()};
    if (!field || reopening_ || dataset.state() != db::DatasetState::Browse)
        return;
    bool readAnew = false;
    guard([&] { readAnew = dataset.rereadCurrent(); }, objectName());
    if (!readAnew)
        return;
    // A key that opened the cell acted on the text the clerk saw; opened
    // otherwise, the cell shows what the store holds now.
    if (trigger == AnyKeyPressed)
        return;
    if (QWidget *editor = openEditor())
        itemDelegate()->setEditorData(editor, index);
    began_.second = field->asString();
}

bool DataGrid::storeHoldsAnother(db::Field &field, const QWidget *editor, const QString &text)
{
    db::Table &dataset = *table();
    if (!editor || began_.first != editor || dataset.state() != db::DatasetState::Browse || dataset.isEmpty()
        || field.readOnly())
        return false;
    // The edit reads the record anew under its lock: nobody changes it
    // between this look and the post.
    dataset.edit();
    const QString now = field.asString();
    if (now == began_.second || now == text)
        return false;
    dataset.cancel();
    return true;
}

QString DataGrid::storedNowNote(db::Field &field, const GridColumn &column, const QWidget *editor, const QString &text)
{
    const QString now = field.asString();
    if (!editor || began_.first != editor || now == began_.second || now == text)
        return {};
    // Seen now: the clerk's next close writes his text over it.
    began_.second = now;
    const QString caption = captionFromLabel(column.title);
    if (now.isEmpty())
        return QStringLiteral(" Das Feld '%1' ist jetzt leer.").arg(caption);
    return QStringLiteral(" Im Feld '%1' steht jetzt '%2'.").arg(caption, sys::inputQuote(columnText(&field, column)));
}

int DataGrid::openCellRow()
{
    QWidget *editor = openEditor();
    if (!editor)
        return -1;
    if (onOpenedRecord())
        return currentIndex().row();
    // The text was typed for another record than the list stands on now.
    auto *typing = qobject_cast<QLineEdit *>(editor);
    const QString typed = typing && typing->isModified() ? typing->text() : QString();
    const QString caption = captionFromLabel(model_->columns().value(currentIndex().column()).title);
    dropOpenEditor();
    sayTypedForAnotherRecord(typed, caption);
    return -1;
}

void DataGrid::sayTypedForAnotherRecord(const QString &typed, const QString &caption)
{
    if (typed.isEmpty())
        return;
    QTimer::singleShot(0, this, [typed, caption] {
        showError(QStringLiteral("Die Eingabe '%1' für das Feld '%2' wurde nicht übernommen: Die Liste steht "
                                 "inzwischen auf einem anderen Datensatz.")
                      .arg(sys::inputQuote(typed), caption));
    });
}

void DataGrid::holdOpenCell(const QList<GridColumn> &columns)
{
    auto *editor = qobject_cast<QLineEdit *>(openEditor());
    if (!editor)
        return;
    const GridColumn open = model_->columns().value(currentIndex().column());
    const bool stays = std::ranges::any_of(columns, [&](const GridColumn &column) {
        return !column.readOnly && column.fieldName.compare(open.fieldName, Qt::CaseInsensitive) == 0;
    });
    // Its column gone, the cell is left as an action leaves it; a refusal is said.
    if (!stays) {
        commitOpenEditor();
        dropOpenEditor();
        return;
    }
    heldCell_ = HeldCell{table(),
                         open.fieldName,
                         captionFromLabel(open.title),
                         editor->text(),
                         editor->isModified(),
                         editor->cursorPosition(),
                         editor->selectionStart(),
                         int(editor->selectedText().size()),
                         began_.first == editor ? std::optional<QString>(began_.second) : std::nullopt};
    dropOpenEditor();
}

void DataGrid::reopenHeldCell()
{
    if (!heldCell_ || !active() || model_->rowCount() == 0)
        return;
    const HeldCell held = *std::exchange(heldCell_, std::nullopt);
    if (table() != held.table || !onOpenedRecord()) {
        sayTypedForAnotherRecord(held.modified ? held.text : QString(), held.caption);
        return;
    }
    const QList<GridColumn> &columns = model_->columns();
    const auto column = std::ranges::find_if(columns, [&](const GridColumn &c) {
        return c.fieldName.compare(held.fieldName, Qt::CaseInsensitive) == 0;
    });
    if (column == columns.end())
        return;
    const QModelIndex cell = model_->index(model_->current(), int(column - columns.begin()));
    setCurrentIndex(cell);
    {
        QScopedValueRollback reopening(reopening_, true);
        if (!edit(cell, AllEditTriggers, nullptr))
            return;
    }
    if (held.began)
        began_ = {openEditor(), *held.began};
    auto *editor = qobject_cast<QLineEdit *>(openEditor());
    if (!editor || !held.modified)
        return;
    editor->setText(held.text);
    editor->setModified(true);
    if (held.selectionLength > 0)
        editor->setSelection(held.selectionStart, held.selectionLength);
    else
        editor->setCursorPosition(held.cursor);
}

void DataGrid::keepEditing()
{
    if (state() != EditingState && indexWidget(currentIndex()))
        setState(EditingState);
}

bool DataGrid::typingInCell(const QWidget *editor) const
{
    const QWidget *focus = window()->focusWidget();
    return editor && editor->isVisible() && focus && (focus == editor || editor->isAncestorOf(focus));
}

bool DataGrid::pressRefused(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        return std::exchange(pressDropped_, false);
    case QEvent::MouseButtonDblClick:
        return pressDropped_;
    case QEvent::MouseButtonPress:
        break;
    default:
        return false;
    }
    pressDropped_ = false;
    QWidget *editor = openEditor();
    if (!typingInCell(editor) || !pressLeavesCell(editor, static_cast<QMouseEvent *>(event)->position().toPoint()))
        return false;
    pressDropped_ = refusesLeaving();
    return pressDropped_;
}

bool DataGrid::refusesLeaving()
{
    // The second try after the clerk was told the record is gone: the
    // click goes on ("OK" closing the form), and the text with the record.
    if (dropRefusedCell(false))
        return false;
    commitOpenEditor();
    return refusal_ != Refusal::None;
}

bool DataGrid::pageChangeRefused(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel && event->type() != QEvent::Shortcut)
        return false;
    auto *tabs = qobject_cast<QTabBar *>(watched);
    QWidget *editor = openEditor();
    if (!tabs || !tabs->isVisible() || tabs->count() < 2 || !tabs->parentWidget()
        || !tabs->parentWidget()->isAncestorOf(this) || !typingInCell(editor))
        return false;
    return refusesLeaving();
}

bool DataGrid::pressLeavesCell(const QWidget *editor, const QPoint &at) const
{
    QWidget *top = window();
    QWidget *under = top->childAt(at);
    if (!under)
        under = top;
    // Another page's tab hides the cell with its page.
    for (QWidget *w = under; w && w != top; w = w->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            const int tab = tabs->tabAt(tabs->mapFrom(top, at));
            if (tab >= 0 && tab != tabs->currentIndex() && tabs->parentWidget()
                && tabs->parentWidget()->isAncestorOf(this))
                return true;
            break;
        }
    }
    // The press gives the focus, as the toolkit does, to the first enabled
    // control from the one under the mouse outwards that takes a click's.
    for (QWidget *w = under; w; w = w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
            QWidget *taker = w;
            while (taker->focusProxy())
                taker = taker->focusProxy();
            return taker != editor && !editor->isAncestorOf(taker);
        }
        if (w->isWindow())
            break;
    }
    return false;
}

void DataGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Tab, Enter or a click into another control on a text the field or
    // the store refused keeps it in the cell, as a box keeps it: the user
    // puts it right, waits for the record, or takes it back with Esc. Where a click took the focus is
    // noted as the editor lost it: the refusal's box has had the focus
    // since, and the window manager may not have given it back yet.
    const bool submitted = hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem
                           || hint == QAbstractItemDelegate::SubmitModelCache;
    const QWidget *focus = editorLeftFor_ ? editorLeftFor_->data() : QApplication::focusWidget();
    const bool leftGrid = hint == QAbstractItemDelegate::NoHint && focus && focus != this && !isAncestorOf(focus);
    if ((submitted || leftGrid) && refusal_ != Refusal::None && editor == openEditor()) {
        refusal_ = Refusal::None;
        editor->setFocus();
        return;
    }
    refusal_ = Refusal::None;
    const bool tabbed = hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
    const bool next = hint == QAbstractItemDelegate::EditNextItem;
    const bool onwards = tabbed && moveCursor(next ? MoveNext : MovePrevious, Qt::NoModifier).isValid();
    QTableView::closeEditor(editor, hint);
    // Left for a control outside the grid, a line added and left empty goes,
    // as it goes when the grid itself loses the focus.
    if (leftGrid)
        dropLineLeftEmpty();
    // Tab in the record's last cell goes on as it does with the editor
    // closed (to a line beyond those shown, or out of the grid), the cell
    // it comes to opened.
    if (tabbed && !onwards && hasFocus() && !tabToLine(next, true))
        QWidget::focusNextPrevChild(next);
}

QWidget *DataGrid::openEditor() const
{
    return state() == EditingState ? indexWidget(currentIndex()) : nullptr;
}

bool DataGrid::commitOpenEditor()
{
    QWidget *editor = openEditor();
    if (!editor)
        return true;
    cellRefused_ = false;
    commitData(editor);
    return !cellRefused_;
}

bool DataGrid::leaveOpenCell()
{
    QWidget *editor = openEditor();
    if (!editor)
        return true;
    cellRefused_ = false;
    {
        QScopedValueRollback quiet(quietRefusal_, true);
        commitData(editor);
    }
    if (cellRefused_)
        return false;
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

void DataGrid::dropOpenEditor()
{
    refusal_ = Refusal::None;
    if (QWidget *editor = openEditor())
        closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool DataGrid::dropRefusedCell(bool refusedText)
{
    QWidget *editor = openEditor();
    if (!editor || (!refusedText && goneToldIn_ != editor))
        return false;
    if (leaveOpenCell())
        return false;
    // A record gone meanwhile is never stored: once the clerk was told, the
    // close lets the text go with it, as a form's close drops such a record.
    const bool toldGone = refusal_ == Refusal::Gone && goneToldIn_ && goneToldIn_ == openEditor();
    if (!(refusedText && refusal_ == Refusal::Text) && !toldGone)
        return false;
    dropOpenEditor();
    return true;
}

bool DataGrid::setCellText(int row, int column, const QString &text)
{
    cellRefused_ = true;
    refusal_ = Refusal::None;
    if (!active() || row != model_->current() || column >= model_->columns().size())
        return false;
    const GridColumn &gridColumn = model_->columns().at(column);
    db::Field *field = table()->findField(gridColumn.fieldName);
    if (!field)
        return false;
    // Left as it was, a cell writes nothing: the record is not put into
    // edit, and takes no lock. Nor does the text the open editor wrote a
    // moment ago (a press that left the cell took it before the focus went).
    QWidget *editor = openEditor();
    if (text == field->asString() || (editor && editor == writtenBy_ && text == written_.first
                                      && field->asString() == written_.second)) {
        cellRefused_ = false;
        return true;
    }
    // A cell takes a number as a data edit does; its column's title names it.
    const QString caption = captionFromLabel(gridColumn.title);
    QString refusal = numberEntryRefusal(field->type(), text, caption);
    Refusal by = Refusal::Text;
    // A store lost that the clerk has been told of refuses without a word.
    bool told = false;
    if (refusal.isEmpty() && editor && editor == changedIn_) {
        refusal = changedMeanwhile();
        by = Refusal::Changed;
    } else if (refusal.isEmpty()) {
        try {
            // Another workstation stored another value in this cell since
            // the clerk began on it: his text waits until he has seen it.
            if (storeHoldsAnother(*field, editor, text)) {
                refusal = changedMeanwhile();
                by = Refusal::Changed;
                changedIn_ = editor;
                changedTold_ = false;
            } else {
                field->setAsString(text);
            }
        } catch (const db::ConversionError &) {
            refusal = invalidValueMessage(text, caption);
        } catch (const db::RecordChangedError &error) {
            // The line another workstation changed still stands: the clerk
            // sees it as stored now, his text kept for it. Under its key now
            // another line or none: it is gone for the text.
            const bool stands = table()->rereadSameRow();
            refusal = stands ? changedMeanwhile() : error.message();
            by = stands ? Refusal::Changed : Refusal::Gone;
            if (stands) {
                // Moved to another key meanwhile, it is still the line
                // the text was typed for.
                noteOpenedFor(*table());
                changedIn_ = editor;
                changedTold_ = false;
            }
        } catch (const db::RecordGoneError &error) {
            refusal = error.message();
            by = Refusal::Gone;
        } catch (const db::DatabaseError &error) {
            // The record's write refused (held by another workstation), not
            // the text: nothing drops it.
            refusal = error.message();
            by = Refusal::Held;
            told = !refusalToTell(error);
        } catch (const db::Abort &) {
            return false;
        }
    }
    if (!refusal.isEmpty()) {
        refusal_ = by;
        if (by == Refusal::Changed) {
            // Said once; the action that says it (a close) ends refused, and
            // the clerk's next one writes the text onto the record he sees.
            if (!quietRefusal_ && !changedTold_) {
                changedTold_ = true;
                showError(refusal + storedNowNote(*field, gridColumn, editor, text));
                QTimer::singleShot(0, this, [this, told = QPointer<QWidget>(editor)] {
                    if (changedIn_ == told)
                        changedIn_.clear();
                });
            }
            return false;
        }
        if (!quietRefusal_ && !told) {
            showError(refusal);
            if (by == Refusal::Gone) {
                goneToldIn_ = editor;
                // Where keys move, a line gone is not shown again once the
                // clerk was told: the text goes with it, and the list shows
                // the lines as stored now, another under its number among
                // them, so that the next line typed into is judged by them.
                if (table()->keyMoves()) {
                    QTimer::singleShot(0, this, [this, told = QPointer<QWidget>(editor)] {
                        if (!told || openEditor() != told || !active())
                            return;
                        dropOpenEditor();
                        if (table()->state() == db::DatasetState::Browse)
                            guard([this] { table()->refresh(); }, objectName());
                    });
                }
            }
        }
        return false;
    }
    cellRefused_ = false;
    writtenBy_ = editor;
    written_ = {text, field->asString()};
    scheduleFill();
    return true;
}

} // namespace ui
