#pragma once

class TfrmRegie;

// Where the import of consignment records starts: the register's opening
// offer (answered Yes) or its "&Daten-Import" button.
enum class Importanlass { Angebot, Knopf };

// Replaces the register's logistics records by those of an outside file.
// Not built yet: the clerk is told so and every table stays as it is.
void LogistikImportieren(TfrmRegie &regie, Importanlass anlass);
