/*
 * Translates the description of a two-sided print into the general form that the print dialog
 * works with, and keeps no state of its own. Each side yields a page kind, a tick and a sheet, the
 * front first in all three lists.
 */
#include "common/druck/VorderUndRueckseite.h"

using namespace Qt::StringLiterals;

Belegart::Druck vorderUndRueckseite(const VorderUndRueckseite &druck)
{
    // Each name is used twice, for the tick itself and for the sheet that depends on it. Sharing
    // one constant keeps the two from drifting apart.
    const QString vorderseite = u"CheckBox1"_s;
    const QString rueckseite = u"CheckBox2"_s;
    const Bescheinigungsseite &vorne = druck.vorne;
    const Bescheinigungsseite &hinten = druck.hinten;
    // Designated initialisers have to follow the order in which the members are declared, and
    // members left out keep their defaults. The front's tick starts set, while the back's follows
    // rueckseiteVorgabe.
    return {
        .seitenarten = {Seitenart{vorne.seitenart}, Seitenart{hinten.seitenart}},
        .einDrucker = true,
        .haekchen = {Druckhaekchen{.name = vorderseite, .titel = vorne.haekchen, .vorgabe = true},
                     Druckhaekchen{.name = rueckseite,
                                   .titel = hinten.haekchen,
                                   .vorgabe = druck.rueckseiteVorgabe,
                                   .nurMitText = druck.rueckseiteMitText}},
        .blattarten = {Blattart{.seitenart = vorne.seitenart,
                                .auftrag = vorne.auftrag,
                                .verschiebung = vorne.verschiebung,
                                .kopf = vorne.positionen,
                                .fortschritt = vorne.fortschritt,
                                .haekchen = vorderseite,
                                .frage = vorne.frage},
                       Blattart{.seitenart = hinten.seitenart,
                                .auftrag = hinten.auftrag,
                                .verschiebung = hinten.verschiebung,
                                .kopf = hinten.positionen,
                                .fortschritt = hinten.fortschritt,
                                .haekchen = rueckseite,
                                .frage = hinten.frage,
                                .einmal = druck.rueckseiteEinmal}},
        .kopienfolge = Kopienfolge::JeBlatt,
    };
}
