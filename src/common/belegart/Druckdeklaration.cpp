/*
 * Works out how a document's lines fall on numbered sheets, and composes the titles of print jobs.
 */
#include "common/belegart/Druckdeklaration.h"

#include "platform/print/PrintJob.h"

#include <algorithm>

int Blattaufteilung::blaetter(int positionen) const
{
    if (positionen <= ersteSeite)
        return 1;
    // Rounds up, so a part-filled last sheet counts: 5 lines at 1 and 3 give 1 + 6 / 3 = 3.
    // `folgeSeite` must not be 0.
    return 1 + (positionen - ersteSeite + folgeSeite - 1) / folgeSeite;
}

int Blattaufteilung::erstePosition(int blatt) const
{
    return blatt <= 1 ? 1 : ersteSeite + (blatt - 2) * folgeSeite + 1;
}

int Blattaufteilung::positionenAuf(int blatt, int positionen) const
{
    const int erste = erstePosition(blatt);
    const int proBlatt = blatt <= 1 ? ersteSeite : folgeSeite;
    // A sheet past the last line gives 0, not a negative count.
    return std::clamp(positionen - erste + 1, 0, proBlatt);
}

QString Auftragstitel::text(qint64 nummer, int kopie) const
{
    QString titel = belegNr ? name + QString::number(nummer) : name;
    const bool kopieBenannt = !satzKopie.isEmpty() && kopie > 0;
    if (kopieBenannt)
        titel += satzKopie + QString::number(kopie);
    // `satzPraefix` counts only once the copy's number was added.
    return praefix || (kopieBenannt && satzPraefix) ? print::jobTitle(titel) : titel;
}
