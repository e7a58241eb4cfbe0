#pragma once

#include "common/belegart/Belegart.h"
#include "common/druck/Druckhaken.h"

// The print of a D.V.1 ("Druck DV 1"): page 1 the front of form 0464, then
// one page per item sheet, the back of the form first, then the fronts and
// backs of supplementary sheets in turn; each page its own job on the
// front's printer, asked for with the prompt of its kind before every page
// of every copy; a cancelled prompt leaves out the rest of that copy only.
// On blank paper each job holds the page twice, the form drawn around the
// data.
Belegart::Druck Dv1Druck();

// The print's own run: the copies are always those of the front's row.
class Dv1Druckhaken : public Druckhaken
{
public:
    static inline const QString vorderseite = QStringLiteral("DV 1 VORDERSEITE");
    static inline const QString rueckseite = QStringLiteral("DV 1 RÜCKSEITE");
    static inline const QString ergaenzungen = QStringLiteral("DV 1 ERGÄNZUNGEN");

    bool vorLauf(Drucklauf &lauf) override;
};
