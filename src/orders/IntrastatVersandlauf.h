#pragma once

#include "orders/Warengruppen.h"

#include <QString>

class Belegregister;
class TfrmRegie;

// The order register's "&Intrastat": one dispatch declaration for a month
// from every invoice of it, a line per member state, region and commodity
// code, credit notes counting against.

// What the main window's options give every new line (boxes 15 and 10).
struct Versandvorgaben
{
    bool verfahrenUebernehmen = false;
    QString verfahren;
    bool artUebernehmen = false;
    QString art;
};
// As the program read them at start.
Versandvorgaben VersandvorgabenDesProgramms();

// The month's lines (InvoicesToDispatchLines): member state, region and
// commodity code as the positions carry them, the descriptions of the
// position that made a line, the sums of its positions' whole net masses,
// quantities and values, a credit note's counting against.
struct Versandmonat
{
    // The lines laid out as the store's line table has them.
    explicit Versandmonat(const db::TableDef &tabelle) : zeilen(InvoicesToDispatchLines(), tabelle) {}
    bool rechnungen = false;   // an invoice of the month was found
    Warenzeilen zeilen;        // in the order they were made
};

// The month's invoices by their invoice date, the master record left out.
Versandmonat VersandmonatSammeln(Belegregister &auftraege, int monat, int jahr);
// Into the new declaration, the header standing on it: box 2's month and
// year when invoices were found, then the lines with boxes 15 and 10 as
// the options say; an amount at or below zero is written "1".
void VersandmonatEintragen(Belegregister &ziel, const Versandmonat &summen, int monat, int jahr,
                           const Versandvorgaben &vorgaben);
// The declaration under the first free number above the highest dispatch,
// drawn in the same write as its lines, opened in the Intrastat entry form.
// Answers whether it was made.
bool IntrastatVersandErstellen(Belegregister &auftraege, int monat, int jahr, const Versandvorgaben &vorgaben);

// The command: asks for month and year ("Instrastat") until both are
// sound or the clerk cancels, then makes the declaration.
void IntrastatMonatslauf(TfrmRegie &auftraege);
