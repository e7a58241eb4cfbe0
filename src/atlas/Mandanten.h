#pragma once

#include <QString>
#include <QStringList>

// "Mandant.dat" in the program folder: the ATLAS client numbers, one per
// line, lines ended by CR LF.
QString MandantenDatei();
// Every line as it stands, duplicates and empty lines included; an absent
// file gives an empty list.
QStringList MandantenLesen(const QString &datei = MandantenDatei());
// The whole list written back, the file made where it is missing; false
// when it cannot be written.
bool MandantenSchreiben(const QStringList &mandanten, const QString &datei = MandantenDatei());
