/*
 * Connects the further line lists of a form to their grids, tables and buttons. einrichten finds
 * grid and table by the group's table name, prepares columns and typing, and keeps one
 * EingabePositionen per group in gruppen_. The navigator's buttons and Tab in the grid then work
 * on that object, with "+" and Tab sharing one function for adding. zeilen finds a group once
 * einrichten has run for it.
 */
#include "common/register/Zeilengruppen.h"

#include "common/register/Belegregister.h"
#include "common/eingabe/Datensatznavigator.h"
#include "common/eingabe/Eingabeformular.h"
#include "common/register/Positionsformular.h"
#include "common/dienste/TSR_dbGrid.h"
#include "common/register/TfrmRegie.h"
#include "platform/db/Table.h"
#include "platform/ui/SpeedButton.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QRect>

#include <memory>

QList<Eingabefeld> mitZeilengruppen(QList<Eingabefeld> felder, const QList<Belegart::Zeilengruppe> &gruppen)
{
    for (const Belegart::Zeilengruppe &gruppe : gruppen)
        felder << Eingabefeld{.steuerelement = gruppe.steuerelement,
                              .kasten = gruppe.kasten,
                              .art = Feldart::Positionsliste,
                              .quelle = Datenquelle::Positionen,
                              .seite = gruppe.seite,
                              .zeilentabelle = gruppe.tabelle};
    return felder;
}

QList<ui::GridColumn> gridspalten(TSR_dbGrid &liste, const QList<Belegart::Spalte> &spalten)
{
    // A width that is not positive goes in as 0; a positive one is converted by the grid itself,
    // which is why the grid has to be passed in.
    QList<ui::GridColumn> gridspalten;
    for (const Belegart::Spalte &spalte : spalten)
        gridspalten << ui::GridColumn{.fieldName = spalte.feld,
                                      .title = spalte.titel,
                                      .width = spalte.breite > 0 ? liste.widthFor(spalte.breite) : 0,
                                      .readOnly = spalte.nurLesen,
                                      .format = spalte.format};
    return gridspalten;
}

void eintippbar(TSR_dbGrid &liste)
{
    liste.setReadOnly(false);
    liste.setRowSelect(false);
    liste.setFocusPolicy(Qt::StrongFocus);
    liste.setTabThroughLines(true);
}

Zeilengruppen::Zeilengruppen(TfrmRegie &regie, Eingabeformular &formular, const QString &status)
    : regie_(regie), formular_(formular), status_(status)
{
}

EingabePositionen *Zeilengruppen::zeilen(const QString &tabelle)
{
    // The stored names were lowered by einrichten, so the name asked for is lowered too and its
    // case does not matter.
    for (auto &[name, zeilen] : gruppen_) {
        if (name == tabelle.toLower())
            return zeilen.get();
    }
    return nullptr;
}

void Zeilengruppen::einrichten(const Belegart::Zeilengruppe &gruppe, std::function<void()> neuBerechnen)
{
    TSR_dbGrid *liste = formular_.zeilenliste(gruppe.tabelle);
    db::Table *tabelle = regie_.regie().zeilen(gruppe.tabelle);
    // Without a grid or a table nothing is stored, so zeilen answers nullptr for this group.
    if (!liste || !tabelle)
        return;
    if (!gruppe.spalten.isEmpty())
        liste->setColumns(gridspalten(*liste, gruppe.spalten));
    if (gruppe.bearbeitbar)
        eintippbar(*liste);
    auto zeilen = std::make_unique<EingabePositionen>(regie_.regie(), gruppe.tabelle);
    // The callbacks below hold this bare pointer. The object stays at its address when gruppen_
    // grows, because the vector moves just the unique_ptr; it must not be removed while the
    // buttons live.
    EingabePositionen *arbeit = zeilen.get();
    gruppen_.emplace_back(gruppe.tabelle.toLower(), std::move(zeilen));
    arbeit->neuBerechnen = std::move(neuBerechnen);
    arbeit->liste = liste;
    arbeit->bearbeitenLegtAn = gruppe.bearbeitenLegtAn;
    if (!gruppe.formular.name.isEmpty()) {
        // The function keeps a reference to the group and to this object, so the declaration has
        // to outlive the form. The rectangle is shared, so it survives each single
        // Positionsformular, which exists for one call only.
        arbeit->positionsformular = [this, &gruppe, lage = std::make_shared<QRect>()](
                                        const std::function<void()> &mitSchliessen) {
            Positionsformular formular(regie_, status_, gruppe, &formular_);
            formular.onPendingPosted = mitSchliessen;
            formular.zeigenAn(*lage);
        };
    }
    // A group without buttons ends here: its lines can still be reached through zeilen, but there
    // is no "+" and no adding by Tab.
    if (gruppe.knoepfe.isEmpty())
        return;
    auto *navigator =
        new Datensatznavigator(gruppe.knoepfe, *tabelle, liste->parentWidget(), formular_.zeilenKnoepfe(gruppe.tabelle));
    formular_.zeilenKnoepfe(gruppe.tabelle)->addStretch();
    // A line added to a grid it is typed into (no line form) waits there
    // for the clerk's text, the keyboard in its cell.
    const bool eingetippt = gruppe.bearbeitbar && gruppe.formular.name.isEmpty();
    arbeit->imRaster = eingetippt;
    // Answers whether a line was really added, which addLine passes on to the grid. A typed line
    // counts while the table is still in Insert; with a line form, the table must be back in
    // Browse on another record than before, so a cancelled form that leaves the bookmark as it was
    // gives false.
    const auto anfuegen = [arbeit, liste, tabelle, eingetippt, navigator] {
        const db::Bookmark vorher = tabelle->bookmark();
        arbeit->hinzufuegen();
        const bool neu = eingetippt ? tabelle->state() == db::DatasetState::Insert
                                    : tabelle->state() == db::DatasetState::Browse && tabelle->bookmark() != vorher;
        if (neu && eingetippt) {
            // The line waiting for its text is the last: next and last go off.
            navigator->anpassen();
            liste->lineAdded();
        }
        return neu;
    };
    navigator->hinzufuegen = [anfuegen] { anfuegen(); };
    if (eingetippt) {
        // Tab past the last line adds one as "+" does, where "+" may.
        liste->addLine = [navigator, anfuegen] {
            const ui::SpeedButton *plus = navigator->knopf(Datensatznavigator::Hinzufuegen);
            return plus && plus->isEnabled() && anfuegen();
        };
    }
    navigator->loeschen = [arbeit] { arbeit->loeschen(); };
    navigator->bearbeiten = [arbeit] { arbeit->bearbeiten(); };
    // In a grid that is typed into, Enter and double click are not tied to the button; elsewhere
    // they click it, so they act as the button does.
    if (QAbstractButton *bearbeiten = navigator->knopf(Datensatznavigator::Bearbeiten); bearbeiten && !gruppe.bearbeitbar) {
        QObject::connect(liste, &ui::DataGrid::enterPressed, bearbeiten, &QAbstractButton::click);
        QObject::connect(liste, &ui::DataGrid::recordDoubleClicked, bearbeiten, &QAbstractButton::click);
    }
}
