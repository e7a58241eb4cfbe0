#include "national_forms/Familien.h"

#include "common/Familien.h"
#include "national_forms/Ata.h"

namespace national_forms {

void familienAnmelden()
{
    ::familienAnmelden({{QStringLiteral("AtaCarnet"), AtaCarnet}});
}

} // namespace national_forms
