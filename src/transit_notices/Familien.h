#pragma once

namespace transit_notices {

// Announces this folder's families with a register (common/belegart/Familien.h).
void familienAnmelden();

} // namespace transit_notices
