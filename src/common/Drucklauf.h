#pragma once

#include "common/Belegart.h"
#include "common/Belegdruck.h"

#include <QList>
#include <optional>

class TfrmBelegdruck;

// One run of "OK" in the print dialog as its family declares it: the
// choices the family refuses to print without, the sheets the clerk chose,
// the prompts before the sheets, then every sheet and copy in the declared
// order, each its own job on its page kind's printer with its offsets, the
// form on blank paper and the declared contents.
class Drucklauf
{
public:
    explicit Drucklauf(TfrmBelegdruck &dialog);

    // Answers false where the dialog stays open for a correction or after a
    // cancelled prompt that leaves it open.
    bool ausfuehren();

private:
    // The run of a print page by page (Belegart::Druck::seitenweise).
    bool seitenweiseAusfuehren();
    std::optional<Blattbereich> bereich();
    // Asks the prompts due before the sheet; false ends the run.
    bool fragen(int blatt);
    void blattDrucken(int blatt, int kopie);
    QString seitenart(int blatt) const;
    int kopien(int blatt);

    TfrmBelegdruck &dialog_;
    const Belegart::Druck &druck_;
    QList<bool> gefragt_;
    bool schliessen_ = true;
};
