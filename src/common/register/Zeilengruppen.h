#pragma once

#include "common/belegart/Belegart.h"
#include "common/register/EingabePositionen.h"
#include "platform/ui/DataGrid.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class Eingabeformular;
class TfrmRegie;

// The further lists of lines of a form (the entry form's line tables, the
// line form's sub-lines of its line): each grid with its columns, typed
// into where declared, its navigator and the line form behind it.
class Zeilengruppen
{
public:
    Zeilengruppen(TfrmRegie &regie, Eingabeformular &formular, const QString &status);

    // The grid of the group on the form set up; neuBerechnen runs after its
    // lines changed (none: nothing).
    void einrichten(const Belegart::Zeilengruppe &gruppe, std::function<void()> neuBerechnen = {});
    // The lines of the group of that table; nullptr when the form has none.
    EingabePositionen *zeilen(const QString &tabelle);

private:
    TfrmRegie &regie_;
    Eingabeformular &formular_;
    QString status_;
    std::vector<std::pair<QString, std::unique_ptr<EingabePositionen>>> gruppen_;
};

// The field table with a grid row for each group.
QList<Eingabefeld> mitZeilengruppen(QList<Eingabefeld> felder, const QList<Belegart::Zeilengruppe> &gruppen);

class TSR_dbGrid;
// The grid's columns as the declaration lists them.
QList<ui::GridColumn> gridspalten(TSR_dbGrid &liste, const QList<Belegart::Spalte> &spalten);
// A grid of lines the clerk types into, cell by cell, Tab running on from
// line to line.
void eintippbar(TSR_dbGrid &liste);
