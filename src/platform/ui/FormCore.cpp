#include "FormCore.h"

#include "Action.h"
#include "CancelButton.h"
#include "DataControls.h"
#include "DataGrid.h"
#include "Guard.h"
#include "Hints.h"
#include "Keys.h"
#include "PasteCheck.h"
#include "SpeedButton.h"
#include "StatusBar.h"
#include "private/Entering.h"
#include "private/KeysAhead.h"
#include "private/Leaving.h"
#include "private/OptionFocus.h"

#include "platform/db/PostGroup.h"
#include "platform/db/Table.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QShortcutEvent>
#include <QTimer>
#include <QTextEdit>

#include <algorithm>

namespace ui {

namespace {

bool isEnter(const QKeyEvent *event)
{
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Controls that do something of their own with Enter.
bool wantsEnter(const QWidget *widget)
{
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return !plain->isReadOnly();
    if (auto *rich = qobject_cast<const QTextEdit *>(widget))
        return !rich->isReadOnly();
    for (const QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        if (qobject_cast<const QAbstractItemView *>(w))
            return true;
    }
    return false;
}

bool editing(const db::Table &table)
{
    return table.state() == db::DatasetState::Edit || table.state() == db::DatasetState::Insert;
}

QAbstractButton *clickableButton(QWidget *widget)
{
    auto *button = qobject_cast<QAbstractButton *>(widget);
    if (!button || qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button))
        return nullptr;
    return button;
}

// Alt with a key that types: no menu or button of the window took it as its
// accelerator (they take it before it comes as a key), so it does nothing;
// a box would type its letter. A menu and the menu bar keep theirs: with
// Alt held they choose their items by letter themselves.
bool typesUnderAlt(const QWidget *receiver, const QKeyEvent *event)
{
    const Qt::KeyboardModifiers chord = event->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
    const QString text = event->text();
    return chord == Qt::AltModifier && !text.isEmpty() && text.front().isPrint()
        && receiver->window()->windowType() != Qt::Popup && !qobject_cast<const QMenuBar *>(receiver);
}

// A button's shortcut (its underlined letter with Alt) clicks it at once,
// as the mouse does: the keys typed after it go to what the click opens,
// not to the window it stands in while the button shows itself pressed.
// One the window's shortcuts share only moves the keyboard to it, as Qt has it.
bool clickAtOnce(QObject *receiver, const QShortcutEvent *event)
{
    auto *button = qobject_cast<QAbstractButton *>(receiver);
    if (!button || event->isAmbiguous() || !button->isEnabled())
        return false;
    if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
        button->setFocus(Qt::ShortcutFocusReason);
    button->click();
    return true;
}

// One filter on the application sees the keys of every form before the
// focused control does, and follows the focus for the enter hints.
class FormEventRouter : public QObject
{
public:
    static void install()
    {
        static FormEventRouter *router = nullptr;
        if (router || !qApp)
            return;
        router = new FormEventRouter(qApp);
        qApp->installEventFilter(router);
        installMenuEscape();
        QObject::connect(qApp, &QApplication::focusChanged, router, &FormEventRouter::focusChanged);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::FocusIn || type == QEvent::FocusOut)
            && keyboardToTickedOption(watched, event))
            return true;
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::Wheel
            || type == QEvent::KeyPress)
            noteInputForSight(watched, event);
        if ((type == QEvent::FocusIn || type == QEvent::FocusOut) && watched->isWidgetType()) {
            noteFocusForEntering(static_cast<QWidget *>(watched), static_cast<QFocusEvent *>(event));
            noteFocusEvent(static_cast<QWidget *>(watched), static_cast<QFocusEvent *>(event));
        }
        if (type == QEvent::Show && watched->isWidgetType() && !event->spontaneous()) {
            noteShownForEntering(static_cast<QWidget *>(watched), event);
            noteShownForKeysAhead(static_cast<QWidget *>(watched));
        }
        if (type == QEvent::Shortcut && clickAtOnce(watched, static_cast<QShortcutEvent *>(event)))
            return true;
        // Every one-line box checks what is pasted into it, by the focus, a
        // drop or its menu, whoever made it.
        if (type == QEvent::FocusIn || type == QEvent::DragEnter || type == QEvent::ContextMenu) {
            if (qobject_cast<QLineEdit *>(watched) || qobject_cast<QComboBox *>(watched))
                ensurePasteCheck(static_cast<QWidget *>(watched));
            return false;
        }
        // A button that takes no focus is an action: it leaves the box the
        // clerk is in before its click, as one that takes it does (a speed
        // button does so on its own, SpeedButton.h). The release is handed
        // on inside the action, so that the click runs in it.
        if (type == QEvent::MouseButtonRelease) {
            auto *button = qobject_cast<QAbstractButton *>(watched);
            if (!button || !clickableButton(button) || (button->focusPolicy() & Qt::ClickFocus)
                || qobject_cast<SpeedButton *>(button) || !button->isDown() || releasing_)
                return false;
            // Text a box refuses stops the leave; the click says why where it
            // stores, as it did. A cancel leaves nothing.
            Action action(button->window(), !isCancel(button));
            QScopedValueRollback handingOn(releasing_, true);
            QCoreApplication::sendEvent(button, event);
            event->accept();
            return true;
        }
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
            return false;
        if (watched->isWindowType())
            return keyTakenOver(static_cast<QKeyEvent *>(event));
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget)
            return false;
        // A key travels up from the focused control through its parents;
        // the form looks at it once, where it starts: at its focused control,
        // or at the window itself when the focus is in no control of it (a
        // window not yet activated).
        QWidget *focus = QApplication::focusWidget();
        if (widget != (focus && focus->window() == widget->window() ? focus : widget->window()))
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (releaseNotForIt(widget, key))
            return true;
        bool handled = false;
        if (FormCore *form = FormCore::of(widget)) {
            guard([&] {
                handled = type == QEvent::KeyPress ? keyPress(*form, widget, key) : keyRelease(*form, widget, key);
            }, QStringLiteral("Tastatur"));
        }
        return handled || (type == QEvent::KeyPress && typesUnderAlt(widget, key));
    }

private:
    using QObject::QObject;

    // A button's release handed on inside its action.
    bool releasing_ = false;

    static bool keyPress(FormCore &form, QWidget *widget, QKeyEvent *event)
    {
        if (form.previewKeyPress(event))
            return true;
        if (isEnter(event)) {
            if (wantsEnter(widget))
                return false;
            if (QAbstractButton *button = clickableButton(widget)) {
                button->click();
                return true;
            }
            if (QAbstractButton *button = form.defaultButton(); button && button->isEnabled() && button->isVisible()) {
                // The button takes no focus from the box: it is left first, as a click would.
                Action action(form.formWidget());
                button->click();
                return true;
            }
            if (form.enterMovesFocus()) {
                form.moveFocus(true);
                return true;
            }
            return false;
        }
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            if (QAbstractButton *button = form.cancelButton(); button && button->isEnabled()) {
                button->click();
                return true;
            }
        }
        return false;
    }

    static bool keyRelease(FormCore &form, QWidget *widget, QKeyEvent *event)
    {
        if (form.previewKeyRelease(event))
            return true;
        // On release, and once however long the key was held.
        if (!event->isAutoRepeat() && hotKey(widget) != 0 && hotKey(widget) == event->key()) {
            if (QAbstractButton *button = linkedButton(widget)) {
                // A lookup opens on what is typed: the box is not left (no
                // refusal, type-ahead's message or chooser before it).
                button->click();
            }
        }
        return false;
    }

    void focusChanged(QWidget *old, QWidget *now)
    {
        selectTextEnteredAtOpening(now);
        noteFocusMovedForLeave(old, now);
        if (old && hasEnterHint(old)) {
            if (FormCore *form = FormCore::of(old); form && form->existingStatusBar())
                form->existingStatusBar()->setPanelText(0, QString());
        }
        if (now && hasEnterHint(now)) {
            if (FormCore *form = FormCore::of(now))
                form->statusBar()->setPanelText(0, enterHint(now));
        }
    }
};

} // namespace

FormCore::FormCore(QWidget *self) : self_(self)
{
    FormEventRouter::install();
}

FormCore::~FormCore() = default;

FormCore *FormCore::of(const QWidget *widget)
{
    if (!widget)
        return nullptr;
    return dynamic_cast<FormCore *>(widget->window());
}

bool FormCore::previewKeyPress(QKeyEvent *event)
{
    return onKeyPress && onKeyPress(event);
}

bool FormCore::previewKeyRelease(QKeyEvent *event)
{
    return onKeyRelease && onKeyRelease(event);
}

void FormCore::showAutomaticHint(const QString &hint)
{
    if (StatusBar *own = existingStatusBar(); own && own->showHint(hint))
        return;
    if (StatusBar *application = StatusBar::applicationHintBar())
        application->showHint(hint);
}

void FormCore::setCancelButton(QAbstractButton *button)
{
    markAsCancel(button);
    cancelButton_ = button;
}

void FormCore::postOnClose(db::Table *table, UntouchedRecord untouched)
{
    postOnClose_ << QPointer<db::Table>(table);
    if (untouched == UntouchedRecord::Dropped) {
        dropUntouched_ << QPointer<db::Table>(table);
        table->setEmptyAdditionsDropped(true);
    }
}

bool FormCore::dropUntouched()
{
    bool dropped = false;
    for (const QPointer<db::Table> &table : std::as_const(dropUntouched_)) {
        if (table && table->isOpen() && table->additionLeftEmpty()) {
            table->cancel();
            dropped = true;
        }
    }
    return dropped;
}

void FormCore::storeWithNextPost(db::Table *table)
{
    if (table && !leftRecords_.contains(table))
        leftRecords_ << QPointer<db::Table>(table);
}

void FormCore::postLeftRecords(bool heldToo)
{
    // Kept until a post finds them stored: a write group rolled back puts
    // them into edit again, for the next store.
    leftRecords_.removeIf([](const QPointer<db::Table> &table) { return !table || !table->isOpen() || !editing(*table); });
    for (const QPointer<db::Table> &table : QList(leftRecords_)) {
        if (table && table->isOpen() && editing(*table) && (heldToo || !table->heldForItsForm()))
            table->post();
    }
}

void FormCore::storeSoon(db::Table *table)
{
    if (!table)
        return;
    if (leavingForAction() || Action::current()) {
        storeWithNextPost(table);
        return;
    }
    if (soon_.contains(table))
        return;
    soon_ << QPointer<db::Table>(table);
    if (soon_.size() > 1)
        return;
    QTimer::singleShot(0, self_, [this] {
        const QList<QPointer<db::Table>> tables = std::exchange(soon_, {});
        guard([&] {
            db::PostGroup group;
            for (const QPointer<db::Table> &table : tables) {
                if (table && table->isOpen() && editing(*table) && !table->heldForItsForm())
                    table->post();
            }
            group.commit();
        });
    });
}

void FormCore::takeSoonStores()
{
    for (const QPointer<db::Table> &table : std::exchange(soon_, {}))
        storeWithNextPost(table);
}

void FormCore::moveRecord(const QWidget *control, const std::function<void()> &move)
{
    db::PostGroup group;
    move();
    if (FormCore *form = FormCore::of(control))
        form->postLeftRecords();
    group.commit();
}

bool FormCore::postPendingRecords()
{
    droppedUnstored_ = false;
    if (!commitPendingInput(self_))
        return false;
    // Only now: what the boxes held has reached the records.
    droppedUnstored_ = dropUntouched();
    // What another workstation deleted meanwhile goes, as a refused new line
    // does; the clerk has been told why, and is not kept in the form for it.
    // A record found so before (a lookup that stored it) is not tried again,
    // so the reason is said once.
    dropUnstorable();
    // Where the store refused this form's writes for good and they went, a
    // second store of the same close (its check, then the close) finds
    // nothing new to store and tries no write again.
    const QList<QPointer<db::Table>> tables = postOnClose_ + leftRecords_;
    if (refusedForGood_ && std::none_of(tables.begin(), tables.end(), [](const QPointer<db::Table> &table) {
            return table && table->isOpen() && editing(*table);
        }))
        return true;
    refusedForGood_ = false;
    if (storePending())
        return true;
    // A store that refuses the form's writes for good takes none of its
    // records: they all go, the refusal said once, and nothing is stored.
    if (dropUnstorable(true)) {
        refusedForGood_ = true;
        return true;
    }
    return dropUnstorable() && storePending();
}

bool FormCore::dropUnstorable(bool refusedForGood)
{
    const QList<QPointer<db::Table>> tables = postOnClose_ + leftRecords_;
    if (refusedForGood
        && std::none_of(tables.begin(), tables.end(),
                        [](const QPointer<db::Table> &table) { return table && table->refusedForGood(); }))
        return false;
    bool dropped = false;
    for (const QPointer<db::Table> &table : tables) {
        if (!table || !table->isOpen() || !editing(*table))
            continue;
        if (refusedForGood || table->unstorable()) {
            droppedUnstored_ = droppedUnstored_ || dropUntouched_.contains(table);
            table->cancel();
            dropped = true;
        }
    }
    return dropped;
}

bool FormCore::storePending()
{
    // The records and the writes that go with them are stored together or
    // not at all: a write refused part way puts every table back as it was,
    // the typed values in their boxes, and the message comes after that.
    return guard([&] {
        db::PostGroup group;
        for (const QPointer<db::Table> &table : std::as_const(postOnClose_)) {
            if (!table || !table->isOpen())
                continue;
            // A handler run after storing may put the record back into edit (a total
            // written afterwards); store that too, as a second click would, but never
            // loop for ever.
            for (int round = 0; round < 3 && editing(*table); ++round)
                table->post();
            if (editing(*table))
                throw db::Abort();
        }
        postLeftRecords(true);
        if (onPendingPosted)
            onPendingPosted();
        group.commit();
    }, QStringLiteral("Speichern beim Schließen"));
}

bool FormCore::discardRefusedInput()
{
    bool refused = false;
    const auto edits = self_->findChildren<DataEdit *>();
    for (DataEdit *edit : edits) {
        if (!edit->hasPendingInput())
            continue;
        refused = true;
        edit->reset();
    }
    // An open grid cell is one more box; a cancel that stores nothing drops
    // its cells whatever they hold (Form::done).
    if (storesOnClose()) {
        for (DataGrid *grid : self_->findChildren<DataGrid *>()) {
            if (grid->window() == self_ && grid->dropRefusedCell(true))
                refused = true;
        }
    }
    return refused;
}

void FormCore::dropAllForLostStore()
{
    for (DataEdit *edit : self_->findChildren<DataEdit *>()) {
        if (edit->hasPendingInput())
            edit->reset();
    }
    soon_.clear();
    const QList<QPointer<db::Table>> tables = postOnClose_ + std::exchange(leftRecords_, {});
    for (const QPointer<db::Table> &table : tables) {
        if (table && table->isOpen() && editing(*table))
            guard([&] { table->cancel(); });
    }
}

void FormCore::dropCellsOfRecordsGone()
{
    for (DataGrid *grid : self_->findChildren<DataGrid *>()) {
        if (grid->window() == self_)
            grid->dropRefusedCell(false);
    }
}

void FormCore::dropLinesLeftEmpty()
{
    for (DataGrid *grid : self_->findChildren<DataGrid *>()) {
        if (grid->window() == self_)
            grid->dropLineLeftEmpty();
    }
}

} // namespace ui
