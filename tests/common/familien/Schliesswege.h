#pragma once

// The ways a form's close starts, for the contract's tables of them.
#include "support/PressKey.h"

#include "platform/ui/Form.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>

namespace vertrag {

enum class Schliessweg { Menue, Fensterknopf, Enter, Esc };

inline const char *schliesswegName(Schliessweg weg)
{
    switch (weg) {
    case Schliessweg::Menue: return "menu item";
    case Schliessweg::Fensterknopf: return "window's close button";
    case Schliessweg::Enter: return "Enter";
    case Schliessweg::Esc: return "Esc";
    }
    return "";
}

// Whether the form can be closed that way at all.
inline bool schliesstSo(ui::Form &form, Schliessweg weg)
{
    switch (weg) {
    case Schliessweg::Menue:
        return form.findChild<QAction *>(QStringLiteral("Schliessen1")) != nullptr;
    case Schliessweg::Fensterknopf:
        return true;
    case Schliessweg::Enter:
        return form.defaultButton() && form.defaultButton()->isEnabled();
    case Schliessweg::Esc:
        return (form.cancelButton() && form.cancelButton()->isEnabled()) || form.escapeCloses();
    }
    return false;
}

// The close started that way, and what it set off run through.
inline void zumachen(ui::Form &form, Schliessweg weg)
{
    switch (weg) {
    case Schliessweg::Menue:
        form.findChild<QAction *>(QStringLiteral("Schliessen1"))->trigger();
        break;
    case Schliessweg::Fensterknopf:
        form.close();
        break;
    case Schliessweg::Enter:
        pressKey(&form, Qt::Key_Return);
        break;
    case Schliessweg::Esc:
        pressKey(&form, Qt::Key_Escape);
        break;
    }
    QApplication::processEvents();
}

// Closed that way, or by the menu item where the form has no such way.
inline void zumachenOderPerMenue(ui::Form &form, Schliessweg weg)
{
    zumachen(form, schliesstSo(form, weg) ? weg : Schliessweg::Menue);
}

} // namespace vertrag
