#pragma once

#include <QString>

// A new installation for a clerk: in the program folder "Razazu.ini" naming
// the data directory "Daten" beside it, there a new data store with every
// registered table, the parameter record, the five languages, the code
// tables of public standards (CodetabellenFuellen), the captions of the
// order print in the five languages (DruckbeschriftungenFuellen), the
// template of the print settings, the field offsets of the IMO and the
// shipper's declaration, every one 0 (S_FelderJust_ZeilenSicherstellen),
// and the administrator "Systemverwalter" (empty password) with his own
// folder; beside it the export declaration's pre-stamper lists, empty, and
// a placeholder "Logo.Bmp" (a grey frame), which their prints cannot do
// without. An existing installation (the INI file is there) is left alone
// but for missing pre-stamper lists and a missing logo; an existing data
// directory is used as it is, existing lists and an existing logo too.
enum class Einrichtung { Eingerichtet, Vorhanden };

// sys::FileSystemError or DatabaseError when it fails; the INI file is written last,
// so a failed set-up is tried again next time.
Einrichtung InstallationEinrichten(const QString &programmOrdner);
