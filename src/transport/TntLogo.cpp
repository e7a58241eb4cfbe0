/*
 * Builds the logo as plain data, one text line per letter, all in the caller's style.
 */
#include "transport/TntLogo.h"

Formschmuck tntLogo(const QString &name, const Papierplatz &platz, const Stil &schrift, const QSize &groesse)
{
    Formschmuck logo{.name = name, .platz = platz, .art = Schmuckart::Logo, .groesse = groesse};
    // Raised before use, so the two T's get distinct names, lblLogo1 and lblLogo3.
    int nummer = 0;
    for (const QChar buchstabe : QStringLiteral("TNT"))
        logo.zeilen << Schmuckzeile{QString(buchstabe), schrift, QStringLiteral("lblLogo%1").arg(++nummer)};
    return logo;
}
