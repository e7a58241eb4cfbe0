/*
 * Keeps a process-wide list of the held new lines, so that code knowing only a table can find its
 * holder through von. An entry lives from constructor to destructor, and the table carries its
 * held mark until the line is stored or the holder goes.
 */
#include "common/eingabe/NeueZeile.h"

#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"

#include <QList>

#include <algorithm>

namespace {

QList<NeueZeile *> &gehalten()
{
    static QList<NeueZeile *> zeilen;
    return zeilen;
}

} // namespace

NeueZeile::NeueZeile(db::Table &zeilen, std::function<void()> speichern)
    : zeilen_(zeilen), speichern_(std::move(speichern))
{
    gehalten().append(this);
    zeilen_.setHeldForItsForm(true);
}

NeueZeile::~NeueZeile()
{
    gehalten().removeOne(this);
    zeilen_.setHeldForItsForm(false);
}

NeueZeile *NeueZeile::von(const db::Table *zeilen)
{
    if (!zeilen)
        return nullptr;
    const QList<NeueZeile *> &alle = gehalten();
    const auto zeile = std::ranges::find_if(alle, [zeilen](const NeueZeile *neu) {
        return &neu->zeilen_ == zeilen && !neu->gespeichert_ && zeilen->state() == db::DatasetState::Insert;
    });
    return zeile == alle.end() ? nullptr : *zeile;
}

void NeueZeile::speichern()
{
    speichern_();
    // Success is read from the table's state: only Browse after the callback counts as stored,
    // otherwise the line stays held.
    gespeichert_ = zeilen_.state() == db::DatasetState::Browse;
    if (gespeichert_)
        zeilen_.setHeldForItsForm(false);
}

void unterwegsBuchen(db::Table *tabelle)
{
    ui::storeAfterLeaving(tabelle);
}

void nachAuswahlBuchen(db::Table *tabelle)
{
    if (!tabelle || !tabelle->isOpen())
        return;
    // Without a held line, checkBrowseMode settles the table's pending edit by itself.
    if (NeueZeile *neu = NeueZeile::von(tabelle))
        neu->speichern();
    else
        tabelle->checkBrowseMode();
}
