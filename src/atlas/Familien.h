#pragma once

namespace atlas {

// Announces the ATLAS declaration to the engine (see common/Familien.h).
void familienAnmelden();

} // namespace atlas
