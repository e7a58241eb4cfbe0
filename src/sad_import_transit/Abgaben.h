#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Box 47 of an import item, the computation of its duties: eight tax lines
// (type, base, rate in per cent, amount, method of payment) and their total,
// and the summary of charges of a continuation sheet. Plain functions over
// the boxes' texts; the item form writes what they answer.
//
// Numbers are the program's German ones whatever the machine's locale:
// "." groups thousands, "," is the decimal separator; written with two
// decimals ("1.000,00").
namespace abgaben {

inline constexpr int zeilen = 8;

// "1.234,50": two decimals, thousands grouped.
QString betragText(double wert);
// The text as typed: a plain number ("19,5", "1000", "-3"); nullopt for an
// empty text, letters or signs, and thousands separators ("1.000,00").
std::optional<double> alsGetippt(const QString &text);
// The text with every "." taken out first, as the program's own amounts
// read ("1.000,00" is 1000).
std::optional<double> ohnePunkte(const QString &text);

// The tax lines' bases, rates and amounts (eight each) and the total.
struct Steuerzeilen
{
    QStringList basis;
    QStringList satz;
    QStringList betrag;
    QString summe;
};

struct Steuerberechnung
{
    Steuerzeilen danach;           // the texts as they stand now
    QList<bool> fehlerhaft;        // per line: base or rate no number, its amount untouched
};

// Leaving the base (or the rate, `satz`) box of line `zeile` (0..7): a text
// that is no plain number as typed changes nothing (nullopt). Otherwise the
// box is rewritten with two decimals, and every line whose base and rate
// are numbers gets amount = base x rate / 100 to the cent; the total is the
// sum of those lines' amounts (with none, it stays as it was).
std::optional<Steuerberechnung> AbgabenBerechnen(const Steuerzeilen &vorher, int zeile, bool satz);

// The continuation sheet's summary: eight amounts and their total.
struct Zusammenfassung
{
    QStringList betrag;
    QString summe;
};

// Leaving the summary amount `feld` (0..7; 8 is the total): a text that is
// no plain number as typed changes nothing (nullopt). Otherwise that box is
// rewritten with two decimals and, when every amount is a number (empty
// counts as 0), all eight are and the total becomes their sum; should one
// be no number, only the box left is rewritten.
std::optional<Zusammenfassung> ZusammenfassungRechnen(const Zusammenfassung &vorher, int feld);

} // namespace abgaben
