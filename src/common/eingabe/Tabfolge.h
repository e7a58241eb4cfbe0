#pragma once

#include "common/eingabe/Eingabedeklaration.h"

#include <QList>
#include <functional>

class QWidget;

// Puts the controls of the rows declaring `tabNach` behind that control in
// the tab order, each run from its first row on; `steuerelement` finds a
// control by name. A run stops at a control the form does not have.
void tabfolgeSetzen(const QList<Eingabefeld> &felder, const std::function<QWidget *(const QString &)> &steuerelement);
