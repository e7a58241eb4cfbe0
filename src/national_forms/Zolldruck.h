#pragma once

#include "common/belegart/Druckdeklaration.h"

// What the print dialogs of the customs declarations share.
namespace zolldruck {

// "Formular Druck": the main sheets only, the supplementary sheets only, or
// all, kept under the key; unset, nothing prints.
inline Druckwahl formularDruck(const QString &name, const QString &iniSchluessel)
{
    return {.name = name,
            .titel = QStringLiteral("Formular Druck"),
            .eintraege = {QStringLiteral("nur Haupseiten"), QStringLiteral("nur Ergänungsblätter"),
                          QStringLiteral("Alle Seiten")},
            .iniSchluessel = iniSchluessel,
            .ohneWahl = -1};
}
// The items of "Formular Druck" under which the main sheets print, and the
// supplementary sheets (Durchgang::nurBeiWahl).
inline const QList<int> mitHauptseiten{0, 2};
inline const QList<int> mitErgaenzungsblaettern{1, 2};

} // namespace zolldruck
