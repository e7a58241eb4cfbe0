#include "common/register/EingabePositionen.h"

#include "common/eingabe/NeueZeile.h"

#include "common/belegart/Belegart.h"
#include "common/register/Belegregister.h"
#include "common/dienste/Datensatzwerte.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/db/PostGroup.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/Action.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QScopeGuard>
#include <QSet>

#include <utility>

EingabePositionen::EingabePositionen(Belegregister &regie, const QString &tabelle) : regie_(regie), tabelle_(tabelle) {}

EingabePositionen::~EingabePositionen()
{
    for (db::Subscription &begleitung : begleitung_)
        begleitung.remove();
}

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
    // A sub-line goes under a stored line: a new line its form holds is
    // stored first, with the header's recount.
    if (vorne() == 2) {
        if (NeueZeile *ueber = NeueZeile::von(regie_.positionen()))
            ueber->speichern();
    }
    regie_.kopf().checkBrowseMode();
    wartendeAblegen(*positionen);
    if (tabelle_.isEmpty() && !regie_.positionErlaubt())
        return;
    const int neu = anzahl() + 1;
    vorgeschlagen_ = neu;
    // A line typed in the grid comes after the last one.
    const bool imRasterWartend = imRaster && !positionsformular;
    if (imRasterWartend)
        positionen->last();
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
    // The master's first line starts empty; further lines take its values.
    if (tabelle_.isEmpty() && !regie_.aufMaster()) {
        for (int i = 0; i < masterwerte_.size() && i + 2 < positionen->fieldCount(); ++i)
            positionen->field(i + 2).setValue(masterwerte_[i]);
    }
    const QString &text = regie_.art().tabellen.positionstext;
    if (tabelle_.isEmpty() && !text.isEmpty())
        positionen->fieldByName(text).setAsString(QString::number(neu));
    if (vorbelegen)
        vorbelegen(*positionen);
    // The master record's line without a form waits for the entry form's close.
    if (tabelle_.isEmpty() && regie_.aufMaster() && regie_.art().position.imMasterOhneFormular)
        return;
    if (imRasterWartend) {
        wartendeBegleiten(*positionen);
        positionen->holdUntilChanged();
        wartet_ = true;
        return;
    }
    neu_ = true;
    const auto danach = qScopeGuard([this] { neu_ = false; });
    neueZeileSpeichern(*positionen);
}

void EingabePositionen::wartendeAblegen(db::Table &positionen)
{
    if (positionen.state() == db::DatasetState::Browse)
        return;
    db::PostGroup gruppe;
    positionen.checkBrowseMode();
    gruppe.commit();
}

void EingabePositionen::wartendeBegleiten(db::Table &positionen)
{
    if (begleitet_ == &positionen)
        return;
    for (db::Subscription &begleitung : begleitung_)
        begleitung.remove();
    begleitet_ = &positionen;
    begleitung_ = {
        positionen.beforePost.add([this](db::Table &zeile) {
            if (wartet_ && zeile.state() == db::DatasetState::Insert)
                freieNummerNehmen(zeile);
        }),
        positionen.afterPost.add([this](db::Table &zeile) {
            if (!std::exchange(wartet_, false))
                return;
            // A write group undone leaves the line waiting as it was.
            if (db::PostGroup::active())
                db::PostGroup::whenUndone([this, &zeile] { wartet_ = zeile.state() == db::DatasetState::Insert; });
            if (neuBerechnen)
                neuBerechnen();
        }),
        positionen.afterCancel.add([this](db::Table &) { wartet_ = false; }),
    };
}

void EingabePositionen::neueZeileSpeichern(db::Table &positionen)
{
    // The line form and the writes after it are one action: a refusal said
    // by the form's close is not said again by what follows it.
    ui::Action zeile(nullptr);
    const auto speichern = [this, &positionen] {
        db::PostGroup gruppe;
        positionen.post();
        if (neuBerechnen)
            neuBerechnen();
        gruppe.commit();
    };
    NeueZeile halten(positionen, speichern);
    QVariantList schluessel;
    // The key the new line is being stored under: the recount may post
    // other lines of the same table after it, and those are not it.
    QVariantList neuerSchluessel;
    db::Subscription pruefen = positionen.beforePost.add([this, &neuerSchluessel](db::Table &zeile) {
        if (zeile.state() != db::DatasetState::Insert)
            return;
        // Stored only with the header's recount, in the write group of the
        // form's close (or of a lookup that stores it).
        if (!db::PostGroup::active())
            throw db::Abort();
        freieNummerNehmen(zeile);
        neuerSchluessel = schluesselwerte(zeile);
    });
    db::Subscription merken = positionen.afterPost.add([this, &schluessel, &neuerSchluessel](db::Table &zeile) {
        if (schluesselwerte(zeile) != neuerSchluessel)
            return;
        schluessel = neuerSchluessel;
        // A write group undone stored nothing.
        if (db::PostGroup::active())
            db::PostGroup::whenUndone([&schluessel] { schluessel.clear(); });
    });
    const auto abmelden = qScopeGuard([&pruefen, &merken] {
        pruefen.remove();
        merken.remove();
    });
    // A line not stored when this ends (the clerk left its form with the
    // write refused, or the write failed) goes.
    const auto verwerfen = qScopeGuard([&positionen] {
        if (positionen.state() == db::DatasetState::Insert)
            positionen.cancel();
    });
    bool mitGeschrieben = false;
    if (positionsformular)
        formularZeigen([this, &mitGeschrieben] {
            mitGeschrieben = true;
            if (neuBerechnen)
                neuBerechnen();
        });
    else
        speichern();
    if (!schluessel.isEmpty() && (!mitGeschrieben || positionen.state() != db::DatasetState::Browse)) {
        // Stored by a lookup, and the form's close did not store what came
        // after: stored now, with the recount; a refusal is said in this
        // action, once.
        ui::guard([&] { nachDemFormularBuchen(positionen); });
    }
    if (!schluessel.isEmpty())
        zeigen(positionen, schluessel);
}

QVariantList EingabePositionen::schluesselwerte(db::Table &zeile)
{
    QVariantList werte;
    for (int i = 0; i <= vorne(); ++i)
        werte << zeile.field(i).value();
    if (tabelle_.isEmpty() && regie_.art().tabellen.nurPositionstext)
        werte.last() = zeile.fieldByName(regie_.art().tabellen.positionstext).value();
    return werte;
}

void EingabePositionen::zeigen(db::Table &positionen, const QVariantList &schluessel)
{
    // Among its neighbours, those other workstations stored meanwhile too.
    positionen.refresh();
    QStringList felder;
    for (int i = 0; i < schluessel.size(); ++i)
        felder << positionen.field(i).name();
    if (tabelle_.isEmpty() && regie_.art().tabellen.nurPositionstext)
        felder.last() = regie_.art().tabellen.positionstext;
    positionen.locate(felder.join(u';'), schluessel);
}

void EingabePositionen::freieNummerNehmen(db::Table &zeile)
{
    db::Database &datenbank = regie_.datenbank();
    const bool nurText = tabelle_.isEmpty() && regie_.art().tabellen.nurPositionstext;
    const QString textfeld = tabelle_.isEmpty() ? regie_.art().tabellen.positionstext : QString();
    const int stelle = vorne();
    const QString nummernfeld = nurText ? textfeld : zeile.field(stelle).name();
    // No other workstation adds a line between the look and the write.
    db::Transaction halten(datenbank);
    regie_.zeilenHalten(zeile.tableName(), zeile.field(0).value());
    QStringList bedingung;
    for (int i = 0; i < stelle; ++i)
        bedingung << datenbank.quote(zeile.field(i).name()) + QStringLiteral(" = ?");
    db::Query abfrage(datenbank, QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                     .arg(datenbank.quote(nummernfeld),
                                          datenbank.quote(datenbank.storeTableName(zeile.tableName())),
                                          bedingung.join(QStringLiteral(" AND "))));
    for (int i = 0; i < stelle; ++i)
        abfrage.bind(i, zeile.field(i).value());
    QSet<int> vergeben;
    int anzahl = 0;
    for (abfrage.open(); !abfrage.eof(); abfrage.next(), ++anzahl)
        vergeben << abfrage.value(0).toString().trimmed().toInt();
    // A document another workstation filled to its limit meanwhile takes
    // no more: the limit is said (once the write is undone) and the line
    // goes.
    if (tabelle_.isEmpty() && !regie_.positionErlaubt(anzahl)) {
        zeile.setUnstorable();
        throw db::Abort();
    }
    const int bisher = nurText ? zeile.fieldByName(textfeld).asString().trimmed().toInt() : zeile.field(stelle).asInteger();
    // The lines run 1..n: the new one is n + 1, whatever the form showed
    // when it opened.
    int nummer = bisher == vorgeschlagen_ ? anzahl + 1 : bisher;
    while (vergeben.contains(nummer))
        ++nummer;
    if (nummer != bisher) {
        if (!nurText)
            zeile.field(stelle).setAsInteger(nummer);
        // A number text the clerk made ("3a") stays as it is.
        if (!textfeld.isEmpty() && zeile.fieldByName(textfeld).asString().trimmed() == QString::number(bisher))
            zeile.fieldByName(textfeld).setAsString(QString::number(nummer));
    }
    halten.commit();
}

void EingabePositionen::formularZeigen(const std::function<void()> &mitSchliessen)
{
    // Into the list before the form opens: its window gives the keyboard
    // back there however the form ends, whenever the desktop activates it.
    ui::returnKeyboardTo(liste);
    positionsformular(mitSchliessen);
}

void EingabePositionen::zeigenUndZaehlen(db::Table &positionen)
{
    // The line form and the recount after it are one action: a refusal said
    // by the form's close is not said again by the recount.
    ui::Action zeile(nullptr);
    bool mitGeschrieben = false;
    const std::function<void()> mitSchliessen = [this, &mitGeschrieben] {
        mitGeschrieben = true;
        if (neuBerechnen)
            neuBerechnen();
    };
    if (positionsformular)
        formularZeigen(mitSchliessen);
    // Counted with the line's post; or that write failed as a whole and the
    // form closed all the same, the store as it was.
    if (mitGeschrieben && positionen.state() == db::DatasetState::Browse)
        return;
    // A refusal is said in this action, once.
    ui::guard([&] { nachDemFormularBuchen(positionen); });
}

void EingabePositionen::nachDemFormularBuchen(db::Table &positionen)
{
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
    // The line the list shows: a list still empty makes no line without a
    // number, even where another workstation stored one meanwhile; it adds
    // its first line where the family says so.
    if (positionen->isEmpty()) {
        if (bearbeitenLegtAn)
            hinzufuegen();
        else if (neuBerechnen)
            neuBerechnen();
        return;
    }
    bool verworfen = false;
    db::Subscription verwerfen = positionen->afterCancel.add([&verworfen](db::Table &) { verworfen = true; });
    const auto abmelden = qScopeGuard([&verwerfen] { verwerfen.remove(); });
    // A line the list still shows may be gone from the store, or its number
    // another line's: another workstation deleted or renumbered the lines,
    // or deleted the document, meanwhile; or a form that stores its line
    // itself found so. Said, nothing stored, and the list shows what the
    // store holds.
    try {
        if (positionen->state() == db::DatasetState::Browse)
            positionen->edit();
        zeigenUndZaehlen(*positionen);
    } catch (const db::RecordGoneError &) {
        if (positionen->unstorable())
            positionen->cancel();
        positionen->refresh();
        throw;
    }
    // The form let the edit go (dropped a line it could no longer store,
    // say): the list shows the store's lines.
    if (verworfen && positionen->state() == db::DatasetState::Browse)
        positionen->refresh();
}

void EingabePositionen::loeschen()
{
    db::Table *positionen = zeilen();
    if (!positionen || positionen->isEmpty())
        return;
    // A line added in the grid is not stored yet: it goes, nothing else;
    // asked only where he typed into it.
    if (wartet_ && positionen->state() == db::DatasetState::Insert) {
        if (!positionen->modified()
            || ui::messageDlg(QStringLiteral("Datensatz löschen?"), ui::MessageType::Confirmation, ui::Buttons::OkCancel)
                   == ui::ModalResult::Ok)
            positionen->cancel();
        return;
    }
    const QString tabelle = tabelle_.isEmpty() ? regie_.art().tabellen.positionen : tabelle_;
    // Asked only about a line the delete can take; a line this clerk is
    // editing is his own to delete.
    if (positionen->state() == db::DatasetState::Browse)
        regie_.zeilenNachsehen(tabelle);
    if (ui::messageDlg(QStringLiteral("Datensatz löschen?"), ui::MessageType::Confirmation,
                       ui::Buttons::OkCancel)
        != ui::ModalResult::Ok) {
        if (zaehlenNachAbbruch && neuBerechnen)
            neuBerechnen();
        return;
    }
    regie_.zeileEntfernen(tabelle, neuBerechnen);
}
