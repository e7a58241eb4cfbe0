#pragma once

#include "common/register/Beleghaken.h"

// What the export declaration does beyond its declaration: the register's
// list export, "&Wechseln" and the box-44 statement flag of the entry form,
// the item form's free area storing the item, and reading the header anew
// after its print (which stores the form number).
class EinheitHaken : public Beleghaken
{
public:
    void registerGebaut(TfrmRegie &regie) override;
    void eingabeformularGebaut(Belegformular &formular) override;
    void positionsformularGebaut(Positionsformular &formular) override;
    void druckformularZeigen(TfrmRegie &regie, int belegNr) override;
};

// "&Wechseln" of the entry form: the declaration under its number in another
// family, from its follow-up list.
struct Folgebelegliste;
const Folgebelegliste &AusfuhranmeldungFolgebelege();
void WechselnMenueBauen(Belegformular &formular);
