#pragma once

#include <QString>
#include <optional>

class Drucklauf;
class TfrmBelegdruck;
struct Aufforderung;
struct Druckjob;
struct Druckkontext;

namespace print {
class Canvas;
}

// The named points where a family's print does something of its own; the
// print dialog (TfrmBelegdruck) and the run (Drucklauf) call them and do
// the common thing everywhere else. A family overrides only what it has;
// its declaration (Belegart::Druck::haken) makes one for each print dialog
// or run, which keeps it as long as it lasts. The points of the run get
// the run, never the dialog: a run prints without one.
class Druckhaken
{
public:
    // The parts of a sheet, in the order they are drawn.
    enum class Teil { Formular, Kopf, Posten, Fuss };

    virtual ~Druckhaken() = default;

    // The dialog is built from the declaration: controls and menus of the
    // family's own go into it here.
    virtual void dialogGebaut(TfrmBelegdruck &) {}
    // The dialog applied the choices to its controls: when it is shown and
    // whenever the medium or the choice of sheets changes.
    virtual void auswahlAngewandt(TfrmBelegdruck &) {}
    // "OK": what the family's own controls say goes into the job.
    virtual void jobFuellen(TfrmBelegdruck &, Druckjob &) {}
    // Before anything is asked or printed; false ends the run and the
    // dialog stays open.
    virtual bool vorLauf(Drucklauf &) { return true; }
    // The sheets of the document where the family lays them out itself
    // (blocks of measured height it draws); none: the engine's count.
    virtual std::optional<int> blaetter(Drucklauf &) { return std::nullopt; }
    // After every sheet printed.
    virtual void nachLauf(Drucklauf &) {}
    // Right before a prompt before the sheet is shown (after the printer
    // set-up where that comes first).
    virtual void vorAufforderung(Drucklauf &, int /*blatt*/, const Aufforderung &) {}
    // Before one copy of a sheet; false leaves that copy out.
    virtual bool vorBlatt(Drucklauf &, int /*blatt*/) { return true; }
    // The context a sheet is printed against, as the run made it.
    virtual void kontext(Drucklauf &, Druckkontext &) {}
    // A value the positions name (Quelle::Wert) that the run does not know
    // itself.
    virtual QString wert(Drucklauf &, const QString & /*name*/, const Druckkontext &) { return {}; }
    // A drawing of its own, after that part of the sheet.
    virtual void zeichnen(Drucklauf &, print::Canvas &, const Druckkontext &, Teil) {}
};
