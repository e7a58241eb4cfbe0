#pragma once

namespace transport {

// Announces this folder's families with a register (common/belegart/Familien.h).
void familienAnmelden();

} // namespace transport
