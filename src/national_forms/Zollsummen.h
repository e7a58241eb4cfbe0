#pragma once

#include <QList>
#include <QStringList>
#include <QVariantList>
#include <QString>
#include <optional>

class Belegregister;

// The totals of a supplementary customs declaration over its positions:
// box 33 on the main page and the two summaries of the continuation sheet.
// Every input is read before anything is written; a text that is no number
// stops the computation with a message naming position and box.
namespace zollsummen {

// A number as the clerk types it: empty is 0, "1.234,56" and "1234,56" and
// "1234.56" are read; none when it is no number.
std::optional<double> zahlLesen(const QString &text);
// A plain number text: shortest decimal form, decimal comma, no thousands.
QString zahlText(double wert);

// The lines of the register's current document as posted, Pos first and
// then these fields, in position order; with `vor` above 0 only the lines
// numbered below it.
QList<QVariantList> positionswerte(Belegregister &regie, const QStringList &felder, int vor = 0);

// What stopped a computation: the message and the position and field whose
// text is no number (position 0: a field of the header).
struct Fehler
{
    QString meldung;
    int position = 0;
    QString feld;
};

// Box 33: the statistical values (S32_1) when that option is on, else the
// invoiced amounts (S14_2) when that one is, else nothing: its text.
struct Kasten33
{
    QString summe;
    std::optional<Fehler> fehler;
};
Kasten33 gesamtsumme(Belegregister &regie, bool statistischerWert, bool rechnungsWert);

// "Berechnen": the summaries written into the current header and posted;
// a failure writes nothing.
std::optional<Fehler> berechnen(Belegregister &regie, bool abgabensatz);

// The carry-over handed to a position: the sums of the three duty amounts
// over the positions numbered below `position`.
struct Uebertrag
{
    double zoll = 0;
    double spalte2 = 0;
    double spalte3 = 0;
};
Uebertrag uebertrag(Belegregister &regie, int position);

// The four headings of the sheet a position numbered `position` stands on
// (Hinzu_a, Abzugs_a, Hinzu_b, Abzugs_b of the sheet's first position).
QList<QString> ueberschriften(Belegregister &regie, int position);

} // namespace zollsummen
