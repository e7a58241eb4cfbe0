#pragma once

namespace national_forms {

// Announces this folder's document families (common/Familien.h).
void familienAnmelden();

} // namespace national_forms
