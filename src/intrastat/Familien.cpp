/*
 * Hands two names, each with its own Intrastat function, to the global familienAnmelden, reached
 * by the leading "::".
 */
#include "intrastat/Familien.h"

#include "common/belegart/Familien.h"
#include "intrastat/Intrastat.h"

namespace intrastat {

void familienAnmelden()
{
    ::familienAnmelden({{QStringLiteral("IntrastatEingang"), IntrastatEingang},
                        {QStringLiteral("IntrastatVersendung"), IntrastatVersendung}});
}

} // namespace intrastat
