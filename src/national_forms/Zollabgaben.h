#pragma once

#include <QString>
#include <array>
#include <optional>

// What the position form of the supplementary customs declaration computes:
// the statistical value of box 31 from the invoiced amount, and the three
// duty amounts of the continuation sheet with their running totals.
namespace zollabgaben {

// Box 31: the invoiced amount (box 13, thousands dots allowed) rounded half
// up to whole euros; "0" for anything that is no number, also for nothing.
QString statistischerWert(const QString &betrag);

// The three duty columns of one position: customs value times rate / 100.
struct Abgaben
{
    // Each column's amount, unrounded; none: the column is emptied.
    std::array<std::optional<double>, 3> betraege;
    // The row "Summe": amount and carry-over, "1.244,50"; without an amount
    // the carry-over alone, "0,00".
    std::array<QString, 3> summen;
    // The one message of the run and the field that gets the focus; empty:
    // none.
    QString meldung;
    QString fokusFeld;
};

// The rate fields of the columns and their messages' names.
inline const std::array<QString, 3> satzFelder{QStringLiteral("AbgabensatzZE"), QStringLiteral("AbgabensatzZE_1"),
                                               QStringLiteral("AbgabensatzZE_2")};
inline const std::array<QString, 3> betragsFelder{QStringLiteral("AbgabensatzZEDM"),
                                                  QStringLiteral("AbgabensatzZE_1DM"),
                                                  QStringLiteral("AbgabensatzZE_2DM")};

// "Feld 'Zollwert' enthält ungültige Daten!", and the same for the rate of
// column k (0, 1, 2: "Zoll-Euro", "Abgabensatz1", "Abgabensatz2"): what
// "Berechnen" says of a text that is no number, and what the boxes say of
// what they refuse.
QString zollwertUngueltig();
QString satzUngueltig(int spalte);

// "Berechnen" over the texts of the customs value and the three rates, with
// the carry-over of each column. A customs value that is no number (nor
// empty) says so and empties all three; a rate that is no number says so
// unless a message came before; an empty rate empties its column silently.
Abgaben berechnen(const QString &zollwert, const std::array<QString, 3> &saetze,
                  const std::array<double, 3> &uebertraege);

} // namespace zollabgaben
