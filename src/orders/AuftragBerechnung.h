#pragma once

#include <QList>
#include <QString>
#include <optional>

class Belegregister;

// The order's totals: the amounts of its calculation lines (TEXTE) from the
// sums of its positions, in the order of the lines.
//
// A running sum in double precision starts at the positions' total; a
// surcharge ("Aufschlag") adds its typed amount, a discount ("Abschlag")
// subtracts its amount's absolute value, a VAT line ("MWSt") writes the
// rate's share of the running sum and adds it (a second one taxes the
// first), a subtotal or total ("Zwischensumme", "Endsumme") writes the
// running sum. Amounts are stored as text with thousands separators and two
// decimals ("1.234,50"), 11 significant digits, in exponent form beyond 11
// whole digits: the print and the export declaration read them as they
// stand.
//
// Runs over the current order of the register in one write: the pending
// edits of positions and lines are posted first; an order without positions
// loses its calculation lines. When a surcharge's or discount's stored
// amount is no number, the clerk is told which line it is and nothing is
// written: the answer is false. The VAT rate is today's, from the parameter
// record.
bool AuftragBerechnen(Belegregister &auftrag);

namespace auftrag {

// One calculation line as the run sees it.
struct Berechnungszeile
{
    QString ken;
    QString betrag;   // quersum as stored
};

// The amounts the lines get (entry i: line i), from the positions' total
// and the VAT rate in percent; lines that compute nothing keep theirs. None
// when a surcharge or discount is no number: `fehler` then holds the index
// of that line.
std::optional<QStringList> berechnungszeilen(double positionssumme, double mwst,
                                             const QList<Berechnungszeile> &zeilen, int *fehler = nullptr);

// An amount as the calculation lines store it.
QString berechnungsbetrag(double betrag);

} // namespace auftrag
