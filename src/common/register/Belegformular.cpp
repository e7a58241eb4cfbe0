/*
 * Builds the entry form of one document from its family's declaration and keeps the header's
 * counters and sums in step with the lines. The base class gets the field table and the register's
 * data sources; the constructor then sets up the line grid, further line lists, menus and hooks on
 * the controls. A change of the lines arrives in neuZaehlen, which calls the family's hook; by
 * default that comes back through positionssummenSpeichern to store and show the sums. Closing and
 * printing both pass belegPruefen first. The form works on the tables of the register behind
 * regie_, which must therefore outlive it.
 */
#include "common/register/Belegformular.h"

#include "common/eingabe/Datensatznavigator.h"
#include "common/register/Belegstand.h"
#include "common/register/Positionsformular.h"
#include "common/dienste/Programmzustand.h"
#include "common/register/Pruefdialog.h"
#include "common/dienste/TSR_dbGrid.h"
#include "common/register/Zeilengruppen.h"
#include "common/register/Zeilensummen.h"
#include "common/register/Zeilenleisten.h"
#include "platform/db/Field.h"
#include "platform/db/PostGroup.h"
#include "platform/db/Table.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Hints.h"
#include "platform/ui/Menus.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>

#include <algorithm>

namespace {

// The focus marks go in before the line groups, so mitFokusmarken works on the declared field
// table alone.
QList<Eingabefeld> formularfelder(const Belegart::Eingabe &eingabe)
{
    return mitZeilengruppen(eingabe.fokusmarken ? mitFokusmarken(eingabe.felder) : eingabe.felder,
                            eingabe.zeilengruppen);
}

Eingabeformular::Quellen formularquellen(Belegregister &daten)
{
    Eingabeformular::Quellen quellen{&daten.kopfQuelle(), daten.positionenQuelle(), &daten.parameterQuelle()};
    // The keys are lower case, so a lookup in quellen.zeilen must lower the table name too,
    // however the declaration spells it.
    for (const QString &tabelle : daten.art().zeilentabellen())
        quellen.zeilen.insert(tabelle.toLower(), daten.zeilenQuelle(tabelle));
    return quellen;
}

} // namespace

// The base class comes first because the body asks it for positionsliste(). The members follow in
// the order of the header: gruppen_ is made before status_ is set and so takes the status as its
// own argument.
Belegformular::Belegformular(TfrmRegie &regie, const QString &status, QWidget *parent)
    : Eingabeformular(regie.art().eingabe.name, formularfelder(regie.art().eingabe), regie.art().eingabe.auswahlen,
                      formularquellen(regie.regie()), parent),
      regie_(regie),
      positionen_(regie.regie()),
      gruppen_(regie, *this, status),
      status_(status)
{
    const Belegart &art = regie.art();
    setWindowTitle(art.eingabe.titel);
    statusfelderSetzen(art.eingabe.hilfebreite, art.eingabe.statushinweise);
    setStatus(status);
    setSpeicherfehlerFrage(art.eingabe.speicherfehlerFrage);
    Drucken1 = ui::addMenuItem(menuBar(), QStringLiteral("Drucken1"), QStringLiteral("&Drucken"));
    Schliessen1 = ui::addMenuItem(menuBar(), QStringLiteral("Schliessen1"), QStringLiteral("&Schließen"));
    connect(Drucken1, &QAction::triggered, this, ui::guarded([this] { Drucken(); }));
    // A family that prints nothing offers no print.
    Drucken1->setVisible(!art.regie.ohneDruck);
    connect(Schliessen1, &QAction::triggered, this, [this] { setModalResult(ui::ModalResult::Cancel); });

    Belegregister &daten = regie.regie();
    festeFelderEinrichten(art.parameter.festeFelder, daten.aufMaster(), art.eingabe.festeFelderUmschalten);
    // New lines take the master's first line only where the family keeps one
    // (or, without a master record, the highest document's first line);
    // without it they simply start empty.
    if ((art.regie.masterPosition && art.regie.masterPositionVorlage) || art.regie.masterVorlage
        || art.regie.ohneMaster)
        ui::guard([this] { positionen_.masterwerteLesen(); });

    // A form without a line grid skips the columns, the typing and the buttons alike.
    if (TSR_dbGrid *liste = positionsliste()) {
        positionen_.liste = liste;
        if (!art.eingabe.positionsspalten.isEmpty())
            liste->setColumns(gridspalten(*liste, art.eingabe.positionsspalten));
        if (art.eingabe.positionenBearbeitbar)
            eintippbar(*liste);
        // positionsKnoepfeBauen dereferences positionen(), so the declaration of buttons is not
        // enough: the register must have a line table too.
        if (!art.eingabe.positionsknoepfe.isEmpty() && daten.positionen())
            positionsKnoepfeBauen(art.eingabe.positionsknoepfe);
    }
    // A change in a further list of lines runs the same recount as one in the main list.
    for (const Belegart::Zeilengruppe &gruppe : art.eingabe.zeilengruppen)
        gruppen_.einrichten(gruppe, [this] { neuZaehlen(); });
    reitergruppenEinrichten(art.eingabe.reitergruppen);
    seitenEinrichten(art.eingabe.seiten, art.eingabe.reiter);
    if (art.eingabe.ohneKastentitel)
        kastentitelVerbergen();
    setRadUeberall(art.eingabe.radUeberall);
    if (art.eingabe.ohneStatusleiste)
        setStatusleiste(false);
    setStatusBarOnTop(art.eingabe.statusleisteOben);
    tippuebernahmenEinrichten(art.eingabe.tippuebernahmen);
    for (const Textmenue &menue : art.eingabe.textmenues)
        textmenueBauen(menue);
    positionen_.neuBerechnen = [this] { neuZaehlen(); };
    positionen_.zaehlenNachAbbruch = art.eingabe.zaehlenNachAbbruch;
    // The line form lives on the stack for one showing; what must outlast it, such as
    // positionsLage_, is kept in the entry form.
    positionen_.positionsformular = [this](const std::function<void()> &mitSchliessen) {
        Positionsformular formular(regie_, status_, this);
        formular.onPendingPosted = mitSchliessen;
        formular.zeigenAn(positionsLage_);
    };
    for (const Formschmuck &schmuck : art.eingabe.schmuck)
        schmuckSetzen(schmuck);
    if (!art.eingabe.zeilenleisten.isEmpty() || !art.eingabe.neueZeile.isEmpty())
        zeilenleistenBauen(*this, art.eingabe.zeilenleisten, art.eingabe.neueZeile);
    // The hook comes after the declared controls, lists and callbacks are in place, so a family
    // can build on them, and before the shown sums are first worked out.
    regie.haken().eingabeformularGebaut(*this);
    // The sums shown rather than stored stand whenever the form shows a document.
    const auto gezeigt = [](const Belegart::Tabellen::Positionssumme &summe) { return !summe.steuerelement.isEmpty(); };
    if (std::ranges::any_of(art.tabellen.positionssummen, gezeigt)) {
        // One guarded call serves the first display and the later moves of the header. Without the
        // first one the boxes would wait for a scroll before they show anything.
        const auto auffrischen = [this] { ui::guard([this] { gezeigteSummenAuffrischen(); }); };
        auffrischen();
        kopfGewechselt_ = daten.kopf().afterScroll.add([auffrischen](db::Table &) { auffrischen(); });
    }
}

Belegformular::~Belegformular()
{
    // The header table belongs to the register and goes on scrolling after this form is gone; a
    // handler left on it would call into a destroyed form.
    kopfGewechselt_.remove();
}

void Belegformular::neuZaehlen()
{
    // A document another workstation deleted meanwhile has nothing left to
    // count into.
    Belegregister &daten = regie_.regie();
    // A header still in Insert is not in the store yet, so vorhanden would not find it; it must
    // not be taken for a deleted one. An empty header passes as well, since the register's
    // counting methods return on it by themselves.
    if (daten.kopf().state() != db::DatasetState::Insert && !daten.kopf().isEmpty()
        && !daten.vorhanden(daten.aktuelleNummer()))
        return;
    // The header's counters and totals are written together or not at all.
    db::PostGroup gruppe;
    regie_.haken().positionenGeaendert(*this);
    // An exception from the hook skips this line, and the group then ends without a commit.
    gruppe.commit();
}

bool Belegformular::pruefungAn()
{
    return regie_.regie().pruefungAn();
}

bool Belegformular::belegPruefen()
{
    const Belegart &art = regie_.art();
    // The declaration is asked before the switch: a family without required boxes spares
    // pruefungAn its reread of the parameter record.
    return pruefen(art.pruefung, !art.pruefung.leer() && pruefungAn(),
                   [this, &art](const QStringList &angekreuzt) { return PruefdialogZeigen(art, angekreuzt, false, this); });
}

bool Belegformular::closeQuery()
{
    // The family's hook is asked only after the check has passed, so it can rely on the required
    // boxes.
    return belegPruefen() && regie_.haken().eingabeSchliessen(*this);
}

void Belegformular::Drucken()
{
    if (!belegFuerAktion(*this))
        return;
    // The number is read when printing starts, not when the menu is chosen, so it is that of the
    // document current after the check.
    druckenNachPruefung([this] { return belegPruefen(); },
                        [this] { regie_.haken().druckformularAusEingabe(*this, int(regie_.regie().aktuelleNummer())); });
}

bool Belegformular::positionssummenSpeichern(const QString &anlass, bool buchen)
{
    Belegregister &daten = regie_.regie();
    // On an error the register returns before it touches the header, so the message is all that is
    // left to do. An empty register yields no sums: the boxes stay as they are and the result is
    // true.
    const Zeilensummen summen = daten.positionssummenSpeichern(anlass, buchen);
    if (summen.fehler) {
        zeilenfehlerZeigen(*this, daten, *summen.fehler);
        return false;
    }
    summenZeigen(summen);
    return true;
}

void Belegformular::gezeigteSummenAuffrischen()
{
    Zeilensummen summen = zeilensummenRechnen(regie_.regie(), {});
    // A failed calculation would leave the previous document's figures standing in the boxes.
    // Appending the sums without an occasion, the kind asked for above, with no value makes
    // summenZeigen empty them.
    if (summen.fehler) {
        for (const Belegart::Tabellen::Positionssumme &summe : regie_.art().tabellen.positionssummen) {
            if (summe.anlass.isEmpty())
                summen.werte.append({summe, std::nullopt});
        }
    }
    summenZeigen(summen);
}

void Belegformular::summenZeigen(const Zeilensummen &summen)
{
    for (const auto &[summe, wert] : summen.werte) {
        if (summe.steuerelement.isEmpty())
            continue;
        // A name that leads to no line edit is passed over. A sum without a value empties its box
        // instead of showing 0.
        if (auto *anzeige = qobject_cast<QLineEdit *>(steuerelement(summe.steuerelement)))
            anzeige->setText(wert ? zeilensummeText(summe, *wert) : QString());
    }
}

QList<ui::SpeedButton *> Belegformular::positionsKnoepfeBauen(const QList<Navigatorknopf> &knoepfe)
{
    navigator_ = new Datensatznavigator(knoepfe, *regie_.regie().positionen(), positionsliste()->parentWidget(),
                                        positionsKnoepfe());
    positionsKnoepfe()->addStretch();
    navigator_->hinzufuegen = [this] { positionen_.hinzufuegen(); };
    navigator_->loeschen = [this] { positionen_.loeschen(); };
    navigator_->bearbeiten = [this] { positionen_.bearbeiten(); };
    // Enter and the double click press the button instead of calling bearbeiten() directly, so
    // they do nothing while the button is disabled. A declaration without an edit button leaves
    // both unconnected.
    if (QAbstractButton *bearbeiten = navigator_->knopf(Datensatznavigator::Bearbeiten)) {
        connect(positionsliste(), &ui::DataGrid::enterPressed, bearbeiten, &QAbstractButton::click);
        connect(positionsliste(), &ui::DataGrid::recordDoubleClicked, bearbeiten, &QAbstractButton::click);
    }
    return navigator_->knoepfe();
}

EingabePositionen *Belegformular::zeilen(const QString &tabelle)
{
    return gruppen_.zeilen(tabelle);
}
