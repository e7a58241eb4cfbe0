#include "atlas/Familien.h"

#include "atlas/Atlas.h"
#include "common/Familien.h"

namespace atlas {

void familienAnmelden()
{
    ::familienAnmelden({{QStringLiteral("AtlasAusfuhranmeldung"), AtlasAusfuhranmeldung}});
}

} // namespace atlas
