#pragma once

namespace national_forms {

// Announces this folder's families with a register (common/belegart/Familien.h).
void familienAnmelden();

} // namespace national_forms
