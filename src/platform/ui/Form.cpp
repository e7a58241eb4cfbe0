#include "Form.h"

#include "Action.h"
#include "CancelButton.h"
#include "DataControls.h"
#include "DataGrid.h"
#include "Guard.h"
#include "StatusBar.h"


#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

Form::Form(QWidget *parent) : QDialog(parent), FormCore(this)
{
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    body_ = new QWidget(this);
    body_->setObjectName(QStringLiteral("body"));
    layout_->addWidget(body_, 1);
}

Form::~Form() = default;

QMenuBar *Form::menuBar()
{
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setObjectName(QStringLiteral("MainMenu1"));
        layout_->setMenuBar(menuBar_);
    }
    return menuBar_;
}

StatusBar *Form::statusBar()
{
    if (!statusBar_) {
        statusBar_ = new StatusBar(this);
        layout_->insertWidget(statusBarOnTop_ ? 0 : layout_->count(), statusBar_);
    }
    return statusBar_;
}

void Form::setStatusBarOnTop(bool onTop)
{
    statusBarOnTop_ = onTop;
    if (!statusBar_)
        return;
    layout_->removeWidget(statusBar_);
    layout_->insertWidget(onTop ? 0 : layout_->count(), statusBar_);
}

int Form::showModal()
{
    return exec();
}

int Form::exec()
{
    // What the clerk does in the form are actions of their own.
    Action::Suspension own;
    return QDialog::exec();
}

void Form::setModalResult(int modalResult)
{
    done(modalResult);
}

void Form::setButtonResult(QAbstractButton *button, int modalResult)
{
    if (modalResult == ModalResult::Cancel)
        markAsCancel(button);
    connect(button, &QAbstractButton::clicked, this, [this, modalResult] { setModalResult(modalResult); });
}

void Form::moveFocus(bool forward)
{
    focusNextPrevChild(forward);
}

bool Form::closeQuery()
{
    return !onCloseQuery || onCloseQuery();
}

void Form::formClose(int modalResult)
{
    if (onClose)
        onClose(modalResult);
}

void Form::done(int modalResult)
{
    if (closing_)
        return;
    closing_ = true;
    bool mayClose = false;
    // A dialog's cancel takes nothing from its boxes: whatever the clerk's
    // box or cell holds, it is neither left nor checked, and nothing goes.
    const bool takesNothing = modalResult == ModalResult::Cancel && (!storesOnClose() || !storesOnCancel_);
    bool formClosed = false;
    const auto closeForm = [&] {
        // Cancelled (Esc, the window's close button, "Schließen"), text the
        // form refuses does not hold the clerk: it goes alone, and the form
        // closes as it always does, storing what its boxes took. However it
        // closes ("OK" too), a cell whose record is gone holds him once.
        if (modalResult == ModalResult::Cancel)
            discardRefusedInput();
        else
            dropCellsOfRecordsGone();
        // Closing is an action, however it starts: it leaves the box the
        // clerk is in once, as Tab would, so that what leaving it computes,
        // takes over or checks is there before anything is checked or
        // stored; what leaving it would store goes with the close's own
        // posts, in one write group, and a refusal is said once.
        Action closing(this, !takesNothing);
        // Only once the cell was left: what it held is the line's then.
        if (closing.left())
            dropLinesLeftEmpty();
        const bool asked = closeQuery();
        const bool stored = asked && (takesNothing || postPendingRecords());
        // "Übernehmen" on a row that went (a new one left empty, one the
        // store refused): nothing is taken over, however the caller reads it.
        if (stored && !takesNothing && modalResult == ModalResult::Ok && droppedUnstored())
            modalResult = ModalResult::Cancel;
        mayClose = asked && (stored || closeDespiteFailedPost());
        if (mayClose && takesNothing)
            dropOpenEditors();
        if (mayClose) {
            formClosed = true;
            formClose(modalResult);
        }
    };
    // A store lost for the rest of the run, met by anything of the close
    // (its checks read the store too): said once, and the clerk leaves,
    // nothing stored.
    if (guardLostStore(closeForm, objectName()) == Guarded::StoreLost) {
        dropAllForLostStore();
        modalResult = ModalResult::Cancel;
        if (!formClosed)
            guard([&] { formClose(modalResult); }, objectName());
        mayClose = true;
    }
    closing_ = false;
    if (!mayClose)
        return;
    // A cell the form closes despite goes with it: its editor, hidden with
    // the form, would write it again.
    dropOpenEditors();
    QDialog::done(modalResult);
}

void Form::dropOpenEditors()
{
    for (DataGrid *grid : findChildren<DataGrid *>()) {
        if (grid->window() == this)
            grid->dropOpenEditor();
    }
}

void Form::reject()
{
    done(ModalResult::Cancel);
}

void Form::keyPressEvent(QKeyEvent *event)
{
    // A key no control took. Enter presses nothing unless the form has a
    // default button; Esc closes only when the form says so.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->ignore();
        return;
    case Qt::Key_Escape:
        if (escapeCloses_)
            setModalResult(ModalResult::Cancel);
        else
            event->ignore();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void fitToTitle(QWidget *window)
{
    if (window->windowTitle().isEmpty())
        return;
    // Title bars draw the caption in a bold face of about the program's font.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    int needed = QFontMetrics(titleFont).horizontalAdvance(window->windowTitle()) + 120;
    // A minimum set by hand takes the place of the one the window's layout
    // sets: it has to keep what the content needs as well. Only once shown:
    // a layout asked while its form is still being built keeps sizes that
    // its hidden controls change afterwards.
    if (const QLayout *layout = window->layout(); layout && window->isVisible())
        needed = std::max(needed, layout->totalMinimumSize().width());
    if (window->minimumWidth() < needed && window->maximumWidth() >= needed)
        window->setMinimumWidth(needed);
    if (window->width() < needed && window->maximumWidth() >= needed)
        window->resize(needed, window->height());
}

bool Form::event(QEvent *event)
{
    if (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::Show)
        fitToTitle(this);
    if (event->type() == QEvent::StatusTip) {
        showAutomaticHint(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QDialog::event(event);
}

} // namespace ui
