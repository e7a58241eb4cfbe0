/*
 * Does the engine's share of the family hooks: it rewrites the header's counters and sums after
 * the lines changed, and opens the print dialog from the register or the entry form. An override
 * of positionenGeaendert can still call the static zaehlerUndSummenSpeichern for the common part.
 * Both ways to the dialog pass druckGebaut first.
 */
#include "common/register/Beleghaken.h"

#include "common/register/Belegformular.h"
#include "common/register/TfrmRegie.h"
#include "common/druck/TfrmBelegdruck.h"
#include "platform/db/Table.h"
#include "platform/ui/Dialogs.h"

void Beleghaken::positionenGeaendert(Belegformular &formular)
{
    zaehlerUndSummenSpeichern(formular);
}

bool Beleghaken::zaehlerUndSummenSpeichern(Belegformular &formular)
{
    Belegregister &regie = formular.regie().regie();
    // The counters come before the sums, so they are brought up to date even when a line sum fails
    // and the result is false.
    regie.vordruckzaehlerSpeichern();
    regie.positionsanzahlSpeichern();
    return formular.positionssummenSpeichern();
}

namespace {

// One declared sheet kind, pass or print hook is enough; with none of them the clerk gets a
// message and no dialog opens.
bool druckGebaut(const Belegart &art)
{
    if (!art.druck.blattarten.isEmpty() || !art.druck.durchgaenge.isEmpty() || art.druck.haken)
        return true;
    ui::showInformation(QStringLiteral("Der Ausdruck dieser Belegart ist noch nicht gebaut."));
    return false;
}

} // namespace

void Beleghaken::druckformularZeigen(TfrmRegie &regie, int belegNr)
{
    const Belegart &art = regie.art();
    if (druckGebaut(art))
        belegdruckZeigen(art, belegNr, *regie.kopf().database(), &regie);
}

void Beleghaken::druckformularAusEingabe(Belegformular &formular, int belegNr)
{
    TfrmRegie &regie = formular.regie();
    const Belegart &art = regie.art();
    // Without a caption of its own the call goes through the virtual druckformularZeigen, so a
    // family's override of that one also serves the entry form.
    if (art.regie.druckTitelEingabe.isEmpty()) {
        druckformularZeigen(regie, belegNr);
        return;
    }
    if (druckGebaut(art))
        belegdruckZeigen(art, belegNr, *regie.kopf().database(), &formular, art.regie.druckTitelEingabe);
}
