/*
 * Gives both sides of a movement certificate their tick captions and progress steps, then leaves
 * the rest of the description to vorderUndRueckseite().
 */
#include "preference/Warenverkehrsdruck.h"

using namespace Qt::StringLiterals;

Belegart::Druck warenverkehrsDruck(Bescheinigungsseite vorne, Bescheinigungsseite hinten,
                                   const QStringList &rueckseiteMitText)
{
    // The sides are taken by value, so a caller's own Bescheinigungsseite keeps its settings.
    vorne.haekchen = u"Warenverkehrsbescheinigung"_s;
    vorne.fortschritt = {10, 30, 50, 70, 90};
    hinten.haekchen = u"Erklärung des Ausführers / Exporteurs"_s;
    hinten.fortschritt = {0, 0, 50, 50, 100};
    return vorderUndRueckseite({.vorne = vorne, .hinten = hinten, .rueckseiteMitText = rueckseiteMitText});
}
