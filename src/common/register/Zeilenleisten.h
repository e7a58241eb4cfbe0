#pragma once

#include "common/eingabe/Eingabedeklaration.h"

#include <QList>
#include <QString>
#include <utility>

class Belegformular;

// Puts the bars of `leisten` around the entry form's grid of lines, each
// button adding a line with its values; every other new line takes
// `neueZeile`.
void zeilenleistenBauen(Belegformular &formular, const QList<Zeilenleiste> &leisten,
                        const QList<std::pair<QString, QString>> &neueZeile);
