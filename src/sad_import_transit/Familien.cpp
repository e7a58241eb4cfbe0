/*
 * Feeds four families into the shared register, pairing each registered name with the symbol of
 * the same name.
 */
#include "sad_import_transit/Familien.h"

#include "common/belegart/Familien.h"
#include "sad_import_transit/Abmeldung.h"
#include "sad_import_transit/Einfuhranmeldung.h"
#include "sad_import_transit/EinheitZusatz.h"
#include "sad_import_transit/Versandanmeldung.h"

namespace sad_import_transit {

// The leading :: is needed: inside the namespace the bare name finds this parameterless function,
// which hides the global one.
void familienAnmelden()
{
    ::familienAnmelden({{QStringLiteral("Versandanmeldung"), Versandanmeldung},
                        {QStringLiteral("Einfuhranmeldung"), Einfuhranmeldung},
                        {QStringLiteral("EinheitZusatzblatt"), EinheitZusatzblatt},
                        {QStringLiteral("AbmeldungVeredelung"), AbmeldungVeredelung}});
}

} // namespace sad_import_transit
