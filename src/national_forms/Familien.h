#pragma once

namespace national_forms {

// Announces this folder's document families by name (common/Familien.h).
void familienAnmelden();

} // namespace national_forms
