/*
 * Collects one entry per control, then wires the declared rules between them and keeps them
 * applied as data changes. Entries must all be taken in before einrichten() runs, because it
 * resolves partners, sources and targets by name and finishes with a first pass over everything.
 * From then on a shown record or changed layout goes through allesAnwenden(), and a single changed
 * field through feldGeaendert(); both reach the same group, dependency and computation steps. Text
 * checks run the computations ahead of storing, to refuse input whose result a target cannot take.
 * Depth counters and flags shared by these paths end recursion when rules feed each other.
 */
#include "common/eingabe/Feldverhalten.h"

#include "common/eingabe/Feldbau.h"
#include "common/eingabe/Stil.h"
#include "private/Tippsumme.h"

#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QScopeGuard>

namespace {

// Computed fields feeding each other end after so many steps, should a
// declaration ever make them a circle.
constexpr int hoechsteRechentiefe = 8;

} // namespace

Feldverhalten::Feldverhalten(QObject *eltern) : QObject(eltern) {}

void Feldverhalten::aufnehmen(const QString &name, const QString &feld, const Feldtyp &typ, QWidget *control,
                              db::DataSource *quelle)
{
    const int nummer = int(eintraege_.size());
    eintraege_.append({name, feld, typ, control, quelle});
    // The hashes hold list positions, not pointers, so they stay valid while the list grows. A
    // name taken in twice leads to the later entry.
    namen_.insert(name, nummer);
    // For a field the first control wins, unlike for names: with two controls on the same field,
    // lookups by field keep finding the one taken in first. The key is lower case, so each lookup
    // must lower its argument too.
    if (!feld.isEmpty() && !felder_.contains(feld.toLower()))
        felder_.insert(feld.toLower(), nummer);
}

QWidget *Feldverhalten::steuerelement(const QString &name) const
{
    const auto treffer = namen_.constFind(name);
    // Null for an unknown name and also for a control destroyed since, as the entry holds it in a
    // QPointer. Callers have to test the result.
    return treffer == namen_.constEnd() ? nullptr : eintraege_[*treffer].control.data();
}

QWidget *Feldverhalten::steuerelementFuer(const QString &feld) const
{
    const auto treffer = felder_.constFind(feld.toLower());
    return treffer == felder_.constEnd() ? nullptr : eintraege_[*treffer].control.data();
}

// An unknown field, a closed table and a field the table lacks all give an empty string, so a rule
// cannot tell them from an empty value.
QString Feldverhalten::wert(const QString &feld) const
{
    const auto treffer = felder_.constFind(feld.toLower());
    if (treffer == felder_.constEnd())
        return {};
    const Eintrag &eintrag = eintraege_[*treffer];
    // A living control goes before the record. The record is read only where the entry has no
    // control, or has lost it.
    if (eintrag.control)
        return angenommenerWert(eintrag.control);
    db::Table *tabelle = eintrag.quelle ? eintrag.quelle->dataSet() : nullptr;
    db::Field *gespeichert = tabelle && tabelle->isOpen() ? tabelle->findField(feld) : nullptr;
    return gespeichert ? gespeichert->asString() : QString();
}

void Feldverhalten::festHalten(QWidget *control)
{
    // The pointer is only compared later, in einschalten(), which every group and dependency
    // switch passes through. The control must not be null here.
    fest_.insert(control);
    control->setEnabled(false);
}

void Feldverhalten::einrichten()
{
    for (const Eintrag &eintrag : std::as_const(eintraege_)) {
        const bool verbunden = !eintrag.typ.gruppe.isEmpty() || !eintrag.typ.abhaengige.isEmpty();
        // Only entries whose rules depend on data need their source watched. Many entries may name
        // the same source; quelleBeobachten() drops the repeats.
        if (verbunden || eintrag.typ.rechnung)
            quelleBeobachten(eintrag.quelle);
        if (eintrag.typ.rechnung) {
            // The sources may stand in another data source than the target.
            for (const QString &quelle : eintrag.typ.rechnung->quellen) {
                if (const auto treffer = felder_.constFind(quelle.toLower()); treffer != felder_.constEnd())
                    quelleBeobachten(eintraege_[*treffer].quelle);
            }
        }
        if (eintrag.typ.rechnung)
            quellenPruefen(eintrag);
        if (eintrag.typ.rechnung && eintrag.typ.rechnung->festNachVerlassen) {
            if (auto *edit = qobject_cast<ui::DataEdit *>(eintrag.control)) {
                // The handler keeps the name and looks the entry up again when the box is left,
                // rather than holding a reference into the list.
                const QString name = eintrag.name;
                // Leaving the computed box runs its rule again, so a value typed over the result
                // gives way to it wherever the rule yields one.
                connect(edit, &ui::DataEdit::exited, this, ui::guarded([this, name] {
                    if (const auto treffer = namen_.constFind(name); treffer != namen_.constEnd())
                        rechnen(eintraege_[*treffer]);
                }));
            }
        }
        if (eintrag.typ.fokusMarke && eintrag.control) {
            // The focus handlers outlive this loop, so they get their own copy of the entry. Its
            // control is a QPointer and does not keep the widget alive.
            const Eintrag kaestchen = eintrag;
            beiFokus(eintrag.control, this, [this, kaestchen] { markieren(kaestchen, true); },
                     [this, kaestchen] { markieren(kaestchen, false); });
        }
        if (!eintrag.typ.markiert.isEmpty() && eintrag.control) {
            const QStringList namen = eintrag.typ.markiert;
            // The names are resolved at each focus change, not once here, so a name without a
            // living control is simply left out.
            const auto flaechen = [this, namen] {
                QList<QWidget *> gefunden;
                for (const QString &name : namen) {
                    if (QWidget *flaeche = steuerelement(name))
                        gefunden << flaeche;
                }
                return gefunden;
            };
            beiFokus(eintrag.control, this, [this, flaechen] { markieren(flaechen(), true); },
                     [this, flaechen] { markieren(flaechen(), false); });
        }
        if (eintrag.typ.verlassenMarkiert && eintrag.control) {
            // Nothing happens on entering. The colour set on leaving stays, as this handler pair
            // has no step that takes it back.
            beiFokus(eintrag.control, this, [] {}, [box = QPointer<QWidget>(eintrag.control)] {
                if (!box)
                    return;
                QPalette farben = box->palette();
                farben.setColor(QPalette::Window, sys::toQColor(sys::colors::activeBorder));
                box->setPalette(farben);
                box->setAutoFillBackground(true);
            });
        }
        if (!eintrag.typ.gegenstueck.isEmpty())
            koppeln(eintrag);
        if (eintrag.typ.verlassen)
            verlassensregelEinrichten(eintrag);
        if (eintrag.typ.tippLaenge > 0 || !eintrag.typ.tippZeichen.isEmpty())
            tippfilterSetzen(eintrag);
        if (eintrag.typ.tippsumme)
            tippsummeEinrichten(*eintrag.typ.tippsumme, eintrag.control,
                                [this](const QString &name) { return steuerelement(name); });
        if (eintrag.typ.tipprechnung)
            tipprechnungEinrichten(eintrag);
        // A click on a caption toggles its box, as a click on the box would.
        if (!eintrag.typ.schaltet.isEmpty() && eintrag.control) {
            if (auto *kaestchen = qobject_cast<QAbstractButton *>(steuerelement(eintrag.typ.schaltet)))
                beiKlick(eintrag.control, [box = QPointer<QAbstractButton>(kaestchen)] {
                    if (box)
                        box->click();
                });
        }
    }
    // What a leave rule writes is asked of its boxes after every computed
    // box has asked of its sources: the box that follows the typed text at
    // once names itself before one written as it is left.
    for (const Eintrag &eintrag : std::as_const(eintraege_)) {
        auto *edit = qobject_cast<ui::DataEdit *>(eintrag.control);
        if (edit && eintrag.typ.verlassen && eintrag.typ.verlassen->rechnen)
            verlassensfolgenPruefen(edit, eintrag.name, *eintrag.typ.verlassen);
    }
    // Must come last: the sources are watched and the checks in place by now, so what this pass
    // writes meets the same rules as later changes.
    allesAnwenden();
}

// The partner is set as a click would set it, without its own link
// answering back.
void Feldverhalten::koppeln(const Eintrag &kaestchen)
{
    auto *geklickt = qobject_cast<QAbstractButton *>(kaestchen.control);
    auto *andere = qobject_cast<QAbstractButton *>(steuerelement(kaestchen.typ.gegenstueck));
    if (!geklickt || !andere)
        return;
    // The clicked box is the sender and the partner the context, so the connection ends when
    // either is destroyed and both captured pointers hold while it lasts.
    connect(geklickt, &QAbstractButton::clicked, andere, ui::guarded([this, geklickt, andere] {
        // Only equal states need an answer. With A ticked and B off, a click that ticks B makes
        // both on, so A is clicked off; had they differed after the click, nothing would be done.
        // The flag stops A's own link from clicking B again.
        if (koppelnd_ || andere->isChecked() != geklickt->isChecked())
            return;
        koppelnd_ = true;
        try {
            andere->click();
        } catch (...) {
            // Without this reset an exception in the partner's click would leave every link of the
            // form dead, since they share one flag.
            koppelnd_ = false;
            throw;
        }
        koppelnd_ = false;
    }));
}

// A source's text that would give the computed box a result it cannot take
// is refused in the source, with the box's message: the clerk stays in the
// source, and nothing of it is stored, so the record never holds a source
// its total does not follow. A computed box feeding another asks that one
// in turn (its own checks).
void Feldverhalten::quellenPruefen(const Eintrag &ziel)
{
    const QString zielName = ziel.name;
    for (const QString &quelle : ziel.typ.rechnung->quellen) {
        auto *edit = qobject_cast<ui::DataEdit *>(steuerelementFuer(quelle));
        if (!edit)
            continue;
        // An empty return accepts the text, a message refuses it. The entry is looked up when the
        // check runs, and a check nested eight deep accepts, which ends a circle of computed
        // boxes.
        edit->addTextCheck([this, zielName, quelle](const QString &getippt) -> QString {
            const auto treffer = namen_.constFind(zielName);
            if (treffer == namen_.constEnd() || pruefTiefe_ >= hoechsteRechentiefe)
                return {};
            const Eintrag &eintrag = eintraege_[*treffer];
            auto *zielEdit = qobject_cast<ui::DataEdit *>(eintrag.control.data());
            if (!zielEdit)
                return {};
            QStringList werte;
            // The typed text takes the place of the value of the field being checked, and the
            // others come from wert(). With 7 typed into the first of two sources and the second
            // at 3, the rule gets 7 and 3, in declared order.
            for (const QString &feld : eintrag.typ.rechnung->quellen)
                werte << (feld.compare(quelle, Qt::CaseInsensitive) == 0 ? getippt : wert(feld));
            const std::optional<QString> ergebnis = eintrag.typ.rechnung->regel(werte);
            // A rule without a result refuses nothing; the computed box would not be written then
            // either.
            return ergebnis ? ergebnisVerweigert(zielEdit, *ergebnis) : QString();
        });
    }
}

QString Feldverhalten::ergebnisVerweigert(QWidget *ziel, const QString &ergebnis)
{
    auto *zielEdit = qobject_cast<ui::DataEdit *>(ziel);
    // A result the box shows already is not asked about, so an unchanged total never blocks its
    // source. Targets that are no DataEdit, or are missing, refuse nothing.
    if (!zielEdit || pruefTiefe_ >= hoechsteRechentiefe || ergebnis == feldwert(zielEdit))
        return {};
    // The counter covers the nested question. If A feeds B and B feeds C, typing in A asks B at
    // depth 1, and B's own check asks C at depth 2.
    ++pruefTiefe_;
    const QString meldung = zielEdit->refusal(ergebnis);
    --pruefTiefe_;
    return meldung;
}

std::optional<Regelergebnis> Feldverhalten::verlassensfolgen(const Verlassensregel &regel, const QString &name,
                                                             const std::optional<QString> &getippt) const
{
    // Set from inside the reader below, so only boxes the rule really reads count. It must be
    // looked at after the rule has run, not before.
    bool wartet = false;
    const Formtexte texte = [&](const QString &steuerelementName) {
        // Comes before the test for pending input: the edit being checked still has its text
        // pending, and that must not cancel its own check. On leaving no text is given, so the
        // edit is tested like any other box.
        if (getippt && steuerelementName == name)
            return *getippt;
        QWidget *control = steuerelement(steuerelementName);
        if (auto *edit = qobject_cast<ui::DataEdit *>(control); edit && edit->hasPendingInput())
            wartet = true;
        return control ? feldwert(control) : QString();
    };
    std::optional<Regelergebnis> ergebnis = regel.rechnen(texte);
    if (wartet)
        return std::nullopt;
    return ergebnis;
}

// The boxes a leave rule writes refuse what they cannot take as a computed
// box does: the typed text that would give one of them such a result is
// refused in the edit, so that no source is stored whose boxes do not follow.
void Feldverhalten::verlassensfolgenPruefen(ui::DataEdit *edit, const QString &name, const Verlassensregel &regel)
{
    edit->addTextCheck([this, name, regel](const QString &getippt) -> QString {
        // A target may carry a leave rule with such a check of its own. While the outer check asks
        // its targets, the inner one accepts, so two rules writing each other's boxes do not go
        // round.
        if (folgenPruefend_)
            return {};
        const std::optional<Regelergebnis> ergebnis = verlassensfolgen(regel, name, getippt);
        if (!ergebnis)
            return {};
        folgenPruefend_ = true;
        // The guard clears the flag on each way out, the early return with a message and an
        // exception included.
        const auto danach = qScopeGuard([this] { folgenPruefend_ = false; });
        for (const auto &[ziel, text] : ergebnis->texte) {
            // The first target that refuses decides the message; the ones after it are not asked.
            if (QString meldung = ergebnisVerweigert(steuerelement(ziel), text); !meldung.isEmpty())
                return meldung;
        }
        return {};
    });
}

// Sets up two independent halves of the rule: a check of the typed text before it is accepted, and
// a computation once the edit is left. Either may be absent.
void Feldverhalten::verlassensregelEinrichten(const Eintrag &eintrag)
{
    auto *edit = qobject_cast<ui::DataEdit *>(eintrag.control);
    if (!edit)
        return;
    // Copied, because the check and the exit handler keep using the rule after this method
    // returns.
    const Verlassensregel regel = *eintrag.typ.verlassen;
    if (regel.pruefen) {
        const Formtexte texte = [this](const QString &name) {
            QWidget *control = steuerelement(name);
            return control ? feldwert(control) : QString();
        };
        edit->addTextCheck([regel, texte](const QString &getippt) { return regel.pruefen(texte, getippt); });
    }
    if (!regel.rechnen)
        return;
    connect(edit, &ui::DataEdit::exited, this, ui::guarded([this, regel, name = eintrag.name, quelle = eintrag.quelle] {
        // No typed text is passed, so the rule reads the boxes as they show now. If one it reads
        // has pending input, no text, mark or booking follows.
        const std::optional<Regelergebnis> ergebnis = verlassensfolgen(regel, name, std::nullopt);
        if (!ergebnis)
            return;
        for (const auto &[ziel, text] : ergebnis->texte) {
            // Targets are found by control name, not field name. One that shows the text already
            // is not written again.
            if (QWidget *control = steuerelement(ziel); control && !zeigtSchon(control, text))
                feldSchreiben(control, text);
        }
        for (const auto &[namen, fehlerhaft] : ergebnis->marken) {
            QList<QWidget *> boxen;
            for (const QString &box : namen)
                boxen << steuerelement(box);
            fehlerMarkieren(boxen, fehlerhaft);
        }
        // Booking comes last, after the texts are written and the marks set, and goes to the table
        // behind the edit that was left. The source is held weakly, so one that is gone skips it.
        if (regel.buchen && quelle)
            beimVerlassenBuchen(quelle->dataSet());
    }));
}

void Feldverhalten::tipprechnungEinrichten(const Eintrag &ziel)
{
    const Tipprechnung rechnung = *ziel.typ.tipprechnung;
    const QString feld = ziel.feld;
    const QPointer<db::DataSource> quelle = ziel.quelle;
    // The rule reads the texts as shown. An invalid input, or one the box
    // typed into refuses where the rule would compute, is said and changes
    // nothing: the field stays, and so does every source's field, at the
    // last value it took.
    const auto rechnen = [this, rechnung, feld, quelle](QLineEdit *getippt) {
        QStringList werte;
        for (const QString &name : rechnung.quellen) {
            QWidget *box = steuerelementFuer(name);
            werte << (box ? feldwert(box) : QString());
        }
        const Tippwert ergebnis = rechnung.regel(werte);
        auto *edit = qobject_cast<ui::DataEdit *>(getippt);
        const bool wartet = edit && edit->hasPendingInput();
        // Pending input alone is no reason for a message. It is reported only where the rule would
        // yield a value from it; without one, the next test ends quietly.
        if (ergebnis.ungueltig || (wartet && ergebnis.wert)) {
            ui::messageDlg(rechnung.meldung, ui::MessageType::Error, ui::Buttons::Ok);
            if (edit)
                edit->returnFocus();
            return;
        }
        if (wartet)
            return;
        db::Table *tabelle = quelle ? quelle->dataSet() : nullptr;
        if (!ergebnis.wert || !tabelle || !tabelle->isOpen())
            return;
        // A table only browsing is put into editing before the write; one already editing or
        // inserting keeps its state.
        if (tabelle->state() == db::DatasetState::Browse)
            tabelle->edit();
        // The result goes to the field, not to a control, so the target needs no box of its own on
        // the form.
        tabelle->fieldByName(feld).setAsString(*ergebnis.wert);
    };
    for (const QString &name : rechnung.quellen) {
        if (auto *edit = qobject_cast<ui::DataEdit *>(steuerelementFuer(name)))
            edit->setRefusalKeepsLastValue(true);
        // textEdited comes from the user's typing and not from setText(), so showing another
        // record starts no computation and brings up no message.
        if (auto *box = qobject_cast<QLineEdit *>(steuerelementFuer(name)))
            connect(box, &QLineEdit::textEdited, this, ui::guarded([rechnen, box] { rechnen(box); }));
    }
}

void Feldverhalten::tippfilterSetzen(const Eintrag &eintrag)
{
    auto *edit = qobject_cast<ui::DataEdit *>(eintrag.control);
    if (!edit)
        return;
    // Both limits go in one call, also where only one is declared; the other is then passed as a
    // length of zero or an empty character set.
    edit->setTypingLimit(eintrag.typ.tippLaenge, eintrag.typ.tippZeichen);
}

void Feldverhalten::quelleBeobachten(db::DataSource *quelle)
{
    // One set of connections per source. Without the test, a source shared by five entries would
    // run all rules five times for one change.
    if (!quelle || quellen_.contains(quelle))
        return;
    quellen_.append(quelle);
    // Connected after the controls, so they show the record before the
    // rules read it.
    const auto anwenden = ui::guarded([this] { allesAnwenden(); });
    connect(quelle, &db::DataSource::recordChanged, this, anwenden);
    connect(quelle, &db::DataSource::layoutChanged, this, anwenden);
    connect(quelle, &db::DataSource::fieldChanged, this,
            [this, quelle](int feldIndex) { ui::guard([&] { feldGeaendert(quelle, feldIndex); }); });
}

void Feldverhalten::feldGeaendert(db::DataSource *quelle, int feldIndex)
{
    db::Table *tabelle = quelle->dataSet();
    // The index comes from the signal and is checked against the table as it is now, which may be
    // closed or have other fields.
    if (!tabelle || !tabelle->isOpen() || feldIndex < 0 || feldIndex >= tabelle->fieldCount())
        return;
    const QString name = tabelle->field(feldIndex).name();
    for (const Eintrag &eintrag : std::as_const(eintraege_)) {
        // Groups and dependents react only to their own source. Computations below match by field
        // name alone, since their sources may stand in another data source.
        if (eintrag.quelle == quelle && eintrag.feld.compare(name, Qt::CaseInsensitive) == 0) {
            if (!eintrag.typ.gruppe.isEmpty())
                gruppeAnwenden(eintrag.typ.gruppe);
            abhaengigeAnwenden(eintrag);
        }
        if (eintrag.typ.rechnung && eintrag.typ.rechnung->quellen.contains(name, Qt::CaseInsensitive))
            rechnen(eintrag);
    }
    // Records the new value as shown. If a source goes from 3 to 4, the rule has just run for it,
    // so a later allesAnwenden() compares 4 with 4 and leaves the result alone. Only names noted
    // by an earlier pass are updated.
    if (const auto gezeigt = gezeigteQuellen_.find(name.toLower()); gezeigt != gezeigteQuellen_.end())
        *gezeigt = wert(name);
}

void Feldverhalten::allesAnwenden()
{
    // What the sources show now, read before any computation writes.
    QHash<QString, QString> jetzt;
    // Keeps one original spelling per lower-case key, to read the values again at the end.
    QHash<QString, QString> namen;
    for (const Eintrag &eintrag : std::as_const(eintraege_)) {
        if (!eintrag.typ.rechnung)
            continue;
        for (const QString &quelle : eintrag.typ.rechnung->quellen) {
            const QString schluessel = quelle.toLower();
            if (!jetzt.contains(schluessel)) {
                jetzt.insert(schluessel, wert(quelle));
                namen.insert(schluessel, quelle);
            }
        }
    }
    const auto geaendert = [&](const Eintrag &eintrag) {
        for (const QString &quelle : eintrag.typ.rechnung->quellen) {
            const QString schluessel = quelle.toLower();
            // A source not noted before counts as empty. On the first pass one showing 3 is
            // therefore a change, while one showing nothing is not. A single differing source is
            // enough.
            if (jetzt.value(schluessel) != gezeigteQuellen_.value(schluessel))
                return true;
        }
        return false;
    };
    QSet<QString> gruppen;
    for (const Eintrag &eintrag : std::as_const(eintraege_)) {
        // Every member names its group, but one call settles all of them.
        if (!eintrag.typ.gruppe.isEmpty() && !gruppen.contains(eintrag.typ.gruppe)) {
            gruppen.insert(eintrag.typ.gruppe);
            gruppeAnwenden(eintrag.typ.gruppe);
        }
        abhaengigeAnwenden(eintrag);
        // Without beimZeigen a computed field keeps what the record holds when it is shown, and is
        // computed only as a source changes or the box is left.
        if (eintrag.typ.rechnung && eintrag.typ.rechnung->beimZeigen && geaendert(eintrag))
            rechnen(eintrag);
    }
    // Read afresh rather than taken from the first reading, because a source may itself be a
    // computed field written in this pass.
    for (auto name = namen.cbegin(); name != namen.cend(); ++name)
        gezeigteQuellen_.insert(name.key(), wert(name.value()));
}

bool Feldverhalten::angekreuzt(const Eintrag &kaestchen) const
{
    auto *box = qobject_cast<ui::DataCheckBox *>(kaestchen.control);
    // A control that is gone or is no DataCheckBox counts as not ticked.
    return box && box->fieldChecked();
}

// While one box is ticked the others are off; a ticked box stays usable,
// so that even a record holding two ticks can be put right.
void Feldverhalten::gruppeAnwenden(const QString &gruppe)
{
    // Whether a box is ticked has to be known for the whole group before the first is switched.
    // With B ticked among A, B and C, only B stays on; with none ticked all three are on.
    bool eines = false;
    for (const Eintrag &eintrag : std::as_const(eintraege_))
        eines = eines || (eintrag.typ.gruppe == gruppe && angekreuzt(eintrag));
    for (const Eintrag &eintrag : std::as_const(eintraege_)) {
        if (eintrag.typ.gruppe == gruppe && eintrag.control)
            einschalten(eintrag.control, !eines || angekreuzt(eintrag));
    }
}

void Feldverhalten::abhaengigeAnwenden(const Eintrag &schalter)
{
    if (schalter.typ.abhaengige.isEmpty() || !schalter.control)
        return;
    const bool gruppe = schalter.typ.art == Feldart::Optionsgruppe;
    // A radio group switches its dependents off at the values listed in sperrtBei. For a check box
    // the comparison works as an exclusive or: with sperrtAngekreuzt false a tick switches them
    // on, with true a tick switches them off.
    const bool an = gruppe ? !schalter.typ.sperrtBei.contains(feldwert(schalter.control)) : angekreuzt(schalter) != schalter.typ.sperrtAngekreuzt;
    for (const QString &name : schalter.typ.abhaengige) {
        QWidget *abhaengig = steuerelement(name);
        if (!abhaengig)
            continue;
        einschalten(abhaengig, an);
        // Emptied only on switching off, and only if something is shown, so repeated passes do not
        // write to the record again.
        if (!an && schalter.typ.abhaengigeLeeren && !feldwert(abhaengig).isEmpty())
            feldSchreiben(abhaengig, QString());
    }
}

void Feldverhalten::einschalten(QWidget *control, bool an)
{
    // A held control stays off whatever the rule asks for.
    control->setEnabled(an && !fest_.contains(control));
}

// Callers make sure the entry has a rule, as it is used here without a test. Writing the result
// can bring a field change back through feldGeaendert() and so into this method again.
void Feldverhalten::rechnen(const Eintrag &ziel)
{
    if (!ziel.control || rechentiefe_ >= hoechsteRechentiefe)
        return;
    // A computation makes no record where there is none (a list whose lines
    // are gone).
    const db::Table *tabelle = ziel.quelle ? ziel.quelle->dataSet() : nullptr;
    // Only an empty table in Browse is skipped; a first record just being inserted is computed.
    if (tabelle && tabelle->state() == db::DatasetState::Browse && tabelle->isEmpty())
        return;
    QStringList werte;
    for (const QString &quelle : ziel.typ.rechnung->quellen)
        werte << wert(quelle);
    const std::optional<QString> ergebnis = ziel.typ.rechnung->regel(werte);
    // No result leaves the box as it is. An equal one is not written either, which ends a circle
    // as soon as its values settle.
    if (!ergebnis || zeigtSchon(ziel.control, *ergebnis))
        return;
    ++rechentiefe_;
    try {
        feldSchreiben(ziel.control, *ergebnis);
    } catch (...) {
        // The counter must come down on an exception too. Otherwise each failed write would use up
        // one of the eight steps, until no field was computed any more.
        --rechentiefe_;
        throw;
    }
    --rechentiefe_;
}

void Feldverhalten::markieren(const Eintrag &kaestchen, bool an)
{
    QList<QWidget *> flaechen{kaestchen.control};
    for (const QString &partner : kaestchen.typ.partner) {
        if (QWidget *beschriftung = steuerelement(partner))
            flaechen << beschriftung;
    }
    markieren(flaechen, an);
}

void Feldverhalten::markieren(const QList<QWidget *> &flaechen, bool an)
{
    for (QWidget *flaeche : flaechen) {
        if (an) {
            // The look is saved only when none is held. Marking a surface twice, say as partner of
            // two boxes, would otherwise save the mark itself as the look to return to.
            if (!vorMarke_.contains(flaeche))
                vorMarke_.insert(flaeche, {flaeche->palette(), flaeche->autoFillBackground()});
            alsFokusmarke(flaeche);
        } else if (const auto vorher = vorMarke_.constFind(flaeche); vorher != vorMarke_.constEnd()) {
            flaeche->setPalette(vorher->first);
            flaeche->setAutoFillBackground(vorher->second);
            // Erased after both values are read, since the iterator ends here. The next mark then
            // saves the look afresh, with whatever changed in between.
            vorMarke_.erase(vorher);
        }
    }
}
