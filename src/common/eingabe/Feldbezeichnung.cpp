#include "common/eingabe/Feldbezeichnung.h"

#include "platform/ui/Captions.h"

namespace {

// The caption before the row on its line, else the box's name.
QString zeilenname(const QList<Eingabefeld> &felder, qsizetype stelle)
{
    const Eingabefeld &feld = felder[stelle];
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

} // namespace

QString feldbezeichnung(const QList<Eingabefeld> &felder, qsizetype stelle)
{
    const Eingabefeld &feld = felder[stelle];
    if (!feld.bezeichnung.isEmpty())
        return feld.bezeichnung;
    const QString zeile = zeilenname(felder, stelle);
    return feld.inhalt.isEmpty() ? zeile : inhaltsbezeichnung(feld.inhalt, zeile);
}

QString inhaltsbezeichnung(const QString &inhalt, const QString &zeile)
{
    return QStringLiteral("%1 (%2)").arg(inhalt, zeile);
}
