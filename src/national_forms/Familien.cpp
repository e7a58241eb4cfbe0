#include "national_forms/Familien.h"

#include "common/Familien.h"
#include "national_forms/Sammelzollanmeldung.h"

namespace national_forms {

void familienAnmelden()
{
    ::familienAnmelden({{QStringLiteral("Sammelzollanmeldung"), Sammelzollanmeldung}});
}

} // namespace national_forms
