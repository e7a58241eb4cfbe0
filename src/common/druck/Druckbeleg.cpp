/*
 * Opens a family's header table, and its line table where it has one, when constructed, and moves
 * both to a document on request. The line count of the last successful search feeds the sheet
 * count, so suchen() comes before blaetter() wherever lines are spread over sheets.
 */
#include "common/druck/Druckbeleg.h"

#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/PostErrors.h"

Druckbeleg::Druckbeleg(const Belegart &art, db::Database &datenbank)
    : art_(art)
{
    kopf_ = std::make_unique<db::Table>(datenbank, art.tabellen.kopf);
    if (art.hatPositionen()) {
        zeilen_ = std::make_unique<db::Table>(datenbank, art.tabellen.positionen);
        // Lines kept in the order written have no key by their document:
        // the range below needs the index that begins with its number.
        const db::TableDef zeilenDef = datenbank.tableDef(art.tabellen.positionen);
        if (zeilenDef.primaryKey.isEmpty() && !zeilenDef.fields.isEmpty())
            zeilen_->setIndexFieldNames(zeilenDef.fields.first().name);
    }
    for (db::Table *tabelle : {kopf_.get(), zeilen_.get()}) {
        if (!tabelle)
            continue;
        ui::showPostErrors(*tabelle);
        tabelle->open();
    }
}

Druckbeleg::~Druckbeleg() = default;

bool Druckbeleg::suchen(qint64 belegNr)
{
    // An unknown number leaves belegNr_, the line count and the line range as the last successful
    // search set them.
    if (!kopf_->findKey({belegNr}))
        return false;
    belegNr_ = belegNr;
    positionen_ = 0;
    if (zeilen_) {
        zeilen_->setRange({belegNr}, {belegNr});
        positionen_ = zeilen_->recordCount();
    }
    return true;
}

int Druckbeleg::blaetter() const
{
    // Two sheet kinds and no lines give 2 here. With a single sheet kind the split below decides,
    // with 0 lines for a family without any.
    if ((!art_.hatPositionen() || art_.druck.angeboteneSeiten > 0) && art_.druck.blattarten.size() > 1)
        return int(art_.druck.blattarten.size());
    return art_.druck.aufteilung.blaetter(positionen_);
}

bool Druckbeleg::mitText(const Druckhaekchen &haekchen)
{
    for (const QString &feld : haekchen.nurMitText) {
        if (const db::Field *gefunden = kopf_->findField(feld); gefunden && !gefunden->asString().isEmpty())
            return true;
    }
    return false;
}
