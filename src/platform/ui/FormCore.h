#pragma once

#include <QAbstractButton>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

class QKeyEvent;
class QWidget;

namespace db {
class Table;
}

namespace ui {

class StatusBar;

// A new record of a table the form posts on its close that the user gave
// nothing (db::Table::additionLeftEmpty: only its defaults, what was typed
// taken back): stored as it is, or dropped (a row of a master or code
// table, however it is left: the close, a move; the form's own post leaves
// it being added, db::Table::setEmptyAdditionsDropped).
enum class UntouchedRecord { Stored, Dropped };

// What every form does with keys, hints and pending records, shared by the
// dialog form (Form) and the main window (MainForm).
//
// Keys: the form sees every key pressed or released in any of its controls
// before the control does (previewKeyPress / onKeyPress; return true to
// swallow the key), so F6 and the like reach it. With enterMovesFocus, Enter
// moves to the next control in tab order, except in a memo, a grid or a list
// (they have their own use for it) and on a button (it clicks). Hot keys
// (Keys.h) click their linked button on release.
class FormCore
{
public:
    explicit FormCore(QWidget *self);
    virtual ~FormCore();
    FormCore(const FormCore &) = delete;
    FormCore &operator=(const FormCore &) = delete;

    // The form a widget lives on, or nullptr.
    static FormCore *of(const QWidget *widget);

    QWidget *formWidget() const { return self_; }

    // A control of the form by object name ("DBEdit12", "bbtNeu").
    template<typename T = QWidget>
    T *control(const QString &name) const { return self_->findChild<T *>(name); }

    void setEnterMovesFocus(bool on) { enterMovesFocus_ = on; }
    bool enterMovesFocus() const { return enterMovesFocus_; }
    // Enter anywhere presses this button (outside memos, grids and lists).
    void setDefaultButton(QAbstractButton *button) { defaultButton_ = button; }
    QAbstractButton *defaultButton() const { return defaultButton_; }
    // Esc anywhere presses this button; it is the form's cancel
    // (CancelButton.h).
    void setCancelButton(QAbstractButton *button);
    QAbstractButton *cancelButton() const { return cancelButton_; }

    std::function<bool(QKeyEvent *event)> onKeyPress;
    std::function<bool(QKeyEvent *event)> onKeyRelease;
    virtual bool previewKeyPress(QKeyEvent *event);
    virtual bool previewKeyRelease(QKeyEvent *event);

    // The form's status bar, created on first use.
    virtual StatusBar *statusBar() = 0;
    // The status bar when the form has one, without creating it.
    virtual StatusBar *existingStatusBar() const = 0;
    // A hint of a control or menu item under the mouse: to this form's bar
    // when it shows hints, else to the application's hint bar.
    void showAutomaticHint(const QString &hint);

    // Tables posted before the form closes. Text waiting in a data edit that
    // does not fit its field, or a post that fails, keeps the form open (the
    // user has been told why).
    void postOnClose(db::Table *table, UntouchedRecord untouched = UntouchedRecord::Stored);
    // The form's close stores its records (it has tables to post), whatever
    // its result: its cancel keeps what the boxes took (Form::done).
    bool storesOnClose() const { return !postOnClose_.isEmpty(); }
    // Writes that go with those posts (a header's totals over the line the
    // form shows): run after them, in the same transaction.
    std::function<void()> onPendingPosted;
    // Posts them, the records leaving a box left for it (storeWithNextPost)
    // and runs onPendingPosted, all in one write group (db/PostGroup.h);
    // false when anything of it failed: then nothing is stored and every
    // table is as it was, the typed values in the boxes. A record that can
    // never be stored (db::Table::unstorable: deleted meanwhile, a store
    // that may not be written) is dropped once its failure has been said,
    // and the rest is stored without it.
    bool postPendingRecords();
    // The last postPendingRecords dropped a record of a table whose
    // untouched rows go (UntouchedRecord::Dropped), given nothing or refused
    // by the store: a take-over has no row to hand over.
    bool droppedUnstored() const { return droppedUnstored_; }
    // A record an action's leave would have stored (ui::storeAfterLeaving):
    // stored by the form's next store, with its writes (postPendingRecords,
    // a record move), when it is still being edited then.
    void storeWithNextPost(db::Table *table);
    // Posts those records, inside the caller's write group: a new line its
    // form holds (db::Table::heldForItsForm) only with the form's own store.
    void postLeftRecords(bool heldToo = false);
    // A record move by a control of a form (a list, a navigator): the move
    // and the records leaving a box left for it, in one write group.
    static void moveRecord(const QWidget *control, const std::function<void()> &move);
    // A record stored as soon as the change that reached it has run through
    // every field it feeds: inside an action with the action's store
    // (storeWithNextPost), else right after the event being handled. An
    // action begun meanwhile takes it over, so that it is never stored
    // apart from the action, nor after a close refused.
    void storeSoon(db::Table *table);
    // An action begins on the form: what waits to be stored goes with it.
    void takeSoonStores();
    // Text a data edit or an open grid cell of the form refuses keeps no one
    // in a form he cancels: the text alone goes, nothing said, its box
    // showing again what its field holds (the last value it took); the
    // records keep every other change, for the close to store as the form
    // does. False when nothing refuses.
    bool discardRefusedInput();
    // Any other close lets a grid cell go whose record another workstation
    // deleted meanwhile, once the clerk has been told (a close before said
    // it), and stores the rest as it does.
    void dropCellsOfRecordsGone();
    // However the form closes, a grid's line added and left empty goes.
    void dropLinesLeftEmpty();
    // A close that met a store lost for the rest of the run: every record
    // of the form goes, and the boxes' text with it; nothing is tried.
    void dropAllForLostStore();

    // Moves the focus to the next (or previous) control in tab order.
    virtual void moveFocus(bool forward) = 0;

private:
    // The store of postPendingRecords, once.
    bool storePending();
    // Cancels the edits of the form's records that can never be stored;
    // whether there was one. refusedForGood: every edit of the form, where
    // the store refused one of them for good; false where it refused none.
    bool dropUnstorable(bool refusedForGood = false);
    // Cancels the new records left untouched that are not to be stored.
    bool dropUntouched();

    QWidget *self_;
    bool enterMovesFocus_ = false;
    QPointer<QAbstractButton> defaultButton_;
    QPointer<QAbstractButton> cancelButton_;
    QList<QPointer<db::Table>> postOnClose_;
    QList<QPointer<db::Table>> dropUntouched_;
    bool droppedUnstored_ = false;
    bool refusedForGood_ = false;
    QList<QPointer<db::Table>> leftRecords_;
    QList<QPointer<db::Table>> soon_;
};

} // namespace ui
