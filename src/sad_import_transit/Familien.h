#pragma once

namespace sad_import_transit {

// Announces this folder's families with a register (common/belegart/Familien.h).
void familienAnmelden();

} // namespace sad_import_transit
