#pragma once

#include <QString>

class TfrmBelegdruck;
struct Aufforderung;
struct Druckkontext;

namespace print {
class Canvas;
}

// The named points where a family's print does something of its own; the
// print dialog (TfrmBelegdruck) calls them and does the common thing
// everywhere else. A family overrides only what it has; its declaration
// (Belegart::Druck::haken) makes one for each print dialog, which keeps it
// as long as it is shown.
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
    // "OK", before anything is asked or printed; false ends the run and the
    // dialog stays open.
    virtual bool vorLauf(TfrmBelegdruck &) { return true; }
    // A run of the family's own for the chosen medium instead of the
    // declared one; answers whether it ran.
    virtual bool eigenerLauf(TfrmBelegdruck &) { return false; }
    // Right before a prompt before the sheet is shown (after the printer
    // set-up where that comes first).
    virtual void vorAufforderung(TfrmBelegdruck &, int /*blatt*/, const Aufforderung &) {}
    // Before one copy of a sheet; false leaves that copy out.
    virtual bool vorBlatt(TfrmBelegdruck &, int /*blatt*/) { return true; }
    // The context a sheet is printed against, as the dialog made it.
    virtual void kontext(TfrmBelegdruck &, Druckkontext &) {}
    // A value the positions name (Quelle::Wert) that the dialog does not
    // know itself.
    virtual QString wert(TfrmBelegdruck &, const QString & /*name*/, const Druckkontext &) { return {}; }
    // A drawing of its own, after that part of the sheet.
    virtual void zeichnen(TfrmBelegdruck &, print::Canvas &, const Druckkontext &, Teil) {}
};
