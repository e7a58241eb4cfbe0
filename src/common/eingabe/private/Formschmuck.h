#pragma once

#include "common/eingabe/Eingabedeklaration.h"

class QFrame;
class QWidget;

// Builds a form's decoration (Formschmuck) as a frame named after it: its
// lines in the form's label font, then each in its style. The caller places
// it on the paper form's grid.
QFrame *schmuckBauen(const Formschmuck &schmuck, QWidget *eltern = nullptr);
