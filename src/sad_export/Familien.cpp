/*
 * Registers Ausfuhranmeldung under its own name; the leading :: reaches the global function this
 * one hides.
 */
#include "sad_export/Familien.h"

#include "common/belegart/Familien.h"
#include "sad_export/Ausfuhranmeldung.h"

namespace sad_export {

void familienAnmelden()
{
    ::familienAnmelden({{QStringLiteral("Ausfuhranmeldung"), Ausfuhranmeldung}});
}

} // namespace sad_export
