#pragma once

namespace orders {

// Announces the document families of this folder by name (common/belegart/Familien.h).
void familienAnmelden();

} // namespace orders
