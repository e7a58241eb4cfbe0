#pragma once

namespace national_forms {

// Announces the document families of this folder to the engine's list.
void familienAnmelden();

} // namespace national_forms
