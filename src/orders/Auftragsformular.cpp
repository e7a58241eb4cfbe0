#include "orders/Auftragsformular.h"

#include "common/register/Belegformular.h"
#include "common/register/Belegregister.h"
#include "common/eingabe/Eingabeauswahl.h"
#include "common/eingabe/Feldbau.h"
#include "common/eingabe/Seitenwahl.h"
#include "common/dienste/TSR_dbGrid.h"
#include "common/dienste/Tabellenordnung.h"
#include "orders/Auftrag.h"
#include "orders/AuftragBerechnung.h"
#include "orders/TfrmTexte_e.h"
#include "common/register/EingabePositionen.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/PostGroup.h"
#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Hints.h"
#include "platform/ui/SpeedButton.h"

#include <QHBoxLayout>
#include <QLineEdit>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString nachschlagen(db::Database &datenbank, const QString &tabelle, const QString &ordnung, const QString &wert,
                     const QString &feld)
{
    return stammwert(datenbank, tabelle, ordnung, wert, feld).value_or(QString());
}

void namenZeigen(Belegformular &formular)
{
    Belegregister &regie = formular.regie().regie();
    db::Table &kopf = regie.kopf();
    if (!kopf.isOpen())
        return;
    const auto zeigen = [&formular](const QString &name, const QString &text) {
        if (auto *edit = qobject_cast<QLineEdit *>(formular.steuerelement(name)); edit && edit->text() != text)
            edit->setText(text);
    };
    zeigen(u"Edit1"_s, nachschlagen(regie.datenbank(), u"S_LANDBZ"_s, u"Lkz"_s,
                                    kopf.fieldByName(u"land"_s).asString(), u"Bez"_s));
    zeigen(u"Edit2"_s, nachschlagen(regie.datenbank(), u"S_SPRACH"_s, {}, kopf.fieldByName(u"sprache"_s).asString(),
                                    u"Sprache"_s));
}

// The names follow the header: shown, moved, or its country or language
// written.
void namenVerfolgen(Belegformular &formular)
{
    db::DataSource &quelle = formular.regie().regie().kopfQuelle();
    const auto zeigen = ui::guarded([&formular] { namenZeigen(formular); });
    QObject::connect(&quelle, &db::DataSource::recordChanged, &formular, zeigen);
    QObject::connect(&quelle, &db::DataSource::layoutChanged, &formular, zeigen);
    QObject::connect(&quelle, &db::DataSource::fieldChanged, &formular, [&formular, &quelle](int feld) {
        db::Table *kopf = quelle.dataSet();
        if (!kopf || feld < 0 || feld >= kopf->fieldCount())
            return;
        const QString name = kopf->field(feld).name();
        ui::guard([&] {
            if (name.compare(u"land"_s, Qt::CaseInsensitive) == 0 || name.compare(u"sprache"_s, Qt::CaseInsensitive) == 0)
                namenZeigen(formular);
            // A clerk chosen brings the telephone and our reference.
            if (name.compare(u"sbearb"_s, Qt::CaseInsensitive) == 0) {
                db::Database &datenbank = formular.regie().regie().datenbank();
                const QString sachbearbeiter = kopf->field(feld).asString();
                if (sachbearbeiter.isEmpty() || !datenbank.tableExists(u"S_BEARB"_s))
                    return;
                db::Table bearbeiter(datenbank, u"S_BEARB"_s);
                bearbeiter.setReadOnly(true);
                ordnungSetzen(bearbeiter, u"Name"_s);
                bearbeiter.open();
                if (!bearbeiter.findKey({sachbearbeiter}))
                    return;
                formular.schreiben(u"dbedSbtel"_s, bearbeiter.fieldByName(u"Telefon"_s).asString());
                formular.schreiben(u"dbedUz"_s, bearbeiter.fieldByName(u"UnserZeichen"_s).asString());
            }
        });
    });
    namenZeigen(formular);
}

void berechnungsknoepfe(Belegformular &formular)
{
    QHBoxLayout *zeile = formular.zeilenKnoepfe(u"TEXTE"_s);
    if (!zeile)
        return;
    QWidget *eltern = zeile->parentWidget() ? zeile->parentWidget() : formular.zeilenliste(u"TEXTE"_s)->parentWidget();
    auto *einfuegen = new ui::SpeedButton(auftrag::berechnungEinfuegen, u"Einfügen"_s, eltern);
    ui::setHint(einfuegen, u"Berechnungsposition einfügen"_s);
    QObject::connect(einfuegen, &QAbstractButton::clicked, &formular,
                     ui::guarded([&formular] { auftrag::berechnungszeileEinfuegen(formular); }));
    auto *aktualisieren = new ui::SpeedButton(auftrag::berechnungAktualisieren, u"Berechnung aktualisieren"_s, eltern);
    ui::setHint(aktualisieren, u"Berechnung aktualisieren"_s);
    QObject::connect(aktualisieren, &QAbstractButton::clicked, &formular, ui::guarded([&formular] {
                         AuftragBerechnen(formular.regie().regie());
                         if (TSR_dbGrid *liste = formular.zeilenliste(u"TEXTE"_s))
                             liste->setFocus();
                     }));
    // "Einfügen" after the moves, before appending; the totals before the
    // stretch that ends the row.
    zeile->insertWidget(std::min(4, std::max(0, zeile->count() - 1)), einfuegen);
    zeile->insertWidget(std::max(0, zeile->count() - 1), aktualisieren);
    // The lines' own dialog adds, inserts and edits them.
    if (EingabePositionen *zeilen = formular.zeilen(u"TEXTE"_s))
        zeilen->positionsformular = [&formular](const std::function<void()> &mitSchliessen) {
            auftrag::berechnungszeileBearbeiten(formular, mitSchliessen);
        };
}

} // namespace

void auftrag::formularEinrichten(Belegformular &formular)
{
    if (QWidget *platzhalter = formular.steuerelement(u"lblPackdaten"_s))
        platzhalter->hide();
    // The calculation lines right-aligned, as they print.
    if (TSR_dbGrid *liste = formular.zeilenliste(u"TEXTE"_s)) {
        QList<ui::GridColumn> spalten = liste->columns();
        for (ui::GridColumn &spalte : spalten)
            spalte.alignment = Qt::AlignRight | Qt::AlignVCenter;
        liste->setColumns(spalten);
    }
    namenVerfolgen(formular);
    formular.auswahlBeiKlickUndTippen(u"Edit1"_s, u"sbLand"_s);
    formular.auswahlBeiKlickUndTippen(u"Edit2"_s, u"sbSprache"_s);
    db::Database &datenbank = formular.regie().regie().datenbank();
    // The customer's country by its number, as the order keeps it by its
    // code; a country the table lacks leaves the order's.
    formular.uebernahmeSetzen(u"sbKunde"_s, [&formular, &datenbank](QWidget *, const QHash<QString, QString> &zeile) {
        const QString lkz = nachschlagen(datenbank, u"S_LANDBZ"_s, {}, spaltenwert(zeile, u"land"_s), u"Lkz"_s);
        if (!lkz.isEmpty())
            formular.schreiben(u"dbedLand"_s, lkz);
    });
    // The country's language, where the languages have it.
    formular.uebernahmeSetzen(u"sbLand"_s, [&formular, &datenbank](QWidget *, const QHash<QString, QString> &zeile) {
        const QString skz = nachschlagen(datenbank, u"S_SPRACH"_s, {}, spaltenwert(zeile, u"Sprache"_s), u"Skz"_s);
        if (!skz.isEmpty())
            formular.schreiben(u"dbedSprache"_s, skz);
    });
    berechnungsknoepfe(formular);
}

void auftrag::positionsseiteZeigen(Belegformular &formular)
{
    Seitenwahl *seiten = formular.seiten();
    if (!seiten)
        return;
    const QList<Seite> &liste = formular.art().eingabe.seiten;
    for (int i = 0; i < liste.size(); ++i) {
        if (liste[i].titel == u"Artikelpositionen / Absummierung"_s)
            seiten->zeigen(i);
    }
}

void auftrag::berechnungszeileEinfuegen(Belegformular &formular)
{
    Belegregister &regie = formular.regie().regie();
    db::Table *texte = regie.zeilen(u"TEXTE"_s);
    if (!texte || !texte->isOpen())
        return;
    regie.kopf().checkBrowseMode();
    texte->checkBrowseMode();
    const int position = texte->isEmpty() ? 1 : texte->field(1).asInteger();
    // Before the line the clerk chose, or nowhere: its number may be
    // another line's by the time the write comes.
    const db::ShownRecord vor = texte->shownRecord();
    const db::ShownRecord *gewaehlt = texte->isEmpty() ? nullptr : &vor;
    // Looked at before the dialog as well, so that a line gone or moved
    // meanwhile, or one open at another workstation, is refused before the
    // clerk fills the dialog in.
    if (gewaehlt)
        regie.zeilenNachsehen(u"TEXTE"_s, position);
    // The keyboard comes back from the dialog into the list, on the line.
    ui::returnKeyboardTo(formular.zeilenliste(u"TEXTE"_s));
    texte->append();
    texte->field(0).setValue(regie.aktuelleNummer());
    texte->field(1).setAsInteger(position);
    // The lines from its place on move up in the write that stores it, or
    // not at all.
    const auto platzMachen = [&regie, position, gewaehlt] { regie.nummernAufruecken(u"TEXTE"_s, position, gewaehlt); };
    EingabePositionen *zeilen = formular.zeilen(u"TEXTE"_s);
    try {
        if (zeilen && zeilen->positionsformular) {
            // Cancelled, the later lines keep their new numbers all the
            // same; refused, they stay where they are.
            if (!berechnungszeileBearbeiten(formular, {}, platzMachen))
                regie.zeilenAufruecken(u"TEXTE"_s, position, gewaehlt);
        } else {
            db::PostGroup gruppe;
            platzMachen();
            texte->post();
            gruppe.commit();
        }
    } catch (const db::RecordGoneError &) {
        // The chosen line moved or went: the list shows the store again.
        if (texte->state() == db::DatasetState::Insert)
            texte->cancel();
        texte->refresh();
        throw;
    } catch (...) {
        if (texte->state() == db::DatasetState::Insert)
            texte->cancel();
        throw;
    }
    if (texte->state() == db::DatasetState::Browse)
        texte->refresh();
}

bool auftrag::berechnungszeileBearbeiten(Belegformular &formular, const std::function<void()> &mitSchliessen,
                                         const std::function<void()> &vorher)
{
    Belegregister &regie = formular.regie().regie();
    db::Table *texte = regie.zeilen(u"TEXTE"_s);
    db::DataSource *quelle = regie.zeilenQuelle(u"TEXTE"_s);
    if (!texte || !quelle)
        return false;
    const bool bestaetigt = TexteBearbeiten(*quelle, vorher, mitSchliessen, &formular) == ui::ModalResult::Ok;
    // A line appended for the dialog, never stored, goes again with it.
    if (texte->state() != db::DatasetState::Browse)
        texte->cancel();
    return bestaetigt;
}
