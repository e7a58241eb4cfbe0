/*
 * Registers one family; the leading :: reaches past the atlas function of the same name.
 */
#include "atlas/Familien.h"

#include "atlas/Atlas.h"
#include "common/belegart/Familien.h"

namespace atlas {

void familienAnmelden()
{
    ::familienAnmelden({{QStringLiteral("AtlasAusfuhranmeldung"), AtlasAusfuhranmeldung}});
}

} // namespace atlas
