// The entry form's lookups: their buttons, running one, writing what was
// chosen into the boxes and where the focus goes afterwards.
#include "common/eingabe/Eingabeformular.h"

#include "common/eingabe/Eingabeauswahl.h"
#include "common/eingabe/Feldbau.h"
#include "common/eingabe/NeueZeile.h"
#include "common/dienste/Programmzustand.h"
#include "platform/db/Table.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Hints.h"
#include "platform/ui/ScrollBox.h"
#include "platform/ui/SpeedButton.h"

#include <QHBoxLayout>
#include <QLineEdit>

#include <utility>

// Builds a button at most once per name. A second binding with the same button name adds nothing
// here, so the hint and height of the first one stay.
void Eingabeformular::knopfBauen(const Auswahlbindung &bindung)
{
    if (steuerelemente_.contains(bindung.knopf))
        return;
    QWidget *eltern = ScrollBox1->content();
    auto *knopf = new ui::SpeedButton(bindung.knopf, QStringLiteral("..."), eltern);
    knopf->setFlat(!Erscheinungsbild().framedSpeedButtons);
    knopf->setLeavesBox(false);
    if (!bindung.hinweis.isEmpty())
        ui::setHint(knopf, bindung.hinweis);
    if (bindung.knopfHoch)
        knopf->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // Buttons share the table of the controls, so steuerelement() finds them by name, and a lookup
    // finds its own button there when it places the picker.
    steuerelemente_.insert(bindung.knopf, knopf);
    // Without a line for its control the button is hidden but stays registered and connected, so
    // its lookup can still be run by name.
    if (QHBoxLayout *zeile = zeilen_.value(bindung.nebenSteuerelement))
        zeile->insertWidget(knopfstelle(*zeile, bindung), knopf);
    else
        knopf->hide();
    // The name is copied into the handler, which outlives the reference to the binding; each click
    // looks the binding up anew.
    const QString name = bindung.knopf;
    connect(knopf, &QAbstractButton::clicked, this, ui::guarded([this, name] { auswahlAusfuehren(name); }));
}

// A line's button goes at its end, after the controls its lookup also
// fills (the parts of a number); where a later control of the line has a
// lookup of its own, right after its control (and the buttons beside it),
// so that each button stands beside its own box.
int Eingabeformular::knopfstelle(const QHBoxLayout &zeile, const Auswahlbindung &bindung) const
{
    // The index is -1 when the control is not on this line; the loop below is then skipped and the
    // button goes to the end.
    const int stelle = zeile.indexOf(steuerelemente_.value(bindung.nebenSteuerelement));
    QSet<const QWidget *> mitEigenerAuswahl;
    for (const Auswahlbindung &andere : auswahlen_) {
        if (andere.nebenSteuerelement != bindung.nebenSteuerelement)
            mitEigenerAuswahl.insert(steuerelemente_.value(andere.nebenSteuerelement));
    }
    for (int i = stelle + 1; stelle >= 0 && i < zeile.count(); ++i) {
        const QWidget *control = zeile.itemAt(i)->widget();
        // Spacers and nested layouts have no widget, and a binding naming an unknown control puts
        // a null pointer into the set, so null must be ruled out before the set is asked.
        if (!control || !mitEigenerAuswahl.contains(control))
            continue;
        // Example: the line holds box A, a button of A and box B with its own lookup. A further
        // button for A starts at 1, steps over the existing button and is inserted at 2, before B.
        int danach = stelle + 1;
        while (danach < zeile.count() && qobject_cast<ui::SpeedButton *>(zeile.itemAt(danach)->widget()))
            ++danach;
        return danach;
    }
    return zeile.count();
}

void Eingabeformular::uebernahmeSetzen(const QString &knopf, Uebernahme uebernahme)
{
    uebernahmen_.insert(knopf, std::move(uebernahme));
}

void Eingabeformular::startwertSetzen(const QString &knopf, Startwert startwert)
{
    startwerte_.insert(knopf, std::move(startwert));
}

void Eingabeformular::auswahlAusfuehren(const QString &knopf, const QString &start)
{
    // The start value is parked in the member for the call that follows, which takes it out first.
    getippterStart_ = start;
    auswahlAusfuehren(knopf);
}

void Eingabeformular::auswahlBeiKlickUndTippen(const QString &steuerelement, const QString &knopf)
{
    if (QWidget *box = steuerelemente_.value(steuerelement)) {
        beiKlickOderTippen(box, ui::guarded([this, knopf](const QString &getippt) {
            // An empty text stands for a click: the lookup then finds its start value the usual
            // way instead of being asked with an empty one.
            if (getippt.isEmpty())
                auswahlAusfuehren(knopf);
            else
                auswahlAusfuehren(knopf, getippt);
        }));
    }
}

void Eingabeformular::auswahlAusfuehren(const QString &knopf)
{
    // Taken out and cleared before any return, so that a lookup that stops early does not leave
    // its start value to the next one. A given but empty text still counts as given.
    const std::optional<QString> getippt = std::exchange(getippterStart_, std::nullopt);
    const Auswahlbindung *bindung = nullptr;
    // The loop runs to the end, so of several bindings with the same button name the last one
    // applies.
    for (const Auswahlbindung &b : auswahlen_) {
        if (b.knopf == knopf)
            bindung = &b;
    }
    // A lookup is how the clerk finds what he cannot type: it opens on what
    // is typed, even text the box refuses, the box not left first, nor
    // while the focus moves on before the picker or into it.
    if (!bindung)
        return;
    ui::LookupHold kasten(this);
    if (!ui::commitTypedText(this, kasten.control()))
        return;
    // Noted before the binding or the picker can move the focus, because the form's own take-over
    // needs the control the clerk came from.
    QWidget *fokusVorAuswahl = focusWidget();
    const Auswahlfunktion auswahl = auswahlNamens(bindung->auswahl);
    if (!auswahl) {
        ui::showInformation(QStringLiteral("Diese Auswahl steht noch nicht zur Verfügung."));
        return;
    }
    const QString startName =
        bindung->startSteuerelement.isEmpty() ? bindung->nebenSteuerelement : bindung->startSteuerelement;
    QWidget *ausgangspunkt = steuerelemente_.value(startName);
    const Eingabefeld *startFeld = nullptr;
    for (const Eingabefeld &feld : felder_) {
        if (feld.steuerelement == startName)
            startFeld = &feld;
    }
    // The start control's field decides which table is edited and posted; a start control without
    // a field entry means the header record.
    db::Table *t = tabelle(startFeld ? startFeld->quelle : Datenquelle::Kopf);
    const auto bearbeiten = [t] {
        // Only an open, non-empty table in browse state is put into edit. A record already being
        // edited or inserted is left as it is, so the second call after a choice does no harm.
        if (t && t->isOpen() && t->state() == db::DatasetState::Browse && !t->isEmpty())
            t->edit();
    };
    // With nurNachWahl the record goes into edit only once a row is chosen, so a cancelled lookup
    // does not put it into edit.
    if (!bindung->nurNachWahl)
        bearbeiten();
    if (bindung->fokusVorher)
        fokusNach(*bindung, ausgangspunkt);

    Auswahlanfrage anfrage;
    anfrage.formular = name_;
    anfrage.tag = bindung->tag;
    // Typed text comes first, then the form's registered start value, then the text of the start
    // control if it is a line edit; otherwise the start stays at its default.
    if (getippt)
        anfrage.start = *getippt;
    else if (const auto eigener = startwerte_.constFind(knopf); eigener != startwerte_.constEnd())
        anfrage.start = (*eigener)();
    else if (auto *edit = qobject_cast<QLineEdit *>(ausgangspunkt))
        anfrage.start = edit->text();
    anfrage.index = bindung->index;
    anfrage.listenordnung = bindung->listenordnung;
    for (const auto &[spalte, name] : bindung->startZeile) {
        const QWidget *control = steuerelemente_.value(name);
        // A control that does not exist still yields its column, with an empty value.
        anfrage.startZeile.append({spalte, control ? feldwert(control) : QString()});
    }
    anfrage.titelZusatz = bindung->titelZusatz;
    anfrage.eltern = this;
    if (ausgangspunkt)
        anfrage.feld = QRect(ausgangspunkt->mapToGlobal(QPoint(0, 0)), ausgangspunkt->size());
    // A fixed screen place wins over an offset from the form, and that over a place beside the
    // button. Example for the offset: form frame at (100, 50), offset (10, 20) and a button 150
    // down in the form give (110, 220) with abKnopf, (110, 70) without.
    if (bindung->aufDemBildschirm) {
        anfrage.platz = *bindung->aufDemBildschirm;
    } else if (QWidget *knopf = steuerelemente_.value(bindung->knopf); knopf && bindung->vomFormular) {
        const Pickerversatz &versatz = *bindung->vomFormular;
        const int knopfOben = versatz.abKnopf ? knopf->mapTo(this, QPoint(0, 0)).y() : 0;
        anfrage.platz = frameGeometry().topLeft() + QPoint(versatz.x, versatz.y + knopfOben);
    } else if (knopf && bindung->nebenKnopf) {
        anfrage.nebenKnopf = Knopfplatz{frameGeometry().left() + *bindung->nebenKnopf,
                                        knopf->mapToGlobal(QPoint(0, 0)).y()};
    }
    const Auswahlergebnis ergebnis = auswahl(anfrage);
    // Cancelled, the box keeps what was typed: its own check (a
    // type-ahead's message or chooser) speaks now, before the lookup stores
    // it or moves on.
    if (!ergebnis && !kasten.leave())
        return;
    if (ergebnis) {
        bearbeiten();
        for (const Zuordnung &zuordnung : bindung->zuordnungen)
            zuordnen(zuordnung, *ergebnis);
        if (const auto eigene = uebernahmen_.constFind(knopf); eigene != uebernahmen_.constEnd())
            (*eigene)(fokusVorAuswahl, *ergebnis);
        nachAuswahl(*bindung);
    }
    // Unless the binding acts only after a choice, a cancelled lookup gets here too, since its
    // record may have been put into edit before the picker opened.
    if (bindung->buchen && (ergebnis || !bindung->nurNachWahl))
        nachAuswahlBuchen(t);
    // A row taken moves on; cancelled, the clerk types on where he was,
    // unless the lookup names a place for a cancel too.
    QWidget *nachAbbruch = steuerelemente_.value(bindung->fokusNachAbbruch);
    if (!ergebnis && nachAbbruch)
        nachAbbruch->setFocus(Qt::OtherFocusReason);
    else if (!ergebnis && !bindung->fokusAuchNachAbbruch)
        kasten.stay();
    else if (!bindung->fokusVorher)
        fokusNach(*bindung, ausgangspunkt);
}

void Eingabeformular::zuordnen(const Zuordnung &zuordnung, const QHash<QString, QString> &werte)
{
    // A row without the first column leaves the control untouched instead of writing an empty text
    // into it.
    if (zuordnung.nurMitSpalte && !hatSpalte(werte, zuordnung.spalten.value(0)))
        return;
    if (zuordnung.zeilenAnhaengen) {
        QStringList zeilen;
        for (const QString &spalte : zuordnung.spalten)
            zeilen << spaltenwert(werte, spalte);
        if (QWidget *control = steuerelemente_.value(zuordnung.steuerelement))
            ::zeilenAnhaengen(control, zeilen);
        return;
    }
    const QStringList ziele = QStringList{zuordnung.steuerelement} + zuordnung.sonstIn;
    // The first existing control that is empty takes the text; if none is empty, the last one
    // named is overwritten. With A filled and B and C empty it goes to B; with all three filled, C
    // is replaced. A single target is therefore written whatever it holds.
    QString ziel = ziele.last();
    for (const QString &kandidat : ziele) {
        if (QWidget *control = steuerelemente_.value(kandidat); control && feldwert(control).isEmpty()) {
            ziel = kandidat;
            break;
        }
    }
    schreiben(ziel, zugeordneterText(zuordnung, werte));
}

void Eingabeformular::fokusNach(const Auswahlbindung &bindung, QWidget *ausgangspunkt)
{
    // The binding's condition overrides its normal focus rule: the focus goes to fokusZielWenn if
    // that control exists and otherwise stays where it is.
    if (bindung.fokusBleibtWenn && bindung.fokusBleibtWenn()) {
        if (QWidget *ziel = steuerelemente_.value(bindung.fokusZielWenn))
            ziel->setFocus(Qt::OtherFocusReason);
        return;
    }
    switch (bindung.fokus) {
    case FokusDanach::Unveraendert:
        return;
    case FokusDanach::Naechstes:
        if (ausgangspunkt) {
            // The focus returns to the start control first, so that the step onwards counts from
            // there and not from wherever the picker or the take-over left it.
            ausgangspunkt->setFocus(Qt::OtherFocusReason);
            moveFocus(true);
        }
        return;
    case FokusDanach::Ziel:
    case FokusDanach::ZielAmEnde:
        if (QWidget *ziel = steuerelemente_.value(bindung.fokusZiel)) {
            ziel->setFocus(Qt::OtherFocusReason);
            if (auto *edit = qobject_cast<QLineEdit *>(ziel); edit && bindung.fokus == FokusDanach::ZielAmEnde) {
                // The cursor goes behind the text with nothing selected, so that further typing
                // appends instead of replacing what was just written.
                edit->deselect();
                edit->end(false);
            }
        }
        return;
    }
}
