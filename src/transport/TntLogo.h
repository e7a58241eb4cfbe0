#pragma once

#include "common/eingabe/Eingabedeklaration.h"

// The carrier's letters "T", "N", "T", each in a frame of its own (lblLogo1
// to lblLogo3), at the top right of both TNT notes' entry forms.
Formschmuck tntLogo(const QString &name, const Papierplatz &platz, const Stil &schrift, const QSize &groesse = {});
