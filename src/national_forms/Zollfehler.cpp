/*
 * Reports an error found in the customs sums, then puts the focus where the clerk can correct it.
 */
#include "national_forms/Zollfehler.h"

#include "common/register/Belegregister.h"
#include "common/eingabe/Eingabeformular.h"
#include "common/dienste/TSR_dbGrid.h"
#include "platform/db/Table.h"
#include "platform/ui/Dialogs.h"

using namespace Qt::StringLiterals;

void zollfehlerZeigen(Eingabeformular &formular, Belegregister &regie, const zollsummen::Fehler &fehler)
{
    ui::messageDlg(fehler.meldung, ui::MessageType::Error, ui::Buttons::Ok);
    QWidget *ziel = nullptr;
    if (fehler.position > 0) {
        // The table moves to the faulty position before its list takes the focus; position 0 means
        // a header field.
        regie.positionen()->findKey({regie.aktuelleNummer(), fehler.position});
        ziel = formular.positionsliste();
    } else {
        ziel = formular.steuerelementFuer(fehler.feld);
    }
    if (ziel)
        formular.fokusAuf(ziel);
}
