#pragma once

#include "atlas/AtlasMussfelder.h"
#include "common/register/Beleghaken.h"

// What the ATLAS declaration does of its own: the register makes the route
// table where the store lacks it, widens the header's TIN fields of a store
// made when they held 7 characters, shows the route countries by name (the
// route table's calculated field "LandName") and offers the batch export;
// the entry form keeps the client list "Mandant.dat", its menus, the route
// countries chosen from the country list, the parties' flags from the
// customer lookup and its own close check.
class AtlasHaken : public Beleghaken
{
public:
    void registerGebaut(TfrmRegie &regie) override;
    void eingabeformularGebaut(Belegformular &formular) override;
    bool eingabeSchliessen(Belegformular &formular) override;
};


// The declaration as a document of another family ("Wechseln in andere
// Formulare").
struct Folgebelegliste;
const Folgebelegliste &AtlasFolgebelege();
