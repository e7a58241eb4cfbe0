/*
 * Copies fields of a dialog's current record into an open entry form, as directed by a list of
 * targets.
 */
#include "Tagprotokoll.h"

#include "common/eingabe/Eingabeformulare.h"

#include "platform/db/Field.h"
#include "platform/db/Table.h"

namespace masterdata {

void tagUebernahme(const QList<TagZiel> &ziele, int tag, db::Table &quelle)
{
    for (const TagZiel &ziel : ziele) {
        // The first entry with the Tag decides: later entries with the same Tag are not reached.
        if (ziel.tag != tag)
            continue;
        QWidget *formular = offenesEingabeformular(ziel.formular);
        if (!formular)
            return;
        // With von 2 and laenge 3, "123456" gives "345"; the defaults give the whole text.
        for (const TagWert &wert : ziel.werte)
            eingabeSchreiben(formular, wert.steuerelement, quelle.fieldByName(wert.feld).asString().mid(wert.von, wert.laenge));
        return;
    }
}

} // namespace masterdata
