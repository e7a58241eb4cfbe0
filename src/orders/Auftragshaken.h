#pragma once

#include "common/Beleghaken.h"

// What the order does of its own at the engine's points: a new order or a
// copy takes today's VAT rate, and the header counts its package lines
// beside its positions.
class Auftragshaken : public Beleghaken
{
public:
    void registerGebaut(TfrmRegie &regie) override;
    void nachNeu(TfrmRegie &regie) override;
    void nachKopie(TfrmRegie &regie) override;
    void positionenGeaendert(Belegformular &formular) override;
};
