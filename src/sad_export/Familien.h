#pragma once

namespace sad_export {

// Announces this folder's families with a register (common/belegart/Familien.h).
void familienAnmelden();

} // namespace sad_export
