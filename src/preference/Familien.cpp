/*
 * Registers the six document families of this directory, each as a name paired with the function
 * that returns its description.
 */
#include "preference/Familien.h"

#include "common/belegart/Familien.h"
#include "preference/Atr.h"
#include "preference/Eur1.h"
#include "preference/Eur2.h"
#include "preference/EurMed.h"
#include "preference/Lieferantenerklaerung.h"
#include "preference/Ursprungszeugnis.h"

namespace preference {

// The leading :: is needed, as the plain name would find this function itself. Eur2Formblatt and
// EurMedBescheinigung are passed uncalled, so listing them here does not yet build their
// descriptions.
void familienAnmelden()
{
    ::familienAnmelden({{QStringLiteral("Ursprungszeugnis"), Ursprungszeugnis},
                        {QStringLiteral("Eur1Bescheinigung"), Eur1Bescheinigung},
                        {QStringLiteral("Lieferantenerklaerungen"), Lieferantenerklaerungen},
                        {QStringLiteral("AtrBescheinigung"), AtrBescheinigung},
                        {QStringLiteral("Eur2Formblatt"), Eur2Formblatt},
                        {QStringLiteral("EurMedBescheinigung"), EurMedBescheinigung}});
}

} // namespace preference
