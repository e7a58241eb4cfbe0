#pragma once

#include "common/eingabe/Feldart.h"

#include <functional>
#include <optional>

class QWidget;

// The sum of a typed total's boxes (Feldart.h, Tippsumme) as its box shows
// it; none when a text is no such number. `text(box)` reads a box.
std::optional<QString> tippsummeRechnen(const Tippsumme &summe, const std::function<QString(const QString &)> &text);

// Keeps the total box `ziel` as the clerk types in the boxes `steuerelement`
// finds by name.
void tippsummeEinrichten(const Tippsumme &summe, QWidget *ziel,
                         const std::function<QWidget *(const QString &)> &steuerelement);
