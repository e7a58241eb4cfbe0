// A document is acted on only as the store holds it. Another workstation
// deleted it meanwhile: "&Bearbeiten", "&Kopieren", "&Löschen" and
// "&Drucken" of the register, "&Drucken" and every item of "&Wechseln" of its
// entry form say so once and make nothing, and the register's list shows the
// store without it. Changed meanwhile, the print and the follow-up carry the
// store's text. A form opened on a document shows its header and lines as
// the store holds them, and a lookup that stores a new line of a document
// deleted meanwhile says so once.
#include "Schliesswege.h"
#include "Verlassenshilfen.h"
#include "Wiegespeichert.h"

#include "support/Druckumgebung.h"
#include "support/PressKey.h"

#include "common/eingabe/Eingabeauswahl.h"
#include "common/register/NummernDialog.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/SpeedButton.h"

#include <QLineEdit>
#include <QTimer>

#include <optional>

// A namespace of its own: the unity build puts it beside the other tests of the contract.
namespace wiegespeichert {

enum class Befehl { Bearbeiten, Kopieren, Loeschen, Drucken, FormularDrucken, Wechseln };

const char *befehlName(Befehl befehl)
{
    switch (befehl) {
    case Befehl::Bearbeiten: return "register's Bearbeiten";
    case Befehl::Kopieren: return "register's Kopieren";
    case Befehl::Loeschen: return "register's Loeschen";
    case Befehl::Drucken: return "register's Drucken";
    case Befehl::FormularDrucken: return "entry form's Drucken";
    case Befehl::Wechseln: return "entry form's Wechseln";
    }
    return "";
}

// What the family's print dialog reads of a header field, the dialog then
// cancelled, as is every other dialog a print opens.
class Druckblick
{
public:
    explicit Druckblick(const QString &feld)
        : blick_([this, feld](QWidget &modal) {
              if (auto *druck = qobject_cast<TfrmBelegdruck *>(&modal))
                  gelesen = druck->kopf().fieldByName(feld).asString().trimmed();
          })
    {
    }

    std::optional<QString> gelesen;

private:
    Abbrecher blick_;
};

// The header field as the form shows it: its box where it is a line edit.
QString gezeigterText(Belegformular &form, const QString &probe, const QString &feld)
{
    if (auto *box = qobject_cast<QLineEdit *>(form.steuerelement(probe)))
        return box->text().trimmed();
    return form.regie().kopf().fieldByName(feld).asString().trimmed();
}

// The ways a register's command starts: its button, its item in the list's
// context menu, and for "&Bearbeiten" Enter and a double click in the list.
struct Weg
{
    const char *name;
    std::function<void(TfrmRegie &)> ausloesen;
};

ui::SpeedButton *knopfVon(Befehl befehl, TfrmRegie &regie)
{
    switch (befehl) {
    case Befehl::Bearbeiten: return regie.bbtAendern;
    case Befehl::Kopieren: return regie.bbtKopieren;
    case Befehl::Loeschen: return regie.bbtLoeschen;
    default: return regie.bbtDrucken;
    }
}

QList<Weg> wegeVon(Befehl befehl)
{
    QList<Weg> wege{{"button", [befehl](TfrmRegie &r) { knopfVon(befehl, r)->click(); }},
                    {"context menu", [befehl](TfrmRegie &r) {
                         r.findChild<QAction *>(knopfVon(befehl, r)->objectName() + QStringLiteral("Menu"))->trigger();
                     }}};
    if (befehl == Befehl::Bearbeiten) {
        wege << Weg{"Enter in the list", [](TfrmRegie &r) {
                        QApplication::setActiveWindow(&r);
                        r.dbgrRegie->setFocus();
                        pressKey(r.dbgrRegie, Qt::Key_Return);
                    }};
        wege << Weg{"double click in the list", [](TfrmRegie &r) { emit r.dbgrRegie->recordDoubleClicked(); }};
    }
    return wege;
}

// Deleted by another workstation, then each command on it, however it
// starts: the reason once, no form, no dialog, no print, no document made in
// any family, the number proposal untouched, the other documents kept, and
// the register's list on another document.
TEST_P(WieGespeichert, ACommandOnADocumentDeletedMeanwhileSaysSoOnceAndMakesNothing)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    Druckumgebung druck(seitenartnamen(*art));
    // What the command did: the messages and reports, and whether the store
    // and the print stayed as they were.
    const auto nichtsGemacht = [&](const std::function<void()> &ausloesen) {
        const int belege = alleBelege();
        const int vorschlag = daten->vorschlag();
        druck.aufnahme.clear();
        Fehlerberichte berichte;
        RecordingDialogs dialoge;
        {
            ModalForms formulare;
            formulare.failIfShown<Belegformular>().failIfShown<NummernDialog>().failIfShown<TfrmBelegdruck>();
            ui::guard(ausloesen);
            QApplication::processEvents();
        }
        EXPECT_EQ(dialoge.messages.join(u'|').toStdString(), geloescht.toStdString());
        EXPECT_TRUE(berichte.berichte.isEmpty()) << berichte.berichte.join(u'|').toStdString();
        EXPECT_EQ(alleBelege(), belege) << "nothing made, nothing deleted";
        EXPECT_EQ(daten->vorschlag(), vorschlag) << "no number drawn";
        EXPECT_TRUE(druck.aufnahme.jobs().isEmpty()) << "nothing printed";
        EXPECT_TRUE(daten->vorhanden(2) && daten->vorhanden(4));
    };
    for (Befehl befehl : {Befehl::Bearbeiten, Befehl::Kopieren, Befehl::Loeschen, Befehl::Drucken}) {
        SCOPED_TRACE(befehlName(befehl));
        if (befehl == Befehl::Drucken && art->regie.ohneDruck)
            continue;
        for (const Weg &weg : wegeVon(befehl)) {
            SCOPED_TRACE(weg.name);
            auto regie = dreiBelege();
            andereHandLoescht(3);
            nichtsGemacht([&] { weg.ausloesen(*regie); });
            EXPECT_NE(regie->regie().aktuelleNummer(), 3) << "the list shows the store without it";
        }
    }
    for (Befehl befehl : {Befehl::FormularDrucken, Befehl::Wechseln}) {
        SCOPED_TRACE(befehlName(befehl));
        auto regie = dreiBelege();
        auto form = formularAuf3(*regie);
        const QList<QAction *> eintraege =
            befehl == Befehl::Wechseln ? folgebelegeintraege(*form) : druckeintraege(*form);
        if (befehl == Befehl::Wechseln && !eintraege.isEmpty())
            alleTabellen();
        andereHandLoescht(3);
        for (QAction *eintrag : eintraege) {
            SCOPED_TRACE(eintrag->objectName().toStdString());
            nichtsGemacht([eintrag] { eintrag->trigger(); });
        }
        // The form stays on what it shows until the clerk closes it.
        RecordingDialogs zu;
        form->setModalResult(ui::ModalResult::Cancel);
    }
}

// Changed by another workstation while the register or the entry form stood
// on it: the entry form opened, the print and every follow-up take the
// store's text, never the one the list read.
TEST_P(WieGespeichert, ACommandOnADocumentChangedMeanwhileTakesWhatTheStoreHolds)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    const QString alt = daten->passend(feld, QStringLiteral("Alt7"));
    const QString neu = daten->passend(feld, QStringLiteral("Neu7"));
    Druckumgebung druck(seitenartnamen(*art));
    for (Befehl befehl : {Befehl::Bearbeiten, Befehl::Drucken, Befehl::FormularDrucken}) {
        SCOPED_TRACE(befehlName(befehl));
        if (befehl != Befehl::Bearbeiten && art->regie.ohneDruck)
            continue;
        auto regie = dreiBelege();
        daten->kopfSetzen(3, feld, alt);
        regie->kopf().refresh();
        std::unique_ptr<Belegformular> form;
        if (befehl == Befehl::FormularDrucken)
            form = formularAuf3(*regie);
        andereHandSetzt(3, neu);
        RecordingDialogs dialoge;
        if (befehl == Befehl::Bearbeiten) {
            QString gezeigt = QStringLiteral("(no form)");
            ModalForms formulare;
            if (familie.vorBearbeiten)
                familie.vorBearbeiten(formulare);
            formulare.whenShown<Belegformular>([&](Belegformular &offen) {
                gezeigt = gezeigterText(offen, probe, feld);
                offen.setModalResult(ui::ModalResult::Cancel);
            });
            regie->Bearbeiten();
            EXPECT_EQ(gezeigt.toStdString(), neu.toStdString()) << dialoge.messages.join(u'|').toStdString();
        } else {
            Druckblick blick(feld);
            // What the print itself reports (a list it reads missing) is not this test's.
            Fehlerberichte desDrucks;
            ui::guard([&] {
                if (befehl == Befehl::Drucken)
                    regie->Drucken();
                else
                    form->Drucken1->trigger();
            });
            QApplication::processEvents();
            // A family printing by a dialog of its own is not read here.
            if (blick.gelesen) {
                EXPECT_EQ(blick.gelesen->toStdString(), neu.toStdString()) << dialoge.messages.join(u'|').toStdString();
            }
        }
        if (form) {
            EXPECT_EQ(regie->kopf().fieldByName(feld).asString().trimmed().toStdString(), neu.toStdString())
                << "the form shows what the print reads";
            RecordingDialogs zu;
            form->setModalResult(ui::ModalResult::Cancel);
        }
    }
    // Each follow-up of the entry form made after the other workstation
    // changed every text of the header: the store's texts where the
    // follow-up takes one at all, the list's never.
    auto regie = dreiBelege();
    alleTexteSetzen(3, QStringLiteral("Alt7"), false);
    regie->kopf().refresh();
    auto form = formularAuf3(*regie);
    const QList<QAction *> eintraege = folgebelegeintraege(*form);
    if (!eintraege.isEmpty()) {
        alleTabellen();
        alleTexteSetzen(3, QStringLiteral("Neu7"), true);
        int getragen = 0;
        for (QAction *eintrag : eintraege) {
            SCOPED_TRACE(eintrag->objectName().toStdString());
            QStringList folgebeleg;
            RecordingDialogs dialoge;
            // A follow-up that asks or refuses (a list it reads missing) is
            // not this test's.
            folgebelegMachen(*eintrag, [&](Belegregister &ziel) {
                folgebeleg = daten->belegText(ziel.art().tabellen.kopf, ziel.art().zeilentabellen(), ziel.aktuelleNummer());
            });
            if (folgebeleg.isEmpty())
                continue;
            const QString text = folgebeleg.join(u'\n');
            EXPECT_FALSE(text.contains(QStringLiteral("Alt7"))) << text.toStdString();
            getragen += text.contains(QStringLiteral("Neu7")) ? 1 : 0;
        }
        EXPECT_GT(getragen, 0) << "no follow-up carries the box";
    }
    RecordingDialogs zu;
    form->setModalResult(ui::ModalResult::Cancel);
}

// The grid's rows as the clerk sees them.
QStringList zeilenImGitter(ui::DataGrid &gitter)
{
    gitter.refresh();
    QStringList zeilen;
    for (int zeile = 0; zeile < gitter.rowCount(); ++zeile) {
        QStringList zellen;
        for (int spalte = 0; spalte < gitter.model()->columnCount(); ++spalte)
            zellen << gitter.cellText(zeile, spalte);
        zeilen << zellen.join(u'|');
    }
    return zeilen;
}

// Another workstation removed a line, renumbered the rest, added two and
// changed the header while the register stood on the document: the entry
// form opened on it shows every list and the header as the store holds
// them, the first line current.
TEST_P(WieGespeichert, AFormOpensOnTheLinesAndHeaderAsStored)
{
    if (!mitFormular() || art->zeilentabellen().isEmpty())
        GTEST_SKIP() << "the family has no lines in an entry form";
    auto regie = dreiBelege();
    QStringList tabellen;
    for (const QString &tabelle : art->zeilentabellen()) {
        if (!regie->regie().istUnterpositionstabelle(tabelle))
            tabellen << tabelle;
    }
    for (const QString &tabelle : std::as_const(tabellen))
        daten->zweiZeilen(3, tabelle);
    regie->kopf().refresh();
    ASSERT_TRUE(regie->kopf().findKey({3}));
    // The lists as the register read them.
    for (const QString &tabelle : std::as_const(tabellen)) {
        regie->regie().zeilen(tabelle)->first();
        regie->regie().zeilen(tabelle)->last();
    }
    const QString neu = daten->passend(feld, QStringLiteral("Neu7"));
    andereHandSetzt(3, neu);
    // Line 1 gone, the rest renumbered, two added: one line more than before.
    QHash<QString, int> gespeichert;
    for (const QString &tabelle : std::as_const(tabellen)) {
        const db::TableDef *def = db::Schema::find(tabelle);
        const QString beleg = daten->datenbank.quote(def->fields[0].name);
        const QString pos = daten->datenbank.quote(def->fields[1].name);
        // A number kept as text is compared as text.
        const auto nr = [text = def->fields[1].type == db::FieldType::Alpha](int n) {
            return text ? QVariant(QString::number(n)) : QVariant(n);
        };
        const int vorher = daten->zeilenIn(tabelle, 3);
        andereHand(QStringLiteral("DELETE FROM %1 WHERE %2 = 3 AND %3 = ?").arg(daten->tabelle(tabelle), beleg, pos), {nr(1)});
        for (int nummer = 2; nummer <= vorher; ++nummer)
            andereHand(QStringLiteral("UPDATE %1 SET %3 = ? WHERE %2 = 3 AND %3 = ?").arg(daten->tabelle(tabelle), beleg, pos),
                       {nr(nummer - 1), nr(nummer)});
        for (int nummer : {vorher, vorher + 1})
            andereHand(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (3, ?)").arg(daten->tabelle(tabelle), beleg, pos),
                       {nr(nummer)});
        gespeichert.insert(tabelle, vorher + 1);
    }
    const QString anzahl = art->tabellen.positionsanzahl;
    if (!anzahl.isEmpty())
        andereHand(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = 3")
                       .arg(daten->tabelle(art->tabellen.kopf), daten->datenbank.quote(daten->kopfDef(anzahl).name),
                            daten->schluessel(art->tabellen.kopf)),
                   {daten->zeilenIn(art->tabellen.positionen, 3)});
    bool gezeigt = false;
    RecordingDialogs dialoge;
    ModalForms formulare;
    if (familie.vorBearbeiten)
        familie.vorBearbeiten(formulare);
    formulare.whenShown<Belegformular>([&](Belegformular &form) {
        gezeigt = true;
        EXPECT_EQ(gezeigterText(form, probe, feld).toStdString(), neu.toStdString());
        db::Table &kopf = form.regie().kopf();
        if (!anzahl.isEmpty()) {
            EXPECT_EQ(kopf.fieldByName(anzahl).asInteger(), daten->zeilenIn(art->tabellen.positionen, 3));
        }
        for (const QString &tabelle : std::as_const(tabellen)) {
            SCOPED_TRACE(tabelle.toStdString());
            db::Table &zeilen = *form.regie().regie().zeilen(tabelle);
            EXPECT_EQ(zeilen.field(1).asInteger(), 1) << "the first line current";
            for (ui::DataGrid *gitter : form.findChildren<ui::DataGrid *>()) {
                if (!gitter->dataSource() || gitter->dataSource()->dataSet() != &zeilen)
                    continue;
                const QStringList angezeigt = zeilenImGitter(*gitter);
                zeilen.first();
                EXPECT_EQ(angezeigt.join(u'\n').toStdString(), zeilenImGitter(*gitter).join(u'\n').toStdString())
                    << "the list as the store holds it";
                EXPECT_EQ(angezeigt.size(), std::min(gespeichert.value(tabelle), gitter->visibleRowCount()));
            }
        }
        form.setModalResult(ui::ModalResult::Cancel);
    });
    regie->Bearbeiten();
    EXPECT_TRUE(gezeigt);
}

// A lookup that stores the record of a new line's form (the line with the
// header's recount) while another workstation deleted the document: the
// reason once, for the lookup, and the close closes the line form at the
// first click without a word.
TEST_P(WieGespeichert, AStoringLookupInANewLineOfADocumentDeletedMeanwhileSaysSoOnce)
{
    auto beleg = zeilenknoepfeOeffnen();
    if (!beleg)
        GTEST_SKIP() << "the family adds no line through a line form";
    auto &[regie, form, knoepfe] = *beleg;
    int geprueft = 0;
    for (const Zeilenknopf &knopf : knoepfe) {
        SCOPED_TRACE(knopf.tabelle.toStdString());
        // The lookups of the line form that store, each named by its button.
        QStringList nachschlaege;
        QList<Auswahlbindung> bindungen;
        {
            ModalForms formulare;
            formulare.whenShown<Positionsformular>([&](Positionsformular &zeilenform) {
                for (const Auswahlbindung &bindung : zeilenform.auswahlen()) {
                    auto *taste = qobject_cast<QAbstractButton *>(zeilenform.steuerelement(bindung.knopf));
                    if (bindung.buchen && taste && taste->isEnabled())
                        bindungen << bindung;
                }
                RecordingDialogs zu;
                zeilenform.QDialog::done(ui::ModalResult::Cancel);
            });
            RecordingDialogs dialoge;
            ui::guard([&] { knopf.zeilen->hinzufuegen(); });
        }
        for (const Auswahlbindung &bindung : std::as_const(bindungen)) {
            SCOPED_TRACE(bindung.knopf.toStdString());
            // A picker that takes a row of nothing: every box keeps its text.
            const Auswahlfunktion vorher = auswahlNamens(bindung.auswahl);
            auswahlRegistrieren(bindung.auswahl, [](const Auswahlanfrage &) -> Auswahlergebnis {
                return QHash<QString, QString>{};
            });
            belegEntfernen();
            regie->regie().neuerBeleg(3);
            regie->kopf().refresh();
            ASSERT_TRUE(regie->kopf().findKey({3}));
            Fehlerberichte berichte;
            Antworten dialoge;
            bool offen = false;
            int nachAuswahl = -1;
            {
                ModalForms formulare;
                formulare.whenShown<Positionsformular>([&](Positionsformular &zeilenform) {
                    QApplication::setActiveWindow(&zeilenform);
                    belegEntfernen();
                    auto *taste = qobject_cast<QAbstractButton *>(zeilenform.steuerelement(bindung.knopf));
                    taste->click();
                    QApplication::processEvents();
                    nachAuswahl = int(dialoge.messages.size());
                    zumachen(zeilenform, Schliessweg::Fensterknopf);
                    offen = zeilenform.isVisible();
                    if (offen)
                        zeilenform.QDialog::done(ui::ModalResult::Cancel);
                });
                ui::guard([&] { knopf.zeilen->hinzufuegen(); });
            }
            auswahlRegistrieren(bindung.auswahl, vorher);
            ++geprueft;
            EXPECT_LE(nachAuswahl, 1) << dialoge.messages.join(u'|').toStdString();
            EXPECT_EQ(dialoge.messages.join(u'|').toStdString(), geloescht.toStdString());
            EXPECT_FALSE(offen) << "one click closes the line form";
            EXPECT_TRUE(berichte.berichte.isEmpty()) << berichte.berichte.join(u'|').toStdString();
            EXPECT_EQ(daten->zeilen(3), 0) << "no line without its header";
            EXPECT_EQ(regie->regie().zeilen(knopf.tabelle)->state(), db::DatasetState::Browse);
        }
    }
    RecordingDialogs zu;
    form->setModalResult(ui::ModalResult::Cancel);
    if (geprueft == 0)
        GTEST_SKIP() << "no line form of the family has a lookup that stores";
}

INSTANTIATE_TEST_SUITE_P(Familien, WieGespeichert,
                         testing::Combine(testing::ValuesIn(vertragsfamilien),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

} // namespace wiegespeichert
