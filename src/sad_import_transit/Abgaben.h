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
// What the boxes hold: base and rate ten characters, amounts and totals eleven.
inline constexpr int basisZeichen = 10;
inline constexpr int satzZeichen = 10;
inline constexpr int betragZeichen = 11;

// "1.234,50": two decimals, thousands grouped.
QString betragText(double wert);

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
// Whether the base (or rate) box of line `zeile` may keep its text: empty
// when it may, else the German message naming the box. Refused is a text
// whose computation would write a box that does not hold what it is given
// (a base of ten digits shown with its separators, an amount or total of a
// million); a text that is no number ("1e300", "19%") is kept and computes
// nothing.
QString AbgabenPruefen(const Steuerzeilen &vorher, int zeile, bool satz);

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
// The same for the summary amount `feld` (8: the total): empty when it may
// keep its text, else the German message naming the box.
QString ZusammenfassungPruefen(const Zusammenfassung &vorher, int feld);

} // namespace abgaben
