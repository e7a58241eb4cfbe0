#pragma once

namespace intrastat {

// Announces the Intrastat family in each of its directions
// (common/Familien.h).
void familienAnmelden();

} // namespace intrastat
