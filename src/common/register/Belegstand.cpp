/*
 * Guards actions on the register's current document against its deletion elsewhere. An action
 * first looks the document up, then posts pending input, then rereads the header and its lines,
 * and stops at the first step that fails.
 */
#include "common/register/Belegstand.h"

#include "common/dienste/Nachsehen.h"
#include "common/register/Belegformular.h"
#include "common/register/Belegregister.h"
#include "platform/db/Table.h"

bool belegVorhanden(Belegregister &regie)
{
    db::Table &kopf = regie.kopf();
    if (!kopf.isOpen() || kopf.isEmpty())
        return false;
    // A new header not stored yet has nothing to be found by.
    return kopf.state() == db::DatasetState::Insert
        || nachgesehen([&] { return regie.vorhanden(regie.aktuelleNummer()); });
}

bool belegNeuLesen(Belegregister &regie, bool zeilenVonVorn)
{
    if (!belegVorhanden(regie))
        return false;
    regie.kopf().refresh();
    // Lines before their sub-lines, which follow the line they stand on.
    for (const QString &tabelle : regie.art().zeilentabellen()) {
        db::Table *zeilen = regie.zeilen(tabelle);
        if (!zeilen || !zeilen->isOpen())
            continue;
        if (zeilenVonVorn)
            zeilen->first();
        else
            zeilen->refresh();
    }
    return true;
}

bool belegFuerAktion(Belegformular &formular, const std::function<bool()> &buchen)
{
    Belegregister &regie = formular.regie().regie();
    // A given buchen replaces postPendingRecords. The order matters: nothing is posted for a
    // document that is gone, and nothing is reread after a failed posting.
    return belegVorhanden(regie) && (buchen ? buchen() : formular.postPendingRecords()) && belegNeuLesen(regie);
}

bool belegBuchenWennVorhanden(Belegformular &formular)
{
    Belegregister &regie = formular.regie().regie();
    // Asks the register directly, without belegVorhanden's exception for a header still being
    // inserted, and rereads nothing afterwards.
    return regie.vorhanden(regie.aktuelleNummer()) && formular.postPendingRecords();
}
