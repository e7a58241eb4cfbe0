/*
 * Announces the transport documents to the common register, each as a pair of a name and the
 * function that returns its description. The functions are handed over uncalled, so this list
 * itself builds no description.
 */
#include "transport/Familien.h"

#include "common/belegart/Familien.h"
#include "transport/Cmr.h"
#include "transport/Dhl.h"
#include "transport/Dpd.h"
#include "transport/Fedex.h"
#include "transport/GermanParcel.h"
#include "transport/Imo.h"
#include "transport/Paket.h"
#include "transport/PaketInland.h"
#include "transport/Shippers.h"
#include "transport/TntInland.h"
#include "transport/TntWeltweit.h"
#include "transport/Ups.h"

namespace transport {

// The leading :: is needed: inside this namespace the bare name would find this function, which
// takes no arguments, and not the common one. Each string repeats its function's name; a further
// family needs its header above and its pair here.
void familienAnmelden()
{
    ::familienAnmelden({{QStringLiteral("CmrFrachtbrief"), CmrFrachtbrief},
                        {QStringLiteral("UpsFrachtbrief"), UpsFrachtbrief},
                        {QStringLiteral("DpdPaketaufkleber"), DpdPaketaufkleber},
                        {QStringLiteral("TntWeltweitFrachtbrief"), TntWeltweitFrachtbrief},
                        {QStringLiteral("TntInlandFrachtbrief"), TntInlandFrachtbrief},
                        {QStringLiteral("Paketkarte"), Paketkarte},
                        {QStringLiteral("DhlFrachtbrief"), DhlFrachtbrief},
                        {QStringLiteral("FedexFrachtbrief"), FedexFrachtbrief},
                        {QStringLiteral("GermanParcelAufkleber"), GermanParcelAufkleber},
                        {QStringLiteral("PaketkarteInland"), PaketkarteInland},
                        {QStringLiteral("ImoErklaerung"), ImoErklaerung},
                        {QStringLiteral("ShippersDeclaration"), ShippersDeclaration}});
}

} // namespace transport
