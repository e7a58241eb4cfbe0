/*
 * Fits the shared print run to a form with four goods lines on a sheet, through hooks for the page
 * range, the start of a sheet and the printed line number.
 */
#include "intrastat/IntrastatHaken.h"

#include "common/druck/Druckjob.h"
#include "common/druck/Drucklauf.h"
#include "common/dienste/RadioGroup.h"
#include "common/druck/TfrmBelegdruck.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"

using namespace Qt::StringLiterals;

const QString IntrastatDruckhaken::positionsnummer = u"Positionsnummer"_s;

void IntrastatDruckhaken::auswahlAngewandt(TfrmBelegdruck &dialog)
{
    // Rounds up to whole sheets: 5 lines give (5 + 3) / 4 = 2, none give 0.
    dialog.RadioGroup1->setTitle(u"Mögliche Seiten 1 - %1. "_s.arg((dialog.anzahlPositionen() + 3) / 4));
}

bool IntrastatDruckhaken::vorBlatt(Drucklauf &lauf, int)
{
    // Refuses a sheet only when a single page was asked for and there are no lines.
    return lauf.job().bereich != Druckjob::EineSeite || lauf.anzahlPositionen() > 0;
}

// A one-digit number gets a blank before it, so its digit stands in the
// second box.
QString IntrastatDruckhaken::wert(Drucklauf &, const QString &name, const Druckkontext &kontext)
{
    if (name != positionsnummer || !kontext.position || kontext.position->isEmpty() || kontext.position->eof())
        return {};
    return kontext.position->fieldByName(u"Pos"_s).asString().trimmed().rightJustified(2, u' ');
}
