#include "transport/Familien.h"

#include "common/Familien.h"
#include "transport/Cmr.h"
#include "transport/Dpd.h"
#include "transport/Imo.h"
#include "transport/Paket.h"
#include "transport/Shippers.h"
#include "transport/TntInland.h"
#include "transport/TntWeltweit.h"
#include "transport/Ups.h"

namespace transport {

void familienAnmelden()
{
    ::familienAnmelden({{QStringLiteral("CmrFrachtbrief"), CmrFrachtbrief},
                        {QStringLiteral("UpsFrachtbrief"), UpsFrachtbrief},
                        {QStringLiteral("DpdPaketaufkleber"), DpdPaketaufkleber},
                        {QStringLiteral("TntWeltweitFrachtbrief"), TntWeltweitFrachtbrief},
                        {QStringLiteral("TntInlandFrachtbrief"), TntInlandFrachtbrief},
                        {QStringLiteral("Paketkarte"), Paketkarte},
                        {QStringLiteral("ImoErklaerung"), ImoErklaerung},
                        {QStringLiteral("ShippersDeclaration"), ShippersDeclaration}});
}

} // namespace transport
