#pragma once

#include "national_forms/Zollsummen.h"

class Eingabeformular;

// What stopped a customs form's computation, shown: the message, and the
// focus where the clerk mends it: the item list on the item it names, or
// the header's box (its page shown).
void zollfehlerZeigen(Eingabeformular &formular, Belegregister &regie, const zollsummen::Fehler &fehler);
