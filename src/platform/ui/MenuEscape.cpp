#include "private/Leaving.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace ui {

namespace {

// Esc in a menu of a form's menu bar ends the menu: the bar keeps neither
// the keyboard nor a highlighted item, and the clerk types on in his box.
class MenuEscape : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        auto *menu = qobject_cast<QMenu *>(watched);
        if (!menu || key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
            return false;
        QPointer<QMenuBar> bar = barOf(menu);
        if (!bar)
            return false;
        menu->close();
        // Opened by its key, the bar still holds the keyboard: its own Esc
        // gives it back to the box it came from.
        if (bar && bar->hasFocus()) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(bar, &escape);
        }
        return true;
    }

private:
    // The bar whose item the menu drops from; nullptr for a menu of a menu
    // or a pop-up menu.
    static QMenuBar *barOf(const QMenu *menu)
    {
        for (QObject *owner : menu->menuAction()->associatedObjects()) {
            auto *bar = qobject_cast<QMenuBar *>(owner);
            if (bar && bar->activeAction() == menu->menuAction())
                return bar;
        }
        return nullptr;
    }
};

} // namespace

void installMenuEscape()
{
    static QPointer<MenuEscape> filter;
    if (filter || !qApp)
        return;
    filter = new MenuEscape(qApp);
    qApp->installEventFilter(filter);
}

} // namespace ui
