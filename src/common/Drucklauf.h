#pragma once

#include "common/Belegart.h"
#include "common/Belegdruck.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <optional>

class QCheckBox;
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
    enum class Antwort { Weiter, Auslassen, Ende };
    class TickVerborgen
    {
    public:
        explicit TickVerborgen(TfrmBelegdruck &dialog);
        ~TickVerborgen();
        TickVerborgen(const TickVerborgen &) = delete;
        TickVerborgen &operator=(const TickVerborgen &) = delete;

    private:
        QList<QCheckBox *> boxen_;
    };

    std::optional<Blattbereich> bereich();
    // The choice of sheets made ("Alles" where the dialog offers none).
    int bereichsWahl() const;
    // Asks the prompts due before the sheet.
    Antwort fragen(int blatt);
    // The prompts of a sheet not left out already; false ends the run.
    bool gefragt(int blatt);
    bool angekreuzt(int blatt) const;
    // Whether the sheet's condition holds for the document printed.
    bool fuerDiesenBeleg(int blatt);
    void blattDrucken(int blatt, int kopie);
    void rueckseitenDrucken(const Blattart &art, int blatt);
    QString seitenart(int blatt) const;
    int kopien(int blatt);

    TfrmBelegdruck &dialog_;
    const Belegart::Druck &druck_;
    QList<bool> gefragt_;
    // Sheets whose own question was cancelled, and those asked it.
    QSet<int> ausgelassen_;
    QHash<int, bool> blattGefragt_;
    bool schliessen_ = true;
};
