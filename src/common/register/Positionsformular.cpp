/*
 * Builds the modal form of one document line from declared data and checks the line when the form
 * closes. Both public constructors delegate to the private one, which creates boxes, sub-line
 * lists and status and reads the position from the line's table. Only afterwards can the steps
 * that depend on the position run: hiding a box, copying from an earlier line, summing the
 * carry-over. The table must therefore already stand on the line when the form is constructed.
 */
#include "common/register/Positionsformular.h"

#include "common/register/Belegregister.h"
#include "common/dienste/Datensatzwerte.h"
#include "common/register/Pruefdialog.h"
#include "common/register/TfrmRegie.h"
#include "common/register/Zeilensummen.h"
#include "common/eingabe/NeueZeile.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/sys/GermanFormat.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StatusBar.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>

#include <algorithm>

namespace {

// The fields copied into the current line from the earlier line its
// declaration names, read through the register; the line posted with them.
void vonZeileKopieren(Belegregister &regie, const Belegart::Positionsform::Zeilenkopie &kopie, int position)
{
    // The declaration maps this line's position to the one to copy from, or to nothing, in which
    // case the line stays as it is.
    const std::optional<int> von = kopie.vonZeile(position);
    db::Table *posten = regie.positionen();
    if (!von || !posten || !posten->isOpen())
        return;
    const QString positionsfeld = posten->field(1).name();
    // The position field is fetched beside the fields to copy, because it identifies the source:
    // if vonZeile(3) answers 1, the row with position 1 is taken.
    const QList<Datensatzwerte> zeilen =
        regie.zeilenwerte({}, regie.aktuelleNummer(), kopie.felder + QStringList{positionsfeld});
    const auto quelle = std::find_if(zeilen.begin(), zeilen.end(), [&](const Datensatzwerte &zeile) {
        return zeile.wert(positionsfeld).toLongLong() == *von;
    });
    // Decided before edit(), so a missing source line leaves the current line's state and values
    // untouched.
    if (quelle == zeilen.end())
        return;
    // A line being inserted or edited already accepts values; only a browsed one has to be put
    // into edit state first.
    if (posten->state() == db::DatasetState::Browse)
        posten->edit();
    for (const QString &feld : kopie.felder)
        posten->fieldByName(feld).setValue(quelle->wert(feld));
    unterwegsBuchen(posten);
}

// The line's table, and the sub-lines of its lists by table.
Eingabeformular::Quellen quellen(Belegregister &regie, const QString &tabelle,
                                 const QList<Belegart::Zeilengruppe> &gruppen)
{
    // Evaluated while the base class is still being initialised, hence a free function on the
    // register that touches no member. The sub-line sources are keyed by lower-case table name,
    // whatever spelling the declaration uses.
    Eingabeformular::Quellen quellen{nullptr, regie.zeilenQuelle(tabelle), nullptr};
    for (const Belegart::Zeilengruppe &gruppe : gruppen)
        quellen.zeilen.insert(gruppe.tabelle.toLower(), regie.zeilenQuelle(gruppe.tabelle));
    return quellen;
}

} // namespace

// The declared box is hidden in one case only: position 1 of a document that is not the master. On
// position 2 it shows again.
Positionsformular::Positionsformular(TfrmRegie &regie, const QString &status, QWidget *parent)
    : Positionsformular(regie, status, regie.art().position, regie.art().positionsgruppen,
                        regie.art().tabellen.positionen, parent)
{
    // The master record shows it on every line: its first line is the
    // template of the later ones.
    if (const QString &kasten = regie.art().position.ohneErstePosition; !kasten.isEmpty())
        setKastenSichtbar(kasten, regie.regie().aufMaster() || position_ != 1);
    if (const auto &kopie = regie.art().position.kopieVonZeile)
        ui::guard([&] { vonZeileKopieren(regie.regie(), *kopie, position_); });
    ui::guard([&] { uebertragZeigen(regie.art().position.uebertrag); });
    // Comes last, so that the hook meets the form after the copy and the carry-over have had their
    // turn.
    regie.haken().positionsformularGebaut(*this);
}

void Positionsformular::uebertragZeigen(const QList<Belegart::Positionsform::Uebertrag> &uebertrag)
{
    QStringList felder;
    for (const Belegart::Positionsform::Uebertrag &wert : uebertrag)
        felder << wert.feld;
    // One sum per field, in the order of felder, so summen[i] belongs to uebertrag[i].
    const QList<double> summen = zeilenUebertrag(regie_.regie(), felder, position_);
    for (int i = 0; i < uebertrag.size(); ++i) {
        // Kept even when the declared control is no label: uebertrag() answers from this table,
        // not from the screen.
        uebertrag_.insert(uebertrag[i].feld.toLower(), summen[i]);
        if (auto *beschriftung = qobject_cast<QLabel *>(steuerelement(uebertrag[i].steuerelement)))
            beschriftung->setText(sys::german::formatNumber(summen[i], 2, true));
    }
}

double Positionsformular::uebertrag(const QString &feld) const
{
    return uebertrag_.value(feld.toLower());
}

Positionsformular::Positionsformular(TfrmRegie &regie, const QString &status, const Belegart::Zeilengruppe &gruppe,
                                     QWidget *parent)
    : Positionsformular(regie, status, gruppe.formular, {}, gruppe.tabelle, parent)
{
    // Set once the delegated constructor is done; closeQuery then lets this form close without the
    // checks declared for the main list.
    positionen_ = false;
    regie.haken().zeilenformularGebaut(*this, gruppe.tabelle);
}

Positionsformular::Positionsformular(TfrmRegie &regie, const QString &status, const Belegart::Positionsform &form,
                                     const QList<Belegart::Zeilengruppe> &gruppen, const QString &tabelle,
                                     QWidget *parent)
    : Eingabeformular(form.name, mitZeilengruppen(form.fokusmarken ? mitFokusmarken(form.felder) : form.felder, gruppen),
                      form.auswahlen, quellen(regie.regie(), tabelle, gruppen), parent),
      regie_(regie),
      gruppen_(regie, *this, status)
{
    setWindowTitle(form.titel);
    statusBar()->setPanels({form.hilfebreite, -1});
    if (form.statusfarben)
        statusfarbenSetzen(*this, *form.statusfarben);
    setSpeicherfehlerFrage(form.speicherfehlerFrage);
    setSchliessenTrotzSpeicherfehler(form.schliesstTrotzSpeicherfehler);
    Schliessen1 = ui::addMenuItem(menuBar(), QStringLiteral("Schliessen1"), QStringLiteral("&Schließen"));
    connect(Schliessen1, &QAction::triggered, this, [this] { setModalResult(ui::ModalResult::Cancel); });
    // The position is the key's last field: a sub-line's comes after its line's.
    QString nummer;
    // Where the main list keeps its position as text only, the status shows that text as stored
    // and position_ takes its integer value, 0 if it is no number. Otherwise the position is field
    // 1, or field 2 in a sub-line table, whose key is one field longer. Without a table both stay
    // at 0.
    if (db::Table *zeilen = regie.regie().zeilen(tabelle)) {
        const Belegart::Tabellen &tabellen = regie.art().tabellen;
        if (tabellen.nurPositionstext && tabelle.compare(tabellen.positionen, Qt::CaseInsensitive) == 0) {
            nummer = zeilen->fieldByName(tabellen.positionstext).asString();
            position_ = nummer.toInt();
        } else {
            position_ = zeilen->field(regie.regie().istUnterpositionstabelle(tabelle) ? 2 : 1).asInteger();
            nummer = QString::number(position_);
        }
    }
    setStatus(status + QStringLiteral(" (") + (nummer.isEmpty() ? QStringLiteral("0") : nummer)
              + QStringLiteral(". Position)"));
    for (const Belegart::Zeilengruppe &gruppe : gruppen)
        gruppen_.einrichten(gruppe);
    reitergruppenEinrichten(form.reitergruppen);
    seitenEinrichten(form.seiten);
    for (const Formschmuck &schmuck : form.schmuck)
        schmuckSetzen(schmuck);
    tippuebernahmenEinrichten(form.tippuebernahmen);
}

int Positionsformular::zeigenAn(QRect &lage)
{
    setFensterlage(lage);
    const int ergebnis = showModal();
    // Read after the modal run, so a move or resize by the clerk carries over to the next form
    // given the same rectangle.
    lage = geometry();
    return ergebnis;
}

bool Positionsformular::closeQuery()
{
    const Belegart &art = regie_.art();
    if (!positionen_)
        return true;
    // Storing precedes the check, and a refusal here keeps the form open without the check
    // running. Families that declare no question skip this step.
    if (!art.position.speicherfehlerFrage.isEmpty() && !buchenOderWeiter())
        return false;
    // The check counts as active only if the family declares points for its lines and the register
    // has checking switched on. The callback passes true for position, which brings up the lines'
    // group in the dialog.
    return pruefen(art.positionsPruefung, !art.positionsPruefung.leer() && regie_.regie().pruefungAn(),
                   [this, &art](const QStringList &angekreuzt) { return PruefdialogZeigen(art, angekreuzt, true, this); });
}
