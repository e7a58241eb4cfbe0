#pragma once

#include "common/druck/VorderUndRueckseite.h"

// What the movement certificates (EUR.1, EUR-MED) share on top of the
// front-and-back print: the ticks "Warenverkehrsbescheinigung" and
// "Erklärung des Ausführers / Exporteurs", the back once and only with text
// in one of `rueckseiteMitText`, and their progress.
Belegart::Druck warenverkehrsDruck(Bescheinigungsseite vorne, Bescheinigungsseite hinten,
                                   const QStringList &rueckseiteMitText);
