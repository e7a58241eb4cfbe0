#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The value computation of a D.V.1 item sheet, on the texts the clerk sees
// (decimal comma, no thousands dots; results as "1234,50").
namespace dv1werte {

// A non-empty text that is no number: the keystroke check's complaint.
bool keineZahl(const QString &text);

// Box 12 of one goods column: the national net price plus the indirect
// payments, an empty one counting 0, empty while both are. None when one of
// them is no number.
std::optional<QString> summeA(const QString &nettoNational, const QString &mittelbar);

// Box 24: A + B - C, empty texts counting 0, empty while all three are;
// none when one is no number.
std::optional<QString> angemeldeterWert(const QString &a, const QString &b, const QString &c);

// The amount in the invoice currency divided by the rate; none unless both
// are numbers (empty counting 0) and the quotient is above 0.
std::optional<QString> umgerechnet(const QString &betrag, const QString &kurs);

// The sources of box 12: column 1's two amounts, column 2's, then the
// further fields whose change recomputes it.
QStringList quellenA();
// The rule of box 12 of the column (1 or 2) over quellenA(); a source that
// is no number gets the warning (column 1's warning stands for both).
std::function<std::optional<QString>(const QStringList &)> regelA(int spalte);

// The thirteen additions of box 18 and the four deductions of box 23 of the
// column ("_1" or "_2").
QStringList hinzurechnungen(const QString &spalte);
QStringList abzuege(const QString &spalte);

} // namespace dv1werte
