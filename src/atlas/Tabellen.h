#pragma once

namespace atlas {

// Registers the ATLAS tables with the schema catalogue.
void tabellenAnmelden();

} // namespace atlas
