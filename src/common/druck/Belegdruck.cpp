/*
 * Reads typed sheet ranges and counts, and runs the print jobs of one print run. Druckauftraege
 * holds one device and one canvas at a time: auftragBeginnen ends the job before and opens the
 * next, neueSeite adds a page to it, and both apply the page kind's shift. A run must finish with
 * auftragBeenden, since the destructor aborts a job that is still open. formularseiteDrucken goes
 * through that whole sequence for a single form page.
 */
#include "common/druck/Belegdruck.h"

#include "common/druck/Druckeinstellungen.h"
#include "common/druck/Linierung.h"
#include "platform/print/Canvas.h"
#include "platform/print/PrintJob.h"
#include "platform/ui/Dialogs.h"

#include <algorithm>

std::optional<Blattbereich> blattbereichLesen(const QString &von, const QString &bis, int blaetter, QString *meldung)
{
    bool vonOk = false;
    bool bisOk = false;
    const Blattbereich bereich{von.trimmed().toInt(&vonOk), bis.trimmed().toInt(&bisOk)};
    QString text;
    // The first failed test decides the message. A last sheet below 1 needs no test of its own,
    // because the first is at least 1 by then and so lies behind it. Sheets 3 to 99 of 5 come out
    // as 3 to 5.
    if (!vonOk || !bisOk)
        text = QStringLiteral("Sie haben keine gültige Zahl eingegeben!");
    else if (bereich.von < 1 || bereich.von > blaetter)
        text = QStringLiteral("Es gibt nur die Seiten 1 bis %1!").arg(blaetter);
    else if (bereich.von > bereich.bis)
        text = QStringLiteral("Die erste Seite liegt hinter der letzten!");
    // A range running past the last sheet ends where the lines end.
    if (text.isEmpty())
        return Blattbereich{bereich.von, std::min(bereich.bis, blaetter)};
    if (meldung)
        *meldung = text;
    return std::nullopt;
}

std::optional<Blattbereich> blattbereichVonEinmal(const QString &von, const QString &bis, int blaetter,
                                                  QString *meldung)
{
    bool vonOk = false;
    bool bisOk = false;
    int erstes = von.trimmed().toInt(&vonOk);
    const int letztes = bis.trimmed().toInt(&bisOk);
    if (!vonOk || !bisOk) {
        if (meldung)
            *meldung = QStringLiteral("Sie haben keine gültige Zahl eingegeben!");
        return std::nullopt;
    }
    erstes = std::max(erstes, 1);
    // Of 5 sheets, 0 to 3 gives 1 to 3, 2 to 9 gives 2 to 5, and 7 to 9 gives 7 to 7. The result
    // can therefore lie beyond blaetter.
    if (erstes > letztes || erstes > blaetter)
        return Blattbereich{erstes, erstes};
    return Blattbereich{erstes, std::min(letztes, blaetter)};
}

std::optional<int> anzahlAbfragen(const QString &titel, const QString &aufforderung, const QString &vorgabe)
{
    for (;;) {
        const std::optional<QString> antwort = ui::inputBox(titel, aufforderung, vorgabe);
        if (!antwort)
            return std::nullopt;
        bool ok = false;
        const int anzahl = antwort->trimmed().toInt(&ok);
        // Zero and negative numbers pass as well; a caller that needs at least one must test for
        // it, as formularseiteDrucken does with its copies.
        if (ok)
            return anzahl;
        ui::showError(QStringLiteral("Sie haben keine gültige Zahl eingegeben!"));
    }
}

Druckauftraege::Druckauftraege(Druckeinstellungen &einstellungen)
    : einstellungen_(einstellungen)
{
}

Druckauftraege::~Druckauftraege()
{
    try {
        abbrechen();
    } catch (...) {
        // Nothing more to undo; destructors must not throw.
    }
}

QString Druckauftraege::drucker(const QString &seitenart)
{
    if (!laufDrucker_.isEmpty())
        return laufDrucker_;
    return einstellungen_.drucker(seitenart);
}

int Druckauftraege::kopien(const QString &seitenart)
{
    return einstellungen_.einstellung(seitenart).kopien;
}

bool Druckauftraege::druckerWaehlen(const QString &seitenart)
{
    const std::optional<QString> gewaehlt = ui::dialogs().printerSetup(drucker(seitenart));
    // Takes effect with the next job begun; a job already open keeps the device it started on.
    // Cancelling leaves the run's printer as it was.
    if (gewaehlt)
        setLaufDrucker(installierteDrucker().resolve(*gewaehlt));
    return gewaehlt.has_value();
}

void Druckauftraege::verschieben(const QString &seitenart)
{
    const SeitenEinstellung seite = einstellungen_.einstellung(einstellungen_.zeileFuer(seitenart));
    canvas_->setPageShift(seite.spalte, seite.zeile);
}

print::Canvas &Druckauftraege::auftragBeginnen(const QString &seitenart, const QString &titel,
                                               const print::JobOptions &optionen)
{
    auftragBeenden();
    // Device and canvas become members only once the job has begun. If a step throws, the locals
    // are dropped, no job counts as open and auftraege_ is not raised. Moving the pointers leaves
    // the device where it is, so the canvas's reference to it stays valid.
    auto geraet = druckerGeraet(drucker(seitenart));
    auto canvas = std::make_unique<print::Canvas>(*geraet);
    canvas->beginJob(titel, optionen);
    geraet_ = std::move(geraet);
    canvas_ = std::move(canvas);
    ++auftraege_;
    verschieben(seitenart);
    return *canvas_;
}

print::Canvas &Druckauftraege::neueSeite(const QString &seitenart, const QString &titel)
{
    if (!offen())
        return auftragBeginnen(seitenart, titel);
    canvas_->newPage();
    // The new page may be of another kind than the one before, so the shift is set again for each
    // page.
    verschieben(seitenart);
    return *canvas_;
}

void Druckauftraege::auftragBeenden()
{
    // If endJob throws, the canvas is still held, and the destructor then aborts the job.
    if (canvas_)
        canvas_->endJob();
    // The canvas goes before the device it was built on.
    canvas_.reset();
    geraet_.reset();
}

void Druckauftraege::abbrechen()
{
    if (canvas_)
        canvas_->abortJob();
    canvas_.reset();
    geraet_.reset();
}

bool Druckauftraege::offen() const
{
    return canvas_ && canvas_->isJobOpen();
}

print::Canvas &Druckauftraege::canvas()
{
    // Call this only after a job has been begun; before that, and after ending or aborting, there
    // is no canvas to refer to.
    return *canvas_;
}

void formularseiteDrucken(Druckeinstellungen &einstellungen, const QString &seitenart, const QString &titel,
                          const Linierung &formular, int kopien, bool druckerWahl)
{
    Druckauftraege auftraege(einstellungen);
    if (druckerWahl)
        auftraege.druckerWaehlen(seitenart);
    if (kopien < 1)
        return;
    print::Canvas &canvas = auftraege.auftragBeginnen(seitenart, titel, {.copies = kopien});
    canvas.setBrushStyle(print::BrushStyle::Clear);
    canvas.setPen(1);
    canvas.setFontColor(Qt::black);
    formular.zeichnen(canvas);
    // Without this call the destructor of auftraege would abort the page instead of printing it.
    auftraege.auftragBeenden();
}
