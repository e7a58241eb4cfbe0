#pragma once

#include "common/druck/Druckhaken.h"

// What the Intrastat print does of its own: the line number as the form's two comb boxes take it, and the number of sheets
// counted as the form counts them (none without lines); "Seite :" prints
// nothing for a declaration without lines, after the prompt all the same.
class IntrastatDruckhaken : public Druckhaken
{
public:
    // The value name of the line number in the positions.
    static const QString positionsnummer;

    void auswahlAngewandt(TfrmBelegdruck &dialog) override;
    bool vorBlatt(Drucklauf &lauf, int blatt) override;
    QString wert(Drucklauf &lauf, const QString &name, const Druckkontext &kontext) override;
};
