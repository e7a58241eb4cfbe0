#include "preference/LieferantenHaken.h"

#include "common/TfrmRegie.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "preference/TLL_AuswahlFrm.h"

bool LieferantenHaken::vorNummer(TfrmRegie &regie)
{
    return TLL_AuswahlFrm::WaehleArt(langzeit_, &regie);
}

// The master's copy keeps the master's kind (none, that is single); the
// kind chosen replaces it.
void LieferantenHaken::nachNeu(TfrmRegie &regie)
{
    db::Table &kopf = regie.kopf();
    if (kopf.state() == db::DatasetState::Browse)
        kopf.edit();
    kopf.fieldByName(QStringLiteral("Art")).setAsBoolean(langzeit_);
    kopf.post();
}
