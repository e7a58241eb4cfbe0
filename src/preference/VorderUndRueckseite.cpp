/*
 * Turns two certificate sides into one print description, with a page kind, a tick box and a sheet
 * kind for each. Both lists keep the order front, back, and the sides differ in their tick, their
 * progress steps and the back's single printing.
 */
#include "preference/VorderUndRueckseite.h"

using namespace Qt::StringLiterals;

Belegart::Druck vorderUndRueckseite(const Bescheinigungsseite &vorne, const Bescheinigungsseite &hinten,
                                    const QStringList &rueckseiteMitText)
{
    // Each name is used twice, in the tick box and in the sheet that depends on it. If the two
    // differed, the sheet would refer to a tick that the dialog doesn't have.
    const QString vorderseite = u"CheckBox1"_s;
    const QString rueckseite = u"CheckBox2"_s;
    // The front is ticked from the start; the back has no preset and is bound to the text fields
    // in rueckseiteMitText.
    return {
        .seitenarten = {Seitenart{vorne.seitenart}, Seitenart{hinten.seitenart}},
        .einDrucker = true,
        .haekchen = {Druckhaekchen{.name = vorderseite, .titel = u"Warenverkehrsbescheinigung"_s, .vorgabe = true},
                     Druckhaekchen{.name = rueckseite,
                                   .titel = u"Erklärung des Ausführers / Exporteurs"_s,
                                   .nurMitText = rueckseiteMitText}},
        .blattarten = {Blattart{.seitenart = vorne.seitenart,
                                .auftrag = vorne.auftrag,
                                .verschiebung = vorne.verschiebung,
                                .kopf = vorne.positionen,
                                .fortschritt = {10, 30, 50, 70, 90},
                                .haekchen = vorderseite,
                                .frage = vorne.frage},
                       Blattart{.seitenart = hinten.seitenart,
                                .auftrag = hinten.auftrag,
                                .verschiebung = hinten.verschiebung,
                                .kopf = hinten.positionen,
                                .fortschritt = {0, 0, 50, 50, 100},
                                .haekchen = rueckseite,
                                .frage = hinten.frage,
                                .einmal = true}},
        .kopienfolge = Kopienfolge::JeBlatt,
    };
}
