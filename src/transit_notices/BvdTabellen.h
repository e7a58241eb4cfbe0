#pragma once

namespace transit_notices {

// Registers the accompanying document's tables with the schema catalogue;
// calling it again changes nothing.
void bvdTabellenAnmelden();

} // namespace transit_notices
