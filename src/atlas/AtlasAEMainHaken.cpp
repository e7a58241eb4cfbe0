// The ATLAS entry form's own behaviour beside its declaration.
#include "atlas/AtlasHaken.h"

#include "atlas/AtlasExport.h"
#include "atlas/EpasDruck.h"
#include "atlas/Mandanten.h"
#include "common/register/Belegformular.h"
#include "common/register/Belegstand.h"
#include "common/eingabe/Eingabeauswahl.h"
#include "common/register/Folgebelegmenue.h"
#include "platform/db/Field.h"
#include "platform/db/PostGroup.h"
#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Menus.h"

#include <QAbstractButton>
#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace {

ui::DataComboBox *mandantenliste(Belegformular &formular)
{
    return qobject_cast<ui::DataComboBox *>(formular.steuerelement(u"cb_Mandant"_s));
}

QStringList eintraege(const QComboBox &liste)
{
    QStringList texte;
    for (int i = 0; i < liste.count(); ++i)
        texte << liste.itemText(i);
    return texte;
}

// Every table the form edits, posted in one write where an edit is
// pending, while the declaration is stored (gone meanwhile, the item chosen
// says so); what failed (the clerk has been told) stops the action.
void allesBuchen(Belegformular &formular)
{
    if (!belegBuchenWennVorhanden(formular))
        throw db::Abort();
}

// Before an export or a print: the declaration as the store holds it once
// the form is stored; a declaration gone meanwhile stops it, said once.
void fuerAktionBuchen(Belegformular &formular)
{
    if (!belegFuerAktion(formular))
        throw db::Abort();
}

// The menus of the transfers, the XML files and the EPAS print; the
// transfers stand disabled until they are built, all of them in the master
// record for good.
void menuesBauen(Belegformular &formular)
{
    QMenuBar *leiste = formular.menuBar();
    // The declaration prints only as the EPAS document.
    formular.Drucken1->setVisible(false);
    const auto menue = [&](const QString &name, const QString &titel) {
        auto *m = new QMenu(titel, leiste);
        m->setObjectName(name);
        leiste->insertMenu(formular.Schliessen1, m);
        return m;
    };
    const auto eintrag = [](QMenu *m, const QString &name, const QString &titel) {
        ui::addMenuItem(m, name, titel)->setEnabled(false);
    };
    QMenu *razazu = menue(u"Razazu1"_s, u"Razazu"_s);
    eintrag(razazu, u"AMExportieren1"_s, u"(u)AM &Exportieren"_s);
    eintrag(razazu, u"ErgAMExportieren1"_s, u"Erg. AM Exportieren"_s);
    AtlasExportMenue(*razazu, formular.regie().regie(), [&formular] { fuerAktionBuchen(formular); });
    QMenu *wechseln = FolgebelegmenueBauen(formular, AtlasFolgebelege(), formular.Schliessen1);
    QObject::connect(wechseln, &QMenu::aboutToShow, &formular, ui::guarded([&formular] { allesBuchen(formular); }));
    QAction *epas = ui::insertMenuItem(leiste, formular.Schliessen1, u"EPASDrucken1"_s, u"EPAS-Drucken"_s);
    Belegregister &daten = formular.regie().regie();
    epas->setEnabled(!daten.aufMaster());
    QObject::connect(epas, &QAction::triggered, &formular, ui::guarded([&formular, &daten] {
        fuerAktionBuchen(formular);
        ZeigeEpasDruck(int(daten.aktuelleNummer()), daten.datenbank(), &formular);
    }));
}

// A route row takes its country from the country list; a lookup cancelled
// drops a row just added and leaves an edited one as it was. A country the
// store refuses for the moment brings the list back on it.
void routeEinrichten(Belegformular &formular)
{
    EingabePositionen *route = formular.zeilen(u"AtlasRoute"_s);
    db::Table *tabelle = formular.regie().regie().zeilen(u"AtlasRoute"_s);
    if (!route || !tabelle)
        return;
    route->positionsformular = [&formular, tabelle](const std::function<void()> &mitSchliessen) {
        const Auswahlfunktion land = auswahlNamens(u"AuswahlLand"_s);
        Auswahlanfrage anfrage{.formular = formular.objectName(), .index = u"LKZ"_s, .eltern = &formular};
        anfrage.start = tabelle->fieldByName(u"Land"_s).asString();
        for (;;) {
            const Auswahlergebnis gewaehlt = land ? land(anfrage) : std::nullopt;
            if (!gewaehlt) {
                // A row just added was never stored: it goes.
                tabelle->cancel();
                return;
            }
            anfrage.start = spaltenwert(*gewaehlt, u"Lkz"_s);
            try {
                // The row and the recount it asks for are one write.
                db::PostGroup gruppe;
                if (tabelle->state() == db::DatasetState::Browse)
                    tabelle->edit();
                tabelle->fieldByName(u"Land"_s).setAsString(anfrage.start);
                tabelle->post();
                mitSchliessen();
                gruppe.commit();
                return;
            } catch (...) {
                // A row the store never takes, or would not open, goes
                // on to the list's own handling.
                if (tabelle->state() == db::DatasetState::Browse || tabelle->unstorable())
                    throw;
                ui::reportCurrentException();
            }
        }
    };
}

// The customer lookup also gives the party's flag of a German customs
// number, which has no control of its own. The end user has no such flag:
// the customer sets its identification kind instead, "2" (EORI-TIN) for a
// customer with a TIN, else "0" (address data).
void parteiflaggen(Belegformular &formular)
{
    const QList<std::pair<QString, QString>> flaggen{{u"SpeedButton1EXP"_s, u"EXP_ZollNr_DE"_s},
                                                      {u"SpeedButton1ANM"_s, u"ANM_ZollNt_DE"_s},
                                                      {u"SpeedButton1VER"_s, u"VER_Zoll_DE"_s},
                                                      {u"SpeedButton1SUB"_s, u"SUB_Zoll_DE"_s}};
    db::Table &kopf = formular.regie().regie().kopf();
    for (const auto &[knopf, feld] : flaggen) {
        formular.uebernahmeSetzen(knopf, [&kopf, feld](QWidget *, const QHash<QString, QString> &zeile) {
            kopf.fieldByName(feld).setAsString(zeile.value(u"Flag"_s));
        });
    }
    formular.uebernahmeSetzen(u"SpeedButton1END"_s, [&kopf](QWidget *, const QHash<QString, QString> &zeile) {
        kopf.fieldByName(u"END_Ident"_s).setAsString(zeile.value(u"TIN"_s).trimmed().isEmpty() ? u"0"_s : u"2"_s);
    });
}

} // namespace

void AtlasHaken::eingabeformularGebaut(Belegformular &formular)
{
    if (ui::DataComboBox *mandanten = mandantenliste(formular)) {
        mandanten->setItems(MandantenLesen());
        QObject::connect(mandanten, &ui::DataComboBox::exited, mandanten, [mandanten] {
            if (mandanten->findText(mandanten->currentText(), Qt::MatchExactly) < 0) {
                const QStringList liste = eintraege(*mandanten) << mandanten->currentText();
                mandanten->setItems(liste);
            }
        });
    }
    // The button beside "Art1" stands right of its edit, before "Art3".
    if (QHBoxLayout *zeile = formular.zeileVon(u"ExDBEdit6"_s)) {
        if (QWidget *knopf = formular.steuerelement(u"SpeedButton20"_s)) {
            zeile->removeWidget(knopf);
            zeile->insertWidget(zeile->indexOf(formular.steuerelement(u"ExDBEdit6"_s)) + 1, knopf);
        }
    }
    for (const char *name : {"btnSachbearbeiterANM", "btnSachbearbeiterEXP", "btnSachbearbeiterVER",
                             "btnSachbearbeiterSUB"}) {
        if (auto *knopf = qobject_cast<QAbstractButton *>(formular.steuerelement(QLatin1String(name))))
            knopf->setText(u"Sachbearbeiter"_s);
    }
    menuesBauen(formular);
    routeEinrichten(formular);
    parteiflaggen(formular);
}

bool AtlasHaken::eingabeSchliessen(Belegformular &formular)
{
    ui::commitPendingInput(&formular);
    ui::DataComboBox *mandanten = mandantenliste(formular);
    // The client as the combo box shows it, typed or chosen.
    const bool vollstaendig = AtlasVollstaendig([&](const QString &feld) {
        return mandanten && feld == u"IdMandantenNr"_s ? mandanten->currentText() : formular.feldText(feld);
    });
    // Only "No" keeps the form; Enter answers "Yes", the question's first button.
    if (!vollstaendig
        && ui::messageDlg(AtlasMussfelderFrage, ui::MessageType::Warning, ui::Buttons::YesNo, ui::ModalResult::Yes)
               == ui::ModalResult::No)
        return false;
    if (mandanten && !MandantenSchreiben(eintraege(*mandanten)))
        ui::showError(u"Die Mandantenliste \"%1\" konnte nicht geschrieben werden."_s.arg(MandantenDatei()));
    return true;
}
