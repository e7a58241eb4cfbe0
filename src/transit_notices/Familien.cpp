/*
 * Passes the register seven pairs, each a family name and the function that returns that family's
 * description. The functions are named without being called, so making the list builds no
 * description.
 */
#include "transit_notices/Familien.h"

#include "common/belegart/Familien.h"
#include "transit_notices/EinheitspapierT2L.h"
#include "transit_notices/T5.h"
#include "transit_notices/Verwaltungsdokument.h"
#include "transit_notices/Zollmitteilungen.h"

namespace transit_notices {

// The leading :: reaches the global function; without it the name would find this one, which takes
// no argument.
void familienAnmelden()
{
    ::familienAnmelden({{QStringLiteral("EinheitspapierT2L"), EinheitspapierT2L},
                        {QStringLiteral("T5Kontrollexemplar"), T5Kontrollexemplar},
                        {QStringLiteral("Verwaltungsdokument"), Verwaltungsdokument},
                        {QStringLiteral("SummarischeAnmeldung"), SummarischeAnmeldung},
                        {QStringLiteral("NachweisRueckwareneigenschaft"), NachweisRueckwareneigenschaft},
                        {QStringLiteral("Anschreibungsmitteilung"), Anschreibungsmitteilung},
                        {QStringLiteral("GestellungAusfuhrsendung"), GestellungAusfuhrsendung}});
}

} // namespace transit_notices
