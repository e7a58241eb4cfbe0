/*
 * Lays a sparse set of font, colour and layout settings over what a widget already has.
 * stilAnwenden copies the widget's font and palette, changes just the given settings and puts both
 * back, leaving the choice of background roles to hintergrundSetzen. fehlerMarkieren works apart
 * from Stil and switches bold and text colour with a rule's outcome.
 */
#include "common/eingabe/Stil.h"

#include "platform/sys/Colors.h"
#include "platform/ui/DataControls.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

bool Stil::leer() const
{
    // Has to test each field of Stil: stilAnwenden returns early on an empty style, so a setting
    // left out here would have no effect when given alone.
    return schrift.isEmpty() && punkte == 0 && pixel == 0 && groesser == 0 && !fett && !kursiv && !farbe.isValid()
        && !hintergrund.isValid() && !ausrichtung && !ohneUmbruch && !ohneRahmen;
}

Stil kopfschrift(int punkte)
{
    return {.schrift = QStringLiteral("Arial"), .punkte = punkte, .fett = true, .farbe = Qt::black};
}

namespace {

// Where a control paints its inside: a box the clerk types into (an edit, a
// list, a memo) in the base colour, its frame and the form around it stay as
// they are; a caption fills its background from the window colour, a check
// box and a list's face from the button colour.
void hintergrundSetzen(QWidget *widget, QPalette &farben, const QColor &farbe)
{
    if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QAbstractScrollArea *>(widget)
        || qobject_cast<QComboBox *>(widget)) {
        farben.setColor(QPalette::Base, farbe);
        farben.setColor(QPalette::Button, farbe);
        return;
    }
    farben.setColor(QPalette::Window, farbe);
    farben.setColor(QPalette::Button, farbe);
    // A plain widget such as a label does not fill its background by itself, so the window colour
    // would not show.
    widget->setAutoFillBackground(true);
}

} // namespace

void stilAnwenden(QWidget *widget, const Stil &stil)
{
    if (!widget || stil.leer())
        return;
    QFont schrift = widget->font();
    if (!stil.schrift.isEmpty())
        schrift.setFamily(stil.schrift);
    // A pixel size beats a point size when both are given.
    if (stil.pixel > 0)
        schrift.setPixelSize(stil.pixel);
    else if (stil.punkte > 0)
        schrift.setPointSize(stil.punkte);
    // Counts from the size just set: punkte 12 with groesser 2 gives 14. A font sized in pixels
    // reports a point size of -1, so groesser does not apply to it.
    if (stil.groesser != 0 && schrift.pointSize() > 0)
        schrift.setPointSize(schrift.pointSize() + stil.groesser);
    // Style flags only switch on; false keeps a bold or italic the widget already has.
    if (stil.fett)
        schrift.setBold(true);
    if (stil.kursiv)
        schrift.setItalic(true);
    widget->setFont(schrift);

    QPalette farben = widget->palette();
    if (stil.farbe.isValid()) {
        for (QPalette::ColorRole rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            farben.setColor(rolle, stil.farbe);
    }
    if (stil.hintergrund.isValid())
        hintergrundSetzen(widget, farben, stil.hintergrund);
    widget->setPalette(farben);

    auto *label = qobject_cast<QLabel *>(widget);
    auto *edit = qobject_cast<QLineEdit *>(widget);
    if (stil.ausrichtung) {
        if (label)
            label->setAlignment(stil.ausrichtung);
        if (edit)
            edit->setAlignment(stil.ausrichtung);
    }
    if (stil.ohneUmbruch && label) {
        label->setWordWrap(false);
        // Minimum makes the size hint the lower bound, so a layout does not squeeze the caption
        // below its full line.
        label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    }
    if (stil.ohneRahmen && edit)
        edit->setFrame(false);
}

void fehlerMarkieren(const QList<QWidget *> &boxen, bool fehlerhaft)
{
    for (QWidget *box : boxen) {
        if (!box)
            continue;
        QFont schrift = box->font();
        // Set in both directions, so the weight follows the flag and not what the box had before.
        // Boxes other than a DataEdit show the error by weight alone.
        schrift.setBold(fehlerhaft);
        box->setFont(schrift);
        if (auto *edit = qobject_cast<ui::DataEdit *>(box))
            edit->setFontColor(fehlerhaft ? sys::colors::red : sys::colors::windowText);
    }
}
