#pragma once

#include <QHash>
#include <QList>
#include <QString>

// The body of the order's print as the lines it prints, 33 units apart in
// the frame: the positions (each with its description lines and, ticked,
// its goods number), the calculation lines with their rules, the package
// table and the marks and clauses. A page holds the lines from y 1300 to
// 2455 under the heading of the table part it begins in; a line below 2470
// begins the next page, rules aside, which stay with the line above. The
// package table begins on a page of its own when it would start at 2420 or
// lower, else under its heading where the lines above end.
namespace auftragdruck {

enum class Tabellenteil { Positionen, Packstuecke, Keiner };

enum class Zeilenart {
    Position,      // number, text, packaging, quantity, prices
    Text,          // a description line, the goods number, a mark or clause
    Berechnung,    // a calculation line's text and amount
    Strich1,       // a single rule under the amounts
    Strich2,       // a double rule
    Packstueck,    // a package line
    Packkopf,      // the package table's heading where the lines above end
};

struct Druckzeile
{
    Zeilenart art = Zeilenart::Text;
    int y = 0;
    // What the line prints, by the names of its positions.
    QHash<QString, QString> werte;
};

struct Druckseite
{
    Tabellenteil kopf = Tabellenteil::Positionen;
    QList<Druckzeile> zeilen;
};

// What the body is made of, read from the order.
struct Auftragskoerper
{
    // Each position's values: "bez1" .. "bez16", "Verpackung", "anzahl",
    // "einzpreis", "quersum", "waren", "urland" as text.
    QList<QHash<QString, QString>> positionen;
    // Each calculation line: "ken", "bez1", "quersum".
    QList<QHash<QString, QString>> berechnung;
    // Each package line: "Pos", "Anzahl", "Bez", "Laenge", "Breite", "Hoehe",
    // "M3", "Brutto", "Netto".
    QList<QHash<QString, QString>> packstuecke;
    // The filled marks and clauses in their order.
    QStringList texte;
    bool warennummern = false;        // the goods-number line under each position
    bool mitBerechnung = true;        // not on a delivery note
};

inline constexpr int ersteZeile = 1300;
inline constexpr int letzteZeile = 2470;     // a line below this begins a page
inline constexpr int zeilenabstand = 33;
inline constexpr int packkopfGrenze = 2420;

// The pages the body fills, at least one.
QList<Druckseite> seitenplan(const Auftragskoerper &koerper);

} // namespace auftragdruck
