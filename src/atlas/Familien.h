#pragma once

namespace atlas {

// Announces the ATLAS declaration to the engine (see common/belegart/Familien.h).
void familienAnmelden();

} // namespace atlas
