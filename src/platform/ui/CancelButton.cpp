#include "CancelButton.h"

#include <QAbstractButton>

namespace ui {

namespace {

constexpr char cancelProperty[] = "razazuCancel";

} // namespace

void markAsCancel(QAbstractButton *button)
{
    if (!button)
        return;
    button->setProperty(cancelProperty, true);
    // Tab still reaches it; a click leaves the focus in the box.
    button->setFocusPolicy(Qt::FocusPolicy(button->focusPolicy() & ~Qt::ClickFocus));
}

bool isCancel(const QAbstractButton *button)
{
    return button && button->property(cancelProperty).toBool();
}

} // namespace ui
