#pragma once

#include "common/Eingabedeklaration.h"

#include <QList>
#include <QString>

class Belegformular;

// A line of the head of a preference proof's paper form on its entry form.
struct Kopfzeile
{
    QString name;        // the label's component name
    QString text;
    bool titel = false;  // Arial, 10 points, black and bold; else the form's labels
};

// The head of the paper form (its titles and its note) one line under the
// other at its place among the boxes.
void formularkopfSetzen(Belegformular &formular, const QList<Kopfzeile> &zeilen, const Papierplatz &platz);
