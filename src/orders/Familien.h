#pragma once

namespace orders {

// Announces this folder's families with a register (common/Familien.h).
void familienAnmelden();

} // namespace orders
