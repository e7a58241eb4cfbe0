/*
 * Keeps the program state in one function-local static and derives fonts, the document date and
 * the forms' appearance from it.
 */
#include "Programmzustand.h"

QFont TFont::font() const
{
    QFont result(Name);
    result.setPointSize(Size > 0 ? Size : 8);
    result.setBold(Bold);
    result.setItalic(Italic);
    return result;
}

ui::UserFont TFont::benutzerSchrift() const
{
    return {font(), sys::toQColor(Color)};
}

void TFont::uebernehmen(const QFont &font)
{
    Name = font.family();
    // Qt answers -1 for a font sized in pixels; the old Size then stays.
    if (font.pointSize() > 0)
        Size = font.pointSize();
    Bold = font.bold();
    Italic = font.italic();
}

Programmzustand &programmzustand()
{
    static Programmzustand zustand;
    return zustand;
}

QDate heutigesDatum()
{
    const QDate &fest = programmzustand().Tagesdatum;
    return fest.isValid() ? fest : QDate::currentDate();
}

// Bound through the function, which creates the state on first use, so the reference has a target
// however early this runs.
bool &SpeedButtonsMitRahmen = programmzustand().SpeedButtonsMitRahmen;
int &AktuelleBelegNr = programmzustand().AktuelleBelegNr;

ui::Appearance Erscheinungsbild()
{
    const Programmzustand &zustand = programmzustand();
    ui::Appearance appearance;
    appearance.documentLabels = zustand.FormularAnzeigeFont.benutzerSchrift();
    appearance.masterDataLabels = zustand.StammdatenAnzeigeFont.benutzerSchrift();
    appearance.inputFields = zustand.EingabeFelderFont.benutzerSchrift();
    appearance.background = sys::toQColor(zustand.HinterGrundFarbe);
    // Both must hold: the start-up's flag alone draws no frames, nor does the option alone.
    appearance.framedSpeedButtons = zustand.SpeedButtonsMitRahmen && zustand.XP_Themes;
    return appearance;
}
