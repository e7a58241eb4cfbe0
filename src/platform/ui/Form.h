#pragma once

#include "FormCore.h"
#include "ModalResult.h"

#include <QDialog>
#include <functional>

class QMenuBar;
class QVBoxLayout;

namespace ui {

// The base of every form but the main window, built in code: an optional menu
// bar, the body with the controls, an optional status bar.
//
// A form closes with a modal result (ModalResult: 1 OK, 2 cancel, 3 abort,
// 4 correct). Every way of closing (setModalResult, a button with a result,
// Esc with escapeCloses, the window's close button as cancel) is one action
// (Action.h): it first leaves the box the user is in, once, then asks
// closeQuery(), which can refuse, then posts the tables given to
// postOnClose(); a refused or failed post keeps the form open unless
// closeDespiteFailedPost() says otherwise.
//
// A cancel (ModalResult::Cancel: its cancel button, Esc, the window's close
// button) of a form whose close stores its records (postOnClose, unless
// setStoresOnCancel turns that off) drops text a box or an open grid cell
// refuses, that text alone, nothing said, and stores what the boxes and
// cells took. Any other form's cancel
// takes nothing from its boxes: the box the clerk is in is neither left nor
// checked, an open cell's editor is dropped, nothing is stored, and the
// caller drops what the cancel leaves. Every close but such a cancel ("OK"
// too) lets an open grid cell go whose record another workstation deleted
// meanwhile once a close before has said so, and stores the rest.
class Form : public QDialog, public FormCore
{
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);
    ~Form() override;

    // Where the controls go; it has no layout until the form gives it one.
    QWidget *body() const { return body_; }
    QMenuBar *menuBar();
    StatusBar *statusBar() override;
    StatusBar *existingStatusBar() const override { return statusBar_; }
    // The status bar above the body (below the menu) instead of below it.
    void setStatusBarOnTop(bool onTop);

    // Shows the form modally; returns its modal result. What the clerk does
    // in it are actions of their own (Action.h), whatever action showed it.
    int showModal();
    int exec() override;
    int modalResult() const { return result(); }
    // Closes the form with the result, unless closeQuery refuses.
    void setModalResult(int modalResult);
    // A click on the button closes the form with the result; a button of
    // ModalResult::Cancel is the form's cancel (CancelButton.h).
    void setButtonResult(QAbstractButton *button, int modalResult);
    // Esc (when no cancel button takes it) closes with ModalResult::Cancel.
    void setEscapeCloses(bool on) { escapeCloses_ = on; }
    bool escapeCloses() const { return escapeCloses_; }
    // Off: only a close that confirms stores the tables given to
    // postOnClose (with onPendingPosted); a cancel takes nothing, as in a
    // form that stores nothing, and the caller drops what it leaves. For a
    // dialog on a record its caller made ready ("OK" stores it, "Abbruch"
    // drops it): a write refused for the moment keeps the clerk in it with
    // what he typed, as any form's close does.
    void setStoresOnCancel(bool on) { storesOnCancel_ = on; }

    std::function<bool()> onCloseQuery;
    std::function<void(int modalResult)> onClose;

    void moveFocus(bool forward) override;

protected:
    // May the form close? Default: onCloseQuery, or yes.
    virtual bool closeQuery();
    // A post on closing failed (the user has been told why): true closes the
    // form all the same, the record left as it is. Default: it stays open.
    virtual bool closeDespiteFailedPost() { return false; }
    // The form is closing with this result (after the posts).
    virtual void formClose(int modalResult);

    void done(int modalResult) override;
    void reject() override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    // Drops the cells being typed into, their text unwritten.
    void dropOpenEditors();

    QVBoxLayout *layout_;
    QWidget *body_;
    QMenuBar *menuBar_ = nullptr;
    StatusBar *statusBar_ = nullptr;
    bool statusBarOnTop_ = false;
    bool escapeCloses_ = false;
    bool storesOnCancel_ = true;
    bool closing_ = false;
};

// A window at least as wide as its title needs beside the title bar's icon
// and buttons, so the caption is never cut ("Druck …mer: 1"), and never
// narrower than its layout's content.
void fitToTitle(QWidget *window);

} // namespace ui
