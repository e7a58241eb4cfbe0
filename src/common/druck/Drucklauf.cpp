/*
 * Runs one print of one document from a job. ausfuehren() works like a row of gates: document,
 * choices, totals, line limit, the family's hook and the sheet range must pass before a sheet is
 * asked about or printed. The sheets left then go through prompts, copies and blattDrucken(),
 * which opens the jobs and hands each page to satzkopieDrucken(). Prompts steer the rest through
 * shared members: ausgelassen_ drops a sheet, kopieAngehalten_ stops a copy and schliessen_ holds
 * the answer of a cancelled run. The free functions at the end split a job into passes and start
 * one run for each.
 */
#include "common/druck/Drucklauf.h"

#include "common/druck/Druckbeleg.h"
#include "common/druck/Druckeinstellungen.h"
#include "common/druck/Druckhaken.h"
#include "common/dienste/Ini.h"
#include "private/Laufsummen.h"
#include "common/druck/Linierung.h"
#include "common/druck/Zeilentabellen.h"
#include "platform/db/Database.h"
#include "platform/print/Canvas.h"
#include "platform/print/RecordingBackend.h"
#include "platform/ui/Dialogs.h"

#include <memory>
#include <optional>
#include <utility>

// Keeps references to everything but the job, so the declaration, document, settings, hook and job
// queue must outlive the run. The job is the run's own copy: answers noted in it do not reach the
// caller. gefragt_ holds one flag for each declared prompt, under the same index.
Drucklauf::Drucklauf(const Belegart &art, Druckbeleg &beleg, Druckeinstellungen &einstellungen, Druckhaken &haken,
                     Druckauftraege &auftraege, Druckjob job, Druckanzeige *anzeige)
    : art_(art)
    , druck_(art.druck)
    , beleg_(beleg)
    , einstellungen_(einstellungen)
    , haken_(haken)
    , auftraege_(auftraege)
    , job_(std::move(job))
    , anzeige_(anzeige)
    , gefragt_(druck_.aufforderungen.size(), false)
{
}

Drucklauf::~Drucklauf() = default;

db::Table &Drucklauf::kopf()
{
    return beleg_.kopf();
}

db::Table *Drucklauf::positionen()
{
    return beleg_.positionen();
}

int Drucklauf::anzahlPositionen() const
{
    return beleg_.anzahlPositionen();
}

// The family's hook has the first word; only without its answer do the laid-out lines or the plain
// count decide. kontext() calls this too, so a hook that asked for a kontext() while counting
// would recurse without end.
int Drucklauf::blaetter()
{
    if (const std::optional<int> eigene = haken_.blaetter(*this))
        return *eigene;
    return zeilenweise() ? int(zeilenplan().size()) : beleg_.blaetter();
}

bool Drucklauf::weissesPapier() const
{
    // A negative weissesPapier means the family has no blank paper, whatever medium the job names.
    return druck_.weissesPapier >= 0 && job_.medium == druck_.weissesPapier;
}

int Drucklauf::wahlIndex(const QString &name) const
{
    return druckwahlIndex(druck_, job_, name);
}

// Keeps "not mentioned in the job" (nullopt) apart from "switched off" (false). The callers in
// this file that need a plain answer take nullopt as off.
std::optional<bool> Drucklauf::haekchenGesetzt(const QString &name) const
{
    if (const auto gesetzt = job_.haekchen.constFind(name); gesetzt != job_.haekchen.constEnd())
        return *gesetzt;
    return std::nullopt;
}

bool Drucklauf::ausfuehren()
{
    // A number without a document ends the run as done, not as something to correct.
    if (!beleg_.suchen(job_.belegNr))
        return true;
    if (!druckwahlenGemacht(druck_, job_))
        return false;
    // A total that cannot be added up would stop the run halfway.
    if (db::Table *zeilen = positionen()) {
        if (const QString meldung = laufsummenPruefen(druck_.summen, *zeilen); !meldung.isEmpty()) {
            ui::showError(meldung);
            return false;
        }
    }
    // Asked only while the job brings no answer of its own. The answer goes into this run's copy
    // of the job, so a further pass asks again.
    if (weissesPapier() && !druck_.duplexFrage.isEmpty() && !job_.duplex)
        job_.duplex = ui::messageDlg(druck_.duplexFrage, ui::MessageType::Confirmation, ui::Buttons::YesNo)
                      == ui::ModalResult::Yes;
    duplex_ = weissesPapier() && job_.duplex.value_or(false);
    // The limit counts only if it is declared for printing and above 0. With hoechstens 20, 20
    // lines print and 21 stop the run with the message, before any prompt.
    if (const Belegart::Positionsgrenze &grenze = art_.regie.positionsgrenze;
        grenze.auchImDruck && grenze.hoechstens > 0 && anzahlPositionen() > grenze.hoechstens) {
        ui::showInformation(grenze.meldung);
        return false;
    }
    // The hook runs before the range is read, so what it changes in job() still decides the
    // sheets. duplex_ is settled by then and no longer follows the job.
    if (!haken_.vorLauf(*this))
        return false;
    const std::optional<Blattbereich> bereichGewaehlt = bereich();
    if (!bereichGewaehlt)
        return false;
    // Nothing to print here is no error: the run counts as done, without a message and without
    // nachLauf().
    if (druck_.eineSeiteNurMitPositionen && job_.bereich == Druckjob::EineSeite && anzahlPositionen() == 0)
        return true;
    // A sheet without its row in the print settings (nothing to print on),
    // whose tick is off or that is not for this document is left out,
    // prompts and all.
    QList<int> blaetter;
    for (int blatt = bereichGewaehlt->von; blatt <= bereichGewaehlt->bis; ++blatt) {
        if (hatZeile(blatt) && angekreuzt(blatt) && fuerDiesenBeleg(blatt))
            blaetter << blatt;
    }
    if (blaetter.isEmpty()) {
        // The hook is told of the end although no sheet prints. A cancelled prompt and the
        // ohnePositionen message return without this call.
        haken_.nachLauf(*this);
        return true;
    }
    // A printer named in the job wins over the family's rule of one printer, which takes that of
    // the first page kind for the whole run.
    if (!job_.drucker.isEmpty())
        auftraege_.setLaufDrucker(job_.drucker);
    else if (druck_.einDrucker)
        auftraege_.setLaufDrucker(auftraege_.drucker(druck_.seitenarten.value(0).name));
    // The first sheet's prompts come before the checks for missing lines, so they appear even when
    // the document then prints nothing. On a cancel fragen() has already put the run's answer into
    // schliessen_.
    if (!gefragt(blaetter.first()))
        return schliessen_;
    if (!druck_.ohnePositionen.isEmpty() && anzahlPositionen() == 0) {
        ui::showInformation(druck_.ohnePositionen);
        return true;
    }
    if (druck_.ohnePositionenKeinBlatt && anzahlPositionen() == 0) {
        haken_.nachLauf(*this);
        return true;
    }

    // The first sheet's prompts are asked already.
    bool erstesGefragt = true;
    // A stopped copy asks and prints nothing more.
    const auto vorBlatt = [this, &erstesGefragt](int blatt) {
        // The exchange lets the first call through unasked and clears the flag for good. When a
        // second copy returns to the same sheet, its prompts are due again, except those asked
        // once a run.
        return std::exchange(erstesGefragt, false) || kopieAngehalten_ || gefragt(blatt);
    };
    const auto drucken = [this](int blatt, int kopie, bool offenLassen = false) {
        if (!kopieAngehalten_ && !ausgelassen_.contains(blatt) && haken_.vorBlatt(*this, blatt))
            blattDrucken(blatt, kopie, offenLassen);
    };
    // Blank paper may have a copy order of its own, else the common one holds. Sheets 1 and 2 in
    // two copies come out as 1, 2, 1, 2 with JeBeleg and as 1, 1, 2, 2 otherwise.
    const Kopienfolge folge = weissesPapier() ? druck_.kopienfolgeWeiss.value_or(druck_.kopienfolge) : druck_.kopienfolge;
    if (folge == Kopienfolge::JeBeleg) {
        // The first sheet sets the number of copies for the whole document, since the sheets of
        // one copy stay together.
        const int anzahl = kopien(blaetter.first());
        for (int kopie = 1; kopie <= anzahl; ++kopie) {
            // Every copy begins whole; the first may be stopped by the
            // prompts asked before it.
            if (kopie > 1)
                kopieAngehalten_ = false;
            for (int i = 0; i < blaetter.size(); ++i) {
                const int blatt = blaetter[i];
                if (!vorBlatt(blatt))
                    return schliessen_;
                // The next sheet goes on as a page of this one's job.
                const Blattart &art = blattart(blatt);
                // Only the direct neighbour in number and in the list may join the job, and it
                // must share the very same declaration. The addresses are compared, which works
                // because blattart() returns references into the declared list.
                const bool weiter = art.fortsetzung && i + 1 < blaetter.size() && blaetter[i + 1] == blatt + 1
                                    && &blattart(blatt + 1) == &art;
                drucken(blatt, kopie, weiter);
            }
        }
    } else {
        for (int blatt : std::as_const(blaetter)) {
            if (!vorBlatt(blatt))
                return schliessen_;
            for (int kopie = 1, anzahl = kopien(blatt); kopie <= anzahl; ++kopie)
                drucken(blatt, kopie);
            // A prompt that ended the copy stops all copies of this sheet, but not the sheets
            // after it.
            kopieAngehalten_ = false;
        }
    }
    // A sheet may have left its job open for a follower that was then left out or stopped, so the
    // last job is closed here.
    auftraege_.auftragBeenden();
    haken_.nachLauf(*this);
    return true;
}

bool Drucklauf::angekreuzt(int blatt) const
{
    const QString name = blattart(blatt).haekchen;
    if (name.isEmpty())
        return true;
    return haekchenGesetzt(name).value_or(false);
}

bool Drucklauf::fuerDiesenBeleg(int blatt)
{
    const Bedingung &bedingung = blattart(blatt).bedingung;
    // An unconditional sheet is answered without building a context, which would count the sheets
    // and read the captions.
    return bedingung.art == Bedingung::Art::Immer || bedingungErfuellt(bedingung, kontext(blatt));
}

bool Drucklauf::gefragt(int blatt)
{
    // A sheet left out once stays out for the whole run and is not asked about again in later
    // copies.
    if (ausgelassen_.contains(blatt))
        return true;
    switch (fragen(blatt)) {
    case Antwort::Weiter:
        return true;
    case Antwort::Auslassen:
        ausgelassen_.insert(blatt);
        return true;
    case Antwort::KopieEnde:
        kopieAngehalten_ = true;
        return true;
    case Antwort::Ende:
        break;
    }
    return false;
}

std::optional<Blattbereich> Drucklauf::bereich()
{
    // Without a choice of sheets, or with all of them chosen, the typed limits are not looked at.
    // For a single sheet von serves as both ends, so "3" gives 3 to 3 whatever stands in bis. No
    // result means the message was shown and the run stops for a correction.
    const int anzahl = blaetter();
    if (druck_.blattwahl == Blattwahl::Keine || job_.bereich == Druckjob::Alles)
        return Blattbereich{1, anzahl};
    const bool einzeln = job_.bereich == Druckjob::EineSeite;
    const QString von = job_.von;
    const QString bis = einzeln ? job_.von : job_.bis;
    QString meldung;
    std::optional<Blattbereich> gewaehlt = druck_.blattwahl == Blattwahl::Verweigern
                                               ? blattbereichLesen(von, bis, anzahl, &meldung)
                                               : blattbereichVonEinmal(von, bis, anzahl, &meldung);
    if (!gewaehlt)
        ui::showError(meldung);
    return gewaehlt;
}

// Goes through the declared prompts in order and skips those whose medium, sheet, page kind or
// range does not fit; a negative medium and empty lists fit everything. The first cancel ends the
// search, so later prompts and the sheet's own question are not reached.
Drucklauf::Antwort Drucklauf::fragen(int blatt)
{
    using Blaetter = Aufforderung::Blaetter;
    const int bereichsWahl = druck_.blattwahl == Blattwahl::Keine ? int(Druckjob::Alles) : int(job_.bereich);
    for (int i = 0; i < druck_.aufforderungen.size(); ++i) {
        const Aufforderung &frage = druck_.aufforderungen[i];
        if (frage.medium >= 0 && frage.medium != job_.medium)
            continue;
        if ((frage.blaetter == Blaetter::Erstes && blatt != 1) || (frage.blaetter == Blaetter::Folgende && blatt == 1))
            continue;
        if (!frage.seitenarten.isEmpty() && !frage.seitenarten.contains(seitenart(blatt)))
            continue;
        if (!frage.bereiche.isEmpty() && !frage.bereiche.contains(bereichsWahl))
            continue;
        if (frage.wann == Aufforderung::Wann::EinmalJeLauf && gefragt_[i])
            continue;
        // Marked before the text is looked at, so a prompt that only offers the printer choice
        // counts as asked too.
        gefragt_[i] = true;
        // The printer choice comes before the message if declared so or if there is no message;
        // otherwise it waits below until the message is confirmed, and a cancel spares it.
        if (frage.druckerWahl && (frage.druckerVorher || frage.text.isEmpty()))
            auftraege_.druckerWaehlen(seitenart(blatt));
        if (frage.text.isEmpty())
            continue;
        haken_.vorAufforderung(*this, blatt, frage);
        // A document without lines is announced with 0 sheets, whatever blaetter() counts.
        const QString text = frage.blattzahl ? frage.text.arg(anzahlPositionen() == 0 ? 0 : blaetter()) : frage.text;
        const bool weiter = frage.jaNein
                                ? ui::messageDlg(text, ui::MessageType::Confirmation, ui::Buttons::YesNo)
                                      == ui::ModalResult::Yes
                                : ui::messageDlg(text, ui::MessageType::Information, ui::Buttons::OkCancel)
                                      == ui::ModalResult::Ok;
        if (!weiter && frage.abbruchEndetKopie)
            return Antwort::KopieEnde;
        if (!weiter) {
            schliessen_ = frage.abbruchSchliesst;
            return Antwort::Ende;
        }
        if (frage.druckerWahl && !frage.druckerVorher)
            auftraege_.druckerWaehlen(seitenart(blatt));
    }
    // The sheet's own question, once a run; Cancel leaves the sheet out.
    const QString &eigene = blattart(blatt).frage;
    if (!eigene.isEmpty() && !std::exchange(blattGefragt_[blatt], true)
        && ui::messageDlg(eigene, ui::MessageType::Information, ui::Buttons::OkCancel) != ui::ModalResult::Ok)
        return Antwort::Auslassen;
    return Antwort::Weiter;
}

QList<int> Drucklauf::satzKopien(const Blattart &art) const
{
    // The ini entry may override the declared size of the set. An entry that is no number becomes
    // 0, and then the set has no copies.
    const int anzahl = art.satzSchluessel.isEmpty()
                           ? art.satz
                           : IniWertLesen(IniDateiName(), IniAbschnitt(), art.satzSchluessel, art.satz).toInt();
    QList<int> kopien;
    for (int satzKopie = 1; satzKopie <= anzahl; ++satzKopie) {
        // A copy without a tick of its own always prints; one with a tick prints only when it is
        // set. With three copies and only the second one's tick off, the result is 1 and 3.
        const QString haekchen = art.satzHaekchen.value(satzKopie);
        if (haekchen.isEmpty() || haekchenGesetzt(haekchen).value_or(false))
            kopien << satzKopie;
    }
    return kopien;
}

// On blank paper a sheet declared as a set prints each copy of the set as a
// page of its job (or as a job of its own), then its backs. offenLassen:
// the job stays open for the next sheet (Blattart::fortsetzung).
void Drucklauf::blattDrucken(int blatt, int kopie, bool offenLassen)
{
    const Blattart &art = blattart(blatt);
    // A picture the sheet needs stops the print before its job begins.
    {
        const Druckkontext k = kontext(blatt, kopie);
        druckbilderPruefen(art.kopf, k);
        druckbilderPruefen(art.fuss, k);
    }
    const bool weiss = weissesPapier();
    const bool satz = weiss && art.satz > 0 && art.satzFormular;
    const QList<int> seiten = satz ? satzKopien(art) : QList<int>{1};
    // The progress runs over each job: the set's, or each copy's.
    const bool jeKopie = satz && art.satzJeAuftrag;
    std::optional<Blattfortschritt> fortschritt;
    // Five steps a page: two in satzkopieDrucken() and three in blattInhaltDrucken(). A set of
    // three in one job has 15 steps and stands at 33 per cent after its first page. Change the
    // number when a step is added or dropped.
    if (satz && !jeKopie)
        fortschritt.emplace(*this, 5 * int(seiten.size()));
    else if (!satz)
        fortschritt.emplace(*this, art.fortschritt);
    const QString titel = art.auftrag.text(belegNr());
    for (const int seite : std::as_const(seiten)) {
        std::optional<Blattfortschritt> kopieFortschritt;
        if (jeKopie)
            kopieFortschritt.emplace(*this, 5);
        // Only a sheet of its kind just before it leaves a job open for it.
        const bool weiter = !jeKopie && (seite != seiten.first() || (art.fortsetzung && auftraege_.offen()));
        // In a set the page's number within the set takes the place of the run's copy number, so
        // each copy of the run prints the whole set alike.
        satzkopieDrucken(art, blatt, satz ? seite : kopie, weiter, titel);
    }
    // Leaving here also skips the separate backs: they need jobs of their own, which cannot start
    // while this one stays open.
    if (offenLassen)
        return;
    auftraege_.auftragBeenden();
    if (weiss)
        rueckseitenDrucken(art, blatt);
}

// One page of a sheet: its form, the family's drawing on it, the data, and
// a duplex back where the copy has one.
void Drucklauf::satzkopieDrucken(const Blattart &art, int blatt, int kopie, bool weiter, const QString &titel)
{
    const bool weiss = weissesPapier();
    const bool satz = weiss && art.satz > 0 && art.satzFormular;
    // Preprinted paper already carries the form. So no form is drawn, no duplex back is added and
    // the common title is used; a page of a set then prints its data as copy 1.
    const bool vorgedruckt = !art.vorgedrucktHaekchen.isEmpty() && haekchenGesetzt(art.vorgedrucktHaekchen).value_or(false);
    print::JobOptions optionen;
    // Index 0 and the -1 of an unknown choice both leave the default orientation. The options
    // reach only a new job; a page added to an open one keeps what that job began with.
    if (!druck_.ausrichtung.isEmpty() && wahlIndex(druck_.ausrichtung) > 0)
        optionen.orientation = print::Orientation::Landscape;
    optionen.duplex = duplex_ && !vorgedruckt;
    const QString auftrag = satz && art.satzJeAuftrag && !vorgedruckt ? art.auftrag.text(belegNr(), kopie) : titel;
    print::Canvas &canvas = weiter ? auftraege_.neueSeite(seitenart(blatt), auftrag)
                                   : auftraege_.auftragBeginnen(seitenart(blatt), auftrag, optionen);
    // The sheet's shift is added to the offset the canvas brings along, not put in its place.
    canvas.setOffset(canvas.offset() + art.verschiebung);
    canvas.setBrushStyle(print::BrushStyle::Clear);
    canvas.setFontColor(Qt::black);
    fortschrittSchritt();
    // The form goes down first, then the family's drawing on it and last the data, so that later
    // parts lie over earlier ones.
    if (satz && !vorgedruckt)
        art.satzFormular(kopie).zeichnen(canvas);
    else if (weiss && art.formular && !vorgedruckt)
        art.formular().zeichnen(canvas);
    const int alsKopie = satz && vorgedruckt ? 1 : kopie;
    haken_.zeichnen(*this, canvas, kontext(blatt, alsKopie), Druckhaken::Teil::Formular);
    fortschrittSchritt();
    blattInhaltDrucken(canvas, blatt, alsKopie);
    if (!duplex_ || vorgedruckt)
        return;
    for (const Blattrueckseite &rueckseite : art.rueckseiten) {
        // Backs not meant for duplex are left to rueckseitenDrucken(), which prints them after the
        // job.
        if (!rueckseite.duplex || !rueckseite.fuerKopie(kopie))
            continue;
        print::Canvas &hinten = auftraege_.neueSeite(seitenart(blatt), titel);
        hinten.setOffset(hinten.offset() + art.verschiebung);
        hinten.setBrushStyle(print::BrushStyle::Clear);
        hinten.setPen(1);
        rueckseite.formular().zeichnen(hinten);
    }
}

// Prints the backs that go onto sheets put in again by hand, each after its own question and as
// its own job. A cancel skips that back only.
void Drucklauf::rueckseitenDrucken(const Blattart &art, int blatt)
{
    for (const Blattrueckseite &rueckseite : art.rueckseiten) {
        if (rueckseite.duplex)
            continue;
        if (ui::messageDlg(rueckseite.frage, ui::MessageType::Information, ui::Buttons::OkCancel) != ui::ModalResult::Ok)
            continue;
        print::Canvas &canvas = auftraege_.auftragBeginnen(seitenart(blatt), art.auftrag.text(belegNr()));
        canvas.setOffset(canvas.offset() + art.verschiebung);
        rueckseite.formular().zeichnen(canvas);
        auftraege_.auftragBeenden();
    }
}

QString Drucklauf::seitenart(int blatt) const
{
    const QString eigene = blattart(blatt).seitenart;
    if (!eigene.isEmpty() || druck_.seitenarten.isEmpty())
        return eigene;
    return druck_.seitenarten.first().name;
}

const Blattart &Drucklauf::blattart(int blatt) const
{
    // A family without declared sheets gets one empty declaration, static so that the returned
    // reference stays valid.
    static const Blattart leer;
    const QList<Blattart> &arten = druck_.blattarten;
    if (arten.isEmpty())
        return leer;
    const int anzahl = int(arten.size());
    if (blatt <= anzahl)
        return arten[std::max(blatt, 1) - 1];
    // Beyond the declared sheets the last ones repeat in turn. With four declared and two
    // repeated, ab is 2: sheet 5 takes the third declaration, sheet 6 the fourth, sheet 7 the
    // third again.
    const int wiederholt = std::clamp(druck_.wiederholteBlattarten, 1, anzahl);
    const int ab = anzahl - wiederholt;
    return arten[ab + (blatt - ab - 1) % wiederholt];
}

bool Drucklauf::hatZeile(int blatt) const
{
    return einstellungen_.hatZeile(einstellungen_.zeileFuer(seitenart(blatt)));
}

int Drucklauf::kopien(int blatt)
{
    // The order decides: no settings row means no copies even if the job asks for some, and a
    // sheet declared einmal prints once whatever the job says.
    if (!hatZeile(blatt))
        return 0;
    if (blattart(blatt).einmal)
        return 1;
    if (job_.kopien)
        return *job_.kopien;
    return auftraege_.kopien(einstellungen_.zeileFuer(seitenart(blatt)));
}

namespace {

// Whole per-cent marks, rounded down, with the last one at 100: three steps give 33, 66, 100. At
// least one mark comes back, also for 0 steps.
QList<int> drucklaufGleicheSchritte(int schritte)
{
    schritte = std::max(schritte, 1);
    QList<int> marken;
    for (int i = 1; i <= schritte; ++i)
        marken << 100 * i / schritte;
    return marken;
}

} // namespace

Drucklauf::Blattfortschritt::Blattfortschritt(Drucklauf &lauf, int schritte)
    : Blattfortschritt(lauf, drucklaufGleicheSchritte(schritte))
{
}

Drucklauf::Blattfortschritt::Blattfortschritt(Drucklauf &lauf, QList<int> marken)
    : lauf_(lauf)
    , aussen_(!lauf.blattLaeuft_)
{
    // Only the outermost object owns the progress. One created while a sheet is running leaves
    // marks and count alone, and its destructor does nothing either.
    if (!aussen_)
        return;
    lauf_.blattLaeuft_ = true;
    lauf_.marken_ = marken.isEmpty() ? QList<int>{100} : std::move(marken);
    lauf_.getan_ = 0;
    lauf_.fortschrittZeigen(0);
}

Drucklauf::Blattfortschritt::~Blattfortschritt()
{
    if (!aussen_)
        return;
    lauf_.blattLaeuft_ = false;
    lauf_.fortschrittZeigen(100);
}

void Drucklauf::fortschrittSchritt()
{
    // Steps beyond the last mark stay on it. marken_ must not be empty here; its initial value and
    // the constructor above see to that.
    getan_ = std::min<int>(getan_ + 1, marken_.size());
    fortschrittZeigen(marken_[getan_ - 1]);
}

void Drucklauf::fortschrittZeigen(int prozent)
{
    if (anzeige_)
        anzeige_->fortschritt(prozent);
}

int druckwahlIndex(const Belegart::Druck &druck, const Druckjob &job, const QString &name)
{
    for (const Druckwahl &wahl : druck.wahlen) {
        if (wahl.name != name)
            continue;
        const int index = job.wahlen.value(name, -1);
        return index >= 0 ? index : wahl.ohneWahl;
    }
    return -1;
}

bool druckwahlenGemacht(const Belegart::Druck &druck, const Druckjob &job)
{
    for (const Druckwahl &wahl : druck.wahlen) {
        // Looks into the job itself and not through druckwahlIndex(), whose ohneWahl would pass
        // for a choice made.
        if (!wahl.ohneWahlMeldung.isEmpty() && job.wahlen.value(wahl.name, -1) < 0) {
            ui::showWarning(wahl.ohneWahlMeldung);
            return false;
        }
    }
    return true;
}

// A pass is taken only if each choice it names has one of the listed items; ohneWahl counts for a
// choice left open. The copies lose their own list of passes, so each stands for a single run. If
// no pass fits, the list is empty and durchgaengeDrucken() answers true without printing.
QList<Belegart> druckdurchgaenge(const Belegart &art, const Druckjob &job)
{
    const Belegart::Druck &druck = art.druck;
    if (druck.durchgaenge.isEmpty())
        return {art};
    QList<Belegart> laeufe;
    for (const Durchgang &durchgang : druck.durchgaenge) {
        bool passt = true;
        for (auto wahl = durchgang.nurBeiWahl.cbegin(); wahl != durchgang.nurBeiWahl.cend() && passt; ++wahl)
            passt = wahl.value().contains(druckwahlIndex(druck, job, wahl.key()));
        if (!passt)
            continue;
        Belegart lauf = art;
        lauf.druck.blattarten = durchgang.blattarten;
        lauf.druck.aufforderungen = durchgang.aufforderungen;
        lauf.druck.summen = durchgang.summen;
        lauf.druck.durchgaenge.clear();
        laeufe << lauf;
    }
    return laeufe;
}

bool durchgaengeDrucken(const Belegart &art, Druckbeleg &beleg, Druckeinstellungen &einstellungen,
                        Druckhaken &haken, Druckauftraege &auftraege, const Druckjob &job, Druckanzeige *anzeige)
{
    // Checked before the split, because the choices decide which passes there are.
    if (!druckwahlenGemacht(art.druck, job))
        return false;
    // The list lives until the loop ends, which the runs need: each holds a reference to its
    // declaration. Each run starts from the job as passed in, without what an earlier pass noted.
    for (const Belegart &lauf : druckdurchgaenge(art, job)) {
        if (!Drucklauf(lauf, beleg, einstellungen, haken, auftraege, job, anzeige).ausfuehren())
            return false;
    }
    return true;
}

bool belegDrucken(const Belegart &art, db::Database &datenbank, const Druckjob &job)
{
    Druckbeleg beleg(art, datenbank);
    if (!beleg.suchen(job.belegNr))
        return false;
    Druckjob gefuellt = job;
    for (const Druckhaekchen &haekchen : art.druck.haekchen) {
        // A tick that needs text is forced off when the document has none, even if the job sets
        // it.
        if (!haekchen.nurMitText.isEmpty() && !beleg.mitText(haekchen))
            gefuellt.haekchen.insert(haekchen.name, false);
    }
    Druckeinstellungen einstellungen(art.druck);
    einstellungen.oeffnen();
    std::unique_ptr<Druckhaken> haken = art.druck.haken ? art.druck.haken() : std::make_unique<Druckhaken>();
    Druckauftraege auftraege(einstellungen);
    return durchgaengeDrucken(art, beleg, einstellungen, *haken, auftraege, gefuellt);
}
