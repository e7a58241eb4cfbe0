#pragma once

namespace intrastat {

// Announces the Intrastat family in each of its directions
// (common/belegart/Familien.h).
void familienAnmelden();

} // namespace intrastat
