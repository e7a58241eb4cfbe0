#pragma once

#include "common/register/Beleghaken.h"

#include <QString>

class Belegformular;

// What the supplementary customs declaration does of its own: the choice of
// the paper form before every edit and the entry form adapted to it, the
// list back on its first position after box 33 is summed, "Berechnen" of the
// continuation sheet, and the headings a position form is handed.
class Zollanmeldung0512Haken : public Beleghaken
{
public:
    bool vorBearbeiten(TfrmRegie &regie) override;
    void eingabeformularGebaut(Belegformular &formular) override;
    void positionenGeaendert(Belegformular &formular) override;
    void positionsformularGebaut(Positionsformular &formular) override;

    // "Berechnen" on the continuation sheet.
    static void berechnen(Belegformular &formular);

private:
    QString formular_;
};
