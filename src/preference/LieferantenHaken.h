#pragma once

#include "common/Beleghaken.h"

// What the supplier declaration does of its own: "&Neu" asks for the kind
// of declaration before the number and gives the new declaration that kind.
class LieferantenHaken : public Beleghaken
{
public:
    bool vorNummer(TfrmRegie &regie) override;
    void nachNeu(TfrmRegie &regie) override;

private:
    bool langzeit_ = false;
};
