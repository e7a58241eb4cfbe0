#pragma once

// The program's own message boxes, shown as the clerk sees them (modal, the
// focus going into the box), each answered with its OK button once it is up,
// and the window under it then made active again as the desktop does; their
// texts kept (a box shows a "\r" as a line break). Under a window manager the
// OK button is clicked with the X server's mouse once the box is on the
// screen, and the window manager makes the window under it active again. For
// what a form does around a real box: where the focus comes back to, what
// the next key types over.

#include "platform/ui/Dialogs.h"
#include "support/WindowManager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class EchteMeldungen
{
public:
    EchteMeldungen()
    {
        // The standard boxes, whatever a test installed around this one.
        vorher_ = ui::setDialogService(nullptr);
        fenster_ = QApplication::activeWindow();
        timer_.setInterval(2);
        QObject::connect(&timer_, &QTimer::timeout, [this] { beantworten(); });
        timer_.start();
    }
    ~EchteMeldungen() { ui::setDialogService(vorher_); }
    EchteMeldungen(const EchteMeldungen &) = delete;
    EchteMeldungen &operator=(const EchteMeldungen &) = delete;

    QStringList texte;

private:
    void beantworten()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            fenster_ = QApplication::activeWindow();
            return;
        }
        if (box == zuletzt_)
            return;
        const bool fenstermanager = windowmanager::present();
        if (fenstermanager && !windowmanager::placed(*box))
            return;
        zuletzt_ = box;
        texte << box->text();
        bool geklickt = false;
        for (QAbstractButton *knopf : box->buttons()) {
            if (geklickt || box->buttonRole(knopf) != QMessageBox::AcceptRole)
                continue;
            geklickt = true;
            if (fenstermanager)
                windowmanager::click(*knopf, knopf->rect().center());
            else
                knopf->click();
        }
        if (!geklickt)
            box->reject();
        if (fenstermanager)
            return;
        // The window under the box active again, as the desktop makes it.
        QTimer::singleShot(0, [fenster = fenster_] {
            if (fenster && fenster->isVisible()) {
                QApplication::setActiveWindow(fenster);
                fenster->activateWindow();
            }
        });
    }

    QTimer timer_;
    QPointer<QMessageBox> zuletzt_;
    QPointer<QWidget> fenster_;
    ui::DialogService *vorher_ = nullptr;
};
