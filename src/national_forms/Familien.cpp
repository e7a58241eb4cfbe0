#include "national_forms/Familien.h"

#include "common/Familien.h"
#include "national_forms/Sammelzollanmeldung.h"
#include "national_forms/Zollanmeldung0512.h"

namespace national_forms {

void familienAnmelden()
{
    ::familienAnmelden({
        {QStringLiteral("Sammelzollanmeldung"), Sammelzollanmeldung},
        {QStringLiteral("ErgaenzendeZollanmeldung"), ErgaenzendeZollanmeldung},
    });
}

} // namespace national_forms
