#pragma once

#include <QString>

class Belegformular;
class Positionsformular;
class TfrmRegie;

// The named points where a document family runs logic of its own; the
// engine calls them and does the common thing everywhere else. A family
// overrides only what it has; its declaration (Belegart::haken) makes one for
// each register.
class Beleghaken
{
public:
    virtual ~Beleghaken() = default;

    // The register is built, before its tables are shown (a menu of its own).
    virtual void registerGebaut(TfrmRegie &) {}
    // "&Neu" made the document from the master record; it is current and
    // about to be edited.
    virtual void nachNeu(TfrmRegie &) {}
    // "&Kopieren" made the copy; it is current and about to be edited.
    virtual void nachKopie(TfrmRegie &) {}
    // The entry form is built from the declaration, before it is shown
    // (controls, menus and reactions of the family's own).
    virtual void eingabeformularGebaut(Belegformular &) {}
    // The line form is built, before it is shown.
    virtual void positionsformularGebaut(Positionsformular &) {}
    // The line form of a further line table (Belegart::Zeilengruppe) is
    // built, before it is shown.
    virtual void zeilenformularGebaut(Positionsformular &, const QString & /*tabelle*/) {}
    // Lines were added, changed or deleted: the header's counters. The
    // engine's own stores the line count where the family keeps one, boxes
    // 3 and 5 of the single administrative document where it has them, and
    // the declared line sums (Belegformular::positionssummenSpeichern).
    virtual void positionenGeaendert(Belegformular &formular);
    // The engine's own of positionenGeaendert; false when a line sum failed
    // (its message shown, the list on the line).
    static bool zaehlerUndSummenSpeichern(Belegformular &formular);
    // "&Drucken": the print dialog of the document of that number, as the
    // family declares its print.
    virtual void druckformularZeigen(TfrmRegie &regie, int belegNr);
    // The entry form's "&Drucken" after its check: as the register's, under
    // the entry form's own caption where the family declares one.
    virtual void druckformularAusEingabe(Belegformular &formular, int belegNr);
    // "&Neu" has drawn its proposal and is about to ask for the number: a
    // family that asks something first (the kind of the new document) asks
    // here and keeps the answer for nachNeu. False ends "&Neu"; the number
    // proposed stays used up.
    virtual bool vorNummer(TfrmRegie &) { return true; }
    // "&Bearbeiten" on the current document, before its entry form: a family
    // that asks something first (which paper form to fill) asks here. False
    // leaves the document as it is and opens nothing.
    virtual bool vorBearbeiten(TfrmRegie &) { return true; }
    // The entry form is about to close, its check of required boxes passed:
    // a family that checks or keeps something of its own does it here.
    // False keeps the form open with every entry.
    virtual bool eingabeSchliessen(Belegformular &) { return true; }
};
