/*
 * Hands four form families, each under its name, to the common register in one call.
 */
#include "national_forms/Familien.h"

#include "common/belegart/Familien.h"
#include "national_forms/Ata.h"
#include "national_forms/Sammelzollanmeldung.h"
#include "national_forms/Zollanmeldung0512.h"
#include "national_forms/Zollwertanmeldung.h"

namespace national_forms {

// The leading :: is needed: without it the name would find this function itself, which takes no
// arguments.
void familienAnmelden()
{
    ::familienAnmelden({{QStringLiteral("ErgaenzendeZollanmeldung"), ErgaenzendeZollanmeldung},
                        {QStringLiteral("AtaCarnet"), AtaCarnet},
                        {QStringLiteral("Zollwertanmeldung"), Zollwertanmeldung},
                        {QStringLiteral("Sammelzollanmeldung"), Sammelzollanmeldung}});
}

} // namespace national_forms
