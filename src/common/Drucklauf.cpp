/*
 * Carries one confirmed print from the dialog's choices to finished print jobs. ausfuehren first
 * settles what could refuse the run, then reduces the sheet range to a list of printable sheets,
 * and finally asks and prints them in the declared copy order. fragen decides before a sheet
 * whether to go on, leave it out or end the run, and blattDrucken turns one sheet and copy into
 * pages. The flags for prompts asked, sheets left out and the closing of the dialog are not reset,
 * so an object serves a single run.
 */
#include "common/Drucklauf.h"

#include "common/Laufsummen.h"
#include "common/Linierung.h"
#include "common/RadioGroup.h"
#include "common/TfrmBelegdruck.h"
#include "platform/print/Canvas.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QLineEdit>

#include <optional>
#include <utility>

Drucklauf::Drucklauf(TfrmBelegdruck &dialog)
    : dialog_(dialog)
    , druck_(dialog.art().druck)
    , gefragt_(druck_.aufforderungen.size(), false)
{
}

bool Drucklauf::ausfuehren()
{
    // Only a choice that declares a message is compulsory; one without it may stay unselected and
    // the run goes on.
    for (const Druckwahl &wahl : druck_.wahlen) {
        if (!wahl.ohneWahlMeldung.isEmpty() && dialog_.wahl(wahl.name)->itemIndex() < 0) {
            ui::showInformation(wahl.ohneWahlMeldung);
            return false;
        }
    }
    // A total that cannot be added up would stop the run halfway.
    if (db::Table *zeilen = dialog_.positionen()) {
        if (const QString meldung = laufsummenPruefen(druck_.summen, *zeilen); !meldung.isEmpty()) {
            ui::showError(meldung);
            return false;
        }
    }
    // An empty result means bereich has already shown its message, so the dialog just stays open.
    const std::optional<Blattbereich> bereichGewaehlt = bereich();
    if (!bereichGewaehlt)
        return false;
    // This ends the run silently and counts as done, before a prompt or printer dialog can appear.
    if (druck_.eineSeiteNurMitPositionen && bereichsWahl() == TfrmBelegdruck::EineSeite
        && dialog_.anzahlPositionen() == 0)
        return true;
    // A sheet without its row in the print settings (nothing to print on),
    // whose tick is off or that is not for this document is left out,
    // prompts and all.
    QList<int> blaetter;
    for (int blatt = bereichGewaehlt->von; blatt <= bereichGewaehlt->bis; ++blatt) {
        if (hatZeile(blatt) && angekreuzt(blatt) && fuerDiesenBeleg(blatt))
            blaetter << blatt;
    }
    if (blaetter.isEmpty())
        return true;
    // Lives until the function returns, so the ticks come back on each of the exits below as well.
    const TickVerborgen verborgen(dialog_);
    if (druck_.einDrucker)
        dialog_.auftraege().setLaufDrucker(dialog_.auftraege().drucker(druck_.seitenarten.value(0).name));
    // The first sheet is asked ahead of the notice about missing positions, so a cancelled prompt
    // ends the run before that notice. A sheet left out by its own question does not end it.
    if (!gefragt(blaetter.first()))
        return schliessen_;
    if (!druck_.ohnePositionen.isEmpty() && dialog_.anzahlPositionen() == 0) {
        ui::showInformation(druck_.ohnePositionen);
        return true;
    }

    // The first sheet's prompts are asked already.
    bool erstesGefragt = true;
    // The flag is used up by the first call. With copies per document the first sheet therefore
    // goes through its prompts again from the second copy on, where those due once a run and its
    // own question stay silent.
    const auto vorBlatt = [this, &erstesGefragt](int blatt) {
        return std::exchange(erstesGefragt, false) || gefragt(blatt);
    };
    // The left-out set is tested first, so the family's hook is not called for a sheet the clerk
    // has declined. The hook is asked for each copy anew.
    const auto drucken = [this](int blatt, int kopie, bool offenLassen = false) {
        if (!ausgelassen_.contains(blatt) && dialog_.haken().vorBlatt(dialog_, blatt))
            blattDrucken(blatt, kopie, offenLassen);
    };
    // With sheets 1 and 2 and two copies, this branch prints 1, 2, 1, 2 and the other one 1, 1, 2,
    // 2. Here the first sheet's copy count holds for the whole document; the counts of later
    // sheets are not looked up.
    if (druck_.kopienfolge == Kopienfolge::JeBeleg) {
        const int anzahl = kopien(blaetter.first());
        for (int kopie = 1; kopie <= anzahl; ++kopie) {
            for (int i = 0; i < blaetter.size(); ++i) {
                const int blatt = blaetter[i];
                if (!vorBlatt(blatt))
                    return schliessen_;
                // The next sheet goes on as a page of this one's job.
                const Blattart &art = dialog_.blattart(blatt);
                // The job is kept open only if the next chosen sheet is the direct successor and
                // shares the same declaration object, which is compared by address. With sheets 1
                // and 3 chosen, sheet 1 ends its job.
                const bool weiter = art.fortsetzung && i + 1 < blaetter.size() && blaetter[i + 1] == blatt + 1
                                    && &dialog_.blattart(blatt + 1) == &art;
                drucken(blatt, kopie, weiter);
            }
        }
    } else {
        for (int blatt : std::as_const(blaetter)) {
            if (!vorBlatt(blatt))
                return schliessen_;
            for (int kopie = 1, anzahl = kopien(blatt); kopie <= anzahl; ++kopie)
                drucken(blatt, kopie);
        }
    }
    // A sheet can have kept its job open for a successor that its question or the hook then left
    // out, so the job is ended here.
    dialog_.auftraege().auftragBeenden();
    return true;
}

// The ticks that choose sheets give way to the progress bar while the
// sheets print.
Drucklauf::TickVerborgen::TickVerborgen(TfrmBelegdruck &dialog)
{
    for (const Blattart &art : dialog.art().druck.blattarten) {
        // Boxes that are already hidden are not recorded, otherwise the destructor would show
        // ticks that were not visible before the run.
        if (QCheckBox *box = art.haekchen.isEmpty() ? nullptr : dialog.haekchen(art.haekchen);
            box && box->isVisible()) {
            box->setVisible(false);
            boxen_ << box;
        }
    }
}

Drucklauf::TickVerborgen::~TickVerborgen()
{
    for (QCheckBox *box : std::as_const(boxen_))
        box->setVisible(true);
}

bool Drucklauf::angekreuzt(int blatt) const
{
    const QString name = dialog_.blattart(blatt).haekchen;
    if (name.isEmpty())
        return true;
    // A tick the dialog has no state for counts as off.
    return dialog_.haekchenGesetzt(name).value_or(false);
}

bool Drucklauf::fuerDiesenBeleg(int blatt)
{
    const Bedingung &bedingung = dialog_.blattart(blatt).bedingung;
    // An unconditional sheet is decided without building a print context.
    return bedingung.art == Bedingung::Art::Immer || bedingungErfuellt(bedingung, dialog_.kontext(blatt));
}

bool Drucklauf::gefragt(int blatt)
{
    // A declined sheet answers true so that the run continues; the printing step is what skips it.
    if (ausgelassen_.contains(blatt))
        return true;
    switch (fragen(blatt)) {
    case Antwort::Weiter:
        return true;
    case Antwort::Auslassen:
        ausgelassen_.insert(blatt);
        return true;
    case Antwort::Ende:
        break;
    }
    return false;
}

int Drucklauf::bereichsWahl() const
{
    // The radio group's index is compared with the dialog's range constants, so its items must
    // stand in the order of those constants.
    return druck_.blattwahl == Blattwahl::Keine ? int(TfrmBelegdruck::Alles) : dialog_.RadioGroup1->itemIndex();
}

std::optional<Blattbereich> Drucklauf::bereich()
{
    const int anzahl = dialog_.blaetter();
    const int wahl = bereichsWahl();
    if (wahl == TfrmBelegdruck::Alles)
        return Blattbereich{1, anzahl};
    const bool einzeln = wahl == TfrmBelegdruck::EineSeite;
    // A single page is read as a range with both ends from the same box: 3 becomes 3 to 3.
    const QString von = (einzeln ? dialog_.Edit4 : dialog_.Edit2)->text();
    const QString bis = (einzeln ? dialog_.Edit4 : dialog_.Edit3)->text();
    QString meldung;
    std::optional<Blattbereich> blaetter = druck_.blattwahl == Blattwahl::Verweigern
                                               ? blattbereichLesen(von, bis, anzahl, &meldung)
                                               : blattbereichVonEinmal(von, bis, anzahl, &meldung);
    if (!blaetter)
        ui::showError(meldung);
    return blaetter;
}

// Goes through the prompts in declared order and then the sheet's own question. A skipped prompt
// is not marked as asked, so one due once a run can still come up at a later sheet.
Drucklauf::Antwort Drucklauf::fragen(int blatt)
{
    using Blaetter = Aufforderung::Blaetter;
    for (int i = 0; i < druck_.aufforderungen.size(); ++i) {
        const Aufforderung &frage = druck_.aufforderungen[i];
        if (frage.medium >= 0 && frage.medium != dialog_.medium())
            continue;
        // First means sheet number 1, not the first sheet chosen. A run over sheets 3 to 5 gets
        // none of the first-sheet prompts and takes all three as following sheets.
        if ((frage.blaetter == Blaetter::Erstes && blatt != 1) || (frage.blaetter == Blaetter::Folgende && blatt == 1))
            continue;
        if (!frage.bereiche.isEmpty() && !frage.bereiche.contains(bereichsWahl()))
            continue;
        if (frage.wann == Aufforderung::Wann::EinmalJeLauf && gefragt_[i])
            continue;
        gefragt_[i] = true;
        // The printer is chosen before the text if declared so, or on its own when there is no
        // text. In the remaining case it waits until the text is confirmed, so a cancelled prompt
        // opens no printer choice.
        if (frage.druckerWahl && (frage.druckerVorher || frage.text.isEmpty()))
            dialog_.auftraege().druckerWaehlen(seitenart(blatt));
        if (frage.text.isEmpty())
            continue;
        dialog_.haken().vorAufforderung(dialog_, blatt, frage);
        if (ui::messageDlg(frage.text, ui::MessageType::Information, ui::Buttons::OkCancel) != ui::ModalResult::Ok) {
            // ausfuehren returns this value, so the prompt that was cancelled decides whether the
            // dialog closes.
            schliessen_ = frage.abbruchSchliesst;
            return Antwort::Ende;
        }
        if (frage.druckerWahl && !frage.druckerVorher)
            dialog_.auftraege().druckerWaehlen(seitenart(blatt));
    }
    // The sheet's own question, once a run; Cancel leaves the sheet out.
    const QString &eigene = dialog_.blattart(blatt).frage;
    // The map creates a missing entry as false, so the first call asks and sets it to true; later
    // copies skip the question and keep the earlier answer.
    if (!eigene.isEmpty() && !std::exchange(blattGefragt_[blatt], true)
        && ui::messageDlg(eigene, ui::MessageType::Information, ui::Buttons::OkCancel) != ui::ModalResult::Ok)
        return Antwort::Auslassen;
    return Antwort::Weiter;
}

// On blank paper a sheet declared as a set prints each copy of the set as a
// page of its job, then its backs, each a job of its own. offenLassen: the
// job stays open for the next sheet (Blattart::fortsetzung).
void Drucklauf::blattDrucken(int blatt, int kopie, bool offenLassen)
{
    const Blattart &art = dialog_.blattart(blatt);
    const bool weiss = dialog_.weissesPapier();
    const bool satz = weiss && art.satz > 0 && art.satzFormular;
    QList<int> seiten{1};
    if (satz) {
        seiten.clear();
        // With a set of 3 and the tick of copy 2 off, the pages are 1 and 3. A copy that names no
        // tick is always included.
        for (int satzKopie = 1; satzKopie <= art.satz; ++satzKopie) {
            const QString haekchen = art.satzHaekchen.value(satzKopie);
            if (haekchen.isEmpty() || dialog_.haekchenGesetzt(haekchen).value_or(false))
                seiten << satzKopie;
        }
    }
    std::optional<TfrmBelegdruck::Blattfortschritt> fortschritt;
    if (satz)
        fortschritt.emplace(dialog_, 5 * int(seiten.size()));
    else
        fortschritt.emplace(dialog_, art.fortschritt);
    // These options reach only a newly begun job; a page added to an open job is requested without
    // them.
    print::JobOptions optionen;
    if (!druck_.ausrichtung.isEmpty() && dialog_.wahlIndex(druck_.ausrichtung) > 0)
        optionen.orientation = print::Orientation::Landscape;
    Druckauftraege &auftraege = dialog_.auftraege();
    const QString titel = art.auftrag.text(dialog_.belegNr());
    for (const int seite : std::as_const(seiten)) {
        // Only a sheet of its kind just before it leaves a job open for it.
        const bool weiter = seite != seiten.first() || (art.fortsetzung && auftraege.offen());
        print::Canvas &canvas = weiter ? auftraege.neueSeite(seitenart(blatt), titel)
                                       : auftraege.auftragBeginnen(seitenart(blatt), titel, optionen);
        canvas.setOffset(canvas.offset() + art.verschiebung);
        canvas.setBrushStyle(print::BrushStyle::Clear);
        canvas.setFontColor(Qt::black);
        dialog_.fortschrittSchritt();
        if (satz)
            art.satzFormular(seite).zeichnen(canvas);
        else if (weiss && art.formular)
            art.formular().zeichnen(canvas);
        // In a set the page number stands in as the copy number, so hooks and contents see 1, 2, 3
        // whichever run copy is being printed.
        const int alsKopie = satz ? seite : kopie;
        // The hook runs even where no form was drawn, and before the contents, which therefore
        // land on top of what it draws.
        dialog_.haken().zeichnen(dialog_, canvas, dialog_.kontext(blatt, alsKopie), Druckhaken::Teil::Formular);
        dialog_.fortschrittSchritt();
        dialog_.blattInhaltDrucken(canvas, blatt, alsKopie);
    }
    // Returning here also puts off the backs, so of sheets sharing a job only the one that ends it
    // asks for them.
    if (offenLassen)
        return;
    auftraege.auftragBeenden();
    if (weiss)
        rueckseitenDrucken(art, blatt);
}

void Drucklauf::rueckseitenDrucken(const Blattart &art, int blatt)
{
    for (const Blattrueckseite &rueckseite : art.rueckseiten) {
        // Cancel skips this back alone; the next one is still asked.
        if (ui::messageDlg(rueckseite.frage, ui::MessageType::Information, ui::Buttons::OkCancel) != ui::ModalResult::Ok)
            continue;
        print::Canvas &canvas =
            dialog_.auftraege().auftragBeginnen(seitenart(blatt), art.auftrag.text(dialog_.belegNr()));
        canvas.setOffset(canvas.offset() + art.verschiebung);
        rueckseite.formular().zeichnen(canvas);
        dialog_.auftraege().auftragBeenden();
    }
}

QString Drucklauf::seitenart(int blatt) const
{
    return dialog_.seitenart(blatt);
}

bool Drucklauf::hatZeile(int blatt) const
{
    Druckeinstellungen &einstellungen = dialog_.einstellungen();
    return einstellungen.hatZeile(einstellungen.zeileFuer(seitenart(blatt)));
}

int Drucklauf::kopien(int blatt)
{
    const QString art = seitenart(blatt);
    // Without a row in the print settings there is nothing to print on, so this outranks the fixed
    // single copy below.
    if (!hatZeile(blatt))
        return 0;
    const QString zeile = dialog_.einstellungen().zeileFuer(art);
    return dialog_.blattart(blatt).einmal ? 1 : dialog_.auftraege().kopien(zeile);
}
