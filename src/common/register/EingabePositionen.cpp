#include "common/register/EingabePositionen.h"

#include "common/belegart/Belegart.h"
#include "common/register/Belegregister.h"
#include "common/dienste/Datensatzwerte.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/PostGroup.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/Dialogs.h"

EingabePositionen::EingabePositionen(Belegregister &regie, const QString &tabelle) : regie_(regie), tabelle_(tabelle) {}

namespace {

QString positionenSql(Belegregister &regie, const QString &rest)
{
    db::Database &datenbank = regie.datenbank();
    db::Table &positionen = *regie.positionen();
    return rest.arg(datenbank.quote(datenbank.storeTableName(positionen.tableName())),
                    datenbank.quote(positionen.field(0).name()), datenbank.quote(positionen.field(1).name()));
}

} // namespace

db::Table *EingabePositionen::zeilen()
{
    return tabelle_.isEmpty() ? regie_.positionen() : regie_.zeilen(tabelle_);
}

int EingabePositionen::vorne()
{
    return !tabelle_.isEmpty() && regie_.istUnterpositionstabelle(tabelle_) ? 2 : 1;
}

void EingabePositionen::masterwerteLesen()
{
    masterwerte_.clear();
    if (!regie_.positionen())
        return;
    const qint64 vorlage = regie_.positionsvorlage();
    if (vorlage == 0)
        return;
    db::Query abfrage(regie_.datenbank(),
                      positionenSql(regie_, QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY %3")));
    abfrage.bind(0, vorlage);
    abfrage.open();
    if (abfrage.eof())
        return;
    db::Table &positionen = *regie_.positionen();
    for (int i = 2; i < positionen.fieldCount(); ++i)
        masterwerte_ << abfrage.value(positionen.field(i).name());
}

int EingabePositionen::anzahl()
{
    db::Table *positionen = zeilen();
    if (!positionen || regie_.kopf().isEmpty())
        return 0;
    // Lines numbered by text count whatever their number holds.
    if (tabelle_.isEmpty() && regie_.art().tabellen.nurPositionstext)
        return regie_.zeilenwerte({}, regie_.aktuelleNummer(), {positionen->field(0).name()}).size();
    if (tabelle_.isEmpty())
        return db::Query::scalar(regie_.datenbank(),
                                 positionenSql(regie_, QStringLiteral("SELECT COUNT(%3) FROM %1 WHERE %2 = ?")),
                                 {regie_.aktuelleNummer()})
            .toInt();
    // The table is linked to its header (or line): the cursor holds them.
    positionen->checkBrowseMode();
    return positionen->recordCount();
}

void EingabePositionen::hinzufuegen()
{
    db::Table *positionen = zeilen();
    if (!positionen)
        return;
    regie_.kopf().checkBrowseMode();
    positionen->checkBrowseMode();
    if (tabelle_.isEmpty() && !regie_.positionErlaubt())
        return;
    const int neu = anzahl() + 1;
    positionen->append();
    positionen->field(0).setValue(regie_.aktuelleNummer());
    if (vorne() == 2) {
        db::Table *ueber = regie_.positionen();
        if (!ueber || ueber->isEmpty()) {
            positionen->cancel();
            return;
        }
        positionen->field(1).setValue(ueber->field(1).value());
    }
    const bool nurText = tabelle_.isEmpty() && regie_.art().tabellen.nurPositionstext;
    if (!nurText)
        positionen->field(vorne()).setAsInteger(neu);
    // The master's first line stays new for its line form; further lines
    // start keyed and empty.
    if (tabelle_.isEmpty() && !regie_.aufMaster()) {
        for (int i = 0; i < masterwerte_.size() && i + 2 < positionen->fieldCount(); ++i)
            positionen->field(i + 2).setValue(masterwerte_[i]);
    }
    const QString &text = regie_.art().tabellen.positionstext;
    if (tabelle_.isEmpty() && !text.isEmpty())
        positionen->fieldByName(text).setAsString(QString::number(neu));
    if (vorbelegen)
        vorbelegen(*positionen);
    // A line the store refuses (its number taken already) is not kept
    // half-made.
    if (!tabelle_.isEmpty() || !regie_.aufMaster()) {
        try {
            positionen->post();
        } catch (...) {
            positionen->cancel();
            throw;
        }
    } else if (regie_.art().position.imMasterOhneFormular) {
        return;
    }
    neu_ = true;
    try {
        zeigenUndZaehlen(*positionen);
    } catch (...) {
        neu_ = false;
        throw;
    }
    neu_ = false;
}

void EingabePositionen::zeigenUndZaehlen(db::Table &positionen)
{
    bool mitGeschrieben = false;
    const std::function<void()> mitSchliessen = [this, &mitGeschrieben] {
        mitGeschrieben = true;
        if (neuBerechnen)
            neuBerechnen();
    };
    if (positionsformular)
        positionsformular(mitSchliessen);
    // Counted with the line's post; or that write failed as a whole and the
    // form closed all the same, the store as it was.
    if (mitGeschrieben && positionen.state() == db::DatasetState::Browse)
        return;
    db::PostGroup gruppe;
    positionen.checkBrowseMode();
    if (neuBerechnen)
        neuBerechnen();
    gruppe.commit();
}

void EingabePositionen::bearbeiten()
{
    db::Table *positionen = zeilen();
    if (!positionen)
        return;
    if (bearbeitenLegtAn && anzahl() == 0) {
        hinzufuegen();
        return;
    }
    if (anzahl() > 0) {
        if (positionen->state() == db::DatasetState::Browse)
            positionen->edit();
        zeigenUndZaehlen(*positionen);
    } else if (neuBerechnen) {
        neuBerechnen();
    }
}

void EingabePositionen::loeschen()
{
    db::Table *positionen = zeilen();
    if (!positionen || positionen->isEmpty())
        return;
    if (ui::messageDlg(QStringLiteral("Datensatz löschen?"), ui::MessageType::Confirmation,
                       ui::Buttons::OkCancel)
        != ui::ModalResult::Ok) {
        if (zaehlenNachAbbruch && neuBerechnen)
            neuBerechnen();
        return;
    }
    regie_.zeileEntfernen(tabelle_.isEmpty() ? regie_.art().tabellen.positionen : tabelle_, neuBerechnen);
}
