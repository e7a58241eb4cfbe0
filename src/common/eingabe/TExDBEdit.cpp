/*
 * Translates the forms' key codes for the base edit and passes its key releases on to OnKeyUp.
 */
#include "common/eingabe/TExDBEdit.h"

#include "platform/ui/Keys.h"

TExDBEdit::TExDBEdit(QWidget *parent)
    : ui::DataEdit(parent)
{
    verbinden();
}

TExDBEdit::TExDBEdit(const QString &objectName, db::DataSource *source, const QString &fieldName, QWidget *parent)
    : ui::DataEdit(objectName, source, fieldName, parent)
{
    verbinden();
}

void TExDBEdit::setHotKey(int virtualKey)
{
    hotKeyCode_ = virtualKey;
    // Zero skips the translation, as it means no hot key; HotKey() goes on returning the
    // untranslated code.
    ui::DataEdit::setHotKey(virtualKey == 0 ? 0 : int(ui::keyFromVirtualKey(virtualKey)));
}

void TExDBEdit::verbinden()
{
    connect(this, &ui::DataEdit::keyReleased, this, [this](int key, Qt::KeyboardModifiers shift) {
        // Tested at each release, so a form may set or clear the handler at any time.
        if (OnKeyUp)
            OnKeyUp(*this, key, shift);
    });
}
