/*
 * Builds a job from the family's declaration and the values kept in the ini file, turning stored
 * choices into valid item indexes or -1.
 */
#include "common/druck/Druckjob.h"

#include "common/dienste/Ini.h"

int druckwahlGespeichert(const Druckwahl &wahl)
{
    const int gewaehlt = wahl.iniSchluessel.isEmpty() ? 0 : IniLesen(wahl.iniSchluessel, wahl.vorgabe).toInt();
    // With 3 items a stored 5 becomes 2 when darueberLetzter is set, otherwise -1; a negative
    // value gives -1 either way. An empty list also ends in -1.
    if (wahl.darueberLetzter && gewaehlt >= wahl.eintraege.size())
        return int(wahl.eintraege.size()) - 1;
    return gewaehlt >= 0 && gewaehlt < wahl.eintraege.size() ? gewaehlt : -1;
}

bool druckhaekchenGespeichert(const Druckhaekchen &haekchen)
{
    if (haekchen.iniSchluessel.isEmpty())
        return haekchen.vorgabe;
    return IniWertLesen(IniDateiName(), IniAbschnitt(), haekchen.iniSchluessel, haekchen.vorgabe).toBool();
}

Druckjob druckjobVorgabe(const Belegart::Druck &druck, qint64 belegNr)
{
    Druckjob job;
    job.belegNr = belegNr;
    // -1 marks a family that declares no media, so the index must be checked before use.
    job.medium = druck.medien.isEmpty() ? -1 : druck.medium;
    for (const Druckwahl &wahl : druck.wahlen)
        job.wahlen.insert(wahl.name, druckwahlGespeichert(wahl));
    for (const Druckhaekchen &haekchen : druck.haekchen)
        job.haekchen.insert(haekchen.name, druckhaekchenGespeichert(haekchen));
    return job;
}
