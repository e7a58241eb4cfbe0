#include "preference/Eur1Haken.h"

#include "common/Belegformular.h"
#include "preference/Formularkopf.h"

// The head of the front, top right as on the paper form: "EUR. 1" in
// Arial, 10 points, black and bold, the note below it in the form's labels.
void Eur1Haken::eingabeformularGebaut(Belegformular &formular)
{
    formularkopfSetzen(formular,
                       {{QStringLiteral("lblEur1"), QStringLiteral("EUR. 1"), true},
                        {QStringLiteral("lblHinweis"), QStringLiteral("Vor dem Ausfüllen Anmerkung auf der Rückseite beachten")}},
                       {1150, 200, 2000, 380});
}
