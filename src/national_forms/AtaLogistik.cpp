/*
 * Creates a carnet from logistics data: it hands FolgebelegErstellen() the number, a function that
 * writes the goods lines, and an empty start for the new record. The function runs against the
 * register it is given and adds one line per position.
 */
#include "national_forms/TfrmRegieATA.h"

#include "common/register/Folgebeleg.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"

using namespace Qt::StringLiterals;

bool AtaAusLogistik(int nummer, const QList<AtaLogistikposition> &positionen)
{
    static const QStringList bezeichnungen{u"bez"_s,  u"bez2"_s, u"bez3"_s, u"bez4"_s, u"Bez5"_s,
                                           u"Bez6"_s, u"Bez7"_s, u"Bez8"_s, u"Bez9"_s, u"Bez10"_s};
    // Holds positionen by reference, so the list must stay alive until the lines are written.
    const auto fuellen = [nummer, &positionen](Belegregister &ziel) {
        db::Table &zeilen = *ziel.positionen();
        // Lines are numbered from 1 in the order of the list.
        int nr = 0;
        for (const AtaLogistikposition &position : positionen) {
            zeilen.append();
            zeilen.fieldByName(u"belegnr"_s).setAsInteger(nummer);
            zeilen.fieldByName(u"nr"_s).setAsInteger(++nr);
            // Stops at the shorter of the two lists: three texts fill bez, bez2 and bez3, and
            // texts after the tenth are left out.
            for (int i = 0; i < bezeichnungen.size() && i < position.bez.size(); ++i)
                zeilen.fieldByName(bezeichnungen[i]).setAsString(position.bez[i]);
            zeilen.fieldByName(u"zahl"_s).setAsString(position.zahl);
            zeilen.fieldByName(u"wert"_s).setAsString(position.wert);
            zeilen.fieldByName(u"meng"_s).setAsString(position.meng);
            zeilen.fieldByName(u"Ur"_s).setAsString(position.ur);
            // The kind stays empty: the clerk gives it in the goods list.
            zeilen.post();
        }
    };
    return FolgebelegErstellen<TfrmRegieATA>(nummer, fuellen, {.anfang = Folgebeleganfang::Leer});
}
