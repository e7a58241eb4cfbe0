#pragma once

#include <QList>
#include <optional>

// A box a form computes from other boxes is empty while every box it is made
// of is empty (none here: an empty box). So a box left without inputs is
// cleared, never kept from an earlier computation, and the boxes always add
// up to the totals made of them.
std::optional<double> kastensumme(const QList<std::optional<double>> &teile);
