#pragma once

#include <QColor>
#include <QList>
#include <QString>

class QWidget;

// How a control, a caption, a box's title or a line of a form's head looks
// where it differs from the form's fonts and colours. What is not given stays
// as the form set it.
struct Stil
{
    QString schrift = {};           // the family ("Arial"); empty: the form's
    int punkte = 0;                 // the size in points; 0: the form's
    int pixel = 0;                  // the size in pixels, whatever the screen; 0: as punkte says
    int groesser = 0;               // so many points above the form's size
    bool fett = false;
    bool kursiv = false;
    QColor farbe = {};              // the text; invalid: the form's
    QColor hintergrund = {};        // a box's inside, where the clerk types, or behind a caption; invalid: none
    Qt::Alignment ausrichtung = {}; // the text within its control; none: the control's own
    bool ohneUmbruch = false;       // a caption on one line, whole, however narrow its box
    bool ohneRahmen = false;        // an edit without its frame

    bool leer() const;
};

// The titles of the paper forms' heads: Arial, so many points, bold, black.
Stil kopfschrift(int punkte);

// Puts the style on the widget, over the fonts and colours it has.
void stilAnwenden(QWidget *widget, const Stil &stil);

// Boxes a rule finds wrong (a line of amounts the computation cannot take):
// red and bold while it fails, in the form's colour again once it holds.
void fehlerMarkieren(const QList<QWidget *> &boxen, bool fehlerhaft);
