#pragma once

#include "common/belegart/Druckdeklaration.h"
#include "platform/print/PaintOperations.h"

#include <QString>
#include <memory>
#include <optional>

class Druckeinstellungen;
class Linierung;

namespace print {
class Canvas;
class PrintBackend;
}

// The shared pieces of the document prints: the sheet range the clerk asks
// for, counts typed into an input box, and the sequence of print jobs with
// the printer, offsets and copies of each page kind.

// The sheets from `von` to `bis` of a document with `blaetter` sheets, as
// typed into the print dialog.
struct Blattbereich
{
    int von = 1;
    int bis = 1;
};
// The range, or the German message why it cannot be printed: not a whole
// number, a first sheet below 1 or beyond the last, or the first above the
// last. Nothing of a refused range is printed; a last sheet beyond the
// document's is cut to its last.
std::optional<Blattbereich> blattbereichLesen(const QString &von, const QString &bis, int blaetter,
                                              QString *meldung);
// The lenient reading of forms that print what they can: a first sheet
// below 1 is sheet 1, one above the last sheet (or above a last sheet typed
// lower) is printed alone; only what is not a whole number is refused.
std::optional<Blattbereich> blattbereichVonEinmal(const QString &von, const QString &bis, int blaetter,
                                                  QString *meldung);

// An input box for a count, asked again after "Sie haben keine gültige Zahl
// eingegeben!" until the clerk types a whole number or cancels (nullopt).
std::optional<int> anzahlAbfragen(const QString &titel, const QString &aufforderung,
                                  const QString &vorgabe = QStringLiteral("1"));

// The jobs of one print run. Each job goes to the printer of the page kind
// it begins with (the run's printer where the clerk chose one for the run)
// and is shifted by that page kind's offsets (a page kind without its row:
// those of the page kind it falls back to, Seitenart::ersatz); a further
// page of the same job (the back page of a duplex print) takes the offsets
// of its own page kind.
// A job still open when the run ends is ended; one open when an error
// passes is dropped whole.
class Druckauftraege
{
public:
    explicit Druckauftraege(Druckeinstellungen &einstellungen);
    ~Druckauftraege();
    Druckauftraege(const Druckauftraege &) = delete;
    Druckauftraege &operator=(const Druckauftraege &) = delete;

    // The printer of the whole run (the set-up dialog before the first
    // sheet); empty: each page kind's own.
    void setLaufDrucker(const QString &drucker) { laufDrucker_ = drucker; }

    // Ends any open job and begins one with that title, shifted by the page
    // kind's offsets in the job's orientation.
    print::Canvas &auftragBeginnen(const QString &seitenart, const QString &titel,
                                   const print::JobOptions &optionen = {});
    // A new page of the open job (a job of its own when none is open).
    print::Canvas &neueSeite(const QString &seitenart, const QString &titel);
    void auftragBeenden();
    void abbrechen();
    bool offen() const;
    // The canvas of the open job.
    print::Canvas &canvas();
    int auftraege() const { return auftraege_; }

    // The printer a page kind prints on in this run: the run's, else the
    // one its print settings give.
    QString drucker(const QString &seitenart);
    int kopien(const QString &seitenart);
    // Shows the printer set-up; the printer chosen there prints the rest of
    // the run. Answers whether one was chosen.
    bool druckerWaehlen(const QString &seitenart);

private:
    void verschieben(const QString &seitenart);

    Druckeinstellungen &einstellungen_;
    QString laufDrucker_;
    std::unique_ptr<print::PrintBackend> geraet_;
    std::unique_ptr<print::Canvas> canvas_;
    int auftraege_ = 0;
};

// A form page on its own (the backs of a set printed apart from it): the
// printer set-up for the page kind first, then one job of `kopien` copies
// shifted by the page kind's offsets; fewer than one copy prints nothing.
// Without `druckerWahl` the page kind's printer, unasked.
void formularseiteDrucken(Druckeinstellungen &einstellungen, const QString &seitenart, const QString &titel,
                          const Linierung &formular, int kopien, bool druckerWahl = true);
