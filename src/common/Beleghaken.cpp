/*
 * Default behaviour for families without logic of their own: changed lines update the stored
 * counts, and printing opens the shared print form.
 */
#include "common/Beleghaken.h"

#include "common/Belegformular.h"
#include "common/TfrmRegie.h"
#include "common/TfrmBelegdruck.h"
#include "platform/db/Table.h"
#include "platform/ui/Dialogs.h"

void Beleghaken::positionenGeaendert(Belegformular &formular)
{
    Belegregister &regie = formular.regie().regie();
    regie.vordruckzaehlerSpeichern();
    regie.positionsanzahlSpeichern();
}

void Beleghaken::druckformularZeigen(TfrmRegie &regie, int belegNr)
{
    const Belegart &art = regie.art();
    // Either sheet kinds or a print hook is enough to open the form; the message needs both
    // missing.
    if (art.druck.blattarten.isEmpty() && !art.druck.haken) {
        ui::showInformation(QStringLiteral("Der Ausdruck dieser Belegart ist noch nicht gebaut."));
        return;
    }
    belegdruckZeigen(art, belegNr, *regie.kopf().database(), &regie);
}
