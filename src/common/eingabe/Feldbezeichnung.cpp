#include "common/eingabe/Feldbezeichnung.h"

#include "platform/ui/Captions.h"

QString feldbezeichnung(const QList<Eingabefeld> &felder, qsizetype stelle)
{
    const Eingabefeld &feld = felder[stelle];
    if (!feld.bezeichnung.isEmpty())
        return feld.bezeichnung;
    // Back along its line: the rows beside the one before, up to the row
    // that starts the line.
    for (qsizetype i = stelle; i >= 0 && felder[i].kasten == feld.kasten; --i) {
        const Eingabefeld &davor = felder[i];
        if (i < stelle && davor.art == Feldart::Beschriftung && !davor.verborgen) {
            if (const QString text = ui::captionFromLabel(davor.beschriftung); !text.isEmpty())
                return text;
        }
        if (!davor.nebenVorigem)
            break;
    }
    // The box's name, not a shorter title it may show: boxes titled alike
    // keep apart by their names.
    return ui::captionFromLabel(feld.kasten);
}
