#pragma once

#include "common/register/TfrmRegie.h"
#include "transit_notices/Zollmitteilungen.h"

// The registers of the customs notices ("Regiezentrum: Summarische
// Anmeldung", ...); the main window opens them, nothing else makes notices.
using TfrmRegieSumAnmeldung = Familienregister<SummarischeAnmeldung>;
using TfrmRegieNachwRueckwEig = Familienregister<NachweisRueckwareneigenschaft>;
using TfrmRegieAnschreibMit = Familienregister<Anschreibungsmitteilung>;
using TfrmRegieGestAusfuhr = Familienregister<GestellungAusfuhrsendung>;

// Each opens the notice of that number in its entry form without showing
// the register; a number without a notice shows nothing.
inline void BelegBearbeitenSumAnmeldung(int belegNr)
{
    TfrmRegie::belegBearbeiten<TfrmRegieSumAnmeldung>(belegNr);
}
inline void BelegBearbeitenNachwRueckwEig(int belegNr)
{
    TfrmRegie::belegBearbeiten<TfrmRegieNachwRueckwEig>(belegNr);
}
inline void BelegBearbeitenAnschreibMit(int belegNr)
{
    TfrmRegie::belegBearbeiten<TfrmRegieAnschreibMit>(belegNr);
}
inline void BelegBearbeitenGestAusfuhr(int belegNr)
{
    TfrmRegie::belegBearbeiten<TfrmRegieGestAusfuhr>(belegNr);
}
