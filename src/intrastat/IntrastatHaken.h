#pragma once

#include "common/Druckhaken.h"

// What the Intrastat print does of its own: its buttons' captions, the line
// number as the form's two comb boxes take it, and the number of sheets
// counted as the form counts them (none without lines).
class IntrastatDruckhaken : public Druckhaken
{
public:
    // The value name of the line number in the positions.
    static const QString positionsnummer;

    void dialogGebaut(TfrmBelegdruck &dialog) override;
    void auswahlAngewandt(TfrmBelegdruck &dialog) override;
    QString wert(Drucklauf &lauf, const QString &name, const Druckkontext &kontext) override;
};
