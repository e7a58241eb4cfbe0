#pragma once

namespace transit_notices {

// The T2L's header and item tables, in the data directory's catalogue.
void t2lTabellenAnmelden();

} // namespace transit_notices
