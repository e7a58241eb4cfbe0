/*
 * Runs a main window's close through its optional handlers and the storing of pending records, and
 * shows status tips in a status bar made on first request. A close is accepted only once the query
 * and the storing succeed, or when the store is lost.
 */
#include "MainForm.h"

#include "Guard.h"
#include "StatusBar.h"

#include <QCloseEvent>
#include <QStatusTipEvent>

namespace ui {

MainForm::MainForm(QWidget *parent) : QMainWindow(parent), FormCore(this) {}

MainForm::~MainForm()
{
    // Another main form may have registered its own bar since; that one must stay.
    if (StatusBar::applicationHintBar() == statusBar_)
        StatusBar::setApplicationHintBar(nullptr);
}

StatusBar *MainForm::statusBar()
{
    if (!statusBar_) {
        statusBar_ = new StatusBar(this);
        setStatusBar(statusBar_);
        StatusBar::setApplicationHintBar(statusBar_);
    }
    return statusBar_;
}

void MainForm::moveFocus(bool forward)
{
    focusNextPrevChild(forward);
}

bool MainForm::closeQuery()
{
    return !onCloseQuery || onCloseQuery();
}

void MainForm::formClose()
{
    if (onClose)
        onClose();
}

void MainForm::closeEvent(QCloseEvent *event)
{
    bool mayClose = false;
    bool formClosed = false;
    const auto closeForm = [&] {
        // A refused query stops here, before any record is stored.
        mayClose = closeQuery() && postPendingRecords();
        if (mayClose) {
            // Set before the call, so a formClose() that itself loses the store is not run a
            // second time below.
            formClosed = true;
            formClose();
        }
    };
    // A store lost for the rest of the run lets the clerk leave, as a
    // form's close does (Form::done).
    if (guardLostStore(closeForm, objectName()) == Guarded::StoreLost) {
        dropAllForLostStore();
        if (!formClosed)
            guard([&] { formClose(); }, objectName());
        mayClose = true;
    }
    if (mayClose)
        event->accept();
    else
        event->ignore();
}

bool MainForm::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        // Handled here and not passed on to QMainWindow, which would show the tip itself.
        showAutomaticHint(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

} // namespace ui
