/*
 * Installs a callback in the entry form that dates new positions; it parses the header's date text
 * when it runs, so later edits to the header count.
 */
#include "orders/Packlistenhaken.h"

#include "common/register/Belegformular.h"
#include "common/register/Belegregister.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/sys/GermanFormat.h"

using namespace Qt::StringLiterals;

void Packlistenhaken::eingabeformularGebaut(Belegformular &formular)
{
    // A header date that is no date leaves the new position undated.
    db::Table &kopf = formular.regie().regie().kopf();
    // The header table is held by reference and has to outlive the callback.
    formular.positionen().vorbelegen = [&kopf](db::Table &zeile) {
        if (const auto datum = sys::german::parseDate(kopf.fieldByName(u"Datum"_s).asString().trimmed()))
            zeile.fieldByName(u"datu"_s).setAsDate(*datum);
    };
}
