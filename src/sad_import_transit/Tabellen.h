#pragma once

namespace sad_import_transit {

// Registers the tables of this folder with the schema catalogue; calling it
// again changes nothing.
void tabellenAnmelden();

} // namespace sad_import_transit
