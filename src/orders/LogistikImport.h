#pragma once

class TfrmRegie;

// Where the import of consignment records starts: the register's opening
// offer (answered Yes) or its "&Daten-Import" button.
enum class Importanlass { Angebot, Knopf };

// Replaces the register's logistics records by those of an outside file.
// Asks for the format and the files, then replaces every record; a source
// that does not fit leaves every record as it was.
void LogistikImportieren(TfrmRegie &regie, Importanlass anlass);
