#pragma once

#include "masterdata/Stammformular.h"

// A document code as the goods item's documents take it.
struct TUnterlageRec
{
    QString Code;   // at most 5 characters
    QString Quali;  // at most 5 characters
};

// "Unterlagen", the master list of document codes (S_Unterlagen): upkeep
// from the main menu, and the picker of a goods item's documents.
class TfrmUnterlagen : public masterdata::Stammformular
{
    Q_OBJECT
public:
    explicit TfrmUnterlagen(QWidget *parent = nullptr);

    // The picker: true and the record filled from the row taken with
    // "Übernehmen"; "Abbruch", "Schließen" or the window closed: false and
    // the record untouched.
    static bool WaehleUnterlage(TUnterlageRec &unterlage, QWidget *parent = nullptr);
};

// The master form for upkeep, shown modally and freed.
void ZeigeUnterlagen(QWidget *parent = nullptr);
