#pragma once

// The ways the clerk cancels a dialog, as the window system hands them to
// it: a press and release of the mouse on its cancel button, Esc where the
// dialog takes it, the window's close button.

#include "support/RecordingDialogs.h"
#include "support/WindowSystem.h"

#include "platform/ui/CancelButton.h"
#include "platform/ui/Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QStringList>

namespace abbruch {

enum class Weg { Knopf, Esc, Fensterknopf };

inline constexpr Weg alleWege[] = {Weg::Knopf, Weg::Esc, Weg::Fensterknopf};

inline const char *wegName(Weg weg)
{
    switch (weg) {
    case Weg::Knopf: return "its cancel button clicked";
    case Weg::Esc: return "Esc";
    case Weg::Fensterknopf: return "window's close button";
    }
    return "";
}

// The dialog's cancel button the clerk sees, or nullptr.
inline QAbstractButton *knopf(ui::Form &dialog)
{
    for (QAbstractButton *kandidat : dialog.findChildren<QAbstractButton *>()) {
        if (ui::isCancel(kandidat) && kandidat->isVisible())
            return kandidat;
    }
    return nullptr;
}

// Whether the dialog can be cancelled that way at all.
inline bool geht(ui::Form &dialog, Weg weg)
{
    switch (weg) {
    case Weg::Knopf: return knopf(dialog) != nullptr;
    case Weg::Esc: return (dialog.cancelButton() && dialog.cancelButton()->isEnabled()) || dialog.escapeCloses();
    case Weg::Fensterknopf: return true;
    }
    return false;
}

inline void abbrechen(ui::Form &dialog, Weg weg)
{
    switch (weg) {
    case Weg::Knopf:
        if (QAbstractButton *ziel = knopf(dialog))
            windowsystem::click(ziel, ziel->rect().center());
        break;
    case Weg::Esc:
        windowsystem::key(&dialog, Qt::Key_Escape);
        break;
    case Weg::Fensterknopf:
        dialog.close();
        break;
    }
    QApplication::processEvents();
}

// What a cancel that way left: what was said in it, and the dialog's
// result (-1: it stayed open, and is closed then so the test goes on).
struct Ausgang
{
    QStringList meldungen;
    int ergebnis = -1;
};

inline Ausgang abbrechenUndSehen(ui::Form &dialog, Weg weg)
{
    Ausgang ausgang;
    {
        RecordingDialogs meldungsbuch;
        abbrechen(dialog, weg);
        ausgang.meldungen = meldungsbuch.messages;
    }
    if (dialog.isVisible())
        static_cast<QDialog &>(dialog).reject();
    else
        ausgang.ergebnis = dialog.result();
    return ausgang;
}

// The dialog active with the focus in the box, its text typed over, as
// the clerk types.
inline void tippen(QWidget *box, const QString &text)
{
    QWidget *fenster = box->window();
    fenster->activateWindow();
    QApplication::setActiveWindow(fenster);
    box->setFocus();
    if (auto *zeile = qobject_cast<QLineEdit *>(box))
        zeile->selectAll();
    windowsystem::type(box, text);
}

} // namespace abbruch
