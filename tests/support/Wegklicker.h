#pragma once

// While one stands, a modal form of the program, once shown, is looked at as
// the clerk looks at it (active, drawn) and closed at once, cancelled: for
// opening a form that shows modally again and again (the line forms behind
// an entry form's lists). Used by the benchmarks too: no test framework here.

#include "platform/ui/Form.h"

#include <QApplication>
#include <QEvent>

class Wegklicker : public QObject
{
public:
    Wegklicker() { qApp->installEventFilter(this); }
    ~Wegklicker() override { qApp->removeEventFilter(this); }
    Wegklicker(const Wegklicker &) = delete;
    Wegklicker &operator=(const Wegklicker &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *form = event->type() == QEvent::Show ? qobject_cast<ui::Form *>(watched) : nullptr;
        if (form && form->isModal()) {
            QMetaObject::invokeMethod(
                form,
                [form] {
                    QApplication::setActiveWindow(form);
                    form->activateWindow();
                    QApplication::processEvents();
                    form->setModalResult(ui::ModalResult::Cancel);
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};
